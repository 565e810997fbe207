#include "richtextutils/richtextclipboard.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"
#include "richtextutils/richtextutilities.h"

wxIMPLEMENT_CLASS(wxRichTextClipboard, wxObject);

wxRichTextClipboard* wxRichTextClipboard::sm_current = nullptr;

wxRichTextClipboard::wxRichTextClipboard()
{
    sm_current = this;
}

wxRichTextClipboard::~wxRichTextClipboard()
{
    Clear();
    if (sm_current == this)
        sm_current = nullptr;
}

void wxRichTextClipboard::Clear()
{
    delete m_styleSheet;
    m_styleSheet = nullptr;
}

bool wxRichTextClipboard::CopyStyleSheet(wxRichTextStyleSheet* sheet)
{
    if (!sheet)
        Clear();
    else if (!m_styleSheet)
        m_styleSheet = new wxRichTextStyleSheet(*sheet);
    else if (sheet != m_styleSheet)
        *m_styleSheet = *sheet;
    return true;
}

bool wxRichTextClipboard::UpdateStyles(wxRichTextBuffer& buffer, wxRichTextStyleSheet* target,
                                       wxRichTextStyleSheet* other)
{
    if (!m_styleSheet)
        return false;
    return RichTextUtilities::MergeStylesAndFixBufferIncludingNonAutomaticStyles(m_styleSheet, buffer, target,
                                                                                 other);
}
