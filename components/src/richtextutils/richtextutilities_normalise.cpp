// Normalising styles: pasted automatic paragraph styles rebased on the
// document's normal style, and the font face and size every paragraph
// style must end up with.

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"
#include "richtextutils/autostyles.h"
#include "richtextutils/richtextbufferobject.h"
#include "richtextutils/richtextiterator.h"
#include "richtextutils/richtextspecial.h"

#include <map>

namespace
{

const wxString kDefaultFaceName = wxS("Times New Roman");
const int kDefaultFontSize = 12;

// Rebases the "Current ..." paragraphs of one buffer (and of the buffers
// that objects in it carry) onto the base style. Counts the styles created;
// `changed` tells whether any paragraph was touched.
int NormaliseParagraphs(wxRichTextBuffer& buffer, wxRichTextStyleSheet* sheet, const wxString& baseName,
                        const wxRichTextAttr& baseMerged, const wxRichTextAttr& comparison, bool& changed)
{
    wxAutomaticStylesHelper helper(&buffer);
    int created = 0;
    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
    {
        wxRichTextParagraph* para = it.GetCurrentParagraph();
        const wxString name = para->GetAttributes().GetParagraphStyleName();
        const wxRichTextParagraphStyleDefinition* def =
            (wxAutomaticStylesHelper::IsAutomaticStyle(name) && name.StartsWith(wxS("Current")))
                ? sheet->FindParagraphStyle(name, true)
                : nullptr;
        if (def)
        {
            wxRichTextAttr attr = def->GetStyleMergedWithBase(sheet);
            attr.SetParagraphStyleName(wxEmptyString);
            attr.RemoveFlag(wxTEXT_ATTR_PARAGRAPH_STYLE_NAME);
            // Pasted text spells out zero indents the base leaves unset.
            if (attr.HasLeftIndent() && attr.GetLeftIndent() == 0 && attr.GetLeftSubIndent() == 0 &&
                !comparison.HasLeftIndent())
                attr.RemoveFlag(wxTEXT_ATTR_LEFT_INDENT);
            if (attr.HasRightIndent() && attr.GetRightIndent() == 0 && !comparison.HasRightIndent())
                attr.RemoveFlag(wxTEXT_ATTR_RIGHT_INDENT);

            wxRichTextAttr differences;
            differences.Apply(attr, &comparison);
            if (differences.IsDefault())
            {
                para->SetAttributes(baseMerged);
                changed = true;
            }
            else
            {
                bool made = false;
                if (wxRichTextParagraphStyleDefinition* found = helper.FindOrCreateAutoParagraphStyle(
                        sheet, differences, baseName, made, wxEmptyString, false, 0.0))
                {
                    wxRichTextAttr named = found->GetStyleMergedWithBase(sheet);
                    named.SetParagraphStyleName(found->GetName());
                    para->SetAttributes(named);
                    changed = true;
                    if (made)
                        ++created;
                }
            }
        }

        // Objects with text of their own are normalised on a scratch copy
        // that goes back into the object only when something changed.
        for (wxRichTextObject* child : para->GetChildren())
        {
            if (!wxRichTextSpecialObject::IsBufferObject(child))
                continue;
            wxRichTextBuffer scratch;
            wxRichTextBufferObjectInfo info(child, &scratch);
            bool nestedChanged = false;
            created += NormaliseParagraphs(scratch, sheet, baseName, baseMerged, comparison, nestedChanged);
            if (nestedChanged && info.CopyFromBuffer(scratch))
            {
                wxRichTextSpecialObject special(child, wxEmptyString);
                info.CopyTo(special);
                special.Apply(child, true);
                changed = true;
            }
        }
    }
    return created;
}

} // namespace

int RichTextUtilities::NormaliseAutomaticParagraphStyles(wxRichTextBuffer& buffer, wxRichTextStyleSheet* sheet,
                                                         const wxString& baseStyleName)
{
    if (!sheet)
        return 0;
    wxString baseName = baseStyleName;
    if (baseName.empty())
    {
        for (const wxString& candidate : {wxString(wxS("Normal")), wxString(wxS("Standard"))})
        {
            if (sheet->FindParagraphStyle(candidate, true))
            {
                baseName = candidate;
                break;
            }
        }
    }
    const wxRichTextParagraphStyleDefinition* baseDef =
        baseName.empty() ? nullptr : sheet->FindParagraphStyle(baseName, true);
    if (!baseDef)
        return 0;

    const wxRichTextAttr baseMerged = baseDef->GetStyleMergedWithBase(sheet);
    wxRichTextAttr comparison(baseMerged);
    comparison.SetParagraphStyleName(wxEmptyString);
    comparison.RemoveFlag(wxTEXT_ATTR_PARAGRAPH_STYLE_NAME);
    bool changed = false;
    return NormaliseParagraphs(buffer, sheet, baseName, baseMerged, comparison, changed);
}

wxString RichTextUtilities::GetCommonestFaceName(wxRichTextStyleSheet* sheet)
{
    if (!sheet)
        return wxString();

    std::map<wxString, int> counts;
    wxString commonest;
    int best = 0;
    for (size_t i = 0; i < sheet->GetParagraphStyleCount(); ++i)
    {
        const wxRichTextAttr& attr = sheet->GetParagraphStyle(i)->GetStyle();
        if (!attr.HasFontFaceName())
            continue;
        // Strictly more wins, so the first face met keeps a tie.
        const int count = ++counts[attr.GetFontFaceName()];
        if (count > best)
        {
            best = count;
            commonest = attr.GetFontFaceName();
        }
    }
    if (!commonest.empty())
        return commonest;

    const wxRichTextParagraphStyleDefinition* normal = sheet->FindParagraphStyle(wxS("Normal"), true);
    if (normal && normal->GetStyle().HasFontFaceName())
        return normal->GetStyle().GetFontFaceName();
    return wxString();
}

bool RichTextUtilities::EnsureEssentialAttributesSet(wxRichTextStyleSheet* sheet, const wxString& faceName,
                                                     int fontSize)
{
    if (!sheet)
        return false;

    wxString face = faceName.empty() ? GetCommonestFaceName(sheet) : faceName;
    if (face.empty())
        face = kDefaultFaceName;
    const int size = fontSize > 0 ? fontSize : kDefaultFontSize;

    // Root styles first, so that derived ones see what their bases now give.
    for (size_t i = 0; i < sheet->GetParagraphStyleCount(); ++i)
    {
        wxRichTextParagraphStyleDefinition* def = sheet->GetParagraphStyle(i);
        if (!def->GetBaseStyle().empty())
            continue;
        if (!def->GetStyle().HasFontFaceName())
            def->GetStyle().SetFontFaceName(face);
        if (!def->GetStyle().HasFontSize())
            def->GetStyle().SetFontPointSize(size);
    }
    for (size_t i = 0; i < sheet->GetParagraphStyleCount(); ++i)
    {
        wxRichTextParagraphStyleDefinition* def = sheet->GetParagraphStyle(i);
        if (def->GetBaseStyle().empty())
            continue;
        const wxRichTextAttr merged = def->GetStyleMergedWithBase(sheet);
        if (!merged.HasFontFaceName())
            def->GetStyle().SetFontFaceName(face);
        if (!merged.HasFontSize())
            def->GetStyle().SetFontPointSize(size);
    }
    return true;
}

