#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTUTILITIES_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTUTILITIES_H

// The operations over rich text that the editor, the importers and the
// compile pipeline share. One class of static functions; its members are
// declared here by family, and each family is implemented in its own
// richtextutilities_<family>.cpp.

#include "richtext/richtextattr.h"
#include "richtext/richtextrange.h"

#include <wx/arrstr.h>
#include <wx/string.h>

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
class wxTextAttrBorder;
class wxTextAttrBorders;

class RichTextUtilities
{
public:
    RichTextUtilities() = delete;

    // --- structure: navigation over the tree --------------------------------

    // --- content: questions about content and object lookup -----------------

    // --- text: extraction and style lookups ---------------------------------

    // --- tags: tag-preserving copy and tag identifiers ----------------------

    // --- bullets: bullet text, identifiers and line numbers -----------------

    // --- merge: style-sheet merging and buffer fix-up -----------------------

    // --- fixes: style-sheet fixes, document conversion and text repair ------

    // --- usage: finding, purging and normalising styles ---------------------

    // --- sheets: fast-sheet helpers, property matching, advanced attributes -

    // --- paste: styles of pasted and foreign content ------------------------

    // --- box: box and image formatting, scaling and box geometry ------------

    // --- defaults: default styles, font substitution, attribute comparison --

    // --- records: style and attribute records, attribute hex strings --------

    // --- binary: the binary buffer format -----------------------------------
};

#endif
