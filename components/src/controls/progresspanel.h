// A progress display embedded in another window, and the notifier that
// reports into it. Unlike the progress dialog it is not modal and disables
// no other window, so the hosting window stays usable while work runs.
#pragma once

#include "controls/progressnotifier.h"

#include <wx/panel.h>

#include <cstdint>

class WXDLLIMPEXP_FWD_CORE wxButton;
class WXDLLIMPEXP_FWD_CORE wxGauge;
class WXDLLIMPEXP_FWD_CORE wxStaticText;

/// The identifier of the panel's Skip button.
enum
{
    wxID_PROGRESS_PANEL_SKIP = 32000
};

/// Shows a duration as H:MM:SS, or "Unknown" for all bits set; the text is
/// only touched when it changes. Does nothing without a text.
void SetTimeLabel(std::uint64_t seconds, wxStaticText* label);

/**
    Message line, gauge, optional elapsed/estimated/remaining time lines and
    optional Skip and Cancel buttons. The style takes the progress dialog's
    flags (wxPD_CAN_ABORT, wxPD_AUTO_HIDE, wxPD_ELAPSED_TIME,
    wxPD_ESTIMATED_TIME, wxPD_REMAINING_TIME, wxPD_SMOOTH, wxPD_CAN_SKIP).
*/
class wxProgressPanel : public wxPanel
{
public:
    wxProgressPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = 0);

    /// Sets the gauge to the value; false once the user has cancelled. A
    /// skip request sets *skip (when still false) for this one call.
    virtual bool Update(int value, const wxString& message = wxEmptyString,
                        bool* skip = nullptr);
    virtual bool Pulse(const wxString& message = wxEmptyString, bool* skip = nullptr);
    /// Repaints at once.
    void Update() override;

    void UpdateMessage(const wxString& message);
    void SetSteps(int steps);
    /// Empties the message and the time values and rewinds the gauge.
    void Clear();
    /// Continues after a cancellation; the stopped time is left out of the
    /// estimate.
    void Resume();

    void EnableAbort(bool enable = true);
    void DisableAbort() { EnableAbort(false); }
    void EnableSkip(bool enable = true);
    void DisableSkip() { EnableSkip(false); }
    /// Turns the Cancel button into an enabled "Close" button.
    void EnableClose();

    void OnCancel(wxCommandEvent& event);
    void OnSkip(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    /// -1 uncancelable, 0 cancelled, 1 continue, 2 finished.
    enum State
    {
        Uncancelable = -1,
        Canceled = 0,
        Continue = 1,
        Finished = 2
    };
    int GetState() const { return m_state; }
    int GetMaximum() const { return m_maximum; }
    wxGauge* GetGauge() const { return m_gauge; }
    wxStaticText* GetMessageText() const { return m_message; }
    wxStaticText* GetElapsedText() const { return m_elapsed; }
    wxStaticText* GetEstimatedText() const { return m_estimated; }
    wxStaticText* GetRemainingText() const { return m_remaining; }
    wxButton* GetCancelButton() const { return m_cancelButton; }
    wxButton* GetSkipButton() const { return m_skipButton; }
    /// Seconds of local time when timing began.
    std::uint64_t GetStartTime() const { return m_startTime; }
    void SetStartTime(std::uint64_t seconds) { m_startTime = seconds; }

protected:
    /// The clock of the time lines, in seconds of local time.
    virtual std::uint64_t GetCurrentSeconds() const;

private:
    void CreateLayout(long style);
    bool HasTimeLines() const { return m_elapsed || m_estimated || m_remaining; }
    /// Elapsed seconds since the start, never below zero.
    std::uint64_t GetElapsedSeconds() const;
    void UpdateTimeLines(int value);
    bool Finish(const wxString& message);
    bool AfterUpdate(bool* skip);
    void Repaint();

    wxGauge* m_gauge = nullptr;
    wxStaticText* m_message = nullptr;
    wxStaticText* m_elapsed = nullptr;
    wxStaticText* m_estimated = nullptr;
    wxStaticText* m_remaining = nullptr;
    std::uint64_t m_startTime = 0;
    std::uint64_t m_stopTime = 0;
    std::uint64_t m_break = 0;
    int m_state = Uncancelable;
    bool m_skipRequested = false;
    wxButton* m_cancelButton = nullptr;
    wxButton* m_skipButton = nullptr;
    int m_maximum = 100;
    std::uint64_t m_lastTimeUpdate = 0;
    // Consecutive confirmations before a changed estimate is shown, so the
    // estimate does not flicker with every step.
    int m_delay = 3;
    int m_delayCounter = 0;
    std::uint64_t m_displayedEstimate = 0;
    bool m_hasCancelButton = false;
    bool m_hasSkipButton = false;
    bool m_autoHide = false;

    wxDECLARE_CLASS(wxProgressPanel);
    wxDECLARE_EVENT_TABLE();
};

/// Reports progress into a panel owned by the window that shows it.
class wxPanelProgressNotifier : public wxProgressNotifier
{
public:
    wxPanelProgressNotifier() = default;
    wxPanelProgressNotifier(wxProgressPanel* panel, const wxString& description,
                            const wxString& caption = wxEmptyString, int style = 0,
                            wxWindow* parent = nullptr);

    void SetPanel(wxProgressPanel* panel) { m_panel = panel; }
    wxProgressPanel* GetPanel() const { return m_panel; }
    /// The panel's range, fixed at each Show.
    int GetPanelTotalSteps() const { return m_totalSteps; }

    bool DoShow(wxWindow* parent, int taskIndex) override;
    bool Hide() override;
    bool DoShowTask(int taskIndex) override;
    bool Update(int value, const wxString& message = wxEmptyString,
                bool* skip = nullptr) override;
    bool Pulse(const wxString& message = wxEmptyString, bool* skip = nullptr) override;
    bool UpdateDetail(const wxString& detail, bool* skip = nullptr) override;
    void Clear() override;

    /// Nothing to destroy: the panel belongs to its window.
    void DestroyDialog() {}

private:
    /// Gives the panel the focus and lets its buttons be pressed.
    void FocusAndYield();

    wxProgressPanel* m_panel = nullptr;
    int m_totalSteps = 0;

    wxDECLARE_CLASS(wxPanelProgressNotifier);
};
