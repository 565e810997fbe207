// Accent folding and sort keys: DataUtilities::RemoveAccents and friends.

#include "datautils/datautils.h"

namespace
{

struct AccentEntry
{
    unsigned int code;
    const char* replacement;
};

// Made by scripts/gen-accent-table.py from Unicode compatibility
// decompositions plus explicit replacements for letters that don't decompose.
const AccentEntry accentTable[] = {
#include "accenttable.inc"
};

// No character below this code point changes when folded ('g', the only
// entry below it, maps to itself), so plain ASCII text skips the lookup.
const unsigned int firstFoldedCode = 0xC0;

} // namespace

wxGeneralPurposeStringHashMap DataUtilities::sm_accentNormalizerHashMap(100);

void DataUtilities::InitializeRemoveAccents()
{
    for (const AccentEntry& entry : accentTable)
    {
        sm_accentNormalizerHashMap[wxString(wxUniChar(entry.code))] =
            wxString::FromAscii(entry.replacement);
    }
}

wxString DataUtilities::RemoveAccents(const wxString& text, bool keepLength)
{
    if (sm_accentNormalizerHashMap.empty())
        InitializeRemoveAccents();

    wxString result;
    result.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUniChar ch = *it;
        if (ch.GetValue() < firstFoldedCode)
        {
            result += ch;
            continue;
        }

        const wxGeneralPurposeStringHashMap::const_iterator found =
            sm_accentNormalizerHashMap.find(wxString(ch));
        if (found == sm_accentNormalizerHashMap.end())
            result += ch;
        else if (keepLength && found->second.length() > 1)
            result += ch;
        else
            result += found->second;
    }
    return result;
}

wxString DataUtilities::RemoveUnwantedCharactersForSorting(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        switch ((*it).GetValue())
        {
        case 0x2C: // ,
        case 0x3B: // ;
        case 0x27: // '
        case 0x22: // "
        case 0xBB: // right-pointing guillemet
        case 0xAB: // left-pointing guillemet
        case 0x2018: case 0x2019: // single curly quotes
        case 0x201C: case 0x201D: // double curly quotes
            break;
        default:
            result += *it;
            break;
        }
    }
    return result;
}
