// A popup menu that reports the chosen command, and the handler that hands
// the standard edit commands on to another handler.
#include "uiutils/modalmenu.h"

#include "uiutils/uiutilities.h"

#include <wx/menu.h>
#include <wx/window.h>

wxBEGIN_EVENT_TABLE(wxModalMenu, wxEvtHandler)
    EVT_MENU(wxID_ANY, wxModalMenu::OnCommand)
wxEND_EVENT_TABLE()

wxModalMenu::wxModalMenu(wxWindow* win, wxMenu* menu)
{
    if (!win || !menu)
    {
        delete menu;
        return;
    }

    wxPoint pt = wxDefaultPosition;
    UIUtilities::EnsureMenuPositionValid(win, pt, menu);

    win->PushEventHandler(this);
    win->PopupMenu(menu, pt);
    win->PopEventHandler(false);
    delete menu;
}

void wxModalMenu::OnCommand(wxCommandEvent& event)
{
    m_cmd = event.GetId();
}

wxBEGIN_EVENT_TABLE(wxEditRedirectionEvtHandler, wxEvtHandler)
    EVT_MENU(wxID_CUT, wxEditRedirectionEvtHandler::OnCommand)
    EVT_MENU(wxID_COPY, wxEditRedirectionEvtHandler::OnCommand)
    EVT_MENU(wxID_PASTE, wxEditRedirectionEvtHandler::OnCommand)
    EVT_MENU(wxID_CLEAR, wxEditRedirectionEvtHandler::OnCommand)
    EVT_MENU(wxID_SELECTALL, wxEditRedirectionEvtHandler::OnCommand)
    EVT_MENU(wxID_UNDO, wxEditRedirectionEvtHandler::OnCommand)
    EVT_MENU(wxID_REDO, wxEditRedirectionEvtHandler::OnCommand)
    EVT_UPDATE_UI(wxID_CUT, wxEditRedirectionEvtHandler::OnUpdate)
    EVT_UPDATE_UI(wxID_COPY, wxEditRedirectionEvtHandler::OnUpdate)
    EVT_UPDATE_UI(wxID_PASTE, wxEditRedirectionEvtHandler::OnUpdate)
    EVT_UPDATE_UI(wxID_CLEAR, wxEditRedirectionEvtHandler::OnUpdate)
    EVT_UPDATE_UI(wxID_SELECTALL, wxEditRedirectionEvtHandler::OnUpdate)
    EVT_UPDATE_UI(wxID_UNDO, wxEditRedirectionEvtHandler::OnUpdate)
    EVT_UPDATE_UI(wxID_REDO, wxEditRedirectionEvtHandler::OnUpdate)
wxEND_EVENT_TABLE()

bool wxEditRedirectionEvtHandler::Redirect(wxEvent& event)
{
    if (!m_target || m_redirecting)
        return false;
    m_redirecting = true;
    const bool processed = m_target->ProcessEvent(event);
    m_redirecting = false;
    return processed;
}

void wxEditRedirectionEvtHandler::OnCommand(wxCommandEvent& event)
{
    if (!Redirect(event))
        event.Skip();
}

void wxEditRedirectionEvtHandler::OnUpdate(wxUpdateUIEvent& event)
{
    if (!Redirect(event))
        event.Skip();
}
