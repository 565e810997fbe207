// wxRichTextBinaryIO: writing a buffer's object tree as named-value records,
// and the names of its objects. Reading it back is in richtextbinaryioload.cpp.

#include "richtextutils/richtextbinaryio.h"

#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextrecords.h"
#include "richtextutils/richtextutilities.h"

#include "datautils/datastreamhelper.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtexttable.h"
#include "richtext/richtextxmlhandler.h"

#include <wx/intl.h>
#include <wx/log.h>

wxIMPLEMENT_CLASS(wxRichTextBinaryIO, wxObject);

namespace
{

// The image-block records of a data run.
void WriteImageBlock(wxOutputStream& stream, wxDataStreamHelper& helper, const wxRichTextImageBlock& block)
{
    if (!block.IsOk() || block.GetDataSize() == 0)
        return;
    helper.Write(long(block.GetImageType()), wxS("image-type"));
    helper.Write(long(block.GetDataSize()), wxS("image-data-size"));
    helper.Write(wxString(), wxS("image-data"));
    stream.Write(block.GetData(), block.GetDataSize());
}

} // namespace

wxRichTextBinaryIO::wxRichTextBinaryIO(wxRichTextBuffer* buffer, bool includeStyleSheet)
    : m_buffer(buffer), m_includeStyleSheet(includeStyleSheet), m_version(0)
{
}

// ---------------------------------------------------------------------------
// Saving

bool wxRichTextBinaryIO::Save(wxOutputStream& stream, wxDataOutputStream& dataStream)
{
    if (!m_buffer || !stream.IsOk())
        return false;
    wxDataStreamHelper helper(stream, dataStream);
    m_depth = 0;
    if (!SaveObject(stream, dataStream, helper, m_buffer))
        return false;
    return stream.IsOk() && dataStream.IsOk();
}

bool wxRichTextBinaryIO::SaveObject(wxOutputStream& stream, wxDataOutputStream& dataStream,
                                    wxDataStreamHelper& helper, wxRichTextObject* obj)
{
    // A tree deeper than a reader accepts would make a stream nobody can load.
    if (m_depth >= MaxDepth)
    {
        wxLogError(_("The document is nested too deeply to be saved."));
        return false;
    }

    auto* composite = dynamic_cast<wxRichTextCompositeObject*>(obj);
    helper.Write(GetObjectName(obj), wxS("richtext-object-class"));
    helper.Write(obj->IsShown(), wxS("richtext-is-shown"));
    if (composite)
        helper.Write(long(composite->GetChildCount()), wxS("richtext-child-count"));

    auto* buffer = dynamic_cast<wxRichTextBuffer*>(obj);
    if (!obj->GetParent() && buffer)
    {
        helper.Write(buffer->GetPartialParagraph(), wxS("richtext-is-partial-paragraph"));
        helper.Write(1, wxS("binary-io-version"));
        if (m_includeStyleSheet && buffer->GetStyleSheet())
        {
            helper.Write(wxString(), wxS("richtext-style-sheet"));
            RichTextUtilities::WriteRichTextStyleSheet(buffer->GetStyleSheet(), stream, dataStream, true);
        }
    }

    const wxRichTextProperties& props = obj->GetProperties();
    for (size_t i = 0; i < props.GetCount(); i++)
        helper.Write(props[i]);
    helper.WriteEnd();

    if (obj->GetParent())
        SaveAttributes(stream, dataStream, helper, obj);
    helper.WriteEnd();

    SaveObjectData(stream, dataStream, helper, obj);

    if (composite)
    {
        ++m_depth;
        for (wxRichTextObjectList::compatibility_iterator node = composite->GetChildren().GetFirst(); node;
             node = node->GetNext())
        {
            if (!SaveObject(stream, dataStream, helper, node->GetData()))
            {
                --m_depth;
                return false;
            }
        }
        --m_depth;
    }
    return true;
}

bool wxRichTextBinaryIO::SaveAttributes(wxOutputStream& stream, wxDataOutputStream& dataStream,
                                        wxDataStreamHelper& WXUNUSED(helper), wxRichTextObject* obj)
{
    RichTextUtilities::WriteRichTextAttributes(obj->GetAttributes(), stream, dataStream, true);
    return RichTextUtilities::WriteRichTextBoxAttributes(obj->GetAttributes(), stream, dataStream, true);
}

bool wxRichTextBinaryIO::SaveObjectData(wxOutputStream& stream, wxDataOutputStream& WXUNUSED(dataStream),
                                        wxDataStreamHelper& helper, wxRichTextObject* obj)
{
    if (auto* imageField = dynamic_cast<wxRichTextImageField*>(obj))
    {
        WriteImageBlock(stream, helper, imageField->GetImageBlock());
        helper.Write(imageField->GetOriginalImageSize().x, wxS("image-original-width"));
        helper.Write(imageField->GetOriginalImageSize().y, wxS("image-original-height"));
        const wxArrayString& types = imageField->GetXMLContentTypes();
        const wxArrayString& contents = imageField->GetXMLContent();
        for (size_t i = 0; i < types.GetCount() && i < contents.GetCount(); i++)
        {
            if (!types[i].empty() && !contents[i].empty())
                helper.Write(contents[i], wxS("image-xml-") + types[i]);
        }
    }
    else if (dynamic_cast<wxRichTextField*>(obj))
    {
    }
    else if (auto* table = dynamic_cast<wxRichTextTable*>(obj))
    {
        helper.Write(table->GetRowCount(), wxS("table-row-count"));
        helper.Write(table->GetColumnCount(), wxS("table-col-count"));
    }
    else if (dynamic_cast<wxRichTextCell*>(obj))
    {
    }
    else if (auto* image = dynamic_cast<wxRichTextImage*>(obj))
    {
        WriteImageBlock(stream, helper, image->GetImageBlock());
        helper.Write(image->GetOriginalImageSize().x, wxS("image-original-width"));
        helper.Write(image->GetOriginalImageSize().y, wxS("image-original-height"));
    }
    else if (auto* text = dynamic_cast<wxRichTextPlainText*>(obj))
    {
        helper.Write(text->GetText(), wxS("text"));
    }
    return helper.WriteEnd();
}

// ---------------------------------------------------------------------------
// Names and objects

wxString wxRichTextBinaryIO::GetObjectName(wxRichTextObject* obj)
{
    return obj ? obj->GetXMLNodeName() : wxString();
}

wxRichTextObject* wxRichTextBinaryIO::CreateObject(const wxString& name)
{
    wxRichTextXMLHandler handler(wxS("XML"), wxS("xml"), 2);
    return handler.CreateObjectForXMLName(nullptr, name);
}
