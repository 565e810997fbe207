// The drawing context and the queries that walk the registered drawing
// handlers for virtual attributes and virtual text.

#include "richtext/richtextdrawingcontext.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"

wxIMPLEMENT_CLASS(wxRichTextDrawingHandler, wxObject);
wxIMPLEMENT_CLASS(wxRichTextDrawingContext, wxObject);

wxList& wxRichTextDrawingHandler::GetHandlerList()
{
    static wxList handlers;
    return handlers;
}

namespace
{

// Calls `fn` for each registered handler in order until it returns true.
template <typename Fn>
bool ForEachHandler(Fn fn)
{
    for (wxList::compatibility_iterator node = wxRichTextDrawingHandler::GetHandlerList().GetFirst(); node;
         node = node->GetNext())
    {
        if (fn(static_cast<const wxRichTextDrawingHandler*>(node->GetData())))
            return true;
    }
    return false;
}

} // namespace

wxRichTextDrawingContext::wxRichTextDrawingContext(wxRichTextBuffer* buffer)
{
    Init();
    m_buffer = buffer;
    // A buffer shown in a control is drawn the way that control is set up.
    if (wxRichTextCtrl* ctrl = buffer ? buffer->GetRichTextCtrl() : nullptr)
    {
        m_enableVirtualAttributes = ctrl->GetVirtualAttributesEnabled();
        m_enableImages = ctrl->GetImagesEnabled();
        m_enableDelayedImageLoading = ctrl->GetDelayedImageLoading();
    }
}

void wxRichTextDrawingContext::Init()
{
    m_buffer = nullptr;
    m_enableVirtualAttributes = true;
    m_enableImages = true;
    m_enableDelayedImageLoading = false;
    m_layingOut = false;
}

bool wxRichTextDrawingContext::HasVirtualAttributes(wxRichTextObject* obj) const
{
    if (!GetVirtualAttributesEnabled())
        return false;
    return ForEachHandler(
        [obj](const wxRichTextDrawingHandler* handler) { return handler->HasVirtualAttributes(obj); });
}

wxRichTextAttr wxRichTextDrawingContext::GetVirtualAttributes(wxRichTextObject* obj) const
{
    wxRichTextAttr attr;
    if (!GetVirtualAttributesEnabled())
        return attr;

    // Every handler with attributes for the object applies them in turn.
    ForEachHandler([&attr, obj](const wxRichTextDrawingHandler* handler) {
        if (handler->HasVirtualAttributes(obj))
            handler->GetVirtualAttributes(attr, obj);
        return false;
    });
    return attr;
}

bool wxRichTextDrawingContext::ApplyVirtualAttributes(wxRichTextAttr& attr, wxRichTextObject* obj) const
{
    if (!HasVirtualAttributes(obj))
        return false;
    attr.Apply(GetVirtualAttributes(obj), nullptr);
    return true;
}

int wxRichTextDrawingContext::GetVirtualSubobjectAttributesCount(wxRichTextObject* obj) const
{
    if (!GetVirtualAttributesEnabled())
        return 0;

    int count = 0;
    ForEachHandler([&count, obj](const wxRichTextDrawingHandler* handler) {
        count = handler->GetVirtualSubobjectAttributesCount(obj);
        return count > 0;
    });
    return count > 0 ? count : 0;
}

int wxRichTextDrawingContext::GetVirtualSubobjectAttributes(wxRichTextObject* obj, wxArrayInt& positions,
                                                            wxRichTextAttrArray& attributes) const
{
    if (!GetVirtualAttributesEnabled())
        return 0;

    const bool found = ForEachHandler([&](const wxRichTextDrawingHandler* handler) {
        return handler->GetVirtualSubobjectAttributes(obj, positions, attributes) != 0;
    });
    return found ? int(positions.GetCount()) : 0;
}

bool wxRichTextDrawingContext::HasVirtualText(const wxRichTextPlainText* obj) const
{
    if (!GetVirtualAttributesEnabled())
        return false;
    return ForEachHandler([obj](const wxRichTextDrawingHandler* handler) { return handler->HasVirtualText(obj); });
}

bool wxRichTextDrawingContext::GetVirtualText(const wxRichTextPlainText* obj, wxString& text) const
{
    if (!GetVirtualAttributesEnabled())
        return false;
    return ForEachHandler(
        [obj, &text](const wxRichTextDrawingHandler* handler) { return handler->GetVirtualText(obj, text); });
}
