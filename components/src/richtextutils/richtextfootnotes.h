#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTFOOTNOTES_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTFOOTNOTES_H

// A footnote or endnote as the text utilities see it: a special object of
// kind "footnote" whose rich-text content travels in its properties. The
// content is edited in GetParagraphs() and written back with CopyTo.

#include "richtextutils/richtextbufferobject.h"
#include "richtextutils/richtextspecial.h"

class wxRichTextFootnote : public wxRichTextBufferObjectInfo
{
public:
    wxRichTextFootnote() = default;
    // The note that `special` holds; with `withContent` (what every caller
    // asks for) its content is decoded too.
    wxRichTextFootnote(bool withContent, const wxRichTextSpecialObject& special)
    {
        if (withContent)
            CopyFrom(special);
    }
};

#endif
