// CSS class names for styles, the custom CSS kept in a style's description
// field, "name: value" parameter strings, and namespace prefixes of the SVG
// and MathML that drawing objects carry into HTML.
#include "richtextutils/richtextutilities.h"

#include "datautils/datautils.h"
#include "richtext/richtextproperties.h"
#include "richtext/richtextstyles.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <vector>

namespace {

// What each character of a style name becomes in its CSS class name. The
// replacements hold only letters and "_", so one pass over the name gives
// the same result as replacing each character in turn.
const wxChar* CSSReplacement(wxUniChar ch)
{
    switch (ch.GetValue())
    {
    case ' ': return wxS("_");
    case '+': return wxS("_And_");
    case ',': return wxS("_COMMA_");
    case '.': return wxS("_STOP_");
    case ';': return wxS("_SEMICOLON_");
    case ':': return wxS("_COLON_");
    case '#': return wxS("_HASH_");
    case '(': return wxS("_OPENPAR_");
    case ')': return wxS("_CLOSEPAR_");
    case '[': return wxS("_OPENSQ_");
    case ']': return wxS("_CLOSESQ_");
    case '{': return wxS("_OPENCURLY_");
    case '}': return wxS("_CLOSECURLY_");
    case '|': return wxS("_PIPE_");
    case '%': return wxS("_PERCENT_");
    case '*': return wxS("_STAR_");
    case '$': return wxS("_DOLLAR_");
    case '&': return wxS("_AMPERSAND_");
    case '"': return wxS("_DOUBLEQUOTE_");
    case '\'': return wxS("_SINGLEQUOTE_");
    case '/': return wxS("_SLASH_");
    case '\\': return wxS("_BACKSLASH_");
    case '@': return wxS("_AT_");
    case '~': return wxS("_TILDE_");
    case '<': return wxS("_LT_");
    case '>': return wxS("_GT_");
    case '?': return wxS("_QUERY_");
    case '!': return wxS("_EXCLAMATION_");
    default: return nullptr;
    }
}

// ASCII characters left over that would end or break a CSS identifier (and
// with it the rule or the element it is written into): controls, line
// breaks and the punctuation the table does not spell out.
bool BreaksIdentifier(wxUniChar ch)
{
    const wxUniChar::value_type v = ch.GetValue();
    return v < 0x20 || v == 0x7F || v == '=' || v == '^' || v == '`';
}

} // namespace

wxString RichTextUtilities::EnsureValidCSSName(const wxString& name)
{
    wxString spelled;
    spelled.reserve(name.length());
    for (wxString::const_iterator it = name.begin(); it != name.end(); ++it)
    {
        const wxChar* replacement = CSSReplacement(*it);
        if (replacement)
            spelled += replacement;
        else
            spelled += *it;
    }

    const wxString plain = DataUtilities::RemoveAccents(spelled, false);
    wxString result;
    result.reserve(plain.length());
    for (wxString::const_iterator it = plain.begin(); it != plain.end(); ++it)
    {
        if (BreaksIdentifier(*it))
            result += wxString::Format(wxS("_U%02X_"), static_cast<unsigned>((*it).GetValue()));
        else
            result += *it;
    }
    return result;
}

bool RichTextUtilities::IsValidCSSName(const wxString& styleName, const wxString& selector, const wxString& prefix,
                                       wxString& expected)
{
    if (selector == wxS("@media"))
        return true;

    expected = wxS(".") + prefix + EnsureValidCSSName(styleName);
    if (selector == expected)
        return true;
    return prefix == wxS("P_") && selector == wxS("p") + expected;
}

wxString RichTextUtilities::GetStyleNameFromCustomCSS(const wxString& css)
{
    wxString text(css);
    text.Replace(wxS("\n"), wxS(" "));
    text.Replace(wxS("\t"), wxS(" "));
    text.Replace(wxS("\r"), wxS(" "));
    text.Trim(false);

    const size_t brace = text.find(wxS('{'));
    const size_t space = text.find(wxS(' '));
    const size_t cut = std::min(brace, space);
    if (cut == wxString::npos)
        return wxString();

    wxString name = text.Left(cut);
    name.Trim(true);
    return name;
}

wxString RichTextUtilities::GetDescription(wxRichTextStyleDefinition* def)
{
    if (!def)
        return wxString();
    const wxString& field = def->GetDescription();
    const int bar = field.Find(wxS('|'), true);
    return bar == wxNOT_FOUND ? field : field.Left(bar);
}

wxString RichTextUtilities::GetCustomCSS(wxRichTextStyleDefinition* def)
{
    if (!def)
        return wxString();
    const wxString& field = def->GetDescription();
    const size_t bar = field.find(wxS('|'));
    return bar == wxString::npos ? wxString() : field.Mid(bar + 1);
}

bool RichTextUtilities::ParseCustomCSS(const wxString& css, wxRichTextProperties& props)
{
    wxString declarations(css);
    const size_t brace = declarations.find(wxS('{'));
    if (brace != wxString::npos)
    {
        declarations = declarations.Mid(brace + 1);
        declarations.Replace(wxS("}"), wxEmptyString);
    }
    declarations.Trim(true).Trim(false);
    return ParseParameters(declarations, props);
}

bool RichTextUtilities::ParseParameters(const wxString& text, wxRichTextProperties& props)
{
    wxString rest(text);
    for (;;)
    {
        rest.Trim(false);
        if (rest.empty())
            return true;

        const size_t colon = rest.find(wxS(':'));
        if (colon == wxString::npos)
        {
            wxString value(rest);
            value.Trim(true);
            if (value.length() >= 2 && value[0] == wxS('"') && value.Last() == wxS('"'))
                value = value.Mid(1, value.length() - 2);
            if (!value.empty())
                props.SetProperty(wxS("value"), value);
            return true;
        }

        wxString name = rest.Left(colon);
        rest = rest.Mid(colon + 1);
        rest.Trim(false);
        if (rest.empty())
            return false;

        wxString value;
        if (rest[0] == wxS('"'))
        {
            size_t close = 1;
            while (close < rest.length() && !(rest[close] == wxS('"') && rest[close - 1] != wxS('\\')))
                ++close;
            if (close >= rest.length())
                return false;
            value = rest.Mid(1, close - 1);
            value.Replace(wxS("\\\""), wxS("\""));
            rest = rest.Mid(close + 1);
        }
        else
        {
            const size_t semicolon = rest.find(wxS(';'));
            value = rest.Left(semicolon);
            rest = semicolon == wxString::npos ? wxString() : rest.Mid(semicolon + 1);
        }

        rest.Trim(false);
        if (!rest.empty() && rest[0] == wxS(';'))
            rest.Remove(0, 1);
        name.Trim(true).Trim(false);
        value.Trim(true).Trim(false);
        props.SetProperty(name, value);
    }
}

bool RichTextUtilities::RemoveNamespacePrefixes(wxString& xml)
{
    const wxScopedCharBuffer utf8 = xml.utf8_str();
    wxMemoryInputStream input(utf8.data(), utf8.length());
    wxXmlDocument doc;
    {
        wxLogNull noParserMessages;
        if (!doc.Load(input, wxS("UTF-8")) || !doc.GetRoot())
            return false;
    }

    wxXmlNode* root = doc.GetRoot();
    wxString prefix;
    bool havePrefix = false;
    int declarations = 0;
    std::vector<wxXmlAttribute*> doomed;
    for (wxXmlAttribute* attr = root->GetAttributes(); attr; attr = attr->GetNext())
    {
        const wxString& attrName = attr->GetName();
        if (attrName.StartsWith(wxS("xmlns:")))
        {
            if (declarations == 0)
            {
                prefix = attrName.Mid(6);
                havePrefix = true;
                attr->SetName(wxS("xmlns"));
            }
            else
                doomed.push_back(attr);
            ++declarations;
        }
        else if (attrName == wxS("xmlns"))
        {
            if (declarations > 0)
                doomed.push_back(attr);
            ++declarations;
        }
    }

    // Unlinked by identity: after the rename two attributes may share the name "xmlns".
    wxXmlAttribute* kept = nullptr;
    wxXmlAttribute* last = nullptr;
    for (wxXmlAttribute* attr = root->GetAttributes(); attr;)
    {
        wxXmlAttribute* next = attr->GetNext();
        attr->SetNext(nullptr);
        if (std::find(doomed.begin(), doomed.end(), attr) != doomed.end())
            delete attr;
        else
        {
            if (last)
                last->SetNext(attr);
            else
                kept = attr;
            last = attr;
        }
        attr = next;
    }
    root->SetAttributes(kept);

    if (!havePrefix)
        return true;

    RemoveNamespacePrefixes(root, wxArrayString(1, &prefix));
    wxMemoryOutputStream output;
    if (!doc.Save(output, 2))
        return false;
    const size_t size = output.GetSize();
    std::vector<char> bytes(size);
    output.CopyTo(bytes.data(), size);
    xml = wxString::FromUTF8(bytes.data(), size);
    return true;
}

bool RichTextUtilities::RemoveNamespacePrefixes(wxXmlNode* node, const wxArrayString& prefixes)
{
    if (!node)
        return true;
    if (node->GetType() == wxXML_ELEMENT_NODE)
    {
        const wxString& name = node->GetName();
        for (const wxString& prefix : prefixes)
        {
            if (name.StartsWith(prefix + wxS(":")))
            {
                node->SetName(name.AfterFirst(wxS(':')));
                break;
            }
        }
    }
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        RemoveNamespacePrefixes(child, prefixes);
    return true;
}
