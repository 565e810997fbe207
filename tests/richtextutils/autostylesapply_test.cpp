// Covers components/src/richtextutils/autostylesapply.cpp

#include "autostylesapplytestsupport.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtexttable.h"

#include <wx/dcmemory.h>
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

// With undo each call's change is an action that puts new paragraphs in
// place of the old ones: a sequence still formats each paragraph once, as
// one undoable step per call.
TEST_F(ApplyControlTest, SequenceWithUndoFormatsEveryParagraph)
{
    AddParagraph({{wxS("Second"), wxRichTextAttr()}});
    AddParagraph({{wxS("Third"), wxRichTextAttr()}});

    wxAutomaticStylesHelper helper(m_ctrl);
    helper.BeginSequence();
    for (size_t i = 0; i < 3; i++)
        ASSERT_TRUE(helper.SetStyle(Para(i)->GetRange().FromInternal(), Bold()));
    helper.EndSequence();

    for (size_t i = 0; i < 3; i++)
        EXPECT_EQ(RunStyles(Para(i)), wxS("Current + Bold")) << i;
    EXPECT_EQ(Commands().GetCommands().GetCount(), 3u);
}

class ApplyBufferTest : public astest::ApplyFixture
{
protected:
    // Four paragraphs, the third of two runs.
    void Build()
    {
        Buffer().Clear();
        AddParagraph({{wxS("One"), wxRichTextAttr()}});
        AddParagraph({{wxS("Two"), wxRichTextAttr()}});
        AddParagraph({{wxS("Three "), wxRichTextAttr()}, {wxS("and more"), rstest::Italic()}});
        AddParagraph({{wxS("Four"), wxRichTextAttr()}});
        Buffer().UpdateRanges();
    }

    // Formats paragraph by paragraph, going back and spanning paragraphs
    // on the way.
    void FormatInTurns(wxAutomaticStylesHelper& helper)
    {
        const wxRichTextAttr attrs[] = {Bold(), rstest::Aligned(wxTEXT_ALIGNMENT_CENTRE), rstest::Italic(),
                                        rstest::Aligned(wxTEXT_ALIGNMENT_RIGHT), Bold()};
        const wxRichTextRange ranges[] = {Para(1)->GetRange(), Para(3)->GetRange(), Para(0)->GetRange(),
                                          wxRichTextRange(Para(1)->GetRange().GetStart(), Para(2)->GetRange().GetEnd()),
                                          wxRichTextRange(Para(2)->GetRange().GetStart() + 2, Para(2)->GetRange().GetEnd())};
        for (size_t i = 0; i < WXSIZEOF(ranges); i++)
            ASSERT_TRUE(helper.SetStyle(ranges[i].FromInternal(), attrs[i], wxRICHTEXT_SETSTYLE_NONE)) << i;
    }
};

TEST_F(ApplyBufferTest, SequenceFormatsAsSingleCallsDo)
{
    Build();
    wxAutomaticStylesHelper single(&Buffer());
    FormatInTurns(single);
    const auto expected = rstest::Snapshot(Buffer());

    Build();
    wxAutomaticStylesHelper inSequence(&Buffer());
    inSequence.BeginSequence();
    FormatInTurns(inSequence);
    inSequence.EndSequence();
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *expected));
    EXPECT_EQ(RunStyles(Para(2)), wxS("-|Current + Bold|Current + Bold + Italic"));
    EXPECT_EQ(ParagraphStyle(Para(3)), wxS("Normal + Centre Alignment"));
}

// Only the paragraphs of the range are laid out again: the box records the
// range, the boxes around it the paragraph that holds the nested box, and
// the other paragraphs keep their sizes.
TEST_F(ApplyBufferTest, FormattingInvalidatesTheRangeAndTheBoxesAroundIt)
{
    Buffer().Clear();
    AddParagraph({{wxS("Before"), wxRichTextAttr()}});
    wxRichTextParagraph* holder = AddParagraph({{wxS("x"), wxRichTextAttr()}});
    auto* box = new wxRichTextBox;
    holder->AppendChild(box);
    rstest::AddParagraph(*box, {{wxS("Inside one"), wxRichTextAttr()}}, astest::NormalParagraph(m_sheet));
    rstest::AddParagraph(*box, {{wxS("Inside two"), wxRichTextAttr()}}, astest::NormalParagraph(m_sheet));
    AddParagraph({{wxS("After"), wxRichTextAttr()}});
    Buffer().UpdateRanges();

    wxBitmap bitmap(400, 300);
    wxMemoryDC dc(bitmap);
    wxRichTextDrawingContext context(&Buffer());
    const wxRect rect(0, 0, 400, 300);
    ASSERT_TRUE(Buffer().Layout(dc, context, rect, rect, wxRICHTEXT_FIXED_WIDTH | wxRICHTEXT_VARIABLE_HEIGHT));
    ASSERT_FALSE(Buffer().IsDirty());
    ASSERT_FALSE(box->IsDirty());

    const wxRichTextRange second = rstest::Para(*box, 1)->GetRange();
    wxAutomaticStylesHelper helper(static_cast<wxRichTextParagraphLayoutBox*>(box));
    ASSERT_TRUE(helper.SetStyle(second.FromInternal(), rstest::Aligned(wxTEXT_ALIGNMENT_CENTRE), wxRICHTEXT_SETSTYLE_NONE));

    EXPECT_EQ(box->GetInvalidRange(), second);
    EXPECT_EQ(Buffer().GetInvalidRange(), holder->GetRange());
    EXPECT_EQ(rstest::Para(*box, 1)->GetCachedSize(), wxSize(-1, -1));
    EXPECT_NE(rstest::Para(*box, 0)->GetCachedSize(), wxSize(-1, -1));
    EXPECT_NE(Para(0)->GetCachedSize(), wxSize(-1, -1));
    EXPECT_NE(Para(2)->GetCachedSize(), wxSize(-1, -1));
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
