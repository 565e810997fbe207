// Covers components/src/richtextutils/richtextutilities_text.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextimage.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtexttable.h"

#include "../richtext/richtextxmltestsupport.h"
#include "richtexttexttestsupport.h"

using rtutext::AddPara;
using rtutext::TextRun;
using rtutext::ValueField;

namespace {

const wxString kObj(wxUniChar(0x0001));
const wxString kBreak(wxUniChar(0x001D));

class RichTextTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxRichTextModuleInit();
        rtutext::RegisterTestFieldTypes();
    }
};

// "ab" and "cd" as two paragraphs.
void TwoParagraphs(wxRichTextBuffer& buffer)
{
    AddPara(buffer, {TextRun(wxS("ab"))});
    AddPara(buffer, {TextRun(wxS("cd"))});
    buffer.UpdateRanges();
}

// "ab" + image, then a paragraph holding "x" and a 1 x 2 table with the
// cell texts "c1" and "c2", then "end".
wxRichTextTable* MixedBuffer(wxRichTextBuffer& buffer)
{
    AddPara(buffer, {TextRun(wxS("ab")), new wxRichTextImage});
    auto* table = new wxRichTextTable;
    table->CreateTable(1, 2);
    table->GetCell(0, 0)->Clear();
    AddPara(*table->GetCell(0, 0), {TextRun(wxS("c1"))});
    table->GetCell(0, 1)->Clear();
    AddPara(*table->GetCell(0, 1), {TextRun(wxS("c2"))});
    AddPara(buffer, {TextRun(wxS("x")), table});
    AddPara(buffer, {TextRun(wxS("end"))});
    buffer.UpdateRanges();
    return table;
}

} // namespace

TEST_F(RichTextTextTest, RangeTextEndsParagraphsUnlessPrecise)
{
    wxRichTextBuffer buffer;
    TwoParagraphs(buffer);
    const wxRichTextRange all = buffer.GetOwnRange();

    EXPECT_EQ(RichTextUtilities::GetTextForRange(&buffer, all, false, true, false), wxS("ab\ncd\n"));
    EXPECT_EQ(RichTextUtilities::GetTextForRange(&buffer, all, false, true, true), wxS("ab\ncd"));
    EXPECT_EQ(RichTextUtilities::GetTextForRange(&buffer, wxRichTextRange(0, 0), false, true, true), wxS("a"));
    EXPECT_EQ(RichTextUtilities::GetTextForRange(&buffer, wxRichTextRange(0, 0), false, true, false), wxS("a\n"));
    EXPECT_EQ(RichTextUtilities::GetTextForRange(&buffer, wxRichTextRange(1, 4), false, true, true), wxS("b\ncd"));
    EXPECT_EQ(RichTextUtilities::RichTextBufferToPlainText(buffer, wxRICHTEXT_NONE, false), wxS("ab\ncd\n"));
    EXPECT_EQ(RichTextUtilities::RichTextBufferToPlainText(buffer, wxRichTextRange(3, 5), false), wxS("cd\n"));
    EXPECT_EQ(RichTextUtilities::GetTextForRange(nullptr, all, false, true, false), wxString());
}

TEST_F(RichTextTextTest, RangeTextRecursesIntoTablesAndSkipsImages)
{
    wxRichTextBuffer buffer;
    MixedBuffer(buffer);
    EXPECT_EQ(RichTextUtilities::RichTextBufferToPlainText(buffer, wxRICHTEXT_NONE, false),
              wxS("ab\nxc1\n\nc2\n\n\nend\n"));
}

TEST_F(RichTextTextTest, FieldValuesCountWithoutRecursion)
{
    wxRichTextBuffer buffer;
    wxRichTextField* field = ValueField(wxS("42"));
    wxRichTextParagraph* para = AddPara(buffer, {TextRun(wxS("p.")), field});
    buffer.UpdateRanges();

    EXPECT_EQ(RichTextUtilities::GetTextForRangeNoRecursion(field, field->GetRange()), wxS("42"));
    EXPECT_EQ(RichTextUtilities::GetTextForRangeNoRecursion(field, wxRichTextRange(0, 0)), wxString());
    EXPECT_EQ(RichTextUtilities::GetTextForRangeNoRecursion(para, para->GetRange()), wxString());
    EXPECT_EQ(RichTextUtilities::GetTextForRange(para, para->GetRange(), false, true, false), wxS("p.42"));
}

TEST_F(RichTextTextTest, FootnotesAddTheirTextOnRequest)
{
    wxRichTextBuffer note;
    AddPara(note, {TextRun(wxS("note"))});
    note.UpdateRanges();
    wxRichTextBuffer buffer;
    AddPara(buffer, {TextRun(wxS("see")), rtutext::Footnote(note, wxS("1")), TextRun(wxS("."))});
    buffer.UpdateRanges();

    EXPECT_EQ(RichTextUtilities::RichTextBufferToPlainText(buffer, wxRICHTEXT_NONE, true), wxS("see note\n.\n"));
    EXPECT_EQ(RichTextUtilities::RichTextBufferToPlainText(buffer, wxRICHTEXT_NONE, false), wxS("see1.\n"));
}

TEST_F(RichTextTextTest, TopLevelFormHasOneCharacterPerPosition)
{
    wxRichTextBuffer buffer;
    AddPara(buffer, {TextRun(wxS("hello"))});
    AddPara(buffer, {TextRun(wxS("ab")), new wxRichTextImage, TextRun(wxS("c"))});
    buffer.UpdateRanges();

    EXPECT_EQ(RichTextUtilities::GetTextForRangeTopLevel(buffer, wxRichTextRange(0, 5)), wxS("hello\n"));
    EXPECT_EQ(RichTextUtilities::GetTextForRangeTopLevel(buffer, wxRichTextRange(0, 4)), wxS("hello"));
    EXPECT_EQ(RichTextUtilities::GetTextForRangeTopLevel(buffer, wxRichTextRange(3, 8)), wxS("lo\nab") + kBreak);
    EXPECT_EQ(RichTextUtilities::GetTextForRangeTopLevel(buffer, buffer.GetOwnRange()),
              wxS("hello\nab") + kBreak + wxS("c\n"));
}

TEST_F(RichTextTextTest, PositionPreservingTextMatchesBufferPositions)
{
    wxRichTextBuffer buffer;
    MixedBuffer(buffer);

    const wxString text = RichTextUtilities::RichTextBufferToPlainTextPreservingPositions(buffer);
    EXPECT_EQ(text, wxS("ab") + kObj + wxS("\nx") + kObj + wxS("\nend\n"));
    EXPECT_EQ(long(text.length()), buffer.GetOwnRange().GetEnd() + 1);

    auto* first = static_cast<wxRichTextParagraph*>(buffer.GetChild(0));
    EXPECT_EQ(RichTextUtilities::RichTextParagraphToPlainTextPreservingPositions(*first, wxUniChar('#')),
              wxS("ab#"));
}

TEST_F(RichTextTextTest, FlattenedTextMapsBackToContainers)
{
    wxRichTextBuffer buffer;
    wxRichTextTable* table = MixedBuffer(buffer);

    const wxString text = RichTextUtilities::RichTextBufferToPlainTextFlattening(buffer);
    EXPECT_EQ(text, wxS("ab") + kObj + kObj + wxS("x") + kObj + kObj + wxS("c1") + kObj + wxS("c2") + kObj +
                        wxS("end") + kObj);

    const struct
    {
        long index;
        wxRichTextObject* container;
        long position;
    } cases[] = {
        {0, &buffer, 0},
        {3, &buffer, 3},          // the first paragraph's end
        {4, &buffer, 4},          // the next paragraph's start
        {7, table->GetCell(0, 0), 0},
        {9, table->GetCell(0, 0), 2},
        {10, table->GetCell(0, 1), 0},
        {13, &buffer, 7},         // "end" follows the cells in walk order
    };
    for (const auto& c : cases)
    {
        wxRichTextObject* container = nullptr;
        long position = -1;
        ASSERT_TRUE(RichTextUtilities::RichTextBufferFromPlainTextFlattened(buffer, c.index, &container, &position))
            << c.index;
        EXPECT_EQ(container, c.container) << c.index;
        EXPECT_EQ(position, c.position) << c.index;
    }

    wxRichTextObject* container = &buffer;
    long position = 99;
    EXPECT_FALSE(RichTextUtilities::RichTextBufferFromPlainTextFlattened(buffer, long(text.length()), &container,
                                                                         &position));
    EXPECT_FALSE(RichTextUtilities::RichTextBufferFromPlainTextFlattened(buffer, -1, &container, &position));
    EXPECT_EQ(container, &buffer);
    EXPECT_EQ(position, 99);
}

TEST_F(RichTextTextTest, ObjectTextBeforeAfterAndBetween)
{
    wxRichTextBuffer buffer;
    wxRichTextField* tag = ValueField(wxString());
    wxRichTextPlainText* third = TextRun(wxS("c"));
    wxRichTextParagraph* para =
        AddPara(buffer, {TextRun(wxS("a")), ValueField(wxS("b")), third, new wxRichTextImage, tag});
    wxRichTextPlainText* second = TextRun(wxS("d"));
    wxRichTextField* endTag = ValueField(wxString());
    AddPara(buffer, {second, endTag, TextRun(wxS("e"))});
    AddPara(buffer, {TextRun(wxS("f"))});
    buffer.UpdateRanges();
    wxRichTextPlainText outside(wxS("z"));

    EXPECT_EQ(RichTextUtilities::GetTextForParagraph(para), wxS("abc"));
    EXPECT_EQ(RichTextUtilities::GetTextForObject(third), wxS("c"));
    EXPECT_EQ(RichTextUtilities::GetTextForParagraphBefore(para, third, false), wxS("ab"));
    EXPECT_EQ(RichTextUtilities::GetTextForParagraphBefore(para, third, true), wxS("abc"));
    EXPECT_EQ(RichTextUtilities::GetTextForParagraphBefore(para, &outside, false), wxS("abc"));
    EXPECT_EQ(RichTextUtilities::GetTextForParagraphAfter(para, para->GetChild(1), false), wxS("c"));
    EXPECT_EQ(RichTextUtilities::GetTextForParagraphAfter(para, para->GetChild(1), true), wxS("bc"));
    EXPECT_EQ(RichTextUtilities::GetTextForParagraphAfter(para, &outside, true), wxString());

    // Across paragraphs without a separator; backwards gives nothing; an end
    // never met runs to the container's end.
    EXPECT_EQ(RichTextUtilities::GetTextBetween(third, endTag), wxS("d"));
    EXPECT_EQ(RichTextUtilities::GetTextBetween(para->GetChild(0), endTag), wxS("bcd"));
    EXPECT_EQ(RichTextUtilities::GetTextBetween(endTag, third), wxString());
    EXPECT_EQ(RichTextUtilities::GetTextBetween(tag, &outside), wxS("def"));
    EXPECT_EQ(RichTextUtilities::GetTextBetween(&outside, tag), wxString());
}

TEST_F(RichTextTextTest, ParagraphTests)
{
    wxRichTextBuffer buffer;
    wxRichTextTable* table = MixedBuffer(buffer);
    wxRichTextParagraph* cellPara = static_cast<wxRichTextParagraph*>(table->GetCell(0, 1)->GetChild(0));
    EXPECT_EQ(RichTextUtilities::GetTopLevelParagraph(cellPara->GetChild(0)), buffer.GetChild(1));
    EXPECT_EQ(RichTextUtilities::GetTopLevelParagraph(buffer.GetChild(2)), buffer.GetChild(2));
    EXPECT_EQ(RichTextUtilities::GetTopLevelParagraph(nullptr), nullptr);

    wxRichTextBuffer blanks;
    wxRichTextParagraph* spaces = AddPara(blanks, {TextRun(wxS("  ")), TextRun(wxS("\t"))});
    wxRichTextParagraph* empty = AddPara(blanks, {});
    wxRichTextParagraph* image = AddPara(blanks, {new wxRichTextImage});
    wxRichTextParagraph* text = AddPara(blanks, {TextRun(wxS(" a "))});
    EXPECT_TRUE(RichTextUtilities::IsOnlyWhiteSpace(spaces));
    EXPECT_TRUE(RichTextUtilities::IsOnlyWhiteSpace(empty));
    EXPECT_FALSE(RichTextUtilities::IsOnlyWhiteSpace(image));
    EXPECT_FALSE(RichTextUtilities::IsOnlyWhiteSpace(text));
}

TEST_F(RichTextTextTest, StyleLookups)
{
    wxRichTextStyleSheet base;
    base.AddParagraphStyle(new wxRichTextParagraphStyleDefinition(wxS("Body")));
    base.AddCharacterStyle(new wxRichTextCharacterStyleDefinition(wxS("Strong")));
    wxRichTextStyleSheet sheet;
    base.AppendSheet(&sheet);
    sheet.AddParagraphStyle(new wxRichTextParagraphStyleDefinition(wxS("Heading")));
    sheet.AddParagraphStyle(new wxRichTextParagraphStyleDefinition(wxS("Caption")));
    sheet.AddCharacterStyle(new wxRichTextCharacterStyleDefinition(wxS("Body")));

    wxArrayString names;
    names.Add(wxS("Zeta"));
    names.Add(wxS("Appendix"));
    EXPECT_TRUE(RichTextUtilities::GetParagraphStyleNames(&sheet, names));
    EXPECT_EQ(wxJoin(names, '|'), wxS("Appendix|Caption|Heading|Zeta"));

    wxArrayString none;
    EXPECT_FALSE(RichTextUtilities::GetListStyleNames(&sheet, none));
    EXPECT_FALSE(RichTextUtilities::GetBoxStyleNames(nullptr, none));

    EXPECT_EQ(RichTextUtilities::FindStyle(wxRICHTEXT_STYLE_PARAGRAPH, &sheet, wxS("Body")),
              base.FindParagraphStyle(wxS("Body")));
    EXPECT_EQ(RichTextUtilities::FindStyle(wxRICHTEXT_STYLE_CHARACTER, &sheet, wxS("Body")),
              sheet.FindCharacterStyle(wxS("Body")));
    EXPECT_EQ(RichTextUtilities::FindStyle(wxRICHTEXT_STYLE_CHARACTER, &sheet, wxS("Strong")),
              base.FindCharacterStyle(wxS("Strong")));
    EXPECT_EQ(RichTextUtilities::FindStyle(wxRICHTEXT_STYLE_LIST, &sheet, wxS("Body")), nullptr);
    EXPECT_NE(RichTextUtilities::FindStyle(wxRICHTEXT_STYLE_ALL, &sheet, wxS("Caption")), nullptr);
    EXPECT_EQ(RichTextUtilities::FindStyle(wxRICHTEXT_STYLE_ALL, nullptr, wxS("Caption")), nullptr);

    const struct
    {
        const char* text;
        int kind;
    } kinds[] = {{"C", 1}, {"P", 2}, {"L", 3}, {"B", 4}, {"p", 0}, {"", 0}, {"PP", 0}};
    for (const auto& k : kinds)
        EXPECT_EQ(RichTextUtilities::StyleTypeStringToInt(k.text), k.kind) << k.text;
    base.Unlink();
}

TEST_F(RichTextTextTest, XMLToPlainText)
{
    wxRichTextBuffer buffer;
    TwoParagraphs(buffer);
    const wxString xml = wxString::FromUTF8(rtxml::Save(buffer));
    ASSERT_TRUE(RichTextUtilities::IsRichTextXML(xml));
    EXPECT_EQ(RichTextUtilities::RichTextXMLToPlainText(xml), wxS("ab\ncd"));

    EXPECT_EQ(RichTextUtilities::RichTextXMLToPlainText(wxS(" ") + xml), wxS(" ") + xml);
    EXPECT_EQ(RichTextUtilities::RichTextXMLToPlainText(wxS("plain")), wxS("plain"));
    EXPECT_EQ(RichTextUtilities::RichTextXMLToPlainText(wxS("<?xml version=\"1.0\"?><broken")), wxString());
}
