// Covers components/src/richtextutils/richtextutilities_structure.cpp

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>

#include "richtext/richtextctrl.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextimage.h"
#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextutilities.h"

#include "richtextiteratortestsupport.h"

namespace {

using rtuiter::NamedDoc;

wxString ChildTexts(const wxRichTextCompositeObject& obj)
{
    wxString text;
    for (size_t i = 0; i < obj.GetChildCount(); ++i)
    {
        if (i > 0)
            text += wxS("|");
        if (auto* run = dynamic_cast<wxRichTextPlainText*>(obj.GetChild(i)))
            text += run->GetText();
        else if (auto* para = dynamic_cast<wxRichTextParagraph*>(obj.GetChild(i)))
            text += ChildTexts(*para);
        else
            text += obj.GetChild(i)->GetClassInfo()->GetClassName();
    }
    return text;
}

wxRichTextField* Bookmark()
{
    auto* field = new wxRichTextField(wxS("bookmark"));
    field->GetProperties().SetProperty(wxS("object-name"), wxS("bookmark"));
    return field;
}

TEST(RichTextStructureTest, AppendAndInsertBuffersCloneInOrder)
{
    wxRichTextBuffer source;
    source.Clear();
    source.AddParagraph(wxS("a"));
    source.AddParagraph(wxS("b"));
    wxRichTextBuffer dest;
    dest.Clear();
    dest.AddParagraph(wxS("x"));
    dest.AddParagraph(wxS("y"));

    ASSERT_TRUE(RichTextUtilities::InsertBuffer(source, dest, dest.GetChild(1)));
    EXPECT_EQ("x|a|b|y", ChildTexts(dest));
    ASSERT_TRUE(RichTextUtilities::AppendBuffer(source, dest));
    EXPECT_EQ("x|a|b|y|a|b", ChildTexts(dest));
    EXPECT_NE(source.GetChild(0), dest.GetChild(1));
    EXPECT_EQ(&dest, dest.GetChild(1)->GetParent());

    // A box appended to itself doubles once.
    ASSERT_TRUE(RichTextUtilities::AppendBuffer(source, source));
    EXPECT_EQ("a|b|a|b", ChildTexts(source));
}

TEST(RichTextStructureTest, ParagraphTextAtEitherEnd)
{
    wxRichTextParagraph para;
    ASSERT_TRUE(RichTextUtilities::PrependParagraphText(&para, wxS("m")));
    ASSERT_TRUE(RichTextUtilities::PrependParagraphText(&para, wxS("a")));
    ASSERT_TRUE(RichTextUtilities::AppendParagraphText(&para, wxS("z")));
    EXPECT_EQ("a|m|z", ChildTexts(para));
    EXPECT_EQ(&para, para.GetChild(0)->GetParent());
    EXPECT_TRUE(para.GetChild(0)->GetAttributes().IsDefault());
    EXPECT_FALSE(RichTextUtilities::AppendParagraphText(static_cast<wxRichTextParagraph*>(nullptr), wxS("q")));
}

TEST(RichTextStructureTest, AppendParagraphTextMakesOneParagraphPerLine)
{
    wxRichTextBuffer box;
    box.Clear();
    ASSERT_TRUE(RichTextUtilities::AppendParagraphText(box, wxS("a\n\n  b \n"), wxS("Body")));
    EXPECT_EQ("a|b", ChildTexts(box));
    auto* second = dynamic_cast<wxRichTextParagraph*>(box.GetChild(1));
    ASSERT_TRUE(second);
    EXPECT_EQ("Body", second->GetAttributes().GetParagraphStyleName());

    ASSERT_TRUE(RichTextUtilities::AppendParagraphText(box, wxS("c"), wxEmptyString));
    EXPECT_FALSE(dynamic_cast<wxRichTextParagraph*>(box.GetChild(2))->GetAttributes().HasParagraphStyleName());

    ASSERT_TRUE(RichTextUtilities::PrependParagraph(box, new wxRichTextParagraph(wxS("first"))));
    ASSERT_TRUE(RichTextUtilities::AppendParagraph(box, new wxRichTextParagraph(wxS("last"))));
    EXPECT_EQ("first|a|b|c|last", ChildTexts(box));
    EXPECT_EQ("first", ChildTexts(*RichTextUtilities::GetFirstParagraph(box)));
    EXPECT_EQ("last", ChildTexts(*RichTextUtilities::GetLastParagraph(box)));
}

TEST(RichTextStructureTest, SiblingsAndNonEmptySiblings)
{
    NamedDoc doc;
    wxRichTextParagraph* p = doc.Para(&doc.buffer, wxS("P"));
    wxRichTextObject* a = doc.Text(p, wxS("A"));
    doc.Text(p, wxS("E"), wxEmptyString);
    doc.Add(p, Bookmark(), wxS("BM"));
    wxRichTextObject* b = doc.Text(p, wxS("B"));

    EXPECT_EQ("E", doc.Name(RichTextUtilities::GetNextSibling(a)));
    EXPECT_EQ("BM", doc.Name(RichTextUtilities::GetPreviousSibling(b)));
    EXPECT_EQ(nullptr, RichTextUtilities::GetNextSibling(b));
    EXPECT_EQ(nullptr, RichTextUtilities::GetPreviousSibling(a));
    EXPECT_EQ(nullptr, RichTextUtilities::GetNextSibling(&doc.buffer));
    EXPECT_EQ(b, RichTextUtilities::GetNextNonEmptySibling(a));
    EXPECT_EQ(a, RichTextUtilities::GetPreviousNonEmptySibling(b));
    EXPECT_EQ(nullptr, RichTextUtilities::GetNextNonEmptySibling(b));
}

TEST(RichTextStructureTest, FirstAndLastObjectsPassOverEmptyEndRuns)
{
    NamedDoc doc;
    EXPECT_EQ(nullptr, RichTextUtilities::GetFirstObject(doc.buffer));
    EXPECT_EQ(nullptr, RichTextUtilities::GetLastParagraph(doc.buffer));

    wxRichTextParagraph* only = doc.Para(&doc.buffer, wxS("P"));
    EXPECT_EQ(nullptr, RichTextUtilities::GetFirstObject(doc.buffer));
    wxRichTextObject* empty = doc.Text(only, wxS("E"), wxEmptyString);
    EXPECT_EQ(empty, RichTextUtilities::GetFirstObject(doc.buffer));
    EXPECT_EQ(empty, RichTextUtilities::GetLastObject(doc.buffer));

    wxRichTextObject* image = doc.Add(only, new wxRichTextImage, wxS("I"));
    doc.Text(only, wxS("E2"), wxEmptyString);
    EXPECT_EQ(image, RichTextUtilities::GetFirstObject(doc.buffer));
    EXPECT_EQ(image, RichTextUtilities::GetLastObject(doc.buffer));

    // A box as the last child makes "last paragraph" absent.
    doc.Add(&doc.buffer, new wxRichTextBox, wxS("B"));
    EXPECT_EQ(nullptr, RichTextUtilities::GetLastParagraph(doc.buffer));
    EXPECT_EQ(nullptr, RichTextUtilities::GetLastObject(doc.buffer));
}

TEST(RichTextStructureTest, FirstAndLastTextObjects)
{
    NamedDoc doc;
    wxRichTextParagraph* p = doc.Para(&doc.buffer, wxS("P"));
    EXPECT_EQ(nullptr, RichTextUtilities::GetFirstTextObject(p, false));
    doc.Add(p, new wxRichTextImage, wxS("I"));
    wxRichTextObject* empty = doc.Text(p, wxS("E"), wxEmptyString);
    wxRichTextObject* full = doc.Text(p, wxS("F"));
    wxRichTextObject* trailing = doc.Text(p, wxS("E2"), wxEmptyString);
    doc.Add(p, new wxRichTextImage, wxS("I2"));

    EXPECT_EQ(empty, RichTextUtilities::GetFirstTextObject(p, false));
    EXPECT_EQ(full, RichTextUtilities::GetFirstTextObject(p, true));
    EXPECT_EQ(trailing, RichTextUtilities::GetLastTextObject(p));
    EXPECT_EQ(nullptr, RichTextUtilities::GetLastTextObject(nullptr));
}

TEST(RichTextStructureTest, ClearImageDataReachesNestedImagesAndImageFields)
{
    wxImage picture(4, 4);
    wxRichTextImageBlock block;
    ASSERT_TRUE(block.MakeImageBlockDefaultQuality(picture, wxBITMAP_TYPE_PNG));

    NamedDoc doc;
    doc.BuildBoxDoc();
    auto* para = dynamic_cast<wxRichTextParagraph*>(doc.buffer.GetChild(0));
    ASSERT_TRUE(para);
    auto* box = dynamic_cast<wxRichTextBox*>(para->GetChild(1));
    ASSERT_TRUE(box);
    auto* nestedPara = dynamic_cast<wxRichTextParagraph*>(box->GetChild(0));
    ASSERT_TRUE(nestedPara);
    auto* nestedImage = new wxRichTextImage(block);
    nestedPara->AppendChild(nestedImage);
    auto* field = new wxRichTextImageField;
    field->GetImageBlock() = block;
    para->AppendChild(field);
    ASSERT_TRUE(nestedImage->GetImageBlock().IsOk());
    ASSERT_TRUE(field->GetImageBlock().IsOk());

    ASSERT_TRUE(RichTextUtilities::ClearImageData(doc.buffer));
    EXPECT_FALSE(nestedImage->GetImageBlock().IsOk());
    EXPECT_FALSE(field->GetImageBlock().IsOk());
}

TEST(RichTextStructureTest, ParagraphAtPositionSafeFallsBackToTheLastParagraph)
{
    EXPECT_EQ(nullptr, RichTextUtilities::GetParagraphAtPositionSafe(nullptr, 0, false));

    wxFrame frame(nullptr, wxID_ANY, wxS("test"));
    auto* ctrl = new wxRichTextCtrl(&frame);
    ctrl->GetBuffer().Clear();
    ctrl->GetBuffer().AddParagraph(wxS("one"));
    ctrl->GetBuffer().AddParagraph(wxS("two"));
    ctrl->GetBuffer().UpdateRanges();

    wxRichTextParagraph* first = RichTextUtilities::GetParagraphAtPositionSafe(ctrl, 1, false);
    ASSERT_TRUE(first);
    EXPECT_EQ("one", ChildTexts(*first));
    wxRichTextParagraph* past = RichTextUtilities::GetParagraphAtPositionSafe(ctrl, 500, false);
    ASSERT_TRUE(past);
    EXPECT_EQ("two", ChildTexts(*past));

    ctrl->GetBuffer().Clear();
    EXPECT_EQ(nullptr, RichTextUtilities::GetParagraphAtPositionSafe(ctrl, 0, false));
}

} // namespace
