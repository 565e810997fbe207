#ifndef KOVEL_RICHTEXTUTILS_AUTOSTYLES_H
#define KOVEL_RICHTEXTUTILS_AUTOSTYLES_H

// The automatic-styles engine. Rich text here never keeps anonymous direct
// formatting: whatever is applied to a range is turned into named styles of
// the buffer's style sheet, and the styles made for that purpose are the
// automatic ones, recognised by " + " in their names ("Normal + Bold").
// Callers make a helper on the stack over a control, a buffer or one
// container, call an operation or two, and drop it.

#include "richtext/richtextattr.h"
#include "richtext/richtextflags.h"
#include "richtext/richtextobject.h"
#include "richtext/richtextrange.h"

#include <wx/arrstr.h>
#include <wx/list.h>
#include <wx/string.h>

class wxRichTextAdvancedAttr;
class wxRichTextBoxStyleDefinition;
class wxRichTextBuffer;
class wxRichTextCharacterStyleDefinition;
class wxRichTextCtrl;
class wxRichTextEditorContainerWindow;
class wxRichTextFastStyleSheet;
class wxRichTextFontTable;
class wxRichTextListStyleDefinition;
class wxRichTextParagraphLayoutBox;
class wxRichTextParagraphStyleDefinition;
class wxRichTextProperties;
class wxRichTextStyleSheet;

// Set-style bits beyond the engine's own (wxRICHTEXT_SETSTYLE_*, which gives
// with-undo 0x01, paragraphs-only 0x04, characters-only 0x08, reset 0x40 and
// remove 0x80).
enum
{
    wxRICHTEXT_SETSTYLE_CLEAR_LINKS = 0x100,    ///< clear the links of the runs
    wxRICHTEXT_SETSTYLE_AUTOMATIC_ONLY = 0x200, ///< touch only automatically styled objects
    wxRICHTEXT_SETSTYLE_KEEP_BOOKMARK = 0x400,  ///< removing a link keeps its bookmark part
    wxRICHTEXT_SETSTYLE_KEEP_LINK = 0x800       ///< removing a link keeps its URL part
};

// Attribute flag masks the engine sorts attributes with.
enum
{
    /// Colours, font, effects, character style name and URL.
    wxAUTOSTYLES_CHARACTER_ATTRIBUTES = 0x1EA0407F,
    /// The character attributes without the URL.
    wxAUTOSTYLES_CHARACTER_ATTRIBUTES_NO_URL = 0x1E80407F,
    /// The character attributes without the character style name.
    wxAUTOSTYLES_CHARACTER_ATTRIBUTES_NO_STYLE_NAME = 0x1EA0007F,
    /// Alignment, indents, tabs, spacing, style and list names, bullets,
    /// page breaks and outline level.
    wxAUTOSTYLES_PARAGRAPH_ATTRIBUTES = 0x615FBF80,
    /// List style name, bullet style, number, text and name, outline level.
    wxAUTOSTYLES_LIST_ATTRIBUTES = 0x011F0000,
    /// Alignment and line spacing (not inherited from a container).
    wxAUTOSTYLES_ALIGNMENT_AND_LINE_SPACING = 0x2080
};

// Box-blind equality: copies of both sets without their box attributes, the
// second copy's flags replaced by `flags`, then a strict partial comparison
// of the first against the second.
bool wxTextAttrEqPartialNoBoxAttr(const wxRichTextAttr& attr1, const wxRichTextAttr& attr2,
                                  int flags);

class wxAutomaticStylesHelper
{
public:
    /// Over a control (which must not be null): its buffer, its focus object
    /// and the editor container window around it, if any.
    explicit wxAutomaticStylesHelper(wxRichTextCtrl* ctrl);
    /// Over a buffer: the buffer's control, the buffer as container.
    explicit wxAutomaticStylesHelper(wxRichTextBuffer* buffer);
    /// Over one container: no control, the container's buffer.
    explicit wxAutomaticStylesHelper(wxRichTextParagraphLayoutBox* container);

    wxAutomaticStylesHelper(const wxAutomaticStylesHelper&) = default;
    wxAutomaticStylesHelper& operator=(const wxAutomaticStylesHelper&) = default;

    virtual ~wxAutomaticStylesHelper();

    // --- applying formatting (autostylesapply.cpp) ---------------------------
    // Ranges are in the control form (end one past the last position).

    virtual bool SetStyle(const wxRichTextRange& range, const wxRichTextAttr& attr,
                          int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO);
    virtual bool SetStyle(const wxRichTextRange& range, const wxRichTextAttr& attr,
                          const wxRichTextAdvancedAttr& advancedAttr,
                          int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO);

    /// For formatting a document range after range (paragraph by
    /// paragraph): between BeginSequence and EndSequence, a SetStyle whose
    /// range does not start before the previous call's first paragraph
    /// starts its walk there, not at the container's first paragraph, so a
    /// call near the end of a long document costs no more than one near its
    /// start. Meanwhile the caller must not add, remove or replace
    /// paragraphs of the container other than through this helper's
    /// SetStyle (which changes them in place, or, with undo, forgets where
    /// it was).
    void BeginSequence();
    void EndSequence();

    // --- lists (autostyleslists.cpp, autostyleslistnumbering.cpp, autostyleslistify.cpp) ---
    // NumberList, PromoteList and Listify take the inclusive range form.

    virtual bool SetListStyle(const wxRichTextRange& range, wxRichTextListStyleDefinition* def,
                              int flags, int startFrom, int specifiedLevel);
    virtual bool SetListStyle(const wxRichTextRange& range, const wxString& defName, int flags,
                              int startFrom, int specifiedLevel);
    virtual bool ClearListStyle(const wxRichTextRange& range, int flags);
    virtual bool NumberList(const wxRichTextRange& range, wxRichTextListStyleDefinition* def,
                            int flags, int startFrom, int specifiedLevel);
    virtual bool NumberList(const wxRichTextRange& range, const wxString& defName, int flags,
                            int startFrom, int specifiedLevel);
    virtual bool PromoteList(int promoteBy, const wxRichTextRange& range,
                             wxRichTextListStyleDefinition* def, int flags, int specifiedLevel);
    virtual bool PromoteList(int promoteBy, const wxRichTextRange& range, const wxString& defName,
                             int flags, int specifiedLevel);
    virtual bool DoNumberList(const wxRichTextRange& range, const wxRichTextRange& promotionRange,
                              int promoteBy, wxRichTextListStyleDefinition* def, int flags,
                              int startFrom, int specifiedLevel);
    virtual bool DoListify(const wxRichTextRange& range, const wxString& bulletListStyleName,
                           const wxString& numberedListStyleName, int flags, bool listify);
    virtual bool Listify(const wxRichTextRange& range, const wxString& bulletListStyleName,
                         const wxString& numberedListStyleName, int flags, bool listify);

    // --- applying to the selection (autostylesapply.cpp) ---------------------

    virtual bool ApplyToSelection(const wxRichTextAttr& attr,
                                  int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO);
    virtual bool ApplyToSelection(const wxRichTextAttr& attr,
                                  const wxRichTextAdvancedAttr& advancedAttr,
                                  int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO);
    virtual bool ApplyToSelection(const wxRichTextRange& range, const wxRichTextAttr& attr,
                                  int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO);
    virtual bool ApplyToSelection(const wxRichTextRange& range, const wxRichTextAttr& attr,
                                  const wxRichTextAdvancedAttr& advancedAttr,
                                  int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO);

    // --- box styles (autostylesboxstyle.cpp) --------------------------------

    virtual bool SetBoxStyle(const wxRichTextRange& range, wxRichTextBoxStyleDefinition* def,
                             int flags);
    virtual bool ApplyBoxStyle(wxRichTextBoxStyleDefinition* def);

    // --- typing style and naming (autostylesnaming.cpp) ----------------------

    /// Makes `attr` the control's typing style at the caret through an
    /// automatic character style. True only when no new style was needed.
    virtual bool SetAndShowDefaultStyle(const wxRichTextAttr& attr);
    /// Gives every formatted but unnamed paragraph and run of the buffer an
    /// automatic style. The argument is not used.
    virtual bool EnsureStylesAreNamed(int unused = 0);
    virtual bool EnsureStylesAreNamed(wxRichTextStyleSheet* sheet,
                                      wxRichTextParagraphLayoutBox& container, bool& changed,
                                      bool& created);

    // --- re-applying style sheets (autostylesreapply.cpp) -------------------

    virtual bool ApplyStyleSheet(wxRichTextStyleSheet* sheet);
    virtual bool ApplyStyleSheet(wxRichTextStyleSheet* sheet,
                                 wxRichTextParagraphLayoutBox& container,
                                 wxRichTextFastStyleSheet& fastSheet,
                                 wxRichTextFontTable& fontTable, int& count);

    // --- transfer (autostylestransfer.cpp) ----------------------------------

    virtual bool TransferStyles(wxRichTextStyleSheet* sheet);
    virtual bool TransferStyles(wxRichTextParagraphLayoutBox& container,
                                wxArrayString& oldParagraphStyleNames,
                                wxArrayString& newParagraphStyleNames,
                                wxArrayString& oldCharacterStyleNames,
                                wxArrayString& newCharacterStyleNames,
                                wxRichTextFastStyleSheet& currentSheet,
                                wxRichTextFastStyleSheet& destinationSheet);

    // --- naming (autostylesnaming.cpp) ---------------------------------------

    /// The descriptive name of a new automatic style ("Normal + Bold").
    virtual wxString CreateAutoStyleName(const wxRichTextAttr& attr, const wxString& baseStyleName,
                                         const wxString& prefix);
    virtual wxString CreateAutoStyleName(const wxRichTextAttr& attr,
                                         const wxRichTextAdvancedAttr& advancedAttr,
                                         const wxString& baseStyleName, const wxString& prefix);

    /// Whether the name is taken in the sheet or the sheets chained after it.
    virtual bool ParagraphStyleNameClashes(wxRichTextStyleSheet* sheet, const wxString& name);
    virtual bool CharacterStyleNameClashes(wxRichTextStyleSheet* sheet, const wxString& name);
    virtual bool BoxStyleNameClashes(wxRichTextStyleSheet* sheet, const wxString& name);

    // --- the helper's objects ------------------------------------------------

    /// The container the formatting goes to: the container when set, else
    /// the control's focus object, else the buffer.
    wxRichTextParagraphLayoutBox* GetFocusObject() const;

    wxRichTextCtrl* GetRichTextCtrl() const { return m_ctrl; }
    wxRichTextBuffer* GetBuffer() const { return m_buffer; }
    wxRichTextParagraphLayoutBox* GetContainer() const { return m_container; }
    void SetContainer(wxRichTextParagraphLayoutBox* container) { m_container = container; }
    wxRichTextEditorContainerWindow* GetEditorWindow() const { return m_editorWindow; }

    /// True for the name of an automatic style: one that contains " + ".
    /// A lone plus sign ("C++ Code") belongs to a user's own name.
    static bool IsAutomaticStyle(const wxString& name);

    /// Sends wxEVT_RICHTEXT_STYLESHEET_CHANGED through the buffer to all its
    /// handlers, with `ctrl` (may be null) as event object.
    static void NotifyStyleSheetChanged(wxRichTextBuffer& buffer, wxRichTextCtrl* ctrl,
                                        wxRichTextStyleSheet* sheet);

    // --- applying: ranges and lookups in the buffer's sheet (autostylesapply.cpp) ---

    /// The selection, or the paragraph at the caret, in control form.
    wxRichTextRange GetSelectionOrParagraphRange();

    wxRichTextParagraphStyleDefinition* FindOrCreateAutoParagraphStyle(
        const wxRichTextAttr& attr, const wxRichTextAdvancedAttr& advancedAttr,
        const wxString& baseStyleName, bool& created, const wxString& prefix = wxEmptyString,
        bool unique = false, double fontScale = 0.0);
    wxRichTextParagraphStyleDefinition* FindOrCreateAutoParagraphStyle(
        const wxRichTextAttr& attr, const wxString& baseStyleName, bool& created,
        const wxString& prefix = wxEmptyString, bool unique = false, double fontScale = 0.0);
    wxRichTextCharacterStyleDefinition* FindOrCreateAutoCharacterStyle(
        const wxRichTextAttr& attr, const wxString& baseStyleName, bool& created,
        const wxString& prefix = wxEmptyString, bool unique = false);

    // --- lookup and creation in a given sheet (autostylesnaming.cpp) ---------
    // A null sheet gives null and leaves `created` alone. New definitions are
    // added to the sheet, which owns them; `created` tells the caller to
    // announce the change (NotifyStyleSheetChanged).

    wxRichTextParagraphStyleDefinition* FindOrCreateAutoParagraphStyle(
        wxRichTextStyleSheet* sheet, const wxRichTextAttr& attr,
        const wxRichTextAdvancedAttr& advancedAttr, const wxString& baseStyleName, bool& created,
        const wxString& prefix = wxEmptyString, bool unique = false, double fontScale = 0.0);
    wxRichTextParagraphStyleDefinition* FindOrCreateAutoParagraphStyle(
        wxRichTextStyleSheet* sheet, const wxRichTextAttr& attr, const wxString& baseStyleName,
        bool& created, const wxString& prefix = wxEmptyString, bool unique = false,
        double fontScale = 0.0);

    /// Always a new definition, marked "UniqueName" so no lookup shares it.
    wxRichTextParagraphStyleDefinition* CreateUniqueAutoParagraphStyle(
        wxRichTextStyleSheet* sheet, const wxRichTextAttr& attr,
        const wxRichTextAdvancedAttr& advancedAttr, const wxString& baseStyleName,
        const wxString& prefix, const wxString& suffix, bool usePrefix);
    wxRichTextParagraphStyleDefinition* CreateUniqueAutoParagraphStyle(
        wxRichTextStyleSheet* sheet, const wxRichTextAttr& attr, const wxString& baseStyleName,
        const wxString& prefix, const wxString& suffix, bool usePrefix);

    wxRichTextCharacterStyleDefinition* FindOrCreateAutoCharacterStyle(
        wxRichTextStyleSheet* sheet, const wxRichTextAttr& attr,
        const wxRichTextAdvancedAttr& advancedAttr, const wxString& baseStyleName, bool& created,
        const wxString& prefix = wxEmptyString, bool unique = false,
        wxRichTextProperties* properties = nullptr);
    wxRichTextCharacterStyleDefinition* FindOrCreateAutoCharacterStyle(
        wxRichTextStyleSheet* sheet, const wxRichTextAttr& attr, const wxString& baseStyleName,
        bool& created, const wxString& prefix = wxEmptyString, bool unique = false,
        wxRichTextProperties* properties = nullptr);
    /// In the sheet of the helper's buffer; null without buffer or sheet.
    wxRichTextCharacterStyleDefinition* FindOrCreateAutoCharacterStyle(
        const wxRichTextAttr& attr, const wxRichTextAdvancedAttr& advancedAttr,
        const wxString& baseStyleName, bool& created, const wxString& prefix = wxEmptyString,
        bool unique = false);

    /// A named (non-automatic) character style giving exactly `attr`.
    wxRichTextCharacterStyleDefinition* FindOrCreateCharacterStyle(
        wxRichTextStyleSheet* sheet, const wxRichTextAttr& attr,
        const wxRichTextAdvancedAttr& advancedAttr, const wxString& baseStyleName, bool& created,
        const wxString& prefix = wxEmptyString, bool unique = false,
        wxRichTextProperties* properties = nullptr, bool partialPropertyMatch = false);

    /// A box style with a numbered name (prefix and counter, "Table1"); the
    /// caller keeps the counter between calls.
    wxRichTextBoxStyleDefinition* FindOrCreateAutoBoxStyle(wxRichTextStyleSheet* sheet,
                                                           const wxRichTextAttr& attr,
                                                           const wxString& prefix, bool& created,
                                                           int& counter,
                                                           wxRichTextProperties* properties = nullptr);
    wxRichTextBoxStyleDefinition* CreateUniqueAutoBoxStyle(wxRichTextStyleSheet* sheet,
                                                           const wxRichTextAttr& attr,
                                                           const wxString& prefix, int& counter);
    /// A box style with a descriptive name; any box style giving the same
    /// attributes is returned.
    wxRichTextBoxStyleDefinition* FindOrCreateAutoBoxStyle(wxRichTextStyleSheet* sheet,
                                                           const wxRichTextAttr& attr,
                                                           const wxString& baseStyleName,
                                                           bool& created);

    /// A paragraph style holding only what `attr` adds to the base style;
    /// the base style itself when it adds nothing.
    wxRichTextParagraphStyleDefinition* CreateMinimalParagraphStyle(wxRichTextStyleSheet* sheet,
                                                                    const wxRichTextAttr& attr,
                                                                    const wxString& baseStyleName,
                                                                    bool& created);

    /// The descriptive name: base (or prefix, or "Current") followed by
    /// " + " and a word for each attribute present. `fontSizeIncrement` is
    /// subtracted from point sizes.
    static wxString DoCreateAutoStyleName(const wxRichTextAttr& attr,
                                          const wxRichTextAdvancedAttr& advancedAttr,
                                          const wxString& baseStyleName, const wxString& prefix,
                                          int fontSizeIncrement);
    static wxString DoCreateAutoStyleName(const wxRichTextAttr& attr,
                                          const wxString& baseStyleName, const wxString& prefix,
                                          int fontSizeIncrement);

    /// "Current" followed by " + " and the kind of each attribute present.
    static wxString CreateAttributesPresentString(const wxRichTextAttr& attr,
                                                  const wxRichTextAdvancedAttr& advancedAttr);
    static wxString CreateAttributesPresentString(const wxRichTextAttr& attr);

    // --- lists: helpers -----------------------------------------------------

    wxRichTextListStyleDefinition* FindOrCreateListStyle(wxRichTextStyleSheet* sheet,
                                                         wxRichTextAttr& attr, bool& created);
    /// The list around an internal position, or (-1, -1).
    wxRichTextRange FindRangeForList(long position, bool& hasNumber);

    // --- removing unused styles (autostylesremoval.cpp) ---------------------

    static bool RemoveUnusedStyles(wxList& buffers, wxRichTextStyleSheet* sheet);
    static bool RemoveUnusedStyles(wxRichTextBuffer* buffer, wxRichTextStyleSheet* sheet);
    static void RemoveUnusedStylesHelper(wxRichTextParagraphLayoutBox* container,
                                         wxRichTextFastStyleSheet& fastSheet,
                                         wxArrayString& paragraphStyleNames,
                                         wxArrayInt& paragraphStyleCounts,
                                         wxArrayString& characterStyleNames,
                                         wxArrayInt& characterStyleCounts);

protected:
    wxRichTextCtrl* m_ctrl = nullptr;
    wxRichTextBuffer* m_buffer = nullptr;
    wxRichTextParagraphLayoutBox* m_container = nullptr;
    wxRichTextEditorContainerWindow* m_editorWindow = nullptr;

private:
    // Where the last SetStyle of a sequence found its first paragraph.
    struct Sequence
    {
        bool active = false;
        wxRichTextParagraphLayoutBox* container = nullptr;
        wxRichTextObjectList::compatibility_iterator node;
    };
    Sequence m_sequence;
};

#endif
