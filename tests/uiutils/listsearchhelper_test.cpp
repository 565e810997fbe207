// Covers components/src/uiutils/listsearchhelper.cpp
#include "uiutils/listsearchhelper.h"

#include "uiutils/listctrlutilities.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/srchctrl.h>

#include <vector>

namespace {

// A concrete search as an owner writes one: the items whose label contains
// the text, ignoring case, stored by number; a match is shown by selecting
// its item alone.
class ListCtrlSearch : public wxListSearchHelper
{
public:
    void PerformSearch(wxWindow* window, const wxString& text) override
    {
        ++m_searches;
        auto* list = static_cast<wxListCtrl*>(window);
        const wxString wanted = text.Lower();
        wxArrayString results;
        if (!wanted.empty())
        {
            for (long i = 0; i < list->GetItemCount(); ++i)
                if (list->GetItemText(i).Lower().Contains(wanted))
                    results.Add(FromInt(int(i)));
        }
        SetSearchResults(results);
    }

    void HighlightMatch(wxWindow* window, const wxString& match) override
    {
        m_highlighted.push_back(ToInt(match));
        ListCtrlUtilities::SelectItem(*static_cast<wxListCtrl*>(window), ToInt(match), true);
    }

    int m_searches = 0;
    std::vector<int> m_highlighted;
};

enum
{
    ID_SEARCH = wxID_HIGHEST + 1,
    ID_PREVIOUS,
    ID_NEXT
};

// A search box with previous and next buttons over a list, wired to the
// helper as an owning panel wires it.
class SearchFrame : public wxFrame
{
public:
    SearchFrame() : wxFrame(nullptr, wxID_ANY, wxS("search test"), wxPoint(40, 40), wxSize(400, 300))
    {
        list = new wxListCtrl(this, wxID_ANY, wxPoint(0, 40), wxSize(400, 200), wxLC_REPORT);
        list->AppendColumn(wxS("Name"));
        search = new wxSearchCtrl(this, ID_SEARCH, wxEmptyString, wxPoint(0, 0), wxSize(200, -1),
                                  wxTE_PROCESS_ENTER);
        previous = new wxButton(this, ID_PREVIOUS, wxS("<"), wxPoint(210, 0));
        next = new wxButton(this, ID_NEXT, wxS(">"), wxPoint(300, 0));
        helper.SetWindow(list);
        helper.SetSearchCtrl(search);

        Bind(wxEVT_TEXT, &wxListSearchHelper::OnTextUpdated, &helper, ID_SEARCH);
        // The search control turns Return into its search event.
        Bind(wxEVT_SEARCH, &wxListSearchHelper::OnTextEnter, &helper, ID_SEARCH);
        Bind(wxEVT_UPDATE_UI, &wxListSearchHelper::OnUpdatePrevious, &helper, ID_PREVIOUS);
        Bind(wxEVT_UPDATE_UI, &wxListSearchHelper::OnUpdateNext, &helper, ID_NEXT);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { helper.Previous(); }, ID_PREVIOUS);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { helper.Next(); }, ID_NEXT);
    }

    void Fill(std::initializer_list<const wxChar*> labels)
    {
        for (const wxChar* label : labels)
            list->InsertItem(list->GetItemCount(), label);
    }

    void PressReturn()
    {
        wxCommandEvent event(wxEVT_TEXT_ENTER, ID_SEARCH);
        event.SetEventObject(search);
        search->ProcessWindowEvent(event);
    }

    void Click(wxButton* button)
    {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }

    // Whether the previous and next buttons are enabled after their update
    // events have been handled.
    std::pair<bool, bool> Buttons()
    {
        previous->UpdateWindowUI();
        next->UpdateWindowUI();
        return {previous->IsEnabled(), next->IsEnabled()};
    }

    ListCtrlSearch helper;
    wxListCtrl* list;
    wxSearchCtrl* search;
    wxButton* previous;
    wxButton* next;
};

class ListSearchTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new SearchFrame;
        m_frame->Show();
    }
    void TearDown() override
    {
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    SearchFrame* m_frame = nullptr;
};

using Buttons = std::pair<bool, bool>;

} // namespace

TEST_F(ListSearchTest, TypingSearchesAndSelectsTheFirstMatch)
{
    m_frame->Fill({wxS("Apple"), wxS("Banana"), wxS("grape"), wxS("Cherry"), wxS("Pineapple")});
    m_frame->search->SetValue(wxS("AP"));

    EXPECT_EQ(1, m_frame->helper.m_searches);
    EXPECT_EQ(3, m_frame->helper.GetMatchCount());
    EXPECT_EQ(0, m_frame->helper.GetCurrentMatch());
    EXPECT_EQ(std::vector<int>{0}, m_frame->helper.m_highlighted);
    EXPECT_EQ(0, ListCtrlUtilities::GetSelection(*m_frame->list));
}

TEST_F(ListSearchTest, ReturnWrapsButTheButtonsStopAtTheEnds)
{
    m_frame->Fill({wxS("Apple"), wxS("Banana"), wxS("grape"), wxS("Cherry"), wxS("Pineapple")});
    m_frame->search->SetValue(wxS("ap"));
    EXPECT_EQ(Buttons(false, true), m_frame->Buttons()) << "at the first match";

    m_frame->PressReturn();
    EXPECT_EQ(2, ListCtrlUtilities::GetSelection(*m_frame->list));
    EXPECT_EQ(Buttons(true, true), m_frame->Buttons());

    m_frame->PressReturn();
    EXPECT_EQ(4, ListCtrlUtilities::GetSelection(*m_frame->list));
    EXPECT_TRUE(m_frame->helper.IsAtEnd());
    EXPECT_EQ(Buttons(true, false), m_frame->Buttons()) << "at the last match";

    m_frame->Click(m_frame->next);
    EXPECT_EQ(2, m_frame->helper.GetCurrentMatch()) << "next does not wrap";

    m_frame->PressReturn();
    EXPECT_EQ(0, m_frame->helper.GetCurrentMatch()) << "Return wraps to the first";
    EXPECT_EQ(0, ListCtrlUtilities::GetSelection(*m_frame->list));

    m_frame->Click(m_frame->previous);
    EXPECT_EQ(0, m_frame->helper.GetCurrentMatch()) << "previous does not wrap";

    m_frame->Click(m_frame->next);
    m_frame->Click(m_frame->next);
    m_frame->Click(m_frame->previous);
    EXPECT_EQ(1, m_frame->helper.GetCurrentMatch());
    EXPECT_EQ((std::vector<int>{0, 2, 4, 0, 2, 4, 2}), m_frame->helper.m_highlighted);
    EXPECT_EQ(2, ListCtrlUtilities::GetSelection(*m_frame->list));
}

TEST_F(ListSearchTest, NoMatchOrEmptyListDisablesBothButtonsAndReturnDoesNothing)
{
    struct Case
    {
        const char* name;
        bool fill;
        const wxChar* text;
    };
    const Case cases[] = {{"no match", true, wxS("kiwi")}, {"empty list", false, wxS("ap")}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_frame->list->DeleteAllItems();
        if (c.fill)
            m_frame->Fill({wxS("Apple"), wxS("Banana")});
        m_frame->search->SetValue(c.text);

        EXPECT_FALSE(m_frame->helper.HasMatches());
        EXPECT_EQ(-1, m_frame->helper.GetCurrentMatch());
        EXPECT_EQ(Buttons(false, false), m_frame->Buttons());
        m_frame->PressReturn();
        EXPECT_EQ(-1, m_frame->helper.GetCurrentMatch());
        EXPECT_TRUE(m_frame->helper.m_highlighted.empty());
        EXPECT_EQ(-1, ListCtrlUtilities::GetSelection(*m_frame->list));
    }
}

TEST_F(ListSearchTest, ANewSearchReplacesTheMatchesAndStartsAtTheFirst)
{
    m_frame->Fill({wxS("Apple"), wxS("Banana"), wxS("grape"), wxS("Cherry"), wxS("Pineapple")});
    m_frame->search->SetValue(wxS("ap"));
    m_frame->PressReturn();
    m_frame->PressReturn();
    ASSERT_EQ(2, m_frame->helper.GetCurrentMatch());

    m_frame->search->SetValue(wxS("an"));
    EXPECT_EQ(1, m_frame->helper.GetMatchCount());
    EXPECT_EQ(0, m_frame->helper.GetCurrentMatch());
    EXPECT_EQ(1, ListCtrlUtilities::GetSelection(*m_frame->list));
    EXPECT_EQ(Buttons(false, false), m_frame->Buttons()) << "one match: nowhere to step";

    m_frame->PressReturn();
    EXPECT_EQ(0, m_frame->helper.GetCurrentMatch()) << "Return on a single match stays on it";

    m_frame->helper.ClearSearch();
    EXPECT_FALSE(m_frame->helper.HasMatches());
    EXPECT_EQ(Buttons(false, false), m_frame->Buttons());
}

TEST(ListSearchHelperTest, WithoutAWindowNothingIsSearchedOrHighlighted)
{
    ListCtrlSearch helper;
    EXPECT_EQ(nullptr, helper.GetWindow());
    EXPECT_EQ(nullptr, helper.GetSearchCtrl());
    helper.Search();
    EXPECT_EQ(0, helper.m_searches);

    wxArrayString results;
    results.Add(wxS("3"));
    results.Add(wxS("7"));
    helper.SetSearchResults(results);
    EXPECT_EQ(0, helper.GetCurrentMatch());
    helper.First();
    helper.Next();
    EXPECT_FALSE(helper.CanGoNext());
    EXPECT_FALSE(helper.IsAtEnd());
    EXPECT_EQ(0, helper.GetCurrentMatch());
    EXPECT_TRUE(helper.m_highlighted.empty());
}

TEST(ListSearchHelperTest, ResultsCanBeStoredWithoutHighlightingTheFirst)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, wxS("search test"));
    ListCtrlSearch helper;
    helper.SetWindow(frame);
    wxArrayString results;
    results.Add(wxS("3"));
    results.Add(wxS("7"));
    helper.SetSearchResults(results, false);
    EXPECT_EQ(0, helper.GetCurrentMatch());
    EXPECT_TRUE(helper.m_highlighted.empty());
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

TEST(ListSearchHelperTest, ItemNumbersRoundTripThroughText)
{
    struct Case
    {
        const wxChar* text;
        int expected;
    };
    const Case cases[] = {
        {wxS("0"), 0},  {wxS("42"), 42}, {wxS("-3"), -3},           {wxS(""), 0},
        {wxS("x1"), 0}, {wxS("1x"), 0},  {wxS("99999999999"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, wxListSearchHelper::ToInt(c.text)) << c.text;
    EXPECT_EQ(wxS("123456"), wxListSearchHelper::FromInt(123456));
    EXPECT_EQ(-17, wxListSearchHelper::ToInt(wxListSearchHelper::FromInt(-17)));
}
