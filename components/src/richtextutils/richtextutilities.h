#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTUTILITIES_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTUTILITIES_H

// The operations over rich text that the editor, the importers and the
// compile pipeline share. One class of static functions; its members are
// declared here by family, and each family is implemented in its own
// richtextutilities_<family>.cpp.

#include "richtext/richtextattr.h"
#include "richtext/richtextrange.h"
#include "richtext/richtexttable.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <unordered_map>

class wxRichTextBuffer;
class wxRichTextObject;
class wxRichTextCompositeObject;
class wxRichTextParagraphLayoutBox;
class wxRichTextParagraph;
class wxRichTextPlainText;
class wxRichTextCtrl;
class wxRichTextStyleSheet;
class wxRichTextStyleDefinition;
class wxRichTextParagraphStyleDefinition;
class wxRichTextCharacterStyleDefinition;
class wxRichTextListStyleDefinition;
class wxRichTextBoxStyleDefinition;
class wxRichTextProperties;
class wxRichTextFastStyleSheet;
class wxRichTextAdvancedAttr;
class wxRichTextIterator;
class wxRichTextBox;
class wxRichTextImage;
class wxRichTextTable;
class wxRichTextTableBlock;
class wxRichTextSelection;
class wxTextAttrBorder;
class wxTextAttrBorders;
class wxVariant;
class wxClassInfo;
class wxInputStream;
class wxOutputStream;
class wxDataOutputStream;
class wxDataInputStreamEx;
class wxStringTable;
class wxRichTextField;
class wxRichTextFontTable;
class wxRichTextSpecialObjectTemplates;
class wxList;
class wxXmlNode;
class wxPoint;
class wxRichTextObjectAddress;
class wxRichTextImageBlock;
class wxGeneralPurposeStringHashMap;

// Writes buffer in the rich-text XML format into xml (decoded as UTF-8).
// False when the XML handler is missing or fails.
bool wxRichTextSaveBufferToXMLString(const wxRichTextBuffer& buffer, wxString& xml);

// A plain wxTextAttr copy of the text attributes of `attr`; the font table is
// not consulted.
wxTextAttr wxMakeTextAttrEx(const wxRichTextAttr& attr, wxRichTextFontTable* fontTable);

// `a` equals `b` restricted to the attribute flags in `flags`; what `b` does
// not specify is not compared.
bool wxTextAttrEqPartial(const wxRichTextAttr& a, const wxRichTextAttr& b, long flags);

// The style kinds that FindStyle looks in; any other value means every kind.
enum wxRichTextStyleType
{
    wxRICHTEXT_STYLE_ALL = 0,
    wxRICHTEXT_STYLE_CHARACTER = 1,
    wxRICHTEXT_STYLE_PARAGRAPH = 2,
    wxRICHTEXT_STYLE_LIST = 3,
    wxRICHTEXT_STYLE_BOX = 4
};

// The index of each top-level child of a buffer, prepared once by
// RichTextUtilities::PopulateLineNumbers for many GetLineNumber lookups.
typedef std::unordered_map<const wxRichTextObject*, int> wxRichTextObjectToLineNumberMap;

class RichTextUtilities
{
public:
    RichTextUtilities() = delete;

    // --- structure: navigation over the tree --------------------------------

    // Appends (inserts before `before`, appends when null) a clone of each
    // child of `source` to `dest`, in order.
    static bool AppendBuffer(const wxRichTextParagraphLayoutBox& source,
                             wxRichTextParagraphLayoutBox& dest);
    static bool InsertBuffer(const wxRichTextParagraphLayoutBox& source,
                             wxRichTextParagraphLayoutBox& dest, wxRichTextObject* before);

    // A new text run without own attributes at the start (end) of `para`.
    static bool PrependParagraphText(wxRichTextParagraph* para, const wxString& text);
    static bool AppendParagraphText(wxRichTextParagraph* para, const wxString& text);
    // One new paragraph per non-empty trimmed line of `text`; each gets the
    // paragraph style name when it is not empty.
    static bool AppendParagraphText(wxRichTextParagraphLayoutBox& box, const wxString& text,
                                    const wxString& paragraphStyleName = wxEmptyString);
    // Take ownership of `para`.
    static bool PrependParagraph(wxRichTextParagraphLayoutBox& box, wxRichTextParagraph* para);
    static bool AppendParagraph(wxRichTextParagraphLayoutBox& box, wxRichTextParagraph* para);

    // Siblings in the parent's child list; null without a composite parent
    // or at the end. The non-empty forms skip empty text runs and bookmarks.
    static wxRichTextObject* GetNextSibling(wxRichTextObject* obj);
    static wxRichTextObject* GetPreviousSibling(wxRichTextObject* obj);
    static wxRichTextObject* GetNextNonEmptySibling(wxRichTextObject* obj);
    static wxRichTextObject* GetPreviousNonEmptySibling(wxRichTextObject* obj);

    // First (last) child of `box` when it is a paragraph, else null.
    static wxRichTextParagraph* GetFirstParagraph(wxRichTextParagraphLayoutBox& box);
    static wxRichTextParagraph* GetLastParagraph(wxRichTextParagraphLayoutBox& box);
    // First (last) child of the first (last) paragraph, passing over an
    // empty text run at that end when the paragraph has more children.
    static wxRichTextObject* GetFirstObject(wxRichTextParagraphLayoutBox& box);
    static wxRichTextObject* GetLastObject(wxRichTextParagraphLayoutBox& box);
    static wxRichTextPlainText* GetFirstTextObject(wxRichTextParagraph* para, bool nonEmpty = false);
    static wxRichTextPlainText* GetLastTextObject(wxRichTextParagraph* para);

    // Clears the image data of every image and image field in the buffer,
    // nested containers included.
    static bool ClearImageData(wxRichTextBuffer& buffer);

    // The focus container's paragraph at `pos`, else its last paragraph;
    // null for an empty container or a null control.
    static wxRichTextParagraph* GetParagraphAtPositionSafe(wxRichTextCtrl* ctrl, long pos,
                                                           bool caretPosition = false);

    // --- content: questions about content and object lookup -----------------

    // Tests over the direct children of a paragraph.
    static bool ContainsOnlyText(wxRichTextParagraph* para);
    static bool ContainsText(wxRichTextParagraph* para);
    static bool ContainsContainers(wxRichTextParagraph* para);
    static bool ContainsLeadingTabs(wxRichTextParagraph* para);
    // Removes every tab from every text run; true when a run changed.
    static bool RemoveTabs(wxRichTextParagraph* para);
    // A child field whose "object-name" property is `name`.
    static bool ContainsObject(wxRichTextParagraph* para, const wxString& name);
    // A tag field ("object-name" "element") with that "ActualTag", opening
    // (`start`) or closing. The buffer form walks without entering
    // nested containers.
    static bool ContainsTag(wxRichTextParagraph* para, const wxString& tagName, bool start);
    static bool ContainsTag(wxRichTextBuffer& buffer, const wxString& tagName, bool start);
    // The number of figures among the children.
    static int ContainsFigure(wxRichTextParagraph* para);
    // The figure selected in the buffer's control, or the paragraph's only
    // figure when no text follows it; else null.
    static wxRichTextObject* GetSingleOrSelectedFigure(wxRichTextParagraph* para);
    // The child of `other` at the position `obj` has in `para` when it is of
    // the same class; null otherwise. Neither paragraph is changed.
    static wxRichTextObject* GetMatchingObject(wxRichTextParagraph* para, wxRichTextParagraph* other,
                                               wxRichTextObject* obj);
    // The first child exactly of class `classInfo` (derived classes do not match).
    static wxRichTextObject* FindObject(wxRichTextParagraph* para, wxClassInfo* classInfo);
    static bool ContainsTable(wxRichTextCompositeObject* obj);
    static bool ContainsImage(wxRichTextObject* obj);
    // The first image or image field of the buffer, nested containers included.
    static wxRichTextObject* ContainsImage(wxRichTextBuffer& buffer);
    // Tab, line feed, space, no-break space, six-per-em, thin and narrow
    // no-break space; not carriage return.
    static bool Iswhitespace(wxChar ch);
    // An object of the buffer links to a web address.
    static bool ContainsURLs(wxRichTextBuffer& buffer);
    // Every child is an empty text run or `ignore`.
    static bool EffectivelyEmpty(wxRichTextParagraph* para, wxRichTextObject* ignore = nullptr);
    static bool EffectivelyEmpty(wxRichTextParagraphLayoutBox& container);
    // `ancestor` lies above `obj`; false for null or for the object itself.
    static bool IsDescendantOf(wxRichTextObject* obj, wxRichTextObject* ancestor);
    static bool IsContainedInTable(wxRichTextObject* obj);
    static bool IsContainedInTableOrBox(wxRichTextObject* obj);
    // The background colour of the nearest ancestor that sets one; white
    // when none does.
    static wxColour GetEffectiveBackgroundColour(wxRichTextObject* obj);
    static bool HasAnySelection(wxRichTextCtrl* ctrl);
    // Selects the text of paragraph number `paragraphNumber`, not its end mark.
    static bool SelectLine(wxRichTextCtrl* ctrl, long paragraphNumber);

    // --- text: extraction and style lookups ---------------------------------

    // Plain-text forms. A paragraph end is "\n"; a non-text object (image,
    // field, box, table) is wxRichTextLineBreakChar per position in the
    // top-level form and U+0001 per position in the position-preserving and
    // flattened forms, where the flattened form also ends each paragraph
    // with U+0001.

    // The text of the buffer the rich-text XML describes; the input itself
    // when it is not XML, empty when it does not load.
    static wxString RichTextXMLToPlainText(const wxString& xml);
    // The text starts with "<?xml".
    static bool IsRichTextXML(const wxString& text);

    // Add the names of the sheet's own styles of one kind to `names` (not
    // cleared first), then sort the whole array; true when it is not empty.
    static bool GetParagraphStyleNames(wxRichTextStyleSheet* sheet, wxArrayString& names);
    static bool GetCharacterStyleNames(wxRichTextStyleSheet* sheet, wxArrayString& names);
    static bool GetListStyleNames(wxRichTextStyleSheet* sheet, wxArrayString& names);
    static bool GetBoxStyleNames(wxRichTextStyleSheet* sheet, wxArrayString& names);

    // The text of `range` of the box, "\n" after every paragraph, nested
    // boxes and tables included; (-1, -1) means the whole box. With
    // `footnotes`, each footnote adds " " and its own text.
    static wxString RichTextBufferToPlainText(wxRichTextParagraphLayoutBox& box,
                                              const wxRichTextRange& range, bool footnotes);
    // The text of `object` within `range`. Without `recurse` only text runs
    // and field values count; with `precise` the box's own paragraphs end in
    // "\n" only where the range covers their ends, the last one never.
    static wxString GetTextForRange(wxRichTextObject* object, const wxRichTextRange& range,
                                    bool footnotes, bool recurse, bool precise);
    static wxString GetTextForRangeNoRecursion(wxRichTextObject* object, const wxRichTextRange& range);
    // One character per top-level position of the box within `range`.
    static wxString GetTextForRangeTopLevel(wxRichTextParagraphLayoutBox& box,
                                            const wxRichTextRange& range);
    // Character i is position i of the buffer's top level.
    static wxString RichTextBufferToPlainTextPreservingPositions(wxRichTextBuffer& buffer);
    // One paragraph, non-text positions shown as `character`, no final "\n".
    static wxString RichTextParagraphToPlainTextPreservingPositions(wxRichTextParagraph& paragraph,
                                                                   wxUniChar character);
    // Every paragraph, nested ones included in walk order, one character
    // per position of each.
    static wxString RichTextBufferToPlainTextFlattening(wxRichTextBuffer& buffer);
    // Maps an index of the flattened text back to the container and the
    // position in it; false, outputs unchanged, past the end of the text.
    static bool RichTextBufferFromPlainTextFlattened(wxRichTextBuffer& buffer, long index,
                                                     wxRichTextObject** container, long* position);

    // Object text: a text run's text, else the object's "Field-Value".
    static wxString GetTextForParagraph(wxRichTextParagraph* paragraph);
    static wxString GetTextForObject(wxRichTextObject* object);
    // The paragraph's object text before (after) `object`, with the object's
    // own text when `inclusive`. Before an object that is not a child: all of
    // it; after one: nothing.
    static wxString GetTextForParagraphBefore(wxRichTextParagraph* paragraph, wxRichTextObject* object,
                                              bool inclusive);
    static wxString GetTextForParagraphAfter(wxRichTextParagraph* paragraph, wxRichTextObject* object,
                                             bool inclusive);
    // The object text strictly between two objects of one container, across
    // paragraphs without separators; to the container's end when `end` is
    // never met. `unused` has no effect.
    static wxString GetTextBetween(wxRichTextObject* start, wxRichTextObject* end, bool unused = false);

    // The paragraph directly in the buffer that holds `object` (or is it).
    static wxRichTextParagraph* GetTopLevelParagraph(wxRichTextObject* object);
    // Only text runs, all blank (true for no children).
    static bool IsOnlyWhiteSpace(wxRichTextParagraph* paragraph);

    // A style of that kind by name, searching the chained sheets; null for
    // a null sheet.
    static wxRichTextStyleDefinition* FindStyle(wxRichTextStyleType kind, wxRichTextStyleSheet* sheet,
                                                const wxString& name);
    // "C" 1, "P" 2, "L" 3, "B" 4, anything else 0.
    static int StyleTypeStringToInt(const wxString& text);

    // --- tags: tag-preserving copy and tag identifiers ----------------------

    // Tags are fields with "StartTag" or "EndTag" "yes", a shared "TagId" and
    // the element name as "ActualTag". None of these record undo.

    // 12 upper-case hex digits: three random groups of 0000-FFFE.
    static wxString MakeTagId();
    // Gives every opening tag with an identifier (and its closing tag) a new
    // one, nested buffer objects included; the number of opening tags changed.
    static int MakeTagIdsUnique(wxRichTextBuffer& buffer);
    // Copy (delete) what lies between two tags of one container, the start
    // before the end; false, changing nothing, otherwise. The deletion
    // removes the tags and paragraphs left empty (or blank, on request).
    static bool CopyContentBetweenTags(wxRichTextObject* startTag, wxRichTextObject* endTag,
                                       wxRichTextParagraphLayoutBox& dest);
    static bool DeleteContentBetweenTags(wxRichTextField* startTag, wxRichTextField* endTag,
                                         bool removeWhiteSpaceParagraphs);
    // Copies the control's selection (or from the insertion point to the end)
    // of its focus container into `dest`, dropping tags whose partner did not
    // come along; false for a null control.
    static bool CopySelectionPreservingTags(wxRichTextCtrl* ctrl, wxRichTextBuffer& dest);

    // --- bullets: bullet text, identifiers and line numbers -----------------

    // The visible label of a list item ("C.", "(iii)", "*"); empty for none.
    static wxString GetListBulletText(const wxRichTextAttr& attr);
    static wxString GetListBulletText(int number, int bulletStyle);
    // The spoken label: prefix, number or letter, then ". ".
    static wxString GetTTSListBulletText(const wxRichTextAttr& attr, const wxString& orderedPrefix,
                                         const wxString& unorderedPrefix);

    // The object's "Id" property (empty when absent).
    static void SetId(wxRichTextObject* obj, const wxString& id);
    static wxString GetId(wxRichTextObject* obj);

    // A new paragraph with the given style, holding a new opening or closing
    // tag field, inserted before `before` (appended when null). The field, or
    // null without an "element" template.
    static wxRichTextField* InsertTag(const wxString& tagName, bool isStart,
                                      wxRichTextParagraphLayoutBox& container, wxRichTextParagraph* before,
                                      const wxString& paragraphStyleName,
                                      const wxString& epubType = wxEmptyString);
    // Removes the object's properties of the named property groups
    // (comma-separated, e.g. "speechproperties,importantproperties").
    static void RemoveCustomProperties(wxRichTextObject* obj, const wxString& groups);

    // The index of the buffer's top-level child that holds `obj`; -1 for
    // null or an object outside the buffer.
    static int GetLineNumber(wxRichTextBuffer& buffer, wxRichTextObject* obj);
    static int GetLineNumber(const wxRichTextObjectToLineNumberMap& lines, wxRichTextObject* obj);
    // Adds every top-level child of the buffer, numbered on from the
    // entries already held.
    static void PopulateLineNumbers(wxRichTextObjectToLineNumberMap& lines, wxRichTextBuffer& buffer);

    // --- merge: style-sheet merging and buffer fix-up -----------------------

    // Rename lists travel as eight arrays in this order: old and new names of
    // paragraph, character, box and list styles. Entry i of an old list maps
    // to entry i of the matching new list.

    /// Merges `source` into `target` style by style: a free name is copied, a
    /// style equal to the target's of the same name is dropped, a clashing
    /// one is added under a numbered name ("Heading_1") or, with
    /// `reuseVariants`, mapped to an equal numbered variant. Every new name is
    /// appended to the rename lists. `automaticOnly` visits only automatic
    /// styles, otherwise only named ones. True.
    static bool MergeStyleSheet(wxRichTextStyleSheet* target, wxRichTextStyleSheet* source,
                                wxArrayString& oldParaNames, wxArrayString& newParaNames,
                                wxArrayString& oldCharNames, wxArrayString& newCharNames,
                                wxArrayString& oldBoxNames, wxArrayString& newBoxNames,
                                wxArrayString& oldListNames, wxArrayString& newListNames, bool automaticOnly,
                                bool reuseVariants);
    /// Rewrites the style names of `box` (including nested containers and
    /// footnotes) by the rename lists. True.
    static bool FixBuffer(wxRichTextParagraphLayoutBox& box, const wxArrayString& oldParaNames,
                          const wxArrayString& newParaNames, const wxArrayString& oldCharNames,
                          const wxArrayString& newCharNames, const wxArrayString& oldBoxNames,
                          const wxArrayString& newBoxNames, const wxArrayString& oldListNames,
                          const wxArrayString& newListNames);
    /// MergeStyleSheet into fresh rename lists, then FixBuffer on `buffer`.
    static bool MergeStyleSheetAndFixBuffer(wxRichTextBuffer& buffer, wxRichTextStyleSheet* target,
                                            wxRichTextStyleSheet* source, bool automaticOnly, bool reuseVariants);
    /// MergeStyleSheet once, then FixBuffer on each wxRichTextBuffer* of the list.
    static bool MergeStyleSheetAndFixBuffers(wxList& buffers, wxRichTextStyleSheet* target,
                                             wxRichTextStyleSheet* source, bool automaticOnly, bool reuseVariants);
    /// Plain merge: optionally removes the target's named styles first, then
    /// copies each source style (only automatic ones with `automaticOnly`)
    /// whose name the target lacks, or assigns it over the target's with
    /// `overwrite`. False when either sheet is null.
    static bool MergeStyleSheets(wxRichTextStyleSheet* source, wxRichTextStyleSheet* target, bool overwrite,
                                 bool automaticOnly, bool removeNamedStyles);
    /// MergeStyleSheets(source, target, true, false, true).
    static bool MergeStyleSheet(wxRichTextStyleSheet* source, wxRichTextStyleSheet* target);
    /// Selective merge of automatic and/or named styles, optionally with the
    /// base styles they need. False when either sheet is null.
    static bool MergeStyleSheetsEx(wxRichTextStyleSheet* source, wxRichTextStyleSheet* target, bool overwrite,
                                   bool includeAutomatic, bool includeNamed, bool addBaseStyles);
    /// Adds to `differences` a copy of every style of `sheet` whose name
    /// `reference` does not know; true when at least one was added.
    static bool ComputeStyleSheetDifferences(wxRichTextStyleSheet* reference, wxRichTextStyleSheet* sheet,
                                             wxRichTextStyleSheet* differences);
    /// Same number of levels with equal attributes at every level.
    static bool ListLevelsEq(const wxRichTextListStyleDefinition* a, const wxRichTextListStyleDefinition* b);
    /// The advanced attributes of `def` over those of its base chain found in
    /// `sheet`; default for null arguments.
    static wxRichTextAdvancedAttr GetAdvancedStyleMergedWithBase(wxRichTextStyleSheet* sheet,
                                                                 wxRichTextStyleDefinition* def);
    /// An image field's attributes from its properties, any other object's
    /// own attributes; default attributes for null.
    static wxRichTextAttr GetAttributes(wxRichTextObject* obj);
    /// Stores the attributes where GetAttributes reads them; nothing for null.
    static void SetAttributes(wxRichTextObject* obj, const wxRichTextAttr& attr);

    // --- fixes: style-sheet fixes, document conversion and text repair ------

    /// Gives each paragraph style that sets only one of spacing before and
    /// after the other one from the nearest base style that sets it.
    static void FixStyleSheetForODTInheritance(wxRichTextStyleSheet* sheet);
    /// Renames the base of every style of the type (1 paragraph, 2 character,
    /// 3 list, 4 box; others do nothing) based on `oldName`; the count changed.
    static int ReplaceBaseStyle(wxRichTextStyleSheet* sheet, int styleType, const wxString& oldName,
                                const wxString& newName);
    /// Appends every paragraph, list, character and box style, in that order.
    static void GetAllStyles(wxRichTextStyleSheet* sheet, wxList& list);
    /// Replaces every "+" of an automatic style name by "And".
    static void MakeStyleNonAutomatic(wxString& name);
    static bool HasDefinitionProperty(const wxRichTextStyleDefinition* def, const wxString& name);
    static wxString GetDefinitionPropertyString(const wxRichTextStyleDefinition* def, const wxString& name);
    static double GetDefinitionPropertyDouble(const wxRichTextStyleDefinition* def, const wxString& name);
    static void SetDefinitionProperty(wxRichTextStyleDefinition* def, const wxString& name, const wxString& value);
    static void SetDefinitionProperty(wxRichTextStyleDefinition* def, const wxString& name, double value);
    /// The character and paragraph part of collecting common attributes; the
    /// box attributes are not touched.
    static void CollectCommonAttributes(wxRichTextAttr& currentStyle, const wxRichTextAttr& attr,
                                        wxRichTextAttr& clashingAttr, wxRichTextAttr& absentAttr);
    /// Sends wxEVT_RICHTEXT_STYLESHEET_CHANGED for the control through its
    /// buffer to all the buffer's handlers; nothing for null.
    static void NotifyStyleSheetChanged(wxRichTextCtrl* ctrl);
    /// Converts objects of the older form (special objects kept in object
    /// URLs) to the current one; the number of conversions.
    static int ConvertToRichText2(wxRichTextParagraphLayoutBox* container,
                                  wxRichTextSpecialObjectTemplates* templates);
    /// Replaces the character at `offset` from the paragraph's start without
    /// disturbing formatting; false when no text run holds it.
    static bool SetCharacter(wxRichTextParagraph* para, long offset, wxChar ch);
    /// Whether the character may not be written to XML: codes below 32 other
    /// than tab, except line feed with `allowLineFeed`, carriage return
    /// without it, and the line-break character 29 with `allowLineBreak`.
    static bool IsInvalidXMLCharacter(wxChar ch, bool allowLineBreak, bool allowLineFeed);
    /// The index of the first invalid character (stored in `ch`), or -1.
    static int GetInvalidXMLCharacterIndex(const wxString& text, wxChar& ch, bool allowLineBreak,
                                           bool allowLineFeed);
    static bool ContainsInvalidXMLCharacter(const wxString& text, wxChar& ch, bool allowLineBreak,
                                            bool allowLineFeed);
    /// Merges adjacent text runs whose attributes are equal once display-only
    /// attributes are ignored; nothing while the buffer is shown in a control.
    static void DefragmentOptimally(wxRichTextParagraphLayoutBox* container);
    /// False at the first paragraph (nested ones included) without a
    /// paragraph style name.
    static bool CheckEmptyParagraphs(wxRichTextParagraphLayoutBox* container);

    // --- usage: finding, purging and normalising styles ---------------------

    /// Which style names FindStyles collects.
    enum FindStylesType
    {
        FindStylesAll = 0,
        FindStylesNamed = 1,    ///< only names that are not automatic
        FindStylesAutomatic = 2 ///< only automatic names
    };

    /// Collects the style names used in `box` (footnote text included), each
    /// once, in order of first use.
    static void FindStyles(const wxRichTextParagraphLayoutBox& box, wxArrayString& paragraphStyles,
                           wxArrayString& characterStyles, wxArrayString& boxStyles,
                           wxArrayString& listStyles, FindStylesType type);
    static void FindAutomaticStyles(const wxRichTextParagraphLayoutBox& box,
                                    wxArrayString& paragraphStyles,
                                    wxArrayString& characterStyles, wxArrayString& boxStyles);
    /// Removes the paragraph, character and box styles of `sheet` (and their
    /// namesakes in `second`, when given) that the lists don't name, counting
    /// the base chains of used styles as used. The number removed from
    /// `sheet`.
    static int PurgeUnusedStyles(wxRichTextStyleSheet* sheet, wxRichTextStyleSheet* second,
                                 const wxArrayString& usedParagraphStyles,
                                 const wxArrayString& usedCharacterStyles,
                                 const wxArrayString& usedBoxStyles, bool automaticOnly);
    static int PurgeUnusedAutomaticStyles(wxRichTextStyleSheet* sheet, wxRichTextStyleSheet* second,
                                          const wxArrayString& usedParagraphStyles,
                                          const wxArrayString& usedCharacterStyles,
                                          const wxArrayString& usedBoxStyles);
    static int PurgeUnusedStyles(wxRichTextStyleSheet* sheet, wxRichTextStyleSheet* second,
                                 wxRichTextParagraphLayoutBox& box, bool automaticOnly);
    /// Rebases the "Current + ..." paragraph styles of pasted text onto the
    /// normal style. The number of automatic styles created.
    static int NormaliseAutomaticParagraphStyles(wxRichTextBuffer& buffer, wxRichTextStyleSheet* sheet,
                                                 const wxString& baseStyleName);
    static wxString GetCommonestFaceName(wxRichTextStyleSheet* sheet);
    /// Gives every paragraph style a font face and size, directly or
    /// through its base.
    static bool EnsureEssentialAttributesSet(wxRichTextStyleSheet* sheet, const wxString& faceName,
                                             int fontSize);
    static wxRichTextObject* FindObjectById(wxRichTextBuffer& buffer, const wxString& id);
    /// Clears the flags of the character attributes that `other` gives with
    /// equal values. Whether `attr`'s flags changed.
    static bool RemoveMatchingAttributes(wxRichTextAttr& attr, const wxRichTextAttr& other);

    // --- sheets: fast-sheet helpers, property matching, advanced attributes -

    /// True when every property of `wanted` that `other` also has carries an
    /// equal value there; properties missing from `other` do not count.
    static bool PartialPropertyMatch(const wxRichTextProperties& wanted, const wxRichTextProperties& other);
    /// The advanced attributes kept in the object's properties; default for null.
    static wxRichTextAdvancedAttr GetAdvancedAttributes(wxRichTextObject* obj);
    /// Writes the advanced attributes into the object's properties.
    static void SetAdvancedAttributes(wxRichTextObject* obj, const wxRichTextAdvancedAttr& attr);
    /// Writes the advanced attributes into the definition's properties.
    static void SetAdvancedAttributes(wxRichTextStyleDefinition* def, const wxRichTextAdvancedAttr& attr);
    /// The drop-caps record common to the paragraphs of `box` (and their
    /// children) that overlap `range`. False for a null box.
    static bool GetAdvancedStyleForRange(wxRichTextParagraphLayoutBox* box, const wxRichTextRange& range,
                                         wxRichTextAdvancedAttr& attr);

    // --- paste: styles of pasted and foreign content ------------------------

    // Brings the styles that pasted content uses into the receiving sheets:
    // named styles (with their base chains) are copied into `target` and
    // `second`; automatic styles are found or created in `second` and the
    // content rewritten to their names. False when `source` is null,
    // otherwise whether anything was added or rewritten.
    static bool MergeStylesAndFixBufferIncludingNonAutomaticStyles(
        wxRichTextStyleSheet* source, wxRichTextBuffer& buffer, wxRichTextStyleSheet* target,
        wxRichTextStyleSheet* second);
    // The two passes of the merge above; the rename lists come in the order
    // old/new paragraph, character, box, list. The first returns the styles
    // added and created, the second the names rewritten.
    static int MergeStylesAndFixBufferIncludingNonAutomaticStyles_CollectMappings(
        wxRichTextStyleSheet* source, wxRichTextParagraphLayoutBox& buffer,
        wxRichTextStyleSheet* target, wxRichTextStyleSheet* second,
        wxArrayString& oldParaNames, wxArrayString& newParaNames, wxArrayString& oldCharNames,
        wxArrayString& newCharNames, wxArrayString& oldBoxNames, wxArrayString& newBoxNames,
        wxArrayString& oldListNames, wxArrayString& newListNames);
    static int MergeStylesAndFixBufferIncludingNonAutomaticStyles_ApplyMappings(
        wxRichTextStyleSheet* source, wxRichTextParagraphLayoutBox& buffer,
        wxRichTextStyleSheet* target, wxRichTextStyleSheet* second,
        wxArrayString& oldParaNames, wxArrayString& newParaNames, wxArrayString& oldCharNames,
        wxArrayString& newCharNames, wxArrayString& oldBoxNames, wxArrayString& newBoxNames,
        wxArrayString& oldListNames, wxArrayString& newListNames);
    // Makes sure the style `name` and its whole base chain exist in `target`
    // (and in `second` when given), copying from `source`; the number of
    // styles copied into `target`.
    static int AddParagraphBaseStyles(const wxString& name, wxRichTextStyleSheet* source,
                                      wxRichTextStyleSheet* target, wxRichTextStyleSheet* second);
    static int AddCharacterBaseStyles(const wxString& name, wxRichTextStyleSheet* source,
                                      wxRichTextStyleSheet* target, wxRichTextStyleSheet* second);
    static int AddListBaseStyles(const wxString& name, wxRichTextStyleSheet* source,
                                 wxRichTextStyleSheet* target, wxRichTextStyleSheet* second);
    static int AddBoxBaseStyles(const wxString& name, wxRichTextStyleSheet* source,
                                wxRichTextStyleSheet* target, wxRichTextStyleSheet* second);
    // A definition's own advanced attributes (not merged with its bases).
    static wxRichTextAdvancedAttr GetAdvancedAttributes(wxRichTextStyleDefinition* def);
    // Recreates in `sheet` the styles the content names but `sheet` lacks and
    // gives formatted content without a style an automatic style. False when
    // `sheet` is null.
    static bool RestoreMissingStyles(wxRichTextBuffer& buffer, wxRichTextStyleSheet* sheet,
                                     wxRichTextStyleSheet* reference);
    // Brings the named styles the content uses, with their base chains,
    // between `foreign` and `target`; the number of definitions added or
    // replaced.
    static int AddStylesFromForeignBuffer(wxRichTextParagraphLayoutBox& buffer,
                                          wxRichTextStyleSheet* foreign,
                                          wxRichTextStyleSheet* target, bool overwrite);

    // --- box: box and image formatting, scaling and box geometry ------------

    // Box formatting (box attributes and background colour) wherever the
    // object's kind keeps it: an image field's properties, a media object's
    // record, or else the object's attributes.
    static wxRichTextAttr GetBoxAttributes(wxRichTextObject* obj);
    // Replaces the object's box attributes and background colour. Always true.
    static bool SetBoxAttributes(wxRichTextObject* obj, const wxRichTextAttr& attr);
    // An image's attributes, an image field's from its properties; default
    // attributes for other objects.
    static wxRichTextAttr GetImageAttributes(wxRichTextObject* obj);
    static void SetImageAttributes(wxRichTextObject* obj, const wxRichTextAttr& attr);
    // Equal box attributes and equal (or both absent) background colours.
    static bool BoxAttributesEq(const wxRichTextAttr& attr1, const wxRichTextAttr& attr2);
    // Any of the four borders set with a non-zero width; the outline does not count.
    static bool HasBorders(const wxRichTextAttr& attr);
    // An image or image field with a parent, or a paragraph layout box with a
    // parent that is neither a table nor a cell.
    static bool CanHaveBoxStyle(wxRichTextObject* obj);
    static bool SelectionContainsBoxObject(wxRichTextCtrl* ctrl);
    // After the box properties dialog: names an automatic box style for what
    // the edit added to the named style (true), or puts the style name back.
    static bool ProcessBoxStyleNameandAttributeChanges(const wxRichTextAttr& attrBefore,
                                                       wxRichTextAttr& attrAfter,
                                                       wxRichTextStyleSheet* sheet);
    // wxRichTextAttr::Apply, then each border and outline side that is still
    // unset in `dest` is filled from `style` (ApplyFixBorder). Always true.
    static bool Apply(wxRichTextAttr& dest, const wxRichTextAttr& style,
                      const wxRichTextAttr* compareWith = nullptr);
    // Inserts a text box at the caret, holding the selection or a placeholder
    // paragraph. Always true.
    static bool InsertTextBox(wxRichTextCtrl* ctrl, const wxString& boxStyleName,
                              wxRichTextBox* box = nullptr, bool boxAlreadyFormatted = false);
    // Applies a box style to the focused box, the selection or a new box.
    static bool IntelligentlyApplyTextBoxStyle(wxRichTextCtrl* ctrl,
                                               wxRichTextBoxStyleDefinition* def,
                                               bool alwaysNewBox = false);
    // Moves the box's paragraphs into the container after the box's
    // paragraph and deletes the box; false when the box is not inside a
    // paragraph of a paragraph layout box.
    static bool RemoveBox(wxRichTextBox* box);
    // The paragraph's only box (image), bookmarks and empty runs aside; null otherwise.
    static wxRichTextBox* FindSingleBox(wxRichTextParagraph* para);
    static wxRichTextImage* FindSingleImage(wxRichTextParagraph* para);
    static wxRichTextTable* FindTable(wxRichTextParagraph* para);
    // Formatting at a position with box attributes; paragraph formatting when
    // `attr` carries paragraph flags. False when nothing is there.
    static bool GetStyleIncludingBox(wxRichTextCtrl* ctrl, long position, wxRichTextAttr& attr,
                                     bool combine = true);
    static bool GetStyleIncludingBox(wxRichTextParagraphLayoutBox* container, long position,
                                     wxRichTextAttr& attr, bool combine = true);
    // Caches images wider than `maxWidth` pixels at that width; the stored
    // image data is unchanged.
    static void ResizeImages(wxRichTextBuffer& buffer, int maxWidth);
    // Replaces images wider than `maxSize` pixels by a 1 by 1 picture. For
    // private copies only: the image data is lost. Always true.
    static bool DeleteLargeImages(wxRichTextBuffer& buffer, int maxSize);

    // Scaling for print. `pixelFactor` turns pixels into tenths of a
    // millimetre, `scale` multiplies physical values and `fontScale` font
    // sizes on top of that. Results are rounded; a value of at least 1
    // never becomes 0.
    static bool ScaleDimension(wxTextAttrDimension& dim, double& pixelFactor, double& scale);
    // The number of character and paragraph values changed.
    static int ScaleAttributes(wxRichTextAttr& attr, double& pixelFactor, double& scale,
                               double fontScale = 1.0);
    // The box dimensions of every object placed in a paragraph, nested
    // containers included.
    static bool ScaleBuffer(wxRichTextBuffer& buffer, double& pixelFactor, double& scale);
    static bool ScaleStyleSheet(wxRichTextStyleSheet* sheet, double& pixelFactor, double& scale,
                                double fontScale = 1.0);
    // Widens the box margins so that its drop shadow shows; false when the
    // box has no usable shadow, width or height.
    static bool SetMarginsForShadow(wxRichTextAttr& attr);
    // Copies `src` into an unset `dest`, unless `compareWith` equals `src`.
    static void ApplyFixBorder(wxTextAttrBorder& dest, const wxTextAttrBorder& src,
                               const wxTextAttrBorder* compareWith = nullptr);
    // Keeps only the box attributes, the URL and the background colour.
    static void RemoveInvalidBoxAttributes(wxRichTextAttr& attr);

    // --- defaults: default styles, font substitution, attribute comparison --

    /** The face to use for faceName. mode 0 keeps faceName; mode 2 keeps it
        when it is among availableFaces; otherwise the substitutes of the
        entries of exactTable named faceName (the first available one; in
        mode 1 the entry's first substitute even when none is available),
        then those of the entries of partialTable whose name occurs in
        faceName; failing all that defaultFace, or faceName when that is
        empty. Table values are substitute faces separated by ",". */
    static wxString SubstituteFont(const wxString& faceName, const wxArrayString& availableFaces, int mode,
                                   const wxString& defaultFace, wxStringTable* exactTable,
                                   wxStringTable* partialTable);
    /// The same in mode 2 over the installed faces, with table as the exact
    /// table and no default face.
    static wxString SubstituteFont(wxStringTable* table, const wxString& faceName);

    // --- records: style and attribute records, attribute hex strings --------
    //
    // Blocks of named records, in one of two forms chosen by namedValueForm:
    // typed attribute records (end record "END") or named-value records (end
    // record "*END*"). Readers take untrusted streams: a truncated or damaged
    // record ends the block, never more.

    /// The style-sheet block: name, description, properties, then every
    /// character, paragraph, list and box style.
    static bool WriteRichTextStyleSheet(wxRichTextStyleSheet* sheet, wxOutputStream& stream,
                                        wxDataOutputStream& dataStream, bool namedValueForm);
    /// One style block.
    static bool WriteRichTextStyle(wxRichTextStyleDefinition* def, wxOutputStream& stream,
                                   wxDataOutputStream& dataStream, bool namedValueForm);
    /// The character and paragraph attribute records, without end record.
    static bool WriteRichTextAttributes(const wxRichTextAttr& attr, wxOutputStream& stream,
                                        wxDataOutputStream& dataStream, bool namedValueForm);
    /// The box attribute records, without end record.
    static bool WriteRichTextBoxAttributes(const wxRichTextAttr& attr, wxOutputStream& stream,
                                           wxDataOutputStream& dataStream, bool namedValueForm);

    /** Reads a style-sheet block into sheet: its properties are replaced,
        the styles read are added to those it has. False when the block was
        cut short or damaged (what was read so far stays). */
    static bool ReadRichTextStyleSheet(wxRichTextStyleSheet* sheet, wxInputStream& stream,
                                       wxDataInputStreamEx& dataStream, bool utf8, bool namedValueForm,
                                       wxStringTable* fontTable);
    /// One style block; a new definition owned by the caller, or null.
    static wxRichTextStyleDefinition* ReadRichTextStyle(wxInputStream& stream, wxDataInputStreamEx& dataStream,
                                                        bool utf8, bool namedValueForm, wxStringTable* fontTable);
    /** Reads attribute and box records into attr up to and including the
        next end record; unknown records are skipped. False when the block
        was cut short or damaged. */
    static bool ReadRichTextAttributes(wxRichTextAttr& attr, wxInputStream& stream, wxDataInputStreamEx& dataStream,
                                       bool utf8, bool namedValueForm, wxStringTable* fontTable);
    /// The same with box records only.
    static bool ReadRichTextBoxAttributes(wxRichTextAttr& attr, wxInputStream& stream,
                                          wxDataInputStreamEx& dataStream, bool utf8, bool namedValueForm);

    /// One record named after the variant.
    static bool WriteAttributeValue(const wxVariant& value, wxOutputStream& stream, wxDataOutputStream& dataStream,
                                    bool namedValueForm);
    /// The end record of the form.
    static bool WriteAttributeEnd(wxOutputStream& stream, wxDataOutputStream& dataStream, bool namedValueForm);
    /** Reads one record; false at the end record and when no record can be
        read. ok (when given) tells the two apart: true after the end
        record, false after damage, truncation or an unknown type. */
    static bool ReadAttributeValue(wxVariant& value, wxInputStream& stream, wxDataInputStreamEx& dataStream,
                                   bool utf8, bool namedValueForm, bool* ok = nullptr);

    /** Applies one attribute-block record to attr; true when the name is an
        attribute-block name. "attr-tab-count" reads its positions from the
        stream; false also when they cannot be read (ok set false). */
    static bool RecognizeRichTextAttribute(wxRichTextAttr& attr, const wxVariant& record, wxInputStream& stream,
                                           wxDataInputStreamEx& dataStream, wxStringTable* fontTable,
                                           bool* ok = nullptr);
    /// Applies one box-block record to attr; true when recognised.
    static bool RecognizeRichTextBoxAttribute(wxRichTextAttr& attr, const wxVariant& record, wxInputStream& stream,
                                              wxDataInputStreamEx& dataStream);

    /// The attribute hex string of attr; empty for default attributes.
    static wxString AttributesToHexString(const wxRichTextAttr& attr);
    /// Attributes from a hex string; default attributes for an empty one.
    static wxRichTextAttr HexStringToAttributes(const wxString& hex);
    /// The hex string of advanced attributes; empty when their flags are 0.
    static wxString AdvancedAttributesToHexString(const wxRichTextAdvancedAttr& attr);
    /// Advanced attributes from a hex string; default ones for an empty one.
    static wxRichTextAdvancedAttr HexStringToAdvancedAttributes(const wxString& hex);

    // --- binary: the binary buffer format -----------------------------------

    // --- words: word and sentence analysis ----------------------------------

    // Character classes for counting and splitting.
    static bool IsSeparator(const wchar_t& ch);
    static bool IsPunctuation(const wchar_t& ch);
    static bool IsHyphen(const wchar_t& ch);
    static bool IsChineseCharacter(const wchar_t& ch);
    static bool IsWordCharacter(int ch);
    static bool IsSentenceEnd(int ch);

    // The number of words of `text`; adds its length to `chars`. Hyphens
    // join words, every Chinese character is a word of its own.
    static int CountWordsInText(const wxString& text, int& chars);
    // The words of the box's own paragraphs within `range` ((-1, -1): all),
    // skipping paragraphs whose style name matches `excludedStyles` ("|" or
    // "," separated patterns); `chars` is set to their character count.
    static int CountWords(const wxRichTextParagraphLayoutBox& box, const wxString& excludedStyles, int& chars,
                          const wxRichTextRange& range, bool footnotes);
    // Appends each word of the paragraph and its inclusive buffer range;
    // returns the word count as CountWordsInText gives it.
    static int SplitParagraph(const wxRichTextParagraph& para, wxArrayString& words,
                              wxRichTextRangeArray& ranges);
    // Appends the inclusive range of each word (or sentence) of `para`
    // within `limit` ((-1, -1): no limit). Always true.
    static bool DivideIntoWordsOrSentences(wxRichTextRangeArray& ranges, wxRichTextParagraph* para, bool words,
                                           const wxRichTextRange& limit);
    // Wraps every sentence of the control's buffer in a "marker" element
    // whose "Id" is `idPrefix` and a counter from 1, one undo batch per
    // container; the caret and selection stay on their text. Nothing is
    // inserted without an "element" template. Always true.
    static bool AddSentenceMarkers(wxRichTextCtrl* ctrl, const wxString& idPrefix);
    // Deletes every "marker" tag object of the buffer, keeping the control's
    // caret and selection (when `ctrl` is given) on the same text. Records
    // no undo and leaves ranges and layout to the caller. The tags deleted.
    static int DeleteMarkers(wxRichTextBuffer& buffer, wxRichTextCtrl* ctrl);

    // --- css: CSS names, custom CSS and parameter strings ---------------------
    /** The name as a CSS identifier: punctuation spelled out ("Q&A" gives
        "Q_AMPERSAND_A"), spaces as "_", accents removed; any other character
        that cannot stand in an identifier becomes "_U" + hex code + "_". */
    static wxString EnsureValidCSSName(const wxString& name);
    /** Whether selector names the class of the style: "." + prefix + valid
        name, "p" before that for the "P_" prefix, or "@media". expected gets
        the class selector the style should have (not for "@media"). */
    static bool IsValidCSSName(const wxString& styleName, const wxString& selector, const wxString& prefix,
                               wxString& expected);
    /// The selector at the start of a custom-CSS text; empty when it has neither "{" nor a space.
    static wxString GetStyleNameFromCustomCSS(const wxString& css);
    /// The description half of a definition's description field (before the last "|").
    static wxString GetDescription(wxRichTextStyleDefinition* def);
    /// The custom-CSS half of a definition's description field (after the first "|").
    static wxString GetCustomCSS(wxRichTextStyleDefinition* def);
    /// Reads the declarations of a custom-CSS rule into props; false on a malformed declaration.
    static bool ParseCustomCSS(const wxString& css, wxRichTextProperties& props);
    /** Reads "name: value; name: \"quoted\"" pairs into props (a text with no
        colon is stored as "value"); false on a name with no value or an
        unclosed quote, keeping the pairs read before it. */
    static bool ParseParameters(const wxString& text, wxRichTextProperties& props);
    /** Makes the first namespace declaration of the root the default one and
        removes its prefix from the element names; false when xml does not parse. */
    static bool RemoveNamespacePrefixes(wxString& xml);
    /// Removes "prefix:" of any of prefixes from the names of node and its descendants; true.
    static bool RemoveNamespacePrefixes(wxXmlNode* node, const wxArrayString& prefixes);

    // --- tables: editing a table as a grid ------------------------------------
    // Every function first checks the grid: it must hold row count x column
    // count cells (at least one of each). A damaged grid, or an index or block
    // outside it, gives false (or null) and changes nothing.

    /// Rebuilds the child list in grid order (row by row).
    static bool SortTableChildren(wxRichTextTable* table);
    /// Hides every cell covered by another cell's span, shows the others.
    static bool ComputeTableSpanning(wxRichTextTable* table);
    /// Cuts spans at the table's edges; the last column and row gain explicit spans.
    static bool CheckTableSpans(wxRichTextTable* table);
    /** Deletes count rows (columns) from first, cut to the table's end; the
        last row (column) never goes. Sorts the children, clamps spans. */
    static bool DeleteTableRows(wxRichTextTable* table, int first, int count);
    static bool DeleteTableColumns(wxRichTextTable* table, int first, int count);
    /// Empties each cell of the block to one paragraph keeping its first paragraph's attributes.
    static bool DeleteTableCellContent(wxRichTextTable* table, const wxRichTextTableBlock& block);
    /** Inserts count rows (columns) before index, appending at the count.
        New cells copy the attributes and properties of the cell at index (or
        the last one); their paragraph gets the sheet's "Normal" style. */
    static bool InsertTableRows(wxRichTextTable* table, wxRichTextStyleSheet* sheet, int index,
                                int count);
    static bool InsertTableColumns(wxRichTextTable* table, wxRichTextStyleSheet* sheet, int index,
                                   int count);
    /// A new table of the block's cells (caller owns), or null.
    static wxRichTextTable* ExtractSubTable(const wxRichTextTable* table,
                                            const wxRichTextTableBlock& block);
    /** New tables (caller owns) with subTable's cells pasted in: written over
        the cells from (row, column), growing the copy as needed; as new rows
        before row (column counts must agree); as new columns before column
        (row counts must agree). Null on bad input. */
    static wxRichTextTable* InsertSubTableMergingCells(const wxRichTextTable* table,
                                                       const wxRichTextTable* subTable,
                                                       wxRichTextStyleSheet* sheet, int row,
                                                       int column);
    static wxRichTextTable* InsertSubTableAsRows(const wxRichTextTable* table,
                                                 const wxRichTextTable* subTable,
                                                 wxRichTextStyleSheet* sheet, int row);
    static wxRichTextTable* InsertSubTableAsColumns(const wxRichTextTable* table,
                                                    const wxRichTextTable* subTable,
                                                    wxRichTextStyleSheet* sheet, int column);
    /** Whether every outer side (the table's own border or every cell's on
        that side) and, with 2 or more rows, every inner border between
        shown cells is set. False on a damaged grid. */
    static bool GetBordersAllSet(const wxRichTextTable* table);
    /** Counts rows (columns) that exist only under a span: a column whose
        cells all carry the same column span n >= 2 adds n - 1 (rows
        likewise). True when either count is above 0. */
    static bool HasRedundantCells(const wxRichTextTable* table, int& redundantRows,
                                  int& redundantColumns);
    /** Fills newTable with table less its redundant rows and columns, spans
        reduced to 1 where they covered them. False, newTable untouched, when
        nothing is redundant or the grid is damaged. */
    static bool RemoveRedundantCells(const wxRichTextTable* table, wxRichTextTable& newTable);
    /** Inserts count rows before (or after) row in a copy of table that
        replaces it as one undo step "Add Rows". New cells take the
        attributes (not the spans) of row's cells and the first paragraph
        style of row's first cell. The copy (owned by the step), or null. */
    static wxRichTextTable* InsertTableRowsWithUndo(wxRichTextCtrl* ctrl, wxRichTextTable* table,
                                                    int row, int count, bool insertBefore);
    /** Sets block to the whole table, then, when the control's selection is
        a selection of table's cells, to the cells it holds. False without a
        control or when the selection is elsewhere. */
    static bool ComputeBlockForSelectionUnlessPartialSelection(wxRichTextTableBlock& block,
                                                               wxRichTextTable* table,
                                                               wxRichTextCtrl* ctrl);
    /** Applies the cell dialog's result to the selected cells of table:
        after is applied, and what before set but after no longer sets is
        removed. With undo (flags bit 1 and a control) as one step "Set Cell
        Style". False when the selection is not in table. */
    static bool SetCellStyleAfterEditing(wxRichTextTable* table, const wxRichTextSelection& selection,
                                         const wxRichTextAttr& before, const wxRichTextAttr& after,
                                         int flags);
    // --- addresses: object addresses and buffer comparison ---
    /// Address ("i.j.k") of inner below top; empty when inner is top or not below it.
    static wxString CreateSubParagraphAddress(wxRichTextParagraph* top, wxRichTextParagraph* inner);
    /// Address of the paragraph at obj below its top-level paragraph; empty when
    /// it is top-level itself or obj is not in a paragraph.
    static wxString CreateSubParagraphAddress(wxRichTextObject* obj);
    /// The paragraph at address below top (top for ""); null for a damaged address.
    static wxRichTextParagraph* GetSubParagraphFromAddress(wxRichTextParagraph* top,
                                                           const wxString& address);
    /// "<address of obj in buffer>.<position>.<index>[.<address of outer>]".
    static wxString CreateOverallAddress(wxRichTextObject* obj, wxRichTextBuffer& buffer,
                                         wxRichTextObject* outer, long position, int index);
    static wxString CreateStringFromAddress(const wxRichTextObjectAddress& address);
    /// Pieces that are not numbers read as 0.
    static wxRichTextObjectAddress CreateAddressFromString(const wxString& str);
    /// Structural equality: classes, attributes, properties, ranges, text and image data.
    static bool BufferEq(const wxRichTextObject* a, const wxRichTextObject* b);
    /// Equality of classes, attributes, properties and tree shape only.
    static bool FormattingEq(wxRichTextObject* a, wxRichTextObject* b);
    static bool ImageBlockIsEq(const wxRichTextImageBlock& a, const wxRichTextImageBlock& b);
    /// Appends obj (when a paragraph layout box) and those below it, parents first.
    static bool GetParagraphLayoutBoxes(wxRichTextCompositeObject* obj, wxRichTextObjectPtrArray& boxes);
    /// Replaces range in container with text (a line feed starts a paragraph); no undo.
    static bool Replace(wxRichTextParagraphLayoutBox* container, const wxRichTextRange& range,
                        const wxString& text);
    /// The container that holds the control's caret; null without a control.
    static wxRichTextParagraphLayoutBox* GetFocusObject(wxRichTextCtrl* ctrl);
    /// The object under screenPoint, or for wxDefaultPosition (a menu opened
    /// from the keyboard) the leaf after the caret; null when there is none.
    static wxRichTextObject* FindLeafObjectForContextMenuEvent(wxRichTextCtrl* ctrl,
                                                               const wxPoint& screenPoint);
    /// True when the whole line of position - 1 is in view; otherwise scrolls
    /// it into view as for the Down key and returns whether that scrolled.
    static bool ShowPosition(wxRichTextCtrl* ctrl, long position);
    /// The visible line holding position - 1 lies wholly inside the view,
    /// margins excluded; false when there is no such line.
    static bool IsWholeLineVisible(wxRichTextCtrl* ctrl, long position);
    /// Lays out, refreshes and paints the control now; nothing for null.
    static void UpdateView(wxRichTextCtrl* ctrl);

    // --- properties: style properties and direct formatting -------------------

    /// The kinds of style GetStyleCount and GetStyle index.
    enum StyleType
    {
        StyleTypeParagraph = 0,
        StyleTypeCharacter = 1,
        StyleTypeList = 2,
        StyleTypeBox = 3
    };

    /// Copies src's properties into dest (replacing namesakes in place),
    /// skipping null values and empty strings; true.
    static bool MergeNonEmptyProperties(wxRichTextProperties& dest, const wxRichTextProperties& src);
    /// Merges the properties of the named style's based-on chain into props,
    /// the most basic ancestor first. The kind is the class of definition to
    /// look for; false only for a null kind.
    static bool MergeStyleProperties(const wxString& styleName, wxClassInfo* kind,
                                     wxRichTextStyleSheet* sheet, wxRichTextProperties& props);
    /// The nearest non-empty value of the property along the chain; false,
    /// value untouched, when no style in the chain has one.
    static bool MergeStyleProperty(wxVariant& value, const wxString& styleName,
                                   const wxString& propertyName, wxClassInfo* kind,
                                   wxRichTextFastStyleSheet* sheet);
    static bool EqPartial(const wxTextAttr& a, const wxTextAttr& b, bool weakTest);
    /// Moves the character formatting of the paragraph's automatic style onto
    /// its text, keeping each run's own formatting on top. False, nothing
    /// changed, unless the style is automatic over a named base and carries
    /// character formatting.
    static bool MoveDirectFormattingFromParagraph(wxRichTextParagraph* para,
                                                  wxRichTextFastStyleSheet* sheet,
                                                  wxRichTextBuffer* buffer,
                                                  wxRichTextParagraphLayoutBox* container,
                                                  long flagMask);
    /// 0 / null for a null sheet or an unknown type.
    static size_t GetStyleCount(wxRichTextStyleSheet* sheet, StyleType type);
    static wxRichTextStyleDefinition* GetStyle(wxRichTextStyleSheet* sheet, StyleType type, size_t index);

    // --- selection: selecting objects, deleting, sheet comparison, replacing -------

    /// Puts the focus, caret and selection on an inserted table, text box or
    /// other object of `container`; true.
    static bool SetSpecialSelection(wxRichTextCtrl* ctrl, wxRichTextParagraphLayoutBox* container,
                                    wxRichTextObject* object);
    /// Selects every cell of the table; true.
    static bool SetSelection(wxRichTextCtrl* ctrl, wxRichTextTable* table);
    /// Sets the control's selection and refreshes what changed; true.
    static bool SetSelection(wxRichTextCtrl* ctrl, const wxRichTextSelection& selection);
    /// Deletes the object, and its parent too when that is left empty and has
    /// siblings; false when the object has no composite parent.
    static bool DeleteObjectAndEmptyParent(wxRichTextObject* object);
    /// Whether every run overlapping range has the same attributes; attr gets
    /// them (empty when no run overlaps).
    static bool IsCharacterStyleForRangeConsistent(wxRichTextParagraphLayoutBox* box,
                                                   const wxRichTextRange& range, wxRichTextAttr& attr);
    /// Names, descriptions, properties and every definition, kind by kind.
    static bool StyleSheetEq(const wxRichTextStyleSheet* a, const wxRichTextStyleSheet* b);
    /// Any style name that has accented letters.
    static bool StyleSheetHasAccentedStyles(wxRichTextStyleSheet* sheet);
    /// Replaces the control's whole content by buffer's as one undo step; true.
    static bool UndoableReplaceContentWithBuffer(wxRichTextCtrl* ctrl, wxRichTextBuffer& buffer,
                                                 const wxString& actionName);

    // --- bookmarks: bookmarks, links and buffer fix-ups --------------------------

    /// The paragraph's "Id", else its first child's bookmark (isReference set
    /// when that child is a reference object); empty when none.
    static wxString FindBookmark(wxRichTextParagraph* para, bool& isReference);
    /// The paragraph's "Id" first, then each child's bookmark, in order.
    static wxArrayString FindBookmarks(wxRichTextParagraph* para);
    /// The first bookmark of the first paragraph that has one, nested ones included.
    static wxString FindFirstBookmark(wxRichTextBuffer& buffer);
    static bool HasBookmark(wxRichTextParagraph* para, const wxString& name);
    /// The bookmark part of a bookmark object's "URL"; empty otherwise.
    static wxString GetBookmarkForBookmarkObject(wxRichTextObject* obj);
    /// Inserts a bookmark object at the start of the buffer's first text
    /// (the first shown, non-empty cell when it starts with a table).
    static bool InsertUniqueBookmark(wxRichTextBuffer& buffer, const wxString& name);
    /// Gives an inserted fragment the link the caret is in; true when a run changed.
    static bool ApplyURLToInsertedBuffer(wxRichTextCtrl* ctrl, wxRichTextParagraphLayoutBox* inserted);
    /// Inserts text at the caret with undo as if typed inside the caret's link.
    static void WriteTextApplyingURL(wxRichTextCtrl* ctrl, const wxString& text);
    /// Renames the file part of links after HTML files got new names; the
    /// number of links changed.
    static int FixBufferForChangedHTMLFiles(wxRichTextBuffer& buffer,
                                            wxGeneralPurposeStringHashMap& fileMap);
    /// Gives "#name" links the spelling of a bookmark that matches them
    /// ignoring case; the number of links changed.
    static int FixCaseInsensitiveLinks(wxRichTextBuffer& buffer);
    static void FixCaseInsensitiveLinksGetBookmarks(wxRichTextBuffer& buffer, wxArrayString& bookmarks);
    static int FixCaseInsensitiveLinksHelper(wxRichTextBuffer& buffer, const wxArrayString& bookmarks);
    /// The two tag fields lie in different paragraphs; false for a null tag.
    static bool TagsEncloseMultipleParagraphs(wxRichTextField* startTag, wxRichTextField* endTag);
    /// Replaces every named field by the text "(name)"; true.
    static bool MakeTextFriendly(wxRichTextBuffer& buffer);

    // --- clipboard: pasting the clipboard into a buffer --------------------------

    /// Clipboard kinds: text-like formats and images.
    enum { PasteKindText = 1, PasteKindImages = 2 };

    /// Something of these kinds is on the clipboard and the clipboard is free.
    static bool CanPasteFromClipboard(int kinds);
    /// Fills buffer (and styleSheet, when the clipboard carries one) from the
    /// clipboard's best format; whether buffer has content afterwards.
    static bool PasteFromClipboard(wxRichTextBuffer& buffer, wxRichTextStyleSheet& styleSheet, int kinds);
    /// Text pasted inside a paragraph takes that paragraph's style name.
    static bool CheckAndSetFirstParagraphStyleToCurrentParagraphStyle(wxRichTextBuffer& pasted,
                                                                     wxRichTextCtrl* ctrl, int position);
};

#endif
