// Progress notifiers: long operations report named tasks of counted steps
// through one abstract reporter, which maps every task onto a single overall
// range and tells the caller when the user asked to cancel or skip.
#pragma once

#include <wx/dynarray.h>
#include <wx/event.h>
#include <wx/object.h>
#include <wx/string.h>

class WXDLLIMPEXP_FWD_CORE wxWindow;
class WXDLLIMPEXP_FWD_CORE wxProgressDialog;

/// Style flags of a progress notifier.
enum
{
    wxPROGRESS_NOTIFIER_CAN_ABORT = 1,
    wxPROGRESS_NOTIFIER_CAN_SKIP = 2,
    wxPROGRESS_NOTIFIER_ELAPSED_TIME = 4,
    wxPROGRESS_NOTIFIER_ESTIMATED_TIME = 8,
    wxPROGRESS_NOTIFIER_REMAINING_TIME = 16
};

/// One named piece of work with its number of steps (-1: not counted).
class wxProgressNotifierTask : public wxObject
{
public:
    wxProgressNotifierTask() { Init(); }
    wxProgressNotifierTask(const wxString& name, int maxSteps = -1,
                           const wxString& description = wxEmptyString);
    wxProgressNotifierTask(const wxProgressNotifierTask& task) : wxObject() { Copy(task); }
    wxProgressNotifierTask& operator=(const wxProgressNotifierTask& task)
    {
        Copy(task);
        return *this;
    }

    void Init();
    void Copy(const wxProgressNotifierTask& task);

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }
    int GetMaxSteps() const { return m_maxSteps; }
    void SetMaxSteps(int maxSteps) { m_maxSteps = maxSteps; }
    /// The step count when the display was created; -1 until then.
    int GetOriginalMaxSteps() const { return m_originalMaxSteps; }
    void SetOriginalMaxSteps(int maxSteps) { m_originalMaxSteps = maxSteps; }

    /// A step of this task within the share it was given when the display
    /// was created: a changed count is rescaled into that share, and the task
    /// never shows complete before its last step.
    int ScaleStepToOriginal(int step) const;

private:
    wxString m_name;
    wxString m_description;
    int m_maxSteps;
    int m_originalMaxSteps;

    wxDECLARE_DYNAMIC_CLASS(wxProgressNotifierTask);
};

WX_DECLARE_OBJARRAY(wxProgressNotifierTask, wxProgressNotifierTaskArray);

/**
    The abstract reporter. It keeps the tasks and the position within the
    current task and maps that onto the overall range; showing the progress
    is left to the derived classes, which share the helpers below.
*/
class wxProgressNotifier : public wxEvtHandler
{
public:
    wxProgressNotifier(const wxString& description = wxEmptyString,
                       const wxString& caption = wxEmptyString, int style = 0,
                       wxWindow* parent = nullptr);

    /// Shows the next task; false on the last one.
    virtual bool NextTask();
    virtual bool Show(wxWindow* parent, int taskIndex);
    /// Shows the display over the notifier's parent, or the top window.
    virtual bool Show(int taskIndex = 0);
    /// Creates or re-shows the display, then shows the task unless it is -1.
    virtual bool DoShow(wxWindow* parent, int taskIndex) = 0;
    /// Hides the display without destroying it.
    virtual bool Hide() = 0;
    virtual bool ShowTask(int taskIndex);
    /// False when the task is not one of this notifier's own.
    virtual bool ShowTask(const wxProgressNotifierTask& task);
    virtual bool ShowTask(const wxString& name);
    virtual bool DoShowTask(int taskIndex) = 0;
    /// Reports steps done within the current task; false when cancelled.
    /// A skip request sets *skip for this one call.
    virtual bool Update(int value, const wxString& message = wxEmptyString,
                        bool* skip = nullptr) = 0;
    /// Reports activity that cannot be counted; false when cancelled.
    virtual bool Pulse(const wxString& message = wxEmptyString, bool* skip = nullptr) = 0;
    /// Shows a detail after the current message without moving on.
    virtual bool UpdateDetail(const wxString& detail, bool* skip = nullptr) = 0;
    /// Empties the tasks and resets position, style and parent.
    virtual void Clear();

    /// Appends a copy of the task and returns its index.
    int AddTask(const wxProgressNotifierTask& task);
    wxProgressNotifierTask* FindTask(const wxString& name);
    /// The task of that name, added (uncounted, no description) when absent.
    wxProgressNotifierTask* FindOrAddTask(const wxString& name);
    /// The index of the task by identity; -1 when it is not ours.
    int Index(const wxProgressNotifierTask& task) const;
    wxProgressNotifierTask& GetTask(int index) { return m_tasks[static_cast<size_t>(index)]; }
    const wxProgressNotifierTask& GetTask(int index) const
    {
        return m_tasks[static_cast<size_t>(index)];
    }
    int GetTaskCount() const { return static_cast<int>(m_tasks.GetCount()); }
    wxProgressNotifierTaskArray& GetTasks() { return m_tasks; }
    const wxProgressNotifierTaskArray& GetTasks() const { return m_tasks; }

    /// The sum of the current step counts of the counted tasks.
    int GetTotalSteps() const;
    /// The overall position of a step of a task.
    int ConvertTaskToGlobalUpdatePosition(int taskIndex, int value) const;

    const wxString& GetCaption() const { return m_caption; }
    const wxString& GetDescription() const { return m_description; }
    const wxString& GetCurrentMsg() const { return m_currentMessage; }
    int GetCurrentTask() const { return m_currentTask; }
    int GetCurrentTaskPosition() const { return m_currentTaskPosition; }
    int GetStyle() const { return m_style; }
    wxWindow* GetParent() const { return m_parent; }
    bool IsShown() const { return m_shown; }

protected:
    /// Pads a description with spaces to 80 characters so that the display
    /// opens wide enough for the longer messages that follow.
    static wxString PadDescription(const wxString& description);
    /// Records each task's current count as its share of the range and
    /// returns the range.
    int FreezeTaskRange();
    /// The overall position limited to 0..totalSteps.
    int GetLimitedPosition(int taskIndex, int value, int totalSteps) const;
    /// The text shown when a task starts: its description, else its name.
    wxString GetTaskStartMessage(int taskIndex) const;
    /// The current message (or the task's description) with the detail.
    wxString GetDetailMessage(const wxString& detail) const;

    wxProgressNotifierTaskArray m_tasks;
    int m_currentTask = 0;
    int m_currentTaskPosition = 0;
    wxString m_currentMessage;
    int m_style = 0;
    wxString m_caption;
    wxString m_description;
    wxWindow* m_parent = nullptr;
    bool m_shown = false;

    wxDECLARE_ABSTRACT_CLASS(wxProgressNotifier);
};

/// Reports progress in the toolkit's progress dialog, created at the first
/// Show and destroyed with the notifier.
class wxStandardProgressNotifier : public wxProgressNotifier
{
public:
    wxStandardProgressNotifier(const wxString& description, const wxString& caption,
                               int style = 0, wxWindow* parent = nullptr);
    ~wxStandardProgressNotifier() override;

    bool DoShow(wxWindow* parent, int taskIndex) override;
    bool Hide() override;
    bool DoShowTask(int taskIndex) override;
    bool Update(int value, const wxString& message = wxEmptyString,
                bool* skip = nullptr) override;
    bool Pulse(const wxString& message = wxEmptyString, bool* skip = nullptr) override;
    bool UpdateDetail(const wxString& detail, bool* skip = nullptr) override;

    void DestroyDialog();

    /// The dialog, null until the first Show.
    wxProgressDialog* GetDialog() const { return m_dialog; }
    /// The dialog's range, fixed when it was created.
    int GetDialogTotalSteps() const { return m_totalSteps; }

private:
    int GetDialogFlags() const;

    wxProgressDialog* m_dialog = nullptr;
    int m_totalSteps = 0;

    wxDECLARE_CLASS(wxStandardProgressNotifier);
};
