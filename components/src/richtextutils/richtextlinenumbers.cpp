#include "richtextutils/richtextlinenumbers.h"

#include "richtext/richtextbuffer.h"

int wxRichTextLineNumbers::Compute(wxRichTextBuffer& buffer)
{
    m_map.reset(new wxRichTextObjectToLineNumberMap(100));
    RichTextUtilities::PopulateLineNumbers(*m_map, buffer);
    m_lineCount = int(buffer.GetChildCount());
    return m_lineCount;
}

long wxRichTextLineNumbers::GetLineNumber(wxRichTextObject* obj) const
{
    if (!m_map)
        return 0;
    return RichTextUtilities::GetLineNumber(*m_map, obj);
}
