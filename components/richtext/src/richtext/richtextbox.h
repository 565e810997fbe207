// wxRichTextBox: a text box, a paragraph layout box placed inside a
// paragraph like a character-sized object.
#pragma once

#include "richtext/richtextparagraphlayoutbox.h"

/**
    A text box: its own paragraphs and position space, with margins,
    borders, padding, size and floating placement from its box attributes.
    Table cells and tables are boxes too.
*/
class wxRichTextBox : public wxRichTextParagraphLayoutBox
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextBox);

public:
    explicit wxRichTextBox(wxRichTextObject* parent = nullptr);
    wxRichTextBox(const wxRichTextBox& obj);

    wxRichTextBox& operator=(const wxRichTextBox& obj)
    {
        if (this != &obj)
            Copy(obj);
        return *this;
    }

    // Overrides.

    /// Nothing when the box is hidden; otherwise as a paragraph layout box.
    bool Draw(wxDC& dc, wxRichTextDrawingContext& context, const wxRichTextRange& range,
              const wxRichTextSelection& selection, const wxRect& rect, int descent,
              int style) override;

    wxString GetXMLNodeName() const override { return wxS("textbox"); }

    bool CanEditProperties() const override { return true; }

    /** Shows the object properties dialog for the box; on OK, applies its
        attributes through the buffer's control (with undo, replacing the
        box's attributes) when the control is editable. */
    bool EditProperties(wxWindow* parent, wxRichTextBuffer* buffer) override;

    wxString GetPropertiesMenuLabel() const override;

    wxRichTextObject* Clone() const override { return new wxRichTextBox(*this); }

    /// Copies the paragraph layout box.
    void Copy(const wxRichTextBox& obj);
};
