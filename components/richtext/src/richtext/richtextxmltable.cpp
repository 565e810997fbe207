// Rich-text XML of tables: the counts as "rows" and "cols", then the cells
// row by row. The grid read from a document is bounded by the cells it
// actually holds, whatever counts it claims.

#include <algorithm>
#include <vector>

#include <wx/stream.h>
#include <wx/xml/xml.h>

#include "richtext/richtexttable.h"
#include "richtext/richtextxmlhandler.h"

bool wxRichTextTable::ImportFromXML(wxRichTextBuffer* buffer, wxXmlNode* node, wxRichTextXMLHandler* handler,
                                    bool* recurse)
{
    if (!wxRichTextBox::ImportFromXML(buffer, node, handler, recurse))
        return false;
    // The table reads its children itself, to build the grid from them.
    if (recurse)
        *recurse = false;

    long rows = wxRichTextXMLHelper::ParseInt(node->GetAttribute(wxS("rows"), wxEmptyString));
    long cols = wxRichTextXMLHelper::ParseInt(node->GetAttribute(wxS("cols"), wxEmptyString));

    std::vector<wxRichTextObject*> children;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        wxRichTextObject* childObj = handler->CreateObjectForXMLName(this, child->GetName());
        if (!childObj)
            continue;
        AppendChild(childObj);
        handler->ImportXML(buffer, childObj, child);
        children.push_back(childObj);
    }

    // Counts that the children cannot fill would cost rows x cols of grid
    // for nothing; negative ones mean no grid at all. Neither changes where
    // the cells that are there land: child r x cols + c at row r, column c.
    const long childCount = long(children.size());
    if (rows <= 0 || cols <= 0 || childCount == 0)
        rows = cols = 0;
    else
    {
        cols = std::min(cols, childCount);
        rows = std::min(rows, (childCount + cols - 1) / cols);
    }

    m_cells.Clear();
    for (long r = 0; r < rows; r++)
    {
        wxRichTextObjectPtrArray rowCells;
        for (long c = 0; c < cols; c++)
        {
            const long index = r * cols + c;
            if (index < childCount && dynamic_cast<wxRichTextCell*>(children[size_t(index)]))
                rowCells.Add(children[size_t(index)]);
        }
        m_cells.Add(rowCells);
    }
    m_rowCount = int(rows);
    m_colCount = int(cols);
    return true;
}

bool wxRichTextTable::ExportXML(wxOutputStream& stream, int indent, wxRichTextXMLHandler* handler)
{
    if (!handler)
        return false;
    const bool hasProperties = GetProperties().GetCount() > 0;
    if (!wxRichTextXMLHelper::IsWithinMaxDepth(indent, hasProperties ? 2 : 0))
        return false;

    wxRichTextXMLHelper& helper = handler->GetHelper();
    wxString startTag = wxS("<table") + wxRichTextXMLHelper::AddAttributes(this, true);
    wxRichTextXMLHelper::AddAttribute(startTag, wxS("rows"), m_rowCount);
    wxRichTextXMLHelper::AddAttribute(startTag, wxS("cols"), m_colCount);
    startTag << wxS('>');

    wxRichTextXMLHelper::OutputIndentation(stream, indent);
    helper.OutputString(stream, startTag);
    if (hasProperties)
        helper.WriteProperties(stream, GetProperties(), indent);

    // Grid places without a cell are skipped.
    bool ok = true;
    const int rows = std::min(m_rowCount, int(m_cells.GetCount()));
    for (int r = 0; r < rows && ok; r++)
    {
        const int cols = std::min(m_colCount, int(m_cells[r].GetCount()));
        for (int c = 0; c < cols && ok; c++)
            if (wxRichTextCell* cell = GetCell(r, c))
                ok = cell->ExportXML(stream, indent + 1, handler);
    }

    wxRichTextXMLHelper::OutputIndentation(stream, indent);
    helper.OutputString(stream, wxS("</table>"));
    return ok;
}

bool wxRichTextTable::ExportXML(wxXmlNode* parent, wxRichTextXMLHandler* handler)
{
    if (!parent || !handler)
        return false;

    if (!wxRichTextXMLHelper::IsChildWithinMaxDepth(parent, GetProperties().GetCount() > 0 ? 2 : 0))
        return false;

    wxRichTextXMLHelper& helper = handler->GetHelper();
    wxXmlNode* elementNode = new wxXmlNode(wxXML_ELEMENT_NODE, wxS("table"));
    parent->AddChild(elementNode);
    helper.AddAttributes(elementNode, this, true);
    wxRichTextXMLHelper::AddAttribute(elementNode, wxS("rows"), m_rowCount);
    wxRichTextXMLHelper::AddAttribute(elementNode, wxS("cols"), m_colCount);
    helper.WriteProperties(elementNode, GetProperties());

    bool ok = true;
    const int rows = std::min(m_rowCount, int(m_cells.GetCount()));
    for (int r = 0; r < rows && ok; r++)
    {
        const int cols = std::min(m_colCount, int(m_cells[r].GetCount()));
        for (int c = 0; c < cols && ok; c++)
            if (wxRichTextCell* cell = GetCell(r, c))
                ok = cell->ExportXML(elementNode, handler);
    }
    return ok;
}
