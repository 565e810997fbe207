// The convenience object most writers and readers of named-value record
// blocks use.
#pragma once

#include <wx/datstrm.h>
#include <wx/stream.h>
#include <wx/string.h>
#include <wx/variant.h>

/// Writes typed named values and reads them back, one record at a time,
/// through the registry of value handlers. Holds non-owning pointers to one
/// pair of streams: the output pair when made for writing, the input pair
/// when made for reading.
///
/// A reader keeps one variant, calls Read until it returns false and
/// dispatches on the variant's name, passing over names it does not know. A
/// writer calls the typed Write overloads and finishes with WriteEnd.
class wxDataStreamHelper
{
public:
    wxDataStreamHelper() { Init(); }
    wxDataStreamHelper(wxOutputStream& stream, wxDataOutputStream& dataStream);
    wxDataStreamHelper(wxInputStream& stream, wxDataInputStream& dataStream);

    void Init();

    /// Reads one record into variant. False without an input pair, when the
    /// record cannot be read (end of stream, damage, unclaimed type) and at
    /// the end record, which is consumed.
    bool Read(wxVariant& variant);

    bool Write(const wxVariant& variant);
    bool Write(const wxString& value, const wxString& name);
    // A string literal would otherwise convert to bool before wxString.
    bool Write(const char* value, const wxString& name) { return Write(wxString(value), name); }
    bool Write(const wchar_t* value, const wxString& name) { return Write(wxString(value), name); }
    /// Writes nothing and succeeds when value is empty.
    bool WriteIfNotEmpty(const wxString& value, const wxString& name);
    bool Write(double value, const wxString& name);
    bool Write(long value, const wxString& name);
    bool Write(int value, const wxString& name);
    bool Write(bool value, const wxString& name);
    /// Writes the end record: a "string" record named "*END*" holding "*END*".
    bool WriteEnd();

    /// True for the end record: type "string", name and value "*END*".
    static bool IsEndRecord(const wxVariant& variant);

    wxOutputStream* GetOutputStream() const { return m_outputStream; }
    wxDataOutputStream* GetDataOutputStream() const { return m_dataOutputStream; }
    wxInputStream* GetInputStream() const { return m_inputStream; }
    wxDataInputStream* GetDataInputStream() const { return m_dataInputStream; }

private:
    wxOutputStream* m_outputStream;
    wxDataOutputStream* m_dataOutputStream;
    wxInputStream* m_inputStream;
    wxDataInputStream* m_dataInputStream;
};
