// Progress notifiers: tasks mapped onto one overall range, and the notifier
// that shows it in the toolkit's progress dialog.
#include "controls/progressnotifier.h"

#include <wx/app.h>
#include <wx/progdlg.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>

#include <wx/arrimpl.cpp>
WX_DEFINE_OBJARRAY(wxProgressNotifierTaskArray);

// ---------------------------------------------------------------------------
// wxProgressNotifierTask

wxIMPLEMENT_DYNAMIC_CLASS(wxProgressNotifierTask, wxObject);

wxProgressNotifierTask::wxProgressNotifierTask(const wxString& name, int maxSteps,
                                               const wxString& description)
{
    Init();
    m_name = name;
    m_description = description;
    m_maxSteps = maxSteps;
}

void wxProgressNotifierTask::Init()
{
    m_maxSteps = -1;
    m_originalMaxSteps = -1;
}

void wxProgressNotifierTask::Copy(const wxProgressNotifierTask& task)
{
    m_name = task.m_name;
    m_description = task.m_description;
    m_maxSteps = task.m_maxSteps;
    m_originalMaxSteps = task.m_originalMaxSteps;
}

int wxProgressNotifierTask::ScaleStepToOriginal(int step) const
{
    const int max = m_maxSteps;
    const int orig = m_originalMaxSteps;
    if (orig > 0 && max > 0 && max != orig)
    {
        int scaled = static_cast<int>(static_cast<double>(step) * orig / max + 0.5);
        scaled = std::min(scaled, orig);
        if (step < max && scaled == orig)
            scaled = orig - 1;
        return scaled;
    }
    if (orig == -1 && max > 0)
        return std::min(step, max);
    if (orig > 0)
        return std::min(step, orig);
    return step;
}

// ---------------------------------------------------------------------------
// wxProgressNotifier

wxIMPLEMENT_ABSTRACT_CLASS(wxProgressNotifier, wxEvtHandler);

wxProgressNotifier::wxProgressNotifier(const wxString& description, const wxString& caption,
                                       int style, wxWindow* parent)
    : m_style(style), m_caption(caption), m_description(description), m_parent(parent)
{
}

bool wxProgressNotifier::NextTask()
{
    if (m_currentTask < GetTaskCount() - 1)
        return ShowTask(m_currentTask + 1);
    return false;
}

bool wxProgressNotifier::Show(wxWindow* parent, int taskIndex)
{
    m_shown = true;
    return DoShow(parent, taskIndex);
}

bool wxProgressNotifier::Show(int taskIndex)
{
    m_shown = true;
    wxWindow* parent = m_parent;
    if (!parent && wxTheApp)
        parent = wxTheApp->GetTopWindow();
    return DoShow(parent, taskIndex);
}

bool wxProgressNotifier::ShowTask(int taskIndex)
{
    m_shown = true;
    // An index outside the tasks is refused by DoShowTask; keeping the
    // current task then keeps later updates within a real task.
    if (taskIndex >= 0 && taskIndex < GetTaskCount())
        m_currentTask = taskIndex;
    return DoShowTask(taskIndex);
}

bool wxProgressNotifier::ShowTask(const wxProgressNotifierTask& task)
{
    const int index = Index(task);
    if (index == -1)
        return false;
    return ShowTask(index);
}

bool wxProgressNotifier::ShowTask(const wxString& name)
{
    wxProgressNotifierTask* task = FindTask(name);
    if (!task)
        return false;
    return ShowTask(*task);
}

void wxProgressNotifier::Clear()
{
    m_tasks.Clear();
    m_currentTask = 0;
    m_currentTaskPosition = 0;
    m_style = 0;
    m_parent = nullptr;
}

int wxProgressNotifier::AddTask(const wxProgressNotifierTask& task)
{
    m_tasks.Add(task);
    return GetTaskCount() - 1;
}

wxProgressNotifierTask* wxProgressNotifier::FindTask(const wxString& name)
{
    for (size_t i = 0; i < m_tasks.GetCount(); i++)
    {
        if (m_tasks[i].GetName() == name)
            return &m_tasks[i];
    }
    return nullptr;
}

wxProgressNotifierTask* wxProgressNotifier::FindOrAddTask(const wxString& name)
{
    if (wxProgressNotifierTask* task = FindTask(name))
        return task;
    return &m_tasks[static_cast<size_t>(AddTask(wxProgressNotifierTask(name)))];
}

int wxProgressNotifier::Index(const wxProgressNotifierTask& task) const
{
    for (size_t i = 0; i < m_tasks.GetCount(); i++)
    {
        if (&m_tasks[i] == &task)
            return static_cast<int>(i);
    }
    return -1;
}

int wxProgressNotifier::GetTotalSteps() const
{
    int total = 0;
    for (size_t i = 0; i < m_tasks.GetCount(); i++)
    {
        if (m_tasks[i].GetMaxSteps() > 0)
            total += m_tasks[i].GetMaxSteps();
    }
    return total;
}

int wxProgressNotifier::ConvertTaskToGlobalUpdatePosition(int taskIndex, int value) const
{
    const int count = GetTaskCount();
    int position = 0;
    for (int i = 0; i < taskIndex && i < count; i++)
    {
        const wxProgressNotifierTask& task = GetTask(i);
        if (task.GetMaxSteps() > 0)
            position += task.ScaleStepToOriginal(task.GetMaxSteps());
    }
    if (taskIndex >= 0 && taskIndex < count)
        position += GetTask(taskIndex).ScaleStepToOriginal(value);
    else
        position += value;
    return position;
}

wxString wxProgressNotifier::PadDescription(const wxString& description)
{
    wxString padded = description;
    if (padded.length() < 80)
        padded.Pad(80 - padded.length());
    return padded;
}

int wxProgressNotifier::FreezeTaskRange()
{
    for (size_t i = 0; i < m_tasks.GetCount(); i++)
        m_tasks[i].SetOriginalMaxSteps(m_tasks[i].GetMaxSteps());
    return GetTotalSteps();
}

int wxProgressNotifier::GetLimitedPosition(int taskIndex, int value, int totalSteps) const
{
    const int position = ConvertTaskToGlobalUpdatePosition(taskIndex, value);
    return std::max(0, std::min(position, totalSteps));
}

wxString wxProgressNotifier::GetTaskStartMessage(int taskIndex) const
{
    if (taskIndex < 0 || taskIndex >= GetTaskCount())
        return wxString();
    const wxProgressNotifierTask& task = GetTask(taskIndex);
    return task.GetDescription().empty() ? task.GetName() : task.GetDescription();
}

wxString wxProgressNotifier::GetDetailMessage(const wxString& detail) const
{
    wxString text = m_currentMessage;
    if (text.empty() && m_currentTask >= 0 && m_currentTask < GetTaskCount())
        text = GetTask(m_currentTask).GetDescription();
    if (!detail.empty())
    {
        if (!text.empty())
            text += wxS(" ");
        text += detail;
    }
    return text;
}

// ---------------------------------------------------------------------------
// wxStandardProgressNotifier

wxIMPLEMENT_CLASS(wxStandardProgressNotifier, wxProgressNotifier);

wxStandardProgressNotifier::wxStandardProgressNotifier(const wxString& description,
                                                       const wxString& caption, int style,
                                                       wxWindow* parent)
    : wxProgressNotifier(PadDescription(description), caption, style, parent)
{
}

wxStandardProgressNotifier::~wxStandardProgressNotifier()
{
    DestroyDialog();
}

int wxStandardProgressNotifier::GetDialogFlags() const
{
    int flags = wxPD_APP_MODAL | wxPD_AUTO_HIDE;
    if (m_style & wxPROGRESS_NOTIFIER_CAN_ABORT)
        flags |= wxPD_CAN_ABORT;
    if (m_style & wxPROGRESS_NOTIFIER_CAN_SKIP)
        flags |= wxPD_CAN_SKIP;
    if (m_style & wxPROGRESS_NOTIFIER_ELAPSED_TIME)
        flags |= wxPD_ELAPSED_TIME;
    if (m_style & wxPROGRESS_NOTIFIER_ESTIMATED_TIME)
        flags |= wxPD_ESTIMATED_TIME;
    if (m_style & wxPROGRESS_NOTIFIER_REMAINING_TIME)
        flags |= wxPD_REMAINING_TIME;
    return flags;
}

bool wxStandardProgressNotifier::DoShow(wxWindow* parent, int taskIndex)
{
    if (m_dialog)
    {
        m_dialog->Show();
        m_dialog->Update();
    }
    else
    {
        // The range and each task's share of it are fixed from now on.
        m_totalSteps = FreezeTaskRange();
        m_dialog = new wxProgressDialog(m_caption, m_description, m_totalSteps, parent,
                                        GetDialogFlags());
        m_dialog->Show();
        m_dialog->Update();
    }

    if (taskIndex != -1)
        ShowTask(taskIndex);
    return true;
}

bool wxStandardProgressNotifier::Hide()
{
    m_shown = false;
    if (m_dialog)
        m_dialog->Hide();
    return true;
}

bool wxStandardProgressNotifier::DoShowTask(int taskIndex)
{
    if (!m_dialog && m_parent)
        wxProgressNotifier::Show(m_parent, -1);
    if (taskIndex < 0 || taskIndex >= GetTaskCount() || !m_dialog)
        return false;

    m_currentTaskPosition = 0;
    // Tasks added after the range was fixed start beyond it.
    const int position = GetLimitedPosition(taskIndex, 0, m_totalSteps);
    m_currentMessage = GetTaskStartMessage(taskIndex);
    wxSafeYield(nullptr, false);
    return m_dialog->Update(position, m_currentMessage);
}

bool wxStandardProgressNotifier::Update(int value, const wxString& message, bool* skip)
{
    m_currentTaskPosition = value;
    m_currentMessage = message;
    if (m_totalSteps == 1)
        return Pulse(message, skip);

    if (skip)
        *skip = false;
    if (!m_dialog)
        return false;

    const int position = GetLimitedPosition(m_currentTask, value, m_totalSteps);
    wxSafeYield(nullptr, false);
    return m_dialog->Update(position, message, skip);
}

bool wxStandardProgressNotifier::Pulse(const wxString& message, bool* skip)
{
    if (skip)
        *skip = false;
    m_currentMessage = message;
    if (!m_dialog)
        return false;

    wxSafeYield(nullptr, false);
    return m_dialog->Pulse(message, skip);
}

bool wxStandardProgressNotifier::UpdateDetail(const wxString& detail, bool* skip)
{
    if (skip)
        *skip = false;
    if (!m_dialog)
        return false;

    const int position = GetLimitedPosition(m_currentTask, m_currentTaskPosition, m_totalSteps);
    const wxString text = GetDetailMessage(detail);
    wxSafeYield(nullptr, false);
    if (m_totalSteps == 1)
        return m_dialog->Pulse(text, skip);
    return m_dialog->Update(position, text, skip);
}

void wxStandardProgressNotifier::DestroyDialog()
{
    if (!m_dialog)
        return;
    // Deleted at once rather than at the next idle time: the dialog keeps the
    // other windows disabled and may have installed an event loop of its own,
    // both of which must end with the notifier.
    wxProgressDialog* dialog = m_dialog;
    m_dialog = nullptr;
    delete dialog;
}
