// Numeric help topic identifiers: topic names, the books that hold them, and
// the mapping from the numbers compiled into the program to those of an
// installed, localised help book.
#pragma once

#include "datautils/datautils.h"

#include <wx/hashmap.h>
#include <wx/string.h>

WX_DECLARE_STRING_HASH_MAP(long, wxHelpTopicMappingStringToLongHashMap);

/**
    Topic lists are text resources of lines such as "#define ID_TOPIC 1234":
    words separated by spaces, the second the topic name and the third its
    number. CreateMapping reads one list from a reference archive and,
    optionally, the list of the same topics from an installed archive whose
    numbers differ; calls for several books add up in one mapping.
*/
class wxHelpTopicMapping
{
public:
    wxHelpTopicMapping();

    /**
        Reads the topic list @a listA from the archive @a archiveA in
        @a folder, and the list @a listB from @a archiveB when that name is not
        empty and the list is there and not empty; records @a book (when not
        empty) as the book of every topic read. False when the reference list
        cannot be read; nothing changes then.
    */
    bool CreateMapping(const wxString& folder, const wxString& archiveA, const wxString& archiveB,
                       const wxString& listA, const wxString& listB, const wxString& book);

    /**
        Parses one list line. True when it has at least three words; @a name
        receives the second and @a number the leading decimal number of the
        third (left unchanged when the third does not start with one).
    */
    bool ReadTopic(const wxString& line, wxString& name, int& number) const;

    /// The installed book's number for a compiled-in number: the number itself
    /// without a second list, -1 when a two-list mapping does not know it.
    long MapTopic(long topic) const;

    /// The number of a topic name, or -1.
    long GetTopic(const wxString& name) const;

    /// The book file name recorded for the number, or empty.
    wxString GetBookForTopic(long topic) const;

    /// True when a second list gave an old-to-new mapping.
    bool IsValid() const { return !m_oldToNew.empty(); }

    /// Empties all three maps.
    void Clear();

private:
    wxLongToLongHashMap m_oldToNew;
    wxHelpTopicMappingStringToLongHashMap m_nameToNumber;
    wxGeneralPurposeStringHashMap m_numberToBook;
};
