#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTLINENUMBERS_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTLINENUMBERS_H

// Numbers the top-level paragraphs of a buffer so that warnings about any
// object, however deeply nested, can name its "line".

#include "richtextutils/richtextutilities.h"

#include <memory>

class wxRichTextLineNumbers
{
public:
    wxRichTextLineNumbers() {}

    // Numbers the buffer's top-level children from 0 in child order,
    // replacing any earlier numbering; the number of children.
    int Compute(wxRichTextBuffer& buffer);

    // The number of the object or of its nearest numbered ancestor; -1 when
    // none is numbered, 0 before Compute has run.
    long GetLineNumber(wxRichTextObject* obj) const;

    int GetLineCount() const { return m_lineCount; }

private:
    std::unique_ptr<wxRichTextObjectToLineNumberMap> m_map;
    int m_lineCount = 0;
};

#endif
