// The value classes holding the automatic style names some rich text uses.

#include "richtextutils/autostylesstored.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtextutils/richtextutilities.h"

namespace
{

void AddMissing(wxArrayString& names, const wxArrayString& others)
{
    // By index and count taken first: `others` may be `names` itself.
    const size_t count = others.GetCount();
    for (size_t i = 0; i < count; ++i)
    {
        if (names.Index(others[i]) == wxNOT_FOUND)
            names.Add(others[i]);
    }
}

} // namespace

void wxAutoStyleLists::Copy(const wxAutoStyleLists& lists)
{
    m_paragraphStyles = lists.m_paragraphStyles;
    m_characterStyles = lists.m_characterStyles;
}

void wxAutoStyleLists::AddParagraphStyle(const wxString& name)
{
    if (m_paragraphStyles.Index(name) == wxNOT_FOUND)
        m_paragraphStyles.Add(name);
}

void wxAutoStyleLists::AddCharacterStyle(const wxString& name)
{
    if (m_characterStyles.Index(name) == wxNOT_FOUND)
        m_characterStyles.Add(name);
}

void wxAutoStyleLists::Merge(const wxAutoStyleLists& lists)
{
    AddMissing(m_paragraphStyles, lists.m_paragraphStyles);
    AddMissing(m_characterStyles, lists.m_characterStyles);
}

void wxAutoStyleLists::Clear()
{
    m_paragraphStyles.Clear();
    m_characterStyles.Clear();
}

bool wxAutoStyleLists::GetAutoStyles(wxRichTextCtrl* ctrl)
{
    if (!ctrl)
        return false;
    Clear();
    GetAutoStyles(ctrl->GetBuffer());
    return true;
}

void wxAutoStyleLists::GetAutoStyles(const wxRichTextParagraphLayoutBox& container)
{
    wxArrayString boxStyles;
    RichTextUtilities::FindAutomaticStyles(container, m_paragraphStyles, m_characterStyles, boxStyles);
}

void wxRichTextStoredAutomaticStyles::Init()
{
    m_automaticParagraphStyles.Clear();
    m_automaticCharacterStyles.Clear();
    m_automaticBoxStyles.Clear();
}

void wxRichTextStoredAutomaticStyles::Copy(const wxRichTextStoredAutomaticStyles& styles)
{
    m_automaticParagraphStyles = styles.m_automaticParagraphStyles;
    m_automaticCharacterStyles = styles.m_automaticCharacterStyles;
    m_automaticBoxStyles = styles.m_automaticBoxStyles;
}

void wxRichTextStoredAutomaticStyles::Merge(const wxRichTextStoredAutomaticStyles& styles)
{
    AddMissing(m_automaticParagraphStyles, styles.m_automaticParagraphStyles);
    AddMissing(m_automaticCharacterStyles, styles.m_automaticCharacterStyles);
    AddMissing(m_automaticBoxStyles, styles.m_automaticBoxStyles);
}

bool wxRichTextStoredAutomaticStyles::Populate(const wxRichTextBuffer& buffer)
{
    RichTextUtilities::FindAutomaticStyles(buffer, m_automaticParagraphStyles, m_automaticCharacterStyles,
                                           m_automaticBoxStyles);
    return true;
}

bool wxRichTextStoredAutomaticStyles::ClearAndPopulate(const wxRichTextBuffer& buffer)
{
    Clear();
    return Populate(buffer);
}

bool wxRichTextStoredAutomaticStyles::PurgeUnused(wxRichTextStyleSheet* sheet) const
{
    if (!sheet)
        return false;
    RichTextUtilities::PurgeUnusedAutomaticStyles(sheet, nullptr, m_automaticParagraphStyles,
                                                  m_automaticCharacterStyles, m_automaticBoxStyles);
    return true;
}
