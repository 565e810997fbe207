#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTIMAGEFIELD_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTIMAGEFIELD_H

// A field that can show a picture and carries XML documents of named kinds
// (an SVG drawing, a MathML formula) beside it. The picture's file bytes
// live in the field's own image block; the attributes that size the
// picture are kept, as an attribute hex string, in the field's
// "Attributes" property, while the field's own attributes serve its text
// form. Drawing the picture belongs to the embedded-objects subsystem.

#include "richtext/richtextfield.h"
#include "richtext/richtextimageblock.h"

#include <wx/arrstr.h>
#include <wx/gdicmn.h>

class wxRichTextImageField : public wxRichTextField
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextImageField);

public:
    explicit wxRichTextImageField(const wxString& fieldType = wxEmptyString,
                                  wxRichTextObject* parent = nullptr);
    wxRichTextImageField(const wxRichTextImageField& field);
    wxRichTextImageField& operator=(const wxRichTextImageField& field)
    {
        if (this != &field)
            Copy(field);
        return *this;
    }

    // The base field, then the image block, original size and XML payloads.
    void Copy(const wxRichTextImageField& field);
    wxRichTextObject* Clone() const override { return new wxRichTextImageField(*this); }

    // A picture field is never empty, even without text.
    bool IsEmpty() const override { return false; }
    wxString GetXMLNodeName() const override { return wxS("image-field"); }

    wxRichTextImageBlock& GetImageBlock() { return m_imageBlock; }
    const wxRichTextImageBlock& GetImageBlock() const { return m_imageBlock; }
    // (-1, -1) until the picture has been measured.
    const wxSize& GetOriginalImageSize() const { return m_originalImageSize; }
    void SetOriginalImageSize(const wxSize& size) { m_originalImageSize = size; }

    // Replaces the payload of `type` when present, else appends the pair.
    void SetXML(const wxString& content, const wxString& type);
    // Empty when there is no payload of that kind.
    wxString GetXML(const wxString& type) const;
    bool HasXMLType(const wxString& type) const { return m_xmlContentTypes.Index(type) != wxNOT_FOUND; }
    const wxArrayString& GetXMLContent() const { return m_xmlContent; }
    const wxArrayString& GetXMLContentTypes() const { return m_xmlContentTypes; }

    // The picture's attributes from the "Attributes" property (default
    // attributes when there are none), and storing them there.
    wxRichTextAttr GetAttributesFromProperties() const;
    void SetAttributesToProperties(const wxRichTextAttr& attr);
    // The field's own attributes become the picture's; without picture
    // data their box part is cleared.
    void UpdateAttributesForKindOfContent();

private:
    wxRichTextImageBlock m_imageBlock;
    wxSize m_originalImageSize{-1, -1};
    wxArrayString m_xmlContent;
    wxArrayString m_xmlContentTypes;
};

#endif
