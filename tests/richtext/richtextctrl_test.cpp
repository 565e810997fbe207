// Covers components/richtext/src/richtext/richtextctrl.cpp
#include "richtext/richtextaction.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextstyles.h"

#include "richtextedittestsupport.h"
#include "richtexttabletestsupport.h"
#include "testsupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>
#include <wx/cmdproc.h>
#include <wx/frame.h>

using rbtest::Paragraphs;
using rbtest::SetParagraphs;

namespace {

/// A frame holding one control with id 1234; events the control receives
/// are recorded.
class ControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("test"));
        m_ctrl = new wxRichTextCtrl(m_frame, 1234);
        for (const wxEventTypeTag<wxRichTextEvent>& type :
             {wxEVT_RICHTEXT_FOCUS_OBJECT_CHANGED, wxEVT_RICHTEXT_SELECTION_CHANGED,
              wxEVT_RICHTEXT_CONTENT_INSERTED, wxEVT_RICHTEXT_CONTENT_DELETED,
              wxEVT_RICHTEXT_STYLESHEET_REPLACING})
        {
            m_ctrl->Bind(type, [this](wxRichTextEvent& event) {
                m_events.push_back({event.GetEventType(), event.GetId(), event.GetEventObject(),
                                    event.GetPosition(), event.GetContainer(),
                                    event.GetOldContainer(), m_ctrl->IsFrozen()});
            });
        }
        m_ctrl->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_textUpdates++; });
    }
    void TearDown() override { delete m_frame; }

    wxRichTextBuffer& Buffer() { return m_ctrl->GetBuffer(); }

    /// Appends a nested box holding "inner" to a new last paragraph.
    wxRichTextParagraphLayoutBox* AddNestedBox()
    {
        Buffer().AddParagraph(wxEmptyString);
        wxRichTextParagraph* holder =
            dynamic_cast<wxRichTextParagraph*>(Buffer().GetChildren().GetLast()->GetData());
        auto* box = new wxRichTextParagraphLayoutBox;
        box->AddParagraph(wxS("inner"));
        holder->AppendChild(box);
        Buffer().UpdateRanges();
        return box;
    }

    size_t Count(wxEventType type) const
    {
        size_t count = 0;
        for (const Event& e : m_events)
            if (e.type == type)
                count++;
        return count;
    }

    struct Event
    {
        wxEventType type;
        int id;
        wxObject* object;
        long position;
        wxRichTextParagraphLayoutBox* container;
        wxRichTextParagraphLayoutBox* oldContainer;
        bool frozen;
    };

    wxFrame* m_frame = nullptr;
    wxRichTextCtrl* m_ctrl = nullptr;
    std::vector<Event> m_events;
    int m_textUpdates = 0;
};

} // namespace

TEST_F(ControlTest, CreationBindsTheBuffer)
{
    EXPECT_EQ(Buffer().GetRichTextCtrl(), m_ctrl);
    EXPECT_EQ(m_ctrl->GetFocusObject(), &Buffer());
    EXPECT_EQ(Buffer().GetChildCount(), 1u);
    EXPECT_EQ(m_ctrl->GetCaretPosition(), -1);
    EXPECT_EQ(m_ctrl->GetInsertionPoint(), 0);
    EXPECT_EQ(m_ctrl->GetLastPosition(), 0);
    EXPECT_TRUE(m_ctrl->IsEditable());
    EXPECT_TRUE(m_ctrl->HasFlag(wxWANTS_CHARS));
    EXPECT_TRUE(m_ctrl->HasFlag(wxBORDER_THEME));
    EXPECT_EQ(Buffer().GetLeftMargin(), 5);
    EXPECT_TRUE(Buffer().GetBasicStyle().HasFont());
    EXPECT_FALSE(Buffer().IsModified());
}

TEST_F(ControlTest, ReadOnlyAndBorderStyles)
{
    auto* readOnly = new wxRichTextCtrl(m_frame, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                        wxDefaultSize, wxRE_READONLY | wxBORDER_SIMPLE);
    EXPECT_FALSE(readOnly->IsEditable());
    EXPECT_FALSE(readOnly->HasFlag(wxWANTS_CHARS));
    EXPECT_TRUE(readOnly->HasFlag(wxBORDER_SIMPLE));
    EXPECT_FALSE(readOnly->HasFlag(wxBORDER_THEME));

    auto* withValue = new wxRichTextCtrl(m_frame, wxID_ANY, wxS("one\r\ntwo"));
    EXPECT_EQ(Paragraphs(withValue->GetBuffer()), wxS("one|two"));
    EXPECT_FALSE(withValue->IsModified());
    EXPECT_FALSE(withValue->GetBuffer().GetCommandProcessor()->CanUndo());
}

TEST_F(ControlTest, FocusObject)
{
    wxRichTextParagraphLayoutBox* box = AddNestedBox();

    // Only containers that accept focus (a table, for one, does not).
    struct Unfocusable : wxRichTextParagraphLayoutBox
    {
        bool AcceptsFocus() const override { return false; }
    } unfocusable;
    EXPECT_FALSE(m_ctrl->SetFocusObject(&unfocusable));
    EXPECT_EQ(m_ctrl->GetFocusObject(), &Buffer());

    // Without moving the caret: no event, a selection in the old focus goes.
    m_ctrl->SetSelection(0, 2);
    ASSERT_TRUE(m_ctrl->HasSelection());
    m_events.clear();
    EXPECT_TRUE(m_ctrl->SetFocusObject(box, false));
    EXPECT_EQ(m_ctrl->GetFocusObject(), box);
    EXPECT_FALSE(m_ctrl->HasUnfocusedSelection());
    EXPECT_EQ(Count(wxEVT_RICHTEXT_FOCUS_OBJECT_CHANGED), 0u);

    // Moving the caret: caret before the first position, one event.
    m_ctrl->SetCaretPosition(3);
    EXPECT_TRUE(m_ctrl->SetFocusObject(nullptr, true));
    EXPECT_EQ(m_ctrl->GetFocusObject(), &Buffer());
    EXPECT_EQ(m_ctrl->GetCaretPosition(), -1);
    ASSERT_EQ(Count(wxEVT_RICHTEXT_FOCUS_OBJECT_CHANGED), 1u);
    const Event& event = m_events.back();
    EXPECT_EQ(event.id, 1234);
    EXPECT_EQ(event.object, m_ctrl);
    EXPECT_EQ(event.position, 0);
    EXPECT_EQ(event.oldContainer, box);
    EXPECT_EQ(event.container, &Buffer());

    // The current focus object again: nothing happens.
    m_events.clear();
    m_ctrl->SetCaretPosition(2);
    EXPECT_TRUE(m_ctrl->SetFocusObject(&Buffer(), true));
    EXPECT_EQ(m_ctrl->GetCaretPosition(), 2);
    EXPECT_TRUE(m_events.empty());

    m_ctrl->StoreFocusObject(box);
    EXPECT_EQ(m_ctrl->GetFocusObject(), box);
    EXPECT_TRUE(m_events.empty());
}

TEST_F(ControlTest, SelectionForms)
{
    SetParagraphs(Buffer(), {wxS("hello world")});

    m_ctrl->SetSelection(2, 5);
    EXPECT_EQ(m_ctrl->GetInternalSelectionRange(), wxRichTextRange(2, 4));
    EXPECT_EQ(m_ctrl->GetSelectionRange(), wxRichTextRange(2, 5));
    EXPECT_EQ(m_ctrl->GetCaretPosition(), 4);
    long from = 0, to = 0;
    m_ctrl->GetSelection(&from, &to);
    EXPECT_EQ(from, 2);
    EXPECT_EQ(to, 5);
    EXPECT_EQ(Count(wxEVT_RICHTEXT_SELECTION_CHANGED), 1u);

    m_ctrl->SetSelectionRange(wxRichTextRange(0, 11));
    EXPECT_EQ(m_ctrl->GetInternalSelectionRange(), wxRichTextRange(0, 10));

    m_ctrl->SelectAll();
    EXPECT_EQ(m_ctrl->GetSelectionRange(), wxRichTextRange(0, 12));

    m_ctrl->SetSelection(4, 4);
    EXPECT_FALSE(m_ctrl->HasSelection());
    EXPECT_EQ(m_ctrl->GetSelectionRange(), wxRICHTEXT_ALL);
    m_ctrl->GetSelection(&from, &to);
    EXPECT_EQ(from, -2);
    EXPECT_EQ(to, -2);

    // Clearing an empty selection says nothing.
    const size_t before = Count(wxEVT_RICHTEXT_SELECTION_CHANGED);
    m_ctrl->SelectNone();
    EXPECT_EQ(Count(wxEVT_RICHTEXT_SELECTION_CHANGED), before);

    m_ctrl->SetInsertionPoint(6);
    EXPECT_EQ(m_ctrl->GetCaretPosition(), 5);
    EXPECT_EQ(m_ctrl->GetInsertionPoint(), 6);
}

TEST_F(ControlTest, StylesAtPositions)
{
    SetParagraphs(Buffer(), {wxS("ab"), wxS("cd")});
    wxRichTextAttr basic;
    basic.SetTextColour(*wxRED);
    m_ctrl->SetBasicStyle(basic);
    wxRichTextParagraph* second = dynamic_cast<wxRichTextParagraph*>(Buffer().GetChild(1));
    second->GetAttributes().SetLeftIndent(120);
    second->GetChild(0)->GetAttributes().SetFontWeight(wxFONTWEIGHT_BOLD);

    wxRichTextAttr charStyle;
    ASSERT_TRUE(m_ctrl->GetStyle(4, charStyle));
    EXPECT_EQ(charStyle.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(charStyle.GetLeftIndent(), 120);
    EXPECT_EQ(charStyle.GetTextColour(), *wxRED);

    wxRichTextAttr paraStyle;
    paraStyle.SetFlags(wxTEXT_ATTR_LEFT_INDENT);
    ASSERT_TRUE(m_ctrl->GetStyle(4, paraStyle));
    EXPECT_EQ(paraStyle.GetLeftIndent(), 120);
    EXPECT_FALSE(paraStyle.HasFontWeight());

    wxRichTextAttr own;
    ASSERT_TRUE(m_ctrl->GetUncombinedStyle(4, own));
    EXPECT_EQ(own.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(own.HasTextColour());

    wxRichTextAttr none;
    EXPECT_FALSE(m_ctrl->GetStyle(99, none));
    EXPECT_FALSE(m_ctrl->GetUncombinedStyle(99, none));

    // The caret at the start of "cd" shows that paragraph's formatting.
    EXPECT_EQ(m_ctrl->GetAdjustedCaretPosition(2), 3);
    EXPECT_EQ(m_ctrl->GetAdjustedCaretPosition(3), 3);
    m_ctrl->SetInsertionPoint(3);
    EXPECT_EQ(m_ctrl->GetDefaultStyleEx().GetFontWeight(), wxFONTWEIGHT_BOLD);
}

TEST_F(ControlTest, DefaultStyleDropsBoxAttributes)
{
    wxRichTextAttr attr;
    attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    attr.GetTextBoxAttr().GetWidth().SetValue(50, wxTEXT_ATTR_UNITS_PIXELS);
    m_ctrl->SetCaretPosition(7);
    ASSERT_TRUE(m_ctrl->SetAndShowDefaultStyle(attr));
    EXPECT_TRUE(m_ctrl->GetDefaultStyleEx().GetTextBoxAttr().IsDefault());
    EXPECT_EQ(m_ctrl->GetDefaultStyleEx().GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(m_ctrl->GetCaretPositionForDefaultStyle(), 7);
    EXPECT_TRUE(m_ctrl->IsDefaultStyleShowing());
}

TEST_F(ControlTest, EditsThroughTheControlMoveTheCaretAndNotify)
{
    SetParagraphs(Buffer(), {wxS("hello")});
    m_events.clear();

    ASSERT_TRUE(Buffer().InsertTextWithUndo(5, wxS(" world"), m_ctrl));
    EXPECT_EQ(Paragraphs(Buffer()), wxS("hello world"));
    EXPECT_EQ(m_ctrl->GetCaretPosition(), 10); // after the last inserted character
    EXPECT_EQ(m_textUpdates, 1);
    ASSERT_EQ(Count(wxEVT_RICHTEXT_CONTENT_INSERTED), 1u);
    EXPECT_EQ(m_events.back().id, 1234);
    EXPECT_EQ(m_events.back().object, m_ctrl);
    EXPECT_EQ(m_events.back().container, &Buffer());

    // Deleting takes the caret from the control; undo puts it back there.
    m_ctrl->SetCaretPosition(8);
    ASSERT_TRUE(Buffer().DeleteRangeWithUndo(wxRichTextRange(6, 8), m_ctrl));
    EXPECT_EQ(Paragraphs(Buffer()), wxS("hello ld"));
    EXPECT_EQ(m_ctrl->GetCaretPosition(), 5);
    Buffer().GetCommandProcessor()->Undo();
    EXPECT_EQ(Paragraphs(Buffer()), wxS("hello world"));
    EXPECT_EQ(m_ctrl->GetCaretPosition(), 8);
}

TEST_F(ControlTest, EditsInANestedBoxFocusIt)
{
    wxRichTextParagraphLayoutBox* box = AddNestedBox();
    ASSERT_TRUE(m_ctrl->SetFocusObject(box, false));

    // The buffer's forms act on the control's focus object.
    ASSERT_TRUE(Buffer().InsertTextWithUndo(0, wxS(">"), m_ctrl));
    EXPECT_EQ(Paragraphs(*box), wxS(">inner"));

    m_ctrl->SetFocusObject(&Buffer(), false);
    Buffer().GetCommandProcessor()->Undo();
    EXPECT_EQ(Paragraphs(*box), wxS("inner"));
    EXPECT_EQ(m_ctrl->GetFocusObject(), box); // the action's container takes the focus
}

TEST_F(ControlTest, AFrozenControlIsFrozenOnceAroundACommand)
{
    SetParagraphs(Buffer(), {wxS("abc")});

    m_ctrl->Freeze();
    m_ctrl->BeginBatchUndo(wxS("Two"));
    EXPECT_TRUE(m_ctrl->BatchingUndo());
    Buffer().InsertTextWithUndo(0, wxS("1"), m_ctrl);
    Buffer().InsertTextWithUndo(1, wxS("2"), m_ctrl);
    m_ctrl->EndBatchUndo();
    m_ctrl->Thaw();
    ASSERT_FALSE(m_ctrl->IsFrozen());

    wxRichTextCommand* cmd = dynamic_cast<wxRichTextCommand*>(Buffer().GetCommandProcessor()->GetCurrentCommand());
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(cmd->GetFreeze());

    m_events.clear();
    Buffer().GetCommandProcessor()->Undo();
    EXPECT_EQ(Paragraphs(Buffer()), wxS("abc"));
    ASSERT_EQ(Count(wxEVT_RICHTEXT_CONTENT_DELETED), 2u);
    for (const Event& e : m_events)
        EXPECT_TRUE(e.frozen);
    EXPECT_FALSE(m_ctrl->IsFrozen());

    Buffer().GetCommandProcessor()->Redo();
    EXPECT_EQ(Paragraphs(Buffer()), wxS("12abc"));
    EXPECT_FALSE(m_ctrl->IsFrozen());
}

TEST_F(ControlTest, StyleSheetReplacementNamesTheControl)
{
    m_events.clear();
    // Nothing handles the replaced event here, so the result is false.
    EXPECT_FALSE(Buffer().SetStyleSheetAndNotify(new wxRichTextStyleSheet));
    EXPECT_NE(Buffer().GetStyleSheet(), nullptr);
    ASSERT_EQ(Count(wxEVT_RICHTEXT_STYLESHEET_REPLACING), 1u);
    EXPECT_EQ(m_events[0].id, 1234);
    EXPECT_EQ(m_events[0].object, m_ctrl);
    EXPECT_EQ(m_events[0].container, &Buffer());
}

TEST_F(ControlTest, ScaleConversions)
{
    EXPECT_EQ(m_ctrl->GetScaledPoint(wxPoint(3, 7)), wxPoint(3, 7));
    m_ctrl->SetScale(1.5);
    EXPECT_EQ(m_ctrl->GetScaledPoint(wxPoint(3, 7)), wxPoint(5, 11));
    EXPECT_EQ(m_ctrl->GetUnscaledSize(wxSize(5, 11)), wxSize(3, 7));
    EXPECT_EQ(m_ctrl->GetScaledRect(wxRect(2, 2, 10, 1)), wxRect(3, 3, 15, 2));
    EXPECT_EQ(m_ctrl->GetUnscaledRect(wxRect(3, 3, 15, 2)), wxRect(2, 2, 10, 1));
}

using ControlContentGoneTest = rttable::ControlTableTest;

TEST_F(ControlContentGoneTest, FocusAndSelectionInACellGoBackToTheBuffer)
{
    kovel::test::TempDir dir;
    const wxString path = dir.File(wxS("table.xml"));
    ASSERT_TRUE(Buffer().SaveFile(path, wxRICHTEXT_TYPE_XML));

    const std::pair<const char*, std::function<void()>> replacements[] = {
        {"Clear", [this] { Buffer().Clear(); }},
        {"Reset", [this] { Buffer().Reset(); }},
        {"LoadFile", [this, &path] { EXPECT_TRUE(Buffer().LoadFile(path, wxRICHTEXT_TYPE_XML)); }},
    };
    for (const auto& replacement : replacements)
    {
        SCOPED_TRACE(replacement.first);
        rttable::TableDoc doc(Buffer());
        wxRichTextCell* cell = doc.Table()->GetCell(1, 1);
        ASSERT_TRUE(m_ctrl->SetFocusObject(cell));
        m_ctrl->SetSelection(0, 1);
        m_ctrl->SetSelectionAnchorObject(cell);
        ASSERT_TRUE(m_ctrl->HasSelection());

        replacement.second();

        EXPECT_EQ(m_ctrl->GetFocusObject(), &Buffer());
        EXPECT_FALSE(m_ctrl->HasUnfocusedSelection());
        EXPECT_EQ(m_ctrl->GetSelectionAnchorObject(), nullptr);
        EXPECT_EQ(m_ctrl->GetCaretPosition(), -1);
        // The edit goes into the buffer, not into the deleted cell.
        ASSERT_TRUE(Buffer().InsertTextWithUndo(0, wxS("x"), m_ctrl));
        EXPECT_TRUE(Buffer().GetText().StartsWith(wxS("x"))) << Buffer().GetText();
    }
}
