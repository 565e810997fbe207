#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTHTMLELEMENT_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTHTMLELEMENT_H

// The special-object kind "element": HTML elements placed in rich text as
// tag objects. An opening tag field stands before the element's content and
// a closing one after it; both are fields of the field type "element" whose
// properties hold "ActualTag" (the element), "StartTag" or "EndTag" "yes",
// and a "TagId" shared by the two fields of one pair. An element without
// content is an opening field alone.

#include "richtextutils/richtextspecial.h"

class wxRichTextBuffer;
class wxRichTextField;

class wxRichTextHTMLElementTemplate : public wxRichTextSpecialObjectTemplate
{
public:
    // Named "element"; registers the "element" field type when it is not
    // registered yet.
    wxRichTextHTMLElementTemplate();

    // A new tag field owned by the caller: "object-name" and "FieldType"
    // "element", "Tag" and "ActualTag" the tag name, "TagId" the identity
    // (when not empty), "FieldObjectNameOverride" the tag name, then
    // "StartTag" or "EndTag" "yes".
    wxRichTextField* CreateTagField(const wxString& tagName, bool start, const wxString& identity) const;

    // The partner of a tag field: the same "ActualTag" and "TagId", the
    // other kind. Searched in the tag's own container (the closing tag from
    // the opening one on, the opening tag from the container's start), then,
    // for a nested container, in the whole buffer; null when none.
    static wxRichTextField* FindEndTagById(wxRichTextField* startTag);
    static wxRichTextField* FindStartTagById(wxRichTextField* endTag);

    // Removes from the buffer each closing tag without an opening tag, and
    // each opening tag without a closing tag whose element needs one: what
    // FindStartTagById and FindEndTagById find no partner for.
    static void DropUnpairedTags(wxRichTextBuffer& buffer);

    // The object is marked as an opening ("StartTag" "yes") or closing
    // ("EndTag" "yes") tag.
    static bool IsStartTag(const wxRichTextObject* obj);
    static bool IsEndTag(const wxRichTextObject* obj);

    // The tag description of the field's "ActualTag" says the element needs
    // a closing tag; false without a name, a registry or a description.
    static bool RequiresEndTag(wxRichTextField* tag);
};

#endif
