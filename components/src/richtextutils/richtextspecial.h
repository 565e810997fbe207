#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTSPECIAL_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTSPECIAL_H

// Special objects: ordinary rich-text objects (mostly fields) that carry an
// object name and named properties, either as properties on the object
// ("object-name", "FieldType" and the kind's own) or, in older documents,
// as an attribute URL "object:name='value';...". Also the container URL
// that packs a link, a bookmark, an EPUB type, a link style and a character
// style into one attribute URL.
//
// Only the record, its two stored forms, the queries over objects and an
// (initially empty) template registry live here; editors and writers of
// the individual kinds belong to the special-objects subsystem.

#include "richtext/richtextproperties.h"

#include <wx/string.h>

#include <memory>
#include <vector>

class wxRichTextAttr;
class wxRichTextObject;

class wxRichTextSpecialObject
{
public:
    wxRichTextSpecialObject() = default;
    // Parses an object URL; a malformed one leaves the object invalid.
    explicit wxRichTextSpecialObject(const wxString& url);
    // Reads the object's properties form, else its object URL; `name` is the
    // kind assumed when the object names none.
    wxRichTextSpecialObject(wxRichTextObject* obj, const wxString& name);

    bool Parse(const wxString& url);
    bool Parse(wxRichTextObject* obj);
    // The object URL form of the name and properties.
    wxString CreateURL();

    // "object-name" and "FieldType" = name, then every property.
    void TransferTo(wxRichTextProperties& props) const;
    // "object-name" becomes the name, every other entry a property.
    void TransferFrom(const wxRichTextProperties& props);
    // Stores the properties form on `obj`. An older object URL on it is
    // dropped; with `keepURL` the plain link it held stays as the URL.
    bool Apply(wxRichTextObject* obj, bool keepURL = true) const;

    bool IsValid() const { return m_valid; }
    void SetValid(bool valid) { m_valid = valid; }
    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    const wxRichTextProperties& GetProperties() const { return m_properties; }
    wxRichTextProperties& GetProperties() { return m_properties; }
    // Empty when absent.
    wxString GetProperty(const wxString& name) const;
    void SetProperty(const wxString& name, const wxString& value);

    // Starts with "object:".
    static bool IsSpecialObject(const wxString& url);
    static bool IsSpecialObject(const wxRichTextAttr& attr);
    // Not for plain text runs; of the named kind unless `name` is empty.
    static bool IsSpecialObject(wxRichTextObject* obj, const wxString& name = wxEmptyString);
    // A registered kind that keeps a buffer of its own.
    static bool IsBufferObject(wxRichTextObject* obj);

    // The "URL" entry of an object URL; any other text unchanged.
    static wxString GetActualURL(const wxString& url);
    // The object's "URL" property when present, else the actual URL of its
    // attribute URL; empty when there is none.
    static wxString GetActualURL(wxRichTextObject* obj);
    // An object URL with its "URL" entry replaced by `actual`; any other
    // text gives `actual`.
    static wxString SetActualURL(const wxString& url, const wxString& actual);
    // Stores `actual` where GetActualURL found it: the "URL" property when
    // the object has one, else the "URL" entry of its object URL, else its
    // attribute URL. False only for a null object.
    static bool SetActualURL(wxRichTextObject* obj, const wxString& actual);
    // The object's "Id" property when not empty, else the bookmark part of
    // its actual URL; empty when neither.
    static wxString GetBookmark(wxRichTextObject* obj);

private:
    bool m_valid = true;
    wxString m_name;
    wxRichTextProperties m_properties;
};

// What one kind of special object knows about its objects.
class wxRichTextSpecialObjectTemplate
{
public:
    explicit wxRichTextSpecialObjectTemplate(const wxString& name) : m_name(name) {}
    virtual ~wxRichTextSpecialObjectTemplate() = default;

    const wxString& GetName() const { return m_name; }
    virtual bool IsBufferObject(wxRichTextObject* WXUNUSED(obj)) const { return false; }
    // Turns an object of the older form into the field of this kind.
    virtual bool ConvertToField(wxRichTextObject* WXUNUSED(obj)) const { return false; }

private:
    wxString m_name;
};

// The kinds known to the application, by name.
class wxRichTextSpecialObjectTemplates
{
public:
    // Takes ownership.
    void AddObjectTemplate(wxRichTextSpecialObjectTemplate* t);
    // The first template of that name, or null.
    wxRichTextSpecialObjectTemplate* FindObjectTemplate(const wxString& name) const;
    size_t GetCount() const { return m_templates.size(); }
    void Clear() { m_templates.clear(); }

    static wxRichTextSpecialObjectTemplates* GetRichTextSpecialObjectTemplates();

private:
    std::vector<std::unique_ptr<wxRichTextSpecialObjectTemplate>> m_templates;
};

// A container URL: the plain link and the "bookmark:", "epubtype:",
// "linkstyle:" and "charstyle:" parts, joined by ";".
class wxRichTextURLParser
{
public:
    wxRichTextURLParser() = default;
    explicit wxRichTextURLParser(const wxString& url) { Parse(url); }
    // The container URL that the object's actual URL holds.
    explicit wxRichTextURLParser(wxRichTextObject* obj);

    void Clear();
    // False for an empty URL, else whether the result is valid.
    bool Parse(const wxString& url);
    // A bookmark or, failing that, a plain link.
    bool IsValid() const { return HasBookmark() || HasURL(); }
    wxString CreateContainerURL() const;

    const wxString& GetSource() const { return m_source; }
    const wxString& GetURL() const { return m_url; }
    void SetURL(const wxString& url) { m_url = url; }
    bool HasURL() const { return !m_url.empty(); }
    const wxString& GetBookmark() const { return m_bookmark; }
    void SetBookmark(const wxString& name) { m_bookmark = GetBookmarkName(name); }
    bool HasBookmark() const { return !m_bookmark.empty(); }
    const wxString& GetEpubType() const { return m_epubType; }
    void SetEpubType(const wxString& type) { m_epubType = type; }
    bool HasEpubType() const { return !m_epubType.empty(); }
    const wxString& GetLinkStyle() const { return m_linkStyle; }
    void SetLinkStyle(const wxString& style) { m_linkStyle = style; }
    bool HasLinkStyle() const { return !m_linkStyle.empty(); }
    const wxString& GetCharacterStyle() const { return m_characterStyle; }
    void SetCharacterStyle(const wxString& style) { m_characterStyle = style; }
    bool HasCharacterStyle() const { return !m_characterStyle.empty(); }

    // The text after the first "bookmark:", or `s` when it has none.
    static wxString GetBookmarkName(const wxString& s);

private:
    wxString m_source;
    wxString m_url;
    wxString m_bookmark;
    wxString m_epubType;
    wxString m_linkStyle;
    wxString m_characterStyle;
};

#endif
