// A fixed table of named colours: the toolkit's standard colour database in
// name, value and order.
#pragma once

#include <wx/string.h>

struct ColourTableEntry
{
    wxString m_name;
    int m_r = 0;
    int m_g = 0;
    int m_b = 0;
};

class ColourTable
{
public:
    /// 70.
    static int GetCount();
    /// The i-th entry; i must lie below GetCount().
    static const ColourTableEntry& GetColour(int i);
};
