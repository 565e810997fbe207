#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTSTYLESUBSTITUTOR_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTSTYLESUBSTITUTOR_H

// Swapping one style for another in a single output without a second style
// sheet. A build setting such as
//     "Drop Caps: Drop Caps Epub; Emphasis: Red Emphasis"
// says that wherever the first style is used, the second is used instead;
// the exporters run the substitutions on the copy of the content they write.

#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>

class wxRichTextBuffer;
class wxRichTextStyleSheet;

class wxRichTextStyleSubstitutor : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextStyleSubstitutor);

public:
    wxRichTextStyleSubstitutor() {}

    // Replaces the pairs with those of the setting: pairs separated by ";" or
    // "|", each "from: to" split at its first ":", both names trimmed; a
    // pair with an empty side is ignored. False (and no pairs) for an empty
    // setting.
    bool ParseSubstitutions(const wxString& setting);

    // In every definition of that kind whose base style is a "from" name,
    // the base becomes the matching "to" name; the definitions keep their
    // own names. False when there are no pairs.
    bool SubstituteBaseParagraphStyles(wxRichTextStyleSheet* sheet);
    bool SubstituteBaseCharacterStyles(wxRichTextStyleSheet* sheet);
    bool SubstituteBaseBoxStyles(wxRichTextStyleSheet* sheet);

    // The style names carried by the content, text boxes and tables
    // included; only the name changes. False when there are no pairs.
    bool SubstituteParagraphStyles(wxRichTextBuffer& buffer);
    bool SubstituteCharacterStyles(wxRichTextBuffer& buffer);
    bool SubstituteBoxStyles(wxRichTextBuffer& buffer);

    // The replacement for `name`: the first pair naming it wins. False when
    // no pair names it.
    bool FindSubstitution(const wxString& name, wxString& replacement) const;

    const wxArrayString& GetFromNames() const { return m_fromNames; }
    const wxArrayString& GetToNames() const { return m_toNames; }
    bool HasSubstitutions() const { return !m_fromNames.IsEmpty(); }

private:
    enum Kind
    {
        Paragraph,
        Character,
        Box
    };
    bool SubstituteBaseStyles(wxRichTextStyleSheet* sheet, Kind kind);
    bool SubstituteStyles(wxRichTextBuffer& buffer, Kind kind);

    wxArrayString m_fromNames;
    wxArrayString m_toNames;
};

#endif
