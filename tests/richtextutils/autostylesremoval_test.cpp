// Covers components/src/richtextutils/autostylesremoval.cpp

#include <gtest/gtest.h>

#include "richtextutils/autostyles.h"
#include "richtextutils/faststylesheet.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

#include "richtextstyledparagraphtestsupport.h"
#include "teststrings.h"
#include "richtexttexttestsupport.h"


namespace
{

using rtustyle::AddBoxedParagraph;
using rtustyle::AddParagraph;
using rtustyle::CharNamed;
using rtustyle::Define;
using rtustyle::ParaNamed;
using kovel::test::ToArray;

wxArrayString ParagraphStyleNames(const wxRichTextStyleSheet& sheet)
{
    wxArrayString names;
    for (size_t i = 0; i < sheet.GetParagraphStyleCount(); ++i)
        names.Add(sheet.GetParagraphStyle(i)->GetName());
    return names;
}

wxArrayString CharacterStyleNames(const wxRichTextStyleSheet& sheet)
{
    wxArrayString names;
    for (size_t i = 0; i < sheet.GetCharacterStyleCount(); ++i)
        names.Add(sheet.GetCharacterStyle(i)->GetName());
    return names;
}

class RemoveUnusedStylesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxRichTextModuleInit();
        m_sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Normal")));
        m_sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Heading")));
        m_sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Quote")));
        m_sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Footnote Text")));
        m_sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Normal + Bold"), wxS("Normal")));
        m_sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Normal + Italic"), wxS("Normal")));
        m_sheet.AddCharacterStyle(Define<wxRichTextCharacterStyleDefinition>(wxS("Strong")));
        m_sheet.AddCharacterStyle(Define<wxRichTextCharacterStyleDefinition>(wxS("Emphasis")));
        m_sheet.AddCharacterStyle(Define<wxRichTextCharacterStyleDefinition>(wxS("Current + Bold")));
        m_sheet.AddCharacterStyle(Define<wxRichTextCharacterStyleDefinition>(wxS("Current + Italic")));
        m_sheet.AddListStyle(Define<wxRichTextListStyleDefinition>(wxS("Bullets")));
        m_sheet.AddBoxStyle(Define<wxRichTextBoxStyleDefinition>(wxS("Frame")));
    }

    wxRichTextStyleSheet m_sheet;
};

TEST_F(RemoveUnusedStylesTest, KeepsWhatAnyBufferOrFootnoteUsesWithBaseChains)
{
    wxRichTextBuffer first;
    first.Clear();
    AddParagraph(first, ParaNamed(wxS("Normal + Bold")), {{wxS("a"), CharNamed(wxS("Strong"))}});
    first.UpdateRanges();

    // The second buffer uses its styles only inside a text box and a footnote.
    wxRichTextBuffer note;
    note.Clear();
    AddParagraph(note, ParaNamed(wxS("Footnote Text")), {{wxS("n"), CharNamed(wxS("Current + Bold"))}});
    note.UpdateRanges();
    wxRichTextBuffer second;
    second.Clear();
    wxRichTextParagraph* holder =
        rtutext::AddPara(second, {rtutext::TextRun(wxS("text")), rtutext::Footnote(note, wxS("1"))});
    AddBoxedParagraph(holder, ParaNamed(wxS("Quote")), {{wxS("q"), wxRichTextAttr()}});
    second.UpdateRanges();

    // Not a buffer: what it uses does not count.
    wxRichTextParagraphLayoutBox other;
    AddParagraph(other, ParaNamed(wxS("Heading")), {{wxS("h"), CharNamed(wxS("Emphasis"))}});

    wxList items;
    items.Append(&first);
    items.Append(&other);
    items.Append(&second);
    EXPECT_TRUE(wxAutomaticStylesHelper::RemoveUnusedStyles(items, &m_sheet));

    // Unused styles go whether automatic or named; "Normal" stays as the
    // base of a used style. List and box styles are never touched.
    EXPECT_EQ(ParagraphStyleNames(m_sheet), ToArray({"Normal", "Quote", "Footnote Text", "Normal + Bold"}));
    EXPECT_EQ(CharacterStyleNames(m_sheet), ToArray({"Strong", "Current + Bold"}));
    EXPECT_NE(m_sheet.FindListStyle(wxS("Bullets"), false), nullptr);
    EXPECT_NE(m_sheet.FindBoxStyle(wxS("Frame"), false), nullptr);
}

TEST_F(RemoveUnusedStylesTest, SingleBufferFormAndNullInputsChangeNothing)
{
    wxRichTextBuffer buffer;
    buffer.Clear();
    AddParagraph(buffer, ParaNamed(wxS("Normal + Italic")), {{wxS("a"), CharNamed(wxS("Current + Italic"))}});
    buffer.UpdateRanges();

    EXPECT_FALSE(wxAutomaticStylesHelper::RemoveUnusedStyles(static_cast<wxRichTextBuffer*>(nullptr), &m_sheet));
    EXPECT_FALSE(wxAutomaticStylesHelper::RemoveUnusedStyles(&buffer, nullptr));
    // A list without any buffer would make every style unused.
    wxRichTextParagraphLayoutBox notABuffer;
    wxList noBuffers;
    noBuffers.Append(&notABuffer);
    EXPECT_FALSE(wxAutomaticStylesHelper::RemoveUnusedStyles(noBuffers, &m_sheet));
    EXPECT_EQ(m_sheet.GetParagraphStyleCount(), 6u);
    EXPECT_EQ(m_sheet.GetCharacterStyleCount(), 4u);

    EXPECT_TRUE(wxAutomaticStylesHelper::RemoveUnusedStyles(&buffer, &m_sheet));
    EXPECT_EQ(ParagraphStyleNames(m_sheet), ToArray({"Normal", "Normal + Italic"}));
    EXPECT_EQ(CharacterStyleNames(m_sheet), ToArray({"Current + Italic"}));
}

TEST(RemoveUnusedStylesHelperTest, CountsUsesAlongBaseChainsAndStopsAtLoops)
{
    wxRichTextStyleSheet sheet;
    sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Normal")));
    sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Normal + Bold"), wxS("Normal")));
    // Two character styles based on each other.
    sheet.AddCharacterStyle(Define<wxRichTextCharacterStyleDefinition>(wxS("A"), wxS("B")));
    sheet.AddCharacterStyle(Define<wxRichTextCharacterStyleDefinition>(wxS("B"), wxS("A")));
    sheet.AddCharacterStyle(Define<wxRichTextCharacterStyleDefinition>(wxS("C")));

    wxRichTextBuffer buffer;
    buffer.Clear();
    AddParagraph(buffer, ParaNamed(wxS("Normal + Bold")), {{wxS("a"), CharNamed(wxS("A"))}});
    AddParagraph(buffer, ParaNamed(wxS("Normal + Bold")), {{wxS("b"), CharNamed(wxS("Missing"))}});
    buffer.UpdateRanges();

    wxRichTextFastStyleSheet fast(&sheet);
    wxArrayString paragraphNames, characterNames;
    wxArrayInt paragraphCounts, characterCounts;
    wxAutomaticStylesHelper::RemoveUnusedStylesHelper(&buffer, fast, paragraphNames, paragraphCounts,
                                                      characterNames, characterCounts);
    EXPECT_EQ(paragraphNames, ToArray({"Normal + Bold", "Normal"}));
    ASSERT_EQ(paragraphCounts.GetCount(), 2u);
    EXPECT_EQ(paragraphCounts[0], 2);
    EXPECT_EQ(paragraphCounts[1], 2);
    EXPECT_EQ(characterNames, ToArray({"A", "B", "Missing"}));
    ASSERT_EQ(characterCounts.GetCount(), 3u);
    EXPECT_EQ(characterCounts[0], 1);
    EXPECT_EQ(characterCounts[1], 1);

    // A null container adds nothing.
    wxAutomaticStylesHelper::RemoveUnusedStylesHelper(nullptr, fast, paragraphNames, paragraphCounts,
                                                      characterNames, characterCounts);
    EXPECT_EQ(characterNames.GetCount(), 3u);

    EXPECT_TRUE(wxAutomaticStylesHelper::RemoveUnusedStyles(&buffer, &sheet));
    EXPECT_EQ(CharacterStyleNames(sheet), ToArray({"A", "B"}));
}

} // namespace
