// Covers components/richtext/src/richtext/richtextparagraphlayoutbox.cpp
#include "richtext/richtextbuffer.h"
#include "richtext/richtextfloatcollector.h"
#include "richtext/richtextparagraphlayoutbox.h"

#include <gtest/gtest.h>
#include <memory>

#include "richtexttreetestobjects.h"

using rttest::InspectableBox;
using rttest::TextLeaf;

namespace {

// A paragraph holding one leaf, with ranges set by hand: paragraph ranges are
// numbered by the paragraph's own range rule, which other tests cover.
wxRichTextParagraph* AddParagraph(wxRichTextParagraphLayoutBox& box, const wxString& text,
                                  long start)
{
    wxRichTextParagraph* para = new wxRichTextParagraph;
    TextLeaf* leaf = new TextLeaf(text);
    para->AppendChild(leaf);
    long end = 0;
    leaf->CalculateRange(start, end);
    para->SetRange(wxRichTextRange(start, start + long(text.length())));
    box.AppendChild(para);
    return para;
}

} // namespace

TEST(RichTextParagraphLayoutBox, InitialState)
{
    wxRichTextParagraphLayoutBox box;
    EXPECT_EQ(box.GetRange(), wxRichTextRange(0, -1));
    EXPECT_EQ(box.GetOwnRange(), wxRichTextRange(0, -1));
    EXPECT_EQ(box.GetInvalidRange(), wxRICHTEXT_ALL);
    EXPECT_TRUE(box.IsDirty());
    EXPECT_FALSE(box.GetPartialParagraph());
    EXPECT_EQ(box.GetFloatCollector(), nullptr);
    EXPECT_EQ(box.GetFloatingObjectCount(), 0);
    wxRichTextObjectList floats;
    EXPECT_FALSE(box.GetFloatingObjects(floats));
    EXPECT_EQ(box.GetRichTextCtrl(), nullptr);
    EXPECT_EQ(box.GetStyleSheet(), nullptr);
    EXPECT_TRUE(box.IsTopLevel());
    EXPECT_TRUE(box.AcceptsFocus());
    EXPECT_EQ(box.GetXMLNodeName(), wxS("paragraphlayout"));
}

TEST(RichTextParagraphLayoutBox, CopyTakesContentFlagAndDefaultStyle)
{
    InspectableBox source;
    AddParagraph(source, wxS("ab"), 0);
    AddParagraph(source, wxS("cd"), 3);
    source.SetOwnRange(wxRichTextRange(0, 5));
    source.SetPartialParagraph(true);
    wxRichTextAttr defaults;
    defaults.SetTextColour(*wxRED);
    source.SetDefaultStyle(defaults);
    wxRichTextAttr basic;
    basic.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    source.SetBasicStyle(basic);
    source.SetInvalidRange(wxRichTextRange(1, 2));
    source.SetFloatCollector(new wxRichTextFloatCollector(wxRect(0, 0, 10, 10)));

    InspectableBox target;
    AddParagraph(target, wxS("old"), 0);
    target.SetInvalidRange(wxRICHTEXT_NONE);
    target.SetFloatCollector(new wxRichTextFloatCollector(wxRect(0, 0, 10, 10)));
    target.Copy(source);

    ASSERT_EQ(target.GetParagraphCount(), 2);
    EXPECT_NE(target.GetChild(0), source.GetChild(0));
    EXPECT_EQ(target.GetChild(0)->GetParent(), &target);
    EXPECT_EQ(target.GetText(), wxS("ab\ncd"));
    EXPECT_TRUE(target.GetPartialParagraph());
    EXPECT_EQ(target.GetDefaultStyle().GetTextColour(), *wxRED);
    EXPECT_EQ(target.GetBasicStyle().GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    // Not copied: the invalid range and the float collector (the target's own
    // collector went with Clear).
    EXPECT_EQ(target.GetInvalidRange(), wxRICHTEXT_NONE);
    EXPECT_EQ(target.GetFloatCollector(), nullptr);

    std::unique_ptr<wxRichTextObject> clone(source.Clone());
    wxRichTextParagraphLayoutBox* cloneBox = dynamic_cast<wxRichTextParagraphLayoutBox*>(clone.get());
    ASSERT_NE(cloneBox, nullptr);
    EXPECT_EQ(cloneBox->GetText(), wxS("ab\ncd"));
    EXPECT_EQ(cloneBox->GetInvalidRange(), wxRICHTEXT_ALL);
}

TEST(RichTextParagraphLayoutBox, ClearEmptiesAndDropsTheCollector)
{
    InspectableBox box;
    AddParagraph(box, wxS("ab"), 0);
    box.SetPartialParagraph(true);
    wxRichTextFloatCollector* collector = new wxRichTextFloatCollector(wxRect(0, 0, 100, 100));
    TextLeaf floating(wxS("f"));
    floating.GetAttributes().GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    collector->CollectFloat(nullptr, &floating);
    box.SetFloatCollector(collector);
    EXPECT_EQ(box.GetFloatingObjectCount(), 1);
    wxRichTextObjectList floats;
    EXPECT_TRUE(box.GetFloatingObjects(floats));
    EXPECT_EQ(floats.GetCount(), 1u);

    box.Clear();
    EXPECT_EQ(box.GetChildCount(), 0u);
    EXPECT_EQ(box.GetFloatCollector(), nullptr);
    EXPECT_EQ(box.GetFloatingObjectCount(), 0);
    EXPECT_FALSE(box.GetPartialParagraph());
}

TEST(RichTextParagraphLayoutBox, UpdateRangesNumbersFromZeroAndKeepsPlaceInParent)
{
    wxRichTextParagraphLayoutBox box;
    box.AppendChild(rttest::MakeComposite({"abc"}));
    box.AppendChild(rttest::MakeComposite({"defg"}));
    box.UpdateRanges();
    EXPECT_EQ(box.GetOwnRange(), wxRichTextRange(0, 6));
    EXPECT_EQ(box.GetRange(), wxRichTextRange(0, 0));

    // A nested box keeps its position in its parent.
    rttest::PlainComposite outer;
    outer.AppendChild(new TextLeaf(wxS("xyz")));
    wxRichTextParagraphLayoutBox* nested = new wxRichTextParagraphLayoutBox;
    nested->AppendChild(rttest::MakeComposite({"ab"}));
    outer.AppendChild(nested);
    long end = 0;
    outer.CalculateRange(0, end);
    ASSERT_EQ(nested->GetRange(), wxRichTextRange(3, 3));
    nested->GetChild(0)->SetRange(wxRichTextRange(40, 41)); // stale
    nested->UpdateRanges();
    EXPECT_EQ(nested->GetRange(), wxRichTextRange(3, 3));
    EXPECT_EQ(nested->GetChild(0)->GetRange(), wxRichTextRange(0, 1));
}

TEST(RichTextParagraphLayoutBox, TextWithNewlinesBetweenParagraphs)
{
    wxRichTextParagraphLayoutBox box;
    AddParagraph(box, wxS("ab"), 0);                     // 0-2 (2 is the break)
    AddParagraph(box, wxString::FromUTF8("cé"), 3);      // 3-5
    box.SetOwnRange(wxRichTextRange(0, 5));

    struct Case
    {
        wxRichTextRange range;
        const char* text;
    };
    const Case cases[] = {
        {wxRichTextRange(0, 5), "ab\ncé"},   // no newline after the last
        {wxRichTextRange(1, 3), "b\nc"},     // middle of one to middle of the next
        {wxRichTextRange(0, 1), "ab"},       // ends inside: no newline
        {wxRichTextRange(0, 2), "ab\n"},     // takes in the paragraph's end
        {wxRichTextRange(4, 4), "é"},
        {wxRichTextRange(9, 12), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(box.GetTextForRange(c.range), wxString::FromUTF8(c.text))
            << c.range.GetStart() << "-" << c.range.GetEnd();
    EXPECT_EQ(box.GetText(), wxString::FromUTF8("ab\ncé"));
}

TEST(RichTextParagraphLayoutBox, DoInvalidateMergesRanges)
{
    InspectableBox box;
    box.SetInvalidRange(wxRICHTEXT_NONE);
    EXPECT_FALSE(box.IsDirty());

    box.DoInvalidate(wxRichTextRange(5, 7));
    EXPECT_EQ(box.GetInvalidRange(), wxRichTextRange(5, 7));
    box.DoInvalidate(wxRichTextRange(2, 3));
    EXPECT_EQ(box.GetInvalidRange(), wxRichTextRange(2, 7));
    box.DoInvalidate(wxRichTextRange(4, 9));
    EXPECT_EQ(box.GetInvalidRange(), wxRichTextRange(2, 9));

    // Before the fix: invalidating nothing moved the start to -1.
    box.DoInvalidate(wxRICHTEXT_NONE);
    EXPECT_EQ(box.GetInvalidRange(), wxRichTextRange(2, 9));

    box.DoInvalidate(wxRICHTEXT_ALL);
    EXPECT_EQ(box.GetInvalidRange(), wxRICHTEXT_ALL);
    box.DoInvalidate(wxRichTextRange(1, 1));
    EXPECT_EQ(box.GetInvalidRange(), wxRICHTEXT_ALL);
}

TEST(RichTextParagraphLayoutBox, InvalidateClearsSizesAndRecordsTheRange)
{
    InspectableBox box;
    wxRichTextParagraph* first = AddParagraph(box, wxS("ab"), 0);
    wxRichTextParagraph* second = AddParagraph(box, wxS("cd"), 3);
    box.SetInvalidRange(wxRICHTEXT_NONE);
    first->SetCachedSize(wxSize(5, 5));
    second->SetCachedSize(wxSize(5, 5));

    box.Invalidate(wxRichTextRange(4, 4));
    EXPECT_EQ(box.GetInvalidRange(), wxRichTextRange(4, 4));
    EXPECT_EQ(first->GetCachedSize(), wxSize(5, 5));
    EXPECT_EQ(second->GetCachedSize(), wxSize(-1, -1));

    box.Invalidate(wxRICHTEXT_NONE);
    EXPECT_EQ(box.GetInvalidRange(), wxRichTextRange(4, 4));
}

TEST(RichTextParagraphLayoutBox, InvalidateHierarchyUsesThePathInEachBox)
{
    // outer box > paragraph at 10-12 > nested box at 11 > paragraph.
    InspectableBox outer;
    wxRichTextParagraph* outerPara = new wxRichTextParagraph;
    outer.AppendChild(outerPara);
    outerPara->SetRange(wxRichTextRange(10, 12));
    InspectableBox* nested = new InspectableBox;
    outerPara->AppendChild(nested);
    nested->SetRange(wxRichTextRange(11, 11));
    AddParagraph(*nested, wxS("inner"), 0);
    outer.SetInvalidRange(wxRICHTEXT_NONE);
    nested->SetInvalidRange(wxRICHTEXT_NONE);

    nested->InvalidateHierarchy(wxRichTextRange(2, 3));
    EXPECT_EQ(nested->GetInvalidRange(), wxRichTextRange(2, 3));
    // The outer box hears of the paragraph through which it holds the nested box.
    EXPECT_EQ(outer.GetInvalidRange(), wxRichTextRange(10, 12));

    outer.SetInvalidRange(wxRICHTEXT_NONE);
    nested->InvalidateHierarchy(wxRICHTEXT_NONE);
    EXPECT_EQ(outer.GetInvalidRange(), wxRICHTEXT_NONE);
}

TEST(RichTextParagraphLayoutBox, DefaultAndBasicStyle)
{
    wxRichTextParagraphLayoutBox box;
    wxRichTextAttr attr;
    attr.SetFontPointSize(14);
    EXPECT_TRUE(box.SetDefaultStyle(attr));
    EXPECT_EQ(box.GetDefaultStyle().GetFontSize(), 14);
    EXPECT_FALSE(box.GetBasicStyle().HasFontPointSize());

    box.SetBasicStyle(attr);
    EXPECT_EQ(box.GetAttributes().GetFontSize(), 14);
}
