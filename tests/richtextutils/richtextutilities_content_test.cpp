// Covers components/src/richtextutils/richtextutilities_content.cpp

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "richtext/richtextctrl.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextimage.h"
#include "richtext/richtexttable.h"
#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextutilities.h"

#include "richtextiteratortestsupport.h"

namespace {

using rtuiter::NamedDoc;

wxRichTextField* Special(const wxString& name)
{
    auto* field = new wxRichTextField(name);
    field->GetProperties().SetProperty(wxS("object-name"), name);
    return field;
}

wxRichTextField* Tag(const wxString& tag, bool start)
{
    wxRichTextField* field = Special(wxS("element"));
    field->GetProperties().SetProperty(wxS("ActualTag"), tag);
    field->GetProperties().SetProperty(start ? wxS("StartTag") : wxS("EndTag"), wxS("yes"));
    return field;
}

template <typename T> T* Presentational(T* obj)
{
    obj->GetProperties().SetProperty(wxS("Role"), wxS("presentation"));
    return obj;
}

TEST(RichTextContentTest, TextTestsOverChildren)
{
    NamedDoc doc;
    wxRichTextParagraph* p = doc.Para(&doc.buffer, wxS("P"));
    EXPECT_TRUE(RichTextUtilities::ContainsOnlyText(p));
    EXPECT_FALSE(RichTextUtilities::ContainsText(p));
    doc.Text(p, wxS("E"), wxEmptyString);
    EXPECT_FALSE(RichTextUtilities::ContainsText(p));
    EXPECT_FALSE(RichTextUtilities::ContainsLeadingTabs(p));
    doc.Text(p, wxS("T"), wxS("\tone\ttwo"));
    EXPECT_TRUE(RichTextUtilities::ContainsOnlyText(p));
    EXPECT_TRUE(RichTextUtilities::ContainsText(p));
    EXPECT_TRUE(RichTextUtilities::ContainsLeadingTabs(p));
    doc.Add(p, new wxRichTextImage, wxS("I"));
    EXPECT_FALSE(RichTextUtilities::ContainsOnlyText(p));
    EXPECT_FALSE(RichTextUtilities::ContainsContainers(p));
    doc.Add(p, new wxRichTextBox, wxS("B"));
    EXPECT_TRUE(RichTextUtilities::ContainsContainers(p));

    EXPECT_TRUE(RichTextUtilities::RemoveTabs(p));
    EXPECT_EQ("onetwo", dynamic_cast<wxRichTextPlainText*>(p->GetChild(1))->GetText());
    EXPECT_FALSE(RichTextUtilities::RemoveTabs(p));
    EXPECT_FALSE(RichTextUtilities::RemoveTabs(nullptr));
}

TEST(RichTextContentTest, ObjectsAndTags)
{
    NamedDoc doc;
    wxRichTextParagraph* p = doc.Para(&doc.buffer, wxS("P"));
    doc.Text(p, wxS("T"));
    doc.Add(p, Special(wxS("bookmark")), wxS("BM"));
    doc.Add(p, Tag(wxS("span"), true), wxS("S"));

    EXPECT_TRUE(RichTextUtilities::ContainsObject(p, wxS("bookmark")));
    EXPECT_FALSE(RichTextUtilities::ContainsObject(p, wxS("footnote")));
    EXPECT_TRUE(RichTextUtilities::ContainsTag(p, wxS("span"), true));
    EXPECT_FALSE(RichTextUtilities::ContainsTag(p, wxS("span"), false));
    EXPECT_FALSE(RichTextUtilities::ContainsTag(p, wxS("div"), true));

    // The buffer form looks at paragraph children only, not into boxes.
    wxRichTextParagraph* q = doc.Para(&doc.buffer, wxS("Q"));
    auto* box = doc.Add(q, new wxRichTextBox, wxS("B"));
    doc.Add(doc.Para(box, wxS("Q1")), Tag(wxS("aside"), false), wxS("A"));
    doc.buffer.UpdateRanges();
    EXPECT_TRUE(RichTextUtilities::ContainsTag(doc.buffer, wxS("span"), true));
    EXPECT_FALSE(RichTextUtilities::ContainsTag(doc.buffer, wxS("aside"), false));
}

TEST(RichTextContentTest, FigureCount)
{
    NamedDoc doc;
    wxRichTextParagraph* p = doc.Para(&doc.buffer, wxS("P"));
    EXPECT_EQ(0, RichTextUtilities::ContainsFigure(p));
    doc.Add(p, new wxRichTextImage, wxS("I"));
    doc.Add(p, Presentational(new wxRichTextImage), wxS("IP"));
    doc.Add(p, new wxRichTextTable, wxS("TB"));
    EXPECT_EQ(2, RichTextUtilities::ContainsFigure(p));

    doc.Add(p, Presentational(new wxRichTextImageField), wxS("FP"));
    doc.Add(p, Special(wxS("bookmark")), wxS("BM"));
    EXPECT_EQ(2, RichTextUtilities::ContainsFigure(p));
    doc.Add(p, Special(wxS("media-object")), wxS("M"));
    doc.Add(p, Special(wxS("drawing-object")), wxS("D"));
    doc.Add(p, new wxRichTextImageField, wxS("F"));
    EXPECT_EQ(5, RichTextUtilities::ContainsFigure(p));
}

TEST(RichTextContentTest, SingleFigure)
{
    {
        NamedDoc doc;
        wxRichTextParagraph* p = doc.Para(&doc.buffer, wxS("P"));
        wxRichTextObject* image = doc.Add(p, new wxRichTextImage, wxS("I"));
        doc.Text(p, wxS("E"), wxEmptyString);
        EXPECT_EQ(image, RichTextUtilities::GetSingleOrSelectedFigure(p));
        doc.Add(p, new wxRichTextImage, wxS("I2"));
        EXPECT_EQ(nullptr, RichTextUtilities::GetSingleOrSelectedFigure(p));
    }
    {
        NamedDoc doc;
        wxRichTextParagraph* p = doc.Para(&doc.buffer, wxS("P"));
        doc.Add(p, new wxRichTextImage, wxS("I"));
        doc.Add(p, Special(wxS("bookmark")), wxS("BM"));
        EXPECT_EQ(nullptr, RichTextUtilities::GetSingleOrSelectedFigure(p));
    }
    {
        // Text after the figure makes it part of a sentence, not a figure.
        NamedDoc doc;
        wxRichTextParagraph* p = doc.Para(&doc.buffer, wxS("P"));
        doc.Add(p, new wxRichTextTable, wxS("TB"));
        doc.Text(p, wxS("T"), wxS("caption"));
        EXPECT_EQ(nullptr, RichTextUtilities::GetSingleOrSelectedFigure(p));
    }
    wxRichTextParagraph orphan;
    orphan.AppendChild(new wxRichTextImage);
    EXPECT_EQ(nullptr, RichTextUtilities::GetSingleOrSelectedFigure(&orphan));
}

// In a control, a selection of exactly one position gives the figure there,
// in text too; any other selection leaves the paragraph's only figure rule.
TEST(RichTextContentTest, SelectedFigureInAControl)
{
    wxFrame frame(nullptr, wxID_ANY, wxS("test"));
    auto* ctrl = new wxRichTextCtrl(&frame);
    wxRichTextBuffer& buffer = ctrl->GetBuffer();
    buffer.Clear();
    // First: image 0, "ab" 1-2, table 3, "cd" 4-5. Second, from 7: image 7,
    // and a text box holding an image at its own position 0.
    auto* imageA = new wxRichTextImage;
    auto* tableB = new wxRichTextTable;
    auto* first = new wxRichTextParagraph;
    for (wxRichTextObject* child : std::initializer_list<wxRichTextObject*>{
             imageA, new wxRichTextPlainText(wxS("ab")), tableB, new wxRichTextPlainText(wxS("cd"))})
        first->AppendChild(child);
    buffer.AppendChild(first);
    auto* imageC = new wxRichTextImage;
    auto* box = new wxRichTextBox;
    auto* boxed = new wxRichTextParagraph;
    auto* imageD = new wxRichTextImage;
    boxed->AppendChild(imageD);
    box->AppendChild(boxed);
    auto* second = new wxRichTextParagraph;
    second->AppendChild(imageC);
    second->AppendChild(box);
    buffer.AppendChild(second);
    buffer.UpdateRanges();

    const struct
    {
        long from, to; // selected in the buffer; none when equal
        wxRichTextParagraph* para;
        wxRichTextObject* figure;
    } cases[] = {
        {0, 1, first, imageA},
        {3, 4, first, tableB},
        {2, 3, first, nullptr},  // one character of text
        {0, 3, first, nullptr},  // more than one position
        {0, 0, first, nullptr},  // nothing selected
        {7, 8, first, nullptr},  // a figure of another paragraph
        {7, 8, second, imageC},
        {1, 2, second, nullptr}, // the position lies in another paragraph
        {0, 0, second, nullptr}, // two objects: no single figure
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.from << "-" << c.to);
        ctrl->SetSelection(c.from, c.to);
        EXPECT_EQ(c.figure, RichTextUtilities::GetSingleOrSelectedFigure(c.para));
    }

    // A selection inside the box counts its positions there, not in the
    // paragraphs outside, where position 0 is the first image.
    ctrl->SetFocusObject(box);
    ctrl->SetSelection(0, 1);
    EXPECT_EQ(nullptr, RichTextUtilities::GetSingleOrSelectedFigure(first));
    EXPECT_EQ(imageD, RichTextUtilities::GetSingleOrSelectedFigure(boxed));
}

TEST(RichTextContentTest, MatchingObjectLeavesParagraphsAlone)
{
    NamedDoc doc;
    wxRichTextParagraph* p = doc.Para(&doc.buffer, wxS("P"));
    doc.Text(p, wxS("A"), wxS("a"));
    doc.Text(p, wxS("B"), wxS("b"));
    wxRichTextObject* image = doc.Add(p, new wxRichTextImage, wxS("I"));
    doc.buffer.UpdateRanges();
    auto* copy = dynamic_cast<wxRichTextParagraph*>(p->Clone());
    ASSERT_TRUE(copy);

    wxRichTextObject* match = RichTextUtilities::GetMatchingObject(p, copy, image);
    ASSERT_TRUE(match);
    EXPECT_NE(image, match);
    EXPECT_TRUE(dynamic_cast<wxRichTextImage*>(match));
    EXPECT_EQ(3u, p->GetChildCount());
    EXPECT_EQ(3u, copy->GetChildCount());

    EXPECT_EQ(nullptr, RichTextUtilities::GetMatchingObject(p, copy, nullptr));
    copy->RemoveChild(copy->GetChild(2), true);
    EXPECT_EQ(nullptr, RichTextUtilities::GetMatchingObject(p, copy, image));
    copy->AppendChild(new wxRichTextPlainText(wxS("c")));
    EXPECT_EQ(nullptr, RichTextUtilities::GetMatchingObject(p, copy, image));
    delete copy;
}

TEST(RichTextContentTest, FindObjectAndTablesAreExactButImagesAreKinds)
{
    NamedDoc doc;
    wxRichTextParagraph* p = doc.Para(&doc.buffer, wxS("P"));
    wxRichTextBox* box = doc.Add(p, new wxRichTextBox, wxS("B"));
    wxRichTextParagraph* inner = doc.Para(box, wxS("Q"));
    wxRichTextTable* table = doc.Add(inner, new wxRichTextTable, wxS("TB"));

    EXPECT_EQ(box, RichTextUtilities::FindObject(p, wxCLASSINFO(wxRichTextBox)));
    EXPECT_EQ(nullptr, RichTextUtilities::FindObject(inner, wxCLASSINFO(wxRichTextBox)));
    EXPECT_EQ(table, RichTextUtilities::FindObject(inner, wxCLASSINFO(wxRichTextTable)));
    EXPECT_TRUE(RichTextUtilities::ContainsTable(&doc.buffer));
    EXPECT_FALSE(RichTextUtilities::ContainsTable(table));

    EXPECT_FALSE(RichTextUtilities::ContainsImage(static_cast<wxRichTextObject*>(&doc.buffer)));
    EXPECT_EQ(nullptr, RichTextUtilities::ContainsImage(doc.buffer));
    wxRichTextImageField* field = doc.Add(doc.Para(box, wxS("Q2")), new wxRichTextImageField, wxS("F"));
    EXPECT_TRUE(RichTextUtilities::ContainsImage(static_cast<wxRichTextObject*>(p)));
    EXPECT_EQ(field, RichTextUtilities::ContainsImage(doc.buffer));
}

TEST(RichTextContentTest, URLs)
{
    NamedDoc doc;
    wxRichTextParagraph* p = doc.Para(&doc.buffer, wxS("P"));
    wxRichTextPlainText* anchor = doc.Text(p, wxS("A"));
    anchor->GetAttributes().SetURL(wxS("bookmark:intro"));
    EXPECT_FALSE(RichTextUtilities::ContainsURLs(doc.buffer));

    // An older object URL standing for a web link, inside a text box.
    wxRichTextBox* box = doc.Add(p, new wxRichTextBox, wxS("B"));
    wxRichTextPlainText* link = doc.Text(doc.Para(box, wxS("Q")), wxS("L"));
    link->GetAttributes().SetURL(wxS("object:type='link';URL='http://example.com;bookmark:x'"));
    EXPECT_TRUE(RichTextUtilities::ContainsURLs(doc.buffer));
}

TEST(RichTextContentTest, EffectivelyEmpty)
{
    NamedDoc doc;
    EXPECT_TRUE(RichTextUtilities::EffectivelyEmpty(doc.buffer));
    wxRichTextParagraph* p = doc.Para(&doc.buffer, wxS("P"));
    doc.Text(p, wxS("E"), wxEmptyString);
    EXPECT_TRUE(RichTextUtilities::EffectivelyEmpty(doc.buffer));
    wxRichTextObject* image = doc.Add(p, new wxRichTextImage, wxS("I"));
    doc.Text(p, wxS("E2"), wxEmptyString);
    EXPECT_TRUE(RichTextUtilities::EffectivelyEmpty(p, image));
    EXPECT_FALSE(RichTextUtilities::EffectivelyEmpty(p, nullptr));
    EXPECT_FALSE(RichTextUtilities::EffectivelyEmpty(doc.buffer));

    NamedDoc tableDoc;
    tableDoc.BuildTableDoc();
    EXPECT_FALSE(RichTextUtilities::EffectivelyEmpty(tableDoc.buffer));
}

TEST(RichTextContentTest, Ancestors)
{
    NamedDoc doc;
    wxRichTextTable* table = doc.BuildTableDoc();
    table->GetAttributes().SetBackgroundColour(*wxYELLOW);
    wxRichTextCell* cell = table->GetCell(0, 1);
    cell->Clear();
    auto* image = new wxRichTextImage;
    doc.Para(cell, wxS("CP"))->AppendChild(image);
    wxRichTextParagraph* outer = dynamic_cast<wxRichTextParagraph*>(doc.buffer.GetChild(0));

    EXPECT_TRUE(RichTextUtilities::IsDescendantOf(image, &doc.buffer));
    EXPECT_TRUE(RichTextUtilities::IsDescendantOf(image, table));
    EXPECT_FALSE(RichTextUtilities::IsDescendantOf(image, image));
    EXPECT_FALSE(RichTextUtilities::IsDescendantOf(table, image));
    EXPECT_FALSE(RichTextUtilities::IsDescendantOf(nullptr, table));
    EXPECT_TRUE(RichTextUtilities::IsContainedInTable(image));
    EXPECT_FALSE(RichTextUtilities::IsContainedInTable(table));
    EXPECT_TRUE(RichTextUtilities::IsContainedInTableOrBox(image));
    EXPECT_FALSE(RichTextUtilities::IsContainedInTableOrBox(outer));

    EXPECT_EQ(*wxYELLOW, RichTextUtilities::GetEffectiveBackgroundColour(image));
    table->GetAttributes() = wxRichTextAttr();
    EXPECT_EQ(*wxWHITE, RichTextUtilities::GetEffectiveBackgroundColour(image));
    EXPECT_EQ(*wxWHITE, RichTextUtilities::GetEffectiveBackgroundColour(nullptr));
}

TEST(RichTextContentTest, SelectLineSelectsTheParagraphWithoutItsEnd)
{
    EXPECT_FALSE(RichTextUtilities::HasAnySelection(nullptr));
    EXPECT_FALSE(RichTextUtilities::SelectLine(nullptr, 0));

    wxFrame frame(nullptr, wxID_ANY, wxS("test"));
    auto* ctrl = new wxRichTextCtrl(&frame);
    ctrl->GetBuffer().Clear();
    ctrl->GetBuffer().AddParagraph(wxS("one"));
    ctrl->GetBuffer().AddParagraph(wxS("second"));
    ctrl->GetBuffer().UpdateRanges();
    EXPECT_FALSE(RichTextUtilities::HasAnySelection(ctrl));

    ASSERT_TRUE(RichTextUtilities::SelectLine(ctrl, 1));
    EXPECT_TRUE(RichTextUtilities::HasAnySelection(ctrl));
    EXPECT_EQ(wxRichTextRange(4, 10), ctrl->GetSelectionRange());
    EXPECT_EQ("second", ctrl->GetBuffer().GetTextForRange(ctrl->GetInternalSelectionRange()));
    EXPECT_FALSE(RichTextUtilities::SelectLine(ctrl, 7));
}

} // namespace
