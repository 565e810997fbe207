#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextparagraphlayoutbox.h"

#include <wx/dcclient.h>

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
