// The shared font cache of the rich-text engine.

#include "richtext/richtextfonttable.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextFontTable, wxObject);

wxFont wxRichTextFontTableData::FindFont(const wxRichTextAttr& fontSpec, double fontScale)
{
    int fontSize = fontSpec.GetFontSize();
    if (fontScale != 1.0)
        fontSize = int(double(fontSize) * fontScale + 0.5);

    // The key lives only in this cache, so the unit markers need only differ.
    const bool pixels = fontSpec.HasFontPixelSize() && !fontSpec.HasFontPointSize();
    const wxString units = pixels ? wxS("px") : wxS("pt");

    const bool underlined = fontSpec.GetFontUnderlined();
    const bool strikethrough = fontSpec.GetFontStrikethrough();

    const wxString key = wxString::Format(wxS("%d-%s-%d-%d-%d-%d-%s-%d"), fontSize, units, int(fontSpec.GetFontStyle()),
                                          int(fontSpec.GetFontWeight()), int(underlined), int(strikethrough),
                                          fontSpec.GetFontFaceName(), int(fontSpec.GetFontEncoding()));

    wxRichTextFontTableHashMap::iterator found = m_hashMap.find(key);
    if (found != m_hashMap.end())
        return found->second;

    wxFont font;
    if (pixels)
        font = wxFont(wxSize(0, fontSize), wxFONTFAMILY_DEFAULT, fontSpec.GetFontStyle(), fontSpec.GetFontWeight(),
                      underlined, fontSpec.GetFontFaceName());
    else
        font = wxFont(fontSize, wxFONTFAMILY_DEFAULT, fontSpec.GetFontStyle(), fontSpec.GetFontWeight(), underlined,
                      fontSpec.GetFontFaceName());
    if (fontSpec.HasFontStrikethrough() && strikethrough)
        font.SetStrikethrough(true);

    m_hashMap[key] = font;
    return font;
}

wxRichTextFontTable::wxRichTextFontTable() : m_fontScale(1.0)
{
    m_refData = new wxRichTextFontTableData;
}

wxRichTextFontTable::wxRichTextFontTable(const wxRichTextFontTable& table) : wxObject(), m_fontScale(table.m_fontScale)
{
    Ref(table);
}

wxRichTextFontTable& wxRichTextFontTable::operator=(const wxRichTextFontTable& table)
{
    if (&table != this)
    {
        Ref(table);
        m_fontScale = table.m_fontScale;
    }
    return *this;
}

bool wxRichTextFontTable::operator==(const wxRichTextFontTable& table) const
{
    return m_refData == table.m_refData;
}

wxFont wxRichTextFontTable::FindFont(const wxRichTextAttr& fontSpec)
{
    wxRichTextFontTableData* data = static_cast<wxRichTextFontTableData*>(m_refData);
    if (!data)
        return wxFont();
    return data->FindFont(fontSpec, m_fontScale);
}

void wxRichTextFontTable::Clear()
{
    wxRichTextFontTableData* data = static_cast<wxRichTextFontTableData*>(m_refData);
    if (data)
        data->m_hashMap.clear();
}

void wxRichTextFontTable::SetFontScale(double fontScale)
{
    if (fontScale != m_fontScale)
        Clear();
    m_fontScale = fontScale;
}
