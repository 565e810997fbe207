#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTIMAGEINFO_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTIMAGEINFO_H

// The non-visual properties of a picture (alternative text, title, link,
// identifier, class, name, an SVG alternative, the preserve-format flag)
// moved between the picture's property list (the current form), an older
// "image-properties" special object (where sizes and paddings were texts
// with units) and the picture's standard box attributes.

#include "richtext/richtextattr.h"
#include "richtext/richtextproperties.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxRichTextObject;
class wxRichTextSpecialObject;

class wxRichTextImageInfo
{
public:
    wxRichTextImageInfo() { Init(); }
    explicit wxRichTextImageInfo(const wxRichTextSpecialObject& special);
    // From a picture's (image or image field) properties.
    explicit wxRichTextImageInfo(wxRichTextObject* picture);
    virtual ~wxRichTextImageInfo() = default;

    void Init();
    bool Eq(const wxRichTextImageInfo& info) const;
    bool operator==(const wxRichTextImageInfo& info) const { return Eq(info); }

    // The current form: the object's property list.
    static bool PropertiesToInfo(const wxRichTextProperties& props, wxRichTextImageInfo& info,
                                 wxRichTextObject* obj);
    bool PropertiesToInfo(const wxRichTextProperties& props, wxRichTextObject* obj)
    {
        return PropertiesToInfo(props, *this, obj);
    }
    static bool InfoToProperties(const wxRichTextImageInfo& info, wxRichTextProperties& props,
                                 wxRichTextObject* obj);
    bool InfoToProperties(wxRichTextProperties& props, wxRichTextObject* obj) const
    {
        return InfoToProperties(*this, props, obj);
    }

    // The older form: every value a text of an "image-properties" object.
    void CopyFrom(const wxRichTextSpecialObject& special);
    void CopyTo(wxRichTextSpecialObject& special) const;
    // Brings a picture to the current form.
    void CopyTo(wxRichTextObject* picture) const;

    // The old dimensions as box attributes (paddings, sizes, size limits,
    // float from the alignment); empty ones leave the attribute alone.
    static bool ConvertToStandardAttributes(const wxRichTextImageInfo& info, wxRichTextAttr& attr);
    static bool ConvertToStandardAttributes(const wxRichTextImageInfo& info, wxRichTextObject* obj);
    // "12mm", "1.5cm", "2in", "90%", "400" (pixels): false for empty text.
    static bool ConvertDimension(const wxString& text, wxTextAttrDimension& dim);
    // The same as a value and a code: 0 empty, 1 tenths of a millimetre,
    // 2 percent, 3 pixels.
    static int ConvertStringToDimension(const wxString& text, int& value);

    bool HasOldDimensions() const;
    void EmptyOldDimensions();

    const wxString& GetAlignment() const { return m_alignment; }
    const wxString& GetURL() const { return m_url; }
    void SetURL(const wxString& url) { m_url = url; }
    const wxString& GetAltText() const { return m_altText; }
    void SetAltText(const wxString& text) { m_altText = text; }
    const wxString& GetTitle() const { return m_title; }
    void SetTitle(const wxString& title) { m_title = title; }
    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    const wxString& GetId() const { return m_id; }
    void SetId(const wxString& id) { m_id = id; }
    const wxString& GetClass() const { return m_class; }
    void SetClass(const wxString& cls) { m_class = cls; }
    const wxString& GetSVG() const { return m_svg; }
    bool GetPreserveOriginalFormat() const { return m_preserveOriginalFormat; }
    void SetPreserveOriginalFormat(bool preserve) { m_preserveOriginalFormat = preserve; }
    const wxString& GetEmbeddedObjectName() const { return m_embeddedObjectName; }
    void SetEmbeddedObjectName(const wxString& name) { m_embeddedObjectName = name; }
    const wxRichTextProperties& GetProperties() const { return m_properties; }
    wxRichTextProperties& GetProperties() { return m_properties; }
    const wxSize& GetOriginalPixelSize() const { return m_originalPixelSize; }

protected:
    wxString m_leftPadding;
    wxString m_rightPadding;
    wxString m_topPadding;
    wxString m_bottomPadding;
    wxString m_altText;
    wxString m_title;
    wxString m_url;
    wxString m_alignment;
    wxString m_width;
    wxString m_height;
    wxString m_maxWidth;
    wxString m_maxHeight;
    wxString m_name;
    wxString m_class;
    wxString m_svg;
    wxString m_embeddedObjectName;
    wxString m_id;
    bool m_preserveOriginalFormat = false;
    wxRichTextProperties m_properties;
    wxSize m_originalPixelSize{-1, -1};
};

#endif
