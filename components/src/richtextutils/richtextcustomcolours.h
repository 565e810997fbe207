#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTCUSTOMCOLOURS_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTCUSTOMCOLOURS_H

// The sixteen custom colours of the colour picker, shared by every
// formatting dialog for the whole run and kept in the configuration under
// "/CustomColours/Colour1" to "Colour16" as "#RRGGBB".

#include <wx/colourdata.h>
#include <wx/string.h>

class wxConfigBase;
class wxRichTextFormattingDialog;

class wxRichTextCustomColours
{
public:
    // While this object lives, the formatting dialogs' colour data is the
    // shared set; its destructor takes the dialog's colours back.
    explicit wxRichTextCustomColours(wxRichTextFormattingDialog* dialog);
    ~wxRichTextCustomColours();

    wxRichTextCustomColours(const wxRichTextCustomColours&) = delete;
    wxRichTextCustomColours& operator=(const wxRichTextCustomColours&) = delete;

    void TransferToDialog();
    void TransferFromDialog();

    // False, doing nothing, without a configuration. Save writes only the
    // valid colours; Load sets each colour whose key holds a colour.
    static bool Save();
    static bool Load();

    static void SetConfig(wxConfigBase* config) { sm_config = config; }
    static wxConfigBase* GetConfig() { return sm_config; }
    static wxColourData& GetColourData() { return sm_colourData; }
    static void SetColourData(const wxColourData& colourData) { sm_colourData = colourData; }

    // The configuration key of custom colour `index` (0-15).
    static wxString GetConfigKey(int index);

private:
    wxRichTextFormattingDialog* m_dialog;

    static wxColourData sm_colourData;
    static wxConfigBase* sm_config;
};

// A menu label without its shortcut: the text before the first tab.
wxString wxStripShortcut(const wxString& label);

#endif
