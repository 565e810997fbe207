// wxRichTextBuffer: document-wide state, and the class-wide renderer, drawing
// handlers and floating layout mode.

#include "richtext/richtextbuffer.h"

#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextrenderer.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextBuffer, wxRichTextParagraphLayoutBox);

wxRichTextRenderer* wxRichTextBuffer::sm_renderer = nullptr;
bool wxRichTextBuffer::sm_floatingLayoutMode = true;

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

wxRichTextBuffer::~wxRichTextBuffer() = default;

void wxRichTextBuffer::Init()
{
    m_styleSheet = nullptr;
    m_scale = 1.0;
    m_fontScale = 1.0;
    m_dimensionScale = 1.0;
    SetMargins(4);
}

void wxRichTextBuffer::Copy(const wxRichTextBuffer& obj)
{
    wxRichTextParagraphLayoutBox::Copy(obj);

    // The style sheet is shared, not duplicated.
    m_styleSheet = obj.m_styleSheet;
    m_invalidRange = obj.m_invalidRange;
    m_dimensionScale = obj.m_dimensionScale;
    SetFontScale(obj.m_fontScale);
}

void wxRichTextBuffer::SetFontScale(double fontScale)
{
    m_fontScale = fontScale;
    m_fontTable.SetFontScale(fontScale);
}

void wxRichTextBuffer::SetRenderer(wxRichTextRenderer* renderer)
{
    if (renderer == sm_renderer)
        return;
    delete sm_renderer;
    sm_renderer = renderer;
}

wxList& wxRichTextBuffer::GetDrawingHandlers()
{
    return wxRichTextDrawingHandler::GetHandlerList();
}

void wxRichTextBuffer::AddDrawingHandler(wxRichTextDrawingHandler* handler)
{
    GetDrawingHandlers().Append(handler);
}

void wxRichTextBuffer::InsertDrawingHandler(wxRichTextDrawingHandler* handler)
{
    GetDrawingHandlers().Insert(handler);
}

wxRichTextDrawingHandler* wxRichTextBuffer::FindDrawingHandler(const wxString& name)
{
    for (wxList::compatibility_iterator node = GetDrawingHandlers().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextDrawingHandler* handler =
            static_cast<wxRichTextDrawingHandler*>(node->GetData());
        if (handler->GetName().IsSameAs(name, false))
            return handler;
    }
    return nullptr;
}

bool wxRichTextBuffer::RemoveDrawingHandler(const wxString& name)
{
    wxRichTextDrawingHandler* handler = FindDrawingHandler(name);
    if (!handler)
        return false;
    GetDrawingHandlers().DeleteObject(handler);
    delete handler;
    return true;
}

void wxRichTextBuffer::CleanUpDrawingHandlers()
{
    wxList& handlers = GetDrawingHandlers();
    for (wxList::compatibility_iterator node = handlers.GetFirst(); node;
         node = node->GetNext())
    {
        delete static_cast<wxRichTextDrawingHandler*>(node->GetData());
    }
    handlers.Clear();
}
