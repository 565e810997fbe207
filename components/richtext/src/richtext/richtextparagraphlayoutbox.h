// wxRichTextParagraphLayoutBox: the top-level container of paragraphs. The
// buffer, text boxes and table cells are paragraph layout boxes.
#pragma once

#include <wx/image.h>

#include "richtext/richtextparagraph.h"

class wxRichTextListStyleDefinition;
class wxRichTextImageBlock;
class wxRichTextField;

/**
    A composite of paragraphs with its own position space: it counts as one
    position in its parent and numbers its content from 0 (its own range).

    It keeps the editing control showing it (not owned), the default
    attributes for new content, the range whose layout is out of date (the
    all range after creation, none after a complete layout), the flag that
    marks a fragment whose last paragraph is only a piece, and the float
    collector of its last layout (owned).

    Its own attributes are its basic style, the base that every paragraph's
    attributes are combined with when displayed.
*/
class wxRichTextParagraphLayoutBox : public wxRichTextCompositeObject
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextParagraphLayoutBox);

public:
    explicit wxRichTextParagraphLayoutBox(wxRichTextObject* parent = nullptr);
    wxRichTextParagraphLayoutBox(const wxRichTextParagraphLayoutBox& obj);
    virtual ~wxRichTextParagraphLayoutBox();

    wxRichTextParagraphLayoutBox& operator=(const wxRichTextParagraphLayoutBox& obj)
    {
        if (this != &obj)
            Copy(obj);
        return *this;
    }

    // Overrides of the object and composite operations.

    bool Draw(wxDC& dc, wxRichTextDrawingContext& context,
              const wxRichTextRange& range, const wxRichTextSelection& selection,
              const wxRect& rect, int descent, int style) override;

    bool Layout(wxDC& dc, wxRichTextDrawingContext& context, const wxRect& rect,
                const wxRect& parentRect, int style) override;

    int HitTest(wxDC& dc, wxRichTextDrawingContext& context, const wxPoint& pt,
                long& textPosition, wxRichTextObject** obj,
                wxRichTextObject** contextObj, int flags = 0) override;

    /// The size of a range of whole paragraphs stacked vertically.
    bool GetRangeSize(const wxRichTextRange& range, wxSize& size, int& descent,
                      wxDC& dc, wxRichTextDrawingContext& context, int flags,
                      const wxPoint& position = wxPoint(0, 0),
                      const wxSize& parentSize = wxDefaultSize,
                      wxArrayInt* partialExtents = nullptr) const override;

    /// Deletes the content of range and joins the paragraphs on both sides.
    bool DeleteRange(const wxRichTextRange& range) override;

    /** The plain text of range, with a newline after each child whose range
        ends where the clipped range ends, except after the last child. */
    wxString GetTextForRange(const wxRichTextRange& range) const override;

    bool ImportFromXML(wxRichTextBuffer* buffer, wxXmlNode* node,
                       wxRichTextXMLHandler* handler, bool* recurse) override;
    bool ExportXML(wxOutputStream& stream, int indent,
                   wxRichTextXMLHandler* handler) override;
    bool ExportXML(wxXmlNode* parent, wxRichTextXMLHandler* handler) override;

    wxString GetXMLNodeName() const override { return wxS("paragraphlayout"); }

    /// The composite invalidation, then DoInvalidate.
    void Invalidate(const wxRichTextRange& invalidRange = wxRICHTEXT_ALL) override;

    bool AcceptsFocus() const override { return true; }

    bool IsTopLevel() const override { return true; }

    wxRichTextObject* Clone() const override
    {
        return new wxRichTextParagraphLayoutBox(*this);
    }

    // Added virtual operations, in slot order.

    /// The style sheet of the buffer the box belongs to, or null.
    virtual wxRichTextStyleSheet* GetStyleSheet() const;

    /** Releases all children, deletes the float collector and clears the
        partial-paragraph flag. A control showing the box (the buffer) first
        takes its focus and selection out of the content. */
    virtual void Clear();

    /// Empties the box and gives it one empty paragraph.
    virtual void Reset();

    /// Appends one paragraph holding text; returns its range.
    virtual wxRichTextRange AddParagraph(const wxString& text,
                                         wxRichTextAttr* paraStyle = nullptr);

    /// Appends a paragraph holding an image; returns its range.
    virtual wxRichTextRange AddImage(const wxImage& image,
                                     wxRichTextAttr* paraStyle = nullptr);

    /// Appends text as paragraphs split at line ends; returns the range added.
    virtual wxRichTextRange AddParagraphs(const wxString& text,
                                          wxRichTextAttr* paraStyle = nullptr);

    virtual wxRichTextLine* GetLineAtPosition(long pos,
                                              bool caretPosition = false) const;

    virtual wxRichTextLine* GetLineAtYPosition(int y) const;

    /// The paragraph whose range holds pos (pos + 1 for a caret position).
    virtual wxRichTextParagraph* GetParagraphAtPosition(long pos,
                                                        bool caretPosition = false) const;

    virtual wxSize GetLineSizeAtPosition(long pos, bool caretPosition = false) const;

    virtual long GetVisibleLineNumber(long pos, bool caretPosition = false,
                                      bool startOfLine = false) const;

    virtual wxRichTextLine* GetLineForVisibleLineNumber(long lineNumber) const;

    virtual wxRichTextObject* GetLeafObjectAtPosition(long position) const;

    virtual wxRichTextParagraph* GetParagraphAtLine(long paragraphNumber) const;

    virtual wxRichTextParagraph* GetParagraphForLine(wxRichTextLine* line) const;

    virtual int GetParagraphLength(long paragraphNumber) const;

    /// The number of children.
    virtual int GetParagraphCount() const;

    virtual int GetLineCount() const;

    virtual wxString GetParagraphText(long paragraphNumber) const;

    virtual long XYToPosition(long x, long y) const;

    virtual bool PositionToXY(long pos, long* x, long* y) const;

    virtual bool SetStyle(const wxRichTextRange& range, const wxRichTextAttr& style,
                          int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO);

    virtual void SetStyle(wxRichTextObject* obj, const wxRichTextAttr& textAttr,
                          int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO);

    virtual bool GetStyle(long position, wxRichTextAttr& style);

    virtual bool GetUncombinedStyle(long position, wxRichTextAttr& style);

    virtual bool DoGetStyle(long position, wxRichTextAttr& style,
                            bool combineStyles = true);

    virtual bool GetStyleForRange(const wxRichTextRange& range, wxRichTextAttr& style);

    virtual bool SetListStyle(const wxRichTextRange& range,
                              wxRichTextListStyleDefinition* def,
                              int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO,
                              int startFrom = 1, int specifiedLevel = -1);

    virtual bool SetListStyle(const wxRichTextRange& range, const wxString& defName,
                              int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO,
                              int startFrom = 1, int specifiedLevel = -1);

    virtual bool ClearListStyle(const wxRichTextRange& range,
                                int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO);

    virtual bool NumberList(const wxRichTextRange& range,
                            wxRichTextListStyleDefinition* def = nullptr,
                            int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO,
                            int startFrom = 1, int specifiedLevel = -1);

    virtual bool NumberList(const wxRichTextRange& range, const wxString& defName,
                            int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO,
                            int startFrom = 1, int specifiedLevel = -1);

    virtual bool PromoteList(int promoteBy, const wxRichTextRange& range,
                             wxRichTextListStyleDefinition* def = nullptr,
                             int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO,
                             int specifiedLevel = -1);

    virtual bool PromoteList(int promoteBy, const wxRichTextRange& range,
                             const wxString& defName,
                             int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO,
                             int specifiedLevel = -1);

    virtual bool DoNumberList(const wxRichTextRange& range,
                              const wxRichTextRange& promotionRange, int promoteBy,
                              wxRichTextListStyleDefinition* def,
                              int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO,
                              int startFrom = 1, int specifiedLevel = -1);

    virtual bool FindNextParagraphNumber(wxRichTextParagraph* previousParagraph,
                                         wxRichTextAttr& attr) const;

    virtual bool SetProperties(const wxRichTextRange& range,
                               const wxRichTextProperties& properties,
                               int flags = wxRICHTEXT_SETPROPERTIES_WITH_UNDO);

    virtual bool SetObjectPropertiesWithUndo(wxRichTextObject& obj,
                                             const wxRichTextProperties& properties,
                                             wxRichTextObject* objToSet = nullptr);

    virtual bool HasCharacterAttributes(const wxRichTextRange& range,
                                        const wxRichTextAttr& style) const;

    virtual bool HasParagraphAttributes(const wxRichTextRange& range,
                                        const wxRichTextAttr& style) const;

    /** Lets the editing control showing the buffer prepare content about to
        be inserted; nothing without one. */
    virtual void PrepareContent(wxRichTextParagraphLayoutBox& container);

    /// Inserts copies of the fragment's paragraphs at position.
    virtual bool InsertFragment(long position, wxRichTextParagraphLayoutBox& fragment);

    /// Fills the empty fragment box with a copy of range.
    virtual bool CopyFragment(const wxRichTextRange& range,
                              wxRichTextParagraphLayoutBox& fragment);

    virtual bool ApplyStyleSheet(wxRichTextStyleSheet* styleSheet);

    /** Renumbers every range in the box, from 0, or from the box's own range
        start when it has a parent. */
    virtual void UpdateRanges();

    /// The text of the box's own range.
    virtual wxString GetText() const;

    /// The attributes given to new content. Always true.
    virtual bool SetDefaultStyle(const wxRichTextAttr& style);
    virtual const wxRichTextAttr& GetDefaultStyle() const { return m_defaultAttributes; }

    /// The box's own attributes.
    virtual void SetBasicStyle(const wxRichTextAttr& style) { m_attributes = style; }
    virtual const wxRichTextAttr& GetBasicStyle() const { return m_attributes; }

    /** Widens the invalid range by invalidRange: the all range takes over; a
        box already wholly invalid stays so; otherwise the smaller start and
        the larger end win ((5, 7) then (2, 3) gives (2, 7)). */
    virtual void DoInvalidate(const wxRichTextRange& invalidRange);

    /** Invalidates this box, then every enclosing layout box over the range of
        the child through which it is reached. */
    virtual void InvalidateHierarchy(const wxRichTextRange& invalidRange = wxRICHTEXT_ALL);

    /// Rebuilds the float collector from the paragraphs before untilObj.
    virtual bool UpdateFloatingObjects(const wxRect& availableRect,
                                       wxRichTextObject* untilObj = nullptr);

    // Non-virtual members.

    /// Merges style into currentStyle, noting clashing and absent attributes.
    static bool CollectStyle(wxRichTextAttr& currentStyle, const wxRichTextAttr& style,
                             wxRichTextAttr& clashingAttr, wxRichTextAttr& absentAttr);

    /// The initial state: no control, empty default style, all invalid, not
    /// partial, no float collector, range and own range (0, -1).
    void Init();

    /** Clear(), the composite copy, then the partial-paragraph flag and the
        default attributes of obj. The control, the invalid range and the
        float collector are not copied. */
    void Copy(const wxRichTextParagraphLayoutBox& obj);

    wxRichTextCtrl* GetRichTextCtrl() const { return m_ctrl; }
    void SetRichTextCtrl(wxRichTextCtrl* ctrl) { m_ctrl = ctrl; }

    void SetPartialParagraph(bool partialPara) { m_partialParagraph = partialPara; }
    bool GetPartialParagraph() const { return m_partialParagraph; }

    wxRichTextFloatCollector* GetFloatCollector() { return m_floatCollector; }

    /// The number of floats collected; 0 without a collector.
    int GetFloatingObjectCount() const;

    /// Appends the floating objects, left ones first; false without a collector.
    bool GetFloatingObjects(wxRichTextObjectList& objects) const;

    /// Draws the collected floats in floating layout mode.
    void DrawFloats(wxDC& dc, wxRichTextDrawingContext& context,
                    const wxRichTextRange& range,
                    const wxRichTextSelection& selection, const wxRect& rect,
                    int descent, int style);

    /// Re-anchors obj from one paragraph to another.
    void MoveAnchoredObjectToParagraph(wxRichTextParagraph* from,
                                       wxRichTextParagraph* to,
                                       wxRichTextObject* obj);

    /// The invalid range, optionally widened to whole paragraphs.
    wxRichTextRange GetInvalidRange(bool wholeParagraphs = false) const;

    /// True while layout is pending.
    bool IsDirty() const { return m_invalidRange != wxRICHTEXT_NONE; }

    // Undoable insertions and deletion: each builds one action for this box
    // and submits it to the buffer.

    bool InsertParagraphsWithUndo(wxRichTextBuffer* buffer, long pos,
                                  const wxRichTextParagraphLayoutBox& paragraphs,
                                  wxRichTextCtrl* ctrl, int flags = 0);

    bool InsertTextWithUndo(wxRichTextBuffer* buffer, long pos, const wxString& text,
                            wxRichTextCtrl* ctrl, int flags = 0);

    bool InsertNewlineWithUndo(wxRichTextBuffer* buffer, long pos,
                               wxRichTextCtrl* ctrl, int flags = 0);

    bool InsertImageWithUndo(wxRichTextBuffer* buffer, long pos,
                             const wxRichTextImageBlock& imageBlock,
                             wxRichTextCtrl* ctrl, int flags,
                             const wxRichTextAttr& textAttr);

    /// Returns the object now at the position.
    wxRichTextObject* InsertObjectWithUndo(wxRichTextBuffer* buffer, long pos,
                                           wxRichTextObject* object,
                                           wxRichTextCtrl* ctrl, int flags);

    /// Returns the field now at the position, or null.
    wxRichTextField* InsertFieldWithUndo(wxRichTextBuffer* buffer, long pos,
                                         const wxString& fieldType,
                                         const wxRichTextProperties& properties,
                                         wxRichTextCtrl* ctrl, int flags,
                                         const wxRichTextAttr& textAttr);

    bool DeleteRangeWithUndo(const wxRichTextRange& range, wxRichTextCtrl* ctrl,
                             wxRichTextBuffer* buffer);

    /// The attributes a new paragraph at pos should get.
    wxRichTextAttr GetStyleForNewParagraph(wxRichTextBuffer* buffer, long pos,
                                           bool caretPosition = false,
                                           bool lookUpNewParaStyle = false) const;

protected:
    /** Appends the runs to para, which takes them over, and empties the list.
        Runs without text are left out (and released) whenever para has or
        receives another child: they are what splits and joins leave behind,
        and would pile up, one more for every newline typed and undone. A
        paragraph that would have no child at all keeps the first of them. */
    static void AppendRuns(wxRichTextParagraph& para, wxRichTextObjectList& runs);

    wxRichTextCtrl* m_ctrl;
    wxRichTextAttr m_defaultAttributes;
    wxRichTextRange m_invalidRange;
    bool m_partialParagraph;
    wxRichTextFloatCollector* m_floatCollector;
};
