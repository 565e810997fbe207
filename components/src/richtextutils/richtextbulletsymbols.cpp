#include "richtextutils/richtextbulletsymbols.h"

#include "datautils/datastreamhelper.h"

#include <wx/datstrm.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxBulletInfo, wxObject);

void wxBulletInfo::Init()
{
    // The last two are private-use code points of the bullet font.
    AddBullet(wxS("standard/circle"), wxString(wxUniChar(0x2022)));
    AddBullet(wxS("standard/circle-outline"), wxString(wxUniChar(0x2218)));
    AddBullet(wxS("standard/square"), wxString(wxUniChar(0x25AA)));
    AddBullet(wxS("standard/diamond"), wxString(wxUniChar(0xE001)));
    AddBullet(wxS("standard/triangle"), wxString(wxUniChar(0xE00E)));
    m_bulletFont = wxS("Times New Roman");
}

void wxBulletInfo::Clear()
{
    m_bulletFont.clear();
    m_names.Clear();
    m_symbols.Clear();
}

void wxBulletInfo::Copy(const wxBulletInfo& info)
{
    if (&info == this)
        return;
    m_bulletFont = info.m_bulletFont;
    m_names = info.m_names;
    m_symbols = info.m_symbols;
}

bool wxBulletInfo::operator==(const wxBulletInfo& info) const
{
    if (m_bulletFont != info.m_bulletFont || info.m_symbols.GetCount() < m_symbols.GetCount())
        return false;
    for (size_t i = 0; i < m_symbols.GetCount(); i++)
    {
        if (m_symbols[i] != info.m_symbols[i])
            return false;
    }
    return true;
}

void wxBulletInfo::AddBullet(const wxString& name, const wxString& symbol)
{
    m_names.Add(name);
    m_symbols.Add(symbol);
}

wxString wxBulletInfo::FindBulletSymbolForName(const wxString& name) const
{
    const int index = m_names.Index(name, true);
    return index == wxNOT_FOUND ? wxString() : m_symbols[size_t(index)];
}

bool wxBulletInfo::Save(wxOutputStream& stream) const
{
    wxDataOutputStream dataStream(stream, wxConvUTF8);
    wxDataStreamHelper helper(stream, dataStream);
    bool ok = helper.Write(long(m_names.GetCount()), wxS("symbol-count"));
    ok = helper.Write(m_bulletFont, wxS("bullet-font")) && ok;
    ok = helper.WriteEnd() && ok;
    for (size_t i = 0; i < m_names.GetCount(); i++)
    {
        ok = helper.Write(m_names[i], wxS("symbol-name")) && ok;
        ok = helper.Write(i < m_symbols.GetCount() ? m_symbols[i] : wxString(), wxS("symbol-value")) && ok;
        ok = helper.WriteEnd() && ok;
    }
    return ok && stream.IsOk();
}

bool wxBulletInfo::Load(wxInputStream& stream)
{
    Clear();
    wxDataInputStream dataStream(stream, wxConvUTF8);
    wxDataStreamHelper helper(stream, dataStream);

    long count = 0;
    wxVariant record;
    while (helper.Read(record))
    {
        if (record.GetName() == wxS("symbol-count") && record.GetType() == wxS("long"))
            count = record.GetLong();
        else if (record.GetName() == wxS("bullet-font") && record.GetType() == wxS("string"))
            m_bulletFont = record.GetString();
    }

    // The count comes from the stream: a damaged one must not make us append
    // empty bullets long after the data has run out.
    for (long i = 0; i < count && stream.IsOk(); i++)
    {
        wxString name, symbol;
        bool any = false;
        while (helper.Read(record))
        {
            any = true;
            if (record.GetName() == wxS("symbol-name") && record.GetType() == wxS("string"))
                name = record.GetString();
            else if (record.GetName() == wxS("symbol-value") && record.GetType() == wxS("string"))
                symbol = record.GetString();
        }
        // A block cut short keeps what it held; a block that is not there at
        // all ends the table.
        if (!any && !stream.IsOk())
            break;
        AddBullet(name, symbol);
    }
    return true;
}
