// wxRichTextBuffer: the root of every rich-text document, a paragraph layout
// box that also owns what belongs to the document as a whole.
#pragma once

#include <wx/list.h>

#include "richtext/richtextparagraphlayoutbox.h"
#include "richtext/richtextfonttable.h"

class wxRichTextRenderer;
class wxRichTextDrawingHandler;
class wxRichTextStyleSheet;

/**
    The root object of a rich-text document: a paragraph layout box with the
    document's style sheet (not owned), font table and scale factors, and the
    class-wide renderer, drawing handlers and floating layout mode.
*/
class wxRichTextBuffer : public wxRichTextParagraphLayoutBox
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextBuffer);

public:
    wxRichTextBuffer();
    wxRichTextBuffer(const wxRichTextBuffer& obj);
    virtual ~wxRichTextBuffer();

    wxRichTextBuffer& operator=(const wxRichTextBuffer& obj)
    {
        if (this != &obj)
            Copy(obj);
        return *this;
    }

    /// The initial state of the members.
    void Init();

    /** The layout box copy, then the style sheet pointer (shared), the
        dimension scale and the font scale. */
    void Copy(const wxRichTextBuffer& obj);

    wxRichTextObject* Clone() const override { return new wxRichTextBuffer(*this); }

    // Style sheet.

    wxRichTextStyleSheet* GetStyleSheet() const override { return m_styleSheet; }
    void SetStyleSheet(wxRichTextStyleSheet* styleSheet) { m_styleSheet = styleSheet; }

    // Fonts and scales.

    const wxRichTextFontTable& GetFontTable() const { return m_fontTable; }
    wxRichTextFontTable& GetFontTable() { return m_fontTable; }
    void SetFontTable(const wxRichTextFontTable& table) { m_fontTable = table; }

    /// The drawing scale (1.0 unscaled).
    double GetScale() const { return m_scale; }
    void SetScale(double scale) { m_scale = scale; }

    /// Stores the scale and passes it to the font table.
    void SetFontScale(double fontScale);
    double GetFontScale() const { return m_fontScale; }

    /// The factor applied to lengths in tenths of a millimetre relative to
    /// the display scale.
    double GetDimensionScale() const { return m_dimensionScale; }
    void SetDimensionScale(double dimScale) { m_dimensionScale = dimScale; }

    // Class-wide renderer.

    /// The renderer for bullets and text effects, or null.
    static wxRichTextRenderer* GetRenderer() { return sm_renderer; }
    /// Deletes the renderer held so far and keeps renderer (may be null).
    static void SetRenderer(wxRichTextRenderer* renderer);

    // Class-wide drawing handlers, asked in registration order.

    static wxList& GetDrawingHandlers();
    static void AddDrawingHandler(wxRichTextDrawingHandler* handler);
    static void InsertDrawingHandler(wxRichTextDrawingHandler* handler);
    /// Removes and deletes the handler of that name (any case); false when absent.
    static bool RemoveDrawingHandler(const wxString& name);
    /// The handler of that name, compared ignoring case, or null.
    static wxRichTextDrawingHandler* FindDrawingHandler(const wxString& name);
    /// Deletes every handler and empties the list.
    static void CleanUpDrawingHandlers();

    // Class-wide floating layout mode: floats are taken out of the text flow.

    static bool GetFloatingLayoutMode() { return sm_floatingLayoutMode; }
    static void SetFloatingLayoutMode(bool mode) { sm_floatingLayoutMode = mode; }

protected:
    wxRichTextFontTable m_fontTable;
    wxRichTextStyleSheet* m_styleSheet;
    double m_scale;
    double m_fontScale;
    double m_dimensionScale;

    static wxRichTextRenderer* sm_renderer;
    static bool sm_floatingLayoutMode;
};
