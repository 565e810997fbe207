#include "datautils/helptopicmapping.h"

#include "datautils/appresources.h"

#include <wx/tokenzr.h>

#include <climits>
#include <cwchar>
#include <vector>

namespace {

struct Topic
{
    wxString name;
    int number;
};

// Reads the accepted lines of a topic list; a line whose third word is not a
// number gives topic number 0.
std::vector<Topic> ReadTopics(const wxHelpTopicMapping& mapping, const wxArrayString& lines)
{
    std::vector<Topic> topics;
    for (const wxString& line : lines)
    {
        Topic topic{wxString(), 0};
        if (mapping.ReadTopic(line, topic.name, topic.number))
            topics.push_back(topic);
    }
    return topics;
}

} // namespace

wxHelpTopicMapping::wxHelpTopicMapping() : m_oldToNew(100), m_nameToNumber(100), m_numberToBook(100)
{
}

void wxHelpTopicMapping::Clear()
{
    m_oldToNew.clear();
    m_nameToNumber.clear();
    m_numberToBook.clear();
}

bool wxHelpTopicMapping::ReadTopic(const wxString& line, wxString& name, int& number) const
{
    // Only spaces separate words; runs of them count as one.
    wxStringTokenizer tokenizer(line, wxT(" "), wxTOKEN_STRTOK);
    wxArrayString words;
    while (tokenizer.HasMoreTokens() && words.GetCount() < 3)
        words.Add(tokenizer.GetNextToken());
    if (words.GetCount() < 3)
        return false;

    name = words[1];
    name.Trim(true).Trim(false);

    // Like "%d": optional blanks and sign, then digits up to the first other
    // character; out-of-range numbers are clamped rather than left undefined.
    const wchar_t* start = words[2].wc_str();
    wchar_t* end = nullptr;
    const long value = std::wcstol(start, &end, 10);
    if (end != start)
        number = static_cast<int>(value < INT_MIN ? INT_MIN : (value > INT_MAX ? INT_MAX : value));
    return true;
}

bool wxHelpTopicMapping::CreateMapping(const wxString& folder, const wxString& archiveA,
                                       const wxString& archiveB, const wxString& listA,
                                       const wxString& listB, const wxString& book)
{
    wxAppResources resourcesA;
    if (!resourcesA.Init(folder, archiveA))
        return false;

    wxAppResources resourcesB;
    bool useB = !archiveB.empty() && resourcesB.Init(folder, archiveB);

    wxArrayString linesA;
    if (!resourcesA.GetArray(listA, linesA))
        return false;

    wxArrayString linesB;
    if (useB && (!resourcesB.GetArray(listB, linesB) || linesB.IsEmpty()))
        useB = false;

    const std::vector<Topic> topicsA = ReadTopics(*this, linesA);
    if (!useB)
    {
        for (const Topic& topic : topicsA)
        {
            m_nameToNumber[topic.name] = topic.number;
            if (!book.empty())
                m_numberToBook[wxString::Format(wxT("%d"), topic.number)] = book;
        }
        return true;
    }

    // The first occurrence of each name in the reference list holds.
    wxHelpTopicMappingStringToLongHashMap numbersA(100);
    for (const Topic& topic : topicsA)
    {
        if (numbersA.find(topic.name) == numbersA.end())
            numbersA[topic.name] = topic.number;
    }

    const std::vector<Topic> topicsB = ReadTopics(*this, linesB);
    for (const Topic& topic : topicsB)
    {
        m_nameToNumber[topic.name] = topic.number;
        if (!book.empty())
            m_numberToBook[wxString::Format(wxT("%d"), topic.number)] = book;
    }
    for (const Topic& topic : topicsB)
    {
        const auto found = numbersA.find(topic.name);
        if (found != numbersA.end())
            m_oldToNew[found->second] = topic.number;
    }
    return true;
}

long wxHelpTopicMapping::MapTopic(long topic) const
{
    if (m_oldToNew.empty())
        return topic;
    const auto found = m_oldToNew.find(topic);
    if (found == m_oldToNew.end())
        return -1;
    return found->second;
}

long wxHelpTopicMapping::GetTopic(const wxString& name) const
{
    const auto found = m_nameToNumber.find(name);
    if (found == m_nameToNumber.end())
        return -1;
    return found->second;
}

wxString wxHelpTopicMapping::GetBookForTopic(long topic) const
{
    const auto found = m_numberToBook.find(wxString::Format(wxT("%ld"), topic));
    if (found == m_numberToBook.end())
        return wxString();
    return found->second;
}
