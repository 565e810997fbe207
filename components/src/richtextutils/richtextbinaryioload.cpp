// wxRichTextBinaryIO: reading a buffer's object tree back from its
// named-value records.

#include "richtextutils/richtextbinaryio.h"

#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextrecords.h"
#include "richtextutils/richtextutilities.h"

#include "datautils/datainputstreamex.h"
#include "datautils/datastreamhelper.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtexttable.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <climits>
#include <memory>

namespace
{

// Reads the next record of a run: true for a record; false at the run's end
// record (atEnd true) or when no record can be read (atEnd false).
bool NextRecord(wxDataStreamHelper& helper, wxVariant& record, bool& atEnd)
{
    record = wxVariant();
    if (helper.Read(record))
        return true;
    atEnd = wxDataStreamHelper::IsEndRecord(record);
    return false;
}

// Reads one image-block record ("image-type", "image-data-size",
// "image-data"); true when the record was one of them. The announced size
// is checked against the stream before anything is allocated.
bool ReadImageBlockRecord(wxInputStream& stream, const wxVariant& record, wxRichTextImageBlock& block, long& size,
                          bool& ok)
{
    const wxString& name = record.GetName();
    if (name == wxS("image-type"))
    {
        // A code no bitmap type has is dropped: the type stays unknown.
        const long type = wxRichTextRecordLong(record);
        if ((type >= wxBITMAP_TYPE_INVALID && type < wxBITMAP_TYPE_MAX) || type == wxBITMAP_TYPE_ANY)
            block.SetImageType(static_cast<wxBitmapType>(type));
    }
    else if (name == wxS("image-data-size"))
        size = wxRichTextRecordLong(record);
    else if (name == wxS("image-data"))
    {
        if (size > 0)
        {
            unsigned char* data = wxRichTextImageBlock::ReadBlock(stream, size_t(size));
            if (!data)
            {
                ok = false;
                return true;
            }
            const wxBitmapType type = block.GetImageType();
            block.Clear();
            block.SetImageType(type);
            block.SetData(data);
            block.SetDataSize(size_t(size));
        }
    }
    else
        return false;
    return true;
}

bool IsExactly(const wxRichTextObject* obj, wxClassInfo* info)
{
    return obj->GetClassInfo() == info;
}

// A table's row or column count record: false for a value no int holds,
// which a damaged stream would otherwise have cut to some other number.
bool ReadTableCount(const wxVariant& record, int& count)
{
    const long value = wxRichTextRecordLong(record);
    if (value < 0 || value > INT_MAX)
        return false;
    count = int(value);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Loading

bool wxRichTextBinaryIO::Load(wxInputStream& stream, wxDataInputStreamEx& dataStream)
{
    if (!m_buffer || !stream.IsOk())
        return false;

    // Everything is read into a scratch buffer first: the attached buffer
    // changes only when the whole stream could be read.
    wxRichTextBuffer scratch;
    std::unique_ptr<wxRichTextStyleSheet> sheet;
    m_target = &scratch;
    m_sheet = &sheet;
    m_version = 0;
    m_depth = 0;

    wxDataStreamHelper helper(stream, dataStream);
    const bool ok = LoadObject(stream, dataStream, helper, nullptr);
    m_target = nullptr;
    m_sheet = nullptr;
    if (!ok)
    {
        wxLogError(_("The rich-text data is damaged or incomplete and could not be read."));
        return false;
    }

    m_buffer->ResetAndClearCommands();
    m_buffer->Clear();
    while (scratch.GetChildCount() > 0)
    {
        wxRichTextObject* child = scratch.GetChild(0);
        scratch.RemoveChild(child, false);
        m_buffer->AppendChild(child);
    }
    m_buffer->SetPartialParagraph(scratch.GetPartialParagraph());
    m_buffer->Show(scratch.IsShown());
    m_buffer->GetProperties().MergeProperties(scratch.GetProperties());

    if (sheet && m_includeStyleSheet)
    {
        if (m_buffer->GetStyleSheet())
            m_buffer->GetStyleSheet()->Copy(*sheet);
        else
            m_buffer->SetStyleSheetAndNotify(sheet.release());
    }

    m_buffer->UpdateRanges();
    m_buffer->Invalidate(wxRICHTEXT_ALL);
    return true;
}

bool wxRichTextBinaryIO::LoadObject(wxInputStream& stream, wxDataInputStreamEx& dataStream,
                                    wxDataStreamHelper& helper, wxRichTextCompositeObject* parent)
{
    if (m_depth >= MaxDepth)
        return false;

    wxRichTextObject* current = parent ? nullptr : m_target;
    long childCount = 0;

    wxVariant record;
    bool atEnd = false;
    while (NextRecord(helper, record, atEnd))
    {
        const wxString& name = record.GetName();
        if (name == wxS("richtext-object-class"))
        {
            if (parent && !current)
            {
                // An object this program cannot make would leave the rest of
                // the stream out of step.
                current = CreateObject(wxRichTextRecordString(record));
                if (!current)
                    return false;
                parent->AppendChild(current);
            }
        }
        else if (name == wxS("richtext-child-count"))
            childCount = wxRichTextRecordLong(record);
        else if (name == wxS("binary-io-version"))
            m_version = int(wxRichTextRecordLong(record));
        else if (name == wxS("richtext-style-sheet"))
        {
            auto sheet = std::make_unique<wxRichTextStyleSheet>();
            if (!RichTextUtilities::ReadRichTextStyleSheet(sheet.get(), stream, dataStream, true, true, nullptr))
                return false;
            if (m_sheet)
                *m_sheet = std::move(sheet);
        }
        else if (name == wxS("richtext-is-partial-paragraph"))
            m_target->SetPartialParagraph(wxRichTextRecordLong(record) != 0);
        else if (!current)
        {
            // Object records before the object exists have nowhere to go.
        }
        else if (name == wxS("richtext-is-shown"))
            current->Show(wxRichTextRecordLong(record) != 0);
        else if (name == wxS("richtext-id"))
            current->GetProperties().SetProperty(wxS("Id"), wxRichTextRecordString(record));
        else
            current->GetProperties().SetProperty(record);
    }
    if (!atEnd || !current || childCount < 0)
        return false;

    if (!LoadAttributes(stream, dataStream, helper, current) || !LoadObjectData(stream, dataStream, helper, current))
        return false;

    // A damaged count cannot cost memory: each child is read from the stream
    // before the next is made, and a stream that runs out fails the load.
    auto* composite = dynamic_cast<wxRichTextCompositeObject*>(current);
    if (composite && childCount > 0)
    {
        ++m_depth;
        for (long i = 0; i < childCount; i++)
        {
            if (!LoadObject(stream, dataStream, helper, composite))
            {
                --m_depth;
                return false;
            }
        }
        --m_depth;
    }
    return ObjectLoadPostProcessing(stream, dataStream, helper, current);
}

bool wxRichTextBinaryIO::LoadAttributes(wxInputStream& stream, wxDataInputStreamEx& dataStream,
                                        wxDataStreamHelper& WXUNUSED(helper), wxRichTextObject* obj)
{
    return RichTextUtilities::ReadRichTextAttributes(obj->GetAttributes(), stream, dataStream, true, true, nullptr);
}

bool wxRichTextBinaryIO::LoadObjectData(wxInputStream& stream, wxDataInputStreamEx& WXUNUSED(dataStream),
                                        wxDataStreamHelper& helper, wxRichTextObject* obj)
{
    wxVariant record;
    bool atEnd = false;
    bool ok = true;

    if (auto* imageField = dynamic_cast<wxRichTextImageField*>(obj))
    {
        long size = 0;
        wxSize original(0, 0);
        while (ok && NextRecord(helper, record, atEnd))
        {
            const wxString& name = record.GetName();
            if (ReadImageBlockRecord(stream, record, imageField->GetImageBlock(), size, ok))
                continue;
            if (name == wxS("image-original-width"))
                original.x = int(wxRichTextRecordLong(record));
            else if (name == wxS("image-original-height"))
                original.y = int(wxRichTextRecordLong(record));
            else if (name.StartsWith(wxS("image-xml-")))
                imageField->SetXML(wxRichTextRecordString(record), name.Mid(10));
        }
        if (!ok || !atEnd)
            return false;
        imageField->SetOriginalImageSize(original);
        imageField->UpdateAttributesForKindOfContent();
        return true;
    }
    if (dynamic_cast<wxRichTextField*>(obj))
        return m_version <= 0 || SkipToEnd(helper);

    if (auto* table = dynamic_cast<wxRichTextTable*>(obj))
    {
        while (ok && NextRecord(helper, record, atEnd))
        {
            int count = 0;
            if (record.GetName() == wxS("table-row-count"))
            {
                ok = ReadTableCount(record, count);
                table->SetRowCount(count);
            }
            else if (record.GetName() == wxS("table-col-count"))
            {
                ok = ReadTableCount(record, count);
                table->SetColumnCount(count);
            }
        }
        RichTextUtilities::RemoveInvalidBoxAttributes(table->GetAttributes());
        return ok && atEnd;
    }
    if (auto* cell = dynamic_cast<wxRichTextCell*>(obj))
    {
        while (NextRecord(helper, record, atEnd))
        {
            // Older streams carry the spans here rather than as properties.
            if (record.GetName() == wxS("cell-col-span"))
                cell->SetColSpan(wxRichTextRecordLong(record));
            else if (record.GetName() == wxS("cell-row-span"))
                cell->SetRowSpan(wxRichTextRecordLong(record));
        }
        RichTextUtilities::RemoveInvalidBoxAttributes(cell->GetAttributes());
        return atEnd;
    }
    if (IsExactly(obj, wxCLASSINFO(wxRichTextBox)))
    {
        if (m_version > 0 && !SkipToEnd(helper))
            return false;
        RichTextUtilities::RemoveInvalidBoxAttributes(obj->GetAttributes());
        return true;
    }
    if (auto* image = dynamic_cast<wxRichTextImage*>(obj))
    {
        long size = 0;
        wxSize original(0, 0);
        while (ok && NextRecord(helper, record, atEnd))
        {
            if (ReadImageBlockRecord(stream, record, image->GetImageBlock(), size, ok))
                continue;
            if (record.GetName() == wxS("image-original-width"))
                original.x = int(wxRichTextRecordLong(record));
            else if (record.GetName() == wxS("image-original-height"))
                original.y = int(wxRichTextRecordLong(record));
        }
        RichTextUtilities::RemoveInvalidBoxAttributes(image->GetAttributes());
        if (!ok || !atEnd)
            return false;
        image->SetOriginalImageSize(original);
        return true;
    }
    if (auto* text = dynamic_cast<wxRichTextPlainText*>(obj))
    {
        while (NextRecord(helper, record, atEnd))
        {
            if (record.GetName() == wxS("text"))
                text->SetText(wxRichTextRecordString(record));
        }
        return atEnd;
    }
    return m_version <= 0 || SkipToEnd(helper);
}

bool wxRichTextBinaryIO::ObjectLoadPostProcessing(wxInputStream& WXUNUSED(stream),
                                                  wxDataInputStreamEx& WXUNUSED(dataStream),
                                                  wxDataStreamHelper& WXUNUSED(helper), wxRichTextObject* obj)
{
    if (!IsExactly(obj, wxCLASSINFO(wxRichTextTable)))
        return true;

    auto* table = static_cast<wxRichTextTable*>(obj);
    const long rows = table->GetRowCount();
    const long cols = table->GetColumnCount();
    const long children = long(table->GetChildCount());
    // The grid is built from the cells the stream really holds: a row or
    // column count beyond them is damage, and would otherwise allocate rows
    // without end (one count alone is enough, even with the other at 0).
    if (rows < 0 || cols < 0 || rows > children || cols > children)
    {
        wxLogError(_("A table in the rich-text data claims %ld rows and %ld columns but holds %ld cells."), rows,
                   cols, children);
        return false;
    }

    wxRichTextObjectPtrArrayArray& grid = table->GetCells();
    grid.Clear();
    if (rows == 0 || cols == 0)
    {
        // No rows or no columns: an empty table, whatever the other count.
        table->SetRowCount(0);
        table->SetColumnCount(0);
        return true;
    }
    grid.Add(wxRichTextObjectPtrArray(), size_t(rows));
    // The children in order: row r, column c is child r x cols + c.
    long index = 0;
    for (wxRichTextObjectList::compatibility_iterator node = table->GetChildren().GetFirst();
         node && index < rows * cols; node = node->GetNext(), index++)
    {
        if (auto* cell = dynamic_cast<wxRichTextCell*>(node->GetData()))
            grid[index / cols].Add(cell);
    }
    return true;
}

bool wxRichTextBinaryIO::SkipToEnd(wxDataStreamHelper& helper)
{
    wxVariant record;
    bool atEnd = false;
    while (NextRecord(helper, record, atEnd))
    {
    }
    return atEnd;
}
