// Covers components/src/controls/progressnotifier.cpp
#include "controls/progressnotifier.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/progdlg.h>

namespace {

// A shown main window as the notifiers' parent, as the callers use it.
class ProgressTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("main"), wxPoint(20, 20), wxSize(300, 200));
        m_frame->Show();
    }
    void TearDown() override
    {
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // Tasks of the given step counts, named "t0", "t1", ... with descriptions
    // "Doing t0", ...
    void AddTasks(wxProgressNotifier& notifier, std::initializer_list<int> steps)
    {
        int i = 0;
        for (int count : steps)
        {
            const wxString name = wxString::Format(wxS("t%d"), i++);
            wxProgressNotifierTask* task = notifier.FindOrAddTask(name);
            task->SetMaxSteps(count);
            task->SetDescription(wxS("Doing ") + name);
        }
    }

    // Presses one of the dialog's buttons as the user would.
    static void Press(wxProgressDialog* dialog, bool cancel)
    {
        for (wxWindow* child : dialog->GetChildren())
        {
            wxButton* button = dynamic_cast<wxButton*>(child);
            if (!button || (button->GetId() == wxID_CANCEL) != cancel)
                continue;
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
            return;
        }
        ADD_FAILURE() << "button not found";
    }

    wxFrame* m_frame = nullptr;
};

} // namespace

TEST(ProgressNotifierTaskTest, StepsRescaleWithinTheOriginalShare)
{
    wxProgressNotifierTask task(wxS("copy"), 10, wxS("Copying"));
    EXPECT_EQ(-1, task.GetOriginalMaxSteps());
    EXPECT_EQ(7, task.ScaleStepToOriginal(7));
    EXPECT_EQ(10, task.ScaleStepToOriginal(15));    // not shown yet: limited to its count

    task.SetOriginalMaxSteps(10);
    task.SetMaxSteps(40);
    EXPECT_EQ(5, task.ScaleStepToOriginal(20));
    EXPECT_EQ(9, task.ScaleStepToOriginal(39));     // never complete before the last step
    EXPECT_EQ(10, task.ScaleStepToOriginal(40));
    EXPECT_EQ(10, task.ScaleStepToOriginal(400));

    task.SetMaxSteps(5);
    EXPECT_EQ(6, task.ScaleStepToOriginal(3));

    wxProgressNotifierTask unset(wxS("unset"));
    EXPECT_EQ(123, unset.ScaleStepToOriginal(123));

    const wxProgressNotifierTask copy(task);
    EXPECT_EQ(wxS("copy"), copy.GetName());
    EXPECT_EQ(wxS("Copying"), copy.GetDescription());
    EXPECT_EQ(5, copy.GetMaxSteps());
    EXPECT_EQ(10, copy.GetOriginalMaxSteps());
}

TEST_F(ProgressTest, TasksShareOneRange)
{
    wxStandardProgressNotifier notifier(wxS("Working"), wxS("Title"), 29, m_frame);
    AddTasks(notifier, {10, 20, 30});
    EXPECT_EQ(60, notifier.GetTotalSteps());
    EXPECT_EQ(nullptr, notifier.GetDialog());

    ASSERT_TRUE(notifier.Show(0));
    wxProgressDialog* dialog = notifier.GetDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(notifier.IsShown());
    EXPECT_EQ(60, dialog->GetRange());
    EXPECT_EQ(wxS("Title"), dialog->GetTitle());
    EXPECT_EQ(wxS("Doing t0"), dialog->GetMessage());

    EXPECT_TRUE(notifier.ShowTask(wxS("t1")));
    EXPECT_EQ(1, notifier.GetCurrentTask());
    EXPECT_EQ(10, dialog->GetValue());
    EXPECT_TRUE(notifier.Update(5, wxS("file 5")));
    EXPECT_EQ(15, dialog->GetValue());
    EXPECT_EQ(wxS("file 5"), dialog->GetMessage());
    EXPECT_EQ(5, notifier.GetCurrentTaskPosition());

    EXPECT_TRUE(notifier.NextTask());
    EXPECT_EQ(2, notifier.GetCurrentTask());
    EXPECT_EQ(30, dialog->GetValue());
    EXPECT_EQ(0, notifier.GetCurrentTaskPosition());
    EXPECT_FALSE(notifier.NextTask());
    EXPECT_EQ(2, notifier.GetCurrentTask());
}

TEST_F(ProgressTest, RangeIsFrozenAtTheFirstShow)
{
    wxStandardProgressNotifier notifier(wxS("Working"), wxS("Title"), 0, m_frame);
    AddTasks(notifier, {10, 10});
    notifier.Show(0);
    wxProgressDialog* dialog = notifier.GetDialog();

    notifier.GetTask(0).SetMaxSteps(40);
    EXPECT_EQ(50, notifier.GetTotalSteps());
    EXPECT_EQ(20, dialog->GetRange());

    notifier.Update(20);
    EXPECT_EQ(5, dialog->GetValue());
    notifier.Update(39);
    EXPECT_EQ(9, dialog->GetValue());
    notifier.Update(40);
    EXPECT_EQ(10, dialog->GetValue());

    // Hide keeps the dialog; showing again neither recreates nor re-ranges it.
    EXPECT_TRUE(notifier.Hide());
    EXPECT_FALSE(notifier.IsShown());
    EXPECT_FALSE(dialog->IsShown());
    notifier.Show(1);
    EXPECT_EQ(dialog, notifier.GetDialog());
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(20, dialog->GetRange());
    EXPECT_EQ(10, dialog->GetValue());
}

TEST_F(ProgressTest, PositionsBeyondTheRangeAreLimited)
{
    wxStandardProgressNotifier notifier(wxS("Working"), wxS("Title"), 0, m_frame);
    AddTasks(notifier, {10});
    wxProgressNotifierTask* unset = notifier.FindOrAddTask(wxS("uncounted"));
    EXPECT_EQ(-1, unset->GetMaxSteps());
    EXPECT_EQ(unset, notifier.FindOrAddTask(wxS("uncounted")));
    notifier.Show(0);
    wxProgressDialog* dialog = notifier.GetDialog();
    EXPECT_EQ(10, dialog->GetRange());

    notifier.Update(4);
    notifier.UpdateDetail(wxS("detail"));
    EXPECT_EQ(4, dialog->GetValue());
    // An uncounted task passes its steps through, and they are limited to the range.
    EXPECT_EQ(10 + 7, notifier.ConvertTaskToGlobalUpdatePosition(1, 7));
    notifier.ShowTask(1);
    EXPECT_TRUE(notifier.Update(7));
    EXPECT_EQ(10, dialog->GetValue());
    EXPECT_TRUE(notifier.UpdateDetail(wxS("more")));
    EXPECT_EQ(10, dialog->GetValue());

    // A task added after the first Show lies beyond the range.
    notifier.AddTask(wxProgressNotifierTask(wxS("late"), 50));
    EXPECT_TRUE(notifier.ShowTask(wxS("late")));
    EXPECT_TRUE(notifier.Update(30));
    EXPECT_EQ(10, dialog->GetValue());
}

TEST_F(ProgressTest, OneStepPulses)
{
    wxStandardProgressNotifier notifier(wxS("Working"), wxS("Title"), 0, m_frame);
    AddTasks(notifier, {1});
    notifier.Show(0);
    wxProgressDialog* dialog = notifier.GetDialog();

    // Reaching the range would end the dialog; a pulse leaves it showing.
    EXPECT_TRUE(notifier.Update(1, wxS("working")));
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(0, dialog->GetValue());
    EXPECT_EQ(wxS("working"), dialog->GetMessage());
    EXPECT_EQ(1, notifier.GetCurrentTaskPosition());
    EXPECT_TRUE(notifier.UpdateDetail(wxS("x")));
    EXPECT_EQ(wxS("working x"), dialog->GetMessage());
    EXPECT_TRUE(dialog->IsShown());
}

TEST_F(ProgressTest, DetailsFollowTheCurrentMessage)
{
    wxStandardProgressNotifier notifier(wxS("Working"), wxS("Title"), 0, m_frame);
    AddTasks(notifier, {10, 20});
    notifier.Show(0);
    wxProgressDialog* dialog = notifier.GetDialog();

    notifier.Update(4, wxS("Copying"));
    EXPECT_TRUE(notifier.UpdateDetail(wxS("a.txt")));
    EXPECT_EQ(wxS("Copying a.txt"), dialog->GetMessage());
    EXPECT_EQ(4, dialog->GetValue());
    notifier.UpdateDetail(wxS("b.txt"));
    EXPECT_EQ(wxS("Copying b.txt"), dialog->GetMessage());
    EXPECT_EQ(wxS("Copying"), notifier.GetCurrentMsg());

    // With no current message the task's description takes its place.
    notifier.Update(5, wxString());
    notifier.UpdateDetail(wxS("c.txt"));
    EXPECT_EQ(wxS("Doing t0 c.txt"), dialog->GetMessage());
    EXPECT_EQ(5, dialog->GetValue());

    // A task without a description starts with its name.
    notifier.GetTask(1).SetDescription(wxString());
    notifier.ShowTask(1);
    EXPECT_EQ(wxS("t1"), dialog->GetMessage());
    EXPECT_EQ(wxS("t1"), notifier.GetCurrentMsg());
}

TEST_F(ProgressTest, CancelAndSkipReachTheCaller)
{
    wxStandardProgressNotifier notifier(
        wxS("Working"), wxS("Title"),
        wxPROGRESS_NOTIFIER_CAN_ABORT | wxPROGRESS_NOTIFIER_CAN_SKIP, m_frame);
    AddTasks(notifier, {10});
    notifier.Show(0);
    wxProgressDialog* dialog = notifier.GetDialog();

    bool skip = true;
    EXPECT_TRUE(notifier.Update(1, wxS("one"), &skip));
    EXPECT_FALSE(skip);

    Press(dialog, false);
    EXPECT_TRUE(notifier.Update(2, wxS("two"), &skip));
    EXPECT_TRUE(skip);
    EXPECT_TRUE(notifier.Update(3, wxS("three"), &skip));
    EXPECT_FALSE(skip);

    Press(dialog, true);
    EXPECT_FALSE(notifier.Update(4, wxS("four"), &skip));
    EXPECT_FALSE(notifier.Pulse(wxS("pulse")));
    EXPECT_FALSE(notifier.UpdateDetail(wxS("detail")));
}

TEST_F(ProgressTest, NothingHappensWithoutADisplay)
{
    wxStandardProgressNotifier notifier(wxS("Working"), wxS("Title"));
    AddTasks(notifier, {10, 10});
    bool skip = true;
    EXPECT_FALSE(notifier.Update(3, wxS("x"), &skip));
    EXPECT_FALSE(skip);
    EXPECT_EQ(3, notifier.GetCurrentTaskPosition());
    EXPECT_FALSE(notifier.Pulse(wxS("x")));
    EXPECT_FALSE(notifier.UpdateDetail(wxS("x")));
    // Without a parent, showing a task does not create the dialog.
    EXPECT_FALSE(notifier.ShowTask(1));
    EXPECT_EQ(nullptr, notifier.GetDialog());

    // With a parent it does.
    wxStandardProgressNotifier withParent(wxS("Working"), wxS("Title"), 0, m_frame);
    AddTasks(withParent, {10, 10});
    EXPECT_TRUE(withParent.ShowTask(1));
    ASSERT_TRUE(withParent.GetDialog());
    EXPECT_EQ(10, withParent.GetDialog()->GetValue());
}

TEST_F(ProgressTest, UnknownTasksAreRefused)
{
    wxStandardProgressNotifier notifier(wxS("Working"), wxS("Title"), 0, m_frame);
    AddTasks(notifier, {10, 10});
    notifier.Show(1);
    EXPECT_EQ(1, notifier.GetCurrentTask());

    wxProgressNotifierTask stranger(wxS("t0"), 10);
    EXPECT_EQ(-1, notifier.Index(stranger));
    EXPECT_FALSE(notifier.ShowTask(stranger));
    EXPECT_FALSE(notifier.ShowTask(wxS("T0")));
    EXPECT_FALSE(notifier.ShowTask(7));
    EXPECT_FALSE(notifier.ShowTask(-3));
    EXPECT_EQ(1, notifier.GetCurrentTask());
    EXPECT_EQ(0, notifier.Index(notifier.GetTask(0)));
    EXPECT_TRUE(notifier.ShowTask(notifier.GetTask(0)));
}

TEST_F(ProgressTest, ClearResetsTheTasksButKeepsTheDialog)
{
    wxStandardProgressNotifier notifier(wxS("Working"), wxS("Title"), 29, m_frame);
    AddTasks(notifier, {10, 10});
    notifier.Show(1);
    notifier.Update(3);
    wxProgressDialog* dialog = notifier.GetDialog();

    notifier.Clear();
    EXPECT_EQ(0, notifier.GetTaskCount());
    EXPECT_EQ(0, notifier.GetCurrentTask());
    EXPECT_EQ(0, notifier.GetCurrentTaskPosition());
    EXPECT_EQ(0, notifier.GetStyle());
    EXPECT_EQ(nullptr, notifier.GetParent());
    EXPECT_EQ(dialog, notifier.GetDialog());
}

TEST_F(ProgressTest, DescriptionIsPaddedTo80Characters)
{
    wxStandardProgressNotifier shortOne(wxS("twelve chars"), wxS("Title"));
    EXPECT_EQ(80u, shortOne.GetDescription().length());
    EXPECT_TRUE(shortOne.GetDescription().StartsWith(wxS("twelve chars   ")));
    EXPECT_EQ(wxString(68, wxS(' ')), shortOne.GetDescription().Mid(12));

    const wxString longText(90, wxS('x'));
    wxStandardProgressNotifier longOne(longText, wxS("Title"));
    EXPECT_EQ(longText, longOne.GetDescription());
}

TEST_F(ProgressTest, DestroyingTheNotifierEndsTheDialog)
{
    {
        wxStandardProgressNotifier notifier(wxS("Working"), wxS("Title"), 1, m_frame);
        AddTasks(notifier, {10});
        notifier.Show(0);
        notifier.Update(2);
        // The dialog is application-modal while it runs.
        EXPECT_FALSE(m_frame->IsEnabled());
    }
    EXPECT_TRUE(m_frame->IsEnabled());
    for (wxWindow* win : wxTopLevelWindows)
        EXPECT_EQ(nullptr, dynamic_cast<wxGenericProgressDialog*>(win));
}
