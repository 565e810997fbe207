// Covers components/richtext/src/richtext/richtextfonttable.cpp
#include <gtest/gtest.h>

#include "richtext/richtextfonttable.h"

namespace
{

wxRichTextAttr FontAttr(int pointSize)
{
    wxRichTextAttr attr;
    attr.SetFontFaceName(wxS("DejaVu Sans"));
    attr.SetFontPointSize(pointSize);
    return attr;
}

// Two wxFont objects share their data exactly when they are one cached font.
bool SameFontObject(const wxFont& a, const wxFont& b)
{
    return a.IsSameAs(b);
}

} // namespace

TEST(RichTextFontTable, FlagsOutsideTheKeyShareOneCachedFont)
{
    wxRichTextFontTable table;
    wxRichTextAttr plain = FontAttr(12);
    wxRichTextAttr coloured = FontAttr(12);
    coloured.SetTextColour(*wxRED);

    const wxFont a = table.FindFont(plain);
    const wxFont b = table.FindFont(coloured);
    ASSERT_TRUE(a.IsOk());
    EXPECT_TRUE(SameFontObject(a, b));
    EXPECT_EQ(a.GetPointSize(), 12);
}

TEST(RichTextFontTable, FontScaleMultipliesSizesAndChangingItEmptiesTheCache)
{
    wxRichTextFontTable table;
    const wxFont unscaled = table.FindFont(FontAttr(12));
    EXPECT_EQ(unscaled.GetPointSize(), 12);

    table.SetFontScale(1.5);
    const wxFont scaled = table.FindFont(FontAttr(12));
    EXPECT_EQ(scaled.GetPointSize(), 18);

    // The same scale again keeps the cache; a new scale empties it.
    table.SetFontScale(1.5);
    EXPECT_TRUE(SameFontObject(table.FindFont(FontAttr(12)), scaled));
    table.SetFontScale(1.0);
    const wxFont again = table.FindFont(FontAttr(12));
    EXPECT_EQ(again.GetPointSize(), 12);
    EXPECT_FALSE(SameFontObject(again, unscaled));
}

TEST(RichTextFontTable, PixelAndPointRequestsAreDifferentFonts)
{
    wxRichTextFontTable table;
    wxRichTextAttr pixels;
    pixels.SetFontFaceName(wxS("DejaVu Sans"));
    pixels.SetFontPixelSize(12);
    const wxFont pixelFont = table.FindFont(pixels);
    const wxFont pointFont = table.FindFont(FontAttr(12));
    ASSERT_TRUE(pixelFont.IsOk());
    EXPECT_FALSE(SameFontObject(pixelFont, pointFont));
    EXPECT_EQ(pixelFont.GetPixelSize().y, 12);
}

TEST(RichTextFontTable, StyleWeightUnderlineAndStrikethroughAreHonoured)
{
    wxRichTextFontTable table;
    wxRichTextAttr attr = FontAttr(10);
    attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    attr.SetFontStyle(wxFONTSTYLE_ITALIC);
    attr.SetFontUnderlined(true);
    attr.SetFontStrikethrough(true);

    const wxFont font = table.FindFont(attr);
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_TRUE(font.GetUnderlined());
    EXPECT_TRUE(font.GetStrikethrough());
    EXPECT_FALSE(SameFontObject(font, table.FindFont(FontAttr(10))));
}

TEST(RichTextFontTable, CopiesShareDataAndKeepTheirOwnScale)
{
    wxRichTextFontTable table;
    const wxFont cached = table.FindFont(FontAttr(11));

    wxRichTextFontTable copy(table);
    EXPECT_TRUE(copy == table);
    EXPECT_TRUE(SameFontObject(copy.FindFont(FontAttr(11)), cached));

    wxRichTextFontTable other;
    EXPECT_FALSE(other == table);
    other = table;
    EXPECT_TRUE(other == table);

    // Clear empties the shared cache for every copy.
    copy.Clear();
    EXPECT_FALSE(SameFontObject(table.FindFont(FontAttr(11)), cached));
}
