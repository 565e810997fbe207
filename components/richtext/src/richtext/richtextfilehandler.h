// File handlers: the base of every loader and saver of rich-text buffers,
// and the plain-text handler.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

class wxInputStream;
class wxOutputStream;
class wxRichTextBuffer;

// Handler flags, set by the buffer before each load or save.
#define wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET 0x0001 ///< save and load the style sheet
#define wxRICHTEXT_HANDLER_CONVERT_FACENAMES 0x0100  ///< map common face names on loading

/**
    Loads buffers from and saves them to files and streams in one format. The
    buffer keeps the registered handlers in a class-wide list and chooses
    one by name, extension or type code.
*/
class wxRichTextFileHandler : public wxObject
{
    wxDECLARE_CLASS(wxRichTextFileHandler);

public:
    wxRichTextFileHandler(const wxString& name = wxEmptyString,
                          const wxString& ext = wxEmptyString, int type = 0)
        : m_name(name), m_extension(ext), m_type(type), m_flags(0), m_visible(true)
    {
    }

    /// DoLoadFile on the stream.
    bool LoadFile(wxRichTextBuffer* buffer, wxInputStream& stream)
    {
        return DoLoadFile(buffer, stream);
    }
    /// DoSaveFile on the stream.
    bool SaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream)
    {
        return DoSaveFile(buffer, stream);
    }

    // Virtual operations, in slot order.

    /// Reads the file in binary mode; false when it cannot be opened.
    virtual bool LoadFile(wxRichTextBuffer* buffer, const wxString& filename);

    /** Writes a temporary file beside the target and renames it over the
        target, so the old file survives any failure; false when the file
        cannot be written completely. */
    virtual bool SaveFile(wxRichTextBuffer* buffer, const wxString& filename);

    /// True when the file name's extension, in lower case, is the handler's.
    virtual bool CanHandle(const wxString& filename) const;

    virtual bool CanSave() const { return false; }
    virtual bool CanLoad() const { return false; }

    /// Whether the handler is offered in file dialogs.
    virtual bool IsVisible() const { return m_visible; }
    virtual void SetVisible(bool visible) { m_visible = visible; }

protected:
    virtual bool DoLoadFile(wxRichTextBuffer* buffer, wxInputStream& stream) = 0;
    virtual bool DoSaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream) = 0;

public:
    void SetName(const wxString& name) { m_name = name; }
    const wxString& GetName() const { return m_name; }

    void SetExtension(const wxString& ext) { m_extension = ext; }
    const wxString& GetExtension() const { return m_extension; }

    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }

    void SetFlags(int flags) { m_flags = flags; }
    int GetFlags() const { return m_flags; }

    void SetEncoding(const wxString& encoding) { m_encoding = encoding; }
    const wxString& GetEncoding() const { return m_encoding; }

protected:
    wxString m_name;
    wxString m_encoding;
    wxString m_extension;
    int m_type;
    int m_flags;
    bool m_visible;
};

/**
    Plain text. Loading takes UTF-8 (with or without a byte-order mark) or
    UTF-16 with a byte-order mark, and reads anything else as Latin-1; CR LF,
    LF and a lone CR each end a paragraph. Saving writes the buffer's text as
    UTF-8 without a byte-order mark, paragraphs separated by LF and forced
    line breaks written as LF.
*/
class wxRichTextPlainTextHandler : public wxRichTextFileHandler
{
    wxDECLARE_CLASS(wxRichTextPlainTextHandler);

public:
    wxRichTextPlainTextHandler(const wxString& name = wxS("Text"),
                               const wxString& ext = wxS("txt"), int type = 1)
        : wxRichTextFileHandler(name, ext, type)
    {
    }

    bool CanSave() const override { return true; }
    bool CanLoad() const override { return true; }

    /// The text of a plain-text file's bytes, as loading reads it.
    static wxString DecodeText(const char* data, size_t length);

protected:
    bool DoLoadFile(wxRichTextBuffer* buffer, wxInputStream& stream) override;
    bool DoSaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream) override;
};
