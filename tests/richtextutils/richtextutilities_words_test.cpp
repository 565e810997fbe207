// Covers components/src/richtextutils/richtextutilities_words.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextmodule.h"

#include "richtexttexttestsupport.h"

#include <vector>

using rtutext::AddPara;
using rtutext::TextRun;

namespace {

class RichTextWordsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxRichTextModuleInit();
        rtutext::RegisterTestFieldTypes();
    }
};

// The pieces of the paragraph's text that the inclusive ranges cover.
std::vector<wxString> Pieces(wxRichTextParagraph& para, const wxRichTextRangeArray& ranges)
{
    const wxString text = RichTextUtilities::RichTextParagraphToPlainTextPreservingPositions(para, wxUniChar(1));
    const long start = para.GetRange().GetStart();
    std::vector<wxString> pieces;
    for (size_t i = 0; i < ranges.size(); i++)
        pieces.push_back(text.Mid(ranges[i].GetStart() - start, ranges[i].GetLength()));
    return pieces;
}

std::vector<wxString> Split(const wxString& text, bool words, const wxRichTextRange& limit = wxRichTextRange(-1, -1))
{
    wxRichTextBuffer buffer;
    wxRichTextParagraph* para = AddPara(buffer, {TextRun(text)});
    buffer.UpdateRanges();
    wxRichTextRangeArray ranges;
    EXPECT_TRUE(RichTextUtilities::DivideIntoWordsOrSentences(ranges, para, words, limit));
    return Pieces(*para, ranges);
}

} // namespace

TEST_F(RichTextWordsTest, CharacterClasses)
{
    using RTU = RichTextUtilities;
    // The right single quotation mark is an apostrophe inside words, so it
    // is punctuation but no separator; its left partner separates.
    EXPECT_FALSE(RTU::IsSeparator(0x2019));
    EXPECT_TRUE(RTU::IsPunctuation(0x2019));
    EXPECT_TRUE(RTU::IsSeparator(0x2018));
    EXPECT_TRUE(RTU::IsSeparator(0x2014));
    EXPECT_TRUE(RTU::IsSeparator(0x3002));
    EXPECT_TRUE(RTU::IsSeparator(0xFF1A));
    EXPECT_FALSE(RTU::IsSeparator(L'\''));
    EXPECT_TRUE(RTU::IsPunctuation(L'\''));
    EXPECT_FALSE(RTU::IsSeparator(L'-'));
    EXPECT_TRUE(RTU::IsHyphen(0x2011));
    EXPECT_FALSE(RTU::IsHyphen(0x2013));
    EXPECT_TRUE(RTU::IsChineseCharacter(0x4E2D));
    EXPECT_TRUE(RTU::IsChineseCharacter(0x25A0));
    EXPECT_FALSE(RTU::IsChineseCharacter(0x3042));
    EXPECT_TRUE(RTU::IsWordCharacter(0xE9)); // e acute
    EXPECT_TRUE(RTU::IsWordCharacter(0x0416)); // Cyrillic Zhe
    EXPECT_TRUE(RTU::IsWordCharacter('7'));
    EXPECT_TRUE(RTU::IsWordCharacter('-'));
    EXPECT_FALSE(RTU::IsWordCharacter('\''));
    EXPECT_TRUE(RTU::IsSentenceEnd(0x201D));
    EXPECT_TRUE(RTU::IsSentenceEnd('"'));
    EXPECT_FALSE(RTU::IsSentenceEnd(0x2019));
    EXPECT_FALSE(RTU::IsSentenceEnd(';'));
}

TEST_F(RichTextWordsTest, CountWordsInText)
{
    const struct
    {
        const char* utf8;
        int words;
    } cases[] = {
        {"  -- a, b-c.  ", 2},
        {"", 0},
        {" - ", 0},
        {"2026", 1},
        {"don't stop", 2},
        {"don\xE2\x80\x99t stop", 2},           // U+2019 as apostrophe
        {"e.g. Mr. Smith", 4},                  // full stops part abbreviations
        {"Gr\xC3\xB6\xC3\x9F" "e caf\xC3\xA9 na\xC3\xAFve", 3},
        {"a\xE2\x80\x94" "b", 2},               // em dash separates
        {"\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", 3}, // three Chinese characters
        {"abc\xE4\xB8\xAD", 1},                 // a word closed by a Chinese character
        {"abc\xE4\xB8\xAD\xE6\x96\x87", 2},
    };
    for (const auto& c : cases)
    {
        const wxString text = wxString::FromUTF8(c.utf8);
        int chars = 5;
        EXPECT_EQ(c.words, RichTextUtilities::CountWordsInText(text, chars)) << c.utf8;
        EXPECT_EQ(5 + static_cast<int>(text.length()), chars) << c.utf8;
    }
    int chars = 0;
    RichTextUtilities::CountWordsInText(wxS("  -- a, b-c.  "), chars);
    EXPECT_EQ(14, chars);
}

TEST_F(RichTextWordsTest, CountWordsSkipsExcludedStylesAndTextBoxes)
{
    wxRichTextBuffer buffer;
    auto styled = [&](const wxString& text, const wxString& style) {
        wxRichTextParagraph* para = AddPara(buffer, {TextRun(text)});
        para->GetAttributes().SetParagraphStyleName(style);
    };
    styled(wxS("one two"), wxS("Normal"));
    styled(wxS("three four five"), wxS("Quote"));
    styled(wxS("six"), wxS("Note"));
    auto* box = new wxRichTextBox;
    AddPara(*box, {TextRun(wxS("seven eight"))});
    AddPara(buffer, {TextRun(wxS("nine")), box});
    buffer.UpdateRanges();

    const struct
    {
        wxString excluded;
        int words;
        int chars;
    } cases[] = {
        {wxString(), 7, 29},
        {wxS("Quote|Note"), 3, 11},
        {wxS("Quote, Note"), 3, 11},
        {wxS("N*"), 4, 19},
        {wxS("Quoted"), 7, 29}, // names match whole
    };
    for (const auto& c : cases)
    {
        int chars = -1;
        EXPECT_EQ(c.words, RichTextUtilities::CountWords(buffer, c.excluded, chars, wxRichTextRange(-1, -1), false))
            << c.excluded;
        EXPECT_EQ(c.chars, chars) << c.excluded;
    }

    // The range limits the text: "one two" is 0-6, so (4, 10) holds "two" and "thr".
    int chars = 0;
    EXPECT_EQ(2, RichTextUtilities::CountWords(buffer, wxString(), chars, wxRichTextRange(4, 10), false));
    EXPECT_EQ(6, chars);
}

TEST_F(RichTextWordsTest, CountWordsTakesFootnotesOnRequest)
{
    rtutext::ElementSetup setup;
    wxRichTextBuffer note;
    AddPara(note, {TextRun(wxS("extra words"))});
    note.UpdateRanges();
    wxRichTextBuffer buffer;
    AddPara(buffer, {TextRun(wxS("see")), rtutext::Footnote(note, wxS("1")), TextRun(wxS(" here"))});
    buffer.UpdateRanges();

    int chars = 0;
    EXPECT_EQ(4, RichTextUtilities::CountWords(buffer, wxString(), chars, wxRichTextRange(-1, -1), true));
    // Without footnotes the marker shows its number, which joins "see".
    EXPECT_EQ(2, RichTextUtilities::CountWords(buffer, wxString(), chars, wxRichTextRange(-1, -1), false));
    EXPECT_EQ(9, chars);
}

TEST_F(RichTextWordsTest, SplitParagraphGivesWordsAndRanges)
{
    wxRichTextBuffer buffer;
    AddPara(buffer, {TextRun(wxS("x"))});
    wxRichTextParagraph* para =
        AddPara(buffer, {TextRun(wxString::FromUTF8("ab \xE4\xB8\xAD l\xE2\x80\x99\xC3\xA9t\xC3\xA9 - cd\xE6\x96\x87."))});
    buffer.UpdateRanges();
    const long p = para->GetRange().GetStart();
    ASSERT_EQ(2, p);

    wxArrayString words;
    wxRichTextRangeArray ranges;
    // ab, the Chinese character, l'ete, the lone hyphen, and cd with its Chinese character.
    EXPECT_EQ(5, RichTextUtilities::SplitParagraph(*para, words, ranges));
    const std::vector<std::pair<wxString, wxRichTextRange>> expected = {
        {wxS("ab"), wxRichTextRange(p, p + 1)},
        {wxString::FromUTF8("\xE4\xB8\xAD"), wxRichTextRange(p + 3, p + 3)},
        {wxString::FromUTF8("l\xE2\x80\x99\xC3\xA9t\xC3\xA9"), wxRichTextRange(p + 5, p + 9)},
        {wxS("-"), wxRichTextRange(p + 11, p + 11)},
        {wxS("cd"), wxRichTextRange(p + 13, p + 14)},
        {wxString::FromUTF8("\xE6\x96\x87"), wxRichTextRange(p + 15, p + 15)},
    };
    ASSERT_EQ(expected.size(), words.size());
    ASSERT_EQ(expected.size(), ranges.size());
    for (size_t i = 0; i < expected.size(); i++)
    {
        EXPECT_EQ(expected[i].first, words[i]) << i;
        EXPECT_EQ(expected[i].second, ranges[i]) << i;
    }
}

TEST_F(RichTextWordsTest, SentenceRangesOfTwoSentences)
{
    wxRichTextBuffer buffer;
    wxRichTextParagraph* para = AddPara(buffer, {TextRun(wxS("Hello world. How are you?"))});
    buffer.UpdateRanges();
    wxRichTextRangeArray ranges;
    EXPECT_TRUE(RichTextUtilities::DivideIntoWordsOrSentences(ranges, para, false, wxRichTextRange(-1, -1)));
    ASSERT_EQ(2u, ranges.size());
    EXPECT_EQ(wxRichTextRange(0, 11), ranges[0]);
    EXPECT_EQ(wxRichTextRange(13, 24), ranges[1]);
}

TEST_F(RichTextWordsTest, SentencesKeepClosingMarksAndSplitAtAbbreviations)
{
    const wxString lb(wxUniChar(0x1D));
    const struct
    {
        wxString text;
        std::vector<wxString> sentences;
    } cases[] = {
        // A full stop ends a sentence, abbreviation or not.
        {wxS("Mr. Smith came."), {wxS("Mr."), wxS("Smith came.")}},
        // End marks and closing quotation marks stay with their sentence.
        {wxString::FromUTF8("He said \xE2\x80\x9CStop!\xE2\x80\x9D Then left?! Ok"),
         {wxString::FromUTF8("He said \xE2\x80\x9CStop!\xE2\x80\x9D"), wxS("Then left?!"), wxS("Ok")}},
        {wxString::FromUTF8("\xE2\x80\x98Why?\xE2\x80\x99 she asked."),
         {wxString::FromUTF8("\xE2\x80\x98Why?\xE2\x80\x99"), wxS("she asked.")}},
        {wxString::FromUTF8("\xC3\x89t\xC3\xA9 \xC3\xA0 Z\xC3\xBCrich. Gr\xC3\xBC\xC3\x9F" "e"),
         {wxString::FromUTF8("\xC3\x89t\xC3\xA9 \xC3\xA0 Z\xC3\xBCrich."), wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e")}},
        // A line break ends a sentence without its mark; a last letter is a sentence.
        {wxS("One") + lb + wxS("  Two. I"), {wxS("One"), wxS("Two."), wxS("I")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.sentences, Split(c.text, false)) << c.text;
}

TEST_F(RichTextWordsTest, WordsSplitAtApostrophesAndKeepHyphens)
{
    const std::vector<wxString> expected = {wxString::FromUTF8("Gr\xC3\xB6\xC3\x9F" "e"), wxS("x-ray"),
                                            wxS("don"), wxS("t"), wxS("l"), wxString::FromUTF8("\xC3\xA9t\xC3\xA9"),
                                            wxS("42"), wxS("a")};
    EXPECT_EQ(expected, Split(wxString::FromUTF8("Gr\xC3\xB6\xC3\x9F" "e, x-ray don't l\xE2\x80\x99\xC3\xA9t\xC3\xA9 42 a"), true));
}

TEST_F(RichTextWordsTest, LimitCutsWordsAndSentences)
{
    // The limit is end-exclusive: (2, 8) covers positions 2 to 7.
    const std::vector<wxString> words = {wxS("pha"), wxS("be")};
    EXPECT_EQ(words, Split(wxS("alpha beta gamma"), true, wxRichTextRange(2, 8)));
    // "A b. Cd. E" limited to positions 2 to 5: the cut closes "C".
    const std::vector<wxString> sentences = {wxS("b."), wxS("C")};
    EXPECT_EQ(sentences, Split(wxS("A b. Cd. E"), false, wxRichTextRange(2, 6)));
}

TEST_F(RichTextWordsTest, ImagePlaceholderOpensNoSentence)
{
    wxRichTextBuffer buffer;
    wxRichTextParagraph* para = AddPara(buffer, {new wxRichTextImage, TextRun(wxS("Hi. Yo"))});
    buffer.UpdateRanges();
    wxRichTextRangeArray ranges;
    RichTextUtilities::DivideIntoWordsOrSentences(ranges, para, false, wxRichTextRange(-1, -1));
    ASSERT_EQ(2u, ranges.size());
    EXPECT_EQ(wxRichTextRange(1, 3), ranges[0]);
    EXPECT_EQ(wxRichTextRange(5, 6), ranges[1]);
}
