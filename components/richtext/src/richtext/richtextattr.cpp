// Rich-text attributes: the text part is the toolkit's wxTextAttr, the box part
// is wxTextBoxAttr; every operation runs on the text part first, then the box.

#include "richtext/richtextattr.h"

#include <wx/arrimpl.cpp>

WX_DEFINE_OBJARRAY(wxRichTextAttrArray);

void wxRichTextAttr::Copy(const wxRichTextAttr& attr)
{
    wxTextAttr::Copy(attr);
    m_textBoxAttr = attr.m_textBoxAttr;
}

bool wxRichTextAttr::operator==(const wxRichTextAttr& attr) const
{
    return wxTextAttr::operator==(attr) && m_textBoxAttr == attr.m_textBoxAttr;
}

bool wxRichTextAttr::EqPartial(const wxRichTextAttr& attr, bool weakTest) const
{
    return wxTextAttr::EqPartial(attr, weakTest) && m_textBoxAttr.EqPartial(attr.m_textBoxAttr, weakTest);
}

bool wxRichTextAttr::Apply(const wxRichTextAttr& style, const wxRichTextAttr* compareWith)
{
    wxTextAttr::Apply(style, compareWith);
    m_textBoxAttr.Apply(style.m_textBoxAttr, compareWith ? &compareWith->m_textBoxAttr : nullptr);
    return true;
}

bool wxRichTextAttr::RemoveStyle(const wxRichTextAttr& attr)
{
    wxTextAttr::RemoveStyle(*this, attr);
    m_textBoxAttr.RemoveStyle(attr.m_textBoxAttr);
    return true;
}

void wxRichTextAttr::CollectCommonAttributes(const wxRichTextAttr& attr, wxRichTextAttr& clashingAttr,
                                             wxRichTextAttr& absentAttr)
{
    wxTextAttrCollectCommonAttributes(*this, attr, clashingAttr, absentAttr);
    m_textBoxAttr.CollectCommonAttributes(attr.m_textBoxAttr, clashingAttr.m_textBoxAttr, absentAttr.m_textBoxAttr);
}

bool wxRichTextTabsEq(const wxArrayInt& tabs1, const wxArrayInt& tabs2)
{
    if (tabs1.GetCount() != tabs2.GetCount())
        return false;
    for (size_t i = 0; i < tabs1.GetCount(); i++)
    {
        if (tabs1[i] != tabs2[i])
            return false;
    }
    return true;
}

bool wxRichTextCombineBitlists(int& valueA, int valueB, int& flagsA, int flagsB)
{
    return wxTextAttr::CombineBitlists(valueA, valueB, flagsA, flagsB);
}

bool wxRichTextBitlistsEqPartial(int valueA, int valueB, int flags)
{
    return wxTextAttr::BitlistsEqPartial(valueA, valueB, flags);
}

bool wxTextAttrEq(const wxRichTextAttr& attr1, const wxRichTextAttr& attr2)
{
    return attr1 == attr2;
}

bool wxRichTextApplyStyle(wxRichTextAttr& destStyle, const wxRichTextAttr& style, const wxRichTextAttr* compareWith)
{
    destStyle.Apply(style, compareWith);
    return true;
}

bool wxRichTextRemoveStyle(wxRichTextAttr& destStyle, const wxRichTextAttr& style)
{
    destStyle.RemoveStyle(style);
    return true;
}
