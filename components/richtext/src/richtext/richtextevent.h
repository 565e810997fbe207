// wxRichTextEvent: the notification that the editing control and the buffer
// send about clicks, typing, content and style changes, and style sheets.
#pragma once

#include <wx/event.h>

#include "richtext/richtextrange.h"

class wxRichTextStyleSheet;
class wxRichTextParagraphLayoutBox;

/**
    A rich-text notification. Besides the toolkit's notify-event fields it
    carries the modifier flags of the key that caused it, a character
    position, the style sheets of a replacement, a range, the typed character
    and the containers concerned.

    A copy (as made when the event is queued) keeps the flags, both style
    sheets and both containers; its position is -1, its range (0, 0) and its
    character 0.
*/
class wxRichTextEvent : public wxNotifyEvent
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextEvent);

public:
    wxRichTextEvent(wxEventType commandType = wxEVT_NULL, int winid = 0);
    wxRichTextEvent(const wxRichTextEvent& event);

    wxRichTextEvent& operator=(const wxRichTextEvent&) = delete;

    wxEvent* Clone() const override { return new wxRichTextEvent(*this); }

    /// Modifier flags of the key: 1 Shift, 2 Ctrl, 4 Alt.
    int GetFlags() const { return m_flags; }
    void SetFlags(int flags) { m_flags = flags; }

    long GetPosition() const { return m_position; }
    void SetPosition(long pos) { m_position = pos; }

    wxRichTextStyleSheet* GetOldStyleSheet() const { return m_oldStyleSheet; }
    void SetOldStyleSheet(wxRichTextStyleSheet* sheet) { m_oldStyleSheet = sheet; }

    wxRichTextStyleSheet* GetNewStyleSheet() const { return m_newStyleSheet; }
    void SetNewStyleSheet(wxRichTextStyleSheet* sheet) { m_newStyleSheet = sheet; }

    const wxRichTextRange& GetRange() const { return m_range; }
    void SetRange(const wxRichTextRange& range) { m_range = range; }

    wxChar GetCharacter() const { return m_char; }
    void SetCharacter(wxChar ch) { m_char = ch; }

    wxRichTextParagraphLayoutBox* GetContainer() const { return m_container; }
    void SetContainer(wxRichTextParagraphLayoutBox* container) { m_container = container; }

    wxRichTextParagraphLayoutBox* GetOldContainer() const { return m_oldContainer; }
    void SetOldContainer(wxRichTextParagraphLayoutBox* container) { m_oldContainer = container; }

protected:
    int m_flags;
    long m_position;
    wxRichTextStyleSheet* m_oldStyleSheet;
    wxRichTextStyleSheet* m_newStyleSheet;
    wxRichTextRange m_range;
    wxChar m_char;
    wxRichTextParagraphLayoutBox* m_container;
    wxRichTextParagraphLayoutBox* m_oldContainer;
};

wxDECLARE_EVENT(wxEVT_RICHTEXT_LEFT_CLICK, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_MIDDLE_CLICK, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_RIGHT_CLICK, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_LEFT_DCLICK, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_RETURN, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_CHARACTER, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_CONSUMING_CHARACTER, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_DELETE, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_STYLESHEET_REPLACING, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_STYLESHEET_REPLACED, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_STYLESHEET_CHANGING, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_STYLESHEET_CHANGED, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_CONTENT_INSERTED, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_CONTENT_DELETED, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_STYLE_CHANGED, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_PROPERTIES_CHANGED, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_SELECTION_CHANGED, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_BUFFER_RESET, wxRichTextEvent);
wxDECLARE_EVENT(wxEVT_RICHTEXT_FOCUS_OBJECT_CHANGED, wxRichTextEvent);

typedef void (wxEvtHandler::*wxRichTextEventFunction)(wxRichTextEvent&);

#define wxRichTextEventHandler(func) wxEVENT_HANDLER_CAST(wxRichTextEventFunction, func)

// Static event table entries.
#define wx__DECLARE_RICHTEXTEVT(evt, id, fn) \
    wx__DECLARE_EVT1(wxEVT_RICHTEXT_##evt, id, wxRichTextEventHandler(fn))

#define EVT_RICHTEXT_LEFT_CLICK(id, fn) wx__DECLARE_RICHTEXTEVT(LEFT_CLICK, id, fn)
#define EVT_RICHTEXT_MIDDLE_CLICK(id, fn) wx__DECLARE_RICHTEXTEVT(MIDDLE_CLICK, id, fn)
#define EVT_RICHTEXT_RIGHT_CLICK(id, fn) wx__DECLARE_RICHTEXTEVT(RIGHT_CLICK, id, fn)
#define EVT_RICHTEXT_LEFT_DCLICK(id, fn) wx__DECLARE_RICHTEXTEVT(LEFT_DCLICK, id, fn)
#define EVT_RICHTEXT_RETURN(id, fn) wx__DECLARE_RICHTEXTEVT(RETURN, id, fn)
#define EVT_RICHTEXT_CHARACTER(id, fn) wx__DECLARE_RICHTEXTEVT(CHARACTER, id, fn)
#define EVT_RICHTEXT_CONSUMING_CHARACTER(id, fn) wx__DECLARE_RICHTEXTEVT(CONSUMING_CHARACTER, id, fn)
#define EVT_RICHTEXT_DELETE(id, fn) wx__DECLARE_RICHTEXTEVT(DELETE, id, fn)
#define EVT_RICHTEXT_STYLESHEET_REPLACING(id, fn) wx__DECLARE_RICHTEXTEVT(STYLESHEET_REPLACING, id, fn)
#define EVT_RICHTEXT_STYLESHEET_REPLACED(id, fn) wx__DECLARE_RICHTEXTEVT(STYLESHEET_REPLACED, id, fn)
#define EVT_RICHTEXT_STYLESHEET_CHANGING(id, fn) wx__DECLARE_RICHTEXTEVT(STYLESHEET_CHANGING, id, fn)
#define EVT_RICHTEXT_STYLESHEET_CHANGED(id, fn) wx__DECLARE_RICHTEXTEVT(STYLESHEET_CHANGED, id, fn)
#define EVT_RICHTEXT_CONTENT_INSERTED(id, fn) wx__DECLARE_RICHTEXTEVT(CONTENT_INSERTED, id, fn)
#define EVT_RICHTEXT_CONTENT_DELETED(id, fn) wx__DECLARE_RICHTEXTEVT(CONTENT_DELETED, id, fn)
#define EVT_RICHTEXT_STYLE_CHANGED(id, fn) wx__DECLARE_RICHTEXTEVT(STYLE_CHANGED, id, fn)
#define EVT_RICHTEXT_PROPERTIES_CHANGED(id, fn) wx__DECLARE_RICHTEXTEVT(PROPERTIES_CHANGED, id, fn)
#define EVT_RICHTEXT_SELECTION_CHANGED(id, fn) wx__DECLARE_RICHTEXTEVT(SELECTION_CHANGED, id, fn)
#define EVT_RICHTEXT_BUFFER_RESET(id, fn) wx__DECLARE_RICHTEXTEVT(BUFFER_RESET, id, fn)
#define EVT_RICHTEXT_FOCUS_OBJECT_CHANGED(id, fn) wx__DECLARE_RICHTEXTEVT(FOCUS_OBJECT_CHANGED, id, fn)
