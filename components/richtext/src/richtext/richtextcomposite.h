// wxRichTextCompositeObject: a rich-text object that owns an ordered list of
// children and numbers, deletes, reads, measures and merges over them.
#pragma once

#include "richtext/richtextobject.h"

/**
    A rich-text object with an owned, ordered list of children: the paragraph
    layout box holds paragraphs, a paragraph holds text runs, images, fields
    and nested boxes.

    Range numbering: children are numbered one after another without gaps,
    each starting at the previous child's end + 1. A top-level composite
    (layout box, text box, table cell) restarts its children's numbering at 0
    (its own range) and counts as exactly one position in its parent.
*/
class wxRichTextCompositeObject : public wxRichTextObject
{
    wxDECLARE_CLASS(wxRichTextCompositeObject);

public:
    explicit wxRichTextCompositeObject(wxRichTextObject* parent = nullptr);
    wxRichTextCompositeObject(const wxRichTextCompositeObject& obj);
    virtual ~wxRichTextCompositeObject();

    wxRichTextCompositeObject& operator=(const wxRichTextCompositeObject& obj)
    {
        if (this != &obj)
            Copy(obj);
        return *this;
    }

    // Overrides of wxRichTextObject.

    /** Asks each shown child in order (a top-level child only as a whole when
        flags hold NO_NESTED_OBJECTS); the first answer other than NONE. */
    int HitTest(wxDC& dc, wxRichTextDrawingContext& context, const wxPoint& pt,
                long& textPosition, wxRichTextObject** obj,
                wxRichTextObject** contextObj, int flags = 0) override;

    /// Asks each child that is not top-level; true at the first that finds it.
    bool FindPosition(wxDC& dc, wxRichTextDrawingContext& context, long index,
                      wxPoint& pt, int* height, bool forceLineStart) override;

    /** Measures the children in range laid side by side on one line. False
        when the range is not within this object's range. */
    bool GetRangeSize(const wxRichTextRange& range, wxSize& size, int& descent,
                      wxDC& dc, wxRichTextDrawingContext& context, int flags,
                      const wxPoint& position = wxPoint(0, 0),
                      const wxSize& parentSize = wxDefaultSize,
                      wxArrayInt* partialExtents = nullptr) const override;

    /** Numbers the children from start (from 0 for a top-level object). A
        composite without children has the empty range (start, start - 1);
        a top-level one the own range (0, -1). */
    void CalculateRange(long start, long& end) override;

    /** Deletes range inside the children and removes children that become
        empty or are wholly covered (a top-level child is removed whole).
        Ranges are left stale until the owner renumbers them. Always true. */
    bool DeleteRange(const wxRichTextRange& range) override;

    /// True when there are no children.
    bool IsEmpty() const override { return GetChildCount() == 0; }

    /// The text of every child in range, in order.
    wxString GetTextForRange(const wxRichTextRange& range) const override;

    /// The object's own dump, then each child's.
    void Dump(wxTextOutputStream& stream) override;

    /** Invalidates this object, then the children that meet the range (all of
        a top-level child's content). */
    void Invalidate(const wxRichTextRange& invalidRange = wxRICHTEXT_ALL) override;

    bool IsComposite() const override { return true; }

    bool IsAtomic() const override { return false; }

    /// Moves the whole subtree rigidly.
    void Move(const wxPoint& pt) override;

    // Added virtual operation.

    /// The first child whose range starts exactly at pos, or null.
    virtual wxRichTextObject* GetChildAtPosition(long pos) const;

    // Child list.

    wxRichTextObjectList& GetChildren() { return m_children; }
    const wxRichTextObjectList& GetChildren() const { return m_children; }

    size_t GetChildCount() const { return m_children.GetCount(); }

    /// The n-th child, or null beyond the end.
    wxRichTextObject* GetChild(size_t n) const;

    /** Takes ownership, makes this composite the child's parent and appends
        it. Returns the child's index. */
    size_t AppendChild(wxRichTextObject* child);

    /** Takes ownership and inserts the child before inFrontOf, or at the
        front when inFrontOf is null or not a child. Always true. */
    bool InsertChild(wxRichTextObject* child, wxRichTextObject* inFrontOf);

    /** Unlinks the child; with deleteChild it is deleted outright, whatever
        its reference count. False when it is not a child. */
    bool RemoveChild(wxRichTextObject* child, bool deleteChild = false);

    /** Releases every child with Dereference (a child also held elsewhere
        survives) and empties the list. Always true. */
    bool DeleteChildren();

    /** Merges adjacent pieces that can become one (text runs with equal
        attributes) inside range, and then drops the empty leaves (runs
        without text) while more than one child remains. Composite children
        (paragraphs, boxes, cells) are defragmented whole and never dropped,
        even when empty. Always true. */
    bool Defragment(wxRichTextDrawingContext& context,
                    const wxRichTextRange& range = wxRICHTEXT_ALL);

    /** The object fields of obj, then clones of its children in place of the
        current ones. */
    void Copy(const wxRichTextCompositeObject& obj);

protected:
    /** The part of range to measure in child: a top-level child (a box with
        ranges of its own) whole, any other child only where range covers it. */
    static wxRichTextRange ChildRangeToMeasure(const wxRichTextObject* child, const wxRichTextRange& range);

    wxRichTextObjectList m_children;
};
