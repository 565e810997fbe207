// The named-colour table. The names come in the order of the toolkit's
// standard colour database; the values are taken from that database, so the
// two can never disagree.
#include "uiutils/colourtable.h"

#include <wx/colour.h>
#include <wx/debug.h>
#include <wx/gdicmn.h>

#include <vector>

namespace {

const char* const s_colourNames[] = {
    "AQUAMARINE", "BLACK", "BLUE", "BLUE VIOLET", "BROWN", "CADET BLUE", "CORAL",
    "CORNFLOWER BLUE", "CYAN", "DARK GREY", "DARK GREEN", "DARK OLIVE GREEN",
    "DARK ORCHID", "DARK SLATE BLUE", "DARK SLATE GREY", "DARK TURQUOISE", "DIM GREY",
    "FIREBRICK", "FOREST GREEN", "GOLD", "GOLDENROD", "GREY", "GREEN", "GREEN YELLOW",
    "INDIAN RED", "KHAKI", "LIGHT BLUE", "LIGHT GREY", "LIGHT STEEL BLUE", "LIME GREEN",
    "LIGHT MAGENTA", "MAGENTA", "MAROON", "MEDIUM AQUAMARINE", "MEDIUM GREY",
    "MEDIUM BLUE", "MEDIUM FOREST GREEN", "MEDIUM GOLDENROD", "MEDIUM ORCHID",
    "MEDIUM SEA GREEN", "MEDIUM SLATE BLUE", "MEDIUM SPRING GREEN", "MEDIUM TURQUOISE",
    "MEDIUM VIOLET RED", "MIDNIGHT BLUE", "NAVY", "ORANGE", "ORANGE RED", "ORCHID",
    "PALE GREEN", "PINK", "PLUM", "PURPLE", "RED", "SALMON", "SEA GREEN", "SIENNA",
    "SKY BLUE", "SLATE BLUE", "SPRING GREEN", "STEEL BLUE", "TAN", "THISTLE",
    "TURQUOISE", "VIOLET", "VIOLET RED", "WHEAT", "WHITE", "YELLOW", "YELLOW GREEN"
};

const std::vector<ColourTableEntry>& Entries()
{
    static std::vector<ColourTableEntry> s_entries;
    if (s_entries.empty())
    {
        for (const char* name : s_colourNames)
        {
            ColourTableEntry entry;
            entry.m_name = wxString::FromAscii(name);
            const wxColour colour = wxTheColourDatabase ? wxTheColourDatabase->Find(entry.m_name)
                                                        : wxColour();
            if (colour.IsOk())
            {
                entry.m_r = colour.Red();
                entry.m_g = colour.Green();
                entry.m_b = colour.Blue();
            }
            s_entries.push_back(entry);
        }
    }
    return s_entries;
}

} // namespace

int ColourTable::GetCount()
{
    return static_cast<int>(WXSIZEOF(s_colourNames));
}

const ColourTableEntry& ColourTable::GetColour(int i)
{
    const std::vector<ColourTableEntry>& entries = Entries();
    wxASSERT_MSG(i >= 0 && i < GetCount(), wxS("colour table index out of range"));
    if (i < 0 || i >= GetCount())
        i = 0;
    return entries[static_cast<size_t>(i)];
}
