// The default style set, font substitution, face-name fixes, rich-text XML
// in strings, and the description and comparison of attribute sets.

#include "richtextutils/richtextdefaults.h"
#include "richtextutils/richtextutilities.h"

#include "datautils/stringtable.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtextxmlhandler.h"

#include <wx/fontenum.h>
#include <wx/intl.h>
#include <wx/sstream.h>
#include <wx/tokenzr.h>

namespace
{

const int kSpacingAfter = 40;

// The substitutes listed in a table value, trimmed, empty ones left out.
wxArrayString SubstitutesOf(const wxString& value)
{
    wxArrayString result;
    wxStringTokenizer tokens(value, wxS(","), wxTOKEN_RET_EMPTY_ALL);
    while (tokens.HasMoreTokens())
    {
        wxString face = tokens.GetNextToken();
        face.Trim(true).Trim(false);
        if (!face.empty())
            result.Add(face);
    }
    return result;
}

// The first of substitutes that is available; empty when none is.
wxString FirstAvailable(const wxArrayString& substitutes, const wxArrayString& availableFaces)
{
    for (const wxString& face : substitutes)
        if (availableFaces.Index(face, true) != wxNOT_FOUND)
            return face;
    return wxString();
}

wxRichTextParagraphStyleDefinition* MakeParagraphStyle(const wxString& name, const wxString& description,
                                                       const wxString& baseStyle)
{
    auto* def = new wxRichTextParagraphStyleDefinition(name);
    def->SetDescription(description);
    def->SetBaseStyle(baseStyle);
    return def;
}

// Ten levels, level n indented by indentStep x (n + 1) with a sub-indent of
// indentStep.
void AddListStyle(wxRichTextStyleSheet* sheet, const wxString& name, int indentStep, int (*bulletStyle)(int level),
                  const wxChar* (*bulletSymbol)(int level))
{
    auto* def = new wxRichTextListStyleDefinition(name);
    for (int level = 0; level < 10; level++)
        def->SetAttributes(level, indentStep * (level + 1), indentStep, bulletStyle(level),
                           bulletSymbol ? wxString(bulletSymbol(level)) : wxString());
    sheet->AddListStyle(def);
}

// The flag names, in the order they are listed.
struct FlagName
{
    const wxChar* name;
    long value;
};

const FlagName kFlagNames[] = {
    {wxS("wxTEXT_ATTR_TEXT_COLOUR"), 0x1},
    {wxS("wxTEXT_ATTR_BACKGROUND_COLOUR"), 0x2},
    {wxS("wxTEXT_ATTR_FONT_FACE"), 0x4},
    {wxS("wxTEXT_ATTR_FONT_SIZE"), 0x10000008},
    {wxS("wxTEXT_ATTR_FONT_POINT_SIZE"), 0x8},
    {wxS("wxTEXT_ATTR_FONT_PIXEL_SIZE"), 0x10000000},
    {wxS("wxTEXT_ATTR_FONT_WEIGHT"), 0x10},
    {wxS("wxTEXT_ATTR_FONT_ITALIC"), 0x20},
    {wxS("wxTEXT_ATTR_FONT_UNDERLINE"), 0x40},
    {wxS("wxTEXT_ATTR_ALIGNMENT"), 0x80},
    {wxS("wxTEXT_ATTR_LEFT_INDENT"), 0x100},
    {wxS("wxTEXT_ATTR_RIGHT_INDENT"), 0x200},
    {wxS("wxTEXT_ATTR_TABS"), 0x400},
    {wxS("wxTEXT_ATTR_PARA_SPACING_AFTER"), 0x800},
    {wxS("wxTEXT_ATTR_PARA_SPACING_BEFORE"), 0x1000},
    {wxS("wxTEXT_ATTR_LINE_SPACING"), 0x2000},
    {wxS("wxTEXT_ATTR_CHARACTER_STYLE_NAME"), 0x4000},
    {wxS("wxTEXT_ATTR_PARAGRAPH_STYLE_NAME"), 0x8000},
    {wxS("wxTEXT_ATTR_LIST_STYLE_NAME"), 0x10000},
    {wxS("wxTEXT_ATTR_BULLET_STYLE"), 0x20000},
    {wxS("wxTEXT_ATTR_BULLET_NUMBER"), 0x40000},
    {wxS("wxTEXT_ATTR_BULLET_TEXT"), 0x80000},
    {wxS("wxTEXT_ATTR_BULLET_NAME"), 0x100000},
    {wxS("wxTEXT_ATTR_URL"), 0x200000},
    {wxS("wxTEXT_ATTR_PAGE_BREAK"), 0x400000},
    {wxS("wxTEXT_ATTR_EFFECTS"), 0x800000},
    {wxS("wxTEXT_ATTR_OUTLINE_LEVEL"), 0x1000000},
};

} // namespace

// ---------------------------------------------------------------------------
// Default styles

void kwAddDefaultParagraphStyles(wxRichTextStyleSheet* sheet, int fontSize)
{
    if (!sheet)
        return;
    const wxString normal = wxS("Normal");

    auto* normalDef = MakeParagraphStyle(normal, _("Style for normal text."), wxString());
    if (fontSize != -1)
        normalDef->GetStyle().SetFontPointSize(fontSize);
    normalDef->GetStyle().SetParagraphSpacingAfter(kSpacingAfter);
    sheet->AddParagraphStyle(normalDef);

    auto* title = MakeParagraphStyle(wxS("Title"), _("Style for titles."), normal);
    title->GetStyle().SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    title->GetStyle().SetFontPointSize(16);
    title->GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
    title->GetStyle().SetParagraphSpacingAfter(kSpacingAfter);
    sheet->AddParagraphStyle(title);

    // Outline levels are one more than the heading number.
    const struct
    {
        const wxChar* name;
        wxString description;
        int size;
    } headings[] = {
        {wxS("Heading 1"), _("Style for arbitrary document headings, level 1."), 16},
        {wxS("Heading 2"), _("Style for arbitrary document headings, level 2."), 14},
        {wxS("Heading 3"), _("Style for arbitrary document headings, level 3."), 12},
    };
    int outlineLevel = 2;
    for (const auto& heading : headings)
    {
        auto* def = MakeParagraphStyle(heading.name, heading.description, normal);
        def->GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
        def->GetStyle().SetFontPointSize(heading.size);
        def->GetStyle().SetOutlineLevel(outlineLevel++);
        def->GetStyle().SetParagraphSpacingAfter(kSpacingAfter);
        sheet->AddParagraphStyle(def);
    }

    auto* comment = MakeParagraphStyle(wxS("Comment"), _("Style for comment text."), normal);
    comment->GetStyle().SetParagraphSpacingAfter(kSpacingAfter);
    comment->SetNextStyle(wxS("Comment"));
    sheet->AddParagraphStyle(comment);

    auto* headers = MakeParagraphStyle(wxS("Headers"), _("Style for headers."), normal);
    headers->GetStyle().SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    sheet->AddParagraphStyle(headers);

    auto* footers = MakeParagraphStyle(wxS("Footers"), _("Style for footers."), normal);
    footers->GetStyle().SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    sheet->AddParagraphStyle(footers);

    auto* centre = MakeParagraphStyle(wxS("Centre"), _("Style for centring text."), normal);
    centre->GetStyle().SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    centre->GetStyle().SetParagraphSpacingAfter(kSpacingAfter);
    sheet->AddParagraphStyle(centre);

    auto* right = MakeParagraphStyle(wxS("Right"), _("Style for right-justifying text."), normal);
    right->GetStyle().SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    right->GetStyle().SetParagraphSpacingAfter(kSpacingAfter);
    sheet->AddParagraphStyle(right);

    AddListStyle(
        sheet, wxS("Bullet List 1"), 60, [](int) { return 0x200; },
        [](int level) { return (level == 1 || level == 3) ? wxS("standard/square") : wxS("standard/circle"); });
    AddListStyle(
        sheet, wxS("Numbered List 1"), 60,
        [](int level) {
            static const int styles[] = {0x1101, 0x1084, 0x1090, 0x1088};
            return level < 4 ? styles[level] : 0x1101;
        },
        nullptr);
    AddListStyle(
        sheet, wxS("Outline List 1"), 120,
        [](int level) { return level < 4 ? 0x900 : 0x101; }, nullptr);
}

// ---------------------------------------------------------------------------
// Fonts

wxString RichTextUtilities::SubstituteFont(const wxString& faceName, const wxArrayString& availableFaces, int mode,
                                           const wxString& defaultFace, wxStringTable* exactTable,
                                           wxStringTable* partialTable)
{
    if (mode == 0)
        return faceName;
    if (mode == 2 && availableFaces.Index(faceName, true) != wxNOT_FOUND)
        return faceName;

    if (exactTable)
    {
        for (size_t i = 0; i < exactTable->GetCount(); i++)
        {
            if (exactTable->GetName(i) != faceName)
                continue;
            const wxArrayString substitutes = SubstitutesOf(exactTable->GetStringRaw(i));
            const wxString face = FirstAvailable(substitutes, availableFaces);
            if (!face.empty())
                return face;
            if (mode == 1 && !substitutes.empty())
                return substitutes[0];
        }
    }

    if (partialTable)
    {
        for (size_t i = 0; i < partialTable->GetCount(); i++)
        {
            const wxString name = partialTable->GetName(i);
            if (name.empty() || !faceName.Contains(name))
                continue;
            const wxString face = FirstAvailable(SubstitutesOf(partialTable->GetStringRaw(i)), availableFaces);
            if (!face.empty())
                return face;
        }
    }

    return defaultFace.empty() ? faceName : defaultFace;
}

wxString RichTextUtilities::SubstituteFont(wxStringTable* table, const wxString& faceName)
{
    // Enumerating fonts is slow: the list is made once for the program's life.
    static wxArrayString installedFaces;
    if (installedFaces.empty())
        installedFaces = wxFontEnumerator::GetFacenames();
    return SubstituteFont(faceName, installedFaces, 2, wxString(), table, nullptr);
}

bool kwFixFaceName(wxString& faceName)
{
    if (faceName == wxS("Arial"))
        faceName = wxS("Helvetica");
    else if (faceName == wxS("Courier New"))
        faceName = wxS("Courier");
    else
        return false;
    return true;
}

// ---------------------------------------------------------------------------
// Rich-text XML in strings

bool kwIsXML(const wxString& text)
{
    return text.StartsWith(wxS("<?xml"));
}

wxString kwAppendParagraphsToRichTextXML(const wxString& xml, const wxArrayString& paragraphs,
                                         const wxString& styleName, wxRichTextStyleSheet* sheet)
{
    wxRichTextBuffer buffer;
    wxRichTextXMLHandler handler(wxS("XML"), wxS("xml"), 2);

    if (!xml.empty())
    {
        wxStringInputStream input(xml);
        if (!handler.LoadFile(&buffer, input))
            return xml;
    }

    for (const wxString& text : paragraphs)
    {
        wxRichTextAttr paraStyle;
        paraStyle.SetParagraphStyleName(styleName);
        buffer.AddParagraph(text, &paraStyle);
    }
    if (sheet)
        buffer.ApplyStyleSheet(sheet);

    wxString result;
    wxStringOutputStream output(&result, wxConvUTF8);
    if (!handler.SaveFile(&buffer, output))
        return xml;
    return result;
}

// ---------------------------------------------------------------------------
// Describing and comparing attributes

wxString kwGetRichTextAttrFlagsString(const wxRichTextAttr& attr)
{
    wxString result;
    for (const FlagName& flag : kFlagNames)
    {
        if ((attr.GetFlags() & flag.value) == 0)
            continue;
        if (!result.empty())
            result += wxS(", ");
        result += flag.name;
    }
    return result;
}

bool kwTextAttrEq(const wxTextAttr& a, const wxRichTextAttr& b)
{
    if (a.GetFlags() != b.GetFlags())
        return false;

    if (a.HasTextColour() && a.GetTextColour() != b.GetTextColour())
        return false;
    if (a.HasBackgroundColour() && a.GetBackgroundColour() != b.GetBackgroundColour())
        return false;
    // A font made from the attributes keeps their size, so the sizes are
    // compared directly rather than through a font.
    if ((a.HasFontPointSize() || a.HasFontPixelSize()) && a.GetFontSize() != b.GetFontSize())
        return false;
    if (a.HasFontItalic() && a.GetFontStyle() != b.GetFontStyle())
        return false;
    if (a.HasFontWeight() && a.GetFontWeight() != b.GetFontWeight())
        return false;
    if (a.HasFontFaceName() && a.GetFontFaceName() != b.GetFontFaceName())
        return false;
    if (a.HasFontUnderlined() && a.GetFontUnderlined() != b.GetFontUnderlined())
        return false;
    if (a.HasTextEffects()
        && (a.GetTextEffects() != b.GetTextEffects() || a.GetTextEffectFlags() != b.GetTextEffectFlags()))
        return false;

    if (a.HasAlignment() && a.GetAlignment() != b.GetAlignment())
        return false;
    if (a.HasLeftIndent()
        && (a.GetLeftIndent() != b.GetLeftIndent() || a.GetLeftSubIndent() != b.GetLeftSubIndent()))
        return false;
    if (a.HasRightIndent() && a.GetRightIndent() != b.GetRightIndent())
        return false;
    if (a.HasTabs() && !wxRichTextTabsEq(a.GetTabs(), b.GetTabs()))
        return false;
    if (a.HasLineSpacing() && a.GetLineSpacing() != b.GetLineSpacing())
        return false;
    if (a.HasParagraphSpacingAfter() && a.GetParagraphSpacingAfter() != b.GetParagraphSpacingAfter())
        return false;
    if (a.HasParagraphSpacingBefore() && a.GetParagraphSpacingBefore() != b.GetParagraphSpacingBefore())
        return false;

    if (a.HasBulletStyle() && (a.GetBulletStyle() != b.GetBulletStyle() || a.GetBulletFont() != b.GetBulletFont()))
        return false;
    if (a.HasBulletNumber() && a.GetBulletNumber() != b.GetBulletNumber())
        return false;
    if (a.HasBulletText() && a.GetBulletText() != b.GetBulletText())
        return false;
    if (a.HasBulletName() && a.GetBulletName() != b.GetBulletName())
        return false;
    if (a.HasOutlineLevel() && a.GetOutlineLevel() != b.GetOutlineLevel())
        return false;

    if (a.HasCharacterStyleName() && a.GetCharacterStyleName() != b.GetCharacterStyleName())
        return false;
    if (a.HasParagraphStyleName() && a.GetParagraphStyleName() != b.GetParagraphStyleName())
        return false;
    if (a.HasListStyleName() && a.GetListStyleName() != b.GetListStyleName())
        return false;

    if (a.HasPageBreak() != b.HasPageBreak())
        return false;
    return !a.HasURL() || a.GetURL() == b.GetURL();
}

bool kwHasSameAttributes(const wxRichTextAttr& a, const wxRichTextAttr& b)
{
    wxTextAttr shared(a);
    shared.SetFlags(a.GetFlags() & b.GetFlags());
    return kwTextAttrEq(shared, b);
}

wxRichTextRange kwGetRangeWithSameAttributes(wxRichTextCtrl* ctrl, long position, const wxRichTextAttr& attr)
{
    if (!ctrl)
        return wxRichTextRange(position, position);

    auto matches = [ctrl, &attr](long pos) {
        wxRichTextAttr style;
        style.SetFlags(attr.GetFlags());
        return ctrl->GetStyle(pos, style) && kwHasSameAttributes(style, attr);
    };

    long start = position;
    while (start >= 1 && matches(start - 1))
        start--;

    const long last = ctrl->GetLastPosition();
    long end = position;
    while (end < last && matches(end + 1))
        end++;

    return wxRichTextRange(start, end);
}
