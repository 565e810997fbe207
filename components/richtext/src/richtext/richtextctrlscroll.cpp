// wxRichTextCtrl: laying the buffer out for the window, the scroll bar, and
// scrolling positions into view.

#include "richtext/richtextctrl.h"

#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextflags.h"
#include "richtext/richtextline.h"
#include "richtext/richtextparagraph.h"

#include <wx/dcclient.h>
#include <wx/time.h>

namespace
{

int RoundHalfUp(double v)
{
    return int(v + 0.5);
}

bool IsForwardKey(int keyCode)
{
    switch (keyCode)
    {
    case WXK_END:
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_END:
    case WXK_NUMPAD_RIGHT:
    case WXK_NUMPAD_DOWN:
    case WXK_NUMPAD_PAGEDOWN:
        return true;
    default:
        return false;
    }
}

bool IsBackwardKey(int keyCode)
{
    switch (keyCode)
    {
    case WXK_HOME:
    case WXK_LEFT:
    case WXK_UP:
    case WXK_PAGEUP:
    case WXK_NUMPAD_HOME:
    case WXK_NUMPAD_LEFT:
    case WXK_NUMPAD_UP:
    case WXK_NUMPAD_PAGEUP:
        return true;
    default:
        return false;
    }
}

/// How long a delayed full layout waits after the resize that asked for it.
const long kDelayedLayoutMillis = 50;

} // namespace

// Layout.

bool wxRichTextCtrl::LayoutContent(bool onlyVisibleRect)
{
    if (!m_buffer.IsDirty() && !onlyVisibleRect)
        return true;
    // Before Create there is no window to measure or draw with.
    if (!GetHandle())
        return true;

    wxRect availableSpace(wxPoint(0, 0), GetUnscaledSize(GetClientSize()));
    if (availableSpace.width == 0)
        availableSpace.width = 10;
    if (availableSpace.height == 0)
        availableSpace.height = 10;

    int flags = wxRICHTEXT_FIXED_WIDTH | wxRICHTEXT_VARIABLE_HEIGHT;
    if (onlyVisibleRect)
    {
        flags |= wxRICHTEXT_LAYOUT_SPECIFIED_RECT;
        availableSpace.SetPosition(GetUnscaledPoint(GetLogicalPoint(wxPoint(0, 0))));
    }

    wxClientDC dc(this);
    PrepareDC(dc);
    dc.SetFont(GetFont());
    dc.SetUserScale(GetScale(), GetScale());

    // Runs are not merged here: an action records its container's address
    // before it asks for a layout, and dropping an empty run beside a box
    // would move that container to another child index.
    wxRichTextDrawingContext context(&m_buffer);
    m_buffer.UpdateRanges();
    DoLayoutBuffer(m_buffer, dc, context, availableSpace, availableSpace, flags);
    m_buffer.Invalidate(wxRICHTEXT_NONE);

    dc.SetUserScale(1.0, 1.0);

    if (!IsFrozen() && !onlyVisibleRect)
        SetupScrollbars(false, false);
    return true;
}

bool wxRichTextCtrl::DoLayoutBuffer(wxRichTextBuffer& buffer, wxDC& dc,
                                    wxRichTextDrawingContext& context, const wxRect& rect,
                                    const wxRect& parentRect, int flags)
{
    return buffer.Layout(dc, context, rect, parentRect, flags);
}

// Delayed layout: a resize of a long buffer lays out what is in view at once
// and the rest when the user pauses.

void wxRichTextCtrl::OnSize(wxSizeEvent& event)
{
    if (m_buffer.GetOwnRange().GetEnd() > m_delayedLayoutThreshold)
    {
        m_fullLayoutRequired = true;
        m_fullLayoutTime = wxGetLocalTimeMillis();
        m_fullLayoutSavedPosition = GetFirstVisiblePosition();
        LayoutContent(true);
    }
    else
        m_buffer.Invalidate(wxRICHTEXT_ALL);

    m_setupScrollbarsCountInOnSize = m_setupScrollbarsCount;
    event.Skip();
}

void wxRichTextCtrl::OnIdle(wxIdleEvent& event)
{
    if (m_fullLayoutRequired && wxGetLocalTimeMillis() > m_fullLayoutTime + kDelayedLayoutMillis)
    {
        CompleteDelayedLayout();
        Refresh(false);
    }
    event.Skip();
}

void wxRichTextCtrl::ForceDelayedLayout()
{
    if (!m_fullLayoutRequired)
        return;
    CompleteDelayedLayout();
    Refresh(false);
    Update();
}

void wxRichTextCtrl::CompleteDelayedLayout()
{
    m_fullLayoutRequired = false;
    m_fullLayoutTime = 0;
    m_buffer.Invalidate(wxRICHTEXT_ALL);
    // The control does not lay out while painting, so the whole buffer is
    // laid out here, before the saved position is looked up again.
    LayoutContent(false);
    ShowPosition(m_fullLayoutSavedPosition);
}

void wxRichTextCtrl::DoThaw()
{
    if (m_buffer.IsDirty())
        LayoutContent(false);
    else
        SetupScrollbars(false, false);
    wxControl::DoThaw();
}

// The scroll bar.

void wxRichTextCtrl::EnableVerticalScrollbar(bool enable)
{
    m_verticalScrollbarEnabled = enable;
    SetupScrollbars(false, false);
}

void wxRichTextCtrl::SetupScrollbars(bool atTop, bool fromOnPaint)
{
    if (IsFrozen())
        return;

    if (m_buffer.IsEmpty() || !m_verticalScrollbarEnabled)
    {
        SetScrollbars(0, 0, 0, 0, 0, 0);
        return;
    }

    const int pixelsPerUnit = m_lineHeight;
    const int contentHeight =
        RoundHalfUp((m_buffer.GetCachedSize().y + m_buffer.GetTopMargin()) * GetScale());
    const int units = RoundHalfUp(double(contentHeight) / pixelsPerUnit);

    int startX = 0;
    int startY = 0;
    if (!atTop)
        GetViewStart(&startX, &startY);

    const int clientHeight = GetClientSize().y;
    const int maxStartY =
        RoundHalfUp(double(wxMax(units * pixelsPerUnit - clientHeight, 0)) / pixelsPerUnit);
    const int newStartX = wxMin(0, startX);
    const int newStartY = wxMin(maxStartY, startY);

    int oldPixelsPerUnitX = 0;
    int oldPixelsPerUnitY = 0;
    GetScrollPixelsPerUnit(&oldPixelsPerUnitX, &oldPixelsPerUnitY);
    int oldStartX = 0;
    int oldStartY = 0;
    GetViewStart(&oldStartX, &oldStartY);
    int oldVirtualWidth = 0;
    int oldVirtualHeight = 0;
    GetVirtualSize(&oldVirtualWidth, &oldVirtualHeight);
    int oldUnits = oldVirtualHeight;
    if (oldPixelsPerUnitY > 0)
        oldUnits = oldVirtualHeight / oldPixelsPerUnitY;

    if (oldPixelsPerUnitY == pixelsPerUnit && oldUnits == units && oldPixelsPerUnitX == 0 &&
        oldStartX == newStartX && oldStartY == newStartY)
        return;

    // No scroll bar was needed and none is needed now.
    const int newVirtualHeight = units * pixelsPerUnit;
    const int oldVirtualHeightPixels = oldUnits * oldPixelsPerUnitY;
    if (oldPixelsPerUnitY != 0 && newVirtualHeight < clientHeight &&
        oldVirtualHeightPixels < clientHeight)
        return;

    // While painting, a scroll bar that was needed stays until the window
    // size changes: removing it widens the text, which may need it again.
    bool doSet = true;
    if (fromOnPaint && GetSize() == m_lastWindowSize &&
        m_setupScrollbarsCountInOnSize == m_setupScrollbarsCount)
    {
        doSet = oldPixelsPerUnitY == 0 || oldVirtualHeightPixels <= clientHeight ||
                newVirtualHeight > clientHeight;
    }

    m_lastWindowSize = GetSize();
    m_setupScrollbarsCount = m_setupScrollbarsCount > 31999 ? 0 : m_setupScrollbarsCount + 1;

    if (doSet)
        SetScrollbars(0, pixelsPerUnit, 0, units, newStartX, newStartY);
}

// Positions and lines in view.

wxPoint wxRichTextCtrl::GetFirstVisiblePoint() const
{
    int pixelsPerUnitX = 0;
    int pixelsPerUnitY = 0;
    GetScrollPixelsPerUnit(&pixelsPerUnitX, &pixelsPerUnitY);
    int startX = 0;
    int startY = 0;
    GetViewStart(&startX, &startY);
    return wxPoint(startX * pixelsPerUnitX, startY * pixelsPerUnitY);
}

long wxRichTextCtrl::GetFirstVisiblePosition() const
{
    const wxPoint pt = GetUnscaledPoint(GetLogicalPoint(wxPoint(0, 0)));
    const wxRichTextLine* line = GetFocusObject()->GetLineAtYPosition(pt.y);
    return line ? line->GetAbsoluteRange().GetStart() : 0;
}

wxRichTextLine* wxRichTextCtrl::GetVisibleLineForCaretPosition(long caretPosition) const
{
    wxRichTextParagraphLayoutBox* container = GetFocusObject();
    wxRichTextLine* line = container->GetLineAtPosition(caretPosition, true);
    if (!line)
        return nullptr;

    // A caret just before a wrapped line's first character shows at the end
    // of the line above, unless it was put at the start of this one.
    const wxRichTextParagraph* para = container->GetParagraphAtPosition(caretPosition, true);
    const wxRichTextRange lineRange = line->GetAbsoluteRange();
    if (caretPosition == lineRange.GetStart() - 1 && para &&
        para->GetRange().GetStart() != lineRange.GetStart() && !m_caretAtLineStart &&
        m_caretPosition == caretPosition)
        return container->GetLineAtPosition(caretPosition - 1, true);
    return line;
}

bool wxRichTextCtrl::IsPositionVisible(long pos) const
{
    const wxRichTextLine* line = GetVisibleLineForCaretPosition(pos - 1);
    if (!line)
        return false;

    const wxRect rect = GetScaledRect(line->GetRect());
    const int startY = GetFirstVisiblePoint().y;
    const int topMargin = RoundHalfUp(m_buffer.GetTopMargin() * GetScale());
    const int bottomMargin = RoundHalfUp(m_buffer.GetBottomMargin() * GetScale());
    return rect.GetTop() >= startY + topMargin &&
           rect.GetBottom() <= startY + GetClientSize().y - bottomMargin;
}

void wxRichTextCtrl::ShowPosition(long pos)
{
    if (!IsPositionVisible(pos))
        ScrollIntoView(pos - 1, WXK_DOWN);
}

bool wxRichTextCtrl::ScrollIntoView(long position, int keyCode)
{
    const wxRichTextLine* line = GetVisibleLineForCaretPosition(position);
    if (!line)
        return false;

    int pixelsPerUnitX = 0;
    int pixelsPerUnitY = 0;
    GetScrollPixelsPerUnit(&pixelsPerUnitX, &pixelsPerUnitY);
    // Without a scroll bar set up there is nothing to scroll.
    if (pixelsPerUnitY <= 0)
    {
        PositionCaret();
        return false;
    }

    int startXUnits = 0;
    int startYUnits = 0;
    GetViewStart(&startXUnits, &startYUnits);
    const int startY = startYUnits * pixelsPerUnitY;
    int virtualWidth = 0;
    int virtualHeight = 0;
    GetVirtualSize(&virtualWidth, &virtualHeight);
    const int virtualUnits = virtualHeight / pixelsPerUnitY;

    const wxRect rect = GetScaledRect(line->GetRect());
    const int lineTop = rect.y;
    const int lineBottom = rect.y + rect.height;
    const int clientHeight = GetClientSize().y;

    int leftMargin = 0;
    int rightMargin = 0;
    int topMargin = 0;
    int bottomMargin = 0;
    {
        wxClientDC dc(this);
        wxRichTextObject::GetTotalMargin(dc, &m_buffer, m_buffer.GetAttributes(), leftMargin,
                                         rightMargin, topMargin, bottomMargin);
    }
    const int visibleHeight = clientHeight - RoundHalfUp(bottomMargin * GetScale());
    const int scaledTopMargin = RoundHalfUp(m_buffer.GetTopMargin() * GetScale());
    const int scaledBottomMargin = RoundHalfUp(m_buffer.GetBottomMargin() * GetScale());

    int units = startYUnits;
    bool centred = false;
    if (HasFlag(wxRE_CENTRE_CARET))
    {
        // Where the content allows, the line goes to the middle of the window.
        const int y = lineTop - clientHeight / 2;
        const int contentHeight = RoundHalfUp(m_buffer.GetCachedSize().y * GetScale());
        if (y >= 0 && y + visibleHeight < contentHeight)
        {
            units = RoundHalfUp(double(y) / pixelsPerUnitY);
            centred = true;
        }
    }

    if (!centred && IsForwardKey(keyCode))
    {
        if (lineBottom > startY + visibleHeight)
        {
            // The line's bottom meets the bottom of the view.
            const int overshoot = lineBottom - visibleHeight;
            units = overshoot / pixelsPerUnitY;
            if (overshoot % pixelsPerUnitY != 0)
                units++;
        }
        else if (lineTop < startY + scaledTopMargin)
            units = RoundHalfUp(double(lineTop - scaledTopMargin) / pixelsPerUnitY);
    }
    else if (!centred && IsBackwardKey(keyCode))
    {
        if (lineTop < startY + scaledBottomMargin)
            units = RoundHalfUp(double(lineTop - scaledTopMargin) / pixelsPerUnitY);
        else if (lineBottom > startY + visibleHeight)
        {
            units = RoundHalfUp(double(lineBottom - visibleHeight) / pixelsPerUnitY);
            if (units * pixelsPerUnitY + visibleHeight < lineBottom)
                units++;
        }
    }

    bool scrolled = false;
    if (units != startYUnits)
    {
        SetScrollbars(pixelsPerUnitX, pixelsPerUnitY, 0, virtualUnits, 0, units);
        scrolled = true;
    }
    PositionCaret();
    return scrolled;
}
