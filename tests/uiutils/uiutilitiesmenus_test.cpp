// Covers components/src/uiutils/uiutilitiesmenus.cpp and modalmenu.cpp
#include "uiutils/uiutilities.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <memory>

namespace {

enum
{
    ID_OPEN = 1100,
    ID_RECENT_ITEM,
    ID_PLAIN,
    ID_COPY,
    ID_CHECK
};

// File: Open (Ctrl+O), Recent > Item (Ctrl+Shift+R), a separator, Plain.
// Edit: Copy (Ctrl+C), Check (a check item with help).
std::unique_ptr<wxMenuBar> MakeMenuBar()
{
    auto menuBar = std::make_unique<wxMenuBar>();
    wxMenu* file = new wxMenu;
    file->Append(ID_OPEN, wxS("&Open\tCtrl+O"), wxS("Opens"));
    wxMenu* recent = new wxMenu;
    recent->Append(ID_RECENT_ITEM, wxS("Item\tCtrl+Shift+R"));
    file->AppendSubMenu(recent, wxS("Recent"));
    file->AppendSeparator();
    file->Append(ID_PLAIN, wxS("Plain"));
    wxMenu* edit = new wxMenu;
    edit->Append(ID_COPY, wxS("&Copy\tCtrl+C"));
    edit->AppendCheckItem(ID_CHECK, wxS("Check"), wxS("Checks"));
    menuBar->Append(file, wxS("&File"));
    menuBar->Append(edit, wxS("&Edit"));
    return menuBar;
}

class FrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("menus"), wxPoint(50, 50), wxSize(300, 240));
        m_panel = new wxPanel(m_frame);
        m_frame->Show();
    }
    void TearDown() override
    {
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
};

// Records the commands that reach it.
class Recorder : public wxEvtHandler
{
public:
    explicit Recorder(int handledId)
    {
        Bind(wxEVT_MENU, [this, handledId](wxCommandEvent& event) {
            if (event.GetId() == handledId)
                m_commands.push_back(event.GetId());
            else
                event.Skip();
        });
        Bind(wxEVT_UPDATE_UI, [handledId](wxUpdateUIEvent& event) {
            if (event.GetId() == handledId)
                event.Enable(false);
            else
                event.Skip();
        });
    }
    std::vector<int> m_commands;
};

} // namespace

TEST(UIUtilitiesMenuTest, MakeAccelerator)
{
    EXPECT_EQ(wxS("Open"), UIUtilities::MakeAccelerator(wxS("Open"), wxS("open"), wxString()));
    EXPECT_EQ(wxS("Open\tCtrl+O"), UIUtilities::MakeAccelerator(wxS("Open"), wxS("x"), wxS("Ctrl+O")));
}

TEST(UIUtilitiesMenuTest, AcceleratorsComeFromLabelsIncludingSubmenus)
{
    auto menuBar = MakeMenuBar();
    std::vector<wxAcceleratorEntry> entries;
    UIUtilities::AddAccelerators(entries, menuBar->GetMenu(0));
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ(ID_OPEN, entries[0].GetCommand());
    EXPECT_EQ(wxACCEL_CTRL, entries[0].GetFlags());
    EXPECT_EQ('O', entries[0].GetKeyCode());
    EXPECT_EQ(ID_RECENT_ITEM, entries[1].GetCommand());
    EXPECT_EQ(wxACCEL_CTRL | wxACCEL_SHIFT, entries[1].GetFlags());

    EXPECT_TRUE(UIUtilities::CreateAcceleratorTableForMenuBar(menuBar.get(),
                                                              wxArrayString(1, wxS("Edit"))).IsOk());
    EXPECT_TRUE(UIUtilities::CreateAcceleratorTableForMenu(menuBar->GetMenu(0)).IsOk());
    // Names that match no menu give an empty table.
    EXPECT_FALSE(UIUtilities::CreateAcceleratorTableForMenuBar(menuBar.get(),
                                                               wxArrayString(1, wxS("View"))).IsOk());
}

TEST(UIUtilitiesMenuTest, CopyMenuKeepsItemsAndSkipsExcludedOnes)
{
    auto menuBar = MakeMenuBar();
    wxArrayInt excluded;
    excluded.Add(ID_PLAIN);
    excluded.Add(ID_RECENT_ITEM);
    std::unique_ptr<wxMenu> copy(UIUtilities::CopyMenu(menuBar->GetMenu(0), excluded));
    ASSERT_TRUE(copy);

    const wxMenuItemList& items = copy->GetMenuItems();
    ASSERT_EQ(3u, items.size());
    wxMenuItem* open = items[0];
    EXPECT_EQ(ID_OPEN, open->GetId());
    EXPECT_EQ(wxS("&Open\tCtrl+O"), open->GetItemLabel());
    EXPECT_EQ(wxS("Opens"), open->GetHelp());
    wxMenuItem* recent = items[1];
    ASSERT_TRUE(recent->GetSubMenu());
    EXPECT_EQ(0u, recent->GetSubMenu()->GetMenuItemCount());
    EXPECT_TRUE(items[2]->IsSeparator());

    std::unique_ptr<wxMenu> edit(UIUtilities::CopyMenu(menuBar->GetMenu(1)));
    wxMenuItem* check = edit->FindItem(ID_CHECK);
    ASSERT_TRUE(check);
    EXPECT_EQ(wxITEM_CHECK, check->GetKind());
    EXPECT_EQ(wxS("Checks"), check->GetHelp());

    EXPECT_EQ(nullptr, UIUtilities::CopyMenu(nullptr));
}

TEST(UIUtilitiesMenuTest, ContextMenuHoldsCopiesOfTheNamedMenus)
{
    auto menuBar = MakeMenuBar();
    wxMenu extra;
    extra.Append(1234, wxS("Extra item"));
    wxArrayString names;
    names.Add(wxS("Edit"));
    names.Add(wxS("Missing"));
    names.Add(wxS("Extra"));
    std::unique_ptr<wxMenu> context(
        UIUtilities::CreateContextMenu(menuBar.get(), names, wxS("Extra"), &extra));

    const wxMenuItemList& items = context->GetMenuItems();
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ(wxS("Edit"), items[0]->GetItemLabel());
    ASSERT_TRUE(items[0]->GetSubMenu());
    EXPECT_NE(menuBar->GetMenu(1), items[0]->GetSubMenu());
    EXPECT_TRUE(items[0]->GetSubMenu()->FindItem(ID_COPY));
    EXPECT_EQ(wxS("Extra"), items[1]->GetItemLabel());
    EXPECT_TRUE(items[1]->GetSubMenu()->FindItem(1234));
}

TEST_F(FrameTest, MenuPositionStaysAboveTheBottomOfTheFrame)
{
    const int bottom = m_frame->GetRect().GetBottom();
    const wxPoint low = m_panel->ScreenToClient(wxPoint(0, bottom - 5));

    wxPoint pt(10, low.y);
    EXPECT_TRUE(UIUtilities::EnsureMenuPositionValid(m_panel, pt, 100));
    EXPECT_EQ(10, pt.x);
    EXPECT_EQ(bottom - 100, m_panel->ClientToScreen(pt).y);

    // Room enough: unchanged.
    wxPoint high(10, 0);
    UIUtilities::EnsureMenuPositionValid(m_panel, high, 20);
    EXPECT_EQ(wxPoint(10, 0), high);

    // 20 per item and 8 per separator.
    wxMenu menu;
    menu.Append(1, wxS("a"));
    menu.AppendSeparator();
    menu.Append(2, wxS("b"));
    wxPoint byMenu(10, low.y), byHeight(10, low.y);
    UIUtilities::EnsureMenuPositionValid(m_panel, byMenu, &menu);
    UIUtilities::EnsureMenuPositionValid(m_panel, byHeight, 48);
    EXPECT_EQ(byHeight, byMenu);

    // The default position becomes the mouse position.
    wxPoint unset = wxDefaultPosition;
    UIUtilities::EnsureMenuPositionValid(m_panel, unset, 0);
    const wxPoint mouse = m_panel->ScreenToClient(wxGetMousePosition());
    EXPECT_EQ(mouse.x, unset.x);
}

TEST_F(FrameTest, ModalMenuReportsTheChosenCommand)
{
    wxMenu* menu = new wxMenu;
    menu->Append(4321, wxS("Choose me"));

    // While the menu is up, a command arrives and the menu is closed.
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        wxCommandEvent command(wxEVT_MENU, 4321);
        m_panel->GetEventHandler()->ProcessEvent(command);
        wxUIActionSimulator().Char(WXK_ESCAPE);
    });
    timer.StartOnce(200);

    wxModalMenu modal(m_panel, menu);
    EXPECT_EQ(4321, modal.GetCmd());
    // The handler is off the window again.
    EXPECT_EQ(m_panel, m_panel->GetEventHandler());
}

TEST_F(FrameTest, EditCommandsGoToTheTargetFirst)
{
    Recorder target(wxID_COPY);
    wxEditRedirectionEvtHandler* redirect = new wxEditRedirectionEvtHandler(&target);
    m_frame->PushEventHandler(redirect);

    std::vector<int> reachedFrame;
    m_frame->Bind(wxEVT_MENU, [&reachedFrame](wxCommandEvent& event) {
        reachedFrame.push_back(event.GetId());
    });

    wxCommandEvent copy(wxEVT_MENU, wxID_COPY);
    EXPECT_TRUE(m_frame->GetEventHandler()->ProcessEvent(copy));
    wxCommandEvent paste(wxEVT_MENU, wxID_PASTE);
    m_frame->GetEventHandler()->ProcessEvent(paste);
    wxCommandEvent other(wxEVT_MENU, wxID_OPEN);
    m_frame->GetEventHandler()->ProcessEvent(other);

    EXPECT_EQ(std::vector<int>{wxID_COPY}, target.m_commands);
    EXPECT_EQ((std::vector<int>{wxID_PASTE, wxID_OPEN}), reachedFrame);

    wxUpdateUIEvent update(wxID_COPY);
    update.Enable(true);
    m_frame->GetEventHandler()->ProcessEvent(update);
    EXPECT_FALSE(update.GetEnabled());

    // Without a target the commands travel on.
    redirect->SetTarget(nullptr);
    wxCommandEvent copyAgain(wxEVT_MENU, wxID_COPY);
    m_frame->GetEventHandler()->ProcessEvent(copyAgain);
    EXPECT_EQ(wxID_COPY, reachedFrame.back());

    m_frame->PopEventHandler(true);
}

TEST_F(FrameTest, RedirectionToAChildWindowDoesNotLoop)
{
    // The panel passes an unhandled command up to the frame, whose handler
    // chain starts with the redirection again.
    wxEditRedirectionEvtHandler* redirect = new wxEditRedirectionEvtHandler(m_panel);
    m_frame->PushEventHandler(redirect);
    int reached = 0;
    m_frame->Bind(wxEVT_MENU, [&reached](wxCommandEvent&) { reached++; }, wxID_UNDO);

    wxCommandEvent undo(wxEVT_MENU, wxID_UNDO);
    m_frame->GetEventHandler()->ProcessEvent(undo);
    EXPECT_GE(reached, 1);

    m_frame->PopEventHandler(true);
}
