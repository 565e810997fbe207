// The hash-indexed view over a style sheet.

#include "richtextutils/faststylesheet.h"

#include "richtextutils/richtextstylekinds.h"

#include "richtext/richtextstyles.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextFastStyleSheet, wxObject);

using namespace kovel::stylekinds;

namespace
{
const wxString kParagraphPrefix("Paragraph:");
const wxString kCharacterPrefix("Character:");
const wxString kListPrefix("List:");
const wxString kBoxPrefix("Box:");

// The key prefix of each kind, in the kinds' enum order.
const wxString* const kPrefixes[KindCount] = {&kParagraphPrefix, &kCharacterPrefix, &kListPrefix, &kBoxPrefix};
} // namespace

wxRichTextFastStyleSheet::wxRichTextFastStyleSheet(wxRichTextStyleSheet* sheet)
    : m_index(new wxRichTextStyleHashMap(100)), m_styleSheet(sheet)
{
    AddStyles();
}

wxRichTextFastStyleSheet::~wxRichTextFastStyleSheet()
{
    delete m_index;
}

void wxRichTextFastStyleSheet::AddStyles()
{
    if (!m_styleSheet)
        return;
    for (Kind kind : {Paragraph, Character, List, Box})
    {
        for (size_t i = 0; i < GetCount(*m_styleSheet, kind); i++)
        {
            wxRichTextStyleDefinition* def = Get(*m_styleSheet, kind, i);
            (*m_index)[*kPrefixes[kind] + def->GetName()] = def;
        }
    }
}

void wxRichTextFastStyleSheet::SetStyleSheet(wxRichTextStyleSheet* sheet)
{
    m_index->clear();
    m_styleSheet = sheet;
    AddStyles();
}

void wxRichTextFastStyleSheet::Clear()
{
    m_index->clear();
    m_styleSheet = nullptr;
}

void wxRichTextFastStyleSheet::Refresh()
{
    if (!m_styleSheet)
        return;
    m_index->clear();
    AddStyles();
}

// --- counts and indexed access ---------------------------------------------

size_t wxRichTextFastStyleSheet::GetParagraphStyleCount() const
{
    return m_styleSheet ? m_styleSheet->GetParagraphStyleCount() : 0;
}

size_t wxRichTextFastStyleSheet::GetCharacterStyleCount() const
{
    return m_styleSheet ? m_styleSheet->GetCharacterStyleCount() : 0;
}

size_t wxRichTextFastStyleSheet::GetListStyleCount() const
{
    return m_styleSheet ? m_styleSheet->GetListStyleCount() : 0;
}

size_t wxRichTextFastStyleSheet::GetBoxStyleCount() const
{
    return m_styleSheet ? m_styleSheet->GetBoxStyleCount() : 0;
}

wxRichTextParagraphStyleDefinition* wxRichTextFastStyleSheet::GetParagraphStyle(size_t n) const
{
    return m_styleSheet ? m_styleSheet->GetParagraphStyle(n) : nullptr;
}

wxRichTextCharacterStyleDefinition* wxRichTextFastStyleSheet::GetCharacterStyle(size_t n) const
{
    return m_styleSheet ? m_styleSheet->GetCharacterStyle(n) : nullptr;
}

wxRichTextListStyleDefinition* wxRichTextFastStyleSheet::GetListStyle(size_t n) const
{
    return m_styleSheet ? m_styleSheet->GetListStyle(n) : nullptr;
}

wxRichTextBoxStyleDefinition* wxRichTextFastStyleSheet::GetBoxStyle(size_t n) const
{
    return m_styleSheet ? m_styleSheet->GetBoxStyle(n) : nullptr;
}

size_t wxRichTextFastStyleSheet::GetStyleCount() const
{
    return GetParagraphStyleCount() + GetCharacterStyleCount() + GetListStyleCount() + GetBoxStyleCount();
}

wxRichTextStyleDefinition* wxRichTextFastStyleSheet::GetStyle(size_t n) const
{
    if (n < GetParagraphStyleCount())
        return GetParagraphStyle(n);
    n -= GetParagraphStyleCount();
    if (n < GetCharacterStyleCount())
        return GetCharacterStyle(n);
    n -= GetCharacterStyleCount();
    if (n < GetListStyleCount())
        return GetListStyle(n);
    n -= GetListStyleCount();
    return GetBoxStyle(n);
}

// --- lookups ---------------------------------------------------------------

wxRichTextStyleDefinition* wxRichTextFastStyleSheet::FindByKey(const wxString& prefix, const wxString& name) const
{
    wxRichTextStyleHashMap::const_iterator it = m_index->find(prefix + name);
    return it == m_index->end() ? nullptr : it->second;
}

wxRichTextParagraphStyleDefinition* wxRichTextFastStyleSheet::FindParagraphStyle(const wxString& name,
                                                                                 bool WXUNUSED(recurse)) const
{
    return dynamic_cast<wxRichTextParagraphStyleDefinition*>(FindByKey(kParagraphPrefix, name));
}

wxRichTextCharacterStyleDefinition* wxRichTextFastStyleSheet::FindCharacterStyle(const wxString& name,
                                                                                 bool WXUNUSED(recurse)) const
{
    return dynamic_cast<wxRichTextCharacterStyleDefinition*>(FindByKey(kCharacterPrefix, name));
}

wxRichTextListStyleDefinition* wxRichTextFastStyleSheet::FindListStyle(const wxString& name,
                                                                       bool WXUNUSED(recurse)) const
{
    return dynamic_cast<wxRichTextListStyleDefinition*>(FindByKey(kListPrefix, name));
}

wxRichTextBoxStyleDefinition* wxRichTextFastStyleSheet::FindBoxStyle(const wxString& name,
                                                                     bool WXUNUSED(recurse)) const
{
    return dynamic_cast<wxRichTextBoxStyleDefinition*>(FindByKey(kBoxPrefix, name));
}

wxRichTextStyleDefinition* wxRichTextFastStyleSheet::FindStyle(const wxString& name, bool WXUNUSED(recurse)) const
{
    for (const wxString* prefix : kPrefixes)
    {
        if (wxRichTextStyleDefinition* def = FindByKey(*prefix, name))
            return def;
    }
    return nullptr;
}

// --- adding and removing ---------------------------------------------------

wxString wxRichTextFastStyleSheet::GetKindPrefix(const wxRichTextStyleDefinition* def)
{
    // A list style is a paragraph style too: KindOf tests the list kind first.
    Kind kind = Paragraph;
    KindOf(def, kind);
    return *kPrefixes[kind];
}

void wxRichTextFastStyleSheet::IndexIfAbsent(const wxString& prefix, wxRichTextStyleDefinition* def)
{
    const wxString key = prefix + def->GetName();
    if (m_index->find(key) == m_index->end())
        (*m_index)[key] = def;
}

void wxRichTextFastStyleSheet::UnindexOwnEntry(const wxString& prefix, const wxString& name,
                                               const wxRichTextStyleDefinition* def)
{
    wxRichTextStyleHashMap::iterator it = m_index->find(prefix + name);
    if (it != m_index->end() && it->second == def)
        m_index->erase(it);
}

// A definition whose name the sheet already knows is refused rather than
// indexed: the sheet would not own it, and an index entry for it would dangle
// once the caller deletes it.
bool wxRichTextFastStyleSheet::AddOwned(int kind, wxRichTextStyleDefinition* def)
{
    const Kind k = Kind(kind);
    if (!m_styleSheet || !def || Find(*m_styleSheet, k, def->GetName(), true))
        return false;
    if (!Add(*m_styleSheet, def, k))
        return false;
    IndexIfAbsent(*kPrefixes[k], def);
    return true;
}

bool wxRichTextFastStyleSheet::RemoveOwned(int kind, wxRichTextStyleDefinition* def, bool deleteStyle)
{
    const Kind k = Kind(kind);
    if (!m_styleSheet || !def)
        return false;
    UnindexOwnEntry(*kPrefixes[k], def->GetName(), def);
    return Remove(*m_styleSheet, def, k, deleteStyle);
}

bool wxRichTextFastStyleSheet::AddParagraphStyle(wxRichTextParagraphStyleDefinition* def)
{
    return AddOwned(Paragraph, def);
}

bool wxRichTextFastStyleSheet::AddCharacterStyle(wxRichTextCharacterStyleDefinition* def)
{
    return AddOwned(Character, def);
}

bool wxRichTextFastStyleSheet::AddListStyle(wxRichTextListStyleDefinition* def)
{
    return AddOwned(List, def);
}

bool wxRichTextFastStyleSheet::AddBoxStyle(wxRichTextBoxStyleDefinition* def)
{
    return AddOwned(Box, def);
}

bool wxRichTextFastStyleSheet::AddStyle(wxRichTextStyleDefinition* def)
{
    if (!m_styleSheet || !def || !m_styleSheet->AddStyle(def))
        return false;
    IndexIfAbsent(GetKindPrefix(def), def);
    return true;
}

bool wxRichTextFastStyleSheet::RemoveParagraphStyle(wxRichTextStyleDefinition* def, bool deleteStyle)
{
    return RemoveOwned(Paragraph, def, deleteStyle);
}

bool wxRichTextFastStyleSheet::RemoveCharacterStyle(wxRichTextStyleDefinition* def, bool deleteStyle)
{
    return RemoveOwned(Character, def, deleteStyle);
}

bool wxRichTextFastStyleSheet::RemoveListStyle(wxRichTextStyleDefinition* def, bool deleteStyle)
{
    return RemoveOwned(List, def, deleteStyle);
}

bool wxRichTextFastStyleSheet::RemoveBoxStyle(wxRichTextStyleDefinition* def, bool deleteStyle)
{
    return RemoveOwned(Box, def, deleteStyle);
}

bool wxRichTextFastStyleSheet::RemoveStyle(wxRichTextStyleDefinition* def, bool deleteStyle)
{
    Kind kind = Paragraph;
    return KindOf(def, kind) && RemoveOwned(kind, def, deleteStyle);
}

void wxRichTextFastStyleSheet::ReplaceParagraphStyleName(wxRichTextStyleDefinition* def, const wxString& oldName,
                                                         const wxString& newName)
{
    if (!def)
        return;
    UnindexOwnEntry(kParagraphPrefix, oldName, def);
    (*m_index)[kParagraphPrefix + newName] = def;
}

void wxRichTextFastStyleSheet::ReplaceCharacterStyleName(wxRichTextStyleDefinition* def, const wxString& oldName,
                                                         const wxString& newName)
{
    if (!def)
        return;
    UnindexOwnEntry(kCharacterPrefix, oldName, def);
    (*m_index)[kCharacterPrefix + newName] = def;
}

// --- merging with base styles ----------------------------------------------

void wxRichTextFastStyleSheet::GetBaseChain(const wxRichTextStyleDefinition* def,
                                            wxVector<const wxRichTextStyleDefinition*>& chain) const
{
    chain.clear();
    if (!def)
        return;
    // Bases are looked up among styles of the starting definition's kind; a
    // box base is looked up among box styles rather than by FindStyle, which
    // would prefer a paragraph style of the same name.
    const wxString prefix = GetKindPrefix(def);
    wxArrayString visited;
    const wxRichTextStyleDefinition* current = def;
    while (current)
    {
        chain.insert(chain.begin(), current);
        visited.Add(current->GetName());
        const wxString& baseName = current->GetBaseStyle();
        if (baseName.empty() || visited.Index(baseName, true) != wxNOT_FOUND)
            break;
        current = FindByKey(prefix, baseName);
    }
}

wxRichTextAttr wxRichTextFastStyleSheet::GetStyleMergedWithBase(const wxRichTextStyleDefinition* def) const
{
    if (!def)
        return wxRichTextAttr();
    if (def->GetBaseStyle().empty())
        return def->GetStyle();

    wxVector<const wxRichTextStyleDefinition*> chain;
    GetBaseChain(def, chain);
    wxRichTextAttr merged;
    for (const wxRichTextStyleDefinition* link : chain)
        merged.Apply(link->GetStyle());
    return merged;
}

wxRichTextAdvancedAttr wxRichTextFastStyleSheet::GetAdvancedStyleMergedWithBase(
    const wxRichTextStyleDefinition* def) const
{
    wxVector<const wxRichTextStyleDefinition*> chain;
    GetBaseChain(def, chain);
    wxRichTextAdvancedAttr merged;
    for (const wxRichTextStyleDefinition* link : chain)
    {
        wxRichTextAdvancedAttr own;
        own.CopyFrom(link->GetProperties());
        if (!own.IsDefault())
            merged.Apply(own);
    }
    return merged;
}
