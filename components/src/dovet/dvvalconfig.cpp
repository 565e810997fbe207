#include "dovet/dvvalconfig.h"

#include "datautils/datautils.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/confbase.h>
#include <wx/gauge.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

wxIMPLEMENT_ABSTRACT_CLASS(wxConfigValidator, wxValidator);

namespace {

// The stored number comes from a file the user may have edited: it is
// brought into the control's own range rather than handed to a setter that
// asserts or wraps on a value it cannot show.
int ClampToRange(long value, int lowest, int highest)
{
    if (highest < lowest)
        return lowest;
    return static_cast<int>(std::clamp<long>(value, lowest, highest));
}

// A stored selection the list cannot show leaves the current one alone;
// wxNOT_FOUND clears it where the control allows no selection.
template <class ItemList>
void SelectStoredItem(ItemList* list, long index, bool noneAllowed)
{
    const bool inList = index >= 0 && index < static_cast<long>(list->GetCount());
    if (inList || (noneAllowed && index == wxNOT_FOUND))
        list->SetSelection(static_cast<int>(index));
}

} // namespace

wxConfigValidator::wxConfigValidator(const wxString& key, int kind, wxConfigBase* config)
    : m_kind(kind), m_key(key), m_config(config)
{
}

wxConfigValidator::wxConfigValidator(const wxString& key, int kind, int radioValue,
                                     wxConfigBase* config)
    : m_kind(kind), m_radioValue(radioValue), m_key(key), m_config(config)
{
}

wxConfigValidator::wxConfigValidator(const wxConfigValidator& other) : wxValidator()
{
    Copy(other);
}

bool wxConfigValidator::Copy(const wxConfigValidator& other)
{
    wxValidator::Copy(other);
    m_kind = other.m_kind;
    m_radioValue = other.m_radioValue;
    m_key = other.m_key;
    m_config = other.m_config;
    return true;
}

void wxConfigValidator::Initialize()
{
    m_kind = 0;
    m_radioValue = 0;
    m_key.clear();
    m_config = nullptr;
}

bool wxConfigValidator::Validate(wxWindow* WXUNUSED(parent))
{
    return true;
}

bool wxConfigValidator::TransferToWindow()
{
    return Transfer(Direction::ToWindow);
}

bool wxConfigValidator::TransferFromWindow()
{
    return Transfer(Direction::FromWindow);
}

long wxConfigValidator::ReadLong() const
{
    long value = 0;
    m_config->Read(m_key, &value, 0L);
    return value;
}

wxString wxConfigValidator::ReadText() const
{
    return m_config->Read(m_key, wxString());
}

template <class Checkable>
bool wxConfigValidator::TransferChecked(Checkable* control, Direction direction)
{
    if (m_kind == wxCONFIG_VALIDATOR_BOOL)
    {
        if (direction == Direction::FromWindow)
            return m_config->Write(m_key, control->GetValue());
        bool checked = false;
        m_config->Read(m_key, &checked, false);
        control->SetValue(checked);
        return true;
    }
    if (m_kind == wxCONFIG_VALIDATOR_RADIO)
    {
        if (direction == Direction::FromWindow)
            return !control->GetValue() || m_config->Write(m_key, m_radioValue);
        // Compared as long: a stored number beyond int's range stands for no
        // button rather than for whichever one its truncation would hit.
        control->SetValue(ReadLong() == m_radioValue);
        return true;
    }
    return false;
}

template <class Getter, class Setter>
bool wxConfigValidator::TransferLong(Direction direction, Getter get, Setter set)
{
    if (m_kind != wxCONFIG_VALIDATOR_LONG)
        return false;
    if (direction == Direction::FromWindow)
        return m_config->Write(m_key, static_cast<long>(get()));
    set(ReadLong());
    return true;
}

template <class Getter, class Setter>
bool wxConfigValidator::TransferText(Direction direction, Getter get, Setter set)
{
    if (m_kind != wxCONFIG_VALIDATOR_STRING)
        return false;
    if (direction == Direction::FromWindow)
        return m_config->Write(m_key, wxString(get()));
    set(ReadText());
    return true;
}

bool wxConfigValidator::Transfer(Direction direction)
{
    wxWindow* window = GetWindow();
    if (!window || !m_config)
        return false;

    // The order matters: on some ports a combo box is a kind of choice.
    if (auto* box = dynamic_cast<wxCheckBox*>(window))
        return TransferChecked(box, direction);
    if (auto* button = dynamic_cast<wxRadioButton*>(window))
        return TransferChecked(button, direction);
    if (auto* gauge = dynamic_cast<wxGauge*>(window))
        return TransferLong(
            direction, [gauge] { return gauge->GetValue(); },
            [gauge](long value) { gauge->SetValue(ClampToRange(value, 0, gauge->GetRange())); });
    if (auto* radioBox = dynamic_cast<wxRadioBox*>(window))
        return TransferLong(
            direction, [radioBox] { return radioBox->GetSelection(); },
            [radioBox](long value) { SelectStoredItem(radioBox, value, false); });
    if (auto* scrollBar = dynamic_cast<wxScrollBar*>(window))
        return TransferLong(
            direction, [scrollBar] { return scrollBar->GetThumbPosition(); },
            [scrollBar](long value) {
                const int last = scrollBar->GetRange() - scrollBar->GetThumbSize();
                scrollBar->SetThumbPosition(ClampToRange(value, 0, std::max(last, 0)));
            });
    if (auto* spinCtrl = dynamic_cast<wxSpinCtrl*>(window))
        return TransferLong(
            direction, [spinCtrl] { return spinCtrl->GetValue(); },
            [spinCtrl](long value) {
                spinCtrl->SetValue(ClampToRange(value, spinCtrl->GetMin(), spinCtrl->GetMax()));
            });
    if (auto* spinButton = dynamic_cast<wxSpinButton*>(window))
        return TransferLong(
            direction, [spinButton] { return spinButton->GetValue(); },
            [spinButton](long value) {
                spinButton->SetValue(
                    ClampToRange(value, spinButton->GetMin(), spinButton->GetMax()));
            });
    if (auto* slider = dynamic_cast<wxSlider*>(window))
        return TransferLong(
            direction, [slider] { return slider->GetValue(); },
            [slider](long value) {
                slider->SetValue(ClampToRange(value, slider->GetMin(), slider->GetMax()));
            });
    if (auto* button = dynamic_cast<wxButton*>(window))
        return TransferText(
            direction, [button] { return button->GetLabel(); },
            [button](const wxString& text) { button->SetLabel(text); });
    if (auto* combo = dynamic_cast<wxComboBox*>(window))
    {
        if (m_kind == wxCONFIG_VALIDATOR_LONG)
            return TransferLong(
                direction, [combo] { return combo->GetSelection(); },
                [combo](long value) { SelectStoredItem(combo, value, true); });
        return TransferText(
            direction, [combo] { return combo->GetValue(); },
            [combo](const wxString& text) {
                const int item = combo->FindString(text, true);
                if (item != wxNOT_FOUND)
                    combo->SetSelection(item);
                else
                    combo->SetValue(text);
            });
    }
    if (auto* choice = dynamic_cast<wxChoice*>(window))
    {
        if (m_kind == wxCONFIG_VALIDATOR_LONG)
            return TransferLong(
                direction, [choice] { return choice->GetSelection(); },
                [choice](long value) { SelectStoredItem(choice, value, true); });
        return TransferText(
            direction, [choice] { return choice->GetStringSelection(); },
            [choice](const wxString& text) {
                const int item = choice->FindString(text, true);
                if (item != wxNOT_FOUND)
                    choice->SetSelection(item);
            });
    }
    if (auto* label = dynamic_cast<wxStaticText*>(window))
        return TransferText(
            direction, [label] { return label->GetLabel(); },
            [label](const wxString& text) { label->SetLabel(text); });
    if (auto* text = dynamic_cast<wxTextCtrl*>(window))
    {
        if (m_kind == wxCONFIG_VALIDATOR_LONG)
            return TransferLong(
                direction, [text] { return DataUtilities::StringToLong(text->GetValue()); },
                [text](long value) { text->SetValue(wxString::Format("%ld", value)); });
        return TransferText(
            direction, [text] { return text->GetValue(); },
            [text](const wxString& value) { text->SetValue(value); });
    }
    return false;
}
