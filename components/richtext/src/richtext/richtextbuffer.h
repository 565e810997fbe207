// wxRichTextBuffer: the root of every rich-text document, a paragraph layout
// box that also owns what belongs to the document as a whole.
#pragma once

#include <vector>

#include <wx/hashmap.h>
#include <wx/list.h>

#include "richtext/richtextparagraphlayoutbox.h"
#include "richtext/richtextfonttable.h"

class wxCommandProcessor;
class wxEvtHandler;
class wxEvent;
class wxInputStream;
class wxOutputStream;
class wxRichTextRenderer;
class wxRichTextDrawingHandler;
class wxRichTextFieldType;
class wxRichTextFileHandler;
class wxRichTextCommand;
class wxRichTextAction;
class wxRichTextStyleSheet;

/// File types: plain integers; other handlers bring their own numbers.
enum wxRichTextFileType
{
    wxRICHTEXT_TYPE_ANY = 0, ///< choose the handler by file extension
    wxRICHTEXT_TYPE_TEXT,    ///< plain text
    wxRICHTEXT_TYPE_XML,     ///< rich-text XML
    wxRICHTEXT_TYPE_HTML     ///< basic HTML
};

WX_DECLARE_STRING_HASH_MAP(wxRichTextFieldType*, wxRichTextFieldTypeHashMap);

/**
    The root object of a rich-text document: a paragraph layout box that also
    holds the undo history (a command processor of wxRichTextCommand), the
    batching and suppression of undo, a stack of default styles for content
    built by program, the style sheet, the font table, the event handlers told about
    changes (not owned), the handler flags and the scale factors.

    Class-wide it owns the registries of file handlers, drawing handlers and
    field types, and the renderer that draws bullets; they are filled at
    start-up and emptied when the engine shuts down.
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

    /** The layout box copy, then the style sheet pointer (shared, never owned
        by the copy), the modified flag, the suppress-undo depth, the invalid
        range, the dimension scale and the font scale. A batch in progress in
        this buffer is dropped; scale and handler flags are not copied. */
    void Copy(const wxRichTextBuffer& obj);

    wxRichTextObject* Clone() const override { return new wxRichTextBuffer(*this); }

    // Overrides.

    /** The layout box's hit test; when that hits nothing, the position before
        the end of the buffer, the buffer itself, and AFTER | OUTSIDE. */
    int HitTest(wxDC& dc, wxRichTextDrawingContext& context, const wxPoint& pt,
                long& textPosition, wxRichTextObject** obj,
                wxRichTextObject** contextObj, int flags = 0) override;

    void Dump(wxTextOutputStream& stream) override;

    wxRichTextStyleSheet* GetStyleSheet() const override { return m_styleSheet; }

    /// Marks the buffer modified, then appends the paragraph.
    wxRichTextRange AddParagraph(const wxString& text,
                                 wxRichTextAttr* paraStyle = nullptr) override;

    // Document state.

    void Modify(bool modify = true) { m_modified = modify; }
    bool IsModified() const { return m_modified; }

    wxCommandProcessor* GetCommandProcessor() const { return m_commandProcessor; }

    /// Empties the box and forgets all undo history; not modified afterwards.
    virtual void ResetAndClearCommands();

    // Files, through the registered handlers.

    /// Type 0 chooses the handler by the file's extension.
    virtual bool LoadFile(const wxString& filename, int type = wxRICHTEXT_TYPE_ANY);
    virtual bool LoadFile(wxInputStream& stream, int type = wxRICHTEXT_TYPE_ANY);
    virtual bool SaveFile(const wxString& filename, int type = wxRICHTEXT_TYPE_ANY);
    virtual bool SaveFile(wxOutputStream& stream, int type = wxRICHTEXT_TYPE_ANY);

    /// The flags handed to every file handler before a load or save.
    void SetHandlerFlags(int flags) { m_handlerFlags = flags; }
    int GetHandlerFlags() const { return m_handlerFlags; }

    // Undo: batching and suppression.

    /** Starts collecting actions into one undo step named cmdName (the name
        is ignored when a batch is already open). Always true. */
    virtual bool BeginBatchUndo(const wxString& cmdName);
    /** Closes one level; the outermost stores the collected step without
        running it again. An unbalanced call does nothing. Always true. */
    virtual bool EndBatchUndo();
    virtual bool BatchingUndo() const { return m_batchedCommandDepth > 0; }

    /** Does the action (unless it is marked to be ignored the first time) and
        records it: in the open batch, or as its own undo step. The buffer
        owns the action from then on. */
    virtual bool SubmitAction(wxRichTextAction* action);

    virtual wxRichTextCommand* GetBatchedCommand() const { return m_batchedCommand; }

    /// Actions submitted while suppressed are done but not recorded.
    virtual bool BeginSuppressUndo();
    virtual bool EndSuppressUndo();
    virtual bool SuppressingUndo() const { return m_suppressUndo > 0; }

    // Clipboard.

    /// Copies the range of the focused container as text and rich text.
    virtual bool CopyToClipboard(const wxRichTextRange& range);
    /// Pastes rich text, text or a bitmap after the position.
    virtual bool PasteFromClipboard(long position);
    virtual bool CanPasteFromClipboard() const;

    // Style stack: each Begin... pushes the current default style and makes
    // the default style carry more attributes; EndStyle pops one.

    virtual bool BeginStyle(const wxRichTextAttr& style);
    /// False, changing nothing, when the stack is empty.
    virtual bool EndStyle();
    virtual bool EndAllStyles();
    /// Deletes the pushed styles without restoring any.
    virtual void ClearStyleStack();
    virtual size_t GetStyleStackSize() const { return m_attributeStack.size(); }

    /// A tree dump for debug logging.
    virtual wxString Dump();

    bool BeginBold();
    bool BeginItalic();
    bool BeginUnderline();
    bool BeginFontSize(int pointSize);
    bool BeginFont(const wxFont& font);
    bool BeginTextColour(const wxColour& colour);
    bool BeginAlignment(wxTextAttrAlignment alignment);
    bool BeginLeftIndent(int leftIndent, int leftSubIndent = 0);
    bool BeginRightIndent(int rightIndent);
    bool BeginParagraphSpacing(int before, int after);
    bool BeginLineSpacing(int lineSpacing);
    bool BeginNumberedBullet(int bulletNumber, int leftIndent, int leftSubIndent,
                             int bulletStyle = wxTEXT_ATTR_BULLET_STYLE_ARABIC |
                                               wxTEXT_ATTR_BULLET_STYLE_PERIOD);
    bool BeginSymbolBullet(const wxString& symbol, int leftIndent, int leftSubIndent,
                           int bulletStyle = wxTEXT_ATTR_BULLET_STYLE_SYMBOL);
    bool BeginStandardBullet(const wxString& bulletName, int leftIndent, int leftSubIndent,
                             int bulletStyle = wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    /// False, pushing nothing, without a sheet or a style of that name.
    bool BeginCharacterStyle(const wxString& characterStyle);
    bool BeginParagraphStyle(const wxString& paragraphStyle);
    bool BeginListStyle(const wxString& listStyle, int level = 1, int number = 1);
    /// Pushes the URL even when the character style is missing.
    bool BeginURL(const wxString& url, const wxString& characterStyle = wxEmptyString);

    // Style sheets.

    // Ownership: a sheet set with SetStyleSheet (or shared by Copy) belongs
    // to the caller. A sheet handed over with SetStyleSheetAndNotify belongs
    // to the buffer, which deletes it when it is replaced that way again, and
    // at destruction; copies of the buffer share it without owning it.

    /// Sets the sheet pointer only.
    void SetStyleSheet(wxRichTextStyleSheet* styleSheet) { m_styleSheet = styleSheet; }

    /** Offers the sheet to the event handlers (wxEVT_RICHTEXT_STYLESHEET_REPLACING);
        a veto deletes the offered sheet and returns false. Otherwise the
        buffer takes ownership of the new sheet, deletes the sheet it owned
        before, and reports the replacement (wxEVT_RICHTEXT_STYLESHEET_REPLACED);
        the result is whether a handler processed that event. */
    bool SetStyleSheetAndNotify(wxRichTextStyleSheet* sheet);

    /// The sheet the buffer owns (current or not), or null.
    wxRichTextStyleSheet* GetOwnedStyleSheet() const { return m_ownedStyleSheet; }

    /// Chains the current sheet behind the new one. Always true.
    bool PushStyleSheet(wxRichTextStyleSheet* styleSheet);
    /** Unlinks and returns the current sheet, null when there is none. A
        sheet the buffer owned now belongs to the caller. */
    wxRichTextStyleSheet* PopStyleSheet();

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

    // Event handlers, told about changes; not owned.

    bool AddEventHandler(wxEvtHandler* handler);
    /// False when absent; deletes the handler when asked.
    bool RemoveEventHandler(wxEvtHandler* handler, bool deleteHandler = false);
    void ClearEventHandlers() { m_eventHandlers.Clear(); }

    /** Offers the event to the handlers in order; without sendToAll it stops
        at the first that processes it. True when any processed it. */
    bool SendEvent(wxEvent& event, bool sendToAll = true);

    // Undoable insertions into the control's focus object (the buffer itself
    // without a control). The layout box's forms stay reachable.

    using wxRichTextParagraphLayoutBox::InsertParagraphsWithUndo;
    using wxRichTextParagraphLayoutBox::InsertTextWithUndo;
    using wxRichTextParagraphLayoutBox::InsertNewlineWithUndo;
    using wxRichTextParagraphLayoutBox::InsertImageWithUndo;
    using wxRichTextParagraphLayoutBox::InsertObjectWithUndo;
    using wxRichTextParagraphLayoutBox::DeleteRangeWithUndo;

    bool InsertParagraphsWithUndo(long pos, const wxRichTextParagraphLayoutBox& paragraphs,
                                  wxRichTextCtrl* ctrl, int flags = 0);
    bool InsertTextWithUndo(long pos, const wxString& text, wxRichTextCtrl* ctrl,
                            int flags = 0);
    bool InsertNewlineWithUndo(long pos, wxRichTextCtrl* ctrl, int flags = 0);
    bool InsertImageWithUndo(long pos, const wxRichTextImageBlock& imageBlock,
                             wxRichTextCtrl* ctrl, int flags = 0,
                             const wxRichTextAttr& textAttr = wxRichTextAttr());
    /// Returns the object now at the position.
    wxRichTextObject* InsertObjectWithUndo(long pos, wxRichTextObject* object,
                                           wxRichTextCtrl* ctrl, int flags = 0);
    bool DeleteRangeWithUndo(const wxRichTextRange& range, wxRichTextCtrl* ctrl);

    /// The control's focus object, or the buffer without a control.
    wxRichTextParagraphLayoutBox* GetFocusContainer(wxRichTextCtrl* ctrl);

    // Class-wide file handlers, owned, asked in registration order.

    static wxList& GetHandlers() { return sm_handlers; }
    static void AddHandler(wxRichTextFileHandler* handler);
    static void InsertHandler(wxRichTextFileHandler* handler);
    /// Removes and deletes the handler of that name; false when absent.
    static bool RemoveHandler(const wxString& name);
    /// The first handler of that name, compared ignoring case.
    static wxRichTextFileHandler* FindHandler(const wxString& name);
    /// By extension (ignoring case) and, unless type is 0, by type.
    static wxRichTextFileHandler* FindHandler(const wxString& extension, int imageType);
    static wxRichTextFileHandler* FindHandler(int imageType);
    /// Type 0: by the file name's extension (none for an empty name); else by type.
    static wxRichTextFileHandler* FindHandlerFilenameOrType(const wxString& filename,
                                                            int imageType);
    /** The wildcard of the visible handlers that can load (or save): combined,
        "(*.txt;*.xml)|*.txt;*.xml"; separate, "Text files (*.txt)|*.txt|...",
        with the types in order in types. */
    static wxString GetExtWildcard(bool combine = false, bool save = false,
                                   wxArrayInt* types = nullptr);
    static void CleanUpHandlers();
    /// Registers the plain-text handler unless one of type 1 exists.
    static void InitStandardHandlers();

    // Class-wide drawing handlers, owned, asked in registration order.

    static wxList& GetDrawingHandlers();
    static void AddDrawingHandler(wxRichTextDrawingHandler* handler);
    static void InsertDrawingHandler(wxRichTextDrawingHandler* handler);
    /// Removes and deletes the handler of that name (any case); false when absent.
    static bool RemoveDrawingHandler(const wxString& name);
    /// The handler of that name, compared ignoring case, or null.
    static wxRichTextDrawingHandler* FindDrawingHandler(const wxString& name);
    /// Deletes every handler and empties the list.
    static void CleanUpDrawingHandlers();

    // Class-wide field types, owned, by name.

    static wxRichTextFieldTypeHashMap& GetFieldTypes() { return sm_fieldTypes; }
    /// Stores the type under its name, deleting one stored there before.
    static void AddFieldType(wxRichTextFieldType* fieldType);
    static bool RemoveFieldType(const wxString& name);
    static wxRichTextFieldType* FindFieldType(const wxString& name);
    static void CleanUpFieldTypes();

    // Class-wide renderer.

    /// The renderer for bullets and text effects, or null.
    static wxRichTextRenderer* GetRenderer() { return sm_renderer; }
    /// Deletes the renderer held so far and keeps renderer (may be null).
    static void SetRenderer(wxRichTextRenderer* renderer);

    /// Space between a bullet and the text, tenths of a millimetre.
    static int GetBulletRightMargin() { return sm_bulletRightMargin; }
    static void SetBulletRightMargin(int margin) { sm_bulletRightMargin = margin; }
    /// Bullet size as a proportion of the character height.
    static float GetBulletProportion() { return sm_bulletProportion; }
    static void SetBulletProportion(float prop) { sm_bulletProportion = prop; }

    // Class-wide floating layout mode: floats are taken out of the text flow.

    static bool GetFloatingLayoutMode() { return sm_floatingLayoutMode; }
    static void SetFloatingLayoutMode(bool mode) { sm_floatingLayoutMode = mode; }

protected:
    wxCommandProcessor* m_commandProcessor;
    wxRichTextFontTable m_fontTable;
    bool m_modified;
    int m_batchedCommandDepth;
    wxRichTextCommand* m_batchedCommand;
    int m_suppressUndo;
    wxRichTextStyleSheet* m_styleSheet;
    wxRichTextStyleSheet* m_ownedStyleSheet;
    wxList m_eventHandlers;
    std::vector<wxRichTextAttr> m_attributeStack;
    int m_handlerFlags;
    double m_scale;
    double m_fontScale;
    double m_dimensionScale;

    static wxList sm_handlers;
    static wxRichTextFieldTypeHashMap sm_fieldTypes;
    static wxRichTextRenderer* sm_renderer;
    static int sm_bulletRightMargin;
    static float sm_bulletProportion;
    static bool sm_floatingLayoutMode;
};

