// One CSS rule of a light style sheet: a tag whose name is the selector text
// and whose attributes are the declarations, in source order, values as
// written (trimmed, quotes and "!important" kept).
#pragma once

#include "markup/simplehtmltag.h"

/// A number the HTML importer attaches to a style while converting it;
/// 0 means nothing.
class wxSimpleHtmlExtraCSSInfo
{
public:
    wxSimpleHtmlExtraCSSInfo() = default;
    explicit wxSimpleHtmlExtraCSSInfo(int value) : m_value(value) {}

    void Copy(const wxSimpleHtmlExtraCSSInfo& info) { m_value = info.m_value; }
    /// Takes the other's value unless that is 0, so applying a style that says
    /// nothing keeps what an earlier one said.
    void Apply(const wxSimpleHtmlExtraCSSInfo& info)
    {
        if (info.m_value != 0)
            m_value = info.m_value;
    }

    int GetValue() const { return m_value; }
    void SetValue(int value) { m_value = value; }

private:
    int m_value = 0;
};

class wxSimpleHtmlStyle : public wxSimpleHtmlTag
{
public:
    wxSimpleHtmlStyle() : wxSimpleHtmlTag(wxEmptyString, Style) {}
    /// A style named `name` holding the declarations of `css`, a declaration
    /// list such as a "style" attribute.
    wxSimpleHtmlStyle(const wxString& name, const wxString& css, bool isParagraph = true);
    wxSimpleHtmlStyle(const wxSimpleHtmlStyle& style);
    wxSimpleHtmlStyle& operator=(const wxSimpleHtmlStyle& style);

    void Copy(const wxSimpleHtmlStyle& style);

    bool IsParagraphStyle() const { return m_isParagraph; }
    wxSimpleHtmlExtraCSSInfo& GetExtraInfo() { return m_extraInfo; }
    const wxSimpleHtmlExtraCSSInfo& GetExtraInfo() const { return m_extraInfo; }

private:
    bool                        m_isParagraph = true;
    wxSimpleHtmlExtraCSSInfo    m_extraInfo;
};
