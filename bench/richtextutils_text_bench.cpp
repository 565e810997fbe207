// Growth of three text utilities with the size of the book: wrapping every
// sentence in markers (and undoing that), inserting a row or a column into a
// long table, and giving links the spelling of their bookmarks. Each is timed at doubling sizes; the time
// per size and the ratio to the size before are printed. Twice the size
// should take at most about twice the time. Each time is the best of a few
// runs, so that other work on the machine disturbs it less.
//
// Needs a display for the toolkit: run under `xvfb-run -a` when there is none.
// The argument "markers", "tables" or "links" runs only that part.
#include "benchsupport.h"

#include "richtext/richtextctrl.h"
#include "richtext/richtexttable.h"
#include "richtextutils/richtexthtmlelement.h"
#include "richtextutils/richtextspecial.h"
#include "richtextutils/richtextutilities.h"

#include <wx/cmdproc.h>
#include <wx/frame.h>

#include <algorithm>
#include <initializer_list>

namespace {

using kovel::bench::Clock;
using kovel::bench::SecondsSince;

// Prints one timed size and its ratio to the size before (none for the first).
class GrowthReport
{
public:
    explicit GrowthReport(const char* what) : m_what(what) {}

    void Add(int size, double seconds)
    {
        std::printf("%-22s %6d  %9.4f s", m_what, size, seconds);
        if (m_previous > 0)
            std::printf("  x%.2f", seconds / m_previous);
        std::printf("\n");
        std::fflush(stdout);
        m_previous = seconds;
    }

    /// Times run(size, seconds) a few times at each size and reports the
    /// best; false when a run fails.
    bool Run(std::initializer_list<int> sizes, const std::function<bool(int, double&)>& run)
    {
        for (int size : sizes)
        {
            double best = 0;
            for (int round = 0; round < 5; round++)
            {
                double seconds = 0;
                if (!run(size, seconds))
                    return false;
                best = round == 0 ? seconds : std::min(best, seconds);
            }
            Add(size, best);
        }
        return true;
    }

private:
    const char* m_what;
    double m_previous = 0;
};

// ---------------------------------------------------------------------------
// Sentence markers: paragraphs of four sentences in a control's buffer.
// Either adding the markers is timed or undoing that.

bool RunMarkers(wxWindow* parent, int sentences, bool undo, double& seconds)
{
    auto* ctrl = new wxRichTextCtrl(parent, wxID_ANY);
    wxRichTextBuffer& buffer = ctrl->GetBuffer();
    buffer.Clear();
    const int perParagraph = 4;
    for (int i = 0; i < sentences / perParagraph; i++)
        buffer.AddParagraph(wxString::Format(
            wxS("Sentence %d starts here. Then another one follows! Does a question end it? It does."), i));
    buffer.UpdateRanges();
    ctrl->SetInsertionPoint(0);

    Clock::time_point start = Clock::now();
    RichTextUtilities::AddSentenceMarkers(ctrl, wxS("s"));
    seconds = SecondsSince(start);
    // Every sentence got its pair of tags: counted in a copy, which keeps
    // them for the undo.
    wxRichTextBuffer copy(buffer);
    const int tags = RichTextUtilities::DeleteMarkers(copy, nullptr);

    if (undo)
    {
        start = Clock::now();
        buffer.GetCommandProcessor()->Undo();
        seconds = SecondsSince(start);
    }
    const int left = RichTextUtilities::DeleteMarkers(buffer, nullptr);
    ctrl->Destroy();
    if (tags != 2 * sentences || left != (undo ? 0 : tags))
    {
        std::fprintf(stderr, "%d sentences gave %d marker tags, %d after undo\n", sentences, tags, left);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Tables: one row, or one column, inserted into the middle of a table of
// five columns. A column adds a cell to every row, each of which must find
// its place in the table's child list.

bool RunTableInsertion(int rows, bool column, double& seconds)
{
    wxRichTextBuffer buffer;
    auto* table = new wxRichTextTable;
    buffer.AddParagraph(wxEmptyString);
    static_cast<wxRichTextParagraph*>(buffer.GetChild(0))->AppendChild(table);
    table->CreateTable(rows, 5);
    buffer.UpdateRanges();

    // A few insertions into the same table, the quickest counting: one
    // insertion is short enough for the machine's other work to show.
    const int insertions = 5;
    bool ok = true;
    for (int i = 0; i < insertions; i++)
    {
        const Clock::time_point start = Clock::now();
        ok = (column ? RichTextUtilities::InsertTableColumns(table, nullptr, 2, 1)
                     : RichTextUtilities::InsertTableRows(table, nullptr, rows / 2, 1)) &&
             ok;
        const double once = SecondsSince(start);
        seconds = i == 0 ? once : std::min(seconds, once);
    }

    const int cells = (rows + (column ? 0 : insertions)) * (5 + (column ? insertions : 0));
    if (!ok || table->GetChildCount() != size_t(cells))
    {
        std::fprintf(stderr, "inserting into %d rows failed\n", rows);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Links: as many paragraphs as links, each with its own bookmark as "Id"
// ("Mark7") and a link to another paragraph's bookmark in lower case.

bool RunLinkCase(int links, double& seconds)
{
    wxRichTextBuffer buffer;
    buffer.Clear();
    for (int i = 0; i < links; i++)
    {
        buffer.AddParagraph(wxS("See "));
        auto* para = static_cast<wxRichTextParagraph*>(buffer.GetChildren().GetLast()->GetData());
        para->GetProperties().SetProperty(wxS("Id"), wxString::Format(wxS("Mark%d"), i));
        auto* link = new wxRichTextPlainText(wxS("there"), para);
        link->GetAttributes().SetURL(wxString::Format(wxS("#mark%d"), (i * 7 + 3) % links));
        para->AppendChild(link);
    }
    buffer.UpdateRanges();

    const Clock::time_point start = Clock::now();
    const int fixed = RichTextUtilities::FixCaseInsensitiveLinks(buffer);
    seconds = SecondsSince(start);

    if (fixed != links)
    {
        std::fprintf(stderr, "%d links, %d fixed\n", links, fixed);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    return kovel::bench::RunBench(argc, argv, [&] {
        const wxString only = argc > 1 ? wxString::FromUTF8(argv[1]) : wxString();
        bool ok = true;

        if (only.empty() || only == wxS("markers"))
        {
            auto* templates = wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates();
            templates->Clear();
            templates->AddObjectTemplate(new wxRichTextHTMLElementTemplate);
            auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("bench"));
            for (bool undo : {false, true})
                ok = GrowthReport(undo ? "sentence markers undo" : "sentence markers")
                         .Run({300, 600, 1200, 2400}, [frame, undo](int sentences, double& seconds) {
                             return RunMarkers(frame, sentences, undo, seconds);
                         }) &&
                     ok;
            frame->Destroy();
            templates->Clear();
        }
        if (only.empty() || only == wxS("tables"))
        {
            for (bool column : {false, true})
                ok = GrowthReport(column ? "table column into x5" : "table row into x5")
                         .Run({250, 500, 1000, 2000}, [column](int rows, double& seconds) {
                             return RunTableInsertion(rows, column, seconds);
                         }) &&
                     ok;
        }
        if (only.empty() || only == wxS("links"))
        {
            ok = GrowthReport("link case").Run({500, 1000, 2000, 4000}, RunLinkCase) && ok;
        }
        return ok;
    });
}
