// Covers components/src/richtextutils/wordtokenizer.cpp
#include <gtest/gtest.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextparagraph.h"
#include "richtextutils/wordtokenizer.h"

namespace
{

struct Token
{
    wxString text;
    long start;
    long end;
};

std::vector<Token> Tokens(wxRichTextBuffer& buffer, const wxRichTextRange& valid = wxRichTextRange(-1, -1))
{
    std::vector<Token> tokens;
    wxRichTextTokenizer tokenizer(&buffer);
    tokenizer.SetValidRange(valid);
    wxRichTextRange range;
    for (tokenizer.Start(); tokenizer.HasTokens() && tokens.size() < 100;)
    {
        const wxString word = tokenizer.GetNextToken(range);
        if (!word.empty())
            tokens.push_back({word, range.GetStart(), range.GetEnd()});
    }
    return tokens;
}

wxString Words(const std::vector<Token>& tokens)
{
    wxString all;
    for (const Token& t : tokens)
        all << (all.empty() ? wxS("") : wxS("|")) << t.text;
    return all;
}

void Fill(wxRichTextBuffer& buffer, const wxString& text)
{
    buffer.Clear();
    buffer.AddParagraphs(text);
    buffer.UpdateRanges();
}

} // namespace

TEST(WordTokenizerTest, SplitsWordsAsTheSpellCheckerNeeds)
{
    struct Case
    {
        const char* text;
        const char* words;
    } cases[] = {
        {"abc4def", "abc|def"},
        {"He said \"hello\" twice.", "He|said|hello|twice"},
        {"Don't stop", "Don't|stop"},
        {"John's dog and JOHN'S cat", "John|dog|and|JOHN|cat"},
        {"See www.example.com or notes.txt now", "See|or|now"},
        {"Use e.g. a pen, i.e. ink.", "Use|a|pen|ink"},
        {"Mr. Smith arrived. Then he left.", "Mr|Smith|arrived|Then|he|left"},
        {".hidden file", "hidden|file"},
        {"12 345 -- !!", ""},
        {"first\nsecond line", "first|second|line"},
    };
    wxRichTextBuffer buffer;
    for (const Case& c : cases)
    {
        Fill(buffer, wxString::FromUTF8(c.text));
        EXPECT_EQ(Words(Tokens(buffer)), wxString::FromUTF8(c.words)) << c.text;
    }
}

TEST(WordTokenizerTest, KeepsNonAsciiLettersAndTypographicApostrophes)
{
    wxRichTextBuffer buffer;
    Fill(buffer, wxString::FromUTF8("Caf\xC3\xA9 na\xC3\xAFve \xE2\x80\x98" "Stra\xC3\x9F" "e\xE2\x80\x99 "
                                    "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 Anna\xE2\x80\x99s"));
    const std::vector<Token> tokens = Tokens(buffer);
    ASSERT_EQ(tokens.size(), 5u);
    EXPECT_EQ(tokens[0].text, wxString::FromUTF8("Caf\xC3\xA9"));
    EXPECT_EQ(tokens[1].text, wxString::FromUTF8("na\xC3\xAFve"));
    // Quoted with typographic single quotes: the quotes go, range narrowed.
    EXPECT_EQ(tokens[2].text, wxString::FromUTF8("Stra\xC3\x9F" "e"));
    EXPECT_EQ(tokens[2].start, 12);
    EXPECT_EQ(tokens[2].end, 17);
    EXPECT_EQ(tokens[3].text, wxString::FromUTF8("\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0"));
    // Possessive with U+2019: the ending goes and the range ends 2 earlier.
    EXPECT_EQ(tokens[4].text, wxS("Anna"));
    EXPECT_EQ(tokens[4].start, 27);
    EXPECT_EQ(tokens[4].end, 30);
}

TEST(WordTokenizerTest, ImageSeparatesWordsAndValidRangeStopsTheWalk)
{
    wxRichTextBuffer buffer;
    Fill(buffer, wxS("ab"));
    wxRichTextParagraph* para = dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(0));
    ASSERT_TRUE(para);
    para->AppendChild(new wxRichTextImage);
    para->AppendChild(new wxRichTextPlainText(wxS("cd")));
    buffer.AddParagraphs(wxS("next words"));
    buffer.UpdateRanges();

    EXPECT_EQ(wxRichTextTokenizer::GetTextForParagraph(para), wxS("ab\x1D" "cd\n"));
    const std::vector<Token> all = Tokens(buffer);
    EXPECT_EQ(Words(all), wxS("ab|cd|next|words"));
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1].start, 3);
    EXPECT_EQ(all[1].end, 4);

    // Tokens stop at the range end; the next paragraph starts after it.
    EXPECT_EQ(Words(Tokens(buffer, wxRichTextRange(0, 5))), wxS("ab|cd"));
    EXPECT_EQ(Words(Tokens(buffer, wxRichTextRange(0, 4))), wxS("ab|c")); // stops before the end
    // Starting inside the valid range's paragraph.
    EXPECT_EQ(Words(Tokens(buffer, wxRichTextRange(6, -1))), wxS("next|words"));
}

TEST(WordTokenizerTest, WithoutContainerThereIsNothingToWalk)
{
    wxRichTextTokenizer tokenizer;
    EXPECT_FALSE(tokenizer.Start());
    EXPECT_FALSE(tokenizer.HasTokens());
    wxRichTextRange range;
    EXPECT_TRUE(tokenizer.GetNextToken(range).empty());
}
