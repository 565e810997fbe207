// Covers components/src/uiutils/uiutilities.cpp
#include "uiutils/uiutilities.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/dataobj.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/sysopt.h>
#include <wx/testing.h>

namespace {

// A shown frame for the tests that need real windows; destroyed and flushed
// afterwards so that no frame lingers among the top-level windows.
class WindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("window test"), wxPoint(40, 40),
                              wxSize(400, 300));
        m_frame->Show();
    }
    void TearDown() override
    {
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    wxFrame* m_frame = nullptr;
};

// Answers the colour dialog and records what it was shown with.
class ColourDialogAnswer : public wxExpectModalBase<wxColourDialog, ColourDialogAnswer>
{
public:
    ColourDialogAnswer(int answer, wxString* title, bool* chooseFull)
        : m_answer(answer), m_title(title), m_chooseFull(chooseFull)
    {
    }

protected:
    int OnInvoked(wxColourDialog* dialog) const override
    {
        *m_title = dialog->GetTitle();
        *m_chooseFull = dialog->GetColourData().GetChooseFull();
        return m_answer;
    }

private:
    int m_answer;
    wxString* m_title;
    bool* m_chooseFull;
};

} // namespace

// ---------------------------------------------------------------------------
// Look of windows

TEST(UIUtilitiesLookTest, DarkThemeThresholdIsASumOf240)
{
    EXPECT_TRUE(UIUtilities::IsDarkBackgroundColour(wxColour(80, 80, 79)));
    EXPECT_FALSE(UIUtilities::IsDarkBackgroundColour(wxColour(80, 80, 80)));
    EXPECT_FALSE(UIUtilities::IsDarkBackgroundColour(*wxWHITE));
    EXPECT_EQ(UIUtilities::IsDarkBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)),
              UIUtilities::UsingDarkTheme());
}

TEST(UIUtilitiesLookTest, FixedColoursAndHtmlColours)
{
    EXPECT_EQ(wxColour(96, 96, 96), UIUtilities::GetWindowText2());
    EXPECT_EQ(wxColour(160, 160, 160), UIUtilities::GetWindowText2DarkTheme());
    EXPECT_EQ(wxColour(0xC0, 0, 0), UIUtilities::GetWindowText3());
    EXPECT_EQ(wxColour(0xC0, 0, 0), UIUtilities::GetWindowText3DarkTheme());
    EXPECT_EQ(wxColour(230, 230, 230), UIUtilities::GetGreySelectionBackground());
    EXPECT_EQ(wxColour(40, 40, 40), UIUtilities::GetGreySelectionBackgroundDarkTheme());
    EXPECT_EQ(wxColour(200, 200, 200), UIUtilities::GetGreySelectionOutline());
    EXPECT_EQ(wxColour(170, 156, 143), UIUtilities::GetSuitableThemedBorderColour());
    EXPECT_EQ(long(wxBORDER_THEME), UIUtilities::GetControlBorderStyle());

    const wxString background = UIUtilities::GetHtmlSystemBackgroundColour();
    const wxString text = UIUtilities::GetHtmlSystemTextColour();
    EXPECT_EQ(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW), wxColour(background));
    EXPECT_EQ(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), wxColour(text));
    EXPECT_TRUE(background.StartsWith(wxS("#")));
    EXPECT_EQ(7u, background.length());
    EXPECT_EQ(wxS("bgcolor=\"") + background + wxS("\" text=\"") + text + wxS("\""),
              UIUtilities::GetHtmlSystemBodyColours());
}

TEST(UIUtilitiesLookTest, CharacterSetNamesAreAppended)
{
    wxArrayString names;
    names.Add(wxS("existing"));
    ASSERT_TRUE(UIUtilities::GetCharacterSetNames(names));
    ASSERT_EQ(38u, names.size());
    EXPECT_EQ(wxS("existing"), names[0]);
    EXPECT_EQ(wxS("utf-8"), names[1]);
    EXPECT_EQ(wxS("iso-8859-11"), names[12]);
    EXPECT_EQ(wxS("iso-8859-13"), names[13]);
    EXPECT_EQ(wxS("windows-1258"), names[34]);
    EXPECT_EQ(wxS("koi8-r-u"), names[37]);
    EXPECT_EQ(wxNOT_FOUND, names.Index(wxS("iso-8859-12")));
}

TEST_F(WindowTest, StandardWindowVariantFollowsTheSystemOption)
{
    wxButton* button = new wxButton(m_frame, wxID_ANY, wxS("b"));

    wxSystemOptions::SetOption(wxS("WindowVariant"), wxString());
    EXPECT_TRUE(UIUtilities::SetStandardWindowVariant(button));
    EXPECT_EQ(wxWINDOW_VARIANT_SMALL, button->GetWindowVariant());

    wxSystemOptions::SetOption(wxS("WindowVariant"), 0);
    EXPECT_TRUE(UIUtilities::SetStandardWindowVariant(button));
    EXPECT_EQ(wxWINDOW_VARIANT_NORMAL, button->GetWindowVariant());

    wxSystemOptions::SetOption(wxS("WindowVariant"), 3);
    UIUtilities::SetStandardWindowVariant(button);
    EXPECT_EQ(wxWINDOW_VARIANT_LARGE, button->GetWindowVariant());

    // A value the toolkit does not know gives the small variant, not an assert.
    wxSystemOptions::SetOption(wxS("WindowVariant"), 99);
    UIUtilities::SetStandardWindowVariant(button);
    EXPECT_EQ(wxWINDOW_VARIANT_SMALL, button->GetWindowVariant());

    wxSystemOptions::SetOption(wxS("WindowVariant"), wxString());
    EXPECT_FALSE(UIUtilities::SetStandardWindowVariant(nullptr));
}

TEST_F(WindowTest, FixBoldHeadingsReplacesBoldFontsOnly)
{
    wxPanel* panel = new wxPanel(m_frame);
    wxStaticText* top = new wxStaticText(m_frame, wxID_ANY, wxS("top"));
    wxStaticText* inner = new wxStaticText(panel, wxID_ANY, wxS("inner"));
    wxStaticText* plain = new wxStaticText(m_frame, wxID_ANY, wxS("plain"));
    const wxFont odd(wxFontInfo(23).Family(wxFONTFAMILY_TELETYPE).Bold());
    top->SetFont(odd);
    inner->SetFont(odd);
    plain->SetFont(wxFont(wxFontInfo(23).Family(wxFONTFAMILY_TELETYPE)));
    const wxFont expected = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold();

    UIUtilities::FixBoldHeadings(m_frame, false);
    EXPECT_EQ(expected, top->GetFont());
    EXPECT_EQ(odd, inner->GetFont());
    EXPECT_EQ(23, plain->GetFont().GetPointSize());

    UIUtilities::FixBoldHeadings(m_frame, true);
    EXPECT_EQ(expected, inner->GetFont());
}

TEST_F(WindowTest, ColourFromUserOpensTheFullChooser)
{
    wxString title;
    bool chooseFull = false;
    {
        wxTEST_DIALOG(EXPECT_FALSE(UIUtilities::GetColourFromUserEx(m_frame, *wxRED,
                                                                    wxS("Pick")).IsOk()),
                      ColourDialogAnswer(wxID_CANCEL, &title, &chooseFull));
    }
    EXPECT_EQ(wxS("Pick"), title);
    EXPECT_TRUE(chooseFull);

    wxColour chosen;
    wxTEST_DIALOG(chosen = UIUtilities::GetColourFromUserEx(m_frame, wxColour(1, 2, 3)),
                  ColourDialogAnswer(wxID_OK, &title, &chooseFull));
    EXPECT_EQ(wxColour(1, 2, 3), chosen);
}

// ---------------------------------------------------------------------------
// Window tree

TEST_F(WindowTest, DescendantsAndClassSearch)
{
    wxPanel* panel = new wxPanel(m_frame);
    wxButton* hidden = new wxButton(panel, wxID_ANY, wxS("hidden"));
    wxButton* shown = new wxButton(panel, wxID_ANY, wxS("shown"));
    hidden->Hide();

    EXPECT_TRUE(UIUtilities::IsDescendant(panel, panel));
    EXPECT_TRUE(UIUtilities::IsDescendant(m_frame, shown));
    EXPECT_TRUE(UIUtilities::HasDescendant(m_frame, hidden));
    EXPECT_FALSE(UIUtilities::IsDescendant(shown, m_frame));
    EXPECT_FALSE(UIUtilities::IsDescendant(panel, nullptr));

    // The hidden button comes first in child order but is never returned.
    EXPECT_EQ(shown, UIUtilities::FindDescendantOfClass(m_frame, wxCLASSINFO(wxButton)));
    EXPECT_EQ(panel, UIUtilities::FindDescendantOfClass(m_frame, wxCLASSINFO(wxPanel)));
    shown->Hide();
    EXPECT_EQ(nullptr, UIUtilities::FindDescendantOfClass(m_frame, wxCLASSINFO(wxButton)));
}

TEST_F(WindowTest, NotebookPagesAndAncestors)
{
    wxNotebook* notebook = new wxNotebook(m_frame, wxID_ANY);
    wxPanel* one = new wxPanel(notebook, 501);
    wxPanel* two = new wxPanel(notebook, 502);
    notebook->AddPage(one, wxS("One"));
    notebook->AddPage(two, wxS("Two"));
    wxButton* button = new wxButton(two, wxID_ANY, wxS("b"));

    EXPECT_EQ(1, UIUtilities::FindNotebookPage(notebook, wxString(wxS("Two"))));
    EXPECT_EQ(-1, UIUtilities::FindNotebookPage(notebook, wxString(wxS("two"))));
    EXPECT_EQ(-1, UIUtilities::FindNotebookPage(notebook, wxString(wxS("Three"))));
    EXPECT_EQ(0, UIUtilities::FindNotebookPage(notebook, 501L));
    EXPECT_EQ(-1, UIUtilities::FindNotebookPage(notebook, 999L));
    EXPECT_EQ(1, UIUtilities::FindNotebookPage(notebook, static_cast<wxWindow*>(two)));
    EXPECT_EQ(-1, UIUtilities::FindNotebookPage(notebook, static_cast<wxWindow*>(button)));
    EXPECT_EQ(notebook, UIUtilities::FindNotebookAncestor(button));
    EXPECT_EQ(nullptr, UIUtilities::FindNotebookAncestor(m_frame));
    EXPECT_EQ(nullptr, UIUtilities::FindAuiNotebookAncestor(button));
}

TEST_F(WindowTest, EnclosingAuiTabsAreSelected)
{
    wxAuiNotebook* outer = new wxAuiNotebook(m_frame, wxID_ANY);
    wxPanel* a = new wxPanel(outer);
    wxPanel* b = new wxPanel(outer);
    outer->AddPage(a, wxS("A"));
    outer->AddPage(b, wxS("B"));
    wxAuiNotebook* inner = new wxAuiNotebook(b, wxID_ANY);
    wxPanel* c = new wxPanel(inner);
    wxPanel* d = new wxPanel(inner);
    inner->AddPage(c, wxS("C"));
    inner->AddPage(d, wxS("D"));
    wxButton* button = new wxButton(d, wxID_ANY, wxS("deep"));
    outer->SetSelection(0);
    inner->SetSelection(0);

    EXPECT_EQ(1, UIUtilities::FindNotebookPage(outer, wxString(wxS("B"))));
    EXPECT_EQ(-1, UIUtilities::FindNotebookPage(outer, wxString(wxS("Z"))));
    EXPECT_EQ(1, UIUtilities::FindNotebookPage(inner, static_cast<wxWindow*>(d)));
    EXPECT_EQ(inner, UIUtilities::FindAuiNotebookAncestor(button));

    UIUtilities::EnsureParentAuiTabSelected(button);
    EXPECT_EQ(1, outer->GetSelection());
    EXPECT_EQ(1, inner->GetSelection());
    EXPECT_FALSE(UIUtilities::IsModalDialogShowing());
}

TEST_F(WindowTest, ChildWindowFromPointFindsTheDeepestShownWindow)
{
    wxPanel* panel = new wxPanel(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
    wxButton* left = new wxButton(panel, wxID_ANY, wxS("left"), wxPoint(10, 10), wxSize(80, 30));
    wxButton* right = new wxButton(panel, wxID_ANY, wxS("right"), wxPoint(200, 10), wxSize(80, 30));
    m_frame->Layout();
    m_frame->Update();

    const wxPoint onLeft = panel->ClientToScreen(wxPoint(50, 25));
    const wxPoint onRight = panel->ClientToScreen(wxPoint(240, 25));
    const wxPoint onPanel = panel->ClientToScreen(wxPoint(150, 150));

    EXPECT_EQ(left, UIUtilities::ChildWindowFromPoint(m_frame, onLeft, false, -1));
    EXPECT_EQ(right, UIUtilities::ChildWindowFromPoint(m_frame, onRight, false, -1));
    EXPECT_EQ(panel, UIUtilities::ChildWindowFromPoint(m_frame, onPanel, false, -1));
    EXPECT_EQ(left, UIUtilities::ChildWindowFromPoint(onLeft, false, -1));

    // The depth limits the descent.
    EXPECT_EQ(m_frame, UIUtilities::ChildWindowFromPoint(m_frame, onLeft, false, 0));
    EXPECT_EQ(panel, UIUtilities::ChildWindowFromPoint(m_frame, onLeft, false, 1));

    // Hidden windows only when asked for.
    left->Hide();
    EXPECT_EQ(panel, UIUtilities::ChildWindowFromPoint(m_frame, onLeft, false, -1));
    EXPECT_EQ(left, UIUtilities::ChildWindowFromPoint(m_frame, onLeft, true, -1));
    EXPECT_EQ(nullptr, UIUtilities::ChildWindowFromPoint(m_frame, wxPoint(-5000, -5000), false, -1));
}

TEST_F(WindowTest, ChildWindowFromPointSearchesTheSelectedNotebookPage)
{
    wxNotebook* notebook = new wxNotebook(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
    wxPanel* one = new wxPanel(notebook);
    wxPanel* two = new wxPanel(notebook);
    notebook->AddPage(one, wxS("One"));
    notebook->AddPage(two, wxS("Two"));
    notebook->SetSelection(1);
    m_frame->Layout();

    const wxPoint inPage = two->GetScreenRect().GetPosition() + wxPoint(5, 5);
    EXPECT_EQ(two, UIUtilities::ChildWindowFromPoint(m_frame, inPage, false, -1));
    // Asked for hidden windows too, the selected page still comes first.
    EXPECT_EQ(two, UIUtilities::ChildWindowFromPoint(m_frame, inPage, true, -1));
}

// ---------------------------------------------------------------------------
// Displays

TEST(UIUtilitiesDisplayTest, RectanglesAreMovedOntoTheDisplay)
{
    ASSERT_GT(wxDisplay::GetCount(), 0u);
    const wxRect area = wxDisplay(0u).GetClientArea();
    ASSERT_GT(area.width, 200);
    ASSERT_GT(area.height, 200);

    struct Case
    {
        const char* what;
        wxRect in;
        wxRect out;
    };
    const Case cases[] = {
        {"inside stays", wxRect(area.x + 10, area.y + 10, 100, 100),
         wxRect(area.x + 10, area.y + 10, 100, 100)},
        {"wider than the area", wxRect(area.x + 10, area.y + 10, area.width + 100, 50),
         wxRect(area.x, area.y + 10, area.width, 50)},
        {"taller than the area", wxRect(area.x + 10, area.y + 10, 50, area.height + 7),
         wxRect(area.x + 10, area.y, 50, area.height)},
        {"over the right edge", wxRect(area.GetRight() - 50, area.y, 200, 100),
         wxRect(area.GetRight() - 199, area.y, 200, 100)},
        {"over the bottom edge", wxRect(area.x, area.GetBottom() - 10, 100, 100),
         wxRect(area.x, area.GetBottom() - 99, 100, 100)},
        {"corner off every display", wxRect(-5000, -5000, 50, 60),
         wxRect(area.x, area.y, 50, 60)},
        {"off and too big", wxRect(-5000, -5000, area.width + 500, area.height + 500),
         wxRect(area.x, area.y, area.width, area.height)},
        {"default position", wxRect(wxDefaultPosition, wxSize(100000, 100000)),
         wxRect(wxDefaultPosition, wxSize(100000, 100000))},
    };
    for (const Case& c : cases)
    {
        wxRect rect = c.in;
        EXPECT_TRUE(UIUtilities::FixWindowRectForAvailableDisplays(rect)) << c.what;
        EXPECT_EQ(c.out, rect) << c.what;
    }
}

TEST(UIUtilitiesDisplayTest, PositionsAndWhollyOnOneDisplay)
{
    const wxRect area = wxDisplay(0u).GetClientArea();

    wxPoint inside(area.x + 5, area.y + 5);
    UIUtilities::FixWindowPositionForAvailableDisplays(inside);
    EXPECT_EQ(wxPoint(area.x + 5, area.y + 5), inside);
    wxPoint outside(area.GetRight() + 3000, area.GetBottom() + 3000);
    UIUtilities::FixWindowPositionForAvailableDisplays(outside);
    EXPECT_EQ(area.GetTopLeft(), outside);
    wxPoint unset = wxDefaultPosition;
    UIUtilities::FixWindowPositionForAvailableDisplays(unset);
    EXPECT_EQ(wxDefaultPosition, unset);

    EXPECT_TRUE(UIUtilities::IsWhollyOnOneDisplay(wxRect(area.x, area.y, 100, 100)));
    EXPECT_FALSE(UIUtilities::IsWhollyOnOneDisplay(wxRect(area.GetRight() - 10, area.y, 100, 100)));
    EXPECT_FALSE(UIUtilities::IsWhollyOnOneDisplay(wxRect(-5000, -5000, 10, 10)));
    EXPECT_TRUE(UIUtilities::IsWhollyOnOneDisplay(wxRect(wxDefaultPosition, wxSize(10, 10))));
}

// ---------------------------------------------------------------------------
// Bitmaps and clipboard

TEST(UIUtilitiesBitmapTest, ScaledSizesAreTruncated)
{
    wxBitmap bitmap(33, 17);
    EXPECT_EQ(33, UIUtilities::wxBitmapGetScaledWidth(bitmap));
    EXPECT_EQ(17, UIUtilities::wxBitmapGetScaledHeight(bitmap));

    wxBitmap doubled(33, 17);
    doubled.SetScaleFactor(2.0);
    EXPECT_EQ(wxSize(16, 8), UIUtilities::wxBitmapGetScaledSize(doubled));

    // Without a clipboard the data object is not leaked.
    EXPECT_FALSE(UIUtilities::SetData(nullptr, new wxTextDataObject(wxS("x"))));
}
