#include "markup/simplehtmlstyle.h"

#include "markup/simplehtmlstylesheet.h"

wxSimpleHtmlStyle::wxSimpleHtmlStyle(const wxString& name, const wxString& css, bool isParagraph)
    : wxSimpleHtmlTag(name, Style), m_isParagraph(isParagraph)
{
    if (!css.empty())
    {
        wxSimpleHtmlStyleSheet reader(wxS("StyleSheet"));
        reader.ParseInlineStyle(this, css);
    }
}

wxSimpleHtmlStyle::wxSimpleHtmlStyle(const wxSimpleHtmlStyle& style)
    : wxSimpleHtmlTag(style), m_isParagraph(style.m_isParagraph), m_extraInfo(style.m_extraInfo)
{
}

wxSimpleHtmlStyle& wxSimpleHtmlStyle::operator=(const wxSimpleHtmlStyle& style)
{
    Copy(style);
    return *this;
}

void wxSimpleHtmlStyle::Copy(const wxSimpleHtmlStyle& style)
{
    if (&style == this)
        return;
    m_isParagraph = style.m_isParagraph;
    m_extraInfo.Copy(style.m_extraInfo);
    wxSimpleHtmlTag::Copy(style);
}
