// Growth benchmark of the markup helpers: filling a text of many keywords
// through a keyword provider, and gathering the text of a wide XML element,
// at doubling sizes. Each step should take at most about twice as long as the
// one before: a ratio well above 2 means a step that grows faster than its
// input (text copied again for every piece).
//
// Needs no display.
#include "markup/keywordprovider.h"
#include "markup/xmlparser.h"

#include <wx/init.h>
#include <wx/xml/xml.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Timing
{
    double substitute = 0;
    double content = 0;
};

// `pieces` keywords in a text with plain words between them, and an element
// of `pieces` children alternating text and one-level elements.
bool RunOnce(int pieces, Timing& timing)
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
    timing.substitute = MillisecondsSince(start);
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
    timing.content = MillisecondsSince(start);
    return content.length() == size_t(pieces / 2) * (5 + 11);
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
    {
        std::fprintf(stderr, "Failed to start wxWidgets.\n");
        return 1;
    }

    // The best of five runs per size, so that a passing disturbance of the
    // machine does not pass for growth.
    const int sizes[] = {20000, 40000, 80000, 160000};
    const int runs = 5;
    std::vector<Timing> timings;
    for (int pieces : sizes)
    {
        Timing best;
        for (int run = 0; run < runs; run++)
        {
            Timing timing;
            if (!RunOnce(pieces, timing))
            {
                std::fprintf(stderr, "The run with %d pieces failed.\n", pieces);
                return 1;
            }
            if (run == 0 || timing.substitute < best.substitute)
                best.substitute = timing.substitute;
            if (run == 0 || timing.content < best.content)
                best.content = timing.content;
        }
        timings.push_back(best);
    }

    struct Step
    {
        const char* name;
        double Timing::*time;
    };
    const Step steps[] = {{"substitute", &Timing::substitute}, {"content", &Timing::content}};
    std::printf("%-10s %8s %12s %8s\n", "step", "pieces", "ms", "ratio");
    for (const Step& step : steps)
    {
        for (size_t i = 0; i < timings.size(); i++)
        {
            const double ms = timings[i].*step.time;
            if (i == 0)
                std::printf("%-10s %8d %12.1f %8s\n", step.name, sizes[i], ms, "-");
            else
                std::printf("%-10s %8d %12.1f %8.2f\n", step.name, sizes[i], ms,
                            ms / (timings[i - 1].*step.time));
        }
    }
    return 0;
}
