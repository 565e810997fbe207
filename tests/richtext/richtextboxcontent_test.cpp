// Covers components/richtext/src/richtext/richtextboxcontent.cpp
#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraphlayoutbox.h"
#include "richtext/richtextstyles.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<wxString> ParagraphTexts(const wxRichTextParagraphLayoutBox& box)
{
    std::vector<wxString> texts;
    for (int i = 0; i < box.GetParagraphCount(); i++)
        texts.push_back(box.GetParagraphText(i));
    return texts;
}

wxRichTextParagraph* Para(const wxRichTextParagraphLayoutBox& box, long n)
{
    return box.GetParagraphAtLine(n);
}

/// Paragraphs "abc", "def", "ghi" aligned left, centre and right.
void FillThreeParagraphs(wxRichTextParagraphLayoutBox& box)
{
    box.AddParagraphs(wxS("abc\ndef\nghi"));
    Para(box, 0)->GetAttributes().SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    Para(box, 1)->GetAttributes().SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    Para(box, 2)->GetAttributes().SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
}

wxTextAttrAlignment Alignment(const wxRichTextParagraphLayoutBox& box, long n)
{
    return Para(box, n)->GetAttributes().GetAlignment();
}

/// Every paragraph of the box has at least one child, and every child has
/// the paragraph as its parent.
void ExpectWellFormed(const wxRichTextParagraphLayoutBox& box)
{
    for (int i = 0; i < box.GetParagraphCount(); i++)
    {
        const wxRichTextParagraph* para = Para(box, i);
        ASSERT_NE(para, nullptr);
        EXPECT_EQ(para->GetParent(), &box);
        EXPECT_GT(para->GetChildCount(), 0u) << "paragraph " << i;
        for (size_t c = 0; c < para->GetChildCount(); c++)
            EXPECT_EQ(para->GetChild(c)->GetParent(), para);
    }
}

} // namespace

TEST(RichTextBoxContent, AddParagraphsSplitsAtEveryLineEnd)
{
    struct Case
    {
        const char* text;
        std::vector<wxString> paragraphs;
    };
    const Case cases[] = {
        {"a\nb\n", {wxS("a"), wxS("b")}},
        // A CR LF pair leaves an empty paragraph between the lines.
        {"a\r\nb", {wxS("a"), wxS(""), wxS("b")}},
        {"", {wxS("")}},
        {"\n", {wxS("")}},
        {"a\rb", {wxS("a"), wxS("b")}},
        {"a\n\nb", {wxS("a"), wxS(""), wxS("b")}},
        {"a\n\n", {wxS("a"), wxS("")}},
        {"one line", {wxS("one line")}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        wxRichTextParagraphLayoutBox box;
        const wxRichTextRange added = box.AddParagraphs(wxString::FromUTF8(c.text));
        EXPECT_EQ(ParagraphTexts(box), c.paragraphs);
        EXPECT_EQ(added, wxRichTextRange(0, box.GetOwnRange().GetEnd()));
        for (int i = 0; i < box.GetParagraphCount(); i++)
            EXPECT_EQ(Para(box, i)->GetChildCount(), 1u);
        ExpectWellFormed(box);
    }
}

TEST(RichTextBoxContent, AddingAppendsAndReturnsTheNewRange)
{
    wxRichTextParagraphLayoutBox box;
    EXPECT_EQ(box.AddParagraph(wxS("ab")), wxRichTextRange(0, 2));
    EXPECT_EQ(box.AddParagraph(wxS("")), wxRichTextRange(3, 3));
    const wxString accented = wxString::FromUTF8("\xC3\xA9t\xC3\xA9\nx");
    EXPECT_EQ(box.AddParagraphs(accented), wxRichTextRange(4, 9));
    EXPECT_EQ(box.GetText(), wxS("ab\n\n") + accented);
    EXPECT_EQ(box.GetOwnRange(), wxRichTextRange(0, 9));
}

TEST(RichTextBoxContent, DefaultStyleIsSplitAndBoxSettingsAreNotInherited)
{
    wxRichTextParagraphLayoutBox box;
    wxRichTextAttr defaults;
    defaults.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    defaults.SetTextColour(*wxRED);
    defaults.GetTextBoxAttr().GetMargins().GetLeft().SetValue(50, wxTEXT_ATTR_UNITS_PIXELS);
    defaults.GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    box.SetDefaultStyle(defaults);

    box.AddParagraph(wxS("one"));
    box.AddParagraphs(wxS("two\nthree"));
    ASSERT_EQ(box.GetParagraphCount(), 3);
    for (int i = 0; i < 3; i++)
    {
        const wxRichTextParagraph* para = Para(box, i);
        EXPECT_EQ(para->GetAttributes().GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
        EXPECT_FALSE(para->GetAttributes().HasTextColour());
        EXPECT_TRUE(para->GetAttributes().GetTextBoxAttr().IsDefault());
        const wxRichTextAttr& runAttr = para->GetChild(0)->GetAttributes();
        EXPECT_EQ(runAttr.GetTextColour(), *wxRED);
        EXPECT_FALSE(runAttr.HasAlignment());
    }

    // A given paragraph style replaces the default's paragraph part only.
    wxRichTextAttr paraStyle;
    paraStyle.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    paraStyle.GetTextBoxAttr().GetPadding().GetTop().SetValue(9, wxTEXT_ATTR_UNITS_PIXELS);
    box.AddParagraph(wxS("four"), &paraStyle);
    EXPECT_EQ(Alignment(box, 3), wxTEXT_ALIGNMENT_RIGHT);
    EXPECT_TRUE(Para(box, 3)->GetAttributes().GetTextBoxAttr().IsDefault());
    EXPECT_EQ(Para(box, 3)->GetChild(0)->GetAttributes().GetTextColour(), *wxRED);
}

TEST(RichTextBoxContent, DefaultStyleNamingAParagraphStyle)
{
    wxRichTextStyleSheet sheet;
    wxRichTextParagraphStyleDefinition* base = new wxRichTextParagraphStyleDefinition(wxS("Base"));
    base->GetStyle().SetLeftIndent(100);
    sheet.AddParagraphStyle(base);
    wxRichTextParagraphStyleDefinition* body = new wxRichTextParagraphStyleDefinition(wxS("Body"));
    body->SetBaseStyle(wxS("Base"));
    body->GetStyle().SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    sheet.AddParagraphStyle(body);

    wxRichTextBuffer buffer;
    buffer.SetStyleSheet(&sheet);

    // The named style, merged with its base, and no character formatting.
    wxRichTextAttr defaults;
    defaults.SetParagraphStyleName(wxS("Body"));
    defaults.SetTextColour(*wxRED);
    buffer.SetDefaultStyle(defaults);
    buffer.AddParagraph(wxS("styled"));
    const wxRichTextParagraph* styled = Para(buffer, 0);
    EXPECT_EQ(styled->GetAttributes().GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(styled->GetAttributes().GetLeftIndent(), 100);
    EXPECT_EQ(styled->GetAttributes().GetParagraphStyleName(), wxS("Body"));
    EXPECT_EQ(styled->GetChild(0)->GetAttributes().GetFlags(), 0);

    // A name the sheet lacks leaves both styles empty.
    defaults.SetParagraphStyleName(wxS("Missing"));
    buffer.SetDefaultStyle(defaults);
    buffer.AddParagraphs(wxS("plain"));
    const wxRichTextParagraph* plain = Para(buffer, 1);
    EXPECT_EQ(plain->GetAttributes().GetFlags(), 0);
    EXPECT_EQ(plain->GetChild(0)->GetAttributes().GetFlags(), 0);
    buffer.SetStyleSheet(nullptr);
}

TEST(RichTextBoxContent, CopyFragmentMarksPartialCopies)
{
    wxRichTextParagraphLayoutBox box;
    FillThreeParagraphs(box); // abc(0..3) def(4..7) ghi(8..11)

    struct Case
    {
        long start, end;
        std::vector<wxString> paragraphs;
        bool partial;
    };
    const Case cases[] = {
        {1, 5, {wxS("bc"), wxS("de")}, true},      // middle to middle
        {0, 3, {wxS("abc")}, false},               // one paragraph with its end
        {4, 6, {wxS("def")}, true},                // all the text, not the end
        {1, 1, {wxS("b")}, true},                  // one character
        {2, 7, {wxS("c"), wxS("def")}, false},     // ends on a paragraph end
        {0, 11, {wxS("abc"), wxS("def"), wxS("ghi")}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%ld..%ld", c.start, c.end).ToStdString());
        wxRichTextParagraphLayoutBox fragment;
        ASSERT_TRUE(box.CopyFragment(wxRichTextRange(c.start, c.end), fragment));
        EXPECT_EQ(ParagraphTexts(fragment), c.paragraphs);
        EXPECT_EQ(fragment.GetPartialParagraph(), c.partial);
        // The fragment is numbered from 0 and starts at the first copied character.
        EXPECT_EQ(Para(fragment, 0)->GetRange().GetStart(), 0);
    }

    // The copy owns its objects: changing the source leaves it alone.
    wxRichTextParagraphLayoutBox fragment;
    ASSERT_TRUE(box.CopyFragment(wxRichTextRange(0, 3), fragment));
    EXPECT_EQ(Para(fragment, 0)->GetAttributes().GetAlignment(), wxTEXT_ALIGNMENT_LEFT);
    box.Clear();
    EXPECT_EQ(fragment.GetText(), wxS("abc"));
    EXPECT_EQ(Para(fragment, 0)->GetParent(), &fragment);
}

TEST(RichTextBoxContent, CopyFragmentOfNothingAndOfNonParagraphs)
{
    wxRichTextParagraphLayoutBox box;
    box.AddParagraph(wxS("ab"));
    wxRichTextParagraphLayoutBox empty;
    EXPECT_TRUE(box.CopyFragment(wxRichTextRange(50, 60), empty));
    EXPECT_EQ(empty.GetChildCount(), 0u);

    // A box holding something other than paragraphs cannot be cut; what was
    // cloned stays with the caller's fragment.
    wxRichTextParagraphLayoutBox odd;
    odd.AppendChild(new wxRichTextPlainText(wxS("xy")));
    odd.UpdateRanges();
    wxRichTextParagraphLayoutBox fragment;
    EXPECT_FALSE(odd.CopyFragment(wxRichTextRange(0, 1), fragment));
    EXPECT_EQ(fragment.GetChildCount(), 1u);
}

TEST(RichTextBoxContent, InsertPartialPieceSplicesRunsInPlace)
{
    wxRichTextParagraphLayoutBox box;
    FillThreeParagraphs(box);
    wxRichTextParagraphLayoutBox fragment;
    wxRichTextParagraph* piece = new wxRichTextParagraph(wxS("XY"));
    piece->GetAttributes().SetAlignment(wxTEXT_ALIGNMENT_JUSTIFIED);
    fragment.AppendChild(piece);
    fragment.SetPartialParagraph(true);
    fragment.UpdateRanges();

    ASSERT_TRUE(box.InsertFragment(5, fragment));
    box.UpdateRanges();
    EXPECT_EQ(ParagraphTexts(box), (std::vector<wxString>{wxS("abc"), wxS("dXYef"), wxS("ghi")}));
    EXPECT_EQ(Alignment(box, 1), wxTEXT_ALIGNMENT_CENTRE);
    ExpectWellFormed(box);
    // The fragment keeps its own objects.
    EXPECT_EQ(fragment.GetText(), wxS("XY"));
}

TEST(RichTextBoxContent, InsertSeveralParagraphsInTheMiddleOfOne)
{
    for (const bool partial : {false, true})
    {
        SCOPED_TRACE(partial ? "partial" : "complete");
        wxRichTextParagraphLayoutBox box;
        FillThreeParagraphs(box);

        wxRichTextParagraphLayoutBox fragment;
        fragment.AddParagraphs(wxS("P\nQ"));
        Para(fragment, 0)->GetAttributes().SetAlignment(wxTEXT_ALIGNMENT_JUSTIFIED);
        Para(fragment, 1)->GetAttributes().SetLeftIndent(77);
        fragment.SetPartialParagraph(partial);

        ASSERT_TRUE(box.InsertFragment(5, fragment)); // inside "def"
        box.UpdateRanges();
        ExpectWellFormed(box);

        // The head takes the first fragment paragraph's formatting; the rest of
        // the split paragraph keeps the paragraph's own, in a paragraph of its
        // own unless the fragment's last paragraph is only a piece.
        EXPECT_EQ(Alignment(box, 1), wxTEXT_ALIGNMENT_JUSTIFIED);
        if (partial)
        {
            EXPECT_EQ(ParagraphTexts(box),
                      (std::vector<wxString>{wxS("abc"), wxS("dP"), wxS("Qef"), wxS("ghi")}));
            EXPECT_EQ(Alignment(box, 2), wxTEXT_ALIGNMENT_CENTRE);
        }
        else
        {
            EXPECT_EQ(ParagraphTexts(box), (std::vector<wxString>{wxS("abc"), wxS("dP"), wxS("Q"),
                                                                   wxS("ef"), wxS("ghi")}));
            EXPECT_EQ(Para(box, 2)->GetAttributes().GetLeftIndent(), 77);
            EXPECT_EQ(Alignment(box, 3), wxTEXT_ALIGNMENT_CENTRE);
        }
        EXPECT_EQ(Alignment(box, box.GetParagraphCount() - 1), wxTEXT_ALIGNMENT_RIGHT);
    }
}

TEST(RichTextBoxContent, InsertKeepingTheFirstParagraphStyle)
{
    wxRichTextParagraphLayoutBox box;
    FillThreeParagraphs(box);
    wxRichTextParagraphLayoutBox fragment;
    fragment.AddParagraphs(wxS("P\nQ"));
    Para(fragment, 0)->GetAttributes().SetAlignment(wxTEXT_ALIGNMENT_JUSTIFIED);
    fragment.GetAttributes().SetFlags(wxTEXT_ATTR_AVOID_PAGE_BREAK_BEFORE);

    ASSERT_TRUE(box.InsertFragment(5, fragment));
    box.UpdateRanges();
    EXPECT_EQ(ParagraphTexts(box),
              (std::vector<wxString>{wxS("abc"), wxS("dP"), wxS("Q"), wxS("ef"), wxS("ghi")}));
    EXPECT_EQ(Alignment(box, 1), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(Alignment(box, 3), wxTEXT_ALIGNMENT_JUSTIFIED);
}

TEST(RichTextBoxContent, InsertAtAParagraphEndAndAfterTheLast)
{
    // An empty paragraph inserted at a paragraph end: the new paragraph
    // gets a run with the empty paragraph's character formatting.
    wxRichTextParagraphLayoutBox box;
    FillThreeParagraphs(box);
    wxRichTextParagraphLayoutBox newline;
    wxRichTextAttr red;
    red.SetTextColour(*wxRED);
    newline.AppendChild(new wxRichTextParagraph(wxEmptyString, nullptr, nullptr, &red));
    newline.UpdateRanges();

    ASSERT_TRUE(box.InsertFragment(3, newline));
    box.UpdateRanges();
    EXPECT_EQ(ParagraphTexts(box), (std::vector<wxString>{wxS("abc"), wxS(""), wxS("def"), wxS("ghi")}));
    ExpectWellFormed(box);
    const wxRichTextParagraph* added = Para(box, 1);
    ASSERT_EQ(added->GetChildCount(), 1u);
    EXPECT_EQ(added->GetChild(0)->GetAttributes().GetTextColour(), *wxRED);
    EXPECT_EQ(added->GetAttributes().GetAlignment(), wxTEXT_ALIGNMENT_LEFT);

    // Past the last paragraph everything is appended.
    wxRichTextParagraphLayoutBox fragment;
    fragment.AddParagraphs(wxS("x\ny"));
    fragment.SetPartialParagraph(true);
    ASSERT_TRUE(box.InsertFragment(100, fragment));
    box.UpdateRanges();
    EXPECT_EQ(box.GetText(), wxS("abc\n\ndef\nghi\nx\ny"));
}

TEST(RichTextBoxContent, InsertEmptyFragmentFailsAfterTheSplit)
{
    wxRichTextParagraphLayoutBox box;
    box.AddParagraph(wxS("abcd"));
    wxRichTextParagraphLayoutBox fragment;
    EXPECT_FALSE(box.InsertFragment(2, fragment));
    box.UpdateRanges();
    EXPECT_EQ(box.GetText(), wxS("abcd"));
    EXPECT_EQ(box.GetParagraphCount(), 1);
}

TEST(RichTextBoxContent, CopyDeleteInsertRestoresTheText)
{
    const wxRichTextRange ranges[] = {
        wxRichTextRange(1, 1), wxRichTextRange(1, 5), wxRichTextRange(0, 3),
        wxRichTextRange(3, 3), wxRichTextRange(2, 7), wxRichTextRange(4, 6),
        wxRichTextRange(8, 10), wxRichTextRange(0, 11), wxRichTextRange(3, 8),
    };
    for (const wxRichTextRange& range : ranges)
    {
        SCOPED_TRACE(wxString::Format("%ld..%ld", range.GetStart(), range.GetEnd()).ToStdString());
        wxRichTextParagraphLayoutBox box;
        FillThreeParagraphs(box);
        const wxString original = box.GetText();

        wxRichTextParagraphLayoutBox fragment;
        ASSERT_TRUE(box.CopyFragment(range, fragment));
        box.DeleteRange(range);
        box.UpdateRanges();
        ASSERT_TRUE(box.InsertFragment(range.GetStart(), fragment));
        box.UpdateRanges();

        EXPECT_EQ(box.GetText(), original);
        EXPECT_EQ(box.GetOwnRange(), wxRichTextRange(0, 11));
        ExpectWellFormed(box);
    }
}

TEST(RichTextBoxContent, CopyDeleteInsertMiddleToMiddleKeepsParagraphStyles)
{
    wxRichTextParagraphLayoutBox box;
    FillThreeParagraphs(box);
    wxRichTextParagraphLayoutBox fragment;
    ASSERT_TRUE(box.CopyFragment(wxRichTextRange(1, 5), fragment));
    box.DeleteRange(wxRichTextRange(1, 5));
    box.UpdateRanges();
    ASSERT_TRUE(box.InsertFragment(1, fragment));
    box.UpdateRanges();

    EXPECT_EQ(Alignment(box, 0), wxTEXT_ALIGNMENT_LEFT);
    EXPECT_EQ(Alignment(box, 1), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(Alignment(box, 2), wxTEXT_ALIGNMENT_RIGHT);
}

TEST(RichTextBoxContent, AddingManyParagraphsNumbersThemAsAFullRenumberWould)
{
    // Appending numbers only the last paragraph and the new one; the result
    // must match a renumbering of the whole buffer, also when the last
    // paragraph was given a run of its own since it was added.
    wxRichTextBuffer buffer;
    buffer.AddParagraph(wxS("first"));
    wxRichTextParagraph* first = dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(0));
    ASSERT_NE(first, nullptr);
    first->AppendChild(new wxRichTextPlainText(wxS(" grown"), first));
    for (int i = 0; i < 200; i++)
        buffer.AddParagraph(i % 7 == 0 ? wxString() : wxString::Format(wxS("paragraph %d"), i));

    std::vector<wxRichTextRange> added;
    for (size_t i = 0; i < buffer.GetChildCount(); i++)
        added.push_back(buffer.GetChild(i)->GetRange());
    const wxRichTextRange addedOwn = buffer.GetOwnRange();

    buffer.UpdateRanges();
    EXPECT_EQ(buffer.GetOwnRange(), addedOwn);
    for (size_t i = 0; i < buffer.GetChildCount(); i++)
        ASSERT_EQ(buffer.GetChild(i)->GetRange(), added[i]) << "paragraph " << i;
}
