// Tables: wxRichTextCell (a box in the grid), wxRichTextTable (a box holding
// a grid of cells) and wxRichTextTableBlock (a rectangle of cells).
#pragma once

#include <wx/dynarray.h>
#include <wx/position.h>

#include "richtext/richtextbox.h"
#include "richtext/richtexttablelayoutmemory.h"

class wxRichTextCtrl;
class wxRichTextTable;

/// One row of a table's grid: the row's cells in column order (not owned).
WX_DEFINE_ARRAY_PTR(wxRichTextObject*, wxRichTextObjectPtrArray);
/// A table's grid: one array of cells per row.
WX_DECLARE_OBJARRAY(wxRichTextObjectPtrArray, wxRichTextObjectPtrArrayArray);

/**
    A table cell: a box of paragraphs with its own position space. Its spans
    are the long properties "colspan" and "rowspan" (1 when absent); a cell
    covered by another cell's span stays in the grid but is hidden.
*/
class wxRichTextCell : public wxRichTextBox
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextCell);

public:
    explicit wxRichTextCell(wxRichTextObject* parent = nullptr);
    wxRichTextCell(const wxRichTextCell& obj);

    wxRichTextCell& operator=(const wxRichTextCell& obj)
    {
        if (this != &obj)
            Copy(obj);
        return *this;
    }

    // Overrides.

    /** Draws as a box, marked selected when the selection is one of the
        table's cells and holds this cell's position. */
    bool Draw(wxDC& dc, wxRichTextDrawingContext& context, const wxRichTextRange& range,
              const wxRichTextSelection& selection, const wxRect& rect, int descent,
              int style) override;

    /** The layout box's hit test; a point on no paragraph still lands in the
        cell, before its final paragraph end (AFTER | OUTSIDE). */
    int HitTest(wxDC& dc, wxRichTextDrawingContext& context, const wxPoint& pt,
                long& textPosition, wxRichTextObject** obj, wxRichTextObject** contextObj,
                int flags = 0) override;

    /** The drawing context's adjustment, and in collapsed-border tables the
        sharing of borders with the neighbouring cells (with table layout). */
    bool AdjustAttributes(wxRichTextAttr& attr, wxRichTextDrawingContext& context) override;

    wxString GetXMLNodeName() const override { return wxS("cell"); }

    bool CanEditProperties() const override { return true; }

    /** Shows the properties dialog for this cell, or for all cells selected
        in its table; on OK, with an editable control, applies what changed
        with undo. */
    bool EditProperties(wxWindow* parent, wxRichTextBuffer* buffer) override;

    wxString GetPropertiesMenuLabel() const override;

    wxRichTextObject* Clone() const override { return new wxRichTextCell(*this); }

    // Spans.

    /// The "colspan" property, 1 when absent.
    int GetColSpan() const;
    /// Stores the span when it is at least 1; other values are ignored.
    void SetColSpan(long span);

    /// The "rowspan" property, 1 when absent.
    int GetRowSpan() const;
    /// Stores the span when it is at least 1; other values are ignored.
    void SetRowSpan(long span);

    /// Copies the box.
    void Copy(const wxRichTextCell& obj);
};

/**
    A table: a box inside a paragraph that holds a grid of cells. It takes
    one position in its parent; its cells take one position each in the
    table's own range, numbered row by row (row r, column c is at
    r x column count + c).

    Every cell of the grid is also a child of the table, which owns it. The
    grid decides positions: the child list may hold the cells in another
    order (new cells are appended to it). The row and column counts can be
    set apart from the grid, so every lookup checks the grid's real size.

    Row and column changes made in a buffer shown in a control are undoable:
    one step that swaps the whole table with its copy from before.
*/
class wxRichTextTable : public wxRichTextBox
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextTable);

public:
    explicit wxRichTextTable(wxRichTextObject* parent = nullptr);
    wxRichTextTable(const wxRichTextTable& obj);

    wxRichTextTable& operator=(const wxRichTextTable& obj)
    {
        if (this != &obj)
            Copy(obj);
        return *this;
    }

    // Overrides.

    /// Draws the cells and the borders of the grid (with table layout).
    bool Draw(wxDC& dc, wxRichTextDrawingContext& context, const wxRichTextRange& range,
              const wxRichTextSelection& selection, const wxRect& rect, int descent,
              int style) override;

    /** Sizes the columns and rows and places the cells (with table layout).
        Only the cells that changed since the last layout are measured again,
        and while the column widths hold only the rows holding them are laid
        out again; the rows below move. */
    bool Layout(wxDC& dc, wxRichTextDrawingContext& context, const wxRect& rect,
                const wxRect& parentRect, int style) override;

    /** Invalidating the whole table (as its paragraph does before every
        layout of it) asks for a new layout and leaves the cells alone:
        Layout lays out again the cells that need it. A range of cells is
        invalidated as in any box. What changed reaches the table as ranges
        of its cells (an edit inside a cell invalidates the cell's hierarchy),
        through InvalidateHierarchy of the whole table, or by invalidating
        its container whole. */
    void Invalidate(const wxRichTextRange& invalidRange = wxRICHTEXT_ALL) override;

    /// For the whole table, a change of all of it: every cell is measured again.
    void InvalidateHierarchy(const wxRichTextRange& invalidRange = wxRICHTEXT_ALL) override;

    /** The first shown cell, row by row, whose rectangle holds the point
        answers; NONE when there is none. */
    int HitTest(wxDC& dc, wxRichTextDrawingContext& context, const wxPoint& pt,
                long& textPosition, wxRichTextObject** obj, wxRichTextObject** contextObj,
                int flags = 0) override;

    /** The table has no caret position of its own: the start of the cell at
        index + 1 answers. False without that cell. */
    bool FindPosition(wxDC& dc, wxRichTextDrawingContext& context, long index, wxPoint& pt,
                      int* height, bool forceLineStart) override;

    /// As a paragraph layout box.
    bool GetRangeSize(const wxRichTextRange& range, wxSize& size, int& descent, wxDC& dc,
                      wxRichTextDrawingContext& context, int flags,
                      const wxPoint& position = wxPoint(0, 0),
                      const wxSize& parentSize = wxDefaultSize,
                      wxArrayInt* partialExtents = nullptr) const override;

    /** Numbers the cells in grid order from 0; the table itself takes the
        single position start. */
    void CalculateRange(long start, long& end) override;

    /// Content is deleted inside cells, never across the table: true, nothing done.
    bool DeleteRange(const wxRichTextRange& range) override;

    /// As a paragraph layout box.
    wxString GetTextForRange(const wxRichTextRange& range) const override;

    // Rich-text XML: "rows" and "cols", then the cells row by row (defined
    // with the XML handler).
    bool ImportFromXML(wxRichTextBuffer* buffer, wxXmlNode* node, wxRichTextXMLHandler* handler,
                       bool* recurse) override;
    bool ExportXML(wxOutputStream& stream, int indent, wxRichTextXMLHandler* handler) override;
    bool ExportXML(wxXmlNode* parent, wxRichTextXMLHandler* handler) override;

    wxString GetXMLNodeName() const override { return wxS("table"); }

    bool CanEditProperties() const override { return true; }

    /** Shows the table properties dialog for the block of cells the
        control's selection covers; on OK, with an editable control, the
        dialog applies its changes. */
    bool EditProperties(wxWindow* parent, wxRichTextBuffer* buffer) override;

    wxString GetPropertiesMenuLabel() const override;

    /** The shown cells of the rectangle spanned by the cells at the two
        positions, in any order; empty when a position is outside the grid. */
    wxRichTextSelection GetSelection(long start, long end) const override;

    /** The drawing context's adjustment, and no cell spacing in
        collapsed-border mode (with table layout). */
    bool AdjustAttributes(wxRichTextAttr& attr, wxRichTextDrawingContext& context) override;

    wxRichTextObject* Clone() const override { return new wxRichTextTable(*this); }

    /// Empties the grid together with the children, so it never names a deleted cell.
    void Clear() override;

    // Added virtual operations, in slot order.

    /// The cell at the grid place, or null outside the grid.
    virtual wxRichTextCell* GetCell(int row, int col) const;

    /// The cell at a position of the table's own range, or null.
    virtual wxRichTextCell* GetCell(long pos) const;

    /** The grid place of a position: row = pos / column count, column the
        rest. False when a count is 0 or the place is outside the grid. */
    virtual bool GetCellRowColumnPosition(long pos, int& row, int& col) const;

    /** Row (y) and column (x) of the cell that is the focus object of the
        buffer's control; (-1, -1) without a control or such a cell. */
    virtual wxPosition GetFocusedCell() const;

    /// Deletes every cell; both counts become 0.
    virtual void ClearTable();

    /** Replaces the content by rows x cols cells, each with one empty
        paragraph and the text colour of the table's own attributes. False,
        changing nothing, when a count is below 1 or the grid would be too
        large to number. */
    virtual bool CreateTable(int rows, int cols);

    /** Applies style to the cells whose positions the selection holds; with
        the undo flag and a control, as one step "Set Cell Style". False when
        the selection is not one of this table's cells. */
    virtual bool SetCellStyle(const wxRichTextSelection& selection, const wxRichTextAttr& style,
                              int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO);

    /** Deletes noRows rows from startRow. False, changing nothing, for a
        negative start, a count below 1, rows beyond the grid, or every row. */
    virtual bool DeleteRows(int startRow, int noRows = 1);

    /// As DeleteRows, for columns.
    virtual bool DeleteColumns(int startCol, int noCols = 1);

    /** Inserts noRows rows of cells with attr (the buffer's basic text
        colour when attr has none) before startRow, or appends them when
        startRow is the row count. False, changing nothing, for a negative
        start, a start beyond the row count or a count below 1. */
    virtual bool AddRows(int startRow, int noRows = 1,
                         const wxRichTextAttr& attr = wxRichTextAttr());

    /// As AddRows, for columns.
    virtual bool AddColumns(int startCol, int noCols = 1,
                            const wxRichTextAttr& attr = wxRichTextAttr());

    // Grid accessors.

    int GetRowCount() const { return m_rowCount; }
    int GetColumnCount() const { return m_colCount; }

    /// Set the counts alone; the grid is not touched.
    void SetRowCount(int count) { m_rowCount = count; }
    void SetColumnCount(int count) { m_colCount = count; }

    wxRichTextObjectPtrArrayArray& GetCells() { return m_cells; }
    const wxRichTextObjectPtrArrayArray& GetCells() const { return m_cells; }

    /** Copies the box, then takes the counts and clones of obj's cells in
        grid order. */
    void Copy(const wxRichTextTable& obj);

protected:
    void Init();

    /// Only the table itself: Layout finds the cells that need laying out.
    void InvalidateForBestSizeLayout() override;

    int m_rowCount;
    int m_colCount;
    wxRichTextObjectPtrArrayArray m_cells;

    /// What the last layout worked out; not copied with the table.
    wxRichTextTableLayoutMemory m_layoutMemory;
};

/**
    A rectangle of table cells: first and last column, first and last row,
    all inclusive; -1 means unset.
*/
class wxRichTextTableBlock
{
public:
    wxRichTextTableBlock() { Init(); }
    wxRichTextTableBlock(int colStart, int colEnd, int rowStart, int rowEnd)
        : m_colStart(colStart), m_colEnd(colEnd), m_rowStart(rowStart), m_rowEnd(rowEnd)
    {
    }
    wxRichTextTableBlock(const wxRichTextTableBlock& block) { Copy(block); }

    wxRichTextTableBlock& operator=(const wxRichTextTableBlock& block)
    {
        Copy(block);
        return *this;
    }

    /// All four values unset.
    void Init() { m_colStart = m_colEnd = m_rowStart = m_rowEnd = -1; }

    void Copy(const wxRichTextTableBlock& block)
    {
        m_colStart = block.m_colStart;
        m_colEnd = block.m_colEnd;
        m_rowStart = block.m_rowStart;
        m_rowEnd = block.m_rowEnd;
    }

    /** The cells the control's selection covers in table: the whole table
        unless the selection is a block of its cells, or the focus is in one
        of its cells (then, with requireCellSelection, only when the cell's
        whole content is selected). False, unchanged, without a control or
        a table. */
    bool ComputeBlockForSelection(wxRichTextTable* table, wxRichTextCtrl* ctrl,
                                  bool requireCellSelection = true);

    /// Columns 0 to the last and rows 0 to the last of table.
    bool IsWholeTable(wxRichTextTable* table) const;

    /// The control's focus object when it is a cell; null otherwise.
    static wxRichTextCell* GetFocusedCell(wxRichTextCtrl* ctrl);

    int& ColStart() { return m_colStart; }
    int ColStart() const { return m_colStart; }
    int& ColEnd() { return m_colEnd; }
    int ColEnd() const { return m_colEnd; }
    int& RowStart() { return m_rowStart; }
    int RowStart() const { return m_rowStart; }
    int& RowEnd() { return m_rowEnd; }
    int RowEnd() const { return m_rowEnd; }

protected:
    int m_colStart;
    int m_colEnd;
    int m_rowStart;
    int m_rowEnd;
};
