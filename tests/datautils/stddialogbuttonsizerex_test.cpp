// Covers components/src/datautils/stddialogbuttonsizerex.cpp
#include "datautils/stddialogbuttonsizerex.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>

#include <vector>

namespace {

class ButtonRowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_dialog = new wxDialog(nullptr, wxID_ANY, wxS("buttons"), wxDefaultPosition,
                                wxSize(700, 150));
    }
    void TearDown() override
    {
        m_dialog->Destroy();
        wxTheApp->ProcessIdle();
    }

    // Puts the row into the dialog's layout, which then owns it, and lays it out.
    void LayOut(wxStdDialogButtonSizerEx* row)
    {
        wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
        top->Add(row, 0, wxEXPAND);
        m_dialog->SetSizer(top);
        m_dialog->SetClientSize(700, 150);
        m_dialog->Layout();
    }

    // The buttons of the row from left to right, and whether a stretching
    // space sits before index n.
    static std::vector<wxWindow*> Windows(wxSizer* row)
    {
        std::vector<wxWindow*> windows;
        for (wxSizerItem* item : row->GetChildren())
            windows.push_back(item->GetWindow());
        return windows;
    }

    wxButton* Button(int id) { return dynamic_cast<wxButton*>(m_dialog->FindWindow(id)); }

    wxDialog* m_dialog = nullptr;
};

} // namespace

TEST_F(ButtonRowTest, RowOrderBordersAndTabOrder)
{
    wxStdDialogButtonSizerEx* row = new wxStdDialogButtonSizerEx;
    // Created in another order than they are shown.
    for (int id : {wxID_OK, wxID_APPLY, wxID_CANCEL, wxID_NO, wxID_HELP})
        row->AddButton(new wxButton(m_dialog, id));
    row->Realize();
    LayOut(row);

    wxButton* help = Button(wxID_HELP);
    wxButton* no = Button(wxID_NO);
    wxButton* cancel = Button(wxID_CANCEL);
    wxButton* apply = Button(wxID_APPLY);
    wxButton* ok = Button(wxID_OK);
    const std::vector<wxWindow*> expected = {help, no, nullptr, cancel, apply, ok};
    EXPECT_EQ(expected, Windows(row));

    // Borders in dialog units converted by each button; No gets twice as much.
    const int margin = ok->ConvertDialogToPixels(wxSize(3, 0)).x;
    for (wxSizerItem* item : row->GetChildren())
    {
        if (!item->GetWindow())
        {
            EXPECT_EQ(1, item->GetProportion());
            EXPECT_EQ(wxSize(0, 0), item->GetMinSize());
            continue;
        }
        EXPECT_EQ(wxALL | wxALIGN_CENTER, item->GetFlag());
        EXPECT_EQ(item->GetWindow() == no ? 2 * margin : margin, item->GetBorder());
    }

    // Help at the left edge, OK last at the right edge.
    EXPECT_LT(help->GetPosition().x, no->GetPosition().x);
    EXPECT_LT(no->GetPosition().x + no->GetSize().x + 20, cancel->GetPosition().x);
    EXPECT_LT(cancel->GetPosition().x, apply->GetPosition().x);
    EXPECT_LT(apply->GetPosition().x, ok->GetPosition().x);
    EXPECT_EQ(700 - margin, ok->GetRect().GetRight() + 1);

    // The tab order is the visual order.
    std::vector<wxWindow*> tabOrder(m_dialog->GetChildren().begin(), m_dialog->GetChildren().end());
    EXPECT_EQ((std::vector<wxWindow*>{help, no, cancel, apply, ok}), tabOrder);
}

TEST_F(ButtonRowTest, SaveRowsAreRelabelled)
{
    wxStdDialogButtonSizerEx* row = new wxStdDialogButtonSizerEx;
    row->AddButton(new wxButton(m_dialog, wxID_SAVE, wxS("Keep it")));
    row->AddButton(new wxButton(m_dialog, wxID_NO, wxS("Nope")));
    row->AddButton(new wxButton(m_dialog, wxID_CANCEL));
    row->Realize();
    LayOut(row);
    EXPECT_EQ(wxS("Save"), Button(wxID_SAVE)->GetLabel());
    EXPECT_EQ(wxS("Don't Save"), Button(wxID_NO)->GetLabel());
}

TEST_F(ButtonRowTest, SaveWithoutNoOnlyRelabelsSave)
{
    wxStdDialogButtonSizerEx* row = new wxStdDialogButtonSizerEx;
    row->AddButton(new wxButton(m_dialog, wxID_SAVE, wxS("Keep it")));
    row->AddButton(new wxButton(m_dialog, wxID_CANCEL, wxS("Stop")));
    row->Realize();
    LayOut(row);
    EXPECT_EQ(wxS("Save"), Button(wxID_SAVE)->GetLabel());
    EXPECT_EQ(wxS("Stop"), Button(wxID_CANCEL)->GetLabel());
}

TEST_F(ButtonRowTest, CreateButtonsChoosesDefaultAndAffirmative)
{
    struct Case
    {
        const char* what;
        int flags;
        std::vector<int> ids;   // left to right, 0 for the space
        int defaultId;          // wxID_NONE: no default button
        int affirmativeId;      // 4242: left unchanged
    };
    const Case cases[] = {
        {"ok cancel", wxOK | wxCANCEL, {0, wxID_CANCEL, wxID_OK}, wxID_OK, wxID_OK},
        {"with help", wxOK | wxCANCEL | wxHELP, {wxID_HELP, 0, wxID_CANCEL, wxID_OK}, wxID_OK, wxID_OK},
        {"yes no", wxYES | wxNO, {wxID_NO, 0, wxID_YES}, wxID_YES, wxID_YES},
        {"no default", wxYES | wxNO | wxNO_DEFAULT, {wxID_NO, 0, wxID_YES}, wxID_NO, wxID_YES},
        {"cancel alone", wxCANCEL, {0, wxID_CANCEL}, wxID_NONE, 4242},
        {"close alone", wxCLOSE, {0, wxID_CLOSE}, wxID_NONE, wxID_CLOSE},
        {"apply", wxOK | wxAPPLY | wxCANCEL, {0, wxID_CANCEL, wxID_APPLY, wxID_OK}, wxID_OK, wxID_OK},
    };
    for (const Case& c : cases)
    {
        wxDialog* dialog = new wxDialog(nullptr, wxID_ANY, wxS("row"));
        dialog->SetAffirmativeId(4242);
        wxStdDialogButtonSizerEx* row = wxStdDialogButtonSizerEx::CreateButtons(dialog, c.flags);
        ASSERT_TRUE(row) << c.what;
        dialog->SetSizer(row);

        std::vector<int> ids;
        for (wxSizerItem* item : row->GetChildren())
            ids.push_back(item->GetWindow() ? item->GetWindow()->GetId() : 0);
        EXPECT_EQ(c.ids, ids) << c.what;

        wxWindow* defaultItem = dialog->GetDefaultItem();
        EXPECT_EQ(c.defaultId, defaultItem ? defaultItem->GetId() : int(wxID_NONE)) << c.what;
        EXPECT_EQ(c.affirmativeId, dialog->GetAffirmativeId()) << c.what;
        for (wxWindow* child : dialog->GetChildren())
            EXPECT_EQ(wxS("button"), child->GetName()) << c.what;
        dialog->Destroy();
    }
    wxTheApp->ProcessIdle();
    EXPECT_EQ(nullptr, wxStdDialogButtonSizerEx::CreateButtons(nullptr, wxOK));
}

TEST_F(ButtonRowTest, CancelHasNoMnemonic)
{
    wxStdDialogButtonSizerEx* row = wxStdDialogButtonSizerEx::CreateButtons(m_dialog, wxCANCEL);
    LayOut(row);
    EXPECT_EQ(wxS("Cancel"), Button(wxID_CANCEL)->GetLabel());
}

TEST(StdDialogButtonSizerExTest, ClassInformation)
{
    const wxClassInfo* info = wxClassInfo::FindClass(wxS("wxStdDialogButtonSizerEx"));
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxStdDialogButtonSizer)));
    EXPECT_FALSE(info->IsDynamic());
    EXPECT_EQ(3, wxStdDialogButtonSizerEx::sm_marginSize);
}

TEST_F(ButtonRowTest, MinimalBitmapButtonHasNoBorder)
{
    wxBitmap bitmap(16, 16);
    wxBitmapButtonMinimal* button =
        new wxBitmapButtonMinimal(m_dialog, 77, bitmap, wxDefaultPosition, wxDefaultSize,
                                  wxBORDER_SIMPLE);
    EXPECT_TRUE(button->GetWindowStyleFlag() & wxBORDER_NONE);
    EXPECT_EQ(wxS("button"), button->GetName());
    EXPECT_EQ(77, button->GetId());

    // Creatable by name.
    wxObject* made = wxCreateDynamicObject(wxS("wxBitmapButtonMinimal"));
    ASSERT_TRUE(made);
    wxBitmapButtonMinimal* twoStep = dynamic_cast<wxBitmapButtonMinimal*>(made);
    ASSERT_TRUE(twoStep);
    EXPECT_TRUE(twoStep->Create(m_dialog, 78, bitmap));
    EXPECT_TRUE(twoStep->GetWindowStyleFlag() & wxBORDER_NONE);
}
