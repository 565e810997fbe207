// Covers components/richtext/src/richtext/richtextcell.cpp
#include "richtext/richtexttable.h"

#include <gtest/gtest.h>

#include <wx/testing.h>

#include "richtext/richtextformatdlg.h"

#include "richtexttabletestsupport.h"

using rttable::ControlTableTest;

namespace {

/// Answers the cell properties dialog, checking its title and the
/// attributes it was given; optionally edits them.
class ExpectCellDialog
    : public wxExpectModalBase<wxRichTextObjectPropertiesDialog, ExpectCellDialog>
{
public:
    ExpectCellDialog(int answer, const wxString& title, const wxRichTextAttr& shown,
                     const wxRichTextAttr* edited = nullptr)
        : m_answer(answer), m_title(title), m_shown(shown), m_edited(edited)
    {
    }

protected:
    int OnInvoked(wxRichTextObjectPropertiesDialog* dlg) const override
    {
        EXPECT_EQ(dlg->GetTitle(), m_title);
        EXPECT_EQ(dlg->GetAttributes(), m_shown);
        if (m_edited)
            dlg->SetAttributes(*m_edited);
        return m_answer;
    }

private:
    int m_answer;
    wxString m_title;
    wxRichTextAttr m_shown;
    const wxRichTextAttr* m_edited;
};

wxRichTextAttr Coloured(const wxColour& colour)
{
    wxRichTextAttr attr;
    attr.SetTextColour(colour);
    return attr;
}

} // namespace

TEST(RichTextCell, KindAndFixedAnswers)
{
    wxRichTextCell cell;
    EXPECT_EQ(cell.GetXMLNodeName(), wxS("cell"));
    EXPECT_EQ(cell.GetPropertiesMenuLabel(), wxS("&Cell"));
    EXPECT_TRUE(cell.CanEditProperties());
    EXPECT_TRUE(cell.IsTopLevel());
    EXPECT_TRUE(cell.AcceptsFocus());
}

TEST(RichTextCell, SpansAreCellPropertiesOfAtLeastOne)
{
    wxRichTextCell cell;
    EXPECT_EQ(cell.GetColSpan(), 1);
    EXPECT_EQ(cell.GetRowSpan(), 1);
    EXPECT_FALSE(cell.GetProperties().HasProperty(wxS("colspan")));

    cell.SetColSpan(3);
    cell.SetRowSpan(2);
    EXPECT_EQ(cell.GetColSpan(), 3);
    EXPECT_EQ(cell.GetRowSpan(), 2);
    EXPECT_EQ(cell.GetProperties().GetProperty(wxS("colspan")).GetType(), wxS("long"));

    // Zero and negative spans are ignored.
    for (long bad : {0L, -1L, -100L})
    {
        cell.SetColSpan(bad);
        cell.SetRowSpan(bad);
    }
    EXPECT_EQ(cell.GetColSpan(), 3);
    EXPECT_EQ(cell.GetRowSpan(), 2);

    // A span read from a document is a string; a value beyond int is capped.
    cell.GetProperties().SetProperty(wxS("rowspan"), wxS("4"));
    EXPECT_EQ(cell.GetRowSpan(), 4);
    cell.GetProperties().SetProperty(wxS("colspan"), wxS("99999999999"));
    EXPECT_EQ(cell.GetColSpan(), INT_MAX);

    // Copies keep them.
    wxRichTextObject* clone = cell.Clone();
    ASSERT_NE(dynamic_cast<wxRichTextCell*>(clone), nullptr);
    EXPECT_EQ(dynamic_cast<wxRichTextCell*>(clone)->GetRowSpan(), 4);
    delete clone;
}

TEST_F(ControlTableTest, CellPropertiesForOneCellReplaceItsAttributes)
{
    wxRichTextCell* cell = Table()->GetCell(1, 1);
    cell->SetAttributes(Coloured(*wxRED));
    const wxRichTextAttr edited = Coloured(*wxGREEN);

    wxTEST_DIALOG(EXPECT_FALSE(cell->EditProperties(m_frame, &Buffer())),
                  ExpectCellDialog(wxID_CANCEL, wxS("Cell Properties"), Coloured(*wxRED), &edited));
    EXPECT_EQ(cell->GetAttributes().GetTextColour(), *wxRED);

    wxTEST_DIALOG(EXPECT_TRUE(cell->EditProperties(m_frame, &Buffer())),
                  ExpectCellDialog(wxID_OK, wxS("Cell Properties"), Coloured(*wxRED), &edited));
    EXPECT_EQ(cell->GetAttributes(), edited);
    ASSERT_EQ(Commands()->GetCommands().GetCount(), 1u);

    ASSERT_TRUE(Commands()->Undo());
    EXPECT_EQ(Table()->GetCell(1, 1)->GetAttributes().GetTextColour(), *wxRED);
}

TEST_F(ControlTableTest, CellPropertiesForSelectedCellsShowWhatTheyShare)
{
    wxRichTextTable* table = Table();
    table->GetCell(0, 0)->SetAttributes(Coloured(*wxRED));
    wxRichTextAttr redIndented = Coloured(*wxRED);
    redIndented.SetLeftIndent(50);
    table->GetCell(0, 1)->SetAttributes(redIndented);
    m_ctrl->SetSelection(table->GetSelection(0, 1));

    // The indent is not shared, so it is not shown.
    wxRichTextAttr edited = Coloured(*wxBLUE);
    wxTEST_DIALOG(
        EXPECT_TRUE(table->GetCell(0, 0)->EditProperties(m_frame, &Buffer())),
        ExpectCellDialog(wxID_OK, wxS("Multiple Cell Properties"), Coloured(*wxRED), &edited));

    EXPECT_EQ(table->GetCell(0, 0)->GetAttributes().GetTextColour(), *wxBLUE);
    EXPECT_EQ(table->GetCell(0, 1)->GetAttributes().GetTextColour(), *wxBLUE);
    EXPECT_EQ(table->GetCell(0, 1)->GetAttributes().GetLeftIndent(), 50);
    EXPECT_FALSE(table->GetCell(0, 2)->GetAttributes().HasTextColour());
    EXPECT_EQ(LastCommandName(), wxS("Set Cell Style"));
}

TEST_F(ControlTableTest, CellPropertiesChangeNothingReadOnlyOrUnedited)
{
    wxRichTextCell* cell = Table()->GetCell(0, 2);
    cell->SetAttributes(Coloured(*wxRED));

    // OK without an edit: accepted, nothing recorded.
    wxTEST_DIALOG(EXPECT_TRUE(cell->EditProperties(m_frame, &Buffer())),
                  ExpectCellDialog(wxID_OK, wxS("Cell Properties"), Coloured(*wxRED)));
    EXPECT_EQ(Commands()->GetCommands().GetCount(), 0u);

    m_ctrl->SetEditable(false);
    const wxRichTextAttr edited = Coloured(*wxGREEN);
    wxTEST_DIALOG(EXPECT_FALSE(cell->EditProperties(m_frame, &Buffer())),
                  ExpectCellDialog(wxID_OK, wxS("Cell Properties"), Coloured(*wxRED), &edited));
    EXPECT_EQ(cell->GetAttributes().GetTextColour(), *wxRED);
}
