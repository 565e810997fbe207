// The document framework's typed attribute records and the helpers that keep
// a list of named attributes in the configuration store.
//
// The records are exactly those of the foundation's kw attribute functions
// (datautils/kwattributes.h), which these functions call: a name, an int32
// type code (1 long, 2 double, 3 string, 4 bool) and the value, closed by the
// string record "END" = "END".
#pragma once

#include "datautils/datainputstreamex.h"
#include "dovet/dvvariantarray.h"

#include <wx/confbase.h>
#include <wx/datstrm.h>
#include <wx/variant.h>

/// The framework's binary input stream: a data input stream that also reads
/// strings of the older 8-bit form (ReadStringEx).
class dvDataInputStream : public wxDataInputStreamEx
{
public:
    dvDataInputStream(wxInputStream& stream, const wxMBConv& conv = wxConvUTF8)
        : wxDataInputStreamEx(stream, conv)
    {
    }
};

/// Writes one record; false, with nothing written, for types other than
/// "string", "long", "bool" and "double".
bool dvWriteAttributeValue(const wxVariant& variant, wxDataOutputStream& stream);
/// Writes the end record.
bool dvWriteAttributeEnd(wxDataOutputStream& stream);

/// Reads one record into variant. True for an ordinary record. False at the
/// end record (ok set to true; the variant holds it), and on an unknown type
/// code or a truncated or damaged record (ok set to false; the variant is
/// unchanged). utf8 selects how string values are read (ReadStringEx).
bool dvReadAttributeValue(wxVariant& variant, dvDataInputStream& stream, bool utf8, bool* ok = nullptr);
/// The same on a plain data stream, with string values read as UTF-8.
bool dvReadAttributeValue(wxVariant& variant, wxDataInputStream& stream);

/// The variant's value as a long: a long, a bool (1 or 0), a string that is a
/// whole number, or another type wxVariant converts. False, without the
/// assertion wxVariant::GetLong raises, for anything else: attribute values
/// come from files.
bool dvVariantToLong(const wxVariant& variant, long& value);

/// Writes the variant into the store's current group under its own name,
/// with the store's typed value; false for other variant types.
bool dvSaveAttributeValue(const wxVariant& variant, wxConfigBase& config);

/// Appends one named variant per entry of the store's current group (not its
/// subgroups), typed as the store reports the entry. A store that records
/// no types (wxFileConfig) reports every entry as a string, so a long saved
/// as 42 comes back as the string "42": readers convert with
/// wxVariant::Convert. False at the first entry that cannot be read, keeping
/// the variants appended before it.
bool dvLoadAttributeValues(dvVariantArray& attributes, wxConfigBase& config);
