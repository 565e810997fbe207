// Growth of rich-text layout with the size of one paragraph and of one table.
// Each series times one operation at doubling sizes and prints the time per
// size and the ratio to the size before: doubling the size should at most
// roughly double the time, and a keystroke in a table cell should cost about
// the same whatever the number of rows.
//
//  - one paragraph of N runs (alternating plain and bold, so they never merge)
//    laid out whole;
//  - one paragraph of a single run of N characters laid out whole;
//  - a table of N rows x 5 columns laid out whole, then one character typed
//    into a cell of its middle row (through the undoable insertion, as the
//    editor does) and the document laid out again; once with cells short
//    enough for the table to take its natural width (under headings wider
//    than the cells, so that typing keeps the column widths), once with
//    cells that wrap.
//
// Needs a display for the toolkit: run under `xvfb-run -a` when there is none.
#include "benchsupport.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtexttable.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <vector>

namespace {

using kovel::bench::Clock;
using kovel::bench::SecondsSince;

const int kRepeats = 3;
const int kKeystrokes = 15;

/// A buffer in an 11-point serif font, laid out 600 pixels wide on a memory DC.
class Page
{
public:
    Page() : m_bitmap(800, 600, 24), m_context(&buffer)
    {
        m_dc.SelectObject(m_bitmap);
        wxRichTextAttr base;
        base.SetFontFaceName(wxS("DejaVu Serif"));
        base.SetFontPointSize(11);
        buffer.SetBasicStyle(base);
    }
    ~Page() { m_dc.SelectObject(wxNullBitmap); }

    void Layout()
    {
        const wxRect rect(0, 0, 600, 600);
        buffer.Layout(m_dc, m_context, rect, rect, 0);
    }

    /// Seconds for a layout of everything (the best of a few).
    double TimeFullLayout()
    {
        double best = 1e9;
        for (int i = 0; i < kRepeats; i++)
        {
            buffer.Invalidate(wxRICHTEXT_ALL);
            const Clock::time_point start = Clock::now();
            Layout();
            best = std::min(best, SecondsSince(start));
        }
        return best;
    }

    wxRichTextBuffer buffer;

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxRichTextDrawingContext m_context;
};

/// Prints one series: the time per size and the ratio to the size before.
void PrintSeries(const char* title, const char* unit, const std::vector<int>& sizes,
                 const std::vector<double>& seconds)
{
    std::printf("%s\n", title);
    for (size_t i = 0; i < sizes.size(); i++)
    {
        std::printf("  %6d %-5s %10.3f ms", sizes[i], unit, 1000.0 * seconds[i]);
        if (i > 0 && seconds[i - 1] > 0)
            std::printf("   x%.2f", seconds[i] / seconds[i - 1]);
        std::printf("\n");
    }
    std::fflush(stdout);
}

double TimeParagraphOfRuns(int runs)
{
    Page page;
    wxRichTextAttr bold;
    bold.SetFontWeight(wxFONTWEIGHT_BOLD);
    page.buffer.AddParagraph(wxS("Start "));
    auto* para = static_cast<wxRichTextParagraph*>(page.buffer.GetChildren().GetLast()->GetData());
    for (int i = 0; i < runs; i++)
        para->AppendChild(new wxRichTextPlainText(wxString::Format(wxS("word%d "), i), para,
                                                  i % 2 ? &bold : nullptr));
    page.buffer.UpdateRanges();
    return page.TimeFullLayout();
}

double TimeParagraphOfOneRun(int characters)
{
    Page page;
    wxString text;
    text.reserve(size_t(characters) + 16);
    for (int i = 0; long(text.length()) < characters; i++)
        text += wxString::Format(wxS("word%d "), i % 1000);
    page.buffer.AddParagraph(text.Left(size_t(characters)));
    page.buffer.UpdateRanges();
    return page.TimeFullLayout();
}

struct TableTimes
{
    double full = 0;
    double keystroke = 0;
};

TableTimes TimeTable(int rows, bool wrappingCells)
{
    const int cols = 5;
    Page page;
    page.buffer.AddParagraph(wxS("Before the table."));
    page.buffer.AddParagraph(wxString());
    auto* holder = static_cast<wxRichTextParagraph*>(page.buffer.GetChildren().GetLast()->GetData());
    auto* table = new wxRichTextTable(holder);
    holder->AppendChild(table);
    table->CreateTable(rows, cols);
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < cols; c++)
        {
            wxRichTextCell* cell = table->GetCell(r, c);
            cell->Clear();
            if (wrappingCells)
                cell->AddParagraph(wxString::Format(
                    wxS("Row %d, column %d: a few words that wrap in a column"), r, c));
            else if (r == 0)
                cell->AddParagraph(wxString::Format(wxS("Heading of column %d"), c));
            else
                cell->AddParagraph(wxString::Format(wxS("r%dc%d"), r, c));
        }
    page.buffer.AddParagraph(wxS("After the table."));
    page.buffer.UpdateRanges();

    TableTimes times;
    times.full = page.TimeFullLayout();

    // Typing at the end of the first word of a cell in the middle row; the
    // median keystroke, as the machine may be busy now and then.
    wxRichTextCell* cell = table->GetCell(rows / 2, 2);
    std::vector<double> keystrokes;
    for (int i = 0; i < kKeystrokes; i++)
    {
        const Clock::time_point start = Clock::now();
        cell->InsertTextWithUndo(&page.buffer, 3, wxS("x"), nullptr, 0);
        page.Layout();
        keystrokes.push_back(SecondsSince(start));
    }
    std::sort(keystrokes.begin(), keystrokes.end());
    times.keystroke = keystrokes[keystrokes.size() / 2];
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    return kovel::bench::RunBench(argc, argv, [] {
        std::vector<int> sizes = {1250, 2500, 5000, 10000};
        std::vector<double> seconds;
        for (int runs : sizes)
            seconds.push_back(TimeParagraphOfRuns(runs));
        PrintSeries("Layout of one paragraph of N runs:", "runs", sizes, seconds);

        sizes = {25000, 50000, 100000, 200000};
        seconds.clear();
        for (int characters : sizes)
            seconds.push_back(TimeParagraphOfOneRun(characters));
        PrintSeries("Layout of one paragraph of one run of N characters:", "chars", sizes, seconds);

        for (bool wrapping : {false, true})
        {
            sizes = {50, 100, 200, 400};
            std::vector<double> full, keystroke;
            for (int rows : sizes)
            {
                const TableTimes times = TimeTable(rows, wrapping);
                full.push_back(times.full);
                keystroke.push_back(times.keystroke);
            }
            const char* kind = wrapping ? "wrapping cells" : "short cells";
            PrintSeries(wxString::Format("Full layout of a table of N rows x 5 columns, %s:", kind)
                            .utf8_str(),
                        "rows", sizes, full);
            PrintSeries(wxString::Format("One keystroke in a cell, then layout, %s:", kind)
                            .utf8_str(),
                        "rows", sizes, keystroke);
        }
        return true;
    });
}
