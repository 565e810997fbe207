// wxRichTextField and wxRichTextFieldTypeStandard: objects whose look and
// behaviour come from a field type registered by name, and the standard type
// that draws a field as a labelled box, a tag or a bitmap.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>

#include "richtext/richtextfieldtype.h"
#include "richtext/richtextparagraphlayoutbox.h"

/**
    A field: a box in a paragraph whose drawing, layout, measuring, editing
    and updating are done by the field type registered under its type name
    (wxRichTextBuffer::AddFieldType). The type name is the object's
    "FieldType" property; all other properties belong to the type.

    A field whose type is not registered draws, lays out and measures as a
    standard rectangle labelled "unknown field <name>", and draws correctly
    as soon as its type is registered.
*/
class wxRichTextField : public wxRichTextParagraphLayoutBox
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextField);

public:
    explicit wxRichTextField(const wxString& fieldType = wxEmptyString,
                             wxRichTextObject* parent = nullptr);
    wxRichTextField(const wxRichTextField& field);

    wxRichTextField& operator=(const wxRichTextField& field)
    {
        if (this != &field)
            Copy(field);
        return *this;
    }

    // Overrides: passed to the field type.

    bool Draw(wxDC& dc, wxRichTextDrawingContext& context, const wxRichTextRange& range,
              const wxRichTextSelection& selection, const wxRect& rect, int descent,
              int style) override;

    bool Layout(wxDC& dc, wxRichTextDrawingContext& context, const wxRect& rect,
                const wxRect& parentRect, int style) override;

    bool GetRangeSize(const wxRichTextRange& range, wxSize& size, int& descent, wxDC& dc,
                      wxRichTextDrawingContext& context, int flags,
                      const wxPoint& position = wxPoint(0, 0),
                      const wxSize& parentSize = wxDefaultSize,
                      wxArrayInt* partialExtents = nullptr) const override;

    /** A top-level field numbers its content as a container does; any other
        field takes exactly one position. Either way the field is one
        position in its paragraph. */
    void CalculateRange(long start, long& end) override;

    /// The type's answer; true when the type is not registered.
    bool IsTopLevel() const override;

    bool AcceptsFocus() const override { return false; }

    /** A field stands for what its type shows, not for children of its
        own: it is never an empty leftover that merging runs may drop. */
    bool IsEmpty() const override { return false; }

    bool CanEditProperties() const override;
    bool EditProperties(wxWindow* parent, wxRichTextBuffer* buffer) override;
    wxString GetPropertiesMenuLabel() const override;

    wxString GetXMLNodeName() const override { return wxS("field"); }

    wxRichTextObject* Clone() const override { return new wxRichTextField(*this); }

    // Added virtual operations.

    /// Asks the type to bring the field up to date; false when nothing
    /// changed or the type is not registered.
    virtual bool UpdateField(wxRichTextBuffer* buffer);

    // Accessors.

    /// Copies the box, then lets the field update itself for its buffer.
    void Copy(const wxRichTextField& field);

    void SetFieldType(const wxString& fieldType);
    wxString GetFieldType() const;

    /// The registered type of the field, or null.
    wxRichTextFieldType* FindFieldType() const;
};

/// Display styles of the standard field type.
enum
{
    wxRICHTEXT_FIELD_STYLE_COMPOSITE = 0x01, ///< a container of its own paragraphs
    wxRICHTEXT_FIELD_STYLE_RECTANGLE = 0x02, ///< a rounded rectangle round the label
    wxRICHTEXT_FIELD_STYLE_NO_BORDER = 0x04, ///< the label or bitmap alone
    wxRICHTEXT_FIELD_STYLE_START_TAG = 0x08, ///< a five-sided shape pointing right
    wxRICHTEXT_FIELD_STYLE_END_TAG = 0x10    ///< a five-sided shape pointing left
};

/**
    The standard field type: draws a field as a label (or a bitmap) in a
    rounded rectangle, a start tag, an end tag or without a border. A
    composite field is left to its content: Layout and Draw decline it and
    GetRangeSize measures its paragraphs.
*/
class wxRichTextFieldTypeStandard : public wxRichTextFieldType
{
    wxDECLARE_CLASS(wxRichTextFieldTypeStandard);

public:
    wxRichTextFieldTypeStandard();
    wxRichTextFieldTypeStandard(const wxString& name, const wxString& label, int displayStyle);
    wxRichTextFieldTypeStandard(const wxString& name, const wxBitmap& bitmap, int displayStyle);
    wxRichTextFieldTypeStandard(const wxRichTextFieldTypeStandard& field);

    wxRichTextFieldTypeStandard& operator=(const wxRichTextFieldTypeStandard& field)
    {
        if (this != &field)
            Copy(field);
        return *this;
    }

    void Init();

    /// The name, label, display style, font, colours, paddings, margins and
    /// bitmap.
    void Copy(const wxRichTextFieldTypeStandard& field);

    // Overrides.

    bool Draw(wxRichTextField* obj, wxDC& dc, wxRichTextDrawingContext& context,
              const wxRichTextRange& range, const wxRichTextSelection& selection,
              const wxRect& rect, int descent, int style) override;

    /// The size below becomes the field's cached, minimum and maximum size.
    bool Layout(wxRichTextField* obj, wxDC& dc, wxRichTextDrawingContext& context,
                const wxRect& rect, const wxRect& parentRect, int style) override;

    bool GetRangeSize(wxRichTextField* obj, const wxRichTextRange& range, wxSize& size,
                      int& descent, wxDC& dc, wxRichTextDrawingContext& context, int flags,
                      const wxPoint& position = wxPoint(0, 0),
                      const wxSize& parentSize = wxDefaultSize,
                      wxArrayInt* partialExtents = nullptr) const override;

    /// True for the composite style alone.
    bool IsTopLevel(wxRichTextField* obj) const override;

    /** The bitmap, or the label ("??" when empty) in the type's font, with
        margins and padding, the border and a tag's point. */
    virtual wxSize GetSize(wxRichTextField* obj, wxDC& dc, wxRichTextDrawingContext& context,
                           int style) const;

    // Accessors.

    void SetLabel(const wxString& label) { m_label = label; }
    const wxString& GetLabel() const { return m_label; }

    void SetDisplayStyle(int displayStyle) { m_displayStyle = displayStyle; }
    int GetDisplayStyle() const { return m_displayStyle; }

    void SetFont(const wxFont& font) { m_font = font; }
    const wxFont& GetFont() const { return m_font; }

    void SetTextColour(const wxColour& colour) { m_textColour = colour; }
    const wxColour& GetTextColour() const { return m_textColour; }

    void SetBorderColour(const wxColour& colour) { m_borderColour = colour; }
    const wxColour& GetBorderColour() const { return m_borderColour; }

    void SetBackgroundColour(const wxColour& colour) { m_backgroundColour = colour; }
    const wxColour& GetBackgroundColour() const { return m_backgroundColour; }

    void SetVerticalPadding(int padding) { m_verticalPadding = padding; }
    int GetVerticalPadding() const { return m_verticalPadding; }

    void SetHorizontalPadding(int padding) { m_horizontalPadding = padding; }
    int GetHorizontalPadding() const { return m_horizontalPadding; }

    void SetHorizontalMargin(int margin) { m_horizontalMargin = margin; }
    int GetHorizontalMargin() const { return m_horizontalMargin; }

    void SetVerticalMargin(int margin) { m_verticalMargin = margin; }
    int GetVerticalMargin() const { return m_verticalMargin; }

    void SetBitmap(const wxBitmap& bitmap) { m_bitmap = bitmap; }
    const wxBitmap& GetBitmap() const { return m_bitmap; }

protected:
    wxString m_label;
    int m_displayStyle;
    wxFont m_font;
    wxColour m_textColour;
    wxColour m_borderColour;
    wxColour m_backgroundColour;
    int m_verticalPadding;
    int m_horizontalPadding;
    int m_horizontalMargin;
    int m_verticalMargin;
    wxBitmap m_bitmap;
};
