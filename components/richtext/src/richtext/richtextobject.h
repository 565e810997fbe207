// wxRichTextObject: the base of every node of a rich-text document tree, with
// the box model (margins, borders, padding, outline) and unit conversion.
#pragma once

#include <wx/object.h>
#include <wx/gdicmn.h>
#include <wx/list.h>
#include <wx/dynarray.h>
#include <wx/string.h>

#include "richtext/richtextflags.h"
#include "richtext/richtextrange.h"
#include "richtext/richtextattr.h"
#include "richtext/richtextproperties.h"

class wxDC;
class wxWindow;
class wxTextOutputStream;
class wxOutputStream;
class wxXmlNode;

class wxRichTextObject;
class wxRichTextCompositeObject;
class wxRichTextParagraphLayoutBox;
class wxRichTextParagraph;
class wxRichTextPlainText;
class wxRichTextLine;
class wxRichTextBuffer;
class wxRichTextDrawingContext;
class wxRichTextFloatCollector;
class wxRichTextStyleSheet;
class wxRichTextXMLHandler;
class wxRichTextCtrl;

WX_DECLARE_LIST(wxRichTextObject, wxRichTextObjectList);

/**
    The base of every node of a rich-text document: paragraph layout boxes,
    paragraphs, text runs, images, fields, boxes, tables and cells.

    It carries the cached layout geometry, a reference count, the shown flag,
    the back link to its parent (not owned), its inclusive character range
    and, for top-level objects, the range of its own content numbered from 0,
    its attributes and its named properties.

    Ownership: a composite owns its children. An object starts with a
    reference count of 1; Dereference() deletes it when the count was 1 or
    less, so a holder that called Reference() keeps the object alive.
*/
class wxRichTextObject : public wxObject
{
    wxDECLARE_CLASS(wxRichTextObject);

public:
    explicit wxRichTextObject(wxRichTextObject* parent = nullptr);
    wxRichTextObject(const wxRichTextObject& obj);
    virtual ~wxRichTextObject();

    wxRichTextObject& operator=(const wxRichTextObject& obj)
    {
        Copy(obj);
        return *this;
    }

    // Virtual operations, in slot order.

    virtual bool Draw(wxDC& dc, wxRichTextDrawingContext& context,
                      const wxRichTextRange& range,
                      const wxRichTextSelection& selection, const wxRect& rect,
                      int descent, int style) = 0;

    virtual bool Layout(wxDC& dc, wxRichTextDrawingContext& context,
                        const wxRect& rect, const wxRect& parentRect,
                        int style) = 0;

    /** Base test: a hidden object, or a point outside the object's rectangle,
        hits nothing; otherwise the object itself is hit (ON) at its range
        start, in the context of its parent container. */
    virtual int HitTest(wxDC& dc, wxRichTextDrawingContext& context,
                        const wxPoint& pt, long& textPosition,
                        wxRichTextObject** obj, wxRichTextObject** contextObj,
                        int flags = 0);

    virtual bool FindPosition(wxDC& dc, wxRichTextDrawingContext& context,
                              long index, wxPoint& pt, int* height,
                              bool forceLineStart);

    virtual wxSize GetBestSize() const { return m_size; }

    virtual bool GetRangeSize(const wxRichTextRange& range, wxSize& size,
                              int& descent, wxDC& dc,
                              wxRichTextDrawingContext& context, int flags,
                              const wxPoint& position = wxPoint(0, 0),
                              const wxSize& parentSize = wxDefaultSize,
                              wxArrayInt* partialExtents = nullptr) const = 0;

    /** Splits off the tail from pos; the base class declines. */
    virtual wxRichTextObject* DoSplit(long WXUNUSED(pos)) { return nullptr; }

    /** The base object occupies one position: range = (start, start). */
    virtual void CalculateRange(long start, long& end);

    virtual bool DeleteRange(const wxRichTextRange& WXUNUSED(range)) { return false; }

    virtual bool IsEmpty() const { return false; }

    virtual bool IsFloatable() const { return false; }

    /// True when the box attributes carry a float mode other than none.
    virtual bool IsFloating() const;

    /// The box attributes' float mode: none 0, left 1, right 2.
    virtual int GetFloatDirection() const;

    virtual wxString GetTextForRange(const wxRichTextRange& WXUNUSED(range)) const
    {
        return wxString();
    }

    virtual bool CanMerge(wxRichTextObject* WXUNUSED(object),
                          wxRichTextDrawingContext& WXUNUSED(context)) const
    {
        return false;
    }

    virtual bool Merge(wxRichTextObject* WXUNUSED(object),
                       wxRichTextDrawingContext& WXUNUSED(context))
    {
        return false;
    }

    virtual bool CanSplit(wxRichTextDrawingContext& WXUNUSED(context)) const
    {
        return false;
    }

    virtual wxRichTextObject* Split(wxRichTextDrawingContext& WXUNUSED(context))
    {
        return this;
    }

    /** Three lines: the class name; size, position and range; text colour.
        For debugging only. */
    virtual void Dump(wxTextOutputStream& stream);

    virtual bool CanEditProperties() const { return false; }

    virtual bool EditProperties(wxWindow* WXUNUSED(parent),
                                wxRichTextBuffer* WXUNUSED(buffer))
    {
        return false;
    }

    virtual wxString GetPropertiesMenuLabel() const { return wxString(); }

    virtual bool AcceptsFocus() const { return false; }

    // Rich-text XML reading and writing (defined with the XML handler).
    virtual bool ImportFromXML(wxRichTextBuffer* buffer, wxXmlNode* node,
                               wxRichTextXMLHandler* handler, bool* recurse);
    virtual bool ExportXML(wxOutputStream& stream, int indent,
                           wxRichTextXMLHandler* handler);
    virtual bool ExportXML(wxXmlNode* parent, wxRichTextXMLHandler* handler);
    virtual bool UsesParagraphAttributes() const { return true; }
    virtual wxString GetXMLNodeName() const { return wxS("unknown"); }

    /** Marks cached sizes as not laid out. Nothing for the none range; a
        floating object keeps its cached size while floating layout mode is
        on, because floats are collected early in a layout pass. */
    virtual void Invalidate(const wxRichTextRange& invalidRange = wxRICHTEXT_ALL);

    virtual bool HandlesChildSelections() const { return false; }

    virtual wxRichTextSelection GetSelection(long WXUNUSED(start),
                                             long WXUNUSED(end)) const
    {
        return wxRichTextSelection();
    }

    virtual wxSize GetCachedSize() const { return m_size; }
    virtual void SetCachedSize(const wxSize& sz) { m_size = sz; }

    virtual wxSize GetMaxSize() const { return m_maxSize; }
    virtual void SetMaxSize(const wxSize& sz) { m_maxSize = sz; }

    virtual wxSize GetMinSize() const { return m_minSize; }
    virtual void SetMinSize(const wxSize& sz) { m_minSize = sz; }

    /// The natural size of the object; the base has none.
    virtual wxTextAttrSize GetNaturalSize() const { return wxTextAttrSize(); }

    virtual wxPoint GetPosition() const { return m_pos; }
    virtual void SetPosition(const wxPoint& pos) { m_pos = pos; }

    /// Own position plus the positions of all ancestors.
    virtual wxPoint GetAbsolutePosition() const;

    virtual wxRect GetRect() const { return wxRect(GetPosition(), GetCachedSize()); }

    virtual bool IsComposite() const { return false; }

    virtual bool IsAtomic() const { return true; }

    virtual wxRichTextObject* GetParent() const { return m_parent; }
    virtual void SetParent(wxRichTextObject* parent) { m_parent = parent; }

    /** The paragraph layout box the object is edited in: the nearest object,
        starting with this one, whose IsTopLevel() is true, when that is a
        paragraph layout box; else null. */
    virtual wxRichTextParagraphLayoutBox* GetContainer() const;

    /// The parent's container, or this object's own without a parent.
    virtual wxRichTextParagraphLayoutBox* GetParentContainer() const;

    /// Sets all four margins, in pixels.
    virtual void SetMargins(int margin);
    virtual void SetMargins(int leftMargin, int rightMargin, int topMargin,
                            int bottomMargin);

    // The raw value of a margin dimension, whatever its unit.
    virtual int GetLeftMargin() const;
    virtual int GetRightMargin() const;
    virtual int GetTopMargin() const;
    virtual int GetBottomMargin() const;

    /** The content rectangle inside the object's margins, borders and padding
        for an outer (margin) rectangle. */
    virtual wxRect GetAvailableContentArea(wxDC& dc,
                                           wxRichTextDrawingContext& context,
                                           const wxRect& outerRect) const;

    /** Lays the object out in the space it may take and, for a left-aligned
        object without a set width that came out narrower than the space, lays
        it out again at its maximum width. Always true. */
    virtual bool LayoutToBestSize(wxDC& dc, wxRichTextDrawingContext& context,
                                  wxRichTextBuffer* buffer,
                                  const wxRichTextAttr& parentAttr,
                                  const wxRichTextAttr& attr,
                                  const wxRect& availableParentSpace,
                                  const wxRect& availableContainerSpace,
                                  int style);

    /** Lays the drawing context's virtual (display-only) attributes over
        attr. Always true. */
    virtual bool AdjustAttributes(wxRichTextAttr& attr,
                                  wxRichTextDrawingContext& context);

    virtual bool IsTopLevel() const { return false; }

    virtual void Show(bool show) { m_show = show; }

    /** A deep copy owned by the caller; every concrete class returns one. */
    virtual wxRichTextObject* Clone() const { return nullptr; }

    /** Sets the position; composites move their children with it. */
    virtual void Move(const wxPoint& pt) { SetPosition(pt); }

    // Plain accessors.

    int GetDescent() const { return m_descent; }
    void SetDescent(int descent) { m_descent = descent; }

    const wxRichTextRange& GetRange() const { return m_range; }
    wxRichTextRange& GetRange() { return m_range; }
    void SetRange(const wxRichTextRange& range) { m_range = range; }

    const wxRichTextRange& GetOwnRange() const { return m_ownRange; }
    wxRichTextRange& GetOwnRange() { return m_ownRange; }
    void SetOwnRange(const wxRichTextRange& range) { m_ownRange = range; }

    bool IsShown() const { return m_show; }

    const wxRichTextAttr& GetAttributes() const { return m_attributes; }
    wxRichTextAttr& GetAttributes() { return m_attributes; }
    void SetAttributes(const wxRichTextAttr& attr) { m_attributes = attr; }

    const wxRichTextProperties& GetProperties() const { return m_properties; }
    wxRichTextProperties& GetProperties() { return m_properties; }
    void SetProperties(const wxRichTextProperties& props) { m_properties = props; }

    /// The buffer at the root of the tree, or null.
    wxRichTextBuffer* GetBuffer() const;

    /** Copies cached, maximum and minimum size, position, range, own range,
        attributes, properties, descent and the shown flag; neither the
        reference count nor the parent. */
    void Copy(const wxRichTextObject& obj);

    void Reference() { ++m_refCount; }
    /// Lowers the count; deletes the object when it was 1 or less.
    void Dereference();
    int GetRefCount() const { return m_refCount; }

    // Unit conversion.

    /** Tenths of a millimetre to pixels for dc, with the buffer's scale over
        its dimension scale (1.0 without a buffer). */
    int ConvertTenthsMMToPixels(wxDC& dc, int units) const;

    /** Pixels to tenths of a millimetre for dc, with the buffer's scale alone
        (1.0 without a buffer). With a dimension scale other than 1.0 the two
        directions do not invert each other. */
    int ConvertPixelsToTenthsMM(wxDC& dc, int pixels) const;

    /** units x ppi / 254.1, divided by scale unless it is exactly 1.0, rounded
        half up; a positive length never gives 0 pixels. */
    static int ConvertTenthsMMToPixels(int ppi, int units, double scale = 1.0);

    /** pixels (times scale unless it is exactly 1.0) x 254.1 / ppi, truncated
        toward zero. */
    static int ConvertPixelsToTenthsMM(int ppi, int pixels, double scale = 1.0);

    // Box model.

    /** Draws background, shadow, guidelines, border and outline of a box
        occupying boxRect (its margin box). */
    static bool DrawBoxAttributes(wxDC& dc, wxRichTextBuffer* buffer,
                                  const wxRichTextAttr& attr,
                                  const wxRect& boxRect, int flags = 0,
                                  wxRichTextObject* obj = nullptr);

    /// Draws one group of four border sides around rect.
    static bool DrawBorder(wxDC& dc, wxRichTextBuffer* buffer,
                           const wxRichTextAttr& attr,
                           const wxTextAttrBorders& borders, const wxRect& rect,
                           int flags = 0);

    /** From the margin rectangle (when it is not the empty rectangle) computes
        the content rectangle, otherwise the margin rectangle from the content
        rectangle; then the border, padding and outline rectangles. The
        outline lies outside the margin box. Always true. */
    static bool GetBoxRects(wxDC& dc, wxRichTextBuffer* buffer,
                            const wxRichTextAttr& attr, wxRect& marginRect,
                            wxRect& borderRect, wxRect& contentRect,
                            wxRect& paddingRect, wxRect& outlineRect);

    /** Per side, margin + border + padding in pixels (the outline does not
        count). Always true. */
    static bool GetTotalMargin(wxDC& dc, wxRichTextBuffer* buffer,
                               const wxRichTextAttr& attr, int& leftMargin,
                               int& rightMargin, int& topMargin,
                               int& bottomMargin);

    /** The rectangle a child with childAttr may occupy in the parent's space:
        its set width and height, moved by its set position; never wider than
        the parent's space. parentAttr is not used. */
    static wxRect AdjustAvailableSpace(wxDC& dc, wxRichTextBuffer* buffer,
                                       const wxRichTextAttr& parentAttr,
                                       const wxRichTextAttr& childAttr,
                                       const wxRect& availableParentSpace,
                                       const wxRect& availableContainerSpace);

protected:
    /** What LayoutToBestSize does before it lays the object out again at its
        best width: invalidates it and everything below it except floats. */
    virtual void InvalidateForBestSizeLayout();

    wxSize m_size;
    wxSize m_maxSize;
    wxSize m_minSize;
    wxPoint m_pos;
    int m_descent;
    int m_refCount;
    bool m_show;
    wxRichTextObject* m_parent;
    wxRichTextRange m_range;
    wxRichTextRange m_ownRange;
    wxRichTextAttr m_attributes;
    wxRichTextProperties m_properties;
};

/** Invalidates obj and everything below it except floating objects, whose
    cached sizes are kept. A layout box also records the all range as its
    invalid range. A nested box below obj is invalidated whole its own way
    (a table keeps the cells it need not lay out again): its parent's layout
    does that before laying it out again anyway. */
void wxRichTextInvalidateAllExceptFloats(wxRichTextObject* obj);
