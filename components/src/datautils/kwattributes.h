// Two families of functions that write and read one named attribute at a
// time, with the same call shapes, so that code handling both record formats
// picks a family with one flag:
//
// - kw: typed attribute records. A record is the name (string), an int32
//   type code (1 long, 2 double, 3 string, 4 bool) and the value (a long as
//   its low 32 bits, a double as 10 extended-precision bytes, a string, a
//   bool as int32 1 or 0). A list ends with the string record "END" = "END".
//   The document framework's attribute records are these, byte for byte.
// - wx: named-value records (varianthandlers.h): type name, name, value; a
//   long takes 8 bytes; a list ends with the string record "*END*" = "*END*".
//
// The two formats never mix within one block.
#pragma once

#include "datautils/datainputstreamex.h"

#include <wx/datstrm.h>
#include <wx/stream.h>
#include <wx/string.h>
#include <wx/variant.h>

// Typed attribute type codes.
enum
{
    kwATTRIBUTE_LONG = 1,
    kwATTRIBUTE_DOUBLE = 2,
    kwATTRIBUTE_STRING = 3,
    kwATTRIBUTE_BOOL = 4
};

/// Writes one typed attribute record from the variant's name and value.
/// False, with nothing written, for types other than "string", "long",
/// "bool" and "double"; false also when the stream reports an error.
bool kwWriteAttributeValue(const wxVariant& variant, wxDataOutputStream& stream);
bool kwWriteAttributeValue(const wxString& value, const wxString& name, wxDataOutputStream& stream);
bool kwWriteAttributeValue(const char* value, const wxString& name, wxDataOutputStream& stream);
bool kwWriteAttributeValue(const wchar_t* value, const wxString& name, wxDataOutputStream& stream);
bool kwWriteAttributeValue(long value, const wxString& name, wxDataOutputStream& stream);
bool kwWriteAttributeValue(int value, const wxString& name, wxDataOutputStream& stream);
bool kwWriteAttributeValue(double value, const wxString& name, wxDataOutputStream& stream);
bool kwWriteAttributeValue(bool value, const wxString& name, wxDataOutputStream& stream);
/// Writes the end record: a string record named "END" holding "END".
bool kwWriteAttributeEnd(wxDataOutputStream& stream);

/// Reads one typed attribute record into variant (name and value). Type-3
/// values go through ReadStringEx(utf8). Returns true for an ordinary
/// record; false at the end record (consumed, and left in variant), on an
/// unknown type code (the stream stays just behind the code) and on a
/// truncated or damaged record. In the last two cases the variant is left
/// unchanged. When ok is given it is set to true for a record read whole
/// (the end record included) and to false otherwise, so that a reader can
/// tell the end of a list from damage.
bool kwReadAttributeValue(wxVariant& variant, wxDataInputStreamEx& stream, bool utf8, bool* ok = nullptr);
/// The same on a plain data stream: strings are read with the stream's own
/// conversion.
bool kwReadAttributeValue(wxVariant& variant, wxDataInputStream& stream, bool* ok = nullptr);

bool wxWriteAttributeValue(const wxVariant& variant, wxOutputStream& stream, wxDataOutputStream& dataStream);
bool wxWriteAttributeValue(const wxString& value, const wxString& name, wxOutputStream& stream,
                           wxDataOutputStream& dataStream);
bool wxWriteAttributeValue(const char* value, const wxString& name, wxOutputStream& stream,
                           wxDataOutputStream& dataStream);
bool wxWriteAttributeValue(const wchar_t* value, const wxString& name, wxOutputStream& stream,
                           wxDataOutputStream& dataStream);
bool wxWriteAttributeValue(long value, const wxString& name, wxOutputStream& stream,
                           wxDataOutputStream& dataStream);
bool wxWriteAttributeValue(int value, const wxString& name, wxOutputStream& stream,
                           wxDataOutputStream& dataStream);
bool wxWriteAttributeValue(double value, const wxString& name, wxOutputStream& stream,
                           wxDataOutputStream& dataStream);
bool wxWriteAttributeValue(bool value, const wxString& name, wxOutputStream& stream,
                           wxDataOutputStream& dataStream);
/// Writes the named-value end record ("string", "*END*", "*END*").
bool wxWriteAttributeEnd(wxOutputStream& stream, wxDataOutputStream& dataStream);
/// Reads one named-value record; false when it cannot be read and at the end
/// record. Strings are always UTF-8: the flag is there for the shared call
/// shape and is not used.
bool wxReadAttributeValue(wxVariant& variant, wxInputStream& stream, wxDataInputStreamEx& dataStream,
                          bool utf8);
