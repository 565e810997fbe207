#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTOWNBUFFER_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTOWNBUFFER_H

// Objects that keep a rich-text buffer of their own (special objects whose
// template says so) are processed on a scratch copy of that buffer, written
// back only when the pass changed something. For use inside this component.

#include "richtextutils/richtextbufferobject.h"
#include "richtextutils/richtextspecial.h"

#include "richtext/richtextbuffer.h"

namespace kovel
{

/// Runs `pass(buffer)` (returning a count of changes) on a scratch copy of
/// the object's own buffer; a positive count is written back into the
/// object. Returns the count.
template <typename Pass>
int ProcessOwnBuffer(wxRichTextObject* obj, Pass pass)
{
    wxRichTextSpecialObject special(obj, wxEmptyString);
    wxRichTextBufferObjectInfo info(special);
    wxRichTextBuffer scratch;
    info.CopyToBuffer(scratch);
    const int count = pass(scratch);
    if (count > 0)
    {
        info.CopyFromBuffer(scratch);
        info.CopyTo(special);
        special.Apply(obj);
    }
    return count;
}

} // namespace kovel

#endif
