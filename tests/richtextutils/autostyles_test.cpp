// Covers components/src/richtextutils/autostyles.cpp

#include <gtest/gtest.h>

#include "richtextutils/autostyles.h"
#include "richtextutils/richtextcontainer.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextevent.h"
#include "richtext/richtextstyles.h"

#include "../richtext/richtextedittestsupport.h"

#include <wx/frame.h>

namespace
{

TEST(AutomaticStylesHelperTest, AutomaticNamesJoinPartsWithSpacedPlus)
{
    const struct
    {
        const char* name;
        bool automatic;
    } cases[] = {
        {"Normal + Bold", true},
        {"Current + Underline", true},
        {"Heading 1 + Centre Alignment + Bold", true},
        {"Normal", false},
        {"", false},
        {"P 1", false},
        {"Table1", false},
        // A user's own name may hold a plus sign; it is not the engine's.
        {"C++ Code", false},
        {"A+B", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wxAutomaticStylesHelper::IsAutomaticStyle(wxString::FromUTF8(c.name)), c.automatic) << c.name;
}

TEST(AutomaticStylesHelperTest, OverBufferTheBufferIsTheFocusObject)
{
    wxRichTextBuffer buffer;
    wxAutomaticStylesHelper helper(&buffer);
    EXPECT_EQ(helper.GetBuffer(), &buffer);
    EXPECT_EQ(helper.GetRichTextCtrl(), nullptr);
    EXPECT_EQ(helper.GetEditorWindow(), nullptr);
    EXPECT_EQ(helper.GetFocusObject(), &buffer);

    wxAutomaticStylesHelper none(static_cast<wxRichTextBuffer*>(nullptr));
    EXPECT_EQ(none.GetBuffer(), nullptr);
    EXPECT_EQ(none.GetFocusObject(), nullptr);
}

TEST(AutomaticStylesHelperTest, OverContainerItsBufferHoldsTheStyles)
{
    wxRichTextBuffer buffer;
    buffer.AddParagraph(wxS("text"));
    auto* box = new wxRichTextParagraphLayoutBox;
    static_cast<wxRichTextCompositeObject*>(buffer.GetChildren().GetFirst()->GetData())->AppendChild(box);

    wxAutomaticStylesHelper helper(box);
    EXPECT_EQ(helper.GetBuffer(), &buffer);
    EXPECT_EQ(helper.GetRichTextCtrl(), nullptr);
    EXPECT_EQ(helper.GetContainer(), box);
    EXPECT_EQ(helper.GetFocusObject(), box);
}

class HelperOverControlTest : public ::testing::Test
{
protected:
    void SetUp() override { m_frame = new wxFrame(nullptr, wxID_ANY, wxS("test")); }
    void TearDown() override { delete m_frame; }

    wxFrame* m_frame = nullptr;
};

TEST_F(HelperOverControlTest, FindsTheEditorWindowAmongTheParents)
{
    auto* editor = new wxRichTextEditorContainerWindow(m_frame);
    auto* panel = new wxPanel(editor);
    auto* ctrl = new wxRichTextCtrl(panel, 77);

    wxAutomaticStylesHelper helper(ctrl);
    EXPECT_EQ(helper.GetRichTextCtrl(), ctrl);
    EXPECT_EQ(helper.GetBuffer(), &ctrl->GetBuffer());
    EXPECT_EQ(helper.GetEditorWindow(), editor);
    EXPECT_EQ(helper.GetFocusObject(), &ctrl->GetBuffer());

    auto* plain = new wxRichTextCtrl(m_frame, wxID_ANY);
    EXPECT_EQ(wxAutomaticStylesHelper(plain).GetEditorWindow(), nullptr);
}

TEST_F(HelperOverControlTest, FocusObjectFollowsTheControlUntilAContainerIsSet)
{
    auto* ctrl = new wxRichTextCtrl(m_frame, wxID_ANY);
    ctrl->GetBuffer().AddParagraph(wxS("text"));
    auto* cell = new wxRichTextParagraphLayoutBox;
    static_cast<wxRichTextCompositeObject*>(ctrl->GetBuffer().GetChildren().GetFirst()->GetData())
        ->AppendChild(cell);
    ctrl->StoreFocusObject(cell);

    wxAutomaticStylesHelper helper(ctrl);
    EXPECT_EQ(helper.GetFocusObject(), cell);

    helper.SetContainer(nullptr);
    ctrl->StoreFocusObject(&ctrl->GetBuffer());
    EXPECT_EQ(helper.GetFocusObject(), &ctrl->GetBuffer());
}

TEST_F(HelperOverControlTest, NotificationGoesToEveryHandlerOfTheBuffer)
{
    auto* ctrl = new wxRichTextCtrl(m_frame, 4321);
    wxRichTextBuffer buffer;
    rbtest::EventRecorder first;
    rbtest::EventRecorder second;
    buffer.AddEventHandler(&first);
    buffer.AddEventHandler(&second);
    wxRichTextStyleSheet sheet;

    wxAutomaticStylesHelper::NotifyStyleSheetChanged(buffer, ctrl, &sheet);
    wxAutomaticStylesHelper::NotifyStyleSheetChanged(buffer, nullptr, &sheet);

    for (const rbtest::EventRecorder* recorder : {&first, &second})
    {
        ASSERT_EQ(recorder->events.size(), 2u);
        const rbtest::RecordedEvent& withCtrl = recorder->events[0];
        EXPECT_EQ(withCtrl.type, wxEVT_RICHTEXT_STYLESHEET_CHANGED);
        EXPECT_EQ(withCtrl.id, 4321);
        EXPECT_EQ(withCtrl.object, ctrl);
        EXPECT_EQ(withCtrl.oldSheet, &sheet);
        EXPECT_EQ(withCtrl.newSheet, &sheet);
        EXPECT_EQ(recorder->events[1].id, -1);
        EXPECT_EQ(recorder->events[1].object, nullptr);
    }
    buffer.RemoveEventHandler(&first);
    buffer.RemoveEventHandler(&second);
}

TEST(RichTextEditorContainerWindowTest, IsKnownByRunTimeType)
{
    wxObject* made = wxCreateDynamicObject(wxS("wxRichTextEditorContainerWindow"));
    ASSERT_NE(made, nullptr);
    auto* editor = dynamic_cast<wxRichTextEditorContainerWindow*>(made);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetFontSizeIncrement(), 0);
    EXPECT_TRUE(editor->GetUseAutomaticStyles());
    delete made;
}

} // namespace
