// Styles of pasted content: the named styles it uses are copied, with their
// base chains, into the receiving sheets; its automatic styles are found or
// made again in the document's own sheet and the content is renamed to them.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/autostyles.h"
#include "richtextutils/richtextadvancedattr.h"
#include "richtextutils/richtextiterator.h"
#include "richtextutils/richtextownbuffer.h"
#include "richtextutils/richtextstylekinds.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"

using namespace kovel::stylekinds;

namespace
{

wxRichTextStyleDefinition* FindIn(wxRichTextStyleSheet* sheet, Kind kind, const wxString& name)
{
    return sheet && !name.empty() ? Find(*sheet, kind, name, true) : nullptr;
}

void AddCopy(wxRichTextStyleSheet* sheet, const wxRichTextStyleDefinition* def)
{
    wxRichTextStyleDefinition* copy = def->Clone();
    if (!sheet->AddStyle(copy))
        delete copy;
}

// Makes sure `name` and its base chain exist in `target` (and `second`).
int AddBaseStyles(Kind kind, const wxString& name, wxRichTextStyleSheet* source, wxRichTextStyleSheet* target,
                  wxRichTextStyleSheet* second)
{
    if (!target)
        return 0;

    int count = 0;
    wxArrayString seen;
    wxString current = name;
    while (!current.empty())
    {
        wxString baseName;
        if (wxRichTextStyleDefinition* existing = FindIn(target, kind, current))
            baseName = existing->GetBaseStyle();
        else if (wxRichTextStyleDefinition* def = FindIn(source, kind, current))
        {
            AddCopy(target, def);
            if (second && !FindIn(second, kind, current))
                AddCopy(second, def);
            count++;
            baseName = def->GetBaseStyle();
        }
        else
            break;

        if (seen.Index(baseName) != wxNOT_FOUND)
            break;
        seen.Add(baseName);
        current = baseName;
    }
    return count;
}

// The rename lists of one kind.
struct RenameList
{
    wxArrayString& oldNames;
    wxArrayString& newNames;
};

class PasteMerge
{
public:
    PasteMerge(wxRichTextStyleSheet* source, wxRichTextStyleSheet* target, wxRichTextStyleSheet* second,
               RenameList paragraphs, RenameList characters, RenameList boxes)
        : m_source(source), m_target(target), m_second(second), m_paragraphs(paragraphs),
          m_characters(characters), m_boxes(boxes), m_helper(static_cast<wxRichTextBuffer*>(nullptr))
    {
    }

    int Collect(wxRichTextParagraphLayoutBox& box)
    {
        int count = 0;
        wxRichTextIterator it(&box, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
        for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
        {
            const wxRichTextAttr& attr = it.GetCurrentParagraph()->GetAttributes();
            if (attr.HasParagraphStyleName())
                count += CollectStyle(Paragraph, attr.GetParagraphStyleName());
            if (attr.HasListStyleName() && !wxAutomaticStylesHelper::IsAutomaticStyle(attr.GetListStyleName()))
                count += CopyNamed(List, attr.GetListStyleName());
        }
        for (it.FirstObject(); it.HasObject(); it.NextObject())
        {
            const wxRichTextAttr& attr = it.GetCurrentObject()->GetAttributes();
            if (attr.HasCharacterStyleName())
                count += CollectStyle(Character, attr.GetCharacterStyleName());
            if (attr.GetTextBoxAttr().HasBoxStyleName())
                count += CollectStyle(Box, attr.GetTextBoxAttr().GetBoxStyleName());
            if (wxRichTextSpecialObject::IsBufferObject(it.GetCurrentObject()))
                count += kovel::ProcessOwnBuffer(it.GetCurrentObject(),
                                                 [this](wxRichTextBuffer& own) { return Collect(own); });
        }
        return count;
    }

    int Apply(wxRichTextParagraphLayoutBox& box)
    {
        int count = 0;
        wxString newName;
        wxRichTextIterator it(&box, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
        for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
        {
            wxRichTextAttr& attr = it.GetCurrentParagraph()->GetAttributes();
            if (attr.HasParagraphStyleName() && Renamed(m_paragraphs, attr.GetParagraphStyleName(), newName))
            {
                attr.SetParagraphStyleName(newName);
                count++;
            }
        }
        for (it.FirstObject(); it.HasObject(); it.NextObject())
        {
            wxRichTextAttr& attr = it.GetCurrentObject()->GetAttributes();
            if (attr.HasCharacterStyleName() && Renamed(m_characters, attr.GetCharacterStyleName(), newName))
            {
                attr.SetCharacterStyleName(newName);
                count++;
            }
            if (attr.GetTextBoxAttr().HasBoxStyleName() &&
                Renamed(m_boxes, attr.GetTextBoxAttr().GetBoxStyleName(), newName))
            {
                attr.GetTextBoxAttr().SetBoxStyleName(newName);
                count++;
            }
            if (wxRichTextSpecialObject::IsBufferObject(it.GetCurrentObject()))
                count += kovel::ProcessOwnBuffer(it.GetCurrentObject(),
                                                 [this](wxRichTextBuffer& own) { return Apply(own); });
        }
        return count;
    }

private:
    static bool Renamed(const RenameList& list, const wxString& name, wxString& newName)
    {
        if (!wxAutomaticStylesHelper::IsAutomaticStyle(name))
            return false;
        const int index = list.oldNames.Index(name);
        if (index == wxNOT_FOUND)
            return false;
        newName = list.newNames[index];
        return true;
    }

    int CollectStyle(Kind kind, const wxString& name)
    {
        if (name.empty())
            return 0;
        return wxAutomaticStylesHelper::IsAutomaticStyle(name) ? CollectAutomatic(kind, name) : CopyNamed(kind, name);
    }

    // A named style the target lacks comes over with its base chain.
    int CopyNamed(Kind kind, const wxString& name)
    {
        if (name.empty() || FindIn(m_target, kind, name))
            return 0;
        wxRichTextStyleDefinition* def = FindIn(m_source, kind, name);
        if (!def)
            return 0;
        AddCopy(m_target, def);
        if (m_second && !FindIn(m_second, kind, name))
            AddCopy(m_second, def);
        return 1 + AddBaseStyles(kind, def->GetBaseStyle(), m_source, m_target, m_second);
    }

    // An automatic style is found or made again in the second sheet; a
    // different name is recorded for the apply pass.
    int CollectAutomatic(Kind kind, const wxString& name)
    {
        wxRichTextStyleDefinition* def = FindIn(m_source, kind, name);
        if (!def || kind == List)
            return 0;

        const wxString baseName = def->GetBaseStyle();
        int count = AddBaseStyles(kind, baseName, m_source, m_target, m_second);

        bool created = false;
        wxRichTextStyleDefinition* found = nullptr;
        RenameList* list = nullptr;
        if (kind == Paragraph)
        {
            found = m_helper.FindOrCreateAutoParagraphStyle(m_second, def->GetStyle(),
                                                            RichTextUtilities::GetAdvancedAttributes(def), baseName,
                                                            created, wxEmptyString, false, 0.0);
            list = &m_paragraphs;
        }
        else if (kind == Character)
        {
            found = m_helper.FindOrCreateAutoCharacterStyle(m_second, def->GetStyle(), baseName, created,
                                                            wxEmptyString, false, nullptr);
            list = &m_characters;
        }
        else
        {
            found = m_helper.FindOrCreateAutoBoxStyle(m_second, def->GetStyle(), baseName, created);
            list = &m_boxes;
        }

        if (found && found->GetName() != name && list->oldNames.Index(name) == wxNOT_FOUND)
        {
            list->oldNames.Add(name);
            list->newNames.Add(found->GetName());
        }
        return count + (created ? 1 : 0);
    }

    wxRichTextStyleSheet* m_source;
    wxRichTextStyleSheet* m_target;
    wxRichTextStyleSheet* m_second;
    RenameList m_paragraphs;
    RenameList m_characters;
    RenameList m_boxes;
    wxAutomaticStylesHelper m_helper;
};

} // namespace

int RichTextUtilities::AddParagraphBaseStyles(const wxString& name, wxRichTextStyleSheet* source,
                                              wxRichTextStyleSheet* target, wxRichTextStyleSheet* second)
{
    return AddBaseStyles(Paragraph, name, source, target, second);
}

int RichTextUtilities::AddCharacterBaseStyles(const wxString& name, wxRichTextStyleSheet* source,
                                              wxRichTextStyleSheet* target, wxRichTextStyleSheet* second)
{
    return AddBaseStyles(Character, name, source, target, second);
}

int RichTextUtilities::AddListBaseStyles(const wxString& name, wxRichTextStyleSheet* source,
                                         wxRichTextStyleSheet* target, wxRichTextStyleSheet* second)
{
    return AddBaseStyles(List, name, source, target, second);
}

int RichTextUtilities::AddBoxBaseStyles(const wxString& name, wxRichTextStyleSheet* source,
                                        wxRichTextStyleSheet* target, wxRichTextStyleSheet* second)
{
    return AddBaseStyles(Box, name, source, target, second);
}

wxRichTextAdvancedAttr RichTextUtilities::GetAdvancedAttributes(wxRichTextStyleDefinition* def)
{
    wxRichTextAdvancedAttr advanced;
    if (def)
        advanced.CopyFrom(def->GetProperties());
    return advanced;
}

int RichTextUtilities::MergeStylesAndFixBufferIncludingNonAutomaticStyles_CollectMappings(
    wxRichTextStyleSheet* source, wxRichTextParagraphLayoutBox& buffer, wxRichTextStyleSheet* target,
    wxRichTextStyleSheet* second, wxArrayString& oldParaNames, wxArrayString& newParaNames,
    wxArrayString& oldCharNames, wxArrayString& newCharNames, wxArrayString& oldBoxNames, wxArrayString& newBoxNames,
    wxArrayString& WXUNUSED(oldListNames), wxArrayString& WXUNUSED(newListNames))
{
    if (!source || !target || !second)
        return 0;
    PasteMerge merge(source, target, second, {oldParaNames, newParaNames}, {oldCharNames, newCharNames},
                     {oldBoxNames, newBoxNames});
    return merge.Collect(buffer);
}

int RichTextUtilities::MergeStylesAndFixBufferIncludingNonAutomaticStyles_ApplyMappings(
    wxRichTextStyleSheet* source, wxRichTextParagraphLayoutBox& buffer, wxRichTextStyleSheet* target,
    wxRichTextStyleSheet* second, wxArrayString& oldParaNames, wxArrayString& newParaNames,
    wxArrayString& oldCharNames, wxArrayString& newCharNames, wxArrayString& oldBoxNames, wxArrayString& newBoxNames,
    wxArrayString& WXUNUSED(oldListNames), wxArrayString& WXUNUSED(newListNames))
{
    PasteMerge merge(source, target, second, {oldParaNames, newParaNames}, {oldCharNames, newCharNames},
                     {oldBoxNames, newBoxNames});
    return merge.Apply(buffer);
}

bool RichTextUtilities::MergeStylesAndFixBufferIncludingNonAutomaticStyles(wxRichTextStyleSheet* source,
                                                                            wxRichTextBuffer& buffer,
                                                                            wxRichTextStyleSheet* target,
                                                                            wxRichTextStyleSheet* second)
{
    if (!source)
        return false;

    wxArrayString oldPara, newPara, oldChar, newChar, oldBox, newBox, oldList, newList;
    const int collected = MergeStylesAndFixBufferIncludingNonAutomaticStyles_CollectMappings(
        source, buffer, target, second, oldPara, newPara, oldChar, newChar, oldBox, newBox, oldList, newList);
    const int applied = MergeStylesAndFixBufferIncludingNonAutomaticStyles_ApplyMappings(
        source, buffer, target, second, oldPara, newPara, oldChar, newChar, oldBox, newBox, oldList, newList);
    return collected + applied > 0;
}
