// Covers components/src/dovet/dvsqlautosave.cpp and dvsqlsave.cpp (a process killed while it edits, auto-saves and saves a book leaves a file that opens as a state it had written, with or without its auto-saved work)
#include "dvsqlstoragetestsupport.h"
#include "testfiles.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace dvsqlfile;
using dvcore::TestNote;

namespace {

const char* const kBookVariable = "KOVEL_CRASH_SAFETY_BOOK";
const int kChapters = 20;
const int kSectionsPerChapter = 20;
const int kSections = kChapters * kSectionsPerChapter;

// Generation g edits every fifth section, deletes the previous generation's
// extra note and adds its own. Every third generation is saved by hand; the
// others are only auto-saved.
bool Edits(int section, long generation)
{
    return generation > 0 && (section + generation) % 5 == 0;
}

bool SavedByHand(long generation)
{
    return generation % 3 == 0;
}

// The generation whose edit a section shows in generation g (0: never
// edited).
long LastEdit(int section, long generation)
{
    for (long g = generation; g > 0; --g)
        if (Edits(section, g))
            return g;
    return 0;
}

wxString SectionText(int section, long generation)
{
    // From a line to half a page: the rows and the index span many pages.
    return wxString::Format(wxS("section %d edit %ld "), section, generation) +
           wxString(wxS('x'), size_t(100 + (section * 53) % 1900));
}

wxString SectionTitle(int section)
{
    return wxString::Format(wxS("section %d"), section);
}

wxString ExtraTitle(long generation)
{
    return wxString::Format(wxS("extra %ld"), generation);
}

wxString GenerationTitle(long generation)
{
    return wxString::Format(wxS("gen %ld"), generation);
}

long GenerationOf(const wxString& title)
{
    long generation = -1;
    if (!title.StartsWith(wxS("gen "), nullptr) || !title.Mid(4).ToLong(&generation))
        return -1;
    return generation;
}

wxString ProgressFile(const wxString& book)
{
    return book + wxS(".progress");
}

// What the child has finished: the last generation it wrote (saved or
// auto-saved) and the last one saved by hand. Written beside and renamed
// over the old record, so that the parent always reads a whole one.
void WriteProgress(const wxString& book, long written, long saved)
{
    const std::string path(ProgressFile(book).utf8_str());
    const std::string temp = path + ".new";
    FILE* file = fopen(temp.c_str(), "w");
    ASSERT_NE(file, nullptr);
    fprintf(file, "%ld %ld", written, saved);
    ASSERT_EQ(fclose(file), 0);
    ASSERT_EQ(rename(temp.c_str(), path.c_str()), 0);
}

bool ReadProgress(const wxString& book, long& written, long& saved)
{
    FILE* file = fopen(ProgressFile(book).utf8_str(), "r");
    if (!file)
        return false;
    const bool ok = fscanf(file, "%ld %ld", &written, &saved) == 2;
    fclose(file);
    return ok;
}

class SQLCrashSafetyTest : public SQLProjectTest
{
protected:
    // A note whose row the next save writes (with all the others, in one
    // transaction), as an importer adds documents.
    TestNote* NewNote(dvProject* project, dvDocument* parent, const wxString& title, const wxString& text)
    {
        auto* note = dynamic_cast<TestNote*>(project->CreateDocumentFromType(wxS("test-note")));
        EXPECT_NE(note, nullptr);
        note->SetName(title);
        note->text = text;
        note->Attach(parent, nullptr, project, 0);
        note->SetLoaded(true);
        note->SetModified(true);
        Storage(project)->RecordNewObject(manager, project, note);
        return note;
    }

    // Generation 0: twenty chapters of twenty sections and "extra 0".
    void CreateBook(const wxString& path)
    {
        dvProject* project = Create(path);
        ASSERT_NE(project, nullptr);
        project->SetTitle(GenerationTitle(0));
        dvDocument* root = project->GetProjectRootNode();
        for (int c = 0; c < kChapters; ++c)
        {
            dvDocument* chapter = NewNote(project, root, wxString::Format(wxS("chapter %d"), c), wxS("chapter"));
            for (int s = 0; s < kSectionsPerChapter; ++s)
            {
                const int section = c * kSectionsPerChapter + s;
                NewNote(project, chapter, SectionTitle(section), SectionText(section, 0));
            }
        }
        NewNote(project, root, ExtraTitle(0), wxS("extra"));
        ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
        Close(project);
    }

    // Whether the open project is exactly generation g: title, tree and
    // every stored section.
    ::testing::AssertionResult IsGeneration(dvProject* project, long g)
    {
        dvDocument* root = project->GetProjectRootNode();
        if (root->GetChildren().GetCount() != size_t(kChapters + 1))
            return ::testing::AssertionFailure() << root->GetChildren().GetCount() << " documents at the top";
        int c = 0;
        for (dvDocument* chapter : root->GetChildren())
        {
            if (c == kChapters)
            {
                if (chapter->GetName() != ExtraTitle(g) || LoadedText(chapter) != wxS("extra"))
                    return ::testing::AssertionFailure() << "last at the top: " << chapter->GetName();
                break;
            }
            if (chapter->GetChildren().GetCount() != size_t(kSectionsPerChapter))
                return ::testing::AssertionFailure() << chapter->GetName() << " has "
                                                     << chapter->GetChildren().GetCount() << " sections";
            int s = 0;
            for (dvDocument* doc : chapter->GetChildren())
            {
                const int section = c * kSectionsPerChapter + s++;
                const wxString text = LoadedText(doc);
                if (doc->GetName() != SectionTitle(section) || text != SectionText(section, LastEdit(section, g)))
                    return ::testing::AssertionFailure() << doc->GetName() << " holds \"" << text.Left(30)
                                                         << "\", generation " << g << " has \""
                                                         << SectionText(section, LastEdit(section, g)).Left(30)
                                                         << "\"";
            }
            ++c;
        }
        return ::testing::AssertionSuccess();
    }

    // Lets the child take the book up and write one to three generations,
    // then kills it at a random point of the next generation's work, or
    // (atWrite) just after SQLite has begun writing into the file. The child
    // is reaped in any case (status filled in); false when it ended on its
    // own or stalled.
    static bool KillWhileWriting(pid_t child, const wxString& book, std::mt19937& random, bool atWrite,
                                 int& status)
    {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
        long first = -1;
        long last = -1;
        long target = -1;
        Clock::time_point lastChange = Clock::now();
        Clock::duration generationTime = std::chrono::milliseconds(1);
        while (true)
        {
            if (EndedOrStalled(child, deadline, status))
                return false;
            long written = -1;
            long saved = -1;
            if (ReadProgress(book, written, saved) && written != last)
            {
                const Clock::time_point now = Clock::now();
                if (first < 0)
                {
                    first = written;
                    target = first + 1 + long(random() % 3);
                }
                else
                    generationTime = now - lastChange;
                last = written;
                lastChange = now;
                if (written >= target)
                    break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (atWrite)
        {
            const wxString journal = book + wxS("-journal");
            while (!wxFileExists(journal))
            {
                if (EndedOrStalled(child, deadline, status))
                    return false;
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 1000));
        }
        else
        {
            const long long span = std::chrono::duration_cast<std::chrono::microseconds>(generationTime).count();
            std::this_thread::sleep_for(std::chrono::microseconds(random() % std::max(1LL, span)));
        }
        kill(child, SIGKILL);
        return waitpid(child, &status, 0) == child;
    }

    static bool EndedOrStalled(pid_t child, std::chrono::steady_clock::time_point deadline, int& status)
    {
        if (waitpid(child, &status, WNOHANG) == child)
            return true;
        if (std::chrono::steady_clock::now() < deadline)
            return false;
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return true;
    }

    // Opens a copy of the book as the kill left it (with SQLite's journal
    // when there is one) and answers the recovery question, if it comes,
    // with answer. The generation it holds; -1 when it did not open as one
    // whole generation or the file is damaged.
    long OpenCopy(const wxString& book, int answer, bool& asked)
    {
        const wxString copy = File(answer == wxYES ? wxS("recovered.kovel") : wxS("discarded.kovel"));
        for (const wxString suffix : {wxS(""), wxS("-journal")})
        {
            wxRemoveFile(copy + suffix);
            if (wxFileExists(book + suffix) && !wxCopyFile(book + suffix, copy + suffix))
                return -1;
        }
        manager->asked.clear();
        manager->answers = {answer};
        dvProject* project = Open(copy);
        if (!project)
            return -1;
        asked = !manager->asked.empty();
        long generation = GenerationOf(project->GetTitle());
        const ::testing::AssertionResult whole = IsGeneration(project, generation);
        EXPECT_TRUE(whole) << "answered " << (answer == wxYES ? "Yes" : "No");
        if (!whole)
            generation = -1;
        Close(project);
        FileReader reader(copy);
        EXPECT_EQ(reader.Text(wxS("PRAGMA integrity_check;")), wxS("ok"));
        return generation;
    }
};

} // namespace

// Run only as the child of the test below: takes the book up where the last
// child left it and writes new generations until it is killed.
TEST_F(SQLCrashSafetyTest, DISABLED_EditAndSaveUntilKilled)
{
    const char* book = getenv(kBookVariable);
    ASSERT_NE(book, nullptr);
    const wxString path = wxString::FromUTF8(book);
    manager->answers = {wxYES}; // auto-saved work that a kill left is taken up
    dvProject* project = Open(path);
    ASSERT_NE(project, nullptr);
    long generation = GenerationOf(project->GetTitle());
    ASSERT_GE(generation, 0);
    dvDocument* root = project->GetProjectRootNode();
    std::vector<TestNote*> sections;
    for (dvDocument* chapter : root->GetChildren())
        for (dvDocument* doc : chapter->GetChildren())
        {
            ASSERT_TRUE(doc->Load());
            sections.push_back(dynamic_cast<TestNote*>(doc));
        }
    ASSERT_EQ(sections.size(), size_t(kSections));
    // Opening settled the file: what it holds now is saved.
    long saved = generation;
    WriteProgress(path, generation, saved);

    const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < stop)
    {
        ++generation;
        for (int section = 0; section < kSections; ++section)
        {
            if (!Edits(section, generation))
                continue;
            sections[section]->text = SectionText(section, generation);
            sections[section]->SetModified(true);
            // As if a second had passed since the last auto-save: every
            // edit of this generation is due.
            sections[section]->SetTimeLastSaved(0);
        }
        dvDocument* extra = Find(root, ExtraTitle(generation - 1));
        ASSERT_NE(extra, nullptr);
        ASSERT_TRUE(extra->DeleteDocument(dvDELETE_REMOVE_FILE));
        AddNote(project, root, ExtraTitle(generation), wxS("extra"));
        project->SetTitle(GenerationTitle(generation));
        project->SetIndexModified(true, false);
        if (SavedByHand(generation))
        {
            ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
            saved = generation;
        }
        else
        {
            project->SetLastAutoSavedTime(0);
            ASSERT_TRUE(Storage(project)->AutoSaveProject(manager, project));
        }
        WriteProgress(path, generation, saved);
    }
}

TEST_F(SQLCrashSafetyTest, KilledWhileAutoSavingOrSavingKeepsEveryWrittenState)
{
    const wxString book = File();
    CreateBook(book);
    const wxString childLog = File(wxS("child.log"));
    // Everything the child needs is made before the fork: between fork and
    // exec only async-signal-safe calls are allowed.
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
    ASSERT_EQ(setenv(kBookVariable, book.utf8_str(), 1), 0);
    const std::string logPath(childLog.utf8_str());
    char filter[] = "--gtest_filter=SQLCrashSafetyTest.DISABLED_EditAndSaveUntilKilled";
    char disabled[] = "--gtest_also_run_disabled_tests";
    char* const arguments[] = {self, filter, disabled, nullptr};

    std::mt19937 random(20261217);
#if defined(__SANITIZE_ADDRESS__)
    const int trials = 12; // each generation takes far longer there
#else
    const int trials = 30;
#endif
    int killedMidWrite = 0;
    int recoveredWork = 0;
    for (int trial = 0; trial < trials; ++trial)
    {
        SCOPED_TRACE(::testing::Message() << "trial " << trial);
        wxRemoveFile(ProgressFile(book));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(log, 1);
            dup2(log, 2);
            execve(self, arguments, environ);
            _exit(127);
        }
        int status = 0;
        const bool killed = KillWhileWriting(child, book, random, trial % 2 == 1, status);
        ASSERT_TRUE(killed && WIFSIGNALED(status)) << "the child ended on its own or stalled:\n"
                                                   << kovel::test::ReadFileBytes(childLog);
        long written = -1;
        long saved = -1;
        ASSERT_TRUE(ReadProgress(book, written, saved)) << "the child never took the book up";
        if (wxFileExists(book + wxS("-journal")))
            ++killedMidWrite;

        bool askedYes = false;
        bool askedNo = false;
        const long yes = OpenCopy(book, wxYES, askedYes);
        const long no = OpenCopy(book, wxNO, askedNo);
        ASSERT_GE(yes, 0);
        ASSERT_GE(no, 0);
        // Recovering gives the last generation written, or the next one when
        // the kill came after it was written but before the child noted it.
        EXPECT_TRUE(yes == written || yes == written + 1) << "recovered " << yes << ", written " << written;
        // Discarding gives the last generation saved by hand, or the next one
        // when that was a save by hand that was written.
        EXPECT_TRUE(no == saved || (no == written + 1 && SavedByHand(no)))
            << "kept " << no << ", saved " << saved << ", written " << written;
        EXPECT_EQ(askedYes, askedNo);
        // Without auto-saved work there is no question and one state.
        if (!askedYes)
        {
            EXPECT_EQ(yes, no);
        }
        if (yes > no)
            ++recoveredWork;
    }
    // Measured, not assumed: the kills landed inside writes, and auto-saved
    // work was there to recover.
    EXPECT_GE(killedMidWrite, trials / 4);
    EXPECT_GT(recoveredWork, 0);
    std::printf("%d of %d kills landed inside a write; %d left auto-saved work to recover\n", killedMidWrite, trials,
                recoveredWork);
}
