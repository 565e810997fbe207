// Collecting the character and paragraph attributes common to several
// attribute sets, as a formatting dialog shows them for a whole selection.

#include "richtext/richtextattr.h"

namespace
{

// The rule for one valued attribute: a first value is copied into the current
// style; a differing value, or a value the new set lacks while the current
// style has it, moves the attribute to the clashing set.
class CommonAttributeCollector
{
public:
    CommonAttributeCollector(wxTextAttr& currentStyle, const wxTextAttr& attr, wxTextAttr& clashingAttr,
                             long forbiddenFlags)
        : m_current(currentStyle), m_attr(attr), m_clashing(clashingAttr), m_forbidden(forbiddenFlags)
    {
    }

    template <typename Differs, typename Copy>
    void Collect(long flag, Differs differs, Copy copy)
    {
        if (m_attr.HasFlag(flag))
        {
            if (m_forbidden & flag)
                return;
            if (!m_current.HasFlag(flag))
                copy();
            else if (differs())
                Clash(flag);
        }
        else if (m_current.HasFlag(flag))
        {
            Clash(flag);
        }
    }

    // Page breaks carry no value: present or not.
    void CollectPresence(long flag)
    {
        if (m_attr.HasFlag(flag))
        {
            if (!(m_forbidden & flag))
                m_current.AddFlag(flag);
        }
        else if (m_current.HasFlag(flag))
        {
            Clash(flag);
        }
    }

private:
    void Clash(long flag)
    {
        m_clashing.AddFlag(flag);
        m_current.RemoveFlag(flag);
    }

    wxTextAttr& m_current;
    const wxTextAttr& m_attr;
    wxTextAttr& m_clashing;
    long m_forbidden;
};

} // namespace

void wxTextAttrCollectCommonAttributes(wxTextAttr& currentStyle, const wxTextAttr& attr, wxTextAttr& clashingAttr,
                                       wxTextAttr& absentAttr)
{
    const long currentFlagsBefore = currentStyle.GetFlags();

    // Whatever the new set lacks is absent from the selection from now on.
    absentAttr.SetFlags(absentAttr.GetFlags() | (~attr.GetFlags() & 0x7FFFFFFF));
    absentAttr.SetTextEffectFlags(absentAttr.GetTextEffectFlags() | (~attr.GetTextEffectFlags() & 0xFFFF));
    currentStyle.SetFlags(currentStyle.GetFlags() & ~absentAttr.GetFlags());
    currentStyle.SetTextEffectFlags(currentStyle.GetTextEffectFlags() & ~absentAttr.GetTextEffectFlags());

    const long forbiddenFlags = clashingAttr.GetFlags() | absentAttr.GetFlags();
    CommonAttributeCollector c(currentStyle, attr, clashingAttr, forbiddenFlags);

    // Sizes in points and in pixels cannot be compared: when both units occur
    // (in the sets seen so far or in this one), the size clashes outright.
    const long sizeFlags = wxTEXT_ATTR_FONT_POINT_SIZE | wxTEXT_ATTR_FONT_PIXEL_SIZE;
    if (((attr.GetFlags() | currentFlagsBefore) & sizeFlags) == sizeFlags)
    {
        currentStyle.SetFontSize(0);
        currentStyle.RemoveFlag(sizeFlags);
        clashingAttr.AddFlag(sizeFlags);
    }
    else
    {
        c.Collect(
            wxTEXT_ATTR_FONT_POINT_SIZE, [&] { return currentStyle.GetFontSize() != attr.GetFontSize(); },
            [&] { currentStyle.SetFontPointSize(attr.GetFontSize()); });
        c.Collect(
            wxTEXT_ATTR_FONT_PIXEL_SIZE, [&] { return currentStyle.GetFontSize() != attr.GetFontSize(); },
            [&] { currentStyle.SetFontPixelSize(attr.GetFontSize()); });
    }

    c.Collect(
        wxTEXT_ATTR_FONT_ITALIC, [&] { return currentStyle.GetFontStyle() != attr.GetFontStyle(); },
        [&] { currentStyle.SetFontStyle(attr.GetFontStyle()); });
    c.Collect(
        wxTEXT_ATTR_FONT_FAMILY, [&] { return currentStyle.GetFontFamily() != attr.GetFontFamily(); },
        [&] { currentStyle.SetFontFamily(attr.GetFontFamily()); });
    c.Collect(
        wxTEXT_ATTR_FONT_WEIGHT, [&] { return currentStyle.GetFontWeight() != attr.GetFontWeight(); },
        [&] { currentStyle.SetFontWeight(attr.GetFontWeight()); });
    c.Collect(
        wxTEXT_ATTR_FONT_FACE, [&] { return currentStyle.GetFontFaceName() != attr.GetFontFaceName(); },
        [&] { currentStyle.SetFontFaceName(attr.GetFontFaceName()); });
    c.Collect(
        wxTEXT_ATTR_FONT_UNDERLINE, [&] { return currentStyle.GetFontUnderlined() != attr.GetFontUnderlined(); },
        [&] { currentStyle.SetFontUnderlined(attr.GetUnderlineType(), attr.GetUnderlineColour()); });
    c.Collect(
        wxTEXT_ATTR_FONT_STRIKETHROUGH,
        [&] { return currentStyle.GetFontStrikethrough() != attr.GetFontStrikethrough(); },
        [&] { currentStyle.SetFontStrikethrough(attr.GetFontStrikethrough()); });
    c.Collect(
        wxTEXT_ATTR_TEXT_COLOUR, [&] { return currentStyle.GetTextColour() != attr.GetTextColour(); },
        [&] { currentStyle.SetTextColour(attr.GetTextColour()); });
    c.Collect(
        wxTEXT_ATTR_BACKGROUND_COLOUR, [&] { return currentStyle.GetBackgroundColour() != attr.GetBackgroundColour(); },
        [&] { currentStyle.SetBackgroundColour(attr.GetBackgroundColour()); });
    c.Collect(
        wxTEXT_ATTR_ALIGNMENT, [&] { return currentStyle.GetAlignment() != attr.GetAlignment(); },
        [&] { currentStyle.SetAlignment(attr.GetAlignment()); });
    c.Collect(
        wxTEXT_ATTR_TABS, [&] { return !wxRichTextTabsEq(currentStyle.GetTabs(), attr.GetTabs()); },
        [&] { currentStyle.SetTabs(attr.GetTabs()); });
    c.Collect(
        wxTEXT_ATTR_LEFT_INDENT,
        [&] {
            return currentStyle.GetLeftIndent() != attr.GetLeftIndent()
                   || currentStyle.GetLeftSubIndent() != attr.GetLeftSubIndent();
        },
        [&] { currentStyle.SetLeftIndent(attr.GetLeftIndent(), attr.GetLeftSubIndent()); });
    c.Collect(
        wxTEXT_ATTR_RIGHT_INDENT, [&] { return currentStyle.GetRightIndent() != attr.GetRightIndent(); },
        [&] { currentStyle.SetRightIndent(attr.GetRightIndent()); });
    c.Collect(
        wxTEXT_ATTR_PARA_SPACING_AFTER,
        [&] { return currentStyle.GetParagraphSpacingAfter() != attr.GetParagraphSpacingAfter(); },
        [&] { currentStyle.SetParagraphSpacingAfter(attr.GetParagraphSpacingAfter()); });
    c.Collect(
        wxTEXT_ATTR_PARA_SPACING_BEFORE,
        [&] { return currentStyle.GetParagraphSpacingBefore() != attr.GetParagraphSpacingBefore(); },
        [&] { currentStyle.SetParagraphSpacingBefore(attr.GetParagraphSpacingBefore()); });
    c.Collect(
        wxTEXT_ATTR_LINE_SPACING, [&] { return currentStyle.GetLineSpacing() != attr.GetLineSpacing(); },
        [&] { currentStyle.SetLineSpacing(attr.GetLineSpacing()); });

    c.CollectPresence(wxTEXT_ATTR_PAGE_BREAK);
    c.CollectPresence(wxTEXT_ATTR_AVOID_PAGE_BREAK_BEFORE);
    c.CollectPresence(wxTEXT_ATTR_AVOID_PAGE_BREAK_AFTER);

    c.Collect(
        wxTEXT_ATTR_CHARACTER_STYLE_NAME,
        [&] { return currentStyle.GetCharacterStyleName() != attr.GetCharacterStyleName(); },
        [&] { currentStyle.SetCharacterStyleName(attr.GetCharacterStyleName()); });
    c.Collect(
        wxTEXT_ATTR_PARAGRAPH_STYLE_NAME,
        [&] { return currentStyle.GetParagraphStyleName() != attr.GetParagraphStyleName(); },
        [&] { currentStyle.SetParagraphStyleName(attr.GetParagraphStyleName()); });
    c.Collect(
        wxTEXT_ATTR_LIST_STYLE_NAME, [&] { return currentStyle.GetListStyleName() != attr.GetListStyleName(); },
        [&] { currentStyle.SetListStyleName(attr.GetListStyleName()); });
    c.Collect(
        wxTEXT_ATTR_BULLET_STYLE, [&] { return currentStyle.GetBulletStyle() != attr.GetBulletStyle(); },
        [&] { currentStyle.SetBulletStyle(attr.GetBulletStyle()); });
    c.Collect(
        wxTEXT_ATTR_BULLET_NUMBER, [&] { return currentStyle.GetBulletNumber() != attr.GetBulletNumber(); },
        [&] { currentStyle.SetBulletNumber(attr.GetBulletNumber()); });
    c.Collect(
        wxTEXT_ATTR_BULLET_TEXT, [&] { return currentStyle.GetBulletText() != attr.GetBulletText(); },
        [&] {
            currentStyle.SetBulletText(attr.GetBulletText());
            currentStyle.SetBulletFont(attr.GetBulletFont());
        });
    c.Collect(
        wxTEXT_ATTR_BULLET_NAME, [&] { return currentStyle.GetBulletName() != attr.GetBulletName(); },
        [&] { currentStyle.SetBulletName(attr.GetBulletName()); });
    c.Collect(
        wxTEXT_ATTR_URL, [&] { return currentStyle.GetURL() != attr.GetURL(); },
        [&] { currentStyle.SetURL(attr.GetURL()); });

    // Text effects are compared bit by bit, over the bits the new set covers.
    if (attr.HasTextEffects())
    {
        if (!(forbiddenFlags & wxTEXT_ATTR_EFFECTS))
        {
            if (currentStyle.HasTextEffects())
            {
                const int differing =
                    (currentStyle.GetTextEffects() ^ attr.GetTextEffects()) & attr.GetTextEffectFlags();
                clashingAttr.SetTextEffectFlags(clashingAttr.GetTextEffectFlags() | differing);
                currentStyle.SetTextEffectFlags(currentStyle.GetTextEffectFlags() & ~differing);
            }
            else
            {
                currentStyle.SetTextEffects(attr.GetTextEffects());
                currentStyle.SetTextEffectFlags(attr.GetTextEffectFlags());
            }

            const int absentEffects = absentAttr.GetTextEffectFlags();
            currentStyle.SetTextEffects(currentStyle.GetTextEffects() & ~absentEffects);
            currentStyle.SetTextEffectFlags(currentStyle.GetTextEffectFlags() & ~absentEffects);
            if (currentStyle.GetTextEffectFlags() == 0)
                currentStyle.RemoveFlag(wxTEXT_ATTR_EFFECTS);
        }
    }
    else if (currentStyle.HasTextEffects())
    {
        clashingAttr.AddFlag(wxTEXT_ATTR_EFFECTS);
        currentStyle.RemoveFlag(wxTEXT_ATTR_EFFECTS);
    }

    c.Collect(
        wxTEXT_ATTR_OUTLINE_LEVEL, [&] { return currentStyle.GetOutlineLevel() != attr.GetOutlineLevel(); },
        [&] { currentStyle.SetOutlineLevel(attr.GetOutlineLevel()); });
}
