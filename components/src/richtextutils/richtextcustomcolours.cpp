#include "richtextutils/richtextcustomcolours.h"

#include "richtext/richtextformatdlg.h"

#include <wx/colour.h>
#include <wx/config.h>

wxColourData wxRichTextCustomColours::sm_colourData;
wxConfigBase* wxRichTextCustomColours::sm_config = nullptr;

namespace
{
const int CustomColourCount = 16;
}

wxRichTextCustomColours::wxRichTextCustomColours(wxRichTextFormattingDialog* dialog) : m_dialog(dialog)
{
    TransferToDialog();
}

wxRichTextCustomColours::~wxRichTextCustomColours()
{
    TransferFromDialog();
}

void wxRichTextCustomColours::TransferToDialog()
{
    if (m_dialog)
        wxRichTextFormattingDialog::SetColourData(sm_colourData);
}

void wxRichTextCustomColours::TransferFromDialog()
{
    if (!m_dialog)
        return;
    sm_colourData = wxRichTextFormattingDialog::GetColourData();
    m_dialog = nullptr;
}

wxString wxRichTextCustomColours::GetConfigKey(int index)
{
    return wxString::Format(wxS("/CustomColours/Colour%d"), index + 1);
}

bool wxRichTextCustomColours::Save()
{
    if (!sm_config)
        return false;
    for (int i = 0; i < CustomColourCount; i++)
    {
        const wxColour colour = sm_colourData.GetCustomColour(i);
        if (colour.IsOk())
            sm_config->Write(GetConfigKey(i), wxString::Format(wxS("#%02X%02X%02X"), colour.Red(), colour.Green(),
                                                               colour.Blue()));
    }
    return true;
}

bool wxRichTextCustomColours::Load()
{
    if (!sm_config)
        return false;
    for (int i = 0; i < CustomColourCount; i++)
    {
        wxString text;
        if (!sm_config->Read(GetConfigKey(i), &text))
            continue;
        // A hand-edited value that names no colour leaves the slot alone.
        wxColour colour;
        if (colour.Set(text))
            sm_colourData.SetCustomColour(i, colour);
    }
    return true;
}

wxString wxStripShortcut(const wxString& label)
{
    return label.BeforeFirst(wxS('\t'));
}
