// Event handlers around menus: a popup menu whose chosen command the caller
// learns, and a handler that hands the standard edit commands to another.
#pragma once

#include <wx/event.h>

class WXDLLIMPEXP_FWD_CORE wxWindow;
class WXDLLIMPEXP_FWD_CORE wxMenu;

/// Pops a menu up at the mouse as soon as it is constructed and records the
/// command chosen from it. The menu is handed over and deleted.
class wxModalMenu : public wxEvtHandler
{
public:
    wxModalMenu(wxWindow* win, wxMenu* menu);

    /// The chosen command identifier, -1 when the menu was dismissed.
    int GetCmd() const { return m_cmd; }

    void OnCommand(wxCommandEvent& event);

private:
    int m_cmd = -1;

    wxDECLARE_EVENT_TABLE();
};

/// Offers the cut, copy, paste, clear, select-all, undo and redo commands
/// and their update events to a target handler (not owned); whatever the
/// target does not process travels on.
class wxEditRedirectionEvtHandler : public wxEvtHandler
{
public:
    explicit wxEditRedirectionEvtHandler(wxEvtHandler* target = nullptr) : m_target(target) {}

    void SetTarget(wxEvtHandler* target) { m_target = target; }
    wxEvtHandler* GetTarget() const { return m_target; }

    void OnCommand(wxCommandEvent& event);
    void OnUpdate(wxUpdateUIEvent& event);

private:
    bool Redirect(wxEvent& event);

    wxEvtHandler* m_target;
    // Set while the target has the event: a target inside the window this
    // handler serves passes unhandled commands back up to it.
    bool m_redirecting = false;

    wxDECLARE_EVENT_TABLE();
};
