#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTBULLETSYMBOLS_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTBULLETSYMBOLS_H

// The book's table of named bullet symbols and the font to draw them in,
// kept in the project data.

#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/stream.h>
#include <wx/string.h>

class wxBulletInfo : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(wxBulletInfo);

public:
    wxBulletInfo() {}
    wxBulletInfo(const wxBulletInfo& info) : wxObject() { Copy(info); }
    wxBulletInfo& operator=(const wxBulletInfo& info)
    {
        Copy(info);
        return *this;
    }

    // Appends the standard bullets (circle, circle outline, square, diamond,
    // triangle) and sets the font "Times New Roman"; nothing is cleared.
    void Init();
    // No font, no bullets.
    void Clear();
    void Copy(const wxBulletInfo& info);

    // Equal fonts, and each of this table's symbols equal to the other's at
    // the same index; names are not compared.
    bool operator==(const wxBulletInfo& info) const;
    bool operator!=(const wxBulletInfo& info) const { return !(*this == info); }

    void AddBullet(const wxString& name, const wxString& symbol);
    // The symbol of the first bullet of that name (case-sensitive), or empty.
    wxString FindBulletSymbolForName(const wxString& name) const;

    // Named-value record blocks over UTF-8: a header block ("symbol-count",
    // "bullet-font"), then one block per bullet ("symbol-name",
    // "symbol-value"). Load keeps what a truncated stream held.
    bool Save(wxOutputStream& stream) const;
    bool Load(wxInputStream& stream);

    const wxString& GetBulletFont() const { return m_bulletFont; }
    void SetBulletFont(const wxString& font) { m_bulletFont = font; }
    const wxArrayString& GetNames() const { return m_names; }
    const wxArrayString& GetSymbols() const { return m_symbols; }

private:
    wxString m_bulletFont;
    wxArrayString m_names;
    wxArrayString m_symbols;
};

#endif
