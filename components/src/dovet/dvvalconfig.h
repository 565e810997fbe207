// A validator that binds one dialog control straight to one configuration
// key, for options that live only in the configuration and have no settings
// object of their own.
#pragma once

#include <wx/string.h>
#include <wx/validate.h>

class wxConfigBase;

/// How a wxConfigValidator stores its control's value. The numbers are what
/// callers pass; there is no kind 4.
enum
{
    wxCONFIG_VALIDATOR_LONG = 1,
    wxCONFIG_VALIDATOR_STRING = 2,
    wxCONFIG_VALIDATOR_BOOL = 3,
    /// An integer key shared by a group of check boxes or radio buttons: each
    /// control stands for one number and is checked when the key holds it.
    wxCONFIG_VALIDATOR_RADIO = 5
};

/// Loads its control from a configuration key when the dialog transfers data
/// to its windows, and stores the control's value under the key when it
/// transfers data back. A missing or unreadable key gives false, 0 or empty
/// text. A control class and kind that do not go together make the transfer
/// fail, which stops the dialog's transfer.
class wxConfigValidator : public wxValidator
{
public:
    wxConfigValidator() = default;
    /// @a config is not owned and must outlive the validator's use.
    wxConfigValidator(const wxString& key, int kind, wxConfigBase* config);
    /// For wxCONFIG_VALIDATOR_RADIO: the control stands for @a radioValue.
    wxConfigValidator(const wxString& key, int kind, int radioValue, wxConfigBase* config);
    wxConfigValidator(const wxConfigValidator& other);

    bool Copy(const wxConfigValidator& other);
    wxObject* Clone() const override { return new wxConfigValidator(*this); }
    /// Back to no key, no configuration and kind 0.
    void Initialize();

    /// A configuration value needs no checking before it is stored.
    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

    int GetKind() const { return m_kind; }
    int GetRadioValue() const { return m_radioValue; }
    const wxString& GetKey() const { return m_key; }
    wxConfigBase* GetConfig() const { return m_config; }

private:
    enum class Direction
    {
        ToWindow,
        FromWindow
    };

    /// Finds the row for the control's class (the first class that matches
    /// decides) and moves the value in @a direction.
    bool Transfer(Direction direction);

    template <class Checkable>
    bool TransferChecked(Checkable* control, Direction direction);
    template <class Getter, class Setter>
    bool TransferLong(Direction direction, Getter get, Setter set);
    template <class Getter, class Setter>
    bool TransferText(Direction direction, Getter get, Setter set);

    /// The key as an integer; 0 when it is missing or not a number.
    long ReadLong() const;
    /// The key as text; empty when it is missing.
    wxString ReadText() const;

    int m_kind = 0;
    int m_radioValue = 0;
    wxString m_key;
    wxConfigBase* m_config = nullptr;

    wxDECLARE_ABSTRACT_CLASS(wxConfigValidator);
    wxDECLARE_NO_ASSIGN_CLASS(wxConfigValidator);
};
