// wxRichTextBuffer: document-wide state, copying, style sheets, event
// handlers, and the batching and suppression of undo.

#include "richtext/richtextbuffer.h"

#include <wx/cmdproc.h>
#include <wx/link.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include "richtext/richtextaction.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextevent.h"
#include "richtext/richtextstyles.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextBuffer, wxRichTextParagraphLayoutBox);

// Pulls the engine's module (richtextmodule.cpp) out of the static library
// with the buffer: nothing else names it, and without it start-up never runs.
wxFORCE_LINK_MODULE(richtextmodule)

wxRichTextBuffer::wxRichTextBuffer()
{
    Init();
}

wxRichTextBuffer::wxRichTextBuffer(const wxRichTextBuffer& obj)
    : wxRichTextParagraphLayoutBox()
{
    Init();
    Copy(obj);
}

wxRichTextBuffer::~wxRichTextBuffer()
{
    delete m_commandProcessor;
    delete m_batchedCommand;
    ClearStyleStack();
    ClearEventHandlers();
    delete m_ownedStyleSheet;
}

void wxRichTextBuffer::Init()
{
    m_commandProcessor = new wxCommandProcessor;
    m_modified = false;
    m_batchedCommandDepth = 0;
    m_batchedCommand = nullptr;
    m_suppressUndo = 0;
    m_styleSheet = nullptr;
    m_ownedStyleSheet = nullptr;
    m_handlerFlags = 0;
    m_scale = 1.0;
    m_fontScale = 1.0;
    m_dimensionScale = 1.0;
    SetMargins(4);
}

void wxRichTextBuffer::Copy(const wxRichTextBuffer& obj)
{
    wxRichTextParagraphLayoutBox::Copy(obj);

    // The style sheet is shared, not duplicated, and stays its owner's.
    m_styleSheet = obj.m_styleSheet;
    m_modified = obj.m_modified;
    m_batchedCommandDepth = 0;
    delete m_batchedCommand;
    m_batchedCommand = nullptr;
    m_suppressUndo = obj.m_suppressUndo;
    m_invalidRange = obj.m_invalidRange;
    m_dimensionScale = obj.m_dimensionScale;
    SetFontScale(obj.m_fontScale);
}

void wxRichTextBuffer::SetFontScale(double fontScale)
{
    m_fontScale = fontScale;
    m_fontTable.SetFontScale(fontScale);
}

void wxRichTextBuffer::ResetAndClearCommands()
{
    Reset();
    GetCommandProcessor()->ClearCommands();
    Modify(false);
    Invalidate(wxRICHTEXT_ALL);
}

wxRichTextRange wxRichTextBuffer::AddParagraph(const wxString& text, wxRichTextAttr* paraStyle)
{
    Modify();
    return wxRichTextParagraphLayoutBox::AddParagraph(text, paraStyle);
}

int wxRichTextBuffer::HitTest(wxDC& dc, wxRichTextDrawingContext& context, const wxPoint& pt,
                              long& textPosition, wxRichTextObject** obj,
                              wxRichTextObject** contextObj, int flags)
{
    const int ret = wxRichTextParagraphLayoutBox::HitTest(dc, context, pt, textPosition, obj,
                                                          contextObj, flags);
    if (ret != wxRICHTEXT_HITTEST_NONE)
        return ret;

    // Nothing was hit: the point lies after all content.
    textPosition = GetOwnRange().GetEnd() - 1;
    if (obj)
        *obj = this;
    if (contextObj)
        *contextObj = this;
    return wxRICHTEXT_HITTEST_AFTER | wxRICHTEXT_HITTEST_OUTSIDE;
}

void wxRichTextBuffer::Dump(wxTextOutputStream& stream)
{
    wxRichTextParagraphLayoutBox::Dump(stream);
}

wxString wxRichTextBuffer::Dump()
{
    wxString text;
    {
        wxStringOutputStream stringStream(&text);
        wxTextOutputStream textStream(stringStream, wxEOL_NATIVE, wxConvUTF8);
        Dump(textStream);
        textStream.Flush();
    }
    return text;
}

// Style sheets.

bool wxRichTextBuffer::PushStyleSheet(wxRichTextStyleSheet* styleSheet)
{
    if (m_styleSheet && styleSheet)
        styleSheet->InsertSheet(m_styleSheet);
    SetStyleSheet(styleSheet);
    return true;
}

wxRichTextStyleSheet* wxRichTextBuffer::PopStyleSheet()
{
    if (!m_styleSheet)
        return nullptr;

    wxRichTextStyleSheet* oldSheet = m_styleSheet;
    m_styleSheet = oldSheet->GetNextSheet();
    oldSheet->Unlink();
    if (oldSheet == m_ownedStyleSheet)
        m_ownedStyleSheet = nullptr;
    return oldSheet;
}

bool wxRichTextBuffer::SetStyleSheetAndNotify(wxRichTextStyleSheet* sheet)
{
    wxRichTextCtrl* ctrl = GetRichTextCtrl();
    wxRichTextStyleSheet* oldSheet = GetStyleSheet();

    wxRichTextEvent event(wxEVT_RICHTEXT_STYLESHEET_REPLACING, ctrl ? ctrl->GetId() : wxID_ANY);
    if (ctrl)
        event.SetEventObject(ctrl);
    else
        event.SetEventObject(this);
    event.SetContainer(ctrl && ctrl->GetFocusObject() ? ctrl->GetFocusObject() : this);
    event.SetOldStyleSheet(oldSheet);
    event.SetNewStyleSheet(sheet);
    event.Allow();

    if (SendEvent(event) && !event.IsAllowed())
    {
        // The offered sheet was handed over; refused, it goes.
        if (sheet != oldSheet && sheet != m_ownedStyleSheet)
            delete sheet;
        return false;
    }

    // Only a sheet this buffer owns may be deleted: copies of the buffer and
    // other owners may share the current one.
    if (m_ownedStyleSheet && m_ownedStyleSheet != sheet)
        delete m_ownedStyleSheet;
    m_ownedStyleSheet = sheet;
    m_styleSheet = sheet;

    event.SetEventType(wxEVT_RICHTEXT_STYLESHEET_REPLACED);
    event.SetOldStyleSheet(nullptr);
    event.Allow();
    return SendEvent(event);
}

// Event handlers.

bool wxRichTextBuffer::AddEventHandler(wxEvtHandler* handler)
{
    m_eventHandlers.Append(handler);
    return true;
}

bool wxRichTextBuffer::RemoveEventHandler(wxEvtHandler* handler, bool deleteHandler)
{
    wxList::compatibility_iterator node = m_eventHandlers.Find(handler);
    if (!node)
        return false;
    m_eventHandlers.Erase(node);
    if (deleteHandler && handler)
        delete handler;
    return true;
}

bool wxRichTextBuffer::SendEvent(wxEvent& event, bool sendToAll)
{
    bool success = false;
    for (wxList::compatibility_iterator node = m_eventHandlers.GetFirst(); node;
         node = node->GetNext())
    {
        wxEvtHandler* handler = static_cast<wxEvtHandler*>(node->GetData());
        if (handler && handler->ProcessEvent(event))
        {
            success = true;
            if (!sendToAll)
                return true;
        }
    }
    return success;
}

// Undo.

bool wxRichTextBuffer::BeginBatchUndo(const wxString& cmdName)
{
    if (m_batchedCommandDepth == 0)
    {
        // A batch left open by an earlier unbalanced call keeps its actions.
        if (m_batchedCommand)
        {
            GetCommandProcessor()->Store(m_batchedCommand);
            m_batchedCommand = nullptr;
        }
        m_batchedCommand = new wxRichTextCommand(cmdName);
    }
    m_batchedCommandDepth++;
    return true;
}

bool wxRichTextBuffer::EndBatchUndo()
{
    // An unbalanced call must not drive the depth below zero.
    if (m_batchedCommandDepth <= 0)
    {
        m_batchedCommandDepth = 0;
        return true;
    }

    m_batchedCommandDepth--;
    if (m_batchedCommandDepth == 0 && m_batchedCommand)
    {
        // The actions have already been done one by one: store, don't submit.
        // A batch that collected nothing would be an undo step doing nothing.
        if (m_batchedCommand->GetActions().IsEmpty())
            delete m_batchedCommand;
        else
            GetCommandProcessor()->Store(m_batchedCommand);
        m_batchedCommand = nullptr;
    }
    return true;
}

bool wxRichTextBuffer::BeginSuppressUndo()
{
    m_suppressUndo++;
    return true;
}

bool wxRichTextBuffer::EndSuppressUndo()
{
    if (m_suppressUndo > 0)
        m_suppressUndo--;
    return true;
}

bool wxRichTextBuffer::SubmitAction(wxRichTextAction* action)
{
    if (!action)
        return false;

    if (action->GetNewParagraphs().GetChildCount() > 0)
        PrepareContent(action->GetNewParagraphs());

    if (BatchingUndo() && m_batchedCommand && !SuppressingUndo())
    {
        if (!action->GetIgnoreFirstTime())
        {
            // Do it now through a scratch command that gives it back unharmed.
            wxRichTextCommand cmd(action->GetName());
            cmd.AddAction(action);
            cmd.Do();
            cmd.GetActions().Clear();
        }
        m_batchedCommand->AddAction(action);
        return true;
    }

    wxRichTextCommand* cmd = new wxRichTextCommand(action->GetName());
    cmd->AddAction(action);

    if (!action->GetIgnoreFirstTime())
        return GetCommandProcessor()->Submit(cmd, !SuppressingUndo());

    if (SuppressingUndo())
        delete cmd;
    else
        GetCommandProcessor()->Store(cmd);
    return true;
}

// The container that receives an edit made through a control.

wxRichTextParagraphLayoutBox* wxRichTextBuffer::GetFocusContainer(wxRichTextCtrl* ctrl)
{
    if (ctrl && ctrl->GetFocusObject())
        return ctrl->GetFocusObject();
    return this;
}
