// Comparing style sheets by content, and telling whether a sheet has style
// names with accented letters. The engine's own sheet comparison never
// reports two sheets equal (so an edited copy always counts as changed);
// the comparison here is the one that looks at what the sheets hold.

#include "richtextutils/richtextutilities.h"

#include "datautils/datautils.h"

#include "richtext/richtextstyles.h"

#include <wx/list.h>

namespace
{

// Index by index, the definitions of one kind compare equal (with the
// kind's own comparison) and have equal descriptions.
template <typename Def>
bool SameDefinitions(size_t count, Def* (wxRichTextStyleSheet::*get)(size_t) const, const wxRichTextStyleSheet& a,
                     const wxRichTextStyleSheet& b)
{
    for (size_t i = 0; i < count; ++i)
    {
        const Def* da = (a.*get)(i);
        const Def* db = (b.*get)(i);
        if (!da || !db || !da->Eq(*db) || da->GetDescription() != db->GetDescription())
            return false;
    }
    return true;
}

} // namespace

bool RichTextUtilities::StyleSheetEq(const wxRichTextStyleSheet* a, const wxRichTextStyleSheet* b)
{
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    return a->GetName() == b->GetName() && a->GetDescription() == b->GetDescription() &&
           a->GetProperties() == b->GetProperties() && a->GetParagraphStyleCount() == b->GetParagraphStyleCount() &&
           a->GetCharacterStyleCount() == b->GetCharacterStyleCount() &&
           a->GetListStyleCount() == b->GetListStyleCount() && a->GetBoxStyleCount() == b->GetBoxStyleCount() &&
           SameDefinitions(a->GetParagraphStyleCount(), &wxRichTextStyleSheet::GetParagraphStyle, *a, *b) &&
           SameDefinitions(a->GetCharacterStyleCount(), &wxRichTextStyleSheet::GetCharacterStyle, *a, *b) &&
           SameDefinitions(a->GetListStyleCount(), &wxRichTextStyleSheet::GetListStyle, *a, *b) &&
           SameDefinitions(a->GetBoxStyleCount(), &wxRichTextStyleSheet::GetBoxStyle, *a, *b);
}

bool RichTextUtilities::StyleSheetHasAccentedStyles(wxRichTextStyleSheet* sheet)
{
    wxList styles;
    GetAllStyles(sheet, styles);
    for (wxList::compatibility_iterator node = styles.GetFirst(); node; node = node->GetNext())
    {
        const wxRichTextStyleDefinition* def = dynamic_cast<wxRichTextStyleDefinition*>(node->GetData());
        if (def && DataUtilities::RemoveAccents(def->GetName(), false) != def->GetName())
            return true;
    }
    return false;
}
