// Bookmark objects: the template and the making of bookmark fields.

#include "richtextutils/richtextmiscobjects.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextfield.h"

namespace
{

const wxString kBookmark = wxS("bookmark");

} // namespace

wxRichTextBookmarkObjectTemplate::wxRichTextBookmarkObjectTemplate()
    : wxRichTextSpecialObjectTemplate(kBookmark)
{
    // A field whose type is unknown counts as a container of its own, which
    // would make every walk and position count treat bookmarks as boxes.
    if (!wxRichTextBuffer::FindFieldType(kBookmark))
        wxRichTextBuffer::AddFieldType(
            new wxRichTextFieldTypeStandard(kBookmark, kBookmark, wxRICHTEXT_FIELD_STYLE_RECTANGLE));
}

wxRichTextObject* wxRichTextBookmarkObjectTemplate::InsertBookmark(
    wxRichTextSpecialObjectTemplates* templates, wxRichTextCompositeObject* container,
    const wxString& name, wxRichTextObject* before)
{
    if (!templates || !container)
        return nullptr;
    const wxRichTextSpecialObjectTemplate* bookmarkTemplate = templates->FindObjectTemplate(kBookmark);
    if (!bookmarkTemplate)
        return nullptr;

    wxRichTextSpecialObject special;
    special.SetName(bookmarkTemplate->GetName());
    special.SetProperty(wxS("URL"), wxS("bookmark:") + name);

    auto* field = new wxRichTextField(bookmarkTemplate->GetName());
    special.TransferTo(field->GetProperties());
    container->InsertChild(field, before);
    return field;
}
