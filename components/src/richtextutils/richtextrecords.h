// Style and attribute records: the free functions that go with the record
// writers and readers of RichTextUtilities (richtextutilities.h, "records").
//
// The typed-form entry points (kw...) are the same blocks in typed attribute
// records, as the style-sheet database and the tools database keep them.
// The AddAttribute writers put one value kind under a record name; the
// binary buffer format uses them too.
#pragma once

#include "richtext/richtextattr.h"

#include <wx/colour.h>
#include <wx/string.h>

class wxInputStream;
class wxOutputStream;
class wxDataOutputStream;
class wxDataInputStreamEx;
class wxStringTable;
class wxRichTextStyleSheet;
class wxRichTextStyleDefinition;
class wxVariant;

// Typed-form entry points: the RichTextUtilities functions with the form
// flag false.
bool kwWriteRichTextStyleSheet(wxRichTextStyleSheet* sheet, wxOutputStream& stream, wxDataOutputStream& dataStream);
bool kwWriteRichTextStyle(wxRichTextStyleDefinition* def, wxOutputStream& stream, wxDataOutputStream& dataStream);
bool kwWriteRichTextAttributes(const wxRichTextAttr& attr, wxOutputStream& stream, wxDataOutputStream& dataStream);
bool kwWriteRichTextBoxAttributes(const wxRichTextAttr& attr, wxOutputStream& stream,
                                  wxDataOutputStream& dataStream);
bool kwReadRichTextStyleSheet(wxRichTextStyleSheet* sheet, wxInputStream& stream, wxDataInputStreamEx& dataStream,
                              bool utf8, wxStringTable* fontTable);
wxRichTextStyleDefinition* kwReadRichTextStyle(wxInputStream& stream, wxDataInputStreamEx& dataStream, bool utf8);
bool kwReadRichTextAttributes(wxRichTextAttr& attr, wxInputStream& stream, wxDataInputStreamEx& dataStream,
                              bool utf8);
bool kwReadRichTextBoxAttributes(wxRichTextAttr& attr, wxInputStream& stream, wxDataInputStreamEx& dataStream,
                                 bool utf8);

// One value kind under a record name, in the form namedValueForm selects.

/// One string record.
bool AddAttribute(wxOutputStream& stream, wxDataOutputStream& dataStream, const wxString& name,
                  const wxString& value, bool namedValueForm);
/// One long record.
bool AddAttribute(wxOutputStream& stream, wxDataOutputStream& dataStream, const wxString& name, int value,
                  bool namedValueForm);
/// One string record: "#" and two upper-case hex digits each for red, green
/// and blue.
bool AddAttribute(wxOutputStream& stream, wxDataOutputStream& dataStream, const wxString& name,
                  const wxColour& colour, bool namedValueForm);
/// The dimension as "value,flags", only when it is valid.
bool AddAttribute(wxOutputStream& stream, wxDataOutputStream& dataStream, const wxString& name,
                  const wxTextAttrDimension& dim, bool namedValueForm);
/// name + "-left", "-right", "-top", "-bottom", each only when valid.
bool AddAttribute(wxOutputStream& stream, wxDataOutputStream& dataStream, const wxString& name,
                  const wxTextAttrDimensions& dims, bool namedValueForm);
/// name + "-style" (when set), "-colour" (when set), "-width" (when valid).
bool AddAttribute(wxOutputStream& stream, wxDataOutputStream& dataStream, const wxString& name,
                  const wxTextAttrBorder& border, bool namedValueForm);
/// The single-border records for name + "-left", "-right", "-top", "-bottom".
bool AddAttribute(wxOutputStream& stream, wxDataOutputStream& dataStream, const wxString& name,
                  const wxTextAttrBorders& borders, bool namedValueForm);

/// A record's value as a long (0 when it is none) and as text (empty when
/// it has none), whatever type a damaged or foreign stream gave it.
long wxRichTextRecordLong(const wxVariant& record);
wxString wxRichTextRecordString(const wxVariant& record);

/** The dimension of a "value,flags" string: the integer before the first
    ",", and exactly the flags after it (16 bits), or none without a ",". */
wxTextAttrDimension wxRichTextParseDimension(const wxString& text);

/// 0 for the empty string, else the packed value of the colour it names.
unsigned long wxRichTextColourStringToLong(const wxString& text);
