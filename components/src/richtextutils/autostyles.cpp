#include "richtextutils/autostyles.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextevent.h"
#include "richtextutils/richtextcontainer.h"

wxAutomaticStylesHelper::wxAutomaticStylesHelper(wxRichTextCtrl* ctrl)
    : m_ctrl(ctrl)
{
    // A null control is a caller's mistake; leave an empty helper whose
    // operations all fail rather than crash.
    wxCHECK_RET(ctrl, wxS("wxAutomaticStylesHelper needs a control"));
    m_buffer = &ctrl->GetBuffer();
    m_container = ctrl->GetFocusObject();
    for (wxWindow* win = ctrl->GetParent(); win; win = win->GetParent())
    {
        if (auto* editorWindow = dynamic_cast<wxRichTextEditorContainerWindow*>(win))
        {
            m_editorWindow = editorWindow;
            break;
        }
    }
}

wxAutomaticStylesHelper::wxAutomaticStylesHelper(wxRichTextBuffer* buffer)
    : m_ctrl(buffer ? buffer->GetRichTextCtrl() : nullptr), m_buffer(buffer), m_container(buffer)
{
}

wxAutomaticStylesHelper::wxAutomaticStylesHelper(wxRichTextParagraphLayoutBox* container)
    : m_buffer(container ? container->GetBuffer() : nullptr), m_container(container)
{
}

wxAutomaticStylesHelper::~wxAutomaticStylesHelper() = default;

wxRichTextParagraphLayoutBox* wxAutomaticStylesHelper::GetFocusObject() const
{
    if (m_container)
        return m_container;
    if (m_ctrl)
        return m_ctrl->GetFocusObject();
    return m_buffer;
}

bool wxAutomaticStylesHelper::IsAutomaticStyle(const wxString& name)
{
    // Automatic names join their parts with " + "; a bare "+" is part of a
    // user's own name such as "C++ Code", which must never be purged or
    // merged as if the engine had made it.
    return name.Find(wxS(" + ")) != wxNOT_FOUND;
}

void wxAutomaticStylesHelper::NotifyStyleSheetChanged(wxRichTextBuffer& buffer, wxRichTextCtrl* ctrl,
                                                      wxRichTextStyleSheet* sheet)
{
    wxRichTextEvent event(wxEVT_RICHTEXT_STYLESHEET_CHANGED, ctrl ? ctrl->GetId() : -1);
    event.SetEventObject(ctrl);
    event.SetOldStyleSheet(sheet);
    event.SetNewStyleSheet(sheet);
    buffer.SendEvent(event, true);
}
