// Growth benchmark of the markup helpers: filling a text of many keywords
// through a keyword provider, and gathering the text of a wide XML element,
// at doubling sizes. Each step should take at most about twice as long as the
// one before: a ratio well above 2 means a step that grows faster than its
// input (text copied again for every piece).
//
// Needs no display.
#include "growthtable.h"
#include "markup/keywordprovider.h"
#include "markup/xmlparser.h"

#include <wx/xml/xml.h>

#include <vector>

namespace {

using Clock = kovel::bench::GrowthClock;
using kovel::bench::MillisecondsSince;

enum Step
{
    Substitute,
    Content,
};

// `pieces` keywords in a text with plain words between them, and an element
// of `pieces` children alternating text and one-level elements.
bool RunOnce(int pieces, std::vector<double>& ms)
{
    wxString title = "A Title of Some Length";
    wxString author = "An Author";
    wxString date = "2026-12-18";
    wxKeywordProvider provider;
    provider.AddKeyword("%TITLE%", &title);
    provider.AddKeyword("%AUTHOR%", &author);
    provider.AddKeyword("%DATE%", &date);

    wxString text;
    const wxString pattern = "%TITLE% by %AUTHOR%, 100% on %DATE%. ";
    for (int i = 0; i < pieces / 3; i++)
        text += pattern;

    Clock::time_point start = Clock::now();
    if (!provider.PerformSubstitutions(text))
        return false;
    ms[Substitute] = MillisecondsSince(start);
    if (text.Find("%DATE%") != wxNOT_FOUND)
        return false;

    wxXmlNode root(wxXML_ELEMENT_NODE, "root");
    wxXmlNode* last = nullptr;
    for (int i = 0; i < pieces; i++)
    {
        wxXmlNode* child = i % 2 ? new wxXmlNode(wxXML_TEXT_NODE, "text", "some words ")
                                 : new wxXmlNode(wxXML_ELEMENT_NODE, "b");
        if (i % 2 == 0)
            child->AddChild(new wxXmlNode(wxXML_TEXT_NODE, "text", "bold "));
        // Linked to the previous child directly: AddChild walks to the end.
        if (last)
            last->SetNext(child);
        else
            root.SetChildren(child);
        child->SetParent(&root);
        last = child;
    }
    start = Clock::now();
    const wxString content = wxXMLParser::GetNodeContent(&root);
    ms[Content] = MillisecondsSince(start);
    return content.length() == size_t(pieces / 2) * (5 + 11);
}

} // namespace

int main(int argc, char** argv)
{
    return kovel::bench::RunGrowthTable(argc, argv, {"substitute", "content"}, "pieces", {20000, 40000, 80000, 160000}, 5, RunOnce);
}
