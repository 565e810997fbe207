#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTCLIPBOARD_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTCLIPBOARD_H

// The application's one holder of the style sheet that came with rich text
// copied to the clipboard, so that a paste can bring those styles into the
// target document.

#include <wx/object.h>

class wxRichTextBuffer;
class wxRichTextStyleSheet;

class wxRichTextClipboard : public wxObject
{
    wxDECLARE_CLASS(wxRichTextClipboard);

public:
    // The newest instance is the current one.
    wxRichTextClipboard();
    ~wxRichTextClipboard() override;

    wxRichTextClipboard(const wxRichTextClipboard&) = delete;
    wxRichTextClipboard& operator=(const wxRichTextClipboard&) = delete;

    // The current instance, or null.
    static wxRichTextClipboard* Get() { return sm_current; }

    wxRichTextStyleSheet* GetStyleSheet() const { return m_styleSheet; }
    bool IsOK() const { return m_styleSheet != nullptr; }
    // Deletes the held sheet.
    void Clear();

    // Holds a copy of `sheet`; null clears. True.
    bool CopyStyleSheet(wxRichTextStyleSheet* sheet);

    // Brings the held sheet's styles that the pasted buffer uses into
    // `target` (and `other`) and renames them in the buffer to match. False,
    // changing nothing, when no sheet is held.
    bool UpdateStyles(wxRichTextBuffer& buffer, wxRichTextStyleSheet* target, wxRichTextStyleSheet* other);

private:
    wxRichTextStyleSheet* m_styleSheet = nullptr;

    static wxRichTextClipboard* sm_current;
};

#endif
