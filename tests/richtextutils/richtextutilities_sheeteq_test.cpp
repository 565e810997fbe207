// Covers components/src/richtextutils/richtextutilities_sheeteq.cpp

#include <gtest/gtest.h>

#include "../richtext/richtextboxstyletestsupport.h"

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextstyles.h"

#include <functional>

namespace
{

// A sheet with one style of each kind and a property.
void FillSheet(wxRichTextStyleSheet& sheet)
{
    sheet.SetName(wxS("Book"));
    sheet.SetDescription(wxS("Styles of the book"));
    sheet.GetProperties().SetProperty(wxS("Version"), wxS("2"));

    auto* normal = new wxRichTextParagraphStyleDefinition(wxS("Normal"));
    normal->SetStyle(rstest::Aligned(wxTEXT_ALIGNMENT_LEFT));
    normal->SetDescription(wxS("Body text|p { }"));
    sheet.AddParagraphStyle(normal);
    auto* heading = new wxRichTextParagraphStyleDefinition(wxS("Heading"));
    heading->SetBaseStyle(wxS("Normal"));
    heading->SetStyle(rstest::Bold());
    sheet.AddParagraphStyle(heading);
    sheet.AddCharacterStyle(new wxRichTextCharacterStyleDefinition(wxS("Emphasis")));
    sheet.AddListStyle(rstest::MakeList(wxS("Numbers"), rstest::NumberedBullet));
    sheet.AddBoxStyle(new wxRichTextBoxStyleDefinition(wxS("Frame")));
}

TEST(RichTextStyleSheetEqTest, ASheetEqualsItsCopyUntilEitherChanges)
{
    wxRichTextStyleSheet sheet;
    FillSheet(sheet);

    const std::function<void(wxRichTextStyleSheet&)> changes[] = {
        [](wxRichTextStyleSheet& s) { s.GetParagraphStyle(1)->SetName(wxS("Title")); },
        [](wxRichTextStyleSheet& s) { s.GetParagraphStyle(0)->SetDescription(wxS("Other|")); },
        [](wxRichTextStyleSheet& s) { s.GetParagraphStyle(0)->SetStyle(rstest::Italic()); },
        [](wxRichTextStyleSheet& s) { s.GetParagraphStyle(1)->SetNextStyle(wxS("Normal")); },
        [](wxRichTextStyleSheet& s) { s.GetListStyle(0)->SetAttributes(3, 0, 0, wxTEXT_ATTR_BULLET_STYLE_STANDARD); },
        [](wxRichTextStyleSheet& s) { s.GetBoxStyle(0)->SetBaseStyle(wxS("Plain")); },
        [](wxRichTextStyleSheet& s) { s.SetName(wxS("Other")); },
        [](wxRichTextStyleSheet& s) { s.SetDescription(wxS("Other")); },
        [](wxRichTextStyleSheet& s) { s.GetProperties().SetProperty(wxS("Version"), wxS("3")); },
        [](wxRichTextStyleSheet& s) { s.AddCharacterStyle(new wxRichTextCharacterStyleDefinition(wxS("Strong"))); },
    };
    for (size_t i = 0; i < WXSIZEOF(changes); i++)
    {
        wxRichTextStyleSheet copy(sheet);
        EXPECT_TRUE(RichTextUtilities::StyleSheetEq(&sheet, &copy));
        // The engine's own comparison never calls two sheets equal.
        EXPECT_FALSE(sheet == copy);

        changes[i](copy);
        EXPECT_FALSE(RichTextUtilities::StyleSheetEq(&sheet, &copy)) << "change " << i;
        EXPECT_FALSE(RichTextUtilities::StyleSheetEq(&copy, &sheet)) << "change " << i;
    }
}

TEST(RichTextStyleSheetEqTest, NullSheetsEqualOnlyEachOther)
{
    wxRichTextStyleSheet empty;
    EXPECT_TRUE(RichTextUtilities::StyleSheetEq(nullptr, nullptr));
    EXPECT_FALSE(RichTextUtilities::StyleSheetEq(&empty, nullptr));
    EXPECT_FALSE(RichTextUtilities::StyleSheetEq(nullptr, &empty));
    EXPECT_TRUE(RichTextUtilities::StyleSheetEq(&empty, &empty));
}

TEST(RichTextStyleSheetAccentsTest, FindsAccentedNamesOfAnyKind)
{
    wxRichTextStyleSheet sheet;
    FillSheet(sheet);
    EXPECT_FALSE(RichTextUtilities::StyleSheetHasAccentedStyles(&sheet));
    EXPECT_FALSE(RichTextUtilities::StyleSheetHasAccentedStyles(nullptr));

    sheet.AddBoxStyle(new wxRichTextBoxStyleDefinition(wxString::FromUTF8("Encadr\xC3\xA9")));
    EXPECT_TRUE(RichTextUtilities::StyleSheetHasAccentedStyles(&sheet));
}

} // namespace
