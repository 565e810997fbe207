// The standard row of dialog buttons in one fixed order for every dialog, and
// a bitmap button without a border.
#pragma once

#include <wx/bmpbuttn.h>
#include <wx/sizer.h>

class WXDLLIMPEXP_FWD_CORE wxDialog;

/**
    Lays the standard buttons out as Help, No (or Don't Save), a stretching
    space, Cancel (or Close), Apply and the affirmative button, with the tab
    order following that visual order.
*/
class wxStdDialogButtonSizerEx : public wxStdDialogButtonSizer
{
public:
    wxStdDialogButtonSizerEx() = default;

    /// Lays the filed buttons out. Hides the base's Realize: call it on this
    /// type.
    void Realize();

    /**
        Creates the buttons that the flags name (wxOK, wxCANCEL, wxYES, wxNO,
        wxAPPLY, wxCLOSE, wxHELP; wxNO_DEFAULT makes No the default) as
        children of the dialog, sets the dialog's affirmative identifier and
        returns the realized row, which the caller adds to a sizer that then
        owns it. Null without a dialog.
    */
    static wxStdDialogButtonSizerEx* CreateButtons(wxDialog* dialog, int flags);

    /// The horizontal margin of each button, in dialog units.
    static int sm_marginSize;

private:
    wxDECLARE_CLASS(wxStdDialogButtonSizerEx);
    wxDECLARE_NO_COPY_CLASS(wxStdDialogButtonSizerEx);
};

/// A bitmap button drawn without a border.
class wxBitmapButtonMinimal : public wxBitmapButton
{
public:
    wxBitmapButtonMinimal() = default;
    wxBitmapButtonMinimal(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                          const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = 0,
                          const wxValidator& validator = wxDefaultValidator)
    {
        Create(parent, id, bitmap, pos, size, style, validator);
    }

    /// wxBitmapButton::Create with wxBORDER_NONE added to the style.
    bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxValidator& validator = wxDefaultValidator);

private:
    wxDECLARE_DYNAMIC_CLASS(wxBitmapButtonMinimal);
    wxDECLARE_EVENT_TABLE();
};
