// The whole-sheet merges: adding what a sheet lacks (optionally overwriting,
// optionally only automatic or only named styles, optionally with the base
// styles they need), and listing the styles one sheet lacks.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/autostyles.h"
#include "richtextutils/faststylesheet.h"
#include "richtextutils/richtextstylekinds.h"

#include "richtext/richtextstyles.h"

using namespace kovel::stylekinds;

namespace
{
const Kind kKindOrder[] = {Paragraph, Character, List, Box};
// Copies are made in this order, so that list styles exist before the
// character styles that may be added with them.
const Kind kCopyOrder[] = {Paragraph, List, Box, Character};
} // namespace

bool RichTextUtilities::MergeStyleSheets(wxRichTextStyleSheet* source, wxRichTextStyleSheet* target, bool overwrite,
                                         bool automaticOnly, bool removeNamedStyles)
{
    if (!source || !target)
        return false;

    if (removeNamedStyles)
    {
        for (Kind kind : kKindOrder)
        {
            wxVector<wxRichTextStyleDefinition*> named;
            for (size_t i = 0; i < GetCount(*target, kind); i++)
            {
                wxRichTextStyleDefinition* def = Get(*target, kind, i);
                if (!wxAutomaticStylesHelper::IsAutomaticStyle(def->GetName()))
                    named.push_back(def);
            }
            for (wxRichTextStyleDefinition* def : named)
                Remove(*target, def, kind, true);
        }
    }

    wxRichTextFastStyleSheet fast(target);
    for (Kind kind : kCopyOrder)
    {
        const size_t count = GetCount(*source, kind);
        for (size_t i = 0; i < count; i++)
        {
            const wxRichTextStyleDefinition* style = Get(*source, kind, i);
            if (automaticOnly && !wxAutomaticStylesHelper::IsAutomaticStyle(style->GetName()))
                continue;
            if (wxRichTextStyleDefinition* existing = Find(fast, kind, style->GetName()))
            {
                if (overwrite)
                    Assign(existing, style, kind);
            }
            else
            {
                wxRichTextStyleDefinition* copy = style->Clone();
                if (!fast.AddStyle(copy))
                    delete copy;
            }
        }
    }
    return true;
}

bool RichTextUtilities::MergeStyleSheet(wxRichTextStyleSheet* source, wxRichTextStyleSheet* target)
{
    return MergeStyleSheets(source, target, true, false, true);
}

bool RichTextUtilities::MergeStyleSheetsEx(wxRichTextStyleSheet* source, wxRichTextStyleSheet* target,
                                           bool overwrite, bool includeAutomatic, bool includeNamed,
                                           bool addBaseStyles)
{
    if (!source || !target)
        return false;

    wxRichTextFastStyleSheet fast(target);
    for (Kind kind : kCopyOrder)
    {
        const size_t count = GetCount(*source, kind);
        for (size_t i = 0; i < count; i++)
        {
            const wxRichTextStyleDefinition* style = Get(*source, kind, i);
            const bool automatic = wxAutomaticStylesHelper::IsAutomaticStyle(style->GetName());
            if (automatic ? !includeAutomatic : !includeNamed)
                continue;

            if (wxRichTextStyleDefinition* existing = Find(fast, kind, style->GetName()))
            {
                if (overwrite)
                    Assign(existing, style, kind);
                continue;
            }
            wxRichTextStyleDefinition* copy = style->Clone();
            if (!fast.AddStyle(copy))
            {
                delete copy;
                continue;
            }
            if (!addBaseStyles)
                continue;

            // Bring along the bases the copy needs, stopping at a loop.
            wxArrayString seen;
            wxString baseName = copy->GetBaseStyle();
            while (!baseName.empty() && seen.Index(baseName, true) == wxNOT_FOUND)
            {
                seen.Add(baseName);
                if (const wxRichTextStyleDefinition* present = Find(fast, kind, baseName))
                {
                    baseName = present->GetBaseStyle();
                    continue;
                }
                const wxRichTextStyleDefinition* base = Find(*source, kind, baseName, true);
                if (!base)
                    break;
                wxRichTextStyleDefinition* baseCopy = base->Clone();
                if (!fast.AddStyle(baseCopy))
                {
                    delete baseCopy;
                    break;
                }
                baseName = baseCopy->GetBaseStyle();
            }
        }
    }
    return true;
}

bool RichTextUtilities::ComputeStyleSheetDifferences(wxRichTextStyleSheet* reference, wxRichTextStyleSheet* sheet,
                                                     wxRichTextStyleSheet* differences)
{
    if (!reference || !sheet || !differences)
        return false;
    bool added = false;
    for (Kind kind : kKindOrder)
    {
        for (size_t i = 0; i < GetCount(*sheet, kind); i++)
        {
            const wxRichTextStyleDefinition* style = Get(*sheet, kind, i);
            if (Find(*reference, kind, style->GetName(), true))
                continue;
            wxRichTextStyleDefinition* copy = style->Clone();
            if (differences->AddStyle(copy))
                added = true;
            else
                delete copy;
        }
    }
    return added;
}
