// Rich-text attributes: the toolkit's character and paragraph attributes plus
// the box part, with one algebra (apply, compare, remove, collect) over both.
#pragma once

#include <wx/dynarray.h>
#include <wx/textctrl.h>

#include "richtext/textboxattr.h"

/**
    The attributes of a rich-text object or style: a wxTextAttr part (character
    and paragraph attributes with their flags) followed by a box part.
    Every attribute counts only when its flag says that it is set.
*/
class wxRichTextAttr : public wxTextAttr
{
public:
    wxRichTextAttr() {}
    wxRichTextAttr(const wxTextAttr& attr) : wxTextAttr(attr) {}
    wxRichTextAttr(const wxRichTextAttr& attr) : wxTextAttr() { Copy(attr); }

    wxRichTextAttr& operator=(const wxRichTextAttr& attr)
    {
        Copy(attr);
        return *this;
    }

    /// The toolkit's copy of the text part, then the box part.
    void Copy(const wxRichTextAttr& attr);

    /// Text parts equal by wxTextAttr::operator== and box parts equal.
    bool operator==(const wxRichTextAttr& attr) const;
    bool operator!=(const wxRichTextAttr& attr) const { return !(*this == attr); }

    /// Partial comparison of the text part (the toolkit's) and then of the box
    /// part. With `weakTest` false, an attribute that `attr` has and this set
    /// lacks fails the test.
    bool EqPartial(const wxRichTextAttr& attr, bool weakTest = true) const;

    /// Copies every attribute that `style` sets into this set, except values
    /// equal to those of `compareWith` when it is given. Always true.
    bool Apply(const wxRichTextAttr& style, const wxRichTextAttr* compareWith = nullptr);

    /// Clears from this set every attribute that `attr` sets. Always true.
    bool RemoveStyle(const wxRichTextAttr& attr);

    /// Folds `attr` into this running set of common attributes; see
    /// wxTextAttrCollectCommonAttributes and wxTextBoxAttr::CollectCommonAttributes.
    void CollectCommonAttributes(const wxRichTextAttr& attr, wxRichTextAttr& clashingAttr, wxRichTextAttr& absentAttr);

    /// True when no text attribute flag is set and the box part is default.
    bool IsDefault() const { return GetFlags() == 0 && m_textBoxAttr.IsDefault(); }

    wxTextBoxAttr& GetTextBoxAttr() { return m_textBoxAttr; }
    const wxTextBoxAttr& GetTextBoxAttr() const { return m_textBoxAttr; }
    void SetTextBoxAttr(const wxTextBoxAttr& attr) { m_textBoxAttr = attr; }

    wxTextBoxAttr m_textBoxAttr;
};

WX_DECLARE_OBJARRAY(wxRichTextAttr, wxRichTextAttrArray);

/**
    Folds the text part of one more attribute set into `currentStyle`, the
    attributes common to all sets seen so far. An attribute that some set lacks
    goes to `absentAttr`, one whose values differ goes to `clashingAttr`; either
    way it leaves `currentStyle` and is never collected again.
*/
void wxTextAttrCollectCommonAttributes(wxTextAttr& currentStyle, const wxTextAttr& attr, wxTextAttr& clashingAttr,
                                       wxTextAttr& absentAttr);

/// True when both tab lists have the same positions in the same order.
bool wxRichTextTabsEq(const wxArrayInt& tabs1, const wxArrayInt& tabs2);

/// The toolkit's wxTextAttr::CombineBitlists.
bool wxRichTextCombineBitlists(int& valueA, int valueB, int& flagsA, int flagsB);

/// The toolkit's wxTextAttr::BitlistsEqPartial.
bool wxRichTextBitlistsEqPartial(int valueA, int valueB, int flags);

/// Whether two attribute sets are equal (wxRichTextAttr::operator==).
bool wxTextAttrEq(const wxRichTextAttr& attr1, const wxRichTextAttr& attr2);

/// Applies `style` onto `destStyle` (wxRichTextAttr::Apply). Always true.
bool wxRichTextApplyStyle(wxRichTextAttr& destStyle, const wxRichTextAttr& style,
                          const wxRichTextAttr* compareWith = nullptr);

/// Takes the attributes that `style` sets away from `destStyle`
/// (wxRichTextAttr::RemoveStyle). Always true.
bool wxRichTextRemoveStyle(wxRichTextAttr& destStyle, const wxRichTextAttr& style);
