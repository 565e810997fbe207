// wxRichTextEvent and its event types. The types are defined here, in the
// order in which the program creates them.

#include "richtext/richtextevent.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextEvent, wxNotifyEvent);

wxDEFINE_EVENT(wxEVT_RICHTEXT_LEFT_CLICK, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_MIDDLE_CLICK, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_RIGHT_CLICK, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_LEFT_DCLICK, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_RETURN, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_CHARACTER, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_CONSUMING_CHARACTER, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_DELETE, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_STYLESHEET_REPLACING, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_STYLESHEET_REPLACED, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_STYLESHEET_CHANGING, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_STYLESHEET_CHANGED, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_CONTENT_INSERTED, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_CONTENT_DELETED, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_STYLE_CHANGED, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_PROPERTIES_CHANGED, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_SELECTION_CHANGED, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_BUFFER_RESET, wxRichTextEvent);
wxDEFINE_EVENT(wxEVT_RICHTEXT_FOCUS_OBJECT_CHANGED, wxRichTextEvent);

wxRichTextEvent::wxRichTextEvent(wxEventType commandType, int winid)
    : wxNotifyEvent(commandType, winid),
      m_flags(0),
      m_position(-1),
      m_oldStyleSheet(nullptr),
      m_newStyleSheet(nullptr),
      m_range(0, 0),
      m_char(0),
      m_container(nullptr),
      m_oldContainer(nullptr)
{
}

// A queued copy keeps who and what the event is about, not where it happened.
wxRichTextEvent::wxRichTextEvent(const wxRichTextEvent& event)
    : wxNotifyEvent(event),
      m_flags(event.m_flags),
      m_position(-1),
      m_oldStyleSheet(event.m_oldStyleSheet),
      m_newStyleSheet(event.m_newStyleSheet),
      m_range(0, 0),
      m_char(0),
      m_container(event.m_container),
      m_oldContainer(event.m_oldContainer)
{
}
