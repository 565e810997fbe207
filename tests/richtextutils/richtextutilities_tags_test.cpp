// Covers components/src/richtextutils/richtextutilities_tags.cpp

#include <set>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextmodule.h"

#include "../richtext/richtextedittestsupport.h"
#include "richtexttexttestsupport.h"

using rbtest::Paragraphs;
using rtutext::AddPara;
using rtutext::Tag;
using rtutext::TextRun;

namespace {

class RichTextTagsTest : public ::testing::Test
{
protected:
    void SetUp() override { wxRichTextModuleInit(); }

    wxString TagId(wxRichTextObject* obj) { return obj->GetProperties().GetPropertyString(wxS("TagId")); }

    rtutext::ElementSetup m_elements;
};

// "a" S "b" in the first paragraph, "c", a blank paragraph, "d" E "e", then
// "f"; S and E a "b" pair.
struct SpanningPair
{
    wxRichTextBuffer buffer;
    wxRichTextField* start = Tag(wxS("b"), true, wxS("P"));
    wxRichTextField* end = Tag(wxS("b"), false, wxS("P"));

    SpanningPair()
    {
        AddPara(buffer, {TextRun(wxS("a")), start, TextRun(wxS("b"))});
        AddPara(buffer, {TextRun(wxS("c"))});
        AddPara(buffer, {TextRun(wxS("  "))});
        AddPara(buffer, {TextRun(wxS("d")), end, TextRun(wxS("e"))});
        AddPara(buffer, {TextRun(wxS("f"))});
        buffer.UpdateRanges();
    }
};

} // namespace

TEST_F(RichTextTagsTest, TagIdsAreTwelveHexDigitsWithoutFFFFGroups)
{
    std::set<wxString> seen;
    for (int i = 0; i < 300; i++)
    {
        const wxString id = RichTextUtilities::MakeTagId();
        ASSERT_EQ(id.length(), 12u) << id;
        for (wxUniChar ch : id)
            ASSERT_NE(wxString(wxS("0123456789ABCDEF")).Find(ch), wxNOT_FOUND) << id;
        for (size_t g = 0; g < 12; g += 4)
            ASSERT_NE(id.Mid(g, 4), wxS("FFFF")) << id;
        seen.insert(id);
    }
    EXPECT_GT(seen.size(), 290u);
}

TEST_F(RichTextTagsTest, MakeTagIdsUniqueRenumbersEachPair)
{
    wxRichTextBuffer buffer;
    wxRichTextField* s1 = Tag(wxS("b"), true, wxS("X"));
    wxRichTextField* e1 = Tag(wxS("b"), false, wxS("X"));
    wxRichTextField* s2 = Tag(wxS("b"), true, wxS("X"));
    wxRichTextField* e2 = Tag(wxS("b"), false, wxS("X"));
    wxRichTextField* noId = Tag(wxS("b"), true, wxString());
    wxRichTextField* orphanEnd = Tag(wxS("i"), false, wxS("O"));
    AddPara(buffer, {s1, TextRun(wxS("one")), e1});
    AddPara(buffer, {s2, TextRun(wxS("two")), e2, noId, orphanEnd});
    buffer.UpdateRanges();

    EXPECT_EQ(RichTextUtilities::MakeTagIdsUnique(buffer), 2);
    EXPECT_EQ(TagId(s1), TagId(e1));
    EXPECT_EQ(TagId(s2), TagId(e2));
    EXPECT_NE(TagId(s1), TagId(s2));
    EXPECT_NE(TagId(s1), wxS("X"));
    EXPECT_NE(TagId(s2), wxS("X"));
    EXPECT_EQ(TagId(noId), wxString());
    EXPECT_EQ(TagId(orphanEnd), wxS("O"));
}

TEST_F(RichTextTagsTest, MakeTagIdsUniqueReachesIntoBufferObjects)
{
    wxRichTextBuffer note;
    AddPara(note, {Tag(wxS("b"), true, wxS("X")), TextRun(wxS("in note")), Tag(wxS("b"), false, wxS("X"))});
    note.UpdateRanges();
    wxRichTextBuffer plainNote;
    AddPara(plainNote, {TextRun(wxS("plain"))});
    plainNote.UpdateRanges();

    wxRichTextBuffer buffer;
    wxRichTextField* start = Tag(wxS("b"), true, wxS("X"));
    wxRichTextField* withTags = rtutext::Footnote(note, wxS("1"));
    wxRichTextField* withoutTags = rtutext::Footnote(plainNote, wxS("2"));
    const wxString plainContent = withoutTags->GetProperties().GetPropertyString(wxS("Content"));
    AddPara(buffer, {start, withTags, withoutTags, Tag(wxS("b"), false, wxS("X"))});
    buffer.UpdateRanges();

    EXPECT_EQ(RichTextUtilities::MakeTagIdsUnique(buffer), 2);
    EXPECT_EQ(withoutTags->GetProperties().GetPropertyString(wxS("Content")), plainContent);

    wxRichTextBuffer scratch;
    wxRichTextBufferObjectInfo info(withTags, &scratch);
    auto* para = static_cast<wxRichTextParagraph*>(scratch.GetChild(0));
    ASSERT_EQ(para->GetChildCount(), 3u);
    const wxString nestedId = TagId(para->GetChild(0));
    EXPECT_EQ(nestedId.length(), 12u);
    EXPECT_EQ(TagId(para->GetChild(2)), nestedId);
    EXPECT_NE(nestedId, TagId(start));
}

TEST_F(RichTextTagsTest, CopyBetweenTagsInOneParagraph)
{
    wxRichTextBuffer buffer;
    wxRichTextField* start = Tag(wxS("b"), true, wxS("P"));
    wxRichTextField* end = Tag(wxS("b"), false, wxS("P"));
    AddPara(buffer, {TextRun(wxS("a")), start, TextRun(wxS("b")), new wxRichTextImage, TextRun(wxS("c")), end,
                     TextRun(wxS("d"))});
    buffer.UpdateRanges();

    wxRichTextBuffer dest;
    ASSERT_TRUE(RichTextUtilities::CopyContentBetweenTags(start, end, dest));
    ASSERT_EQ(dest.GetChildCount(), 1u);
    auto* copy = static_cast<wxRichTextParagraph*>(dest.GetChild(0));
    ASSERT_EQ(copy->GetChildCount(), 3u);
    EXPECT_NE(dynamic_cast<wxRichTextImage*>(copy->GetChild(1)), nullptr);
    dest.UpdateRanges();
    EXPECT_EQ(Paragraphs(dest), wxS("bc"));
    EXPECT_EQ(buffer.GetChild(0)->GetRange().GetLength(), 8);  // the source is untouched

    // The closing tag first: refused, nothing copied.
    wxRichTextBuffer none;
    EXPECT_FALSE(RichTextUtilities::CopyContentBetweenTags(end, start, none));
    EXPECT_EQ(none.GetChildCount(), 0u);
}

TEST_F(RichTextTagsTest, CopyBetweenTagsAcrossParagraphsSkipsBlankOnes)
{
    SpanningPair doc;
    wxRichTextBuffer dest;
    ASSERT_TRUE(RichTextUtilities::CopyContentBetweenTags(doc.start, doc.end, dest));
    dest.UpdateRanges();
    EXPECT_EQ(Paragraphs(dest), wxS("b|c|d"));
    EXPECT_EQ(Paragraphs(doc.buffer), wxS("ab|c|  |de|f"));
}

TEST_F(RichTextTagsTest, DeleteBetweenTagsRemovesTagsAndEmptiedParagraphs)
{
    {
        SpanningPair doc;
        ASSERT_TRUE(RichTextUtilities::DeleteContentBetweenTags(doc.start, doc.end, false));
        doc.buffer.UpdateRanges();
        EXPECT_EQ(Paragraphs(doc.buffer), wxS("a|e|f"));
    }
    // What stays of the two tags' paragraphs is blank: removed on request.
    for (bool removeBlank : {false, true})
    {
        wxRichTextBuffer buffer;
        wxRichTextField* start = Tag(wxS("b"), true, wxS("P"));
        wxRichTextField* end = Tag(wxS("b"), false, wxS("P"));
        AddPara(buffer, {TextRun(wxS("keep"))});
        AddPara(buffer, {TextRun(wxS("  ")), start, TextRun(wxS("x"))});
        AddPara(buffer, {TextRun(wxS("y")), end, TextRun(wxS(" "))});
        AddPara(buffer, {TextRun(wxS("a")), TextRun(wxS("b"))});
        buffer.UpdateRanges();
        ASSERT_TRUE(RichTextUtilities::DeleteContentBetweenTags(start, end, removeBlank));
        buffer.UpdateRanges();
        EXPECT_EQ(Paragraphs(buffer), removeBlank ? wxS("keep|ab") : wxS("keep|  | |ab"));
    }
    // Tags that fill their paragraphs leave no empty paragraph behind.
    {
        wxRichTextBuffer buffer;
        wxRichTextField* start = Tag(wxS("b"), true, wxS("P"));
        wxRichTextField* end = Tag(wxS("b"), false, wxS("P"));
        AddPara(buffer, {TextRun(wxS("keep"))});
        AddPara(buffer, {start});
        AddPara(buffer, {end});
        buffer.UpdateRanges();
        ASSERT_TRUE(RichTextUtilities::DeleteContentBetweenTags(start, end, false));
        buffer.UpdateRanges();
        EXPECT_EQ(buffer.GetChildCount(), 1u);
        EXPECT_EQ(Paragraphs(buffer), wxS("keep"));
    }
}

TEST_F(RichTextTagsTest, DeleteBetweenTagsRefusesMismatchedTags)
{
    SpanningPair doc;
    EXPECT_FALSE(RichTextUtilities::DeleteContentBetweenTags(doc.end, doc.start, true));
    EXPECT_FALSE(RichTextUtilities::DeleteContentBetweenTags(doc.start, nullptr, true));
    EXPECT_FALSE(RichTextUtilities::DeleteContentBetweenTags(doc.start, doc.start, true));

    // A closing tag in another container.
    wxRichTextBuffer other;
    wxRichTextField* foreignEnd = Tag(wxS("b"), false, wxS("P"));
    AddPara(other, {foreignEnd});
    other.UpdateRanges();
    EXPECT_FALSE(RichTextUtilities::DeleteContentBetweenTags(doc.start, foreignEnd, true));
    EXPECT_FALSE(RichTextUtilities::CopyContentBetweenTags(doc.start, foreignEnd, other));
    EXPECT_EQ(Paragraphs(doc.buffer), wxS("ab|c|  |de|f"));
}

namespace {

class RichTextTagCopyTest : public RichTextTagsTest
{
protected:
    void SetUp() override
    {
        RichTextTagsTest::SetUp();
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("test"));
        m_ctrl = new wxRichTextCtrl(m_frame, wxID_ANY);
        m_ctrl->GetBuffer().Clear();
    }
    void TearDown() override { delete m_frame; }

    wxRichTextBuffer& Buffer() { return m_ctrl->GetBuffer(); }

    // Selects the public range and copies it.
    wxString CopyOf(long from, long to, wxRichTextBuffer& dest)
    {
        m_ctrl->SetSelection(from, to);
        EXPECT_TRUE(RichTextUtilities::CopySelectionPreservingTags(m_ctrl, dest));
        return Paragraphs(dest);
    }

    wxFrame* m_frame = nullptr;
    wxRichTextCtrl* m_ctrl = nullptr;
};

// The text of a buffer with each tag shown as its kind and name, and any
// other object as "#".
wxString Described(wxRichTextBuffer& buffer)
{
    wxString text;
    for (wxRichTextObject* para : buffer.GetChildren())
    {
        if (!text.empty())
            text += wxS("|");
        for (wxRichTextObject* child : static_cast<wxRichTextParagraph*>(para)->GetChildren())
        {
            const wxRichTextProperties& props = child->GetProperties();
            if (props.HasProperty(wxS("StartTag")))
                text << wxS("<") << props.GetPropertyString(wxS("ActualTag")) << wxS(">");
            else if (props.HasProperty(wxS("EndTag")))
                text << wxS("</") << props.GetPropertyString(wxS("ActualTag")) << wxS(">");
            else if (auto* run = dynamic_cast<wxRichTextPlainText*>(child))
                text << run->GetText();
            else
                text << wxS("#");
        }
    }
    return text;
}

} // namespace

TEST_F(RichTextTagCopyTest, SelectionInsideOneRunCopiesJustThoseCharacters)
{
    AddPara(Buffer(), {TextRun(wxS("zero"))});
    AddPara(Buffer(), {TextRun(wxS("hello world"))});
    AddPara(Buffer(), {TextRun(wxS("two"))});
    Buffer().UpdateRanges();

    wxRichTextBuffer dest;
    EXPECT_EQ(CopyOf(11, 16, dest), wxS("world"));
    // The copy's ranges are current.
    EXPECT_EQ(dest.GetOwnRange().GetEnd(), 5);
    EXPECT_EQ(dest.GetChild(0)->GetRange(), wxRichTextRange(0, 5));

    wxRichTextBuffer across;
    EXPECT_EQ(CopyOf(2, 13, across), wxS("ro|hello wo"));
}

TEST_F(RichTextTagCopyTest, UnpairedTagsLeaveTheCopyWhenTheyNeedAPartner)
{
    // 0 "ab", 2 <b>, 3 "cd", 5 <wbr>, 6 "ef", 8 </b>, 9 "gh"
    AddPara(Buffer(), {TextRun(wxS("ab")), Tag(wxS("b"), true, wxS("1")), TextRun(wxS("cd")),
                       Tag(wxS("wbr"), true, wxS("2")), TextRun(wxS("ef")), Tag(wxS("b"), false, wxS("1")),
                       TextRun(wxS("gh"))});
    Buffer().UpdateRanges();

    wxRichTextBuffer whole;
    CopyOf(0, 11, whole);
    EXPECT_EQ(Described(whole), wxS("ab<b>cd<wbr>ef</b>gh"));

    wxRichTextBuffer openOnly;
    CopyOf(1, 8, openOnly);
    EXPECT_EQ(Described(openOnly), wxS("bcd<wbr>ef"));

    wxRichTextBuffer closeOnly;
    CopyOf(4, 10, closeOnly);
    EXPECT_EQ(Described(closeOnly), wxS("d<wbr>efg"));
}

TEST_F(RichTextTagCopyTest, SelectionEndingInATextBoxKeepsTheWholeBox)
{
    AddPara(Buffer(), {TextRun(wxS("one"))});
    auto* box = new wxRichTextBox;
    AddPara(*box, {TextRun(wxS("inner"))});
    AddPara(Buffer(), {TextRun(wxS("x")), box, TextRun(wxS("y"))});
    AddPara(Buffer(), {TextRun(wxS("after"))});
    Buffer().UpdateRanges();

    // "ne", the paragraph end, "x" and the box (position 5).
    wxRichTextBuffer dest;
    m_ctrl->SetSelection(1, 6);
    ASSERT_TRUE(RichTextUtilities::CopySelectionPreservingTags(m_ctrl, dest));
    ASSERT_EQ(dest.GetChildCount(), 2u);
    auto* last = static_cast<wxRichTextParagraph*>(dest.GetChild(1));
    ASSERT_EQ(last->GetChildCount(), 2u);
    auto* copiedBox = dynamic_cast<wxRichTextBox*>(last->GetChild(1));
    ASSERT_NE(copiedBox, nullptr);
    EXPECT_EQ(copiedBox->GetText(), wxS("inner"));
    EXPECT_EQ(Described(dest), wxS("ne|x#"));
}

TEST_F(RichTextTagCopyTest, WithoutSelectionCopiesFromTheInsertionPoint)
{
    AddPara(Buffer(), {TextRun(wxS("abc"))});
    AddPara(Buffer(), {TextRun(wxS("def"))});
    Buffer().UpdateRanges();

    wxRichTextBuffer dest;
    m_ctrl->SelectNone();
    m_ctrl->SetInsertionPoint(1);
    ASSERT_TRUE(RichTextUtilities::CopySelectionPreservingTags(m_ctrl, dest));
    EXPECT_EQ(Paragraphs(dest), wxS("bc|def"));

    wxRichTextBuffer atEnd;
    m_ctrl->SetInsertionPoint(7);
    ASSERT_TRUE(RichTextUtilities::CopySelectionPreservingTags(m_ctrl, atEnd));
    EXPECT_EQ(atEnd.GetChildCount(), 0u);

    EXPECT_FALSE(RichTextUtilities::CopySelectionPreservingTags(nullptr, dest));
}
