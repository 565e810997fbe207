// The formatting dialog over one rich-text object: the entry point that the
// image, box and table property commands open.
#pragma once

#include <wx/colourdata.h>
#include <wx/dialog.h>

#include "richtext/richtextattr.h"

class wxRichTextBuffer;
class wxRichTextCtrl;
class wxRichTextObject;

/**
    A dialog that edits a set of attributes, optionally those of one object.
    SetAttributes loads the attributes to edit; GetAttributes gives them back
    after ShowModal; ApplyStyle hands them to the object through the control.

    This form has no pages yet: it shows OK and Cancel and gives the
    attributes back as they were loaded. Pages for fonts, indents, borders,
    sizes and the rest plug in here.
*/
class wxRichTextFormattingDialog : public wxDialog
{
    wxDECLARE_CLASS(wxRichTextFormattingDialog);

public:
    wxRichTextFormattingDialog() {}
    wxRichTextFormattingDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize,
                               long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    virtual void SetAttributes(const wxRichTextAttr& attr) { m_attributes = attr; }
    virtual const wxRichTextAttr& GetAttributes() const { return m_attributes; }

    /// The object being edited, or null.
    void SetObject(wxRichTextObject* obj) { m_object = obj; }
    wxRichTextObject* GetObject() const { return m_object; }

    /** Sets the edited attributes on the object through the control with the
        set-style flags; false without an object or a control. */
    virtual bool ApplyStyle(wxRichTextCtrl* ctrl, int flags);

    /// The colour data (with its 16 custom colours) that every formatting
    /// dialog shares and starts its colour pickers from.
    static wxColourData& GetColourData() { return sm_colourData; }
    static void SetColourData(const wxColourData& colourData) { sm_colourData = colourData; }

protected:
    wxRichTextAttr m_attributes;
    wxRichTextObject* m_object = nullptr;

    static wxColourData sm_colourData;
};

/// The formatting dialog for the properties of one object.
class wxRichTextObjectPropertiesDialog : public wxRichTextFormattingDialog
{
    wxDECLARE_CLASS(wxRichTextObjectPropertiesDialog);

public:
    wxRichTextObjectPropertiesDialog(wxRichTextObject* obj, wxWindow* parent,
                                     wxWindowID id = wxID_ANY,
                                     const wxString& title = wxEmptyString,
                                     const wxPoint& pos = wxDefaultPosition,
                                     const wxSize& size = wxSize(400, 300),
                                     long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    /** Shows the dialog for obj under the given title and applies the result,
        with undo, through the control showing buffer; false when cancelled or
        when no editable control shows the buffer. */
    static bool EditObject(wxRichTextObject* obj, wxWindow* parent, wxRichTextBuffer* buffer,
                           const wxString& title);
};
