#include "markup/simplehtmlstylesheet.h"

#include "markup/simplehtmlselector.h"

#include "datautils/datautils.h"

#include <wx/wxcrt.h>

namespace {

// At-rules that are statements, not blocks: their text runs to the next ";"
// and holds nothing the importer uses.
const char* const kStatementAtRules[] = {"@namespace", "@charset", "@import", "@fontdef"};

// Where CreateCombinedClass looks for a class, in this order: the class alone,
// then the element-with-class rules an HTML page most often writes.
const char* const kCombinedClassPrefixes[] = {"", "span.", "p.", "div.", "img."};

struct StandardRule
{
    const char* selector;
    const char* declarations;
};

const StandardRule kStandardRules[] = {
    {"body", "font-family:'Times New Roman';margin-bottom:8pt;"},
    {"p", "font-size:12pt;"},
    {"h1", "font-size:18pt;font-weight:bold;margin-top:8pt;"},
    {"h2", "font-size:16pt;font-weight:bold;margin-top:8pt;"},
    {"h3", "font-size:14pt;font-weight:bold;margin-top:8pt;"},
    {"h4", "font-size:12pt;font-weight:bold;margin-top:8pt;"},
    {"h5", "font-size:10pt;font-weight:bold;margin-top:8pt;"},
    {"h6", "font-size:8pt;font-weight:bold;margin-top:8pt;"},
    {"td", "margin-bottom:0;"},
    {"th", "margin-bottom:0;"},
    {"caption", "margin-bottom:0;margin-top:0;text-align:center;"},
    {"center", "text-align:center;"},
    {"blockquote", "margin-left:1cm;"},
};

wxString Trimmed(wxString text)
{
    text.Trim(true).Trim(false);
    return text;
}

} // namespace

// ---- Scanning ---------------------------------------------------------------

void wxSimpleHtmlStyleSheet::StartReading(const wxString& css)
{
    m_text = css;
    m_length = static_cast<int>(m_text.length());
    m_position = 0;
}

void wxSimpleHtmlStyleSheet::EatWhitespace(int& index)
{
    while (!Eof(index))
    {
        if (IsWhitespace(GetChar(index)))
        {
            ++index;
            continue;
        }
        if (GetChar(index) != '/' || GetChar(index + 1) != '*')
            return;
        // An unclosed comment runs to the end.
        const size_t end = m_text.find(wxS("*/"), static_cast<size_t>(index) + 2);
        index = end == wxString::npos ? m_length : static_cast<int>(end) + 2;
    }
}

void wxSimpleHtmlStyleSheet::EatWhitespace(bool all)
{
    const int start = m_position;
    EatWhitespace(m_position);
    if (all || m_position == start || GetChar() == '<' || GetChar(m_position - 1) == '\n')
        return;
    --m_position;
}

bool wxSimpleHtmlStyleSheet::Matches(const wxString& text, bool consume)
{
    const int count = static_cast<int>(text.length());
    if (m_position < 0 || count > m_length - m_position)
        return false;
    for (int i = 0; i < count; ++i)
    {
        if (wxTolower(static_cast<wxChar>(GetChar(m_position + i))) != wxTolower(text[static_cast<size_t>(i)]))
            return false;
    }
    if (consume)
        m_position += count;
    return true;
}

void wxSimpleHtmlStyleSheet::ReadLiteral(wxString& out, const wxString& stops, bool allowBlanks)
{
    if (Eof())
        return;
    int end = m_position;
    while (!Eof(end))
    {
        const int c = GetChar(end);
        if (stops.find(static_cast<wxChar>(c)) != wxString::npos || (!allowBlanks && IsWhitespace(c)))
            break;
        ++end;
    }
    out += m_text.substr(static_cast<size_t>(m_position), static_cast<size_t>(end - m_position));
    m_position = end;
}

bool wxSimpleHtmlStyleSheet::ReadString(wxString& out)
{
    const int quote = GetChar();
    if (quote != '"' && quote != '\'')
        return false;
    int end = m_position + 1;
    while (!Eof(end) && GetChar(end) != quote)
        ++end;
    out = m_text.substr(static_cast<size_t>(m_position) + 1, static_cast<size_t>(end - m_position - 1));
    m_position = Eof(end) ? end : end + 1;
    return true;
}

// ---- Reading rules ----------------------------------------------------------

bool wxSimpleHtmlStyleSheet::SkipStatementAtRule()
{
    for (const char* keyword : kStatementAtRules)
    {
        if (!Matches(keyword, false))
            continue;
        const size_t semicolon = m_text.find(wxS(';'), static_cast<size_t>(m_position));
        m_position = semicolon == wxString::npos ? m_length : static_cast<int>(semicolon) + 1;
        return true;
    }
    return false;
}

void wxSimpleHtmlStyleSheet::ReadDeclarationBlock(wxSimpleHtmlTag* style)
{
    // Every pass reads at least one character: a name runs to the next ":"
    // wherever it is, and a ":" at the position is consumed.
    while (!Eof() && GetChar() != '}')
    {
        EatWhitespace(true);
        if (Eof() || GetChar() == '}')
            break;
        wxString name;
        ReadLiteral(name, wxS(":"), true);
        EatWhitespace(true);
        Matches(wxS(":"), true);
        name = Trimmed(name);
        EatWhitespace(true);
        wxString value;
        ReadLiteral(value, wxS(";}"), true);
        EatWhitespace(true);
        Matches(wxS(";"), true);
        EatWhitespace(true);
        if (!name.empty())
            style->AppendAttribute(name, Trimmed(value));
    }
}

bool wxSimpleHtmlStyleSheet::ParseStyleDefinitions(const wxString& css)
{
    StartReading(css);
    while (!Eof())
    {
        EatWhitespace(true);
        if (SkipStatementAtRule())
            continue;

        wxString selectorText;
        ReadLiteral(selectorText, wxS("{"), true);
        selectorText = Trimmed(selectorText);
        // Also how the end of the text is met; a block without a selector
        // ends the text, keeping the rules read before it.
        if (selectorText.empty())
            break;

        const wxArrayString group = DataUtilities::StringToArray(selectorText, wxS(","));
        auto* style = new wxSimpleHtmlStyle(group.empty() ? selectorText : group[0], wxEmptyString, true);
        EatWhitespace(true);
        Matches(wxS("{"), true);
        ReadDeclarationBlock(style);
        Matches(wxS("}"), true);

        // Font faces share one selector but each describes another font.
        if (selectorText == wxS("@font-face"))
        {
            AddStyle(style, false);
            continue;
        }
        for (size_t i = 1; i < group.size(); ++i)
        {
            auto* member = new wxSimpleHtmlStyle(*style);
            member->SetName(group[i]);
            AddStyle(member, true);
        }
        AddStyle(style, true);
    }
    return true;
}

bool wxSimpleHtmlStyleSheet::ParseInlineStyle(wxSimpleHtmlTag* style, const wxString& css)
{
    style->ClearAttributes();
    StartReading(css);
    while (!Eof())
    {
        EatWhitespace(true);
        if (Eof())
            break;
        wxString name;
        ReadLiteral(name, wxS(":"), false);
        name = Trimmed(name);
        if (name.empty())
            break;
        EatWhitespace(true);
        Matches(wxS(":"), true);
        EatWhitespace(true);
        wxString value;
        ReadLiteral(value, wxS(";}"), true);
        Matches(wxS(";"), true);
        EatWhitespace(true);
        style->AppendAttribute(name, Trimmed(value));
    }
    return true;
}

// ---- Styles -----------------------------------------------------------------

void wxSimpleHtmlStyleSheet::AppendStyle(wxSimpleHtmlStyle* style)
{
    AppendTag(style);
    const size_t order = m_styleCount++;
    // emplace keeps an existing entry: the index holds the first match.
    m_byName.emplace(style->GetName(), IndexEntry{style, order, false});

    wxSimpleHtmlSelector selector(style->GetName());
    selector.Parse(0);
    if (!selector.IsSimpleDefinition())
        return;
    m_byClass.emplace(selector.GetClassName(), IndexEntry{style, order, false});
    if (selector.HasParentClasses())
    {
        const wxArrayString parts = selector.GetAllClasses();
        if (!parts.empty())
            m_byClass.emplace(parts.back(), IndexEntry{style, order, true});
    }
}

void wxSimpleHtmlStyleSheet::AddStyle(wxSimpleHtmlStyle* style, bool merge)
{
    if (merge)
    {
        wxSimpleHtmlSelector selector(style->GetName());
        selector.Parse(0);
        wxSimpleHtmlStyle* existing = selector.IsSimpleDefinition() ? FindClass(style->GetName()) : nullptr;
        if (existing && existing != style)
        {
            Merge(existing, style);
            delete style;
            return;
        }
    }
    AppendStyle(style);
}

wxSimpleHtmlStyle* wxSimpleHtmlStyleSheet::FindClass(const wxString& name) const
{
    const auto exact = m_byName.find(name);
    const auto asClass = m_byName.find(wxS(".") + name);
    if (exact == m_byName.end())
        return asClass == m_byName.end() ? nullptr : asClass->second.style;
    if (asClass != m_byName.end() && asClass->second.order < exact->second.order)
        return asClass->second.style;
    return exact->second.style;
}

wxSimpleHtmlStyle* wxSimpleHtmlStyleSheet::FindClass(const wxString& name, wxArrayString& parents) const
{
    const auto found = m_byClass.find(name);
    if (found == m_byClass.end())
        return nullptr;
    wxSimpleHtmlStyle* style = found->second.style;
    if (found->second.byLeafClass)
    {
        wxSimpleHtmlSelector selector(style->GetName());
        selector.Parse(0);
        parents = selector.GetAllClasses();
        parents.pop_back();
    }
    return style;
}

void wxSimpleHtmlStyleSheet::Merge(wxSimpleHtmlTag* target, const wxSimpleHtmlTag* source)
{
    // Counted first, so that merging a style into itself doubles it once
    // instead of chasing its own growing list.
    int count = source->GetAttributeCount();
    for (const wxSimpleHtmlAttribute* attr = source->GetFirstAttribute(); attr && count > 0;
         attr = attr->GetNextAttribute(), --count)
        target->AppendAttribute(attr->GetName(), attr->GetValue());
}

wxSimpleHtmlStyle* wxSimpleHtmlStyleSheet::CreateCombinedClass(const wxString& classes, const wxString& name)
{
    auto* combined = new wxSimpleHtmlStyle(name, wxEmptyString, true);
    // Blank separators collapse, so runs of blanks give no empty classes.
    for (const wxString& className : DataUtilities::StringToArray(classes, wxS(" ")))
    {
        for (const char* prefix : kCombinedClassPrefixes)
        {
            if (const wxSimpleHtmlStyle* found = FindClass(prefix + className))
            {
                Merge(combined, found);
                break;
            }
        }
    }
    AppendStyle(combined);
    return combined;
}

wxSimpleHtmlStyleSheet* wxSimpleHtmlStyleSheet::CreateStandardSheet()
{
    auto* sheet = new wxSimpleHtmlStyleSheet(wxS("StyleSheet"));
    for (const StandardRule& rule : kStandardRules)
        sheet->AddStyle(new wxSimpleHtmlStyle(rule.selector, rule.declarations, true), true);
    return sheet;
}
