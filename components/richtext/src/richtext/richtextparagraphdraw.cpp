// wxRichTextParagraph: drawing a laid-out paragraph (its bullet, then each
// visible line piece by piece) and the text of numbered bullets.

#include "richtext/richtextparagraph.h"

#include <wx/dc.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextrenderer.h"

namespace
{

/// The character code, or an empty string for a code that is no character
/// (bullet numbers come from documents and can be anything).
wxString CharacterFor(long code)
{
    if (code < 1 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return wxString();
    return wxString(wxUniChar(static_cast<wxUint32>(code)));
}

} // namespace

bool wxRichTextParagraph::Draw(wxDC& dc, wxRichTextDrawingContext& context,
                               const wxRichTextRange& range,
                               const wxRichTextSelection& selection, const wxRect& rect,
                               int WXUNUSED(descent), int style)
{
    if (!IsShown())
        return true;

    wxRichTextAttr attr = GetCombinedAttributes(false);
    AdjustAttributes(attr, context);

    const int bulletStyle = attr.GetBulletStyle();
    if (bulletStyle != wxTEXT_ATTR_BULLET_STYLE_NONE
        && !(bulletStyle & wxTEXT_ATTR_BULLET_STYLE_CONTINUATION))
    {
        const int spaceBefore = ConvertTenthsMMToPixels(dc, attr.GetParagraphSpacingBefore());
        const int leftIndent = ConvertTenthsMMToPixels(dc, attr.GetLeftIndent());
        const wxRichTextAttr bulletAttr(attr);

        int lineHeight = 0;
        wxPoint bulletPos;
        if (wxRichTextLineList::compatibility_iterator first = m_cachedLines.GetFirst())
        {
            const wxRichTextLine* line = first->GetData();
            lineHeight = line->GetSize().y;
            bulletPos = line->GetPosition() + GetPosition();
        }
        else
        {
            // Never laid out: the bullet still goes where the first line would.
            wxRichTextBuffer* buffer = GetBuffer();
            const wxFont font = bulletAttr.HasFont() && buffer
                                    ? buffer->GetFontTable().FindFont(bulletAttr)
                                    : *wxNORMAL_FONT;
            wxCheckSetFont(dc, font);
            lineHeight = dc.GetCharHeight();
            bulletPos = GetPosition() + wxPoint(0, spaceBefore);
        }

        const wxRect bulletRect(GetPosition().x + leftIndent, bulletPos.y,
                                bulletPos.x - leftIndent - GetPosition().x, lineHeight);

        if (wxRichTextRenderer* renderer = wxRichTextBuffer::GetRenderer())
        {
            if (bulletStyle & wxTEXT_ATTR_BULLET_STYLE_BITMAP)
                renderer->DrawBitmapBullet(this, dc, bulletAttr, bulletRect);
            else if (bulletStyle & wxTEXT_ATTR_BULLET_STYLE_STANDARD)
                renderer->DrawStandardBullet(this, dc, bulletAttr, bulletRect);
            else
            {
                const wxString bulletText = GetBulletText();
                if (!bulletText.empty())
                    renderer->DrawTextBullet(this, dc, bulletAttr, bulletRect, bulletText);
            }
        }
    }

    const bool floatingMode = wxRichTextBuffer::GetFloatingLayoutMode();
    for (wxRichTextLineList::compatibility_iterator lineNode = m_cachedLines.GetFirst();
         lineNode; lineNode = lineNode->GetNext())
    {
        const wxRichTextLine* line = lineNode->GetData();
        const wxRichTextRange lineRange = line->GetAbsoluteRange();
        const wxPoint linePosition = line->GetPosition() + GetPosition();
        const int lineHeight = line->GetSize().y;

        if (!(style & wxRICHTEXT_DRAW_IGNORE_CACHE)
            && (linePosition.y + lineHeight < rect.y || linePosition.y > rect.y + rect.height))
        {
            continue;
        }

        wxPoint objectPosition = linePosition;
        const int maxDescent = line->GetDescent();

        for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
             node = node->GetNext())
        {
            wxRichTextObject* child = node->GetData();
            const wxRichTextRange& childRange = child->GetRange();

            // Floats are drawn by their container, at their own places.
            if ((floatingMode && child->IsFloating()) || childRange.GetLength() == 0
                || childRange.IsOutside(lineRange) || lineRange.IsOutside(range))
            {
                if (childRange.GetStart() > lineRange.GetEnd())
                    break;
                continue;
            }

            wxRichTextRange objectRange = childRange;
            objectRange.LimitTo(lineRange);

            wxSize objectSize;
            if (child->IsTopLevel())
            {
                objectSize = child->GetCachedSize();
                objectRange = child->GetOwnRange();
            }
            else
            {
                int childDescent = 0;
                child->GetRangeSize(objectRange, objectSize, childDescent, dc, context,
                                    wxRICHTEXT_UNFORMATTED, objectPosition);
            }

            const wxRect objectRect(objectPosition, wxSize(objectSize.x, lineHeight));
            child->Draw(dc, context, objectRange, selection, objectRect, maxDescent, style);
            objectPosition.x += objectSize.x;
        }
    }
    return true;
}

wxString wxRichTextParagraph::GetBulletText()
{
    const wxRichTextAttr& attr = GetAttributes();
    const int bulletStyle = attr.GetBulletStyle();
    if (bulletStyle == wxTEXT_ATTR_BULLET_STYLE_NONE
        || (bulletStyle & wxTEXT_ATTR_BULLET_STYLE_BITMAP))
    {
        return wxString();
    }

    const long number = attr.GetBulletNumber();
    wxString text;
    if (bulletStyle & (wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_OUTLINE))
        text = wxString::Format(wxS("%ld"), number);
    else if (bulletStyle & wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER)
        text = CharacterFor(number + 64);
    else if (bulletStyle & wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER)
        text = CharacterFor(number + 96);
    else if (bulletStyle & wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER)
        text = wxRichTextDecimalToRoman(number);
    else if (bulletStyle & wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER)
        text = wxRichTextDecimalToRoman(number).Lower();
    else if (bulletStyle & wxTEXT_ATTR_BULLET_STYLE_SYMBOL)
        text = attr.GetBulletText();

    // Outline numbers ("2.1") are made by list numbering and kept as the
    // bullet text.
    if ((bulletStyle & wxTEXT_ATTR_BULLET_STYLE_OUTLINE) && !attr.GetBulletText().empty())
        text = attr.GetBulletText();

    if (bulletStyle & wxTEXT_ATTR_BULLET_STYLE_PARENTHESES)
        text = wxS("(") + text + wxS(")");
    else if (bulletStyle & wxTEXT_ATTR_BULLET_STYLE_RIGHT_PARENTHESIS)
        text += wxS(")");

    if (bulletStyle & wxTEXT_ATTR_BULLET_STYLE_PERIOD)
        text += wxS(".");

    return text;
}
