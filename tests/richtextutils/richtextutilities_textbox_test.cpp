// Covers components/src/richtextutils/richtextutilities_textbox.cpp

#include <gtest/gtest.h>

#include "../richtext/richtextboxstyletestsupport.h"
#include "../richtext/richtextedittestsupport.h"

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextimage.h"
#include "richtext/richtexttable.h"

namespace
{

wxTextAttrDimension TenthsMM(int value)
{
    return wxTextAttrDimension(value, wxTEXT_ATTR_UNITS_TENTHS_MM);
}

wxRichTextBox* FirstBox(const wxRichTextParagraphLayoutBox& container)
{
    for (size_t i = 0; i < container.GetChildCount(); i++)
    {
        const wxRichTextParagraph* para = rstest::Para(container, i);
        for (size_t j = 0; para && j < para->GetChildCount(); j++)
            if (wxRichTextBox* box = dynamic_cast<wxRichTextBox*>(para->GetChild(j)))
                return box;
    }
    return nullptr;
}

size_t BoxCount(const wxRichTextParagraphLayoutBox& container)
{
    size_t count = 0;
    for (size_t i = 0; i < container.GetChildCount(); i++)
    {
        const wxRichTextParagraph* para = rstest::Para(container, i);
        for (size_t j = 0; para && j < para->GetChildCount(); j++)
            if (dynamic_cast<wxRichTextBox*>(para->GetChild(j)))
                count++;
    }
    return count;
}

// An editing control showing "Hello" in the paragraph style "Normal", with
// the caret at the end, and a sheet that also has the box style "Frame".
class TextBoxTest : public rstest::ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();

        wxRichTextParagraphStyleDefinition* normal = new wxRichTextParagraphStyleDefinition(wxS("Normal"));
        normal->SetStyle(rstest::Aligned(wxTEXT_ALIGNMENT_LEFT));
        m_sheet.AddParagraphStyle(normal);
        m_frame = new wxRichTextBoxStyleDefinition(wxS("Frame"));
        wxRichTextAttr frameAttr;
        frameAttr.GetTextBoxAttr().GetPadding().GetLeft() = TenthsMM(5);
        m_frame->SetStyle(frameAttr);
        m_sheet.AddBoxStyle(m_frame);
        Buffer().SetStyleSheet(&m_sheet);

        Buffer().Clear();
        wxRichTextAttr paraAttr;
        paraAttr.SetParagraphStyleName(wxS("Normal"));
        rstest::AddParagraph(Buffer(), {{wxS("Hello"), wxRichTextAttr()}}, paraAttr);
        m_ctrl->SetCaretPosition(4);
    }

    void TearDown() override
    {
        ControlFixture::TearDown();
    }

    wxRichTextStyleSheet m_sheet;
    wxRichTextBoxStyleDefinition* m_frame = nullptr;
};

TEST_F(TextBoxTest, InsertWithoutSelectionAddsFormattedPlaceholderBoxAndSelectsIt)
{
    ASSERT_TRUE(RichTextUtilities::InsertTextBox(m_ctrl, wxEmptyString));

    wxRichTextBox* box = FirstBox(Buffer());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetText(), wxS("Text box"));
    ASSERT_EQ(box->GetChildCount(), 1u);
    EXPECT_EQ(rstest::Para(*box, 0)->GetAttributes().GetParagraphStyleName(), wxS("Normal"));
    EXPECT_EQ(rstest::Para(*box, 0)->GetAttributes().GetAlignment(), wxTEXT_ALIGNMENT_LEFT);

    EXPECT_EQ(m_ctrl->GetFocusObject(), box);
    ASSERT_TRUE(m_ctrl->HasSelection());
    EXPECT_EQ(box->GetTextForRange(m_ctrl->GetInternalSelectionRange()), wxS("Text box"));

    const wxTextBoxAttr& attr = box->GetAttributes().GetTextBoxAttr();
    for (const wxTextAttrDimension* padding : {&attr.GetLeftPadding(), &attr.GetTopPadding(),
                                               &attr.GetRightPadding(), &attr.GetBottomPadding()})
        EXPECT_EQ(*padding, TenthsMM(20));
    for (const wxTextAttrBorder* border : {&attr.GetLeftBorder(), &attr.GetTopBorder(), &attr.GetRightBorder(),
                                           &attr.GetBottomBorder()})
    {
        EXPECT_EQ(border->GetWidth(), wxTextAttrDimension(100, wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT));
        EXPECT_EQ(border->GetStyle(), wxTEXT_BOX_ATTR_BORDER_SOLID);
        EXPECT_EQ(border->GetColour(), *wxBLACK);
    }

    EXPECT_EQ(LastCommandName(), wxS("Insert Text Box"));
    m_ctrl->SetFocusObject(&Buffer());
    Commands().Undo();
    EXPECT_EQ(BoxCount(Buffer()), 0u);
    EXPECT_EQ(Buffer().GetText(), wxS("Hello"));
}

TEST_F(TextBoxTest, InsertWithSelectionMovesTheSelectedTextIntoTheBox)
{
    m_ctrl->SetSelection(2, 5);
    ASSERT_TRUE(RichTextUtilities::InsertTextBox(m_ctrl, wxS("Frame")));

    wxRichTextBox* box = FirstBox(Buffer());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetText(), wxS("llo"));
    EXPECT_EQ(rstest::Runs(rstest::Para(Buffer(), 0)), wxS("He"));
    EXPECT_EQ(box->GetAttributes().GetTextBoxAttr().GetLeftPadding(), TenthsMM(5));
    EXPECT_FALSE(RichTextUtilities::HasBorders(box->GetAttributes()));
    EXPECT_EQ(m_ctrl->GetFocusObject(), box);
    EXPECT_EQ(Commands().GetCommands().GetCount(), 1u);
}

TEST_F(TextBoxTest, BoxStyleGoesToTheFocusedBoxAsOneUndoableChange)
{
    ASSERT_TRUE(RichTextUtilities::InsertTextBox(m_ctrl, wxEmptyString));
    m_ctrl->SelectNone();

    ASSERT_TRUE(RichTextUtilities::IntelligentlyApplyTextBoxStyle(m_ctrl, m_frame));
    EXPECT_EQ(LastCommandName(), wxS("Change Box Style"));
    wxRichTextBox* box = FirstBox(Buffer());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetAttributes().GetTextBoxAttr().GetLeftPadding(), TenthsMM(5));
    EXPECT_FALSE(RichTextUtilities::HasBorders(box->GetAttributes()));
    EXPECT_EQ(box->GetText(), wxS("Text box"));

    Commands().Undo();
    box = FirstBox(Buffer());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetAttributes().GetTextBoxAttr().GetLeftPadding(), TenthsMM(20));
    EXPECT_TRUE(RichTextUtilities::HasBorders(box->GetAttributes()));

    // Asked for a new box, or with nothing boxed in reach, a box is added.
    m_ctrl->SetFocusObject(&Buffer());
    ASSERT_TRUE(RichTextUtilities::IntelligentlyApplyTextBoxStyle(m_ctrl, m_frame, true));
    EXPECT_EQ(BoxCount(Buffer()), 2u);
    m_ctrl->SetFocusObject(&Buffer());
    m_ctrl->SetCaretPosition(0);
    ASSERT_TRUE(RichTextUtilities::IntelligentlyApplyTextBoxStyle(m_ctrl, m_frame));
    EXPECT_EQ(BoxCount(Buffer()), 3u);
}

TEST_F(TextBoxTest, SelectionContainsBoxObjectOnlyWhenTheSelectionOverlapsOne)
{
    wxRichTextParagraph* para = rstest::Para(Buffer(), 0);
    para->InsertChild(new wxRichTextImage(wxImage(4, 4)), nullptr);
    para->InsertChild(new wxRichTextPlainText(wxS("ab")), nullptr);
    Buffer().UpdateRanges(); // "ab", image at 2, "Hello" from 3

    EXPECT_FALSE(RichTextUtilities::SelectionContainsBoxObject(m_ctrl));
    m_ctrl->SetSelection(0, 2);
    EXPECT_FALSE(RichTextUtilities::SelectionContainsBoxObject(m_ctrl));
    m_ctrl->SetSelection(1, 3);
    EXPECT_TRUE(RichTextUtilities::SelectionContainsBoxObject(m_ctrl));
    m_ctrl->SetSelection(4, 7);
    EXPECT_FALSE(RichTextUtilities::SelectionContainsBoxObject(m_ctrl));
    EXPECT_FALSE(RichTextUtilities::SelectionContainsBoxObject(nullptr));
}

TEST(TextBox, RemoveBoxUnwrapsItsParagraphsAfterTheHoldingParagraph)
{
    wxRichTextBuffer buffer;
    wxRichTextParagraph* holder = rstest::AddParagraph(buffer, {{wxS("A"), wxRichTextAttr()}});
    rstest::AddParagraph(buffer, {{wxS("D"), wxRichTextAttr()}});
    wxRichTextBox* box = new wxRichTextBox(holder);
    rstest::AddParagraph(*box, {{wxS("B"), wxRichTextAttr()}});
    rstest::AddParagraph(*box, {{wxS("C"), wxRichTextAttr()}});
    holder->AppendChild(box);
    buffer.UpdateRanges();

    ASSERT_TRUE(RichTextUtilities::RemoveBox(box));
    EXPECT_EQ(rbtest::Paragraphs(buffer), wxS("A|B|C|D"));
    ASSERT_EQ(buffer.GetChildCount(), 4u);
    EXPECT_EQ(rstest::Para(buffer, 0)->GetChildCount(), 1u);
    EXPECT_EQ(rstest::Para(buffer, 3)->GetRange(), wxRichTextRange(6, 7));

    // Last paragraph: the box's paragraphs are appended.
    wxRichTextParagraph* last = rstest::Para(buffer, 3);
    wxRichTextBox* tail = new wxRichTextBox(last);
    rstest::AddParagraph(*tail, {{wxS("E"), wxRichTextAttr()}});
    last->AppendChild(tail);
    buffer.UpdateRanges();
    ASSERT_TRUE(RichTextUtilities::RemoveBox(tail));
    EXPECT_EQ(rbtest::Paragraphs(buffer), wxS("A|B|C|D|E"));

    wxRichTextBox loose;
    EXPECT_FALSE(RichTextUtilities::RemoveBox(&loose));
    EXPECT_FALSE(RichTextUtilities::RemoveBox(nullptr));
}

TEST(TextBox, SingleObjectsOfAParagraph)
{
    wxRichTextBuffer buffer;
    auto makePara = [&](std::initializer_list<wxRichTextObject*> children) {
        wxRichTextParagraph* para = new wxRichTextParagraph(&buffer);
        for (wxRichTextObject* child : children)
            para->AppendChild(child);
        buffer.AppendChild(para);
        return para;
    };
    auto bookmark = []() {
        wxRichTextField* field = new wxRichTextField(wxS("bookmark"));
        field->GetProperties().SetProperty(wxS("object-name"), wxS("bookmark"));
        return field;
    };
    auto table = []() {
        wxRichTextTable* t = new wxRichTextTable;
        t->CreateTable(1, 1);
        return t;
    };

    wxRichTextBox* box = new wxRichTextBox;
    wxRichTextParagraph* boxAndBookmark = makePara({new wxRichTextPlainText(wxEmptyString), box, bookmark()});
    EXPECT_EQ(RichTextUtilities::FindSingleBox(boxAndBookmark), box);
    EXPECT_EQ(RichTextUtilities::FindSingleImage(boxAndBookmark), nullptr);

    wxRichTextParagraph* boxAndText = makePara({new wxRichTextBox, new wxRichTextPlainText(wxS("x"))});
    EXPECT_EQ(RichTextUtilities::FindSingleBox(boxAndText), nullptr);

    wxRichTextParagraph* twoBoxes = makePara({new wxRichTextBox, new wxRichTextBox});
    EXPECT_EQ(RichTextUtilities::FindSingleBox(twoBoxes), nullptr);

    wxRichTextTable* onlyTable = table();
    wxRichTextParagraph* tablePara = makePara({bookmark(), onlyTable});
    EXPECT_EQ(RichTextUtilities::FindSingleBox(tablePara), nullptr);
    EXPECT_EQ(RichTextUtilities::FindTable(tablePara), onlyTable);
    EXPECT_EQ(RichTextUtilities::FindTable(boxAndBookmark), nullptr);

    wxRichTextImage* image = new wxRichTextImage(wxImage(2, 2));
    wxRichTextParagraph* imagePara = makePara({image, new wxRichTextPlainText(wxEmptyString)});
    EXPECT_EQ(RichTextUtilities::FindSingleImage(imagePara), image);
    wxRichTextParagraph* imageAndField = makePara({new wxRichTextImage(wxImage(2, 2)), new wxRichTextField});
    EXPECT_EQ(RichTextUtilities::FindSingleImage(imageAndField), nullptr);
    EXPECT_EQ(RichTextUtilities::FindSingleImage(nullptr), nullptr);
}

TEST(TextBox, StyleIncludingBoxCombinesWithTheContainer)
{
    wxRichTextBuffer buffer;
    wxRichTextAttr basic;
    basic.SetFontPointSize(10);
    basic.GetTextBoxAttr().GetPadding().GetLeft() = TenthsMM(9);
    buffer.SetBasicStyle(basic);

    wxRichTextAttr runAttr = rstest::Bold();
    runAttr.GetTextBoxAttr().GetMargins().GetTop() = TenthsMM(7);
    rstest::AddParagraph(buffer, {{wxS("ab"), runAttr}}, rstest::Aligned(wxTEXT_ALIGNMENT_CENTRE));

    // Paragraph formatting: the container's without its box part.
    wxRichTextAttr paraAttr = rstest::Aligned(wxTEXT_ALIGNMENT_LEFT);
    ASSERT_TRUE(RichTextUtilities::GetStyleIncludingBox(&buffer, 1, paraAttr, true));
    EXPECT_EQ(paraAttr.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(paraAttr.GetFontSize(), 10);
    EXPECT_TRUE(paraAttr.GetTextBoxAttr().IsDefault());

    wxRichTextAttr ownPara = rstest::Aligned(wxTEXT_ALIGNMENT_LEFT);
    ASSERT_TRUE(RichTextUtilities::GetStyleIncludingBox(&buffer, 1, ownPara, false));
    EXPECT_FALSE(ownPara.HasFontPointSize());

    // Character formatting: the run over its paragraph, box part included.
    wxRichTextAttr runStyle;
    ASSERT_TRUE(RichTextUtilities::GetStyleIncludingBox(&buffer, 1, runStyle, true));
    EXPECT_EQ(runStyle.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(runStyle.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(runStyle.GetTextBoxAttr().GetTopMargin(), TenthsMM(7));

    wxRichTextAttr nothing;
    EXPECT_FALSE(RichTextUtilities::GetStyleIncludingBox(&buffer, 50, nothing, true));
    EXPECT_FALSE(RichTextUtilities::GetStyleIncludingBox(static_cast<wxRichTextCtrl*>(nullptr), 0, nothing));
}

} // namespace
