#ifndef KOVEL_RICHTEXTUTILS_AUTOSTYLESAPPLYINTERNAL_H
#define KOVEL_RICHTEXTUTILS_AUTOSTYLESAPPLYINTERNAL_H

// What one application of formatting through the automatic-styles engine
// works from: the request as SetStyle prepared it, shared by the paragraph
// and the run steps. For the engine's own files only.

#include "richtextutils/autostyles.h"
#include "richtextutils/richtextadvancedattr.h"

#include "richtext/richtextattr.h"
#include "richtext/richtextrange.h"

class wxRichTextParagraph;
class wxRichTextStyleSheet;

namespace kovel
{
namespace autostylesapply
{

struct StyleRequest
{
    wxAutomaticStylesHelper* helper = nullptr;
    wxRichTextStyleSheet* sheet = nullptr;

    // The attributes as given, and with a named paragraph style merged in.
    wxRichTextAttr attr;
    wxRichTextAdvancedAttr advancedAttr;
    wxRichTextAttr wholeAttr;
    wxRichTextAdvancedAttr wholeAdvancedAttr;
    // The character part of the whole attributes, without a link.
    wxRichTextAttr characterAttr;
    // The target container's attributes (sheet defaults applied) without
    // alignment and line spacing: what every paragraph inherits.
    wxRichTextAttr inheritedAttr;

    // The range in the inclusive form.
    wxRichTextRange range;

    bool replace = false;
    bool remove = false;
    bool automaticOnly = false;
    bool clearLinks = false;
    bool keepBookmark = false;
    bool keepLink = false;

    // Set when a new definition was added to the sheet.
    bool sheetChanged = false;
};

/// Gives `para` the requested paragraph formatting as a paragraph style;
/// `before` holds the paragraph's attributes and advanced attributes as they
/// were before this change.
void FormatParagraph(StyleRequest& request, wxRichTextParagraph& para, const wxRichTextAttr& before,
                     const wxRichTextAdvancedAttr& advancedBefore);

/// Gives the runs of `para` inside the request's range the requested
/// character formatting as character styles, and updates their links.
void FormatRuns(StyleRequest& request, wxRichTextParagraph& para);

} // namespace autostylesapply
} // namespace kovel

#endif
