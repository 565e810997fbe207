// The per-pass context of layout and drawing, and the handlers that give
// objects display-only (virtual) attributes and text.
#pragma once

#include <wx/dynarray.h>
#include <wx/list.h>
#include <wx/object.h>
#include <wx/string.h>

#include "richtext/richtextattr.h"

class wxRichTextBuffer;
class wxRichTextObject;
class wxRichTextPlainText;

/**
    Supplies virtual attributes and virtual text: presentation-only overlays
    (a highlight, a replacement text of the same length) that never change the
    stored document. Handlers are registered in the buffer's class-wide list
    and asked in list order.
*/
class wxRichTextDrawingHandler : public wxObject
{
    wxDECLARE_CLASS(wxRichTextDrawingHandler);

public:
    wxRichTextDrawingHandler(const wxString& name = wxEmptyString) : m_name(name) {}
    ~wxRichTextDrawingHandler() override {}

    /// Whether the handler has virtual attributes for the object.
    virtual bool HasVirtualAttributes(wxRichTextObject* obj) const = 0;
    /// Applies the handler's attributes for the object into `attr`.
    virtual bool GetVirtualAttributes(wxRichTextAttr& attr, wxRichTextObject* obj) const = 0;
    /// The number of character positions of a run that carry their own attributes.
    virtual int GetVirtualSubobjectAttributesCount(wxRichTextObject* obj) const = 0;
    /// Fills parallel arrays of character indexes within the run's text and
    /// their attributes; returns the count (0 for none).
    virtual int GetVirtualSubobjectAttributes(wxRichTextObject* obj, wxArrayInt& positions,
                                              wxRichTextAttrArray& attributes) const = 0;
    /// Whether the handler replaces the run's displayed text.
    virtual bool HasVirtualText(const wxRichTextPlainText* obj) const = 0;
    /// Writes the replacement text.
    virtual bool GetVirtualText(const wxRichTextPlainText* obj, wxString& text) const = 0;

    void SetName(const wxString& name) { m_name = name; }
    const wxString& GetName() const { return m_name; }

    /**
        The storage of the class-wide list of registered drawing handlers, in
        registration order. wxRichTextBuffer's drawing-handler registry
        (GetDrawingHandlers, AddDrawingHandler, ...) keeps its entries here, so
        that drawing contexts can walk them without knowing the buffer.
    */
    static wxList& GetHandlerList();

protected:
    wxString m_name;
};

/**
    What layout and drawing passes need to know about display options: the
    buffer being drawn, whether virtual attributes and images are shown,
    whether images load late, and whether a layout pass is running.
*/
class wxRichTextDrawingContext : public wxObject
{
    wxDECLARE_CLASS(wxRichTextDrawingContext);

public:
    /// A context for one pass over `buffer` (may be null) with the default
    /// switches: virtual attributes and images on, delayed loading off.
    wxRichTextDrawingContext(wxRichTextBuffer* buffer);

    void Init();

    // The virtual-attribute queries. Each answers "nothing" (false, empty
    // attributes, 0) while virtual attributes are disabled; otherwise it asks
    // the registered drawing handlers in list order.

    /// True at the first handler that has attributes for the object.
    bool HasVirtualAttributes(wxRichTextObject* obj) const;
    /// Empty attributes over which every handler that has attributes for the
    /// object applies them in turn, so later handlers override earlier ones.
    wxRichTextAttr GetVirtualAttributes(wxRichTextObject* obj) const;
    /// Applies the object's virtual attributes onto `attr`; false, leaving
    /// `attr` untouched, when there are none.
    bool ApplyVirtualAttributes(wxRichTextAttr& attr, wxRichTextObject* obj) const;
    /// The first count greater than 0.
    int GetVirtualSubobjectAttributesCount(wxRichTextObject* obj) const;
    /// At the first handler that returns a non-zero count, the number of
    /// entries in `positions`.
    int GetVirtualSubobjectAttributes(wxRichTextObject* obj, wxArrayInt& positions,
                                      wxRichTextAttrArray& attributes) const;
    /// True at the first handler that replaces the run's text.
    bool HasVirtualText(const wxRichTextPlainText* obj) const;
    /// True at the first handler that supplies a text (left in `text`).
    bool GetVirtualText(const wxRichTextPlainText* obj, wxString& text) const;

    void EnableVirtualAttributes(bool enable) { m_enableVirtualAttributes = enable; }
    bool GetVirtualAttributesEnabled() const { return m_enableVirtualAttributes; }

    void EnableImages(bool enable) { m_enableImages = enable; }
    bool GetImagesEnabled() const { return m_enableImages; }

    void EnableDelayedImageLoading(bool enable) { m_enableDelayedImageLoading = enable; }
    bool GetDelayedImageLoading() const { return m_enableDelayedImageLoading; }

    /// Set by layout code while a layout pass runs; false while drawing.
    void SetLayingOut(bool layingOut) { m_layingOut = layingOut; }
    bool GetLayingOut() const { return m_layingOut; }

    wxRichTextBuffer* GetBuffer() const { return m_buffer; }

    wxRichTextBuffer* m_buffer;
    bool m_enableVirtualAttributes;
    bool m_enableImages;
    bool m_enableDelayedImageLoading;
    bool m_layingOut;
};
