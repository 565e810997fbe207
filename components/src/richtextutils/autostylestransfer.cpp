// Moving the automatic styles a buffer uses into another style sheet,
// renaming those whose names the other sheet gives to different styles.

#include "richtextutils/autostyles.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"
#include "richtextutils/faststylesheet.h"

#include <wx/crt.h>

namespace
{

// What the transfer does differently for paragraph and character styles.
struct ParagraphKind
{
    using Definition = wxRichTextParagraphStyleDefinition;

    static bool HasName(const wxRichTextAttr& attr) { return attr.HasParagraphStyleName(); }
    static wxString GetName(const wxRichTextAttr& attr) { return attr.GetParagraphStyleName(); }
    static void SetName(wxRichTextAttr& attr, const wxString& name) { attr.SetParagraphStyleName(name); }
    static Definition* Find(const wxRichTextFastStyleSheet& sheet, const wxString& name)
    {
        return sheet.FindParagraphStyle(name);
    }
    // The fast sheet indexes only the sheet's own definitions; the sheets
    // chained after it refuse a name too.
    static bool IsTaken(const wxRichTextFastStyleSheet& sheet, const wxString& name)
    {
        return sheet.FindParagraphStyle(name) || sheet.GetStyleSheet()->FindParagraphStyle(name, true);
    }
    static bool Add(wxRichTextFastStyleSheet& sheet, Definition* def) { return sheet.AddParagraphStyle(def); }
    static Definition* MakeRenamed(const Definition& def, const wxString& name)
    {
        auto* renamed = new Definition(name);
        renamed->SetStyle(def.GetStyle());
        renamed->GetStyle().SetParagraphStyleName(name);
        renamed->SetBaseStyle(def.GetBaseStyle());
        renamed->SetNextStyle(def.GetNextStyle());
        return renamed;
    }
};

struct CharacterKind
{
    using Definition = wxRichTextCharacterStyleDefinition;

    static bool HasName(const wxRichTextAttr& attr) { return attr.HasCharacterStyleName(); }
    static wxString GetName(const wxRichTextAttr& attr) { return attr.GetCharacterStyleName(); }
    static void SetName(wxRichTextAttr& attr, const wxString& name) { attr.SetCharacterStyleName(name); }
    static Definition* Find(const wxRichTextFastStyleSheet& sheet, const wxString& name)
    {
        return sheet.FindCharacterStyle(name);
    }
    static bool IsTaken(const wxRichTextFastStyleSheet& sheet, const wxString& name)
    {
        return sheet.FindCharacterStyle(name) || sheet.GetStyleSheet()->FindCharacterStyle(name, true);
    }
    static bool Add(wxRichTextFastStyleSheet& sheet, Definition* def) { return sheet.AddCharacterStyle(def); }
    static Definition* MakeRenamed(const Definition& def, const wxString& name)
    {
        auto* renamed = new Definition(name);
        renamed->SetStyle(def.GetStyle());
        renamed->GetStyle().SetCharacterStyleName(name);
        renamed->SetBaseStyle(def.GetBaseStyle());
        return renamed;
    }
};

// The name without the " (n)" that an earlier clash appended, so that
// "Normal + Bold (2)" is numbered again from "Normal + Bold". Brackets that
// belong to the name itself ("Quote (Indented) + Bold") stay.
wxString NumberingStem(const wxString& name)
{
    wxString stem(name);
    stem.Trim(true);
    const size_t open = stem.rfind(wxS('('));
    if (open == wxString::npos || !stem.EndsWith(wxS(")")) || open + 2 >= stem.length())
        return stem;
    for (size_t i = open + 1; i + 1 < stem.length(); ++i)
    {
        if (!wxIsdigit(stem[i]))
            return stem;
    }
    stem.Truncate(open);
    stem.Trim(true);
    return stem;
}

// The stem when the destination lacks it, else the stem numbered " (1)",
// " (2)" and so on, the first that the destination lacks.
template <class Kind>
wxString FreeName(const wxRichTextFastStyleSheet& destination, const wxString& oldName)
{
    const wxString stem = NumberingStem(oldName);
    wxString candidate = stem;
    for (int n = 1; Kind::IsTaken(destination, candidate); ++n)
        candidate = wxString::Format(wxS("%s (%d)"), stem, n);
    return candidate;
}

// Gives the destination what the automatic style named in `attr` needs
// there, renaming the style (and `attr`) when the destination already
// holds a different style of that name.
template <class Kind>
void TransferStyleName(wxRichTextAttr& attr, wxArrayString& oldNames, wxArrayString& newNames,
                       wxRichTextFastStyleSheet& current, wxRichTextFastStyleSheet& destination)
{
    if (!Kind::HasName(attr))
        return;
    const wxString name = Kind::GetName(attr);
    if (name.empty() || !wxAutomaticStylesHelper::IsAutomaticStyle(name))
        return;

    const int mapped = oldNames.Index(name);
    if (mapped != wxNOT_FOUND)
    {
        Kind::SetName(attr, newNames[mapped]);
        return;
    }

    const typename Kind::Definition* here = Kind::Find(current, name);
    if (!here)
        return;
    const typename Kind::Definition* there = Kind::Find(destination, name);
    if (!there)
    {
        auto* copy = new typename Kind::Definition(*here);
        if (!Kind::Add(destination, copy))
            delete copy; // a sheet chained after the destination has the name
        return;
    }
    if (there->GetBaseStyle() == here->GetBaseStyle() && there->GetStyle() == here->GetStyle())
        return;

    const wxString newName = FreeName<Kind>(destination, name);
    auto* renamed = Kind::MakeRenamed(*here, newName);
    if (!Kind::Add(destination, renamed))
    {
        delete renamed;
        return;
    }
    oldNames.Add(name);
    newNames.Add(newName);
    Kind::SetName(attr, newName);
}

wxRichTextParagraphLayoutBox* AsTopLevelBox(wxRichTextObject* obj)
{
    return obj->IsTopLevel() ? dynamic_cast<wxRichTextParagraphLayoutBox*>(obj) : nullptr;
}

} // namespace

bool wxAutomaticStylesHelper::TransferStyles(wxRichTextStyleSheet* sheet)
{
    wxRichTextStyleSheet* currentSheet = m_buffer ? m_buffer->GetStyleSheet() : nullptr;
    if (!currentSheet || !sheet)
        return false;

    wxRichTextFastStyleSheet current(currentSheet);
    wxRichTextFastStyleSheet destination(sheet);
    wxArrayString oldParagraphStyleNames, newParagraphStyleNames;
    wxArrayString oldCharacterStyleNames, newCharacterStyleNames;
    TransferStyles(*m_buffer, oldParagraphStyleNames, newParagraphStyleNames, oldCharacterStyleNames,
                   newCharacterStyleNames, current, destination);
    return true;
}

bool wxAutomaticStylesHelper::TransferStyles(wxRichTextParagraphLayoutBox& container,
                                             wxArrayString& oldParagraphStyleNames,
                                             wxArrayString& newParagraphStyleNames,
                                             wxArrayString& oldCharacterStyleNames,
                                             wxArrayString& newCharacterStyleNames,
                                             wxRichTextFastStyleSheet& currentSheet,
                                             wxRichTextFastStyleSheet& destinationSheet)
{
    if (!currentSheet.GetStyleSheet() || !destinationSheet.GetStyleSheet())
        return false;

    for (wxRichTextObject* child : container.GetChildren())
    {
        if (wxRichTextParagraphLayoutBox* box = AsTopLevelBox(child))
            TransferStyles(*box, oldParagraphStyleNames, newParagraphStyleNames, oldCharacterStyleNames,
                           newCharacterStyleNames, currentSheet, destinationSheet);

        auto* composite = dynamic_cast<wxRichTextCompositeObject*>(child);
        if (!composite)
            continue;
        TransferStyleName<ParagraphKind>(composite->GetAttributes(), oldParagraphStyleNames,
                                         newParagraphStyleNames, currentSheet, destinationSheet);

        for (wxRichTextObject* run : composite->GetChildren())
        {
            TransferStyleName<CharacterKind>(run->GetAttributes(), oldCharacterStyleNames,
                                             newCharacterStyleNames, currentSheet, destinationSheet);
            if (wxRichTextParagraphLayoutBox* box = AsTopLevelBox(run))
                TransferStyles(*box, oldParagraphStyleNames, newParagraphStyleNames, oldCharacterStyleNames,
                               newCharacterStyleNames, currentSheet, destinationSheet);
        }
    }
    return true;
}
