// Value-type handlers and the registry that writes and reads named-value
// records: a type name, a name and a value, through the toolkit's data
// streams in their default settings (little-endian integers, 10-byte
// extended doubles, u32-counted UTF-8 strings).
#pragma once

#include <wx/datstrm.h>
#include <wx/list.h>
#include <wx/module.h>
#include <wx/object.h>
#include <wx/stream.h>
#include <wx/variant.h>

// Lists nest records inside records. Deeper nesting than this is refused on
// writing and on reading, so a damaged or hostile stream cannot exhaust the
// stack.
constexpr int wxVARIANT_MAX_NESTING = 64;

// Lists, arrays of strings and other collections count their elements in 16
// bits; a larger collection is refused before anything is written.
constexpr size_t wxVARIANT_MAX_ELEMENTS = 65535;

/// Turns the values of some variant types into bytes and back. A handler
/// reads and writes only the value bytes; the registry handles the type name
/// and the name. Both the plain and the data stream are passed because some
/// values write raw bytes; they always belong to the same stream.
///
/// Readers of collections must read their elements through
/// wxVariantHandlers::Read (which enforces the nesting limit), check each
/// primitive field with the wxReadRecord* functions of datainputstreamex.h,
/// and change the variant only once the whole value has been read.
class wxVariantHandler : public wxObject
{
public:
    explicit wxVariantHandler(const wxString& name = wxEmptyString) : m_name(name) {}
    virtual ~wxVariantHandler() {}

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }

    virtual bool ReadValue(const wxString& type, wxVariant& variant, wxInputStream& stream,
                           wxDataInputStream& dataStream) = 0;
    virtual bool WriteValue(const wxVariant& variant, wxOutputStream& stream,
                            wxDataOutputStream& dataStream) = 0;
    virtual bool CanRead(wxInputStream& WXUNUSED(stream)) { return true; }
    virtual bool CanHandle(const wxString& type) = 0;
    virtual wxVariant GetDefaultValue(const wxString& type) = 0;

private:
    wxString m_name;

    wxDECLARE_ABSTRACT_CLASS(wxVariantHandler);
};

/// The process-wide registry of value handlers. It owns its handlers. Filled
/// at start-up by the handler modules, emptied at shut-down; used on the GUI
/// thread only.
class wxVariantHandlers
{
public:
    static void AddHandler(wxVariantHandler* handler);
    static void InsertHandler(wxVariantHandler* handler);
    static bool RemoveHandler(const wxString& name);
    static wxVariantHandler* FindHandlerByName(const wxString& name);
    static wxVariantHandler* FindHandlerByType(const wxString& type);
    static bool CanHandle(const wxString& type);

    /// Reads one record. The variant takes the record's name, then its
    /// value; false at the end of the stream, on a damaged or truncated
    /// record, a nesting deeper than wxVARIANT_MAX_NESTING or a type that no
    /// handler claims (the value bytes then stay unread).
    static bool Read(wxVariant& variant, wxInputStream& stream, wxDataInputStream& dataStream);

    /// Writes one record. Nothing reaches the stream unless the whole record
    /// could be written: a type no handler claims, anywhere in the value, or
    /// a collection too large for its count gives false and leaves the
    /// stream unchanged. False also when the stream reports an error.
    static bool Write(const wxVariant& variant, wxOutputStream& stream, wxDataOutputStream& dataStream);

    static wxVariant GetDefaultValue(const wxString& type);

    static void InitStandardHandlers();
    static void CleanUpHandlers();

    static const wxList& GetHandlers() { return sm_handlers; }

private:
    static wxList sm_handlers;
};

/// The handler of the toolkit's own value types: "string", "null", "list",
/// "stringlist" (read only), "arrstring", "long", "double", "bool", "char",
/// "void*" and "datetime".
class wxStandardVariantHandler : public wxVariantHandler
{
public:
    explicit wxStandardVariantHandler(const wxString& name = wxT("Standard wxVariant handler"))
        : wxVariantHandler(name) {}

    bool ReadValue(const wxString& type, wxVariant& variant, wxInputStream& stream,
                   wxDataInputStream& dataStream) override;
    bool WriteValue(const wxVariant& variant, wxOutputStream& stream,
                    wxDataOutputStream& dataStream) override;
    bool CanHandle(const wxString& type) override;
    wxVariant GetDefaultValue(const wxString& type) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxStandardVariantHandler);
};

/// Registers the standard handler at start-up and deletes every handler at
/// shut-down.
///
/// Anchoring: this module lives in the same object file as the registry, so
/// any program that reads or writes records links it. A handler module in
/// another file of a static library is dropped by the linker unless
/// something references that file: put wxFORCE_LINK_THIS_MODULE(name) in the
/// handler's .cpp and add wxFORCE_LINK_MODULE(name) to the list of handler
/// modules at the top of varianthandlers.cpp, so that using the registry
/// links every handler.
class wxVariantHandlersModule : public wxModule
{
public:
    wxVariantHandlersModule() {}
    bool OnInit() override;
    void OnExit() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxVariantHandlersModule);
};

bool wxReadVariant(wxVariant& variant, wxInputStream& stream, wxDataInputStream& dataStream);
bool wxWriteVariant(const wxVariant& variant, wxOutputStream& stream, wxDataOutputStream& dataStream);

/// Write or read one record through a UTF-8 data stream laid over the
/// stream. Success is not reported; check the stream's state.
wxOutputStream& operator<<(wxOutputStream& stream, const wxVariant& variant);
wxInputStream& operator>>(wxInputStream& stream, wxVariant& variant);
