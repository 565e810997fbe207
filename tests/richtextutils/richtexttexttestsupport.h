// Shared by the tests of text extraction, tags and bullets: paragraphs built
// from runs, fields and tags, and an "element" template registered for the
// test's lifetime.
#pragma once

#include <initializer_list>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextparagraph.h"

#include "richtextutils/richtextbufferobject.h"
#include "richtextutils/richtexthtml_properties.h"
#include "richtextutils/richtexthtmlelement.h"
#include "richtextutils/richtextspecial.h"

namespace rtutext {

inline wxRichTextPlainText* TextRun(const wxString& text)
{
    return new wxRichTextPlainText(text);
}

/// Registers the inline field types of these tests ("test-value",
/// "footnote"); a field of an unregistered type counts as a container.
inline void RegisterTestFieldTypes()
{
    for (const wxString& name : {wxString(wxS("test-value")), wxString(wxS("footnote"))})
    {
        if (!wxRichTextBuffer::FindFieldType(name))
            wxRichTextBuffer::AddFieldType(new wxRichTextFieldTypeStandard(name, name, wxRICHTEXT_FIELD_STYLE_RECTANGLE));
    }
}

/// A field of the type "test-value" showing `value` as its "Field-Value".
inline wxRichTextField* ValueField(const wxString& value)
{
    auto* field = new wxRichTextField(wxS("test-value"));
    field->GetProperties().SetProperty(wxS("Field-Value"), value);
    return field;
}

/// An opening or closing tag field of the element `tag` with the identifier `id`.
inline wxRichTextField* Tag(const wxString& tag, bool start, const wxString& id)
{
    return wxRichTextHTMLElementTemplate().CreateTagField(tag, start, id);
}

/// A footnote marker showing `value`, whose note holds `content`.
inline wxRichTextField* Footnote(const wxRichTextBuffer& content, const wxString& value)
{
    auto* field = new wxRichTextField(wxS("footnote"));
    wxRichTextBufferObjectInfo info;
    info.CopyFromBuffer(content);
    wxRichTextSpecialObject special;
    special.SetName(wxS("footnote"));
    info.CopyTo(special);
    special.Apply(field, true);
    field->GetProperties().SetProperty(wxS("Field-Value"), value);
    return field;
}

/// The kind "footnote", whose objects keep a buffer of their own.
class FootnoteKind : public wxRichTextSpecialObjectTemplate
{
public:
    FootnoteKind() : wxRichTextSpecialObjectTemplate(wxS("footnote")) {}
    bool IsBufferObject(wxRichTextObject* WXUNUSED(obj)) const override { return true; }
};

/// Appends a paragraph holding `children` (in order) to `box`.
inline wxRichTextParagraph* AddPara(wxRichTextParagraphLayoutBox& box,
                                    std::initializer_list<wxRichTextObject*> children)
{
    auto* para = new wxRichTextParagraph;
    for (wxRichTextObject* child : children)
        para->AppendChild(child);
    box.AppendChild(para);
    return para;
}

/// Registers the "element" and "footnote" templates and a tag registry in
/// which "b" needs a closing tag and "wbr" does not; all go when the object
/// does.
class ElementSetup
{
public:
    ElementSetup()
    {
        auto* templates = wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates();
        templates->Clear();
        templates->AddObjectTemplate(new wxRichTextHTMLElementTemplate);
        templates->AddObjectTemplate(new FootnoteKind);
        m_tags.AddDescription(wxRichTextHTMLTagDescription(wxS("b"), wxS("b")));
        wxRichTextHTMLTagDescription wbr(wxS("wbr"), wxS("wbr"));
        wbr.SetNeedsEndTag(false);
        m_tags.AddDescription(wbr);
    }
    ~ElementSetup() { wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates()->Clear(); }

private:
    wxRichTextHTMLTagDescriptionRegistry m_tags;
};

} // namespace rtutext
