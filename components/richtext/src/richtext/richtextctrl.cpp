// wxRichTextCtrl: creation, the focus object, caret, selection and styles.

#include "richtext/richtextctrl.h"

#include <wx/cmdproc.h>
#include <wx/fontenum.h>
#include <wx/settings.h>
#include <wx/textbuf.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextCtrl, wxControl);

wxBEGIN_EVENT_TABLE(wxRichTextCtrl, wxControl)
    EVT_ERASE_BACKGROUND(wxRichTextCtrl::OnEraseBackground)
    EVT_SIZE(wxRichTextCtrl::OnSize)
    EVT_IDLE(wxRichTextCtrl::OnIdle)
wxEND_EVENT_TABLE()

wxArrayString wxRichTextCtrl::sm_availableFontNames;

wxRichTextCtrl::wxRichTextCtrl() : wxScrollHelper(this)
{
    Init();
}

wxRichTextCtrl::wxRichTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                               const wxPoint& pos, const wxSize& size, long style,
                               const wxValidator& validator, const wxString& name)
    : wxScrollHelper(this)
{
    Init();
    Create(parent, id, value, pos, size, style, validator, name);
}

wxRichTextCtrl::~wxRichTextCtrl()
{
    SetFocusObject(&m_buffer, false);
    m_buffer.RemoveEventHandler(this);
    m_buffer.SetRichTextCtrl(nullptr);
}

void wxRichTextCtrl::Init()
{
    m_caretPosition = -1;
    m_caretPositionForDefaultStyle = -2;
    m_selection.Reset();
    m_selectionState = wxRichTextCtrlSelectionState_Normal;
    m_selectionAnchor = -2;
    m_selectionAnchorObject = nullptr;
    m_editable = true;
    m_useVirtualAttributes = false;
    m_verticalScrollbarEnabled = true;
    m_caretAtLineStart = false;
    m_fullLayoutRequired = false;
    m_fullLayoutTime = 0;
    m_fullLayoutSavedPosition = 0;
    m_delayedLayoutThreshold = 20000;
    m_focusObject = &m_buffer;
    m_scale = 1.0;
    m_lastWindowSize = wxSize(0, 0);
    m_setupScrollbarsCount = 0;
    m_setupScrollbarsCountInOnSize = 0;
    m_enableImages = true;
    m_lineHeight = 5;
    m_enableDelayedImageLoading = false;
}

bool wxRichTextCtrl::Create(wxWindow* parent, wxWindowID id, const wxString& value,
                            const wxPoint& pos, const wxSize& size, long style,
                            const wxValidator& validator, const wxString& name)
{
    // A read-only control leaves Tab to the dialog's keyboard navigation.
    if (!(style & wxRE_READONLY))
        style |= wxWANTS_CHARS;
    if ((style & wxBORDER_MASK) == 0)
        style |= wxBORDER_THEME;
    style |= wxVSCROLL | wxFULL_REPAINT_ON_RESIZE;

    if (!wxControl::Create(parent, id, pos, size, style, validator, name))
        return false;

    // Every scroll repaints rather than blitting, which keeps the margins in place.
    EnableScrolling(false, false);

    if (!GetFont().IsOk())
        SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));

    if (style & wxRE_READONLY)
        SetEditable(false);

    wxRichTextAttr attributes;
    attributes.SetFont(GetFont(), wxTEXT_ATTR_FONT & ~wxTEXT_ATTR_FONT_PIXEL_SIZE);
    attributes.SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    attributes.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    attributes.SetLineSpacing(10);
    attributes.SetParagraphSpacingAfter(10);
    attributes.SetParagraphSpacingBefore(0);
    SetBasicStyle(attributes);

    m_buffer.SetMargins(5);

    SetDefaultStyle(wxRichTextAttr());

    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    SetBackgroundStyle(wxBG_STYLE_PAINT);

    m_buffer.Reset();
    m_buffer.SetRichTextCtrl(this);
    // The empty paragraph of a new control is not an edit.
    m_buffer.Modify(false);

    SetInitialSize(size);

    if (!value.empty())
    {
        m_buffer.Clear();
        m_buffer.AddParagraphs(wxTextBuffer::Translate(value, wxTextFileType_Unix));
        m_buffer.UpdateRanges();
        m_buffer.Invalidate(wxRICHTEXT_ALL);
        DiscardEdits();
        SendTextUpdatedEvent();
    }

    m_buffer.AddEventHandler(this);
    return true;
}

void wxRichTextCtrl::OnEraseBackground(wxEraseEvent& WXUNUSED(event))
{
    // Painting covers the whole window.
}

void wxRichTextCtrl::DiscardEdits()
{
    m_caretPositionForDefaultStyle = -2;
    m_buffer.Modify(false);
    m_buffer.GetCommandProcessor()->ClearCommands();
}

// Focus object.

bool wxRichTextCtrl::SetFocusObject(wxRichTextParagraphLayoutBox* obj, bool setCaretPosition)
{
    if (obj && !obj->AcceptsFocus())
        return false;

    wxRichTextParagraphLayoutBox* oldContainer = m_focusObject;
    const bool changing = m_focusObject != obj;

    if (changing && HasSelection())
        SelectNone();

    m_focusObject = obj ? obj : &m_buffer;

    if (changing && setCaretPosition)
    {
        m_selection.Reset();
        m_selectionAnchor = -2;
        m_selectionAnchorObject = nullptr;
        m_selectionState = wxRichTextCtrlSelectionState_Normal;
        m_caretAtLineStart = false;
        MoveCaret(-1, false);
        SetDefaultStyleToCursorStyle();

        wxRichTextEvent event(wxEVT_RICHTEXT_FOCUS_OBJECT_CHANGED, GetId());
        event.SetEventObject(this);
        event.SetPosition(m_caretPosition + 1);
        event.SetOldContainer(oldContainer);
        event.SetContainer(m_focusObject);
        GetEventHandler()->ProcessEvent(event);
    }
    return true;
}

void wxRichTextCtrl::ForgetBufferContent()
{
    if (m_focusObject != &m_buffer)
    {
        m_focusObject = &m_buffer;
        m_caretPosition = -1;
        m_caretAtLineStart = false;
    }
    m_selection.Reset();
    m_selectionAnchor = -2;
    m_selectionAnchorObject = nullptr;
    m_selectionState = wxRichTextCtrlSelectionState_Normal;
}

// Caret and positions.

void wxRichTextCtrl::SetCaretPosition(long position, bool showAtLineStart)
{
    m_caretPosition = position;
    m_caretAtLineStart = showAtLineStart;
}

long wxRichTextCtrl::GetAdjustedCaretPosition(long caretPos) const
{
    // At the very start of a paragraph the caret shows that paragraph's
    // formatting, not the end of the one before.
    const wxRichTextParagraph* para = GetFocusObject()->GetParagraphAtPosition(caretPos + 1);
    if (para && para->GetRange().GetStart() == caretPos + 1)
        return caretPos + 1;
    return caretPos;
}

bool wxRichTextCtrl::MoveCaret(long pos, bool showAtLineStart,
                               wxRichTextParagraphLayoutBox* container)
{
    if (m_buffer.IsDirty() && !IsFrozen())
        LayoutContent(false);

    if (!container)
        container = GetFocusObject();
    if (pos > container->GetOwnRange().GetEnd())
        return false;

    SetCaretPosition(pos, showAtLineStart);
    PositionCaret(container);
    return true;
}

void wxRichTextCtrl::PositionCaret(wxRichTextParagraphLayoutBox* WXUNUSED(container))
{
    // There is no on-screen caret to place until the control paints content.
}

void wxRichTextCtrl::SetInsertionPoint(long pos)
{
    SelectNone();
    m_caretPosition = pos - 1;
    m_caretAtLineStart = true;
    PositionCaret();
    SetDefaultStyleToCursorStyle();
}

long wxRichTextCtrl::GetLastPosition() const
{
    return GetFocusObject()->GetOwnRange().GetEnd();
}

long wxRichTextCtrl::XYToPosition(long x, long y) const
{
    return GetFocusObject()->XYToPosition(x, y);
}

bool wxRichTextCtrl::PositionToXY(long pos, long* x, long* y) const
{
    return GetFocusObject()->PositionToXY(pos, x, y);
}

// Selection.

void wxRichTextCtrl::SetSelection(long from, long to)
{
    if (from == -1 && to == -1)
    {
        from = 0;
        to = GetLastPosition() + 1;
    }

    if (from == to)
    {
        SelectNone();
        return;
    }

    const wxRichTextSelection oldSelection = m_selection;
    m_selectionAnchor = from - 1;
    m_selectionAnchorObject = nullptr;
    m_selection.Set(wxRichTextRange(from, to - 1), GetFocusObject());

    m_caretPosition = wxMax(-1, to - 1);

    RefreshForSelectionChange(oldSelection, m_selection);
    PositionCaret();
    SetDefaultStyleToCursorStyle();
}

void wxRichTextCtrl::GetSelection(long* from, long* to) const
{
    if (m_selection.IsValid())
    {
        *from = m_selection.GetRange().GetStart();
        *to = m_selection.GetRange().GetEnd() + 1;
    }
    else
    {
        *from = -2;
        *to = -2;
    }
}

wxRichTextRange wxRichTextCtrl::GetSelectionRange() const
{
    wxRichTextRange range = GetInternalSelectionRange();
    if (range != wxRICHTEXT_ALL && range != wxRICHTEXT_NONE)
        range.SetEnd(range.GetEnd() + 1);
    return range;
}

void wxRichTextCtrl::SetSelectionRange(const wxRichTextRange& range)
{
    SetSelection(range.GetStart(), range.GetEnd());
}

bool wxRichTextCtrl::HasSelection() const
{
    return m_selection.IsValid() && m_selection.GetContainer() == GetFocusObject();
}

void wxRichTextCtrl::SelectNone()
{
    if (m_selection.IsValid())
    {
        const wxRichTextSelection oldSelection = m_selection;
        m_selection.Reset();
        RefreshForSelectionChange(oldSelection, m_selection);
    }
    m_selectionAnchor = -2;
    m_selectionAnchorObject = nullptr;
    m_selectionState = wxRichTextCtrlSelectionState_Normal;
}

bool wxRichTextCtrl::RefreshForSelectionChange(const wxRichTextSelection& oldSelection,
                                               const wxRichTextSelection& newSelection)
{
    const wxRichTextRange oldRange = oldSelection.IsValid() ? oldSelection.GetRange() : wxRICHTEXT_ALL;
    const wxRichTextRange newRange = newSelection.IsValid() ? newSelection.GetRange() : wxRICHTEXT_ALL;
    if (oldRange == wxRICHTEXT_ALL && newRange == wxRICHTEXT_ALL)
        return false;

    // The control does not paint yet, so there is no band of changed lines
    // to narrow the refresh to: the whole window is refreshed.
    if (!IsFrozen())
        Refresh(false);

    wxRichTextEvent event(wxEVT_RICHTEXT_SELECTION_CHANGED, GetId());
    event.SetEventObject(this);
    event.SetPosition(m_caretPosition + 1);
    event.SetOldContainer(oldSelection.GetContainer());
    event.SetContainer(newSelection.GetContainer());
    GetEventHandler()->ProcessEvent(event);
    return true;
}

// Styles.

bool wxRichTextCtrl::GetStyle(long position, wxRichTextAttr& style)
{
    return GetStyle(position, style, GetFocusObject());
}

bool wxRichTextCtrl::GetStyle(long position, wxRichTextAttr& style,
                              wxRichTextParagraphLayoutBox* container)
{
    if (!container)
        container = GetFocusObject();

    wxRichTextParagraph* para = container->GetParagraphAtPosition(position);
    if (!para)
        return false;

    if (style.IsParagraphStyle())
    {
        wxRichTextAttr attr(container->GetAttributes());
        attr.GetTextBoxAttr().Reset();
        wxRichTextApplyStyle(attr, para->GetAttributes());
        style = attr;
        return true;
    }

    wxRichTextObject* obj = container->GetLeafObjectAtPosition(position);
    if (!obj)
        return false;
    style = para->GetCombinedAttributes(obj->GetAttributes());
    return true;
}

bool wxRichTextCtrl::GetUncombinedStyle(long position, wxRichTextAttr& style)
{
    return GetUncombinedStyle(position, style, GetFocusObject());
}

bool wxRichTextCtrl::GetUncombinedStyle(long position, wxRichTextAttr& style,
                                        wxRichTextParagraphLayoutBox* container)
{
    if (!container)
        container = GetFocusObject();

    if (style.IsParagraphStyle())
    {
        wxRichTextParagraph* para = container->GetParagraphAtPosition(position);
        if (!para)
            return false;
        style = para->GetAttributes();
        return true;
    }

    wxRichTextObject* obj = container->GetLeafObjectAtPosition(position);
    if (!obj)
        return false;
    style = obj->GetAttributes();
    return true;
}

void wxRichTextCtrl::SetStyle(wxRichTextObject* obj, const wxRichTextAttr& textAttr, int flags)
{
    GetFocusObject()->SetStyle(obj, textAttr, flags);
}

bool wxRichTextCtrl::SetDefaultStyle(const wxRichTextAttr& style)
{
    wxRichTextAttr attr(style);
    attr.GetTextBoxAttr().Reset();
    m_buffer.SetDefaultStyle(attr);
    return true;
}

bool wxRichTextCtrl::SetAndShowDefaultStyle(const wxRichTextAttr& attr)
{
    SetDefaultStyle(attr);
    SetCaretPositionForDefaultStyle(GetCaretPosition());
    return true;
}

bool wxRichTextCtrl::SetDefaultStyleToCursorStyle()
{
    const long pos = GetAdjustedCaretPosition(GetCaretPosition());

    // Inside a text box or table the box's own attributes are not typed with.
    wxRichTextObject* obj = GetFocusObject()->GetLeafObjectAtPosition(pos);
    if (obj && obj->IsTopLevel())
    {
        SetDefaultStyle(wxRichTextAttr());
        return true;
    }

    wxRichTextAttr attr;
    attr.SetFlags(wxTEXT_ATTR_CHARACTER);
    if (!GetUncombinedStyle(pos, attr))
        return false;
    SetDefaultStyle(attr);
    return true;
}

// Scale conversions.

namespace
{

int Scaled(int v, double scale)
{
    return int(v * scale + 0.5);
}

int Unscaled(int v, double scale)
{
    return int(v / scale + 0.5);
}

} // namespace

wxPoint wxRichTextCtrl::GetScaledPoint(const wxPoint& pt) const
{
    if (m_scale == 1.0)
        return pt;
    return wxPoint(Scaled(pt.x, m_scale), Scaled(pt.y, m_scale));
}

wxSize wxRichTextCtrl::GetScaledSize(const wxSize& sz) const
{
    if (m_scale == 1.0)
        return sz;
    return wxSize(Scaled(sz.x, m_scale), Scaled(sz.y, m_scale));
}

wxRect wxRichTextCtrl::GetScaledRect(const wxRect& rect) const
{
    if (m_scale == 1.0)
        return rect;
    return wxRect(Scaled(rect.x, m_scale), Scaled(rect.y, m_scale), Scaled(rect.width, m_scale),
                  Scaled(rect.height, m_scale));
}

wxPoint wxRichTextCtrl::GetUnscaledPoint(const wxPoint& pt) const
{
    if (m_scale == 1.0)
        return pt;
    return wxPoint(Unscaled(pt.x, m_scale), Unscaled(pt.y, m_scale));
}

wxSize wxRichTextCtrl::GetUnscaledSize(const wxSize& sz) const
{
    if (m_scale == 1.0)
        return sz;
    return wxSize(Unscaled(sz.x, m_scale), Unscaled(sz.y, m_scale));
}

wxRect wxRichTextCtrl::GetUnscaledRect(const wxRect& rect) const
{
    if (m_scale == 1.0)
        return rect;
    return wxRect(Unscaled(rect.x, m_scale), Unscaled(rect.y, m_scale),
                  Unscaled(rect.width, m_scale), Unscaled(rect.height, m_scale));
}

// Events and fonts.

void wxRichTextCtrl::SendTextUpdatedEvent()
{
    wxCommandEvent event(wxEVT_TEXT, GetId());
    event.SetEventObject(this);
    event.SetString(GetValue());
    ProcessWindowEvent(event);
}

const wxArrayString& wxRichTextCtrl::GetAvailableFontNames()
{
    if (sm_availableFontNames.IsEmpty())
    {
        sm_availableFontNames = wxFontEnumerator::GetFacenames();
        sm_availableFontNames.Sort();
    }
    return sm_availableFontNames;
}

void wxRichTextCtrl::ClearAvailableFontNames()
{
    sm_availableFontNames.Clear();
}
