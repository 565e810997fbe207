// Removing the paragraph and character styles that no text of a set of
// buffers uses, footnote text included.

#include "richtextutils/autostyles.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"
#include "richtextutils/faststylesheet.h"
#include "richtextutils/richtextfootnotes.h"
#include "richtextutils/richtextiterator.h"
#include "richtextutils/richtextspecial.h"

namespace
{

// Counts `name` and every base style it inherits from as used. A name met
// twice in one chain (styles based on each other) ends the walk.
template <class Find>
void MarkChainUsed(const wxString& name, Find find, wxArrayString& names, wxArrayInt& counts)
{
    wxArrayString visited;
    wxString current = name;
    while (!current.empty() && visited.Index(current) == wxNOT_FOUND)
    {
        visited.Add(current);
        int index = names.Index(current);
        if (index == wxNOT_FOUND)
        {
            names.Add(current);
            counts.Add(0);
            index = static_cast<int>(names.GetCount()) - 1;
        }
        ++counts[index];
        const wxRichTextStyleDefinition* def = find(current);
        if (!def)
            break;
        current = def->GetBaseStyle();
    }
}

} // namespace

bool wxAutomaticStylesHelper::RemoveUnusedStyles(wxList& buffers, wxRichTextStyleSheet* sheet)
{
    if (!sheet)
        return false;

    wxRichTextFastStyleSheet fastSheet(sheet);
    wxArrayString paragraphNames, characterNames;
    wxArrayInt paragraphCounts, characterCounts;
    bool anyBuffer = false;
    for (wxObject* item : buffers)
    {
        auto* buffer = dynamic_cast<wxRichTextBuffer*>(item);
        if (!buffer)
            continue;
        anyBuffer = true;
        RemoveUnusedStylesHelper(buffer, fastSheet, paragraphNames, paragraphCounts, characterNames,
                                 characterCounts);
    }
    // Without any text to look at, every style would count as unused.
    if (!anyBuffer)
        return false;

    wxArrayString unusedParagraphStyles, unusedCharacterStyles;
    for (size_t i = 0; i < fastSheet.GetParagraphStyleCount(); ++i)
    {
        const wxString& name = fastSheet.GetParagraphStyle(i)->GetName();
        if (paragraphNames.Index(name) == wxNOT_FOUND)
            unusedParagraphStyles.Add(name);
    }
    for (size_t i = 0; i < fastSheet.GetCharacterStyleCount(); ++i)
    {
        const wxString& name = fastSheet.GetCharacterStyle(i)->GetName();
        if (characterNames.Index(name) == wxNOT_FOUND)
            unusedCharacterStyles.Add(name);
    }

    for (const wxString& name : unusedParagraphStyles)
    {
        if (wxRichTextParagraphStyleDefinition* def = fastSheet.FindParagraphStyle(name))
            fastSheet.RemoveParagraphStyle(def, true);
    }
    for (const wxString& name : unusedCharacterStyles)
    {
        if (wxRichTextCharacterStyleDefinition* def = fastSheet.FindCharacterStyle(name))
            fastSheet.RemoveCharacterStyle(def, true);
    }
    return true;
}

bool wxAutomaticStylesHelper::RemoveUnusedStyles(wxRichTextBuffer* buffer, wxRichTextStyleSheet* sheet)
{
    if (!buffer)
        return false;
    wxList buffers;
    buffers.Append(buffer);
    return RemoveUnusedStyles(buffers, sheet);
}

void wxAutomaticStylesHelper::RemoveUnusedStylesHelper(wxRichTextParagraphLayoutBox* container,
                                                       wxRichTextFastStyleSheet& fastSheet,
                                                       wxArrayString& paragraphStyleNames,
                                                       wxArrayInt& paragraphStyleCounts,
                                                       wxArrayString& characterStyleNames,
                                                       wxArrayInt& characterStyleCounts)
{
    if (!container)
        return;

    const auto findParagraphStyle = [&fastSheet](const wxString& name) { return fastSheet.FindParagraphStyle(name); };
    const auto findCharacterStyle = [&fastSheet](const wxString& name) { return fastSheet.FindCharacterStyle(name); };

    wxRichTextIterator it(container, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
    {
        wxRichTextParagraph* para = it.GetCurrentParagraph();
        if (para->GetAttributes().HasParagraphStyleName())
            MarkChainUsed(para->GetAttributes().GetParagraphStyleName(), findParagraphStyle, paragraphStyleNames,
                          paragraphStyleCounts);

        for (wxRichTextObject* child : para->GetChildren())
        {
            if (child->GetAttributes().HasCharacterStyleName())
                MarkChainUsed(child->GetAttributes().GetCharacterStyleName(), findCharacterStyle,
                              characterStyleNames, characterStyleCounts);

            // A note's text is written against the same sheet.
            if (!wxRichTextSpecialObject::IsSpecialObject(child, wxS("footnote")))
                continue;
            wxRichTextFootnote note(true, wxRichTextSpecialObject(child, wxEmptyString));
            if (note.GetParagraphs().GetChildCount() > 0)
                RemoveUnusedStylesHelper(&note.GetParagraphs(), fastSheet, paragraphStyleNames,
                                         paragraphStyleCounts, characterStyleNames, characterStyleCounts);
        }
    }
}
