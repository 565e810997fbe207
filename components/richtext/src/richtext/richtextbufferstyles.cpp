// wxRichTextBuffer: the stack of default styles used when content is built
// by program, and its convenience entries.

#include "richtext/richtextbuffer.h"

#include "richtext/richtextstyles.h"

bool wxRichTextBuffer::BeginStyle(const wxRichTextAttr& style)
{
    wxRichTextAttr newStyle(GetDefaultStyle());
    newStyle.GetTextBoxAttr().Reset();

    m_attributeStack.push_back(newStyle);

    wxRichTextApplyStyle(newStyle, style);
    newStyle.SetFlags(style.GetFlags() | newStyle.GetFlags());

    SetDefaultStyle(newStyle);
    return true;
}

bool wxRichTextBuffer::EndStyle()
{
    if (m_attributeStack.empty())
        return false;

    const wxRichTextAttr attr = m_attributeStack.back();
    m_attributeStack.pop_back();
    SetDefaultStyle(attr);
    return true;
}

bool wxRichTextBuffer::EndAllStyles()
{
    while (EndStyle())
    {
    }
    return true;
}

void wxRichTextBuffer::ClearStyleStack()
{
    m_attributeStack.clear();
}

bool wxRichTextBuffer::BeginBold()
{
    wxRichTextAttr attr;
    attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    return BeginStyle(attr);
}

bool wxRichTextBuffer::BeginItalic()
{
    wxRichTextAttr attr;
    attr.SetFontStyle(wxFONTSTYLE_ITALIC);
    return BeginStyle(attr);
}

bool wxRichTextBuffer::BeginUnderline()
{
    wxRichTextAttr attr;
    attr.SetFontUnderlined(true);
    return BeginStyle(attr);
}

bool wxRichTextBuffer::BeginFontSize(int pointSize)
{
    wxRichTextAttr attr;
    attr.SetFontSize(pointSize);
    return BeginStyle(attr);
}

bool wxRichTextBuffer::BeginFont(const wxFont& font)
{
    // Everything of the font except a pixel size.
    wxRichTextAttr attr;
    attr.SetFont(font, wxTEXT_ATTR_FONT_FACE | wxTEXT_ATTR_FONT_POINT_SIZE |
                           wxTEXT_ATTR_FONT_WEIGHT | wxTEXT_ATTR_FONT_ITALIC |
                           wxTEXT_ATTR_FONT_UNDERLINE | wxTEXT_ATTR_FONT_STRIKETHROUGH |
                           wxTEXT_ATTR_FONT_ENCODING | wxTEXT_ATTR_FONT_FAMILY);
    return BeginStyle(attr);
}

bool wxRichTextBuffer::BeginTextColour(const wxColour& colour)
{
    wxRichTextAttr attr;
    attr.SetTextColour(colour);
    return BeginStyle(attr);
}

bool wxRichTextBuffer::BeginAlignment(wxTextAttrAlignment alignment)
{
    wxRichTextAttr attr;
    attr.SetAlignment(alignment);
    return BeginStyle(attr);
}

bool wxRichTextBuffer::BeginLeftIndent(int leftIndent, int leftSubIndent)
{
    wxRichTextAttr attr;
    attr.SetLeftIndent(leftIndent, leftSubIndent);
    return BeginStyle(attr);
}

bool wxRichTextBuffer::BeginRightIndent(int rightIndent)
{
    wxRichTextAttr attr;
    attr.SetRightIndent(rightIndent);
    return BeginStyle(attr);
}

bool wxRichTextBuffer::BeginParagraphSpacing(int before, int after)
{
    wxRichTextAttr attr;
    attr.SetParagraphSpacingBefore(before);
    attr.SetParagraphSpacingAfter(after);
    return BeginStyle(attr);
}

bool wxRichTextBuffer::BeginLineSpacing(int lineSpacing)
{
    wxRichTextAttr attr;
    attr.SetLineSpacing(lineSpacing);
    return BeginStyle(attr);
}

bool wxRichTextBuffer::BeginNumberedBullet(int bulletNumber, int leftIndent, int leftSubIndent,
                                           int bulletStyle)
{
    wxRichTextAttr attr;
    attr.SetBulletStyle(bulletStyle);
    attr.SetBulletNumber(bulletNumber);
    attr.SetLeftIndent(leftIndent, leftSubIndent);
    return BeginStyle(attr);
}

bool wxRichTextBuffer::BeginSymbolBullet(const wxString& symbol, int leftIndent, int leftSubIndent,
                                         int bulletStyle)
{
    wxRichTextAttr attr;
    attr.SetBulletStyle(bulletStyle);
    attr.SetLeftIndent(leftIndent, leftSubIndent);
    attr.SetBulletText(symbol);
    return BeginStyle(attr);
}

bool wxRichTextBuffer::BeginStandardBullet(const wxString& bulletName, int leftIndent,
                                           int leftSubIndent, int bulletStyle)
{
    wxRichTextAttr attr;
    attr.SetBulletStyle(bulletStyle);
    attr.SetLeftIndent(leftIndent, leftSubIndent);
    attr.SetBulletName(bulletName);
    return BeginStyle(attr);
}

bool wxRichTextBuffer::BeginCharacterStyle(const wxString& characterStyle)
{
    wxRichTextStyleSheet* sheet = GetStyleSheet();
    if (!sheet)
        return false;
    wxRichTextCharacterStyleDefinition* def = sheet->FindCharacterStyle(characterStyle);
    if (!def)
        return false;
    return BeginStyle(def->GetStyleMergedWithBase(sheet));
}

bool wxRichTextBuffer::BeginParagraphStyle(const wxString& paragraphStyle)
{
    wxRichTextStyleSheet* sheet = GetStyleSheet();
    if (!sheet)
        return false;
    wxRichTextParagraphStyleDefinition* def = sheet->FindParagraphStyle(paragraphStyle);
    if (!def)
        return false;
    return BeginStyle(def->GetStyleMergedWithBase(sheet));
}

bool wxRichTextBuffer::BeginListStyle(const wxString& listStyle, int level, int number)
{
    wxRichTextStyleSheet* sheet = GetStyleSheet();
    if (!sheet)
        return false;
    wxRichTextListStyleDefinition* def = sheet->FindListStyle(listStyle);
    if (!def)
        return false;
    wxRichTextAttr attr(def->GetCombinedStyleForLevel(level, sheet));
    attr.SetBulletNumber(number);
    return BeginStyle(attr);
}

bool wxRichTextBuffer::BeginURL(const wxString& url, const wxString& characterStyle)
{
    wxRichTextAttr attr;
    wxRichTextStyleSheet* sheet = GetStyleSheet();
    if (sheet && !characterStyle.empty())
    {
        if (wxRichTextCharacterStyleDefinition* def = sheet->FindCharacterStyle(characterStyle))
            attr = def->GetStyleMergedWithBase(sheet);
    }
    attr.SetURL(url);
    return BeginStyle(attr);
}
