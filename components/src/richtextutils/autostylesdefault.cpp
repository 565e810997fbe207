#include "richtextutils/autostyles.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"
#include "richtextutils/richtextspecial.h"

bool wxAutomaticStylesHelper::EnsureStylesAreNamed(int WXUNUSED(unused))
{
    wxRichTextStyleSheet* sheet = m_buffer ? m_buffer->GetStyleSheet() : nullptr;
    if (!sheet)
        return false;

    bool changed = false;
    bool created = false;
    EnsureStylesAreNamed(sheet, *m_buffer, changed, created);
    if (changed && created)
        NotifyStyleSheetChanged(*m_buffer, m_buffer->GetRichTextCtrl(), sheet);
    return true;
}

bool wxAutomaticStylesHelper::EnsureStylesAreNamed(wxRichTextStyleSheet* sheet,
                                                   wxRichTextParagraphLayoutBox& container, bool& changed,
                                                   bool& created)
{
    if (!sheet || !m_buffer)
        return false;

    // The styles go into the sheet of the helper's buffer, as every other
    // lookup through the helper does.
    wxRichTextStyleSheet* bufferSheet = m_buffer->GetStyleSheet();
    for (wxRichTextObject* child : container.GetChildren())
    {
        if (child->IsTopLevel())
        {
            if (auto* box = dynamic_cast<wxRichTextParagraphLayoutBox*>(child))
                EnsureStylesAreNamed(sheet, *box, changed, created);
            continue;
        }
        auto* para = dynamic_cast<wxRichTextParagraph*>(child);
        if (!para || para->GetChildCount() == 0)
            continue;

        const wxRichTextAttr& paraAttr = para->GetAttributes();
        if (paraAttr.GetFlags() != 0 && !paraAttr.HasParagraphStyleName())
        {
            bool made = false;
            if (wxRichTextParagraphStyleDefinition* def = FindOrCreateAutoParagraphStyle(
                    bufferSheet, paraAttr, wxEmptyString, made, wxEmptyString, false, 0.0))
            {
                para->SetAttributes(def->GetStyleMergedWithBase(bufferSheet));
                changed = true;
                created = created || made;
            }
        }

        for (wxRichTextObject* run : para->GetChildren())
        {
            const wxRichTextAttr& runAttr = run->GetAttributes();
            // A run that carries only a link is left alone.
            if ((runAttr.GetFlags() & ~wxTEXT_ATTR_URL) != 0 && !runAttr.HasCharacterStyleName())
            {
                const wxString url = runAttr.HasURL() ? runAttr.GetURL() : wxString();
                wxRichTextAttr request(runAttr);
                request.SetURL(wxEmptyString);
                request.RemoveFlag(wxTEXT_ATTR_URL);
                bool made = false;
                if (wxRichTextCharacterStyleDefinition* def = FindOrCreateAutoCharacterStyle(
                        bufferSheet, request, wxEmptyString, made, wxEmptyString, false, nullptr))
                {
                    wxRichTextAttr named = def->GetStyleMergedWithBase(bufferSheet);
                    if (!url.empty())
                        named.SetURL(url);
                    run->SetAttributes(named);
                    changed = true;
                    created = created || made;
                }
            }
            if (run->IsTopLevel())
            {
                if (auto* box = dynamic_cast<wxRichTextParagraphLayoutBox*>(run))
                    EnsureStylesAreNamed(sheet, *box, changed, created);
            }
        }
    }
    return true;
}

namespace
{

// A fresh set holding what `attr` sets differently from `base`.
wxRichTextAttr Reduce(const wxRichTextAttr& attr, const wxRichTextAttr& base)
{
    wxRichTextAttr reduced;
    wxRichTextApplyStyle(reduced, attr, &base);
    return reduced;
}

wxRichTextAttr AppliedOnto(const wxRichTextAttr& dest, const wxRichTextAttr& style)
{
    wxRichTextAttr result(dest);
    wxRichTextApplyStyle(result, style);
    return result;
}

} // namespace

bool wxAutomaticStylesHelper::SetAndShowDefaultStyle(const wxRichTextAttr& attr)
{
    if (!m_ctrl || m_ctrl->HasSelection())
        return false;

    wxRichTextAttr newSet(attr);
    wxRichTextAttr defaultCopy(m_ctrl->GetDefaultStyleEx());
    const long position = m_ctrl->GetAdjustedCaretPosition(m_ctrl->GetCaretPosition());

    wxRichTextAttr runSet;
    runSet.SetFlags(wxAUTOSTYLES_CHARACTER_ATTRIBUTES);
    if (!m_ctrl->GetUncombinedStyle(position, runSet))
        return false;

    // The caret already shows what is asked.
    wxRichTextAttr shown;
    m_ctrl->GetStyle(position, shown);
    wxRichTextApplyStyle(shown, m_ctrl->GetDefaultStyleEx());
    const int requested = newSet.GetFlags() & wxAUTOSTYLES_CHARACTER_ATTRIBUTES_NO_STYLE_NAME;
    if (wxTextAttrEqPartialNoBoxAttr(shown, newSet, requested))
        return true;

    // Attributes the paragraph already gives, and effects being switched
    // off, are taken back out of the typing style rather than added to it.
    long takenBack = 0;
    int effectsOff = 0;
    wxRichTextAttr paraSet;
    paraSet.SetFlags(wxAUTOSTYLES_PARAGRAPH_ATTRIBUTES);
    if (m_ctrl->GetStyle(position, paraSet))
    {
        if (wxTextAttrEqPartialNoBoxAttr(paraSet, newSet, requested))
        {
            takenBack = newSet.GetFlags();
            defaultCopy.RemoveFlag(takenBack);
        }
        if (newSet.HasTextEffects() && newSet.GetTextEffectFlags() != 0 && newSet.GetTextEffects() == 0)
        {
            effectsOff = newSet.GetTextEffectFlags();
            if ((defaultCopy.GetTextEffectFlags() & ~effectsOff) == 0)
                takenBack |= wxTEXT_ATTR_EFFECTS;
            newSet.SetTextEffectFlags(0);
            newSet.SetTextEffects(0);
        }
        if (takenBack != 0)
        {
            defaultCopy.RemoveFlag(takenBack);
            newSet.SetFlags(0);
        }
    }

    const wxRichTextAttr delta = AppliedOnto(Reduce(defaultCopy, runSet), newSet);

    // Typing on after a link continues the link; after a special object not.
    wxString link;
    if (runSet.HasURL() && !wxRichTextSpecialObject::IsSpecialObject(runSet.GetURL()))
        link = runSet.GetURL();

    runSet.RemoveFlag(takenBack);
    if (runSet.HasTextEffects() && effectsOff != 0)
    {
        const int remaining = runSet.GetTextEffectFlags() & ~effectsOff;
        runSet.SetTextEffects(runSet.GetTextEffects() & ~effectsOff);
        runSet.SetTextEffectFlags(remaining);
        if (remaining == 0)
            runSet.RemoveFlag(wxTEXT_ATTR_EFFECTS);
    }

    wxRichTextStyleSheet* sheet = m_ctrl->GetStyleSheet();
    wxRichTextAttr result = AppliedOnto(runSet, delta);
    wxString name;
    if (runSet.HasCharacterStyleName() && !runSet.GetCharacterStyleName().empty())
    {
        const wxString runStyle = runSet.GetCharacterStyleName();
        if (wxRichTextCharacterStyleDefinition* def = sheet ? sheet->FindCharacterStyle(runStyle, true) : nullptr)
        {
            if (IsAutomaticStyle(runStyle))
                name = def->GetBaseStyle();
            else
            {
                result = delta;
                name = runStyle;
            }
        }
    }
    result.SetURL(wxEmptyString);
    result.RemoveFlag(wxTEXT_ATTR_URL);

    wxRichTextAttr newDefault;
    bool shownWithoutNewStyle = false;
    bool created = false;
    if ((result.GetFlags() & ~wxTEXT_ATTR_CHARACTER_STYLE_NAME) != 0)
    {
        wxRichTextCharacterStyleDefinition* named =
            (sheet && !name.empty()) ? sheet->FindCharacterStyle(name, true) : nullptr;
        const wxRichTextAttr merged = named ? named->GetStyleMergedWithBase(sheet) : wxRichTextAttr();
        const wxRichTextAttr reduced = named ? Reduce(result, merged) : wxRichTextAttr();
        if (named && wxTextAttrEqPartialNoBoxAttr(merged, reduced,
                                                  reduced.GetFlags() & wxAUTOSTYLES_CHARACTER_ATTRIBUTES_NO_STYLE_NAME))
        {
            // The named style alone gives what is asked.
            newDefault = merged;
            newDefault.SetCharacterStyleName(name);
            shownWithoutNewStyle = true;
        }
        else if (wxRichTextCharacterStyleDefinition* def =
                     sheet ? FindOrCreateAutoCharacterStyle(sheet, result, name, created, wxEmptyString, false, nullptr)
                           : nullptr)
            newDefault = def->GetStyleMergedWithBase(sheet);
        else
        {
            // Without a style sheet there is nothing to name the formatting
            // by; the caret still shows what was asked.
            newDefault = result;
        }
    }
    else
    {
        newDefault = result;
        newDefault.SetCharacterStyleName(wxEmptyString);
        newDefault.SetFlags(0);
    }
    if (!link.empty())
        newDefault.SetURL(link);

    m_ctrl->SetDefaultStyle(newDefault);
    m_ctrl->SetCaretPositionForDefaultStyle(m_ctrl->GetCaretPosition());
    if (created)
        NotifyStyleSheetChanged(m_ctrl->GetBuffer(), m_ctrl, sheet);
    return shownWithoutNewStyle;
}
