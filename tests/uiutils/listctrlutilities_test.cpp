// Covers components/src/uiutils/listctrlutilities.cpp
#include "uiutils/listctrlutilities.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/listctrl.h>

#include <vector>

namespace {

// A shown frame holding a report-mode list of three columns (100, 50 and 80
// pixels wide) and `items` rows whose cells read "r<row>c<column>".
class ListCtrlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("list test"), wxPoint(40, 40), wxSize(400, 300));
        m_list = new wxListCtrl(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
        const int widths[] = {100, 50, 80};
        for (int c = 0; c < 3; ++c)
            m_list->AppendColumn(wxString::Format(wxS("Column %d"), c), wxLIST_FORMAT_LEFT, widths[c]);
        m_frame->Show();
    }
    void TearDown() override
    {
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    void Fill(int items)
    {
        for (int r = 0; r < items; ++r)
        {
            m_list->InsertItem(r, wxString::Format(wxS("r%dc0"), r));
            for (int c = 1; c < 3; ++c)
                m_list->SetItem(r, c, wxString::Format(wxS("r%dc%d"), r, c));
        }
    }

    void Select(std::initializer_list<long> items)
    {
        for (long item : items)
            m_list->SetItemState(item, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }

    std::vector<long> Selected() const
    {
        std::vector<long> selected;
        for (long i = 0; i < m_list->GetItemCount(); ++i)
            if (m_list->GetItemState(i, wxLIST_STATE_SELECTED))
                selected.push_back(i);
        return selected;
    }

    wxFrame* m_frame = nullptr;
    wxListCtrl* m_list = nullptr;
};

} // namespace

TEST_F(ListCtrlTest, ItemTextOfAnyCellAndEmptyOutsideTheList)
{
    Fill(4);
    struct Case
    {
        long item;
        int column;
        const wxChar* expected;
    };
    const Case cases[] = {
        {0, 0, wxS("r0c0")}, {2, 1, wxS("r2c1")}, {3, 2, wxS("r3c2")},
        {4, 0, wxS("")},     {-1, 0, wxS("")},    {1, 3, wxS("")}, {1, -1, wxS("")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wxString(c.expected), ListCtrlUtilities::GetItemTextColumn(*m_list, c.item, c.column))
            << "item " << c.item << ", column " << c.column;
}

TEST_F(ListCtrlTest, GetSelectionIsTheFirstSelectedItem)
{
    EXPECT_EQ(-1, ListCtrlUtilities::GetSelection(*m_list)) << "empty list";
    Fill(8);
    EXPECT_EQ(-1, ListCtrlUtilities::GetSelection(*m_list)) << "nothing selected";
    Select({5, 2});
    EXPECT_EQ(2, ListCtrlUtilities::GetSelection(*m_list));
}

TEST_F(ListCtrlTest, SelectItemClearsOtherSelectionsOnlyWhenAsked)
{
    Fill(6);
    Select({0, 1});
    EXPECT_TRUE(ListCtrlUtilities::SelectItem(*m_list, 3, false));
    EXPECT_EQ((std::vector<long>{0, 1, 3}), Selected());

    Select({4});
    EXPECT_TRUE(ListCtrlUtilities::SelectItem(*m_list, 3, true));
    EXPECT_EQ((std::vector<long>{3}), Selected());
}

TEST_F(ListCtrlTest, SelectItemLeavesTheFocusAndRefusesMissingItems)
{
    Fill(6);
    m_list->SetItemState(1, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    Select({1});
    ASSERT_TRUE(ListCtrlUtilities::SelectItem(*m_list, 4, true));
    EXPECT_EQ(1, m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED));

    EXPECT_FALSE(ListCtrlUtilities::SelectItem(*m_list, 6, true));
    EXPECT_FALSE(ListCtrlUtilities::SelectItem(*m_list, -1, true));
    EXPECT_EQ((std::vector<long>{4}), Selected()) << "a refused item changes no selection";
}

TEST_F(ListCtrlTest, FindColumnAddsUpWidthsUntilTheyReachX)
{
    ASSERT_EQ(100, m_list->GetColumnWidth(0));
    struct Case
    {
        int columnCount;
        int x;
        int expected;
    };
    const Case cases[] = {
        {3, 0, 0},   {3, 100, 0}, {3, 101, 1}, {3, 120, 1}, {3, 150, 1}, {3, 151, 2},
        {3, 230, 2}, {3, 231, 0}, {3, 400, 0}, {2, 200, 0}, {0, 50, 0},  {-1, 50, 0},
        // A count beyond the list's columns stops at its last column.
        {9, 200, 2}, {9, 400, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ListCtrlUtilities::FindColumn(*m_list, c.columnCount, c.x))
            << "count " << c.columnCount << ", x " << c.x;
}
