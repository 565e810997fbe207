#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTCONTAINER_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTCONTAINER_H

// The window around an editing control that carries its format tool bar and
// style lists. Code below the editor only tests for it by run-time type and
// reads two of its settings; the editor itself fills the rest in.

#include <wx/panel.h>

class wxRichTextEditorContainerWindow : public wxPanel
{
public:
    wxRichTextEditorContainerWindow() = default;
    wxRichTextEditorContainerWindow(wxWindow* parent, wxWindowID id = wxID_ANY,
                                    const wxPoint& pos = wxDefaultPosition,
                                    const wxSize& size = wxDefaultSize,
                                    long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                                    const wxString& name = wxASCII_STR(wxPanelNameStr));

    /** Points by which the editor enlarges text on screen; automatic style
        names subtract it so that they describe the stored size. */
    int GetFontSizeIncrement() const { return m_fontSizeIncrement; }
    void SetFontSizeIncrement(int increment) { m_fontSizeIncrement = increment; }

    /** Whether typing styles are set through automatic styles. */
    bool GetUseAutomaticStyles() const { return m_useAutomaticStyles; }
    void SetUseAutomaticStyles(bool useAutomaticStyles) { m_useAutomaticStyles = useAutomaticStyles; }

private:
    int m_fontSizeIncrement = 0;
    bool m_useAutomaticStyles = true;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(wxRichTextEditorContainerWindow);
};

#endif
