// Styles of foreign content: definitions that the content names but the
// sheet lacks are made again from the content's own formatting, and the
// named styles that an imported document uses are brought across between
// its sheet and the receiving one.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/autostyles.h"
#include "richtextutils/richtextiterator.h"
#include "richtextutils/richtextownbuffer.h"
#include "richtextutils/richtextstylekinds.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"

using namespace kovel::stylekinds;

namespace
{

const int DefaultFontSize = 12;
const wxString DefaultFontFace = wxS("Times New Roman");

// The formatting of an unnamed or unknown paragraph that differs from what it
// is measured against, with a font size and face wherever neither gives one.
wxRichTextAttr OwnFormatting(const wxRichTextAttr& attr, const wxRichTextAttr& against, bool againstNormal)
{
    wxRichTextAttr own;
    own.Apply(attr, &against);
    if (!own.HasFontSize() && !(againstNormal && against.HasFontSize()))
        own.SetFontSize(DefaultFontSize);
    if (!own.HasFontFaceName() && !(againstNormal && against.HasFontFaceName()))
        own.SetFontFaceName(DefaultFontFace);
    return own;
}

// Follows the chain of `name` through its base styles, bringing each named
// style between `foreign` and `target`.
class ForeignStyles
{
public:
    ForeignStyles(wxRichTextStyleSheet* foreign, wxRichTextStyleSheet* target, bool overwrite)
        : m_foreign(foreign), m_target(target), m_overwrite(overwrite)
    {
    }

    int Bring(wxRichTextParagraphLayoutBox& box)
    {
        int count = 0;
        wxRichTextIterator it(&box, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
        for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
        {
            const wxRichTextAttr& attr = it.GetCurrentParagraph()->GetAttributes();
            if (attr.HasParagraphStyleName())
                count += FollowChain(Paragraph, attr.GetParagraphStyleName());
            if (attr.HasListStyleName())
                count += FollowChain(List, attr.GetListStyleName());
        }
        for (it.FirstObject(); it.HasObject(); it.NextObject())
        {
            const wxRichTextAttr& attr = it.GetCurrentObject()->GetAttributes();
            if (attr.HasCharacterStyleName())
                count += FollowChain(Character, attr.GetCharacterStyleName());
            if (attr.GetTextBoxAttr().HasBoxStyleName())
                count += FollowChain(Box, attr.GetTextBoxAttr().GetBoxStyleName());
            if (wxRichTextSpecialObject::IsBufferObject(it.GetCurrentObject()))
                count += kovel::ProcessOwnBuffer(it.GetCurrentObject(), [this](wxRichTextBuffer& own) {
                    ForeignStyles nested(m_foreign, m_target, false);
                    return nested.Bring(own);
                });
        }
        return count;
    }

private:
    int FollowChain(Kind kind, const wxString& name)
    {
        int count = 0;
        wxArrayString chain;
        wxString current = name;
        while (!current.empty() && chain.Index(current) == wxNOT_FOUND)
        {
            chain.Add(current);
            wxRichTextStyleDefinition* foreignDef = Find(*m_foreign, kind, current, true);
            if (!foreignDef)
                break;

            wxString baseName = foreignDef->GetBaseStyle();
            if (!wxAutomaticStylesHelper::IsAutomaticStyle(current))
            {
                wxRichTextStyleDefinition* targetDef = Find(*m_target, kind, current, true);
                if (!targetDef)
                {
                    wxRichTextStyleDefinition* copy = foreignDef->Clone();
                    if (m_target->AddStyle(copy))
                        count++;
                    else
                        delete copy;
                }
                else if (m_handled[kind].Index(current) == wxNOT_FOUND)
                {
                    if (m_overwrite)
                        Assign(targetDef, foreignDef, kind);
                    else
                    {
                        Assign(foreignDef, targetDef, kind);
                        baseName = targetDef->GetBaseStyle();
                    }
                    count++;
                }
                m_handled[kind].Add(current);
            }
            current = baseName;
        }
        return count;
    }

    wxRichTextStyleSheet* m_foreign;
    wxRichTextStyleSheet* m_target;
    bool m_overwrite;
    wxArrayString m_handled[KindCount];
};

} // namespace

bool RichTextUtilities::RestoreMissingStyles(wxRichTextBuffer& buffer, wxRichTextStyleSheet* sheet,
                                             wxRichTextStyleSheet* reference)
{
    if (!sheet)
        return false;

    const wxRichTextAttr bufferDefault = buffer.GetBasicStyle();
    wxRichTextParagraphStyleDefinition* normal = nullptr;
    if (reference)
    {
        normal = reference->FindParagraphStyle(wxS("Normal"), true);
        if (!normal)
            normal = reference->FindParagraphStyle(wxS("Default"), true);
    }
    wxRichTextAttr normalAttr;
    wxString normalName;
    if (normal)
    {
        normalAttr = normal->GetStyleMergedWithBase(reference);
        normalName = normal->GetName();
        if (!sheet->FindParagraphStyle(normalName, true))
            sheet->AddParagraphStyle(new wxRichTextParagraphStyleDefinition(*normal));
    }

    wxAutomaticStylesHelper helper(&buffer);
    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
    {
        wxRichTextParagraph* para = it.GetCurrentParagraph();
        const wxString name =
            para->GetAttributes().HasParagraphStyleName() ? para->GetAttributes().GetParagraphStyleName() : wxString();
        if (!name.empty() && sheet->FindParagraphStyle(name, true))
            continue;

        const bool againstNormal = name.empty() && normal;
        wxRichTextAttr own = OwnFormatting(para->GetAttributes(), againstNormal ? normalAttr : bufferDefault,
                                           againstNormal);
        if (!name.empty())
        {
            wxRichTextParagraphStyleDefinition* def = new wxRichTextParagraphStyleDefinition(name);
            def->SetStyle(own);
            sheet->AddParagraphStyle(def);
            own.SetParagraphStyleName(name);
            para->SetAttributes(own);
        }
        else if (own.GetFlags() & ~(wxTEXT_ATTR_PARAGRAPH_STYLE_NAME | wxTEXT_ATTR_BULLET_NUMBER))
        {
            bool created = false;
            wxRichTextParagraphStyleDefinition* def =
                helper.FindOrCreateAutoParagraphStyle(sheet, own, normalName, created, wxEmptyString, false);
            if (def)
            {
                // The paragraph carries the style's merged formatting, as every
                // styled paragraph does, so what it shows stays as it was.
                wxRichTextAttr styled = def->GetStyleMergedWithBase(sheet);
                styled.SetParagraphStyleName(def->GetName());
                para->SetAttributes(styled);
            }
        }
    }

    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        wxRichTextObject* obj = it.GetCurrentObject();
        wxRichTextAttr& attr = obj->GetAttributes();
        const wxString charName = attr.HasCharacterStyleName() ? attr.GetCharacterStyleName() : wxString();
        const bool unnamedButFormatted = charName.empty() && attr.GetFlags() != 0;
        const bool unknownName = !charName.empty() && !sheet->FindCharacterStyle(charName, true);
        if (unnamedButFormatted || unknownName)
        {
            wxRichTextAttr plain(static_cast<const wxTextAttr&>(attr));
            plain.SetURL(wxEmptyString);
            plain.RemoveFlag(wxTEXT_ATTR_URL);
            if (!charName.empty())
            {
                wxRichTextCharacterStyleDefinition* def = new wxRichTextCharacterStyleDefinition(charName);
                def->SetStyle(plain);
                sheet->AddCharacterStyle(def);
            }
            else if (plain.GetFlags() != 0)
            {
                bool created = false;
                if (wxRichTextCharacterStyleDefinition* def =
                        helper.FindOrCreateAutoCharacterStyle(sheet, plain, wxEmptyString, created, wxEmptyString))
                    attr.SetCharacterStyleName(def->GetName());
            }
        }

        const wxTextBoxAttr& boxAttr = attr.GetTextBoxAttr();
        if (boxAttr.HasBoxStyleName() && !boxAttr.GetBoxStyleName().empty() &&
            !sheet->FindBoxStyle(boxAttr.GetBoxStyleName(), true))
        {
            wxRichTextBoxStyleDefinition* def = new wxRichTextBoxStyleDefinition(boxAttr.GetBoxStyleName());
            def->SetStyle(attr);
            sheet->AddBoxStyle(def);
        }
    }
    return true;
}

int RichTextUtilities::AddStylesFromForeignBuffer(wxRichTextParagraphLayoutBox& buffer, wxRichTextStyleSheet* foreign,
                                                  wxRichTextStyleSheet* target, bool overwrite)
{
    if (!foreign || !target)
        return 0;
    ForeignStyles styles(foreign, target, overwrite);
    return styles.Bring(buffer);
}
