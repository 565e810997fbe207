// wxRichTextFloatCollector: the floating objects of one layout pass of a
// paragraph layout box, kept left and right in order of their top edges.
#pragma once

#include <wx/dynarray.h>
#include <wx/gdicmn.h>

#include "richtext/richtextobject.h"

/// One collected float: its vertical extent, its width and the object.
class wxRichTextFloatRectMap
{
public:
    wxRichTextFloatRectMap(int sY, int eY, int w, wxRichTextObject* obj)
        : startY(sY), endY(eY), width(w), anchor(obj)
    {
    }

    int startY;               ///< the object's position y when collected
    int endY;                 ///< position y + cached height
    int width;                ///< the object's cached width
    wxRichTextObject* anchor; ///< the floating object (not owned)
};

/// Orders records by their top edge.
int wxRichTextFloatRectMapCmp(wxRichTextFloatRectMap* r1, wxRichTextFloatRectMap* r2);

WX_DEFINE_SORTED_ARRAY(wxRichTextFloatRectMap*, wxRichTextFloatRectMapArray);

/**
    Records, for one paragraph layout box and one layout pass, the vertical
    extent and width of every floating object placed so far, in a left and a
    right list sorted by top edge (a new record goes before records with the
    same top). Paragraph layout asks it where a new float fits and how much
    width floats leave for a line; the box draws and hit-tests floats through
    it. It owns its records, not the objects they point to.
*/
class wxRichTextFloatCollector
{
public:
    explicit wxRichTextFloatCollector(const wxRect& availableRect);
    ~wxRichTextFloatCollector();

    wxRichTextFloatCollector(const wxRichTextFloatCollector&) = delete;
    wxRichTextFloatCollector& operator=(const wxRichTextFloatCollector&) = delete;

    /** Records floating with its current position and cached size in the left
        or right list by its float direction; other directions record
        nothing. para becomes the last paragraph. */
    void CollectFloat(wxRichTextParagraph* para, wxRichTextObject* floating);

    /// Records every floating child of para, in child order.
    void CollectFloat(wxRichTextParagraph* para);

    /// The last paragraph collected, or null.
    wxRichTextParagraph* LastParagraph() { return m_para; }

    /** The horizontal room floats leave for a line spanning startY to endY
        (only x and width matter). */
    wxRect GetAvailableRect(int startY, int endY);

    /// The bottom of the last floats, for the height of the box.
    int GetLastRectBottom();

    /// Draws the collected floats that meet rect.
    void Draw(wxDC& dc, wxRichTextDrawingContext& context,
              const wxRichTextRange& range, const wxRichTextSelection& selection,
              const wxRect& rect, int descent, int style);

    /// Hit-tests the collected floats, left first.
    int HitTest(wxDC& dc, wxRichTextDrawingContext& context, const wxPoint& pt,
                long& textPosition, wxRichTextObject** obj,
                wxRichTextObject** contextObj, int flags);

    /// True when a record of either list has obj as anchor.
    bool HasFloat(wxRichTextObject* obj);

    /// True when either list holds a record.
    bool HasFloats();

    /** Removes (and frees) the record anchored at obj from the left list, or
        else from the right list; true when one was removed. */
    bool DeleteFloat(wxRichTextObject* obj);

    /** The first y at or below start where an object of the given height fits
        among the floats on that side (left 1, right 2); start otherwise. */
    int GetFitPosition(int direction, int start, int height) const;

    /// The number of records in both lists.
    int GetFloatingObjectCount() const;

    /// Appends the anchors of the left list, then of the right. Always true.
    bool GetFloatingObjects(wxRichTextObjectList& objects) const;

private:
    static int SearchAdjacentRect(const wxRichTextFloatRectMapArray& array, int point);
    static int GetWidthFromFloatRect(const wxRichTextFloatRectMapArray& array,
                                     int index, int startY, int endY);
    static int GetFitPosition(const wxRichTextFloatRectMapArray& array, int start,
                              int height);
    static void DrawFloat(const wxRichTextFloatRectMapArray& array, wxDC& dc,
                          wxRichTextDrawingContext& context,
                          const wxRichTextRange& range,
                          const wxRichTextSelection& selection, const wxRect& rect,
                          int descent, int style);
    static int HitTestFloat(const wxRichTextFloatRectMapArray& array, wxDC& dc,
                            wxRichTextDrawingContext& context, const wxPoint& pt,
                            long& textPosition, wxRichTextObject** obj,
                            wxRichTextObject** contextObj, int flags);

    static void FreeRecords(wxRichTextFloatRectMapArray& array);

    wxRichTextFloatRectMapArray m_left;
    wxRichTextFloatRectMapArray m_right;
    wxRect m_availableRect;
    wxRichTextParagraph* m_para;
};
