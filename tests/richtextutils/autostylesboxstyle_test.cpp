// Covers components/src/richtextutils/autostylesboxstyle.cpp

#include <gtest/gtest.h>

#include "../richtext/richtextboxstyletestsupport.h"

#include "richtextutils/autostyles.h"
#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextimage.h"
#include "richtext/richtexttable.h"

namespace
{

wxRichTextAttr Padded(int tenthsMM)
{
    wxRichTextAttr attr;
    attr.GetTextBoxAttr().GetPadding().GetLeft().SetValue(tenthsMM, wxTEXT_ATTR_UNITS_TENTHS_MM);
    return attr;
}

wxString BoxStyleName(wxRichTextObject* obj)
{
    const wxRichTextAttr attr = RichTextUtilities::GetBoxAttributes(obj);
    return attr.GetTextBoxAttr().HasBoxStyleName() ? attr.GetTextBoxAttr().GetBoxStyleName() : wxString(wxS("-"));
}

/**
    A control whose buffer holds, with the sheet's box styles "Frame" (a
    border and 1 mm padding, based on "Padded") and "Shaded" (red):
      paragraph 0: "ab" [text box] "cd" [image] [text box] [table] "ef"
      paragraph 1: "gh" [text box]
*/
class BoxStyleTest : public rstest::ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        auto* padded = new wxRichTextBoxStyleDefinition(wxS("Padded"));
        padded->SetStyle(Padded(10));
        m_sheet.AddBoxStyle(padded);
        auto* frame = new wxRichTextBoxStyleDefinition(wxS("Frame"));
        frame->SetBaseStyle(wxS("Padded"));
        frame->GetStyle().GetTextBoxAttr().GetBorder().SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
        frame->GetStyle().GetTextBoxAttr().GetBorder().SetColour(*wxBLACK);
        m_sheet.AddBoxStyle(frame);
        auto* shaded = new wxRichTextBoxStyleDefinition(wxS("Shaded"));
        shaded->GetStyle().SetBackgroundColour(*wxRED);
        m_sheet.AddBoxStyle(shaded);
        Buffer().SetStyleSheet(&m_sheet);

        Buffer().Clear();
        m_first = rstest::AddParagraph(Buffer(), {{wxS("ab"), wxRichTextAttr()}});
        AddTextBox(m_first, wxS("one"));
        m_first->AppendChild(new wxRichTextPlainText(wxS("cd"), m_first));
        m_first->AppendChild(new wxRichTextImage(wxImage(2, 2), m_first));
        AddTextBox(m_first, wxS("two"));
        auto* table = new wxRichTextTable(m_first);
        table->CreateTable(1, 1);
        m_first->AppendChild(table);
        m_first->AppendChild(new wxRichTextPlainText(wxS("ef"), m_first));
        m_second = rstest::AddParagraph(Buffer(), {{wxS("gh"), wxRichTextAttr()}});
        AddTextBox(m_second, wxS("three"));
        Buffer().UpdateRanges();
        m_ctrl->LayoutContent();
    }

    void AddTextBox(wxRichTextParagraph* para, const wxString& text)
    {
        auto* box = new wxRichTextBox(para);
        box->SetAttributes(Padded(5));
        rstest::AddParagraph(*box, {{text, wxRichTextAttr()}});
        para->AppendChild(box);
    }

    /// The first paragraph, in the control's range form.
    wxRichTextRange FirstParagraphRange() const { return wxRichTextRange(0, m_second->GetRange().GetStart()); }

    /// Box style names of the objects that can carry one, in order:
    /// text box, image, text box, table | text box.
    wxString Names()
    {
        const size_t objects[] = {1, 3, 4, 5};
        wxString names;
        for (size_t i : objects)
            names += BoxStyleName(m_first->GetChild(i)) + wxS(",");
        return names + wxS("|") + BoxStyleName(m_second->GetChild(1));
    }

    size_t LastCommandActions()
    {
        wxList& commands = Commands().GetCommands();
        return commands.IsEmpty() ? 0 : static_cast<wxRichTextCommand*>(commands.GetLast()->GetData())->GetActions().GetCount();
    }

    wxRichTextAttr Merged(const wxString& name)
    {
        return m_sheet.FindBoxStyle(name)->GetStyleMergedWithBase(&m_sheet);
    }

    wxRichTextStyleSheet m_sheet;
    wxRichTextParagraph* m_first = nullptr;
    wxRichTextParagraph* m_second = nullptr;
};

TEST_F(BoxStyleTest, BoxesAndImagesOfTheRangeTakeTheStyleInOneUndoableStep)
{
    const auto before = rstest::Snapshot(Buffer());
    wxAutomaticStylesHelper helper(m_ctrl);
    ASSERT_TRUE(helper.SetBoxStyle(FirstParagraphRange(), m_sheet.FindBoxStyle(wxS("Frame")),
                                   wxRICHTEXT_SETSTYLE_WITH_UNDO));

    // Tables and objects outside the range keep their box attributes.
    EXPECT_EQ(Names(), wxS("Frame,Frame,Frame,-,|-"));
    for (size_t i : {1, 3, 4})
        EXPECT_TRUE(RichTextUtilities::BoxAttributesEq(m_first->GetChild(i)->GetAttributes(), Merged(wxS("Frame"))));
    EXPECT_EQ(LastCommandName(), wxS("Change Box Style"));
    EXPECT_EQ(Commands().GetCommands().GetCount(), 1u);
    EXPECT_EQ(LastCommandActions(), 3u);
    const auto after = rstest::Snapshot(Buffer());

    Commands().Undo();
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));
    Commands().Redo();
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *after));
}

TEST_F(BoxStyleTest, WithoutDefinitionObjectsLoseTheirBoxStyleAndKeepTheirFormatting)
{
    wxAutomaticStylesHelper helper(m_ctrl);
    ASSERT_TRUE(helper.SetBoxStyle(wxRichTextRange(0, 3), m_sheet.FindBoxStyle(wxS("Shaded")), 0));
    ASSERT_EQ(Names(), wxS("Shaded,-,-,-,|-"));
    const auto before = rstest::Snapshot(Buffer());

    ASSERT_TRUE(helper.SetBoxStyle(FirstParagraphRange(), nullptr, wxRICHTEXT_SETSTYLE_WITH_UNDO));
    EXPECT_EQ(Names(), wxS("-,-,-,-,|-"));
    const wxRichTextAttr& box = m_first->GetChild(1)->GetAttributes();
    EXPECT_EQ(box.GetBackgroundColour(), *wxRED);
    EXPECT_FALSE(box.GetTextBoxAttr().HasBoxStyleName());
    // Only the object that had a box style changed.
    EXPECT_EQ(LastCommandActions(), 1u);

    Commands().Undo();
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));
}

TEST_F(BoxStyleTest, WithoutUndoBitOrControlObjectsChangeDirectly)
{
    // An image field keeps its box formatting in its properties.
    auto* field = new wxRichTextImageField(wxEmptyString, m_second);
    m_second->AppendChild(field);
    Buffer().UpdateRanges();
    const wxRichTextRange all(0, Buffer().GetOwnRange().GetEnd());

    wxAutomaticStylesHelper withControl(m_ctrl);
    ASSERT_TRUE(withControl.SetBoxStyle(all, m_sheet.FindBoxStyle(wxS("Shaded")), 0));
    EXPECT_EQ(Names(), wxS("Shaded,Shaded,Shaded,-,|Shaded"));
    EXPECT_EQ(BoxStyleName(field), wxS("Shaded"));
    EXPECT_EQ(RichTextUtilities::GetBoxAttributes(field).GetBackgroundColour(), *wxRED);
    EXPECT_EQ(Commands().GetCommands().GetCount(), 0u);

    // A buffer on its own has no control to record undo with.
    wxRichTextBuffer buffer;
    buffer.SetStyleSheet(&m_sheet);
    buffer.Copy(Buffer());
    wxAutomaticStylesHelper withoutControl(&buffer);
    ASSERT_TRUE(withoutControl.SetBoxStyle(all, nullptr, wxRICHTEXT_SETSTYLE_WITH_UNDO));
    EXPECT_EQ(BoxStyleName(rstest::Para(buffer, 0)->GetChild(1)), wxS("-"));
    EXPECT_EQ(BoxStyleName(rstest::Para(buffer, 1)->GetChild(2)), wxS("-"));
    EXPECT_EQ(buffer.GetCommandProcessor()->GetCommands().GetCount(), 0u);
}

TEST_F(BoxStyleTest, NoSheetOrAnEmptyRangeChangesNothing)
{
    const auto before = rstest::Snapshot(Buffer());
    wxRichTextBoxStyleDefinition* frame = m_sheet.FindBoxStyle(wxS("Frame"));
    wxAutomaticStylesHelper helper(m_ctrl);

    EXPECT_FALSE(helper.SetBoxStyle(wxRichTextRange(2, 2), frame, wxRICHTEXT_SETSTYLE_WITH_UNDO));
    EXPECT_FALSE(helper.SetBoxStyle(wxRICHTEXT_NONE, frame, wxRICHTEXT_SETSTYLE_WITH_UNDO));

    wxAutomaticStylesHelper noBuffer(static_cast<wxRichTextBuffer*>(nullptr));
    EXPECT_FALSE(noBuffer.SetBoxStyle(FirstParagraphRange(), frame, 0));

    Buffer().SetStyleSheet(nullptr);
    EXPECT_FALSE(helper.SetBoxStyle(FirstParagraphRange(), frame, wxRICHTEXT_SETSTYLE_WITH_UNDO));
    Buffer().SetStyleSheet(&m_sheet);

    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));
    EXPECT_EQ(Commands().GetCommands().GetCount(), 0u);
}

TEST_F(BoxStyleTest, ApplyBoxStyleStylesTheSelection)
{
    m_ctrl->SetSelectionRange(wxRichTextRange(3, 6));
    wxAutomaticStylesHelper helper(m_ctrl);
    ASSERT_TRUE(helper.ApplyBoxStyle(m_sheet.FindBoxStyle(wxS("Shaded"))));
    EXPECT_EQ(Names(), wxS("-,Shaded,-,-,|-"));
    EXPECT_EQ(LastCommandName(), wxS("Change Box Style"));

    // Without a control there is no selection to style.
    wxAutomaticStylesHelper noControl(static_cast<wxRichTextParagraphLayoutBox*>(&Buffer()));
    EXPECT_FALSE(noControl.ApplyBoxStyle(m_sheet.FindBoxStyle(wxS("Frame"))));
    EXPECT_EQ(Names(), wxS("-,Shaded,-,-,|-"));
}

} // namespace
