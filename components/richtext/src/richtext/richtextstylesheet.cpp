// Style sheets: four owned lists of definitions and a chain of sheets.

#include "richtext/richtextstyles.h"

wxIMPLEMENT_CLASS(wxRichTextStyleSheet, wxObject);

wxRichTextStyleSheet::~wxRichTextStyleSheet()
{
    DeleteStyles();
    Unlink();
}

void wxRichTextStyleSheet::Copy(const wxRichTextStyleSheet& sheet)
{
    if (&sheet == this)
        return;

    DeleteStyles();

    // Each list holds only its own kind (the typed Add functions see to that),
    // and Clone keeps a subclass's kind. Adding again stamps the names.
    for (const wxRichTextStyleDefinition* def : sheet.m_characterStyleDefinitions)
        AddCharacterStyle(static_cast<wxRichTextCharacterStyleDefinition*>(def->Clone()));
    for (const wxRichTextStyleDefinition* def : sheet.m_paragraphStyleDefinitions)
        AddParagraphStyle(static_cast<wxRichTextParagraphStyleDefinition*>(def->Clone()));
    for (const wxRichTextStyleDefinition* def : sheet.m_listStyleDefinitions)
        AddListStyle(static_cast<wxRichTextListStyleDefinition*>(def->Clone()));
    for (const wxRichTextStyleDefinition* def : sheet.m_boxStyleDefinitions)
        AddBoxStyle(static_cast<wxRichTextBoxStyleDefinition*>(def->Clone()));

    m_description = sheet.m_description;
    m_name = sheet.m_name;
    m_properties = sheet.m_properties;
}

bool wxRichTextStyleSheet::operator==(const wxRichTextStyleSheet& WXUNUSED(sheet)) const
{
    return false;
}

bool wxRichTextStyleSheet::HoldsDefinition(const wxRichTextStyleDefinition* def) const
{
    // The pointer arrays compare by identity.
    wxRichTextStyleDefinition* p = const_cast<wxRichTextStyleDefinition*>(def);
    return m_characterStyleDefinitions.Index(p) != wxNOT_FOUND || m_paragraphStyleDefinitions.Index(p) != wxNOT_FOUND
           || m_listStyleDefinitions.Index(p) != wxNOT_FOUND || m_boxStyleDefinitions.Index(p) != wxNOT_FOUND;
}

bool wxRichTextStyleSheet::AddToList(wxRichTextStyleDefinitionPtrArray& list, wxRichTextStyleDefinition* def)
{
    if (list.Index(def) != wxNOT_FOUND)
        return true;
    // Held in another list of this sheet: a second entry would be deleted twice.
    if (HoldsDefinition(def))
        return false;
    list.Add(def);
    return true;
}

bool wxRichTextStyleSheet::AddCharacterStyle(wxRichTextCharacterStyleDefinition* def)
{
    if (!def)
        return false;
    def->GetStyle().SetCharacterStyleName(def->GetName());
    return AddToList(m_characterStyleDefinitions, def);
}

bool wxRichTextStyleSheet::AddParagraphStyle(wxRichTextParagraphStyleDefinition* def)
{
    if (!def)
        return false;
    def->GetStyle().SetParagraphStyleName(def->GetName());
    return AddToList(m_paragraphStyleDefinitions, def);
}

bool wxRichTextStyleSheet::AddListStyle(wxRichTextListStyleDefinition* def)
{
    if (!def)
        return false;
    def->GetStyle().SetListStyleName(def->GetName());
    return AddToList(m_listStyleDefinitions, def);
}

bool wxRichTextStyleSheet::AddBoxStyle(wxRichTextBoxStyleDefinition* def)
{
    if (!def)
        return false;
    def->GetStyle().GetTextBoxAttr().SetBoxStyleName(def->GetName());
    return AddToList(m_boxStyleDefinitions, def);
}

bool wxRichTextStyleSheet::AddStyle(wxRichTextStyleDefinition* def)
{
    // dynamic_cast, not wxDynamicCast: the latter static_casts a definition of
    // another kind to the tested class, which is undefined behaviour.
    if (wxRichTextListStyleDefinition* listDef = dynamic_cast<wxRichTextListStyleDefinition*>(def))
        return AddListStyle(listDef);
    if (wxRichTextParagraphStyleDefinition* paraDef = dynamic_cast<wxRichTextParagraphStyleDefinition*>(def))
        return AddParagraphStyle(paraDef);
    if (wxRichTextCharacterStyleDefinition* charDef = dynamic_cast<wxRichTextCharacterStyleDefinition*>(def))
        return AddCharacterStyle(charDef);
    if (wxRichTextBoxStyleDefinition* boxDef = dynamic_cast<wxRichTextBoxStyleDefinition*>(def))
        return AddBoxStyle(boxDef);
    return false;
}

bool wxRichTextStyleSheet::RemoveFromList(wxRichTextStyleDefinitionPtrArray& list, wxRichTextStyleDefinition* def,
                                          bool deleteStyle)
{
    const int idx = def ? list.Index(def) : wxNOT_FOUND;
    if (idx == wxNOT_FOUND)
        return false;
    list.RemoveAt(size_t(idx));
    if (deleteStyle)
        delete def;
    return true;
}

bool wxRichTextStyleSheet::RemoveCharacterStyle(wxRichTextStyleDefinition* def, bool deleteStyle)
{
    return RemoveFromList(m_characterStyleDefinitions, def, deleteStyle);
}

bool wxRichTextStyleSheet::RemoveParagraphStyle(wxRichTextStyleDefinition* def, bool deleteStyle)
{
    return RemoveFromList(m_paragraphStyleDefinitions, def, deleteStyle);
}

bool wxRichTextStyleSheet::RemoveListStyle(wxRichTextStyleDefinition* def, bool deleteStyle)
{
    return RemoveFromList(m_listStyleDefinitions, def, deleteStyle);
}

bool wxRichTextStyleSheet::RemoveBoxStyle(wxRichTextStyleDefinition* def, bool deleteStyle)
{
    return RemoveFromList(m_boxStyleDefinitions, def, deleteStyle);
}

bool wxRichTextStyleSheet::RemoveStyle(wxRichTextStyleDefinition* def, bool deleteStyle)
{
    return RemoveParagraphStyle(def, deleteStyle) || RemoveCharacterStyle(def, deleteStyle)
           || RemoveListStyle(def, deleteStyle) || RemoveBoxStyle(def, deleteStyle);
}

wxRichTextStyleDefinition* wxRichTextStyleSheet::FindInList(const wxRichTextStyleDefinitionPtrArray& list,
                                                             const wxString& name)
{
    for (size_t i = 0; i < list.GetCount(); i++)
    {
        if (list[i]->GetName() == name)
            return list[i];
    }
    return nullptr;
}

wxRichTextCharacterStyleDefinition* wxRichTextStyleSheet::FindCharacterStyle(const wxString& name, bool recurse) const
{
    for (const wxRichTextStyleSheet* sheet = this; sheet; sheet = recurse ? sheet->m_nextSheet : nullptr)
    {
        if (wxRichTextStyleDefinition* def = FindInList(sheet->m_characterStyleDefinitions, name))
            return static_cast<wxRichTextCharacterStyleDefinition*>(def);
    }
    return nullptr;
}

wxRichTextParagraphStyleDefinition* wxRichTextStyleSheet::FindParagraphStyle(const wxString& name, bool recurse) const
{
    for (const wxRichTextStyleSheet* sheet = this; sheet; sheet = recurse ? sheet->m_nextSheet : nullptr)
    {
        if (wxRichTextStyleDefinition* def = FindInList(sheet->m_paragraphStyleDefinitions, name))
            return static_cast<wxRichTextParagraphStyleDefinition*>(def);
    }
    return nullptr;
}

wxRichTextListStyleDefinition* wxRichTextStyleSheet::FindListStyle(const wxString& name, bool recurse) const
{
    for (const wxRichTextStyleSheet* sheet = this; sheet; sheet = recurse ? sheet->m_nextSheet : nullptr)
    {
        if (wxRichTextStyleDefinition* def = FindInList(sheet->m_listStyleDefinitions, name))
            return static_cast<wxRichTextListStyleDefinition*>(def);
    }
    return nullptr;
}

wxRichTextBoxStyleDefinition* wxRichTextStyleSheet::FindBoxStyle(const wxString& name, bool recurse) const
{
    for (const wxRichTextStyleSheet* sheet = this; sheet; sheet = recurse ? sheet->m_nextSheet : nullptr)
    {
        if (wxRichTextStyleDefinition* def = FindInList(sheet->m_boxStyleDefinitions, name))
            return static_cast<wxRichTextBoxStyleDefinition*>(def);
    }
    return nullptr;
}

wxRichTextStyleDefinition* wxRichTextStyleSheet::FindStyle(const wxString& name, bool recurse) const
{
    if (wxRichTextStyleDefinition* def = FindListStyle(name, recurse))
        return def;
    if (wxRichTextStyleDefinition* def = FindParagraphStyle(name, recurse))
        return def;
    if (wxRichTextStyleDefinition* def = FindCharacterStyle(name, recurse))
        return def;
    return FindBoxStyle(name, recurse);
}

void wxRichTextStyleSheet::DeleteList(wxRichTextStyleDefinitionPtrArray& list)
{
    for (size_t i = 0; i < list.GetCount(); i++)
        delete list[i];
    list.Clear();
}

void wxRichTextStyleSheet::DeleteStyles()
{
    DeleteList(m_characterStyleDefinitions);
    DeleteList(m_paragraphStyleDefinitions);
    DeleteList(m_listStyleDefinitions);
    DeleteList(m_boxStyleDefinitions);
}

wxRichTextCharacterStyleDefinition* wxRichTextStyleSheet::GetCharacterStyle(size_t n) const
{
    return n < m_characterStyleDefinitions.GetCount()
               ? static_cast<wxRichTextCharacterStyleDefinition*>(m_characterStyleDefinitions[n])
               : nullptr;
}

wxRichTextParagraphStyleDefinition* wxRichTextStyleSheet::GetParagraphStyle(size_t n) const
{
    return n < m_paragraphStyleDefinitions.GetCount()
               ? static_cast<wxRichTextParagraphStyleDefinition*>(m_paragraphStyleDefinitions[n])
               : nullptr;
}

wxRichTextListStyleDefinition* wxRichTextStyleSheet::GetListStyle(size_t n) const
{
    return n < m_listStyleDefinitions.GetCount()
               ? static_cast<wxRichTextListStyleDefinition*>(m_listStyleDefinitions[n])
               : nullptr;
}

wxRichTextBoxStyleDefinition* wxRichTextStyleSheet::GetBoxStyle(size_t n) const
{
    return n < m_boxStyleDefinitions.GetCount() ? static_cast<wxRichTextBoxStyleDefinition*>(m_boxStyleDefinitions[n])
                                                : nullptr;
}

// A sheet that is already in a chain leaves it before it is linked again, so
// that no chain can loop back on itself (lookups walk the chain to its end).
bool wxRichTextStyleSheet::InsertSheet(wxRichTextStyleSheet* before)
{
    if (!before || before == this)
        return false;
    Unlink();

    m_previousSheet = before->m_previousSheet;
    if (m_previousSheet)
        m_previousSheet->m_nextSheet = this;
    m_nextSheet = before;
    before->m_previousSheet = this;
    return true;
}

bool wxRichTextStyleSheet::AppendSheet(wxRichTextStyleSheet* after)
{
    if (!after || after == this)
        return false;
    Unlink();

    wxRichTextStyleSheet* last = after;
    while (last->m_nextSheet)
        last = last->m_nextSheet;

    last->m_nextSheet = this;
    m_previousSheet = last;
    return true;
}

void wxRichTextStyleSheet::Unlink()
{
    if (m_previousSheet)
        m_previousSheet->m_nextSheet = m_nextSheet;
    if (m_nextSheet)
        m_nextSheet->m_previousSheet = m_previousSheet;
    m_previousSheet = nullptr;
    m_nextSheet = nullptr;
}
