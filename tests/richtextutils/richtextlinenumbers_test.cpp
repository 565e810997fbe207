// Covers components/src/richtextutils/richtextlinenumbers.cpp
#include <gtest/gtest.h>

#include "richtextiteratortestsupport.h"
#include "richtextutils/richtextlinenumbers.h"

TEST(RichTextLineNumbersTest, CellParagraphGetsTheLineOfItsTopLevelParagraph)
{
    rtuiter::NamedDoc doc;
    doc.Para(&doc.buffer, wxS("P0"));
    doc.Para(&doc.buffer, wxS("P1"));
    wxRichTextTable* table = doc.BuildTableDoc(); // the third top-level paragraph
    wxRichTextObject* cellPara = table->GetCell(0, 0)->GetChild(0);
    ASSERT_TRUE(cellPara);

    wxRichTextLineNumbers lines;
    EXPECT_EQ(lines.GetLineNumber(cellPara), 0); // not computed yet
    EXPECT_EQ(lines.Compute(doc.buffer), 3);
    EXPECT_EQ(lines.GetLineCount(), 3);
    EXPECT_EQ(lines.GetLineNumber(cellPara), 2);
    EXPECT_EQ(lines.GetLineNumber(doc.buffer.GetChild(1)), 1);

    wxRichTextParagraph outside;
    EXPECT_EQ(lines.GetLineNumber(&outside), -1);
    EXPECT_EQ(lines.GetLineNumber(nullptr), -1);

    // Computing again replaces the numbering.
    doc.buffer.DeleteChildren();
    EXPECT_EQ(lines.Compute(doc.buffer), 0);
    EXPECT_EQ(lines.GetLineNumber(&outside), -1);
}
