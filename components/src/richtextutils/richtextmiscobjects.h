#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTMISCOBJECTS_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTMISCOBJECTS_H

// Small special-object kinds that span no content. A bookmark object marks a
// position with a name: a field of the kind "bookmark" whose "URL" property
// is a container URL, the name being its bookmark part.

#include "richtextutils/richtextspecial.h"

class wxRichTextCompositeObject;
class wxRichTextObject;

class wxRichTextBookmarkObjectTemplate : public wxRichTextSpecialObjectTemplate
{
public:
    // Named "bookmark"; registers the "bookmark" field type when it is not
    // registered yet, so that bookmark fields lay out as inline objects.
    wxRichTextBookmarkObjectTemplate();

    // Inserts a new bookmark field with the URL "bookmark:" + name (the name
    // as given) into `container` before the child `before` (at the front
    // when null). Null, and nothing inserted, when the registry holds no
    // "bookmark" template or the container is null.
    static wxRichTextObject* InsertBookmark(wxRichTextSpecialObjectTemplates* templates,
                                            wxRichTextCompositeObject* container, const wxString& name,
                                            wxRichTextObject* before);
};

#endif
