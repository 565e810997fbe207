// Growth benchmark of editing long documents: in a styled document of N
// paragraphs (N = 10,000, 20,000, 40,000 and 80,000) the middle half of the
// paragraphs is deleted with undo, the deletion undone and redone; then a
// fragment of N / 2 paragraphs is inserted in the middle, undone and redone;
// last, N / 2 actions are collected into one undo step, as a long batch does.
// Each step is timed at every size and the ratio to the previous size is
// printed: twice the paragraphs should take at most about twice the time.
//
// Needs a display for the toolkit: run under `xvfb-run -a` when there is none.
#include "benchsupport.h"

#include "richtext/richtextaction.h"

#include <wx/cmdproc.h>

#include <vector>

namespace {

using kovel::bench::Clock;
using kovel::bench::SecondsSince;

const char* const kStepNames[] = {"delete", "undo", "redo", "insert", "undo", "redo", "batch"};
const size_t kStepCount = WXSIZEOF(kStepNames);

/// Times one step, and checks that it leaves the expected number of paragraphs.
bool TimeStep(wxRichTextBuffer& buffer, size_t expectedParagraphs, const char* name,
              std::vector<double>& times, const std::function<bool()>& step)
{
    const Clock::time_point start = Clock::now();
    const bool ok = step();
    times.push_back(SecondsSince(start));
    if (!ok || buffer.GetChildCount() != expectedParagraphs)
    {
        std::fprintf(stderr, "%s: %zu paragraphs, expected %zu\n", name, buffer.GetChildCount(),
                     expectedParagraphs);
        return false;
    }
    return true;
}

/// The six step times for a document of `paragraphs` paragraphs.
bool RunSize(size_t paragraphs, std::vector<double>& times)
{
    wxRichTextBuffer buffer;
    buffer.SetStyleSheetAndNotify(kovel::bench::MakeStyleSheet());
    kovel::bench::BuildStyledDocument(buffer, int(paragraphs));
    wxCommandProcessor* commands = buffer.GetCommandProcessor();
    const size_t half = paragraphs / 2;

    // The middle half, paragraph ends included: whole paragraphs go.
    const long from = buffer.GetChild(paragraphs / 4)->GetRange().GetStart();
    const long to = buffer.GetChild(paragraphs / 4 + half - 1)->GetRange().GetEnd();
    const bool deleted =
        TimeStep(buffer, paragraphs - half, "delete", times,
                 [&] { return buffer.DeleteRangeWithUndo(wxRichTextRange(from, to), nullptr); })
        && TimeStep(buffer, paragraphs, "undo delete", times, [&] { return commands->Undo(); })
        && TimeStep(buffer, paragraphs - half, "redo delete", times, [&] { return commands->Redo(); })
        && commands->Undo();
    if (!deleted)
        return false;

    // A fragment of half as many paragraphs, inserted at the start of the
    // middle paragraph.
    wxRichTextBuffer fragment;
    fragment.SetStyleSheetAndNotify(kovel::bench::MakeStyleSheet());
    kovel::bench::BuildStyledDocument(fragment, int(half));
    const long at = buffer.GetChild(half)->GetRange().GetStart();
    return TimeStep(buffer, paragraphs + half, "insert", times,
                    [&] { return buffer.InsertParagraphsWithUndo(at, fragment, nullptr); })
        && TimeStep(buffer, paragraphs, "undo insert", times, [&] { return commands->Undo(); })
        && TimeStep(buffer, paragraphs + half, "redo insert", times, [&] { return commands->Redo(); })
        && TimeStep(buffer, paragraphs + half, "batch", times, [&] {
               wxRichTextCommand batch(wxS("Batch"));
               for (size_t i = 0; i < half; i++)
                   batch.AddAction(new wxRichTextAction(nullptr, wxS("Step"), wxRICHTEXT_CMD_INSERT, &buffer,
                                                        &buffer, nullptr));
               return batch.GetActions().GetCount() == half;
           });
}

void PrintHeader()
{
    std::printf("%10s", "paragraphs");
    for (const char* name : kStepNames)
        std::printf(" %9s", name);
    std::printf("   (seconds; ratio to the size before)\n");
}

void PrintRow(size_t paragraphs, const std::vector<double>& times, const std::vector<double>& previous)
{
    std::printf("%10zu", paragraphs);
    for (double t : times)
        std::printf(" %9.4f", t);
    std::printf("\n");
    if (previous.empty())
        return;
    std::printf("%10s", "ratio");
    for (size_t i = 0; i < kStepCount; i++)
        std::printf(" %9.2f", previous[i] > 0 ? times[i] / previous[i] : 0.0);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    return kovel::bench::RunBench(argc, argv, [] {
        PrintHeader();
        std::vector<double> previous;
        for (size_t paragraphs : {10000, 20000, 40000, 80000})
        {
            std::vector<double> times;
            if (!RunSize(paragraphs, times))
                return false;
            PrintRow(paragraphs, times, previous);
            previous = times;
        }
        return true;
    });
}
