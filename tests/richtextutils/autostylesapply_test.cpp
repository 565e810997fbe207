// Covers components/src/richtextutils/autostylesapply.cpp

#include "autostylesapplytestsupport.h"

#include "richtext/richtextctrl.h"
#include "richtext/richtexttable.h"

#include <wx/frame.h>

namespace
{

using astest::ParagraphStyle;
using astest::RunStyles;
using rstest::Bold;

// The fixture's buffer is the one of an editing control in a frame.
class ApplyControlTest : public astest::ApplyFixture
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("test"));
        m_ctrl = new wxRichTextCtrl(m_frame, wxID_ANY);
        ApplyFixture::SetUp();
        m_para = AddParagraph({{wxS("Hello world"), wxRichTextAttr()}});
        m_ctrl->SetCaretPosition(2);
    }

    void TearDown() override
    {
        ApplyFixture::TearDown();
        delete m_frame;
    }

    wxRichTextBuffer& Buffer() override { return m_ctrl->GetBuffer(); }
    wxCommandProcessor& Commands() { return *Buffer().GetCommandProcessor(); }

    wxFrame* m_frame = nullptr;
    wxRichTextCtrl* m_ctrl = nullptr;
    wxRichTextParagraph* m_para = nullptr;
};

TEST_F(ApplyControlTest, OneUndoableChangeThatUndoAndRedoReplay)
{
    const auto before = rstest::Snapshot(Buffer());
    wxAutomaticStylesHelper helper(m_ctrl);
    ASSERT_TRUE(helper.SetStyle(wxRichTextRange(6, 11), Bold()));

    ASSERT_EQ(Commands().GetCommands().GetCount(), 1u);
    EXPECT_EQ(static_cast<wxCommand*>(Commands().GetCommands().GetLast()->GetData())->GetName(),
              wxS("Change Style"));
    EXPECT_EQ(RunStyles(rstest::Para(Buffer(), 0)), wxS("-|Current + Bold"));
    const auto after = rstest::Snapshot(Buffer());

    // The event names the control and the sheet.
    ASSERT_EQ(SheetChangedEvents(), 1u);
    for (const rbtest::RecordedEvent& event : m_events.events)
    {
        if (event.type != wxEVT_RICHTEXT_STYLESHEET_CHANGED)
            continue;
        EXPECT_EQ(event.object, m_ctrl);
        EXPECT_EQ(event.oldSheet, &m_sheet);
        EXPECT_EQ(event.newSheet, &m_sheet);
    }

    Commands().Undo();
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));
    Commands().Redo();
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *after));
}

TEST_F(ApplyControlTest, ApplyToSelectionFormatsTheSelectionOrTheCaretParagraph)
{
    wxAutomaticStylesHelper helper(m_ctrl);
    m_ctrl->SetSelection(6, 11);
    EXPECT_EQ(helper.GetSelectionOrParagraphRange(), wxRichTextRange(6, 11));
    ASSERT_TRUE(helper.ApplyToSelection(Bold()));
    EXPECT_EQ(RunStyles(rstest::Para(Buffer(), 0)), wxS("-|Current + Bold"));

    // Without a selection, the paragraph at the caret.
    m_ctrl->SelectNone();
    EXPECT_EQ(helper.GetSelectionOrParagraphRange(), wxRichTextRange(0, 12));
    ASSERT_TRUE(helper.ApplyToSelection(rstest::Aligned(wxTEXT_ALIGNMENT_CENTRE)));
    EXPECT_EQ(ParagraphStyle(rstest::Para(Buffer(), 0)), wxS("Normal + Centre Alignment"));
}

TEST_F(ApplyControlTest, CharactersOnlyWithoutSelectionSetsTheTypingStyle)
{
    const auto before = rstest::Snapshot(Buffer());
    wxAutomaticStylesHelper helper(m_ctrl);
    ASSERT_TRUE(helper.ApplyToSelection(Bold(), wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY));
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));
    EXPECT_EQ(Commands().GetCommands().GetCount(), 0u);
    EXPECT_EQ(m_ctrl->GetDefaultStyleEx().GetFontWeight(), wxFONTWEIGHT_BOLD);
}

TEST_F(ApplyControlTest, SelectedTableCellsChangeInOneBatch)
{
    wxRichTextParagraph* holder = AddParagraph({});
    wxRichTextTable* table = new wxRichTextTable(holder);
    table->CreateTable(1, 3);
    for (int col = 0; col < 3; col++)
    {
        wxRichTextCell* cell = table->GetCell(0, col);
        cell->Clear();
        rstest::AddParagraph(*cell, {{wxS("cell"), wxRichTextAttr()}}, astest::NormalParagraph(m_sheet));
    }
    holder->AppendChild(table);
    Buffer().UpdateRanges();

    wxRichTextSelection selection(wxRichTextRange(0, 0), table);
    selection.Add(wxRichTextRange(2, 2));
    m_ctrl->SetSelection(selection);
    ASSERT_FALSE(m_ctrl->HasSelection());

    wxAutomaticStylesHelper helper(m_ctrl);
    ASSERT_TRUE(helper.ApplyToSelection(Bold()));
    EXPECT_EQ(RunStyles(rstest::Para(*table->GetCell(0, 0), 0)), wxS("Current + Bold"));
    EXPECT_EQ(RunStyles(rstest::Para(*table->GetCell(0, 1), 0)), wxS("-"));
    EXPECT_EQ(RunStyles(rstest::Para(*table->GetCell(0, 2), 0)), wxS("Current + Bold"));
    EXPECT_EQ(helper.GetContainer(), table->GetCell(0, 2));
    ASSERT_EQ(Commands().GetCommands().GetCount(), 1u);
    EXPECT_EQ(static_cast<wxCommand*>(Commands().GetCommands().GetLast()->GetData())->GetName(),
              wxS("Change Style"));

    // One cell: no batch around it, still one step.
    wxRichTextSelection one(wxRichTextRange(1, 1), table);
    m_ctrl->SetSelection(one);
    wxAutomaticStylesHelper second(m_ctrl);
    ASSERT_TRUE(second.ApplyToSelection(Bold()));
    EXPECT_EQ(RunStyles(rstest::Para(*table->GetCell(0, 1), 0)), wxS("Current + Bold"));
    EXPECT_EQ(Commands().GetCommands().GetCount(), 2u);
}

TEST(ApplyWithoutSheet, SetStyleAndLookupsNeedABufferWithASheet)
{
    wxRichTextBuffer buffer;
    rstest::AddParagraph(buffer, {{wxS("Hello"), wxRichTextAttr()}});
    const auto before = rstest::Snapshot(buffer);

    wxAutomaticStylesHelper helper(&buffer);
    EXPECT_FALSE(helper.SetStyle(wxRichTextRange(0, 5), Bold()));
    EXPECT_TRUE(rstest::SameParagraphs(buffer, *before));
    EXPECT_FALSE(helper.ApplyToSelection(Bold()));
    bool created = false;
    EXPECT_EQ(helper.FindOrCreateAutoParagraphStyle(Bold(), wxS("Normal"), created), nullptr);
    EXPECT_EQ(helper.FindOrCreateAutoCharacterStyle(Bold(), wxEmptyString, created), nullptr);

    wxAutomaticStylesHelper noBuffer(static_cast<wxRichTextBuffer*>(nullptr));
    EXPECT_FALSE(noBuffer.SetStyle(wxRichTextRange(0, 5), Bold()));
    EXPECT_EQ(noBuffer.GetSelectionOrParagraphRange(), wxRichTextRange(0, 0));
}

TEST(ApplyEquality, BoxBlindPartialEquality)
{
    wxRichTextAttr a = Bold();
    a.GetTextBoxAttr().GetPadding().GetLeft().SetValue(10, wxTEXT_ATTR_UNITS_TENTHS_MM);
    wxRichTextAttr b = Bold();
    b.SetFontStyle(wxFONTSTYLE_ITALIC);

    // Over the weight only: equal whatever the box attributes say.
    EXPECT_TRUE(wxTextAttrEqPartialNoBoxAttr(a, b, wxTEXT_ATTR_FONT_WEIGHT));
    // Over weight and italic: the first set lacks italic.
    EXPECT_FALSE(wxTextAttrEqPartialNoBoxAttr(a, b, wxTEXT_ATTR_FONT_WEIGHT | wxTEXT_ATTR_FONT_ITALIC));
    EXPECT_TRUE(wxTextAttrEqPartialNoBoxAttr(b, a, wxTEXT_ATTR_FONT_WEIGHT));
    EXPECT_TRUE(wxTextAttrEqPartialNoBoxAttr(a, b, 0));
}

} // namespace
