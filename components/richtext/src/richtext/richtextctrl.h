// wxRichTextCtrl: the window in which a rich-text buffer is shown and edited.
#pragma once

#include <wx/arrstr.h>
#include <wx/control.h>
#include <wx/longlong.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextevent.h"

// Window style bits the control reads itself.
#define wxRE_READONLY 0x0010
#define wxRE_MULTILINE 0x0020
#define wxRE_CENTRE_CARET 0x8000
#define wxRE_CENTER_CARET wxRE_CENTRE_CARET

// Extra window style: draw without the faint outlines of boxes and cells.
#define wxRICHTEXT_EX_NO_GUIDELINES 0x00000100

class wxRichTextDrawingContext;
class wxRichTextLine;

/// Selection states: ranges inside the focus object, or cells of one table.
enum wxRichTextCtrlSelectionState
{
    wxRichTextCtrlSelectionState_Normal,
    wxRichTextCtrlSelectionState_CommonAncestor
};

/**
    The editing control. It owns the buffer it shows, knows which container
    of the buffer receives edits (the focus object: the buffer itself, a text
    box or a table cell), where the caret stands and what is selected, and is
    registered as one of the buffer's event handlers so that the buffer's
    actions reach it.

    Positions: the caret position is the position of the character before the
    caret (-1 before the first character); the insertion point is the caret
    position + 1. Public ranges (GetSelectionRange, SetSelectionRange) end one
    past the last position; the selection itself keeps the inclusive form.

    The control scrolls itself, vertically only, in units of the line height.
    Three coordinate spaces meet here: window (physical) pixels; logical
    pixels, the window's plus the scroll offset; and buffer units, logical
    pixels divided by the display scale, in which the buffer lays out.
*/
class wxRichTextCtrl : public wxControl, public wxScrollHelper
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextCtrl);
    wxDECLARE_EVENT_TABLE();

public:
    wxRichTextCtrl();
    wxRichTextCtrl(wxWindow* parent, wxWindowID id = wxID_ANY,
                   const wxString& value = wxEmptyString,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxRE_MULTILINE, const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = wxASCII_STR(wxTextCtrlNameStr));
    ~wxRichTextCtrl() override;

    wxRichTextCtrl(const wxRichTextCtrl&) = delete;
    wxRichTextCtrl& operator=(const wxRichTextCtrl&) = delete;

    /// Creates the window; false when the toolkit window cannot be made.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxString& value = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxRE_MULTILINE,
                const wxValidator& validator = wxDefaultValidator,
                const wxString& name = wxASCII_STR(wxTextCtrlNameStr));

    /// Every member to its initial value.
    void Init();

    // The document.

    wxRichTextBuffer& GetBuffer() { return m_buffer; }
    const wxRichTextBuffer& GetBuffer() const { return m_buffer; }

    wxRichTextStyleSheet* GetStyleSheet() const { return m_buffer.GetStyleSheet(); }
    void SetStyleSheet(wxRichTextStyleSheet* styleSheet) { m_buffer.SetStyleSheet(styleSheet); }

    // Modified flag and editing permission.

    virtual bool IsModified() const { return m_buffer.IsModified(); }
    virtual void MarkDirty() { m_buffer.Modify(true); }
    /// Forgets the default-style caret, clears the modified flag and all undo history.
    virtual void DiscardEdits();
    virtual bool IsEditable() const { return m_editable; }
    virtual void SetEditable(bool editable) { m_editable = editable; }

    // The focus object: the container that receives edits.

    wxRichTextParagraphLayoutBox* GetFocusObject() const { return m_focusObject; }

    /** Makes obj (the buffer when null) the focus object; false, changing
        nothing, when obj does not accept focus. A change clears a selection
        held in the old focus object; with setCaretPosition it also resets the
        selection, puts the caret before the first position, takes the default
        style from there and sends wxEVT_RICHTEXT_FOCUS_OBJECT_CHANGED. */
    bool SetFocusObject(wxRichTextParagraphLayoutBox* obj, bool setCaretPosition = true);

    /// Sets the focus object pointer and nothing else.
    void StoreFocusObject(wxRichTextParagraphLayoutBox* obj) { m_focusObject = obj; }

    /** Called by the buffer when its content has been deleted (Clear, and so
        Reset and loading a file): the focus object, the selection and its
        anchor may have pointed into that content. The focus goes back to the
        buffer (the caret before its first position, when the focus was
        elsewhere) and the selection is dropped. No events are sent: they
        would carry pointers to the deleted objects. */
    void ForgetBufferContent();

    // Caret and insertion point.

    long GetCaretPosition() const { return m_caretPosition; }
    void SetCaretPosition(long position, bool showAtLineStart = false);

    bool GetCaretAtLineStart() const { return m_caretAtLineStart; }
    void SetCaretAtLineStart(bool atStart) { m_caretAtLineStart = atStart; }

    /** The position whose formatting the caret shows: caretPos, or caretPos + 1
        when that is the start of a paragraph of the focus object. */
    long GetAdjustedCaretPosition(long caretPos) const;

    /// False when pos lies beyond the container's (the focus object's) end.
    virtual bool MoveCaret(long pos, bool showAtLineStart = false,
                           wxRichTextParagraphLayoutBox* container = nullptr);

    /// Places the on-screen caret for the container (the focus object when null).
    virtual void PositionCaret(wxRichTextParagraphLayoutBox* container = nullptr);

    virtual void SetInsertionPoint(long pos);
    virtual void SetInsertionPointEnd() { SetInsertionPoint(GetLastPosition()); }
    virtual long GetInsertionPoint() const { return m_caretPosition + 1; }
    /// The end of the focus object's own range.
    virtual long GetLastPosition() const;

    virtual long XYToPosition(long x, long y) const;
    virtual bool PositionToXY(long pos, long* x, long* y) const;

    // Selection.

    /** Selects the public range (from, to); (-1, -1) selects the whole focus
        object and from == to selects nothing. */
    virtual void SetSelection(long from, long to);
    /// The public range of the selection, or -2 and -2 without one.
    virtual void GetSelection(long* from, long* to) const;

    const wxRichTextSelection& GetSelection() const { return m_selection; }
    wxRichTextSelection& GetSelection() { return m_selection; }
    void SetSelection(const wxRichTextSelection& sel) { m_selection = sel; }

    /// The selection in public form (end exclusive); (-2, -2) without one.
    wxRichTextRange GetSelectionRange() const;
    /// Selects a public (end-exclusive) range.
    void SetSelectionRange(const wxRichTextRange& range);

    /// The selection's first range, inclusive; (-2, -2) without one.
    wxRichTextRange GetInternalSelectionRange() const { return m_selection.GetRange(); }
    void SetInternalSelectionRange(const wxRichTextRange& range)
    {
        m_selection.Set(range, GetFocusObject());
    }

    /// A selection exists in the focus object.
    virtual bool HasSelection() const;
    /// A selection exists in any container.
    virtual bool HasUnfocusedSelection() const { return m_selection.IsValid(); }
    virtual void SelectNone();
    virtual void SelectAll() { SetSelection(-1, -1); }

    long GetSelectionAnchor() const { return m_selectionAnchor; }
    void SetSelectionAnchor(long anchor) { m_selectionAnchor = anchor; }
    wxRichTextObject* GetSelectionAnchorObject() const { return m_selectionAnchorObject; }
    void SetSelectionAnchorObject(wxRichTextObject* anchor) { m_selectionAnchorObject = anchor; }
    wxRichTextCtrlSelectionState GetSelectionState() const { return m_selectionState; }
    void SetSelectionState(wxRichTextCtrlSelectionState state) { m_selectionState = state; }

    // Styles.

    /** In the focus object: with a paragraph flag in style, the container's
        attributes (box part reset) with the paragraph's applied; otherwise
        the leaf object's attributes combined with its paragraph's. False when
        there is nothing at the position. */
    virtual bool GetStyle(long position, wxRichTextAttr& style);
    virtual bool GetStyle(long position, wxRichTextAttr& style,
                          wxRichTextParagraphLayoutBox* container);

    /// The paragraph's or the leaf object's own attributes at the position.
    virtual bool GetUncombinedStyle(long position, wxRichTextAttr& style);
    virtual bool GetUncombinedStyle(long position, wxRichTextAttr& style,
                                    wxRichTextParagraphLayoutBox* container);

    /// Applies attributes to one object (flag 1 undoable, 0x40 replacing).
    virtual void SetStyle(wxRichTextObject* obj, const wxRichTextAttr& textAttr,
                          int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO);

    /// A copy of style with its box part reset becomes the buffer's default style.
    virtual bool SetDefaultStyle(const wxRichTextAttr& style);
    virtual const wxRichTextAttr& GetDefaultStyleEx() const { return m_buffer.GetDefaultStyle(); }

    /// Sets the default style and remembers the caret at which it was set.
    bool SetAndShowDefaultStyle(const wxRichTextAttr& attr);
    /// The default style takes the formatting at the caret.
    bool SetDefaultStyleToCursorStyle();

    void SetCaretPositionForDefaultStyle(long pos) { m_caretPositionForDefaultStyle = pos; }
    long GetCaretPositionForDefaultStyle() const { return m_caretPositionForDefaultStyle; }
    bool IsDefaultStyleShowing() const { return m_caretPositionForDefaultStyle != -2; }

    virtual void SetBasicStyle(const wxRichTextAttr& style) { m_buffer.SetBasicStyle(style); }
    virtual const wxRichTextAttr& GetBasicStyle() const { return m_buffer.GetBasicStyle(); }

    // Undo grouping, passed to the buffer.

    virtual bool BeginBatchUndo(const wxString& cmdName) { return m_buffer.BeginBatchUndo(cmdName); }
    virtual bool EndBatchUndo() { return m_buffer.EndBatchUndo(); }
    virtual bool BatchingUndo() const { return m_buffer.BatchingUndo(); }
    virtual bool BeginSuppressUndo() { return m_buffer.BeginSuppressUndo(); }
    virtual bool EndSuppressUndo() { return m_buffer.EndSuppressUndo(); }
    virtual bool SuppressingUndo() const { return m_buffer.SuppressingUndo(); }

    // Layout and display.

    /** Lays the buffer out when it is dirty (always, with onlyVisibleRect,
        then only the part in view) across the client width, and sets up the
        scroll bars after a full layout. Always true. */
    virtual bool LayoutContent(bool onlyVisibleRect = false);

    /// Lays out the buffer; derived controls add their own steps.
    virtual bool DoLayoutBuffer(wxRichTextBuffer& buffer, wxDC& dc,
                                wxRichTextDrawingContext& context, const wxRect& rect,
                                const wxRect& parentRect, int flags);

    /// Lets the control prepare content about to be inserted; nothing here.
    virtual void PrepareContent(wxRichTextParagraphLayoutBox& WXUNUSED(container)) {}

    /** A long buffer is laid out only in its visible part when the window is
        resized; the rest follows at idle time. This completes that layout
        now, if one is pending, and repaints. */
    void ForceDelayedLayout();
    bool GetFullLayoutRequired() const { return m_fullLayoutRequired; }
    /// The buffer length above which a resize defers the full layout.
    long GetDelayedLayoutThreshold() const { return m_delayedLayoutThreshold; }
    void SetDelayedLayoutThreshold(long threshold) { m_delayedLayoutThreshold = threshold; }

    /** Sizes the vertical scroll bar to the laid-out content, keeping the
        view start unless atTop. fromOnPaint guards against a scroll bar
        toggling on and off while the window is painted. */
    virtual void SetupScrollbars(bool atTop = false, bool fromOnPaint = false);
    virtual void EnableVerticalScrollbar(bool enable);
    virtual bool GetVerticalScrollbarEnabled() const { return m_verticalScrollbarEnabled; }

    /// Pixels per vertical scroll unit; at least 1. The next scroll-bar set-up uses it.
    int GetLineHeight() const { return m_lineHeight; }
    void SetLineHeight(int height) { m_lineHeight = wxMax(1, height); }

    /** The focus object's line on which a caret at caretPosition shows; null
        when there is none. At a wrap the caret belongs to the end of the
        earlier line unless it was put at the start of the later one. */
    wxRichTextLine* GetVisibleLineForCaretPosition(long caretPosition) const;

    /** Scrolls so that the line of the caret position is in view, the
        direction of the move (keyCode) deciding whether the line meets the
        bottom or the top of the view. True when the view scrolled. */
    virtual bool ScrollIntoView(long position, int keyCode);

    /// The whole line holding character position pos lies inside the margins of the view.
    bool IsPositionVisible(long pos) const;

    /// Scrolls, when needed, so that the line holding character position pos is wholly in view.
    virtual void ShowPosition(long pos);

    /// The start of the focus object's line at the top of the view; 0 without lines.
    long GetFirstVisiblePosition() const;

    /// Top-left of the visible area, in logical pixels.
    wxPoint GetFirstVisiblePoint() const;

    /// Logical coordinates to window coordinates (the scroll offset removed).
    wxPoint GetPhysicalPoint(const wxPoint& ptLogical) const
    {
        return CalcScrolledPosition(ptLogical);
    }
    /// Window coordinates to logical coordinates (the scroll offset added).
    wxPoint GetLogicalPoint(const wxPoint& ptPhysical) const
    {
        return CalcUnscrolledPosition(ptPhysical);
    }

    // Window operations handed to the scrolling support.

    void PrepareDC(wxDC& dc) override { DoPrepareDC(dc); }
    bool Layout() override { return ScrollLayout(); }
    bool CanScroll(int orient) const override { return IsScrollbarShown(orient); }
    void DoSetVirtualSize(int x, int y) override { ScrollDoSetVirtualSize(x, y); }
    wxSize GetBestVirtualSize() const override { return ScrollGetBestVirtualSize(); }

    double GetScale() const { return m_scale; }
    void SetScale(double scale) { m_scale = scale; }

    // Conversions by the display scale: v x scale (scaled) or v / scale
    // (unscaled), plus 0.5, truncated; unchanged at scale 1.0.
    wxPoint GetScaledPoint(const wxPoint& pt) const;
    wxSize GetScaledSize(const wxSize& sz) const;
    wxRect GetScaledRect(const wxRect& rect) const;
    wxPoint GetUnscaledPoint(const wxPoint& pt) const;
    wxSize GetUnscaledSize(const wxSize& sz) const;
    wxRect GetUnscaledRect(const wxRect& rect) const;

    void EnableVirtualAttributes(bool b) { m_useVirtualAttributes = b; }
    bool GetVirtualAttributesEnabled() const { return m_useVirtualAttributes; }
    void EnableImages(bool b) { m_enableImages = b; }
    bool GetImagesEnabled() const { return m_enableImages; }
    void EnableDelayedImageLoading(bool b) { m_enableDelayedImageLoading = b; }
    bool GetDelayedImageLoading() const { return m_enableDelayedImageLoading; }

    /// Sends the toolkit's text-updated event (wxEVT_TEXT) for this control.
    void SendTextUpdatedEvent();

    /// The text of the whole buffer.
    wxString GetValue() const { return m_buffer.GetText(); }

    // Installed font face names, enumerated once and shared by all controls.

    static const wxArrayString& GetAvailableFontNames();
    static void ClearAvailableFontNames();

    /** Repaints after a selection change and sends
        wxEVT_RICHTEXT_SELECTION_CHANGED; false (no event) when neither
        selection had a range. */
    bool RefreshForSelectionChange(const wxRichTextSelection& oldSelection,
                                   const wxRichTextSelection& newSelection);

protected:
    wxSize DoGetBestSize() const override { return wxSize(10, 10); }

    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnIdle(wxIdleEvent& event);

    /// A frozen window skips scroll-bar set-ups; they are made up here.
    void DoThaw() override;

    /// The deferred part of a delayed layout: the whole buffer, then the saved position.
    void CompleteDelayedLayout();

    wxRichTextBuffer m_buffer;
    long m_caretPosition;
    long m_caretPositionForDefaultStyle;
    wxRichTextSelection m_selection;
    wxRichTextCtrlSelectionState m_selectionState;
    long m_selectionAnchor;
    wxRichTextObject* m_selectionAnchorObject;
    bool m_editable;
    bool m_useVirtualAttributes;
    bool m_verticalScrollbarEnabled;
    bool m_caretAtLineStart;
    bool m_fullLayoutRequired;
    wxLongLong m_fullLayoutTime;
    long m_fullLayoutSavedPosition;
    long m_delayedLayoutThreshold;
    wxRichTextParagraphLayoutBox* m_focusObject;
    double m_scale;
    wxSize m_lastWindowSize;
    int m_setupScrollbarsCount;
    int m_setupScrollbarsCountInOnSize;
    bool m_enableImages;
    int m_lineHeight;
    bool m_enableDelayedImageLoading;

    static wxArrayString sm_availableFontNames;
};
