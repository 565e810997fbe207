// Covers components/src/controls/progresspanel.cpp
#include "controls/progresspanel.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/progdlg.h>
#include <wx/stattext.h>

namespace {

constexpr long kButtons = wxPD_CAN_ABORT | wxPD_CAN_SKIP;
constexpr long kTimeLines = wxPD_ELAPSED_TIME | wxPD_ESTIMATED_TIME | wxPD_REMAINING_TIME;

// A panel whose clock the test sets, so that time lines are checked without
// waiting for real seconds.
class ClockedProgressPanel : public wxProgressPanel
{
public:
    ClockedProgressPanel(wxWindow* parent, long style) : wxProgressPanel(parent, wxID_ANY,
        wxDefaultPosition, wxDefaultSize, style)
    {
        SetStartTime(1000);
    }
    void SetNow(std::uint64_t seconds) { m_now = seconds; }

protected:
    std::uint64_t GetCurrentSeconds() const override { return m_now; }

private:
    std::uint64_t m_now = 1000;
};

// A shown frame hosting the panel, as the script window does.
class ProgressPanelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("host"), wxPoint(20, 20), wxSize(400, 300));
        m_frame->Show();
    }
    void TearDown() override
    {
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // Clicks the button as the user would: the event starts at the button and
    // travels up to the panel.
    static void Press(wxButton* button)
    {
        ASSERT_TRUE(button);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    static wxString Label(wxStaticText* text) { return text ? text->GetLabel() : wxS("<none>"); }

    // The three time values as one string for compact checks.
    static wxString TimeLines(const wxProgressPanel& panel)
    {
        return Label(panel.GetElapsedText()) + wxS(" ") + Label(panel.GetEstimatedText()) +
               wxS(" ") + Label(panel.GetRemainingText());
    }

    wxFrame* m_frame = nullptr;
};

} // namespace

TEST(ProgressPanelTimeLabel, FormatsHoursMinutesSeconds)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, wxS("f"));
    wxStaticText* label = new wxStaticText(frame, wxID_ANY, wxS("x"));
    const struct
    {
        std::uint64_t seconds;
        const char* expected;
    } cases[] = {
        {0, "0:00:00"},       {59, "0:00:59"},         {60, "0:01:00"},
        {3725, "1:02:05"},    {3600 * 125, "125:00:00"}, {~std::uint64_t(0), "Unknown"},
    };
    for (const auto& c : cases)
    {
        SetTimeLabel(c.seconds, label);
        EXPECT_EQ(wxString(c.expected), label->GetLabel()) << c.seconds;
    }
    SetTimeLabel(5, nullptr); // no text: nothing to do
    frame->Destroy();
}

TEST_F(ProgressPanelTest, LayoutFollowsTheStyle)
{
    wxProgressPanel plain(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                          wxTAB_TRAVERSAL | wxNO_BORDER);
    EXPECT_TRUE(plain.IsShown());
    EXPECT_EQ(wxS("Progress"), plain.GetMessageText()->GetLabel());
    EXPECT_EQ(100, plain.GetGauge()->GetRange());
    EXPECT_EQ(0, plain.GetGauge()->GetValue());
    EXPECT_EQ(wxS("<none> <none> <none>"), TimeLines(plain));
    EXPECT_FALSE(plain.GetCancelButton());
    EXPECT_FALSE(plain.GetSkipButton());
    EXPECT_EQ(wxProgressPanel::Uncancelable, plain.GetState());
    EXPECT_TRUE(plain.GetExtraStyle() & wxWS_EX_TRANSIENT);

    wxProgressPanel full(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                         kButtons | kTimeLines);
    EXPECT_EQ(wxS("0:00:00 unknown unknown"), TimeLines(full));
    ASSERT_TRUE(full.GetCancelButton());
    ASSERT_TRUE(full.GetSkipButton());
    EXPECT_EQ(wxID_CANCEL, full.GetCancelButton()->GetId());
    EXPECT_EQ(wxID_PROGRESS_PANEL_SKIP, full.GetSkipButton()->GetId());
    EXPECT_EQ(wxProgressPanel::Continue, full.GetState());
    // The time lines and buttons make it taller than the plain panel.
    EXPECT_GT(full.GetClientSize().y, plain.GetClientSize().y);
}

TEST_F(ProgressPanelTest, FinishesAtItsMaximumOnlyOnce)
{
    wxProgressPanel panel(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, kButtons);
    panel.SetSteps(250);
    EXPECT_EQ(250, panel.GetGauge()->GetRange());

    EXPECT_TRUE(panel.Update(100, wxS("Building")));
    EXPECT_EQ(100, panel.GetGauge()->GetValue());
    EXPECT_EQ(wxProgressPanel::Continue, panel.GetState());
    EXPECT_EQ(wxS("Building"), panel.GetMessageText()->GetLabel());
    EXPECT_TRUE(panel.Update(120)); // an empty message keeps the text
    EXPECT_EQ(wxS("Building"), panel.GetMessageText()->GetLabel());

    EXPECT_TRUE(panel.Update(250));
    EXPECT_EQ(wxProgressPanel::Finished, panel.GetState());
    EXPECT_EQ(wxS("Done."), panel.GetMessageText()->GetLabel());
    EXPECT_EQ(wxS("Close"), panel.GetCancelButton()->GetLabel());
    EXPECT_TRUE(panel.GetCancelButton()->IsEnabled());
    EXPECT_FALSE(panel.GetSkipButton()->IsEnabled());
    EXPECT_TRUE(panel.IsShown());

    // Repeated updates at the end change nothing, and Close is for the host.
    EXPECT_TRUE(panel.Update(250));
    EXPECT_EQ(wxS("Done."), panel.GetMessageText()->GetLabel());
    int hostClicks = 0;
    m_frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { hostClicks++; }, wxID_CANCEL);
    Press(panel.GetCancelButton());
    EXPECT_EQ(1, hostClicks);
    EXPECT_EQ(wxProgressPanel::Finished, panel.GetState());
    EXPECT_TRUE(panel.Update(250));
}

TEST_F(ProgressPanelTest, FinishingMessageAndAutoHide)
{
    wxProgressPanel kept(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    EXPECT_TRUE(kept.Update(100, wxS("All built")));
    EXPECT_EQ(wxS("All built"), kept.GetMessageText()->GetLabel());

    wxProgressPanel hidden(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxPD_AUTO_HIDE | wxPD_CAN_ABORT);
    EXPECT_TRUE(hidden.Update(100));
    EXPECT_FALSE(hidden.IsShown());
    EXPECT_EQ(wxProgressPanel::Finished, hidden.GetState());
}

TEST_F(ProgressPanelTest, CancelIsReportedByTheNextStepAndResumeContinues)
{
    wxProgressPanel panel(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, kButtons);
    EXPECT_TRUE(panel.Update(10));
    Press(panel.GetCancelButton());
    EXPECT_EQ(wxProgressPanel::Canceled, panel.GetState());
    EXPECT_FALSE(panel.GetCancelButton()->IsEnabled());
    EXPECT_FALSE(panel.GetSkipButton()->IsEnabled());
    EXPECT_FALSE(panel.Update(20));
    EXPECT_FALSE(panel.Pulse());

    panel.Resume();
    EXPECT_TRUE(panel.GetCancelButton()->IsEnabled());
    EXPECT_TRUE(panel.GetSkipButton()->IsEnabled());
    EXPECT_TRUE(panel.Update(30));
    EXPECT_TRUE(panel.Pulse());
}

TEST_F(ProgressPanelTest, CloseIsVetoedOnlyWhenUncancelable)
{
    wxProgressPanel fixed(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    wxCloseEvent closeFixed(wxEVT_CLOSE_WINDOW, fixed.GetId());
    closeFixed.SetCanVeto(true);
    fixed.GetEventHandler()->ProcessEvent(closeFixed);
    EXPECT_TRUE(closeFixed.GetVeto());

    wxProgressPanel cancelable(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxPD_CAN_ABORT);
    wxCloseEvent closeCancelable(wxEVT_CLOSE_WINDOW, cancelable.GetId());
    closeCancelable.SetCanVeto(true);
    cancelable.GetEventHandler()->ProcessEvent(closeCancelable);
    EXPECT_FALSE(closeCancelable.GetVeto());
    EXPECT_EQ(wxProgressPanel::Canceled, cancelable.GetState());
    EXPECT_FALSE(cancelable.Update(50));
}

TEST_F(ProgressPanelTest, SkipSetsTheCallersFlagOnce)
{
    wxProgressPanel panel(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, kButtons);
    Press(panel.GetSkipButton());
    EXPECT_FALSE(panel.GetSkipButton()->IsEnabled());

    EXPECT_TRUE(panel.Update(5)); // no flag passed: the request waits
    bool skip = false;
    EXPECT_TRUE(panel.Update(10, wxEmptyString, &skip));
    EXPECT_TRUE(skip);
    EXPECT_TRUE(panel.GetSkipButton()->IsEnabled());

    skip = false;
    EXPECT_TRUE(panel.Update(15, wxEmptyString, &skip));
    EXPECT_FALSE(skip);

    Press(panel.GetSkipButton());
    EXPECT_TRUE(panel.Pulse(wxEmptyString, &skip));
    EXPECT_TRUE(skip);
}

TEST_F(ProgressPanelTest, TimeLinesFollowTheClock)
{
    ClockedProgressPanel panel(m_frame, kTimeLines | wxPD_CAN_ABORT);

    panel.SetNow(1010);
    EXPECT_TRUE(panel.Update(10));
    EXPECT_EQ(wxS("0:00:10 0:01:40 0:01:30"), TimeLines(panel));

    // A step of 0 cannot extrapolate and leaves the lines alone.
    panel.SetNow(1020);
    EXPECT_TRUE(panel.Update(0));
    EXPECT_EQ(wxS("0:00:10 0:01:40 0:01:30"), TimeLines(panel));

    // A lower estimate is shown only when confirmed three times running.
    panel.SetNow(1011);
    panel.Update(20); // 55 s
    panel.SetNow(1012);
    panel.Update(30); // 40 s
    EXPECT_EQ(wxS("0:00:12 0:01:40 0:01:28"), TimeLines(panel));
    panel.SetNow(1013);
    panel.Update(40); // 32 s, third in a row
    EXPECT_EQ(wxS("0:00:13 0:00:32 0:00:19"), TimeLines(panel));

    panel.SetNow(1020);
    EXPECT_TRUE(panel.Pulse());
    EXPECT_EQ(wxS("0:00:20 Unknown Unknown"), TimeLines(panel));

    // The maximum always shows the final estimate.
    panel.SetNow(1050);
    EXPECT_TRUE(panel.Update(100));
    EXPECT_EQ(wxS("0:00:50 0:00:50 0:00:00"), TimeLines(panel));
}

TEST_F(ProgressPanelTest, TimeStoppedIsLeftOutOfTheEstimate)
{
    ClockedProgressPanel panel(m_frame, kTimeLines | wxPD_CAN_ABORT);
    panel.SetNow(1010);
    EXPECT_TRUE(panel.Update(50));
    EXPECT_EQ(wxS("0:00:10 0:00:20 0:00:10"), TimeLines(panel));

    Press(panel.GetCancelButton());
    panel.SetNow(1110); // 100 s stopped
    panel.Resume();
    panel.SetNow(1120);
    EXPECT_TRUE(panel.Update(75));
    // 100 s stopped + 20 s working extrapolated to 26 s, shown at once
    // after the resume.
    EXPECT_EQ(wxS("0:02:00 0:02:06 0:00:06"), TimeLines(panel));
}

TEST_F(ProgressPanelTest, NotifierDrivesThePanel)
{
    wxProgressPanel panel(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, kButtons);
    wxPanelProgressNotifier panelNotifier(&panel, wxS("Running script"));
    wxProgressNotifier& notifier = panelNotifier;
    notifier.FindOrAddTask(wxS("load"))->SetMaxSteps(10);
    wxProgressNotifierTask* run = notifier.FindOrAddTask(wxS("run"));
    run->SetMaxSteps(30);
    run->SetDescription(wxS("Running"));

    ASSERT_TRUE(notifier.Show(m_frame, -1));
    EXPECT_EQ(40, panel.GetMaximum());
    EXPECT_EQ(40, panel.GetGauge()->GetRange());
    EXPECT_TRUE(panel.GetMessageText()->GetLabel().StartsWith(wxS("Running script")));

    EXPECT_TRUE(notifier.ShowTask(0));
    EXPECT_EQ(wxS("load"), panel.GetMessageText()->GetLabel());
    EXPECT_TRUE(notifier.Update(5, wxS("file 5")));
    EXPECT_EQ(5, panel.GetGauge()->GetValue());
    EXPECT_TRUE(notifier.UpdateDetail(wxS("(header)")));
    EXPECT_EQ(wxS("file 5 (header)"), panel.GetMessageText()->GetLabel());

    EXPECT_TRUE(notifier.NextTask());
    EXPECT_EQ(10, panel.GetGauge()->GetValue());
    EXPECT_EQ(wxS("Running"), panel.GetMessageText()->GetLabel());

    bool skip = false;
    Press(panel.GetSkipButton());
    EXPECT_TRUE(notifier.Update(3, wxEmptyString, &skip));
    EXPECT_TRUE(skip);

    EXPECT_TRUE(notifier.Update(500)); // limited to the range: finishes
    EXPECT_EQ(40, panel.GetGauge()->GetValue());
    EXPECT_EQ(wxProgressPanel::Finished, panel.GetState());
    EXPECT_EQ(wxS("Done."), panel.GetMessageText()->GetLabel());

    // The range is taken anew at every show.
    run->SetMaxSteps(90);
    ASSERT_TRUE(notifier.Show(m_frame, -1));
    EXPECT_EQ(100, panel.GetMaximum());

    EXPECT_TRUE(notifier.Hide());
    EXPECT_FALSE(notifier.IsShown());
    EXPECT_FALSE(panel.IsShown());

    notifier.Clear();
    EXPECT_EQ(0, notifier.GetTaskCount());
    EXPECT_EQ(wxString(), panel.GetMessageText()->GetLabel());
}

TEST_F(ProgressPanelTest, NotifierReportsCancelAndPulsesASingleStep)
{
    wxProgressPanel panel(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxPD_CAN_ABORT);
    wxPanelProgressNotifier panelNotifier(&panel, wxS("One"));
    wxProgressNotifier& notifier = panelNotifier;
    notifier.FindOrAddTask(wxS("only"))->SetMaxSteps(1);
    ASSERT_TRUE(notifier.Show(m_frame, 0));

    // A single step cannot show progress: it pulses instead of finishing.
    EXPECT_TRUE(notifier.Update(1));
    EXPECT_EQ(wxProgressPanel::Continue, panel.GetState());

    Press(panel.GetCancelButton());
    EXPECT_FALSE(notifier.Update(1));
    EXPECT_FALSE(notifier.Pulse());
}

TEST_F(ProgressPanelTest, NotifierWithoutPanelReportsFailure)
{
    wxPanelProgressNotifier notifier;
    notifier.FindOrAddTask(wxS("t"))->SetMaxSteps(5);
    EXPECT_TRUE(notifier.Show(m_frame, -1));
    EXPECT_FALSE(notifier.ShowTask(0));
    bool skip = true;
    EXPECT_FALSE(notifier.Update(1, wxEmptyString, &skip));
    EXPECT_FALSE(skip);
    EXPECT_FALSE(notifier.Pulse());
    EXPECT_FALSE(notifier.UpdateDetail(wxS("d")));
    EXPECT_TRUE(notifier.Hide());
    notifier.Clear();

    // A description shorter than 80 characters is padded for the panel.
    wxProgressPanel panel(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    wxPanelProgressNotifier padded(&panel, wxS("short"));
    EXPECT_EQ(80u, padded.GetDescription().length());
}
