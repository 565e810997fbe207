// Covers components/richtext/src/richtext/richtextselection.cpp
#include "richtext/richtextproperties.h"

#include <gtest/gtest.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtexttreetestobjects.h"

namespace
{

/// buffer > paragraph ["ab", nested box] ; nested box > paragraph ["xyz"].
struct NestedTree
{
    NestedTree()
    {
        outerPara = new wxRichTextParagraph(&buffer);
        outerRun = new wxRichTextPlainText(wxS("ab"));
        outerPara->AppendChild(outerRun);
        nested = new rttest::InspectableBox;
        outerPara->AppendChild(nested);
        buffer.AppendChild(outerPara);

        wxRichTextParagraph* innerPara = new wxRichTextParagraph(nested);
        innerRun = new wxRichTextPlainText(wxS("xyz"));
        innerPara->AppendChild(innerRun);
        nested->AppendChild(innerPara);

        long end = 0;
        buffer.CalculateRange(0, end);
    }

    wxRichTextBuffer buffer;
    wxRichTextParagraph* outerPara;
    wxRichTextPlainText* outerRun;
    rttest::InspectableBox* nested;
    wxRichTextPlainText* innerRun;
};

} // namespace

TEST(RichTextSelection, RangesForObjectsInTheSelectionsContainer)
{
    NestedTree tree;
    ASSERT_EQ(tree.nested->GetRange(), wxRichTextRange(2, 2));
    ASSERT_EQ(tree.innerRun->GetRange(), wxRichTextRange(0, 2));

    wxRichTextSelection selection(wxRichTextRange(0, 0), &tree.buffer);
    selection.Add(wxRichTextRange(3, 3));
    const wxRichTextRangeArray ranges = selection.GetSelectionForObject(tree.outerRun);
    ASSERT_EQ(ranges.GetCount(), 2u);
    EXPECT_EQ(ranges[0], wxRichTextRange(0, 0));
    EXPECT_EQ(ranges[1], wxRichTextRange(3, 3));

    // The nested box itself is edited in the buffer as well.
    EXPECT_EQ(selection.GetSelectionForObject(tree.nested).GetCount(), 2u);

    EXPECT_TRUE(wxRichTextSelection().GetSelectionForObject(tree.outerRun).IsEmpty());
    EXPECT_TRUE(selection.GetSelectionForObject(nullptr).IsEmpty());
}

TEST(RichTextSelection, ObjectsInsideASelectedNestedBoxAreSelectedWhole)
{
    NestedTree tree;

    const wxRichTextSelection covering(wxRichTextRange(1, 2), &tree.buffer);
    const wxRichTextRangeArray ranges = covering.GetSelectionForObject(tree.innerRun);
    ASSERT_EQ(ranges.GetCount(), 1u);
    EXPECT_EQ(ranges[0], tree.innerRun->GetRange());

    const wxRichTextSelection beside(wxRichTextRange(0, 1), &tree.buffer);
    EXPECT_TRUE(beside.GetSelectionForObject(tree.innerRun).IsEmpty());

    // A selection inside the nested box applies to its own runs only.
    const wxRichTextSelection inner(wxRichTextRange(1, 1), tree.nested);
    EXPECT_EQ(inner.GetSelectionForObject(tree.innerRun).GetCount(), 1u);
    EXPECT_TRUE(inner.GetSelectionForObject(tree.outerRun).IsEmpty());

    // A selection of an unrelated container applies nowhere.
    wxRichTextBuffer other;
    const wxRichTextSelection elsewhere(wxRichTextRange(0, 10), &other);
    EXPECT_TRUE(elsewhere.GetSelectionForObject(tree.innerRun).IsEmpty());
}
