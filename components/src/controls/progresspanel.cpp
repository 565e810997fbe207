#include "controls/progresspanel.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/progdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

constexpr int kBorder = 8;
constexpr std::uint64_t kUnknownTime = ~std::uint64_t(0);

} // namespace

void SetTimeLabel(std::uint64_t seconds, wxStaticText* label)
{
    if (!label)
        return;
    wxString text;
    if (seconds == kUnknownTime)
        text = _("Unknown");
    else
        text = wxString::Format(wxS("%llu:%02llu:%02llu"),
                                static_cast<unsigned long long>(seconds / 3600),
                                static_cast<unsigned long long>((seconds % 3600) / 60),
                                static_cast<unsigned long long>(seconds % 60));
    if (label->GetLabel() != text)
        label->SetLabel(text);
}

// ---------------------------------------------------------------------------
// wxProgressPanel

wxIMPLEMENT_CLASS(wxProgressPanel, wxPanel);

wxBEGIN_EVENT_TABLE(wxProgressPanel, wxPanel)
    EVT_BUTTON(wxID_CANCEL, wxProgressPanel::OnCancel)
    EVT_BUTTON(wxID_PROGRESS_PANEL_SKIP, wxProgressPanel::OnSkip)
    EVT_CLOSE(wxProgressPanel::OnClose)
wxEND_EVENT_TABLE()

wxProgressPanel::wxProgressPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    m_hasCancelButton = (style & wxPD_CAN_ABORT) != 0;
    m_hasSkipButton = (style & wxPD_CAN_SKIP) != 0;
    m_autoHide = (style & wxPD_AUTO_HIDE) != 0;
    m_state = m_hasCancelButton ? Continue : Uncancelable;
    SetExtraStyle(GetExtraStyle() | wxWS_EX_TRANSIENT);

    CreateLayout(style);

    wxPanel::Show();
    Enable();
    if (m_elapsed)
        SetTimeLabel(0, m_elapsed);
    Repaint();
}

void wxProgressPanel::CreateLayout(long style)
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);

    m_message = new wxStaticText(this, wxID_ANY, _("Progress"));
    sizer->Add(m_message, 0, wxLEFT | wxTOP, kBorder);
    int messageWidth = 0;
    {
        wxClientDC dc(this);
        dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        dc.GetTextExtent(m_message->GetLabel(), &messageWidth, nullptr);
    }
    int height = m_message->GetSize().y + 2 * kBorder;

    const long gaugeStyle = wxGA_HORIZONTAL | ((style & wxPD_SMOOTH) ? wxGA_SMOOTH : 0);
    m_gauge = new wxGauge(this, wxID_ANY, m_maximum, wxDefaultPosition, wxDefaultSize,
                          gaugeStyle);
    m_gauge->SetValue(0);
    sizer->Add(m_gauge, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, kBorder);
    height += m_gauge->GetSize().y + 2 * kBorder;

    struct TimeLine
    {
        long flag;
        wxString caption;
        wxStaticText** value;
    };
    const TimeLine lines[] = {
        {wxPD_ELAPSED_TIME, _("Elapsed time: "), &m_elapsed},
        {wxPD_ESTIMATED_TIME, _("Estimated time: "), &m_estimated},
        {wxPD_REMAINING_TIME, _("Remaining time: "), &m_remaining},
    };
    for (const TimeLine& line : lines)
    {
        if (!(style & line.flag))
            continue;
        wxBoxSizer* box = new wxBoxSizer(wxHORIZONTAL);
        // A horizontal sizer cannot align horizontally: the caption text
        // itself is right-aligned within its share of the line.
        wxStaticText* caption = new wxStaticText(this, wxID_ANY, line.caption,
                                                 wxDefaultPosition, wxDefaultSize,
                                                 wxALIGN_RIGHT);
        box->Add(caption, 1);
        *line.value = new wxStaticText(this, wxID_ANY, _("unknown"));
        box->Add(*line.value, 1, wxLEFT, kBorder);
        sizer->Add(box, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, kBorder);
        height += caption->GetSize().y + kBorder;
    }
    if (HasTimeLines())
        m_startTime = GetCurrentSeconds();

    if (m_hasSkipButton || m_hasCancelButton)
    {
        wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
        if (m_hasSkipButton)
        {
            m_skipButton = new wxButton(this, wxID_PROGRESS_PANEL_SKIP, _("Skip"));
            buttons->Add(m_skipButton, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, kBorder);
        }
        if (m_hasCancelButton)
        {
            m_cancelButton = new wxButton(this, wxID_CANCEL);
            buttons->Add(m_cancelButton, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, kBorder);
        }
        sizer->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM, kBorder);
        height += wxButton::GetDefaultSize(this).y + 2 * kBorder;
    }

    SetSizerAndFit(sizer);

    // Wide enough for messages longer than the first one, and never taller
    // than the lines need.
    if (wxSystemSettings::GetScreenType() >= wxSYS_SCREEN_SMALL)
        SetClientSize(std::max(messageWidth * 3 / 2, height * 4 / 3), height);
}

std::uint64_t wxProgressPanel::GetCurrentSeconds() const
{
    return static_cast<std::uint64_t>(wxGetLocalTime());
}

std::uint64_t wxProgressPanel::GetElapsedSeconds() const
{
    const std::uint64_t now = GetCurrentSeconds();
    return now > m_startTime ? now - m_startTime : 0;
}

void wxProgressPanel::Repaint()
{
    Refresh();
    wxPanel::Update();
}

void wxProgressPanel::Update()
{
    Repaint();
}

void wxProgressPanel::UpdateMessage(const wxString& message)
{
    if (!message.empty() && message != m_message->GetLabel())
    {
        m_message->SetLabel(message);
        wxYieldIfNeeded();
    }
}

void wxProgressPanel::SetSteps(int steps)
{
    m_maximum = steps;
    m_gauge->SetRange(steps);
}

void wxProgressPanel::Clear()
{
    m_message->SetLabel(wxString());
    for (wxStaticText* line : {m_elapsed, m_estimated, m_remaining})
    {
        if (line)
            line->SetLabel(wxString());
    }
    m_gauge->SetValue(0);
}

void wxProgressPanel::UpdateTimeLines(int value)
{
    const std::uint64_t elapsed = GetElapsedSeconds();
    if (m_lastTimeUpdate < elapsed || value == m_maximum)
    {
        m_lastTimeUpdate = elapsed;
        // Time spent stopped is not part of the work, so it is added to the
        // extrapolation rather than extrapolated with it.
        const std::uint64_t working = elapsed > m_break ? elapsed - m_break : 0;
        const std::uint64_t estimate =
            m_break + static_cast<std::uint64_t>(static_cast<double>(working) * m_maximum / value);

        if (estimate > m_displayedEstimate && m_delayCounter >= 0)
            m_delayCounter++;
        else if (estimate < m_displayedEstimate && m_delayCounter <= 0)
            m_delayCounter--;
        else
            m_delayCounter = 0;

        if (m_delayCounter >= m_delay || m_delayCounter <= -m_delay || value == m_maximum ||
            elapsed > m_displayedEstimate || (elapsed >= 1 && elapsed <= 3))
        {
            m_displayedEstimate = estimate;
            m_delayCounter = 0;
        }
    }

    const std::uint64_t remaining =
        m_displayedEstimate > elapsed ? m_displayedEstimate - elapsed : 0;
    SetTimeLabel(elapsed, m_elapsed);
    SetTimeLabel(m_displayedEstimate, m_estimated);
    SetTimeLabel(remaining, m_remaining);
}

bool wxProgressPanel::Update(int value, const wxString& message, bool* skip)
{
    m_gauge->SetValue(value);
    UpdateMessage(message);

    if (HasTimeLines() && value != 0)
        UpdateTimeLines(value);

    if (value == m_maximum)
        return Finish(message);
    return AfterUpdate(skip);
}

bool wxProgressPanel::Finish(const wxString& message)
{
    // Repeated updates at the end change nothing.
    if (m_state == Finished)
        return true;

    m_state = Finished;
    if (m_autoHide)
    {
        Hide();
    }
    else
    {
        EnableClose();
        DisableSkip();
        if (message.empty())
            m_message->SetLabel(_("Done."));
        wxYieldIfNeeded();
    }
    Repaint();
    return true;
}

bool wxProgressPanel::AfterUpdate(bool* skip)
{
    wxYieldIfNeeded();
    Repaint();
    if (m_skipRequested && skip && !*skip)
    {
        *skip = true;
        m_skipRequested = false;
        EnableSkip();
    }
    return m_state != Canceled;
}

bool wxProgressPanel::Pulse(const wxString& message, bool* skip)
{
    m_gauge->Pulse();
    UpdateMessage(message);
    if (HasTimeLines())
    {
        SetTimeLabel(GetElapsedSeconds(), m_elapsed);
        SetTimeLabel(kUnknownTime, m_estimated);
        SetTimeLabel(kUnknownTime, m_remaining);
    }
    return AfterUpdate(skip);
}

void wxProgressPanel::Resume()
{
    m_state = Continue;
    // Refresh the estimate at the next update: the stop made the shown one
    // stale.
    m_delayCounter = m_delay;
    const std::uint64_t now = GetCurrentSeconds();
    if (now > m_stopTime)
        m_break += now - m_stopTime;
    EnableAbort();
    EnableSkip();
    m_skipRequested = false;
}

void wxProgressPanel::EnableAbort(bool enable)
{
    if (m_cancelButton)
        m_cancelButton->Enable(enable);
}

void wxProgressPanel::EnableSkip(bool enable)
{
    if (m_skipButton)
        m_skipButton->Enable(enable);
}

void wxProgressPanel::EnableClose()
{
    if (!m_cancelButton)
        return;
    m_cancelButton->Enable();
    m_cancelButton->SetLabel(_("Close"));
}

void wxProgressPanel::OnCancel(wxCommandEvent& event)
{
    // Once finished the button reads "Close", which is for the hosting window.
    if (m_state == Finished)
    {
        event.Skip();
        return;
    }
    m_state = Canceled;
    DisableAbort();
    DisableSkip();
    m_stopTime = GetCurrentSeconds();
}

void wxProgressPanel::OnSkip(wxCommandEvent& WXUNUSED(event))
{
    DisableSkip();
    m_skipRequested = true;
}

void wxProgressPanel::OnClose(wxCloseEvent& event)
{
    if (m_state == Uncancelable)
    {
        event.Veto();
        return;
    }
    if (m_state == Finished)
    {
        event.Skip();
        return;
    }
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    OnCancel(cancel);
}

// ---------------------------------------------------------------------------
// wxPanelProgressNotifier

wxIMPLEMENT_CLASS(wxPanelProgressNotifier, wxProgressNotifier);

wxPanelProgressNotifier::wxPanelProgressNotifier(wxProgressPanel* panel,
                                                 const wxString& description,
                                                 const wxString& caption, int style,
                                                 wxWindow* parent)
    : wxProgressNotifier(PadDescription(description), caption, style, parent), m_panel(panel)
{
}

void wxPanelProgressNotifier::FocusAndYield()
{
    m_panel->SetFocus();
    // Not wxSafeYield: that would disable the window hosting the panel, and
    // with it the panel's own Cancel and Skip buttons.
    wxYieldIfNeeded();
}

bool wxPanelProgressNotifier::DoShow(wxWindow* WXUNUSED(parent), int taskIndex)
{
    if (m_panel)
    {
        // The panel outlives each run, so the range is fixed anew every time.
        m_totalSteps = FreezeTaskRange();
        m_panel->UpdateMessage(m_description);
        m_panel->SetSteps(m_totalSteps);
        m_panel->SetFocus();
        m_panel->Update();
    }
    if (taskIndex != -1)
        ShowTask(taskIndex);
    return true;
}

bool wxPanelProgressNotifier::Hide()
{
    m_shown = false;
    if (m_panel)
        m_panel->Hide();
    return true;
}

bool wxPanelProgressNotifier::DoShowTask(int taskIndex)
{
    if (taskIndex < 0 || taskIndex >= GetTaskCount() || !m_panel)
        return false;

    m_currentTaskPosition = 0;
    // Tasks added after the range was fixed start beyond it.
    const int position = GetLimitedPosition(taskIndex, 0, m_totalSteps);
    m_currentMessage = GetTaskStartMessage(taskIndex);
    wxYieldIfNeeded();
    return m_panel->Update(position, m_currentMessage);
}

bool wxPanelProgressNotifier::Update(int value, const wxString& message, bool* skip)
{
    m_currentTaskPosition = value;
    m_currentMessage = message;
    if (m_totalSteps == 1)
        return Pulse(message, skip);

    if (skip)
        *skip = false;
    if (!m_panel)
        return false;

    const int position = GetLimitedPosition(m_currentTask, value, m_totalSteps);
    FocusAndYield();
    return m_panel->Update(position, message, skip);
}

bool wxPanelProgressNotifier::Pulse(const wxString& message, bool* skip)
{
    if (skip)
        *skip = false;
    m_currentMessage = message;
    if (!m_panel)
        return false;

    FocusAndYield();
    return m_panel->Pulse(message, skip);
}

bool wxPanelProgressNotifier::UpdateDetail(const wxString& detail, bool* skip)
{
    if (skip)
        *skip = false;
    if (!m_panel)
        return false;

    const int position = GetLimitedPosition(m_currentTask, m_currentTaskPosition, m_totalSteps);
    const wxString text = GetDetailMessage(detail);
    FocusAndYield();
    if (m_totalSteps == 1)
        return m_panel->Pulse(text, skip);
    return m_panel->Update(position, text, skip);
}

void wxPanelProgressNotifier::Clear()
{
    wxProgressNotifier::Clear();
    if (m_panel)
        m_panel->Clear();
}
