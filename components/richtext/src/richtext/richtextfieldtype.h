// wxRichTextFieldType: the named type that measures, draws and updates every
// field of that type. Types are registered with the buffer by name.
#pragma once

#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

#include "richtext/richtextrange.h"

class wxDC;
class wxWindow;
class wxRichTextBuffer;
class wxRichTextDrawingContext;
class wxRichTextField;
class wxRichTextSelection;

/**
    The behaviour of one kind of field. A field stores only its type name
    (its "FieldType" property) and its properties; every request it receives
    is passed to the type registered under that name
    (wxRichTextBuffer::AddFieldType, FindFieldType).
*/
class wxRichTextFieldType : public wxObject
{
    wxDECLARE_ABSTRACT_CLASS(wxRichTextFieldType);

public:
    explicit wxRichTextFieldType(const wxString& name = wxEmptyString) : m_name(name) {}
    wxRichTextFieldType(const wxRichTextFieldType& fieldType) : wxObject() { Copy(fieldType); }

    wxRichTextFieldType& operator=(const wxRichTextFieldType& fieldType)
    {
        Copy(fieldType);
        return *this;
    }

    void Copy(const wxRichTextFieldType& fieldType) { m_name = fieldType.m_name; }

    // Virtual operations, in slot order.

    virtual bool Draw(wxRichTextField* obj, wxDC& dc, wxRichTextDrawingContext& context,
                      const wxRichTextRange& range, const wxRichTextSelection& selection,
                      const wxRect& rect, int descent, int style) = 0;

    virtual bool Layout(wxRichTextField* obj, wxDC& dc, wxRichTextDrawingContext& context,
                        const wxRect& rect, const wxRect& parentRect, int style) = 0;

    virtual bool GetRangeSize(wxRichTextField* obj, const wxRichTextRange& range, wxSize& size,
                              int& descent, wxDC& dc, wxRichTextDrawingContext& context,
                              int flags, const wxPoint& position = wxPoint(0, 0),
                              const wxSize& parentSize = wxDefaultSize,
                              wxArrayInt* partialExtents = nullptr) const = 0;

    virtual bool CanEditProperties(wxRichTextField* WXUNUSED(obj)) const { return false; }

    virtual bool EditProperties(wxRichTextField* WXUNUSED(obj), wxWindow* WXUNUSED(parent),
                                wxRichTextBuffer* WXUNUSED(buffer))
    {
        return false;
    }

    virtual wxString GetPropertiesMenuLabel(wxRichTextField* WXUNUSED(obj)) const
    {
        return wxEmptyString;
    }

    /// Brings the field's content up to date; false when nothing changed.
    virtual bool UpdateField(wxRichTextBuffer* WXUNUSED(buffer), wxRichTextField* WXUNUSED(obj))
    {
        return false;
    }

    /// Whether fields of this type hold paragraphs of their own.
    virtual bool IsTopLevel(wxRichTextField* WXUNUSED(obj)) const { return true; }

    void SetName(const wxString& name) { m_name = name; }
    const wxString& GetName() const { return m_name; }

protected:
    wxString m_name;
};
