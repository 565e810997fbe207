// wxRichTextParagraph and wxRichTextPlainText: a paragraph of inline objects
// and the text run, with the small services that paragraphs, runs and layout
// boxes share (combining and removing attribute sets, default tab stops, the
// forced line break and device-context setters that skip redundant changes).
#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/font.h>
#include <wx/brush.h>
#include <wx/pen.h>

#include "richtext/richtextcomposite.h"
#include "richtext/richtextline.h"

/// The forced line break inside text (the group separator, code 29): stored
/// like a character, shown and measured as a space, always ending a line.
extern const wxChar wxRichTextLineBreakChar;

/**
    A paragraph: a composite whose children are the inline objects of one
    paragraph (text runs, images, fields, nested boxes). It keeps the lines of
    its last layout and reuses them by index at the next one.

    Its range runs one position past its last child: that final position is
    the paragraph break and belongs to no child.
*/
class wxRichTextParagraph : public wxRichTextCompositeObject
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextParagraph);

public:
    /// An empty paragraph; with style, its attributes are a copy of it.
    explicit wxRichTextParagraph(wxRichTextObject* parent = nullptr,
                                 wxRichTextAttr* style = nullptr);

    /** A paragraph with paraStyle's attributes holding one text run with
        charStyle's attributes. */
    wxRichTextParagraph(const wxString& text, wxRichTextObject* parent = nullptr,
                        wxRichTextAttr* paraStyle = nullptr,
                        wxRichTextAttr* charStyle = nullptr);

    /// A deep copy of the children; lines are not copied.
    wxRichTextParagraph(const wxRichTextParagraph& obj);

    virtual ~wxRichTextParagraph();

    wxRichTextParagraph& operator=(const wxRichTextParagraph& obj)
    {
        if (this != &obj)
            Copy(obj);
        return *this;
    }

    // Overrides. Drawing, layout, measuring, positions and hit-testing work on
    // the lines of the last layout.

    bool Draw(wxDC& dc, wxRichTextDrawingContext& context,
              const wxRichTextRange& range, const wxRichTextSelection& selection,
              const wxRect& rect, int descent, int style) override;

    bool Layout(wxDC& dc, wxRichTextDrawingContext& context, const wxRect& rect,
                const wxRect& parentRect, int style) override;

    int HitTest(wxDC& dc, wxRichTextDrawingContext& context, const wxPoint& pt,
                long& textPosition, wxRichTextObject** obj,
                wxRichTextObject** contextObj, int flags = 0) override;

    bool FindPosition(wxDC& dc, wxRichTextDrawingContext& context, long index,
                      wxPoint& pt, int* height, bool forceLineStart) override;

    bool GetRangeSize(const wxRichTextRange& range, wxSize& size, int& descent,
                      wxDC& dc, wxRichTextDrawingContext& context, int flags,
                      const wxPoint& position = wxPoint(0, 0),
                      const wxSize& parentSize = wxDefaultSize,
                      wxArrayInt* partialExtents = nullptr) const override;

    /// The children's range plus one position for the paragraph break.
    void CalculateRange(long start, long& end) override;

    wxString GetXMLNodeName() const override { return wxS("paragraph"); }

    wxRichTextObject* Clone() const override { return new wxRichTextParagraph(*this); }

    // Added virtual operations, in slot order.

    /// Aligns one line inside rect (centre and right; others stay).
    virtual void ApplyParagraphStyle(wxRichTextLine* line,
                                     const wxRichTextAttr& attr,
                                     const wxRect& rect, wxDC& dc);

    /** Inserts text into the run at pos, or appends a new run when no child
        with text holds pos. False when pos lies in a child that is not a
        text run. */
    virtual bool InsertText(long pos, const wxString& text);

    /** Splits the child holding pos and returns the child that now starts at
        pos (previousObject receives the one before), or null when pos is not
        in any child. */
    virtual wxRichTextObject* SplitAt(long pos,
                                      wxRichTextObject** previousObject = nullptr);

    /// Moves obj and every child after it into list (not deleted).
    virtual void MoveToList(wxRichTextObject* obj, wxRichTextObjectList& list);

    /// Appends every object of list as a child; list keeps its entries.
    virtual void MoveFromList(wxRichTextObjectList& list);

    // Non-virtual members.

    /// The lines of the last layout, in order (owned).
    wxRichTextLineList& GetLines() { return m_cachedLines; }
    const wxRichTextLineList& GetLines() const { return m_cachedLines; }

    /// Deletes every line.
    void ClearLines();

    /// The composite copy; lines are not copied.
    void Copy(const wxRichTextParagraph& obj);

    /** The text of range, one character per position (a non-text object is
        one space), walking forwards or backwards. Always true. */
    bool GetContiguousPlainText(wxString& text, const wxRichTextRange& range,
                                bool fromStart = true);

    /** The last position that fits in availableSpace on a line starting at
        range's start. False only for an empty range. */
    bool FindWrapPosition(const wxRichTextRange& range, wxDC& dc,
                          wxRichTextDrawingContext& context, int availableSpace,
                          long& wrapPosition, wxArrayInt* partialExtents);

    /** The first child whose range contains pos, starts at pos or ends at
        pos (so an empty child at pos is found); else null. */
    wxRichTextObject* FindObjectAtPosition(long position);

    /** The node of FindObjectAtPosition's child, or null. */
    wxRichTextObjectList::compatibility_iterator FindChildNodeAtPosition(long pos) const;

    /** The node of the first child whose range does not lie wholly before
        pos (its start or its end is at or after pos), or null. The children's
        ranges are in order, so every child from there on is at or after pos.
        While the paragraph is laid out, the search starts at the child the
        layout has reached rather than at the first child, which keeps the
        layout's many searches near where it is short. */
    wxRichTextObjectList::compatibility_iterator FindFirstChildNotBefore(long pos) const;

    /// The text of the paragraph's bullet (numbers, letters, symbol).
    wxString GetBulletText();

    /** The line object to fill for index lineIndex: a new one appended when
        the list is too short, else the existing one initialised again. */
    wxRichTextLine* AllocateLine(int lineIndex);

    /// Deletes the lines beyond lineCount. Always true.
    bool ClearUnusedLines(int lineCount);

    /** The container's basic style (without its box attributes and background
        unless includingBoxAttr) with the paragraph's attributes over it, and
        then contentStyle over those. */
    wxRichTextAttr GetCombinedAttributes(const wxRichTextAttr& contentStyle,
                                         bool includingBoxAttr = false) const;

    /// As above without content attributes.
    wxRichTextAttr GetCombinedAttributes(bool includingBoxAttr = false) const;

    /** The first forced line break at or after pos in the run holding pos,
        else -1. */
    long GetFirstLineBreakPosition(long pos);

    /// Places the floating children not yet held by the collector.
    void LayoutFloat(wxDC& dc, wxRichTextDrawingContext& context,
                     const wxRect& rect, const wxRect& parentRect, int style,
                     wxRichTextFloatCollector* floatCollector);

    /// -1 until layout decides; 0 not impacted by floats; otherwise impacted.
    int GetImpactedByFloatingObjects() const { return m_impactedByFloatingObjects; }
    void SetImpactedByFloatingObjects(int i) { m_impactedByFloatingObjects = i; }

    /// Fills the shared default tab stops: 0, 100, ..., 1900 tenths of a mm.
    static void InitDefaultTabs();
    /// Empties the shared default tab stops.
    static void ClearDefaultTabs();
    static const wxArrayInt& GetDefaultTabs() { return sm_defaultTabs; }

protected:
    wxRichTextLineList m_cachedLines;
    int m_impactedByFloatingObjects;

    /// The node of the child Layout has reached; null outside Layout.
    wxRichTextObjectList::compatibility_iterator m_layoutNode = nullptr;

    static wxArrayInt sm_defaultTabs;
};

/**
    A run of text with one set of character attributes: a run of n characters
    covers the range start .. start + n - 1.
*/
class wxRichTextPlainText : public wxRichTextObject
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextPlainText);

public:
    /// A run with text; with style, its attributes are a copy of it.
    explicit wxRichTextPlainText(const wxString& text = wxString(),
                                 wxRichTextObject* parent = nullptr,
                                 wxRichTextAttr* style = nullptr);
    wxRichTextPlainText(const wxRichTextPlainText& obj);

    wxRichTextPlainText& operator=(const wxRichTextPlainText& obj)
    {
        Copy(obj);
        return *this;
    }

    // Overrides, in slot order.

    bool Draw(wxDC& dc, wxRichTextDrawingContext& context,
              const wxRichTextRange& range, const wxRichTextSelection& selection,
              const wxRect& rect, int descent, int style) override;

    bool Layout(wxDC& dc, wxRichTextDrawingContext& context, const wxRect& rect,
                const wxRect& parentRect, int style) override;

    bool GetRangeSize(const wxRichTextRange& range, wxSize& size, int& descent,
                      wxDC& dc, wxRichTextDrawingContext& context, int flags,
                      const wxPoint& position = wxPoint(0, 0),
                      const wxSize& parentSize = wxDefaultSize,
                      wxArrayInt* partialExtents = nullptr) const override;

    wxRichTextObject* DoSplit(long pos) override;

    void CalculateRange(long start, long& end) override;

    bool DeleteRange(const wxRichTextRange& range) override;

    bool IsEmpty() const override { return m_text.empty(); }

    wxString GetTextForRange(const wxRichTextRange& range) const override;

    bool CanMerge(wxRichTextObject* object,
                  wxRichTextDrawingContext& context) const override;

    bool Merge(wxRichTextObject* object, wxRichTextDrawingContext& context) override;

    bool CanSplit(wxRichTextDrawingContext& context) const override;

    wxRichTextObject* Split(wxRichTextDrawingContext& context) override;

    void Dump(wxTextOutputStream& stream) override;

    bool ImportFromXML(wxRichTextBuffer* buffer, wxXmlNode* node,
                       wxRichTextXMLHandler* handler, bool* recurse) override;
    bool ExportXML(wxOutputStream& stream, int indent,
                   wxRichTextXMLHandler* handler) override;
    bool ExportXML(wxXmlNode* parent, wxRichTextXMLHandler* handler) override;

    bool UsesParagraphAttributes() const override { return false; }

    wxString GetXMLNodeName() const override { return wxS("text"); }

    bool AdjustAttributes(wxRichTextAttr& attr,
                          wxRichTextDrawingContext& context) override;

    wxRichTextObject* Clone() const override { return new wxRichTextPlainText(*this); }

    // Non-virtual members.

    const wxString& GetText() const { return m_text; }
    void SetText(const wxString& text)
    {
        m_text = text;
        ForgetLineBreakSearch();
    }

    /** The first forced line break at or after pos in this run, or -1. The
        answer is remembered: it also holds for any later position up to the
        break (or to the end without one), which is what layout asks next. */
    long GetFirstLineBreakPosition(long pos);

    /// The object copy, then the text.
    void Copy(const wxRichTextPlainText& obj);

    /** Draws str (consumed) at x, y expanding tabs, and advances x. */
    bool DrawTabbedString(wxDC& dc, const wxRichTextAttr& attr,
                          const wxRect& rect, wxString& str, wxCoord& x,
                          wxCoord& y, bool selected);

protected:
    /// Every change of m_text must call this.
    void ForgetLineBreakSearch() { m_breakSearchFrom = wxString::npos; }

    wxString m_text;

private:
    /// Where the last search for a forced line break started and the break
    /// it found (indexes into m_text; npos found: none to the end). npos
    /// start: no search to go by.
    size_t m_breakSearchFrom = wxString::npos;
    size_t m_breakFound = wxString::npos;
};

// wxRichTextApplyStyle and wxRichTextRemoveStyle are declared with the
// attributes (richtext/richtextattr.h).

/// Sets font on dc.
void wxCheckSetFont(wxDC& dc, const wxFont& font);

/** Sets brush on dc unless the current brush and brush are both valid with
    the same style and colour. */
void wxCheckSetBrush(wxDC& dc, const wxBrush& brush);

/** Sets pen on dc unless the current pen and pen are both valid with the
    same width, style and colour. */
void wxCheckSetPen(wxDC& dc, const wxPen& pen);

/** n in Roman numerals ("0" for 0 or below, arabic digits above 3999); -1
    releases the conversion tables and gives the empty string. */
wxString wxRichTextDecimalToRoman(long n);
