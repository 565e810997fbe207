// wxRichTextCell: spans, drawing, hit-testing and the cell properties dialog.

#include "richtext/richtexttable.h"

#include <climits>

#include <wx/intl.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextformatdlg.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextCell, wxRichTextBox);

namespace
{

// Layout reads the spans of every cell several times: the names are made
// once, not converted from narrow text at each reading.
const wxString kColSpan(wxS("colspan"));
const wxString kRowSpan(wxS("rowspan"));

/// A span property as an int; 1 when absent. Read values can be anything.
int ReadSpan(const wxRichTextProperties& props, const wxString& name)
{
    if (!props.HasProperty(name))
        return 1;
    const long span = props.GetPropertyLong(name);
    return int(wxMax(long(INT_MIN), wxMin(long(INT_MAX), span)));
}

} // namespace

wxRichTextCell::wxRichTextCell(wxRichTextObject* parent) : wxRichTextBox(parent) {}

wxRichTextCell::wxRichTextCell(const wxRichTextCell& obj) : wxRichTextBox()
{
    Copy(obj);
}

void wxRichTextCell::Copy(const wxRichTextCell& obj)
{
    wxRichTextBox::Copy(obj);
}

int wxRichTextCell::GetColSpan() const
{
    return ReadSpan(GetProperties(), kColSpan);
}

void wxRichTextCell::SetColSpan(long span)
{
    if (span > 0)
        GetProperties().SetProperty(kColSpan, span);
}

int wxRichTextCell::GetRowSpan() const
{
    return ReadSpan(GetProperties(), kRowSpan);
}

void wxRichTextCell::SetRowSpan(long span)
{
    if (span > 0)
        GetProperties().SetProperty(kRowSpan, span);
}

wxString wxRichTextCell::GetPropertiesMenuLabel() const
{
    return _("&Cell");
}

bool wxRichTextCell::Draw(wxDC& dc, wxRichTextDrawingContext& context,
                          const wxRichTextRange& range, const wxRichTextSelection& selection,
                          const wxRect& rect, int descent, int style)
{
    // Only a selection of this table's cells numbers cells; the same numbers
    // in any other container mean text positions.
    int drawStyle = style;
    if (selection.IsValid() && selection.GetContainer() == GetParent() &&
        selection.WithinSelection(GetRange().GetStart()))
        drawStyle |= wxRICHTEXT_DRAW_SELECTED;
    return wxRichTextBox::Draw(dc, context, range, selection, rect, descent, drawStyle);
}

int wxRichTextCell::HitTest(wxDC& dc, wxRichTextDrawingContext& context, const wxPoint& pt,
                            long& textPosition, wxRichTextObject** obj,
                            wxRichTextObject** contextObj, int flags)
{
    const int hit =
        wxRichTextParagraphLayoutBox::HitTest(dc, context, pt, textPosition, obj, contextObj, flags);
    if (hit != wxRICHTEXT_HITTEST_NONE)
        return hit;

    textPosition = GetOwnRange().GetEnd() - 1;
    if (obj)
        *obj = this;
    if (contextObj)
        *contextObj = this;
    return wxRICHTEXT_HITTEST_AFTER | wxRICHTEXT_HITTEST_OUTSIDE;
}

bool wxRichTextCell::EditProperties(wxWindow* parent, wxRichTextBuffer* buffer)
{
    if (!buffer)
        buffer = GetBuffer();
    wxRichTextCtrl* ctrl = buffer ? buffer->GetRichTextCtrl() : nullptr;
    wxRichTextTable* table = dynamic_cast<wxRichTextTable*>(GetParent());

    // With a block of the table's cells selected, the dialog shows what
    // those cells have in common.
    wxRichTextAttr attr;
    wxRichTextSelection selection;
    int cellCount = 0;
    if (ctrl && table && ctrl->GetSelection().IsValid() &&
        ctrl->GetSelection().GetContainer() == table)
    {
        selection = ctrl->GetSelection();
        wxRichTextAttr clashingAttr;
        wxRichTextAttr absentAttr;
        for (size_t i = 0; i < selection.GetCount(); i++)
        {
            wxRichTextRange range(selection.GetRange(i));
            range.LimitTo(table->GetOwnRange());
            for (long pos = range.GetStart(); pos <= range.GetEnd(); pos++)
            {
                if (wxRichTextCell* cell = table->GetCell(pos))
                {
                    wxRichTextParagraphLayoutBox::CollectStyle(attr, cell->GetAttributes(),
                                                               clashingAttr, absentAttr);
                    cellCount++;
                }
            }
        }
    }
    if (cellCount == 0)
        attr = GetAttributes();
    const bool multipleCells = cellCount > 1;

    wxRichTextObjectPropertiesDialog dialog(
        this, parent, wxID_ANY, multipleCells ? _("Multiple Cell Properties") : _("Cell Properties"),
        wxDefaultPosition, wxSize(400, 300));
    dialog.SetAttributes(attr);
    if (dialog.ShowModal() != wxID_OK || !ctrl || !ctrl->IsEditable())
        return false;

    if (dialog.GetAttributes() != attr)
    {
        if (multipleCells)
            table->SetCellStyle(selection, dialog.GetAttributes(), wxRICHTEXT_SETSTYLE_WITH_UNDO);
        else
            dialog.ApplyStyle(ctrl, wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_RESET);
    }
    return true;
}
