// Timed run of the SQLite project file: a book of 1,250, 2,500 and 5,000
// sections is saved, reopened and read back, and the times are printed so
// that the growth with the number of documents can be seen (it should be
// linear: twice the documents, twice the time). Then a growth benchmark:
// closing a project whose 750, 1,500 and 3,000 sections were all edited,
// which saves them with the index.
//
// Needs a display for the toolkit (busy cursors): run under `xvfb-run -a`
// when there is none.
#include "benchapp.h"
#include "dovet/dvfolderdoc.h"
#include "dovet/dvmodule.h"
#include "dovet/dvproject.h"
#include "dovet/dvprojmgr.h"
#include "dovet/dvsqlstorage.h"
#include "dovet/dvtemplate.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stream.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

/// A section of the book: a few paragraphs of plain text.
class BenchSection : public dvDocument
{
public:
    explicit BenchSection(const wxString& title = wxEmptyString) : dvDocument(title) {}

    bool SaveStream(wxOutputStream& stream) override
    {
        stream.Write(text.data(), text.size());
        return stream.IsOk();
    }
    bool LoadStream(wxInputStream& stream) override
    {
        text.clear();
        char buffer[4096];
        while (true)
        {
            stream.Read(buffer, sizeof(buffer));
            const size_t got = stream.LastRead();
            if (got == 0)
                break;
            text.append(buffer, got);
        }
        return stream.GetLastError() == wxSTREAM_EOF || stream.GetLastError() == wxSTREAM_NO_ERROR;
    }
    bool Unload() override
    {
        text.clear();
        text.shrink_to_fit();
        SetLoaded(false);
        return true;
    }
    bool GenerateHTMLBody(wxTextOutputStream&, wxRichTextStyleSheet*, bool) override { return true; }

    std::string text;

private:
    wxDECLARE_DYNAMIC_CLASS(BenchSection);
};

wxIMPLEMENT_DYNAMIC_CLASS(BenchSection, dvDocument);

/// Nobody is there to answer: questions get No, and every message is
/// printed, since a benchmark that was asked something did not measure
/// what it says.
class BenchManager : public dvProjectManager
{
public:
    int MsgBox(const wxString& message, const wxString&, long, wxWindow*, int, int) override
    {
        ++messages;
        std::fprintf(stderr, "message: %s\n", static_cast<const char*>(message.utf8_str()));
        return wxNO;
    }

    int messages = 0;
};

const int kSectionsPerChapter = 50;
const size_t kSectionBytes = 3000; // about 500 words

using kovel::bench::Clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string SectionText(int section)
{
    std::string text = "Section " + std::to_string(section) + ". ";
    while (text.size() < kSectionBytes)
        text += "The quick brown fox jumps over the lazy dog while the author writes on. ";
    text.resize(kSectionBytes);
    return text;
}

struct Timing
{
    double save = 0;   ///< saving the new book (every section and the index)
    double reopen = 0; ///< opening the file: the index and the tree
    double load = 0;   ///< reading every section's content
    double resave = 0; ///< saving again after editing one section
    wxULongLong bytes = 0;
};

/// A new project file at path holding `sections` sections in chapters of
/// 50, not saved yet; null when it cannot be made.
dvProject* NewBook(BenchManager& manager, const wxString& path, int sections)
{
    dvProject* project = manager.New(path, false);
    if (!project)
        return nullptr;
    dvProjectStorage* storage = project->GetProjectStorage();
    dvDocument* root = project->GetProjectRootNode();
    dvDocument* chapter = nullptr;
    for (int section = 0; section < sections; ++section)
    {
        if (section % kSectionsPerChapter == 0)
        {
            chapter = project->CreateDocumentFromType(wxS("html-folder-document"));
            if (!chapter)
                return nullptr;
            chapter->SetName(wxString::Format(wxS("Chapter %d"), section / kSectionsPerChapter + 1));
            chapter->Attach(root, nullptr, project, 0);
            storage->RecordNewObject(&manager, project, chapter);
        }
        auto* doc = dynamic_cast<BenchSection*>(project->CreateDocumentFromType(wxS("bench-section")));
        if (!doc)
            return nullptr;
        doc->SetName(wxString::Format(wxS("Section %d"), section + 1));
        doc->text = SectionText(section);
        doc->Attach(chapter, nullptr, project, 0);
        doc->SetLoaded(true);
        doc->SetModified(true);
        storage->RecordNewObject(&manager, project, doc);
    }
    return project;
}

/// Every section of the open project, in tree order.
std::vector<BenchSection*> Sections(dvProject* project)
{
    std::vector<dvDocument*> pending(1, project->GetProjectRootNode());
    std::vector<BenchSection*> sections;
    while (!pending.empty())
    {
        dvDocument* doc = pending.back();
        pending.pop_back();
        if (auto* section = dynamic_cast<BenchSection*>(doc))
            sections.push_back(section);
        for (dvDocument* child : doc->GetChildren())
            pending.push_back(child);
    }
    return sections;
}

/// Builds a book of `sections` sections, saves it into a new file, closes
/// it, reopens it and reads every section. False (with a message on stderr)
/// when any step fails.
bool RunOnce(BenchManager& manager, const wxString& path, int sections, Timing& timing)
{
    dvProject* project = NewBook(manager, path, sections);
    if (!project)
        return false;

    Clock::time_point start = Clock::now();
    if (!project->Save(dvSAVE_NO_PROMPT))
        return false;
    timing.save = MillisecondsSince(start);
    if (!project->Close(true))
        return false;
    timing.bytes = wxFileName::GetSize(path);

    start = Clock::now();
    project = manager.Open(path, false, false);
    if (!project)
        return false;
    timing.reopen = MillisecondsSince(start);

    // Every section, in tree order, as a compile of the book reads them.
    start = Clock::now();
    const std::vector<BenchSection*> loaded = Sections(project);
    for (BenchSection* section : loaded)
        if (!section->Load() || section->text.size() != kSectionBytes)
            return false;
    timing.load = MillisecondsSince(start);
    if (int(loaded.size()) != sections)
        return false;

    // A small edit: only that section and the index are written.
    BenchSection* edited = loaded[loaded.size() / 2];
    edited->text[0] = 's';
    edited->SetModified(true);
    start = Clock::now();
    if (!project->Save(dvSAVE_NO_PROMPT))
        return false;
    timing.resave = MillisecondsSince(start);
    return project->Close(true);
}

/// Saves a book of `sections` sections, edits every one of them and times
/// closing it, which saves them all with the index; then checks that the
/// file holds the edits. The milliseconds, or a negative number when a step
/// fails.
double TimeClose(BenchManager& manager, const wxString& path, int sections)
{
    dvProject* project = NewBook(manager, path, sections);
    if (!project || !project->Save(dvSAVE_NO_PROMPT))
        return -1;
    for (BenchSection* section : Sections(project))
    {
        section->text[0] = 'E';
        section->SetModified(true);
    }
    const Clock::time_point start = Clock::now();
    if (!project->Close(false))
        return -1;
    const double elapsed = MillisecondsSince(start);

    project = manager.Open(path, false, false);
    if (!project)
        return -1;
    const std::vector<BenchSection*> reopened = Sections(project);
    const bool edited = int(reopened.size()) == sections && reopened.back()->Load() &&
                        reopened.back()->text[0] == 'E';
    return project->Close(true) && edited ? elapsed : -1;
}

/// Closing projects of 750, 1,500 and 3,000 edited sections; the best of
/// three runs each, with the ratio to the size before.
bool RunCloseGrowth(BenchManager& manager, const wxString& folder)
{
    std::printf("\nClosing a project whose sections were all edited (saves them with the index), best of 3\n\n");
    std::printf("%9s %10s %10s\n", "documents", "close ms", "ratio");
    double previous = 0;
    for (int sections : {750, 1500, 3000})
    {
        double best = -1;
        for (int run = 0; run < 3; ++run)
        {
            const wxString path = folder + wxString::Format(wxS("/close-%d-%d.kovel"), sections, run);
            const double elapsed = TimeClose(manager, path, sections);
            wxRemoveFile(path);
            if (elapsed < 0 || manager.messages > 0)
            {
                std::fprintf(stderr, "closing a project of %d documents failed\n", sections);
                return false;
            }
            best = best < 0 ? elapsed : std::min(best, elapsed);
        }
        if (previous > 0)
            std::printf("%9d %10.1f %9.2fx\n", sections, best, best / previous);
        else
            std::printf("%9d %10.1f %10s\n", sections, best, "");
        previous = best;
    }
    return true;
}

int Run()
{
    BenchManager manager;
    manager.SetAppTitle(wxS("Kovel benchmark"));
    auto* book = new dvProjectTemplate(wxCLASSINFO(dvProject), wxS("Book"), wxS("book"), wxS("kovel"), true, nullptr);
    book->AddTemplate(new dvDocumentTemplate(wxCLASSINFO(BenchSection), nullptr, wxS("Section"),
                                             wxS("bench-section"), wxS("txt"), true));
    book->AddTemplate(new dvDocumentTemplate(wxCLASSINFO(dvFolderDocument), nullptr, wxS("Folder"),
                                             wxS("html-folder-document"), wxEmptyString, true));
    manager.AddProjectTemplate(book);
    dvProject::AddHandler(new dvProjectSQLStorageHandler(wxS("kovel")));

    std::string pattern((wxFileName::GetTempDir() + wxS("/dovet-bench-XXXXXX")).utf8_str());
    if (!mkdtemp(&pattern[0]))
    {
        std::fprintf(stderr, "could not create a temporary folder\n");
        return 1;
    }
    const wxString folder = wxString::FromUTF8(pattern.c_str());

    const int sizes[] = {1250, 2500, 5000};
    const int repeats = 5;
    std::vector<Timing> best;
    bool ok = true;
    std::printf("SQLite project file: %d-byte sections in chapters of %d, best of %d runs\n\n",
                int(kSectionBytes), kSectionsPerChapter, repeats);
    std::printf("%9s %10s %10s %10s %10s %10s %10s\n", "documents", "save ms", "reopen ms", "load ms",
                "resave ms", "file MB", "us/doc");
    for (int sections : sizes)
    {
        Timing fastest;
        for (int run = 0; run < repeats && ok; ++run)
        {
            const wxString path = folder + wxString::Format(wxS("/book-%d-%d.kovel"), sections, run);
            Timing timing;
            if (!RunOnce(manager, path, sections, timing) || manager.messages > 0)
            {
                std::fprintf(stderr, "the run with %d documents failed\n", sections);
                ok = false;
                break;
            }
            // The fastest of each step: the others met a busy disk.
            if (run == 0)
                fastest = timing;
            fastest.save = std::min(fastest.save, timing.save);
            fastest.reopen = std::min(fastest.reopen, timing.reopen);
            fastest.load = std::min(fastest.load, timing.load);
            fastest.resave = std::min(fastest.resave, timing.resave);
            wxRemoveFile(path);
        }
        if (!ok)
            break;
        best.push_back(fastest);
        std::printf("%9d %10.1f %10.1f %10.1f %10.1f %10.1f %10.1f\n", sections, fastest.save, fastest.reopen,
                    fastest.load, fastest.resave, fastest.bytes.ToDouble() / 1e6,
                    1000.0 * (fastest.save + fastest.reopen + fastest.load) / sections);
    }
    if (ok && best.size() == 3)
    {
        auto ratio = [&](double Timing::*part) { return best[2].*part / std::max(best[0].*part, 0.001); };
        std::printf("\nGrowth from 1,250 to 5,000 documents (4.0x is linear): save %.1fx, reopen %.1fx, "
                    "load %.1fx, resave %.1fx\n",
                    ratio(&Timing::save), ratio(&Timing::reopen), ratio(&Timing::load), ratio(&Timing::resave));
    }

    if (ok)
        ok = RunCloseGrowth(manager, folder);

    wxDir::Remove(folder, wxPATH_RMDIR_RECURSIVE);
    dvModule::CleanUpModules();
    dvProject::CleanUpHandlers();
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return kovel::bench::RunGuiBench(argc, argv, [] { return Run() == 0; });
}
