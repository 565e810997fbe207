// Writing single named records (one value kind under a name, in the typed or
// the named-value form), and the typed-form entry points of the block
// writers and readers. The blocks themselves are in richtextrecordsblocks.cpp.

#include "richtextutils/richtextrecords.h"
#include "richtextutils/richtextutilities.h"

#include "datautils/datautils.h"
#include "datautils/kwattributes.h"

#include "richtext/richtextstyles.h"

#include <wx/datstrm.h>
#include <wx/stream.h>
#include <wx/variant.h>

// ---------------------------------------------------------------------------
// Single records

bool AddAttribute(wxOutputStream& stream, wxDataOutputStream& dataStream, const wxString& name,
                  const wxString& value, bool namedValueForm)
{
    return RichTextUtilities::WriteAttributeValue(wxVariant(value, name), stream, dataStream, namedValueForm);
}

bool AddAttribute(wxOutputStream& stream, wxDataOutputStream& dataStream, const wxString& name, int value,
                  bool namedValueForm)
{
    return RichTextUtilities::WriteAttributeValue(wxVariant(long(value), name), stream, dataStream, namedValueForm);
}

bool AddAttribute(wxOutputStream& stream, wxDataOutputStream& dataStream, const wxString& name,
                  const wxColour& colour, bool namedValueForm)
{
    return AddAttribute(stream, dataStream, name, wxS("#") + DataUtilities::ColourToHexString(colour),
                        namedValueForm);
}

bool AddAttribute(wxOutputStream& stream, wxDataOutputStream& dataStream, const wxString& name,
                  const wxTextAttrDimension& dim, bool namedValueForm)
{
    if (!dim.IsValid())
        return true;
    const wxString text = wxString::Format(wxS("%d,%d"), dim.GetValue(), int(dim.GetFlags()));
    return AddAttribute(stream, dataStream, name, text, namedValueForm);
}

bool AddAttribute(wxOutputStream& stream, wxDataOutputStream& dataStream, const wxString& name,
                  const wxTextAttrDimensions& dims, bool namedValueForm)
{
    AddAttribute(stream, dataStream, name + wxS("-left"), dims.GetLeft(), namedValueForm);
    AddAttribute(stream, dataStream, name + wxS("-right"), dims.GetRight(), namedValueForm);
    AddAttribute(stream, dataStream, name + wxS("-top"), dims.GetTop(), namedValueForm);
    return AddAttribute(stream, dataStream, name + wxS("-bottom"), dims.GetBottom(), namedValueForm);
}

bool AddAttribute(wxOutputStream& stream, wxDataOutputStream& dataStream, const wxString& name,
                  const wxTextAttrBorder& border, bool namedValueForm)
{
    if (border.HasStyle())
        AddAttribute(stream, dataStream, name + wxS("-style"), border.GetStyle(), namedValueForm);
    if (border.HasColour())
        AddAttribute(stream, dataStream, name + wxS("-colour"), border.GetColour(), namedValueForm);
    return AddAttribute(stream, dataStream, name + wxS("-width"), border.GetWidth(), namedValueForm);
}

bool AddAttribute(wxOutputStream& stream, wxDataOutputStream& dataStream, const wxString& name,
                  const wxTextAttrBorders& borders, bool namedValueForm)
{
    AddAttribute(stream, dataStream, name + wxS("-left"), borders.GetLeft(), namedValueForm);
    AddAttribute(stream, dataStream, name + wxS("-right"), borders.GetRight(), namedValueForm);
    AddAttribute(stream, dataStream, name + wxS("-top"), borders.GetTop(), namedValueForm);
    return AddAttribute(stream, dataStream, name + wxS("-bottom"), borders.GetBottom(), namedValueForm);
}

bool RichTextUtilities::WriteAttributeValue(const wxVariant& value, wxOutputStream& stream,
                                            wxDataOutputStream& dataStream, bool namedValueForm)
{
    // A value type the form cannot carry writes nothing; only a failing
    // stream is an error.
    if (namedValueForm)
        wxWriteAttributeValue(value, stream, dataStream);
    else
        kwWriteAttributeValue(value, dataStream);
    return dataStream.IsOk() && stream.IsOk();
}

bool RichTextUtilities::WriteAttributeEnd(wxOutputStream& stream, wxDataOutputStream& dataStream,
                                          bool namedValueForm)
{
    if (namedValueForm)
        return wxWriteAttributeEnd(stream, dataStream);
    return kwWriteAttributeEnd(dataStream);
}

// ---------------------------------------------------------------------------
// Typed-form entry points

bool kwWriteRichTextStyleSheet(wxRichTextStyleSheet* sheet, wxOutputStream& stream, wxDataOutputStream& dataStream)
{
    return RichTextUtilities::WriteRichTextStyleSheet(sheet, stream, dataStream, false);
}

bool kwWriteRichTextStyle(wxRichTextStyleDefinition* def, wxOutputStream& stream, wxDataOutputStream& dataStream)
{
    return RichTextUtilities::WriteRichTextStyle(def, stream, dataStream, false);
}

bool kwWriteRichTextAttributes(const wxRichTextAttr& attr, wxOutputStream& stream, wxDataOutputStream& dataStream)
{
    return RichTextUtilities::WriteRichTextAttributes(attr, stream, dataStream, false);
}

bool kwWriteRichTextBoxAttributes(const wxRichTextAttr& attr, wxOutputStream& stream,
                                  wxDataOutputStream& dataStream)
{
    return RichTextUtilities::WriteRichTextBoxAttributes(attr, stream, dataStream, false);
}

bool kwReadRichTextStyleSheet(wxRichTextStyleSheet* sheet, wxInputStream& stream, wxDataInputStreamEx& dataStream,
                              bool utf8, wxStringTable* fontTable)
{
    return RichTextUtilities::ReadRichTextStyleSheet(sheet, stream, dataStream, utf8, false, fontTable);
}

wxRichTextStyleDefinition* kwReadRichTextStyle(wxInputStream& stream, wxDataInputStreamEx& dataStream, bool utf8)
{
    return RichTextUtilities::ReadRichTextStyle(stream, dataStream, utf8, false, nullptr);
}

bool kwReadRichTextAttributes(wxRichTextAttr& attr, wxInputStream& stream, wxDataInputStreamEx& dataStream,
                              bool utf8)
{
    return RichTextUtilities::ReadRichTextAttributes(attr, stream, dataStream, utf8, false, nullptr);
}

bool kwReadRichTextBoxAttributes(wxRichTextAttr& attr, wxInputStream& stream, wxDataInputStreamEx& dataStream,
                                 bool utf8)
{
    return RichTextUtilities::ReadRichTextBoxAttributes(attr, stream, dataStream, utf8, false);
}
