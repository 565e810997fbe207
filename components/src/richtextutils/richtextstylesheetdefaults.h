#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTSTYLESHEETDEFAULTS_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTSTYLESHEETDEFAULTS_H

// Two defaults kept in a style sheet's own properties, so that they travel
// with the sheet: the attributes of new text ("DefaultAttributes", as an
// attribute hex string) and the default paragraph style
// ("DefaultParagraphStyle").

#include "richtext/richtextattr.h"

#include <wx/string.h>

class wxRichTextStyleSheet;

class wxRichTextStyleSheetDefaults
{
public:
    /// The sheet is not owned and may be null.
    explicit wxRichTextStyleSheetDefaults(wxRichTextStyleSheet* styleSheet) : m_styleSheet(styleSheet) {}

    /// Empty attributes without a sheet or a stored value.
    wxRichTextAttr GetDefaultAttributes() const;
    /// Stores the attributes (an empty value for empty attributes).
    void SetDefaultAttributes(const wxRichTextAttr& attr);

    wxString GetDefaultParagraphStyle() const;
    void SetDefaultParagraphStyle(const wxString& name);

    /// Applies the default paragraph style (merged with its bases) and then
    /// the default attributes onto `attr`, never their paragraph style name
    /// nor their text and background colours. True when anything was
    /// applied; false without a sheet.
    bool ApplyDefaults(wxRichTextAttr& attr) const;

private:
    wxRichTextStyleSheet* m_styleSheet;
};

#endif
