// Small operations for the editors: the focus object, the object under a
// context-menu click, and keeping positions in view.

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextparagraphlayoutbox.h"

#include <wx/dcclient.h>
#include <wx/utils.h>

wxRichTextParagraphLayoutBox* RichTextUtilities::GetFocusObject(wxRichTextCtrl* ctrl)
{
    return ctrl ? ctrl->GetFocusObject() : nullptr;
}

wxRichTextObject* RichTextUtilities::FindLeafObjectForContextMenuEvent(wxRichTextCtrl* ctrl,
                                                                       const wxPoint& screenPoint)
{
    if (!ctrl)
        return nullptr;
    if (screenPoint == wxDefaultPosition)
    {
        wxRichTextParagraphLayoutBox* focus = ctrl->GetFocusObject();
        if (!focus)
            focus = &ctrl->GetBuffer();
        return focus->GetLeafObjectAtPosition(ctrl->GetCaretPosition() + 1);
    }

    const wxPoint logical = ctrl->GetUnscaledPoint(ctrl->GetLogicalPoint(ctrl->ScreenToClient(screenPoint)));
    wxClientDC dc(ctrl);
    dc.SetFont(ctrl->GetFont());
    wxRichTextDrawingContext context(&ctrl->GetBuffer());
    long position = 0;
    wxRichTextObject* hit = nullptr;
    wxRichTextObject* contextObj = nullptr;
    ctrl->GetBuffer().HitTest(dc, context, logical, position, &hit, &contextObj);
    return hit;
}

bool RichTextUtilities::IsWholeLineVisible(wxRichTextCtrl* ctrl, long position)
{
    // The line's rectangle already lies below the buffer's top margin, so it
    // is compared with the view as it stands, between the two margins.
    return ctrl && ctrl->IsPositionVisible(position);
}

bool RichTextUtilities::ShowPosition(wxRichTextCtrl* ctrl, long position)
{
    if (!ctrl)
        return false;
    if (IsWholeLineVisible(ctrl, position))
        return true;
    return ctrl->ScrollIntoView(position - 1, WXK_DOWN);
}

void RichTextUtilities::UpdateView(wxRichTextCtrl* ctrl)
{
    if (!ctrl)
        return;
    ctrl->ForceDelayedLayout();
    ctrl->Refresh();
    wxSafeYield();
}
