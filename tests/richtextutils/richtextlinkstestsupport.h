// Shared by the tests of bookmarks and links: link runs, bookmark and
// reference objects, notes that keep a buffer of their own, and a registry
// holding the bookmark and note kinds for the test's lifetime.
#pragma once

#include <initializer_list>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextparagraph.h"

#include "richtextutils/richtextmiscobjects.h"
#include "richtextutils/richtextspecial.h"

#include "richtexttexttestsupport.h"

namespace rtlinks {

inline wxRichTextPlainText* TextRun(const wxString& text, const wxString& url = wxString())
{
    auto* run = new wxRichTextPlainText(text);
    if (!url.empty())
        run->GetAttributes().SetURL(url);
    return run;
}

inline wxString URLOf(wxRichTextObject* obj)
{
    return obj->GetAttributes().HasURL() ? obj->GetAttributes().GetURL() : wxString();
}

/// Child `child` of the paragraph at `para` of `box`.
inline wxRichTextObject* ChildOf(wxRichTextParagraphLayoutBox& box, size_t para, size_t child)
{
    return dynamic_cast<wxRichTextCompositeObject*>(box.GetChild(para))->GetChild(child);
}

/// A special-object field of kind `name` whose "URL" property is `url`
/// (none when empty).
inline wxRichTextField* Object(const wxString& name, const wxString& url)
{
    auto* field = new wxRichTextField(name);
    wxRichTextSpecialObject special;
    special.SetName(name);
    if (!url.empty())
        special.SetProperty(wxS("URL"), url);
    special.TransferTo(field->GetProperties());
    return field;
}

inline wxRichTextField* Bookmark(const wxString& name)
{
    return Object(wxS("bookmark"), wxS("bookmark:") + name);
}

/// A note marker whose own buffer holds a copy of `content`.
inline wxRichTextField* Note(const wxRichTextBuffer& content)
{
    return rtutext::Footnote(content, wxString());
}

/// The buffer a note object keeps, read back out of the object.
inline void ReadNote(wxRichTextObject* note, wxRichTextBuffer& content)
{
    wxRichTextBufferObjectInfo info(note, &content);
}

using rtutext::AddPara;

/// Registers the "bookmark" and "footnote" kinds (and the field types of
/// the objects these tests make); the registry is emptied again on exit.
class KindsSetup
{
public:
    KindsSetup()
    {
        auto* templates = wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates();
        templates->Clear();
        templates->AddObjectTemplate(new wxRichTextBookmarkObjectTemplate);
        templates->AddObjectTemplate(new rtutext::FootnoteKind);
        rtutext::RegisterTestFieldTypes();
        for (const wxString& name : {wxString(wxS("ref")), wxString(wxS("link"))})
        {
            if (!wxRichTextBuffer::FindFieldType(name))
                wxRichTextBuffer::AddFieldType(
                    new wxRichTextFieldTypeStandard(name, name, wxRICHTEXT_FIELD_STYLE_RECTANGLE));
        }
    }
    ~KindsSetup() { wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates()->Clear(); }
};

} // namespace rtlinks
