// Covers components/src/dovet/dvsqlsave.cpp, dvsqlsaveas.cpp, dvsqlautosave.cpp and dvprojectlife.cpp (a
// save, a close, a Save As, a compaction or a recovery interrupted by the process dying leaves files that hold
// a whole state each: the old or the new, never a mix)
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

const char* const kFileVariable = "KOVEL_SQL_CRASH_FILE";
const char* const kOperationVariable = "KOVEL_SQL_CRASH_OPERATION";
const int kNotes = 30;

// What the child does to each new generation of the book.
enum class Operation
{
    Save,    ///< saves it
    Close,   ///< closes it (which saves it) and opens it again
    SaveAs,  ///< saves it as the other of two files, in turn
    Compact, ///< compacts it (which saves it first)
    Recover  ///< auto-saves it, drops it unsaved and opens it again, recovering the auto-saved work
};

const char* NameOf(Operation operation)
{
    switch (operation)
    {
        case Operation::Save: return "save";
        case Operation::Close: return "close";
        case Operation::SaveAs: return "saveas";
        case Operation::Compact: return "compact";
        case Operation::Recover: return "recover";
    }
    return "";
}

bool OperationNamed(const char* name, Operation& operation)
{
    for (Operation candidate : {Operation::Save, Operation::Close, Operation::SaveAs, Operation::Compact,
                                Operation::Recover})
        if (name && std::string(name) == NameOf(candidate))
        {
            operation = candidate;
            return true;
        }
    return false;
}

wxString Content(long generation, int note)
{
    // Large enough that a save spans many pages and several writes.
    return wxString::Format(wxS("gen %ld note %d "), generation, note) + wxString(wxS('.'), 6000 + note * 97);
}

long GenerationOf(const wxString& text)
{
    long generation = -1;
    if (!text.StartsWith(wxS("gen ")) || !text.Mid(4).BeforeFirst(wxS(' ')).ToLong(&generation))
        return -1;
    return generation;
}

wxString ExtraTitle(long generation)
{
    return wxString::Format(wxS("extra %ld"), generation);
}

// Save As goes back and forth between the book and its twin.
wxString TwinOf(const wxString& book, const wxString& file)
{
    return file == book ? book + wxS("-twin.kovel") : book;
}

wxString ProgressFile(const wxString& book)
{
    return book + wxS(".progress");
}

// The last generation the child finished and the file that holds it. Written
// beside and renamed over the old record, so that a whole one is always read.
bool WriteProgress(const wxString& book, long generation, const wxString& file)
{
    const std::string path(ProgressFile(book).utf8_str());
    const std::string temp = path + ".new";
    FILE* out = fopen(temp.c_str(), "w");
    if (!out)
        return false;
    const bool written = fprintf(out, "%ld %s", generation, static_cast<const char*>(file.utf8_str())) > 0;
    return fclose(out) == 0 && written && rename(temp.c_str(), path.c_str()) == 0;
}

bool ReadProgress(const wxString& book, long& generation, wxString& file)
{
    FILE* in = fopen(ProgressFile(book).utf8_str(), "r");
    if (!in)
        return false;
    char name[4096] = {};
    const bool ok = fscanf(in, "%ld %4095s", &generation, name) == 2;
    fclose(in);
    file = wxString::FromUTF8(name);
    return ok;
}

class SQLCrashTest : public SQLProjectTest
{
protected:
    // Gives every note the text of the generation, replaces the extra note
    // by the generation's own and puts the generation in the title.
    void MakeGeneration(dvProject* project, long generation)
    {
        dvDocument* root = project->GetProjectRootNode();
        int note = 0;
        for (dvDocument* doc : root->GetChildren())
        {
            auto* text = dynamic_cast<TestNote*>(doc);
            if (text && doc->GetName().StartsWith(wxS("note")))
            {
                text->text = Content(generation, note++);
                text->SetModified(true);
                // As if time had passed since the last auto-save.
                text->SetTimeLastSaved(0);
            }
        }
        if (dvDocument* extra = Find(root, ExtraTitle(generation - 1)))
        {
            ASSERT_TRUE(extra->DeleteDocument(dvDELETE_REMOVE_FILE));
        }
        AddNote(project, root, ExtraTitle(generation), Content(generation, -1));
        project->SetTitle(wxString::Format(wxS("gen %ld"), generation));
        project->SetIndexModified(true, false);
        project->SetLastAutoSavedTime(0);
    }

    // Generation 0: the notes and "extra 0", saved.
    void CreateBook(const wxString& path)
    {
        dvProject* project = Create(path);
        ASSERT_NE(project, nullptr);
        project->SetTitle(wxS("gen 0"));
        for (int note = 0; note < kNotes; ++note)
            AddNote(project, project->GetProjectRootNode(), wxString::Format(wxS("note %d"), note), Content(0, note));
        AddNote(project, project->GetProjectRootNode(), ExtraTitle(0), Content(0, -1));
        ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
        Close(project);
    }

    // Whether the open project is exactly one generation: its tree and every
    // stored note. The generation, or -1 (with the reason added to the
    // test's failures) when it is a mix.
    long WholeGeneration(dvProject* project)
    {
        const long generation = GenerationOf(project->GetTitle());
        dvDocument* root = project->GetProjectRootNode();
        EXPECT_EQ(root->GetChildren().GetCount(), size_t(kNotes + 1));
        int note = 0;
        int mixed = 0;
        wxString first;
        for (dvDocument* doc : root->GetChildren())
        {
            const bool isExtra = doc->GetName().StartsWith(wxS("extra"));
            const wxString expected = isExtra ? Content(generation, -1) : Content(generation, note++);
            const wxString text = LoadedText(doc);
            if ((isExtra && doc->GetName() != ExtraTitle(generation)) || text != expected)
                if (mixed++ == 0)
                    first = doc->GetName() + wxS(" holds \"") + text.Left(20) + wxS("\"");
        }
        if (mixed > 0)
            ADD_FAILURE() << "generation " << generation << " is a mix: " << mixed << " documents differ, the first "
                          << first;
        const bool whole = generation >= 0 && root->GetChildren().GetCount() == size_t(kNotes + 1) && mixed == 0;
        return whole ? generation : -1;
    }

    // Opens a copy of the file as the kill left it (with SQLite's journal
    // when there is one), answering a recovery question with Yes, after
    // checking the copy's integrity. The generation it holds as a whole;
    // -1 when it is damaged, does not open or is a mix.
    long Inspect(const wxString& file)
    {
        const wxString copy = File(wxS("inspected.kovel"));
        for (const wxString suffix : {wxS(""), wxS("-journal")})
        {
            wxRemoveFile(copy + suffix);
            if (wxFileExists(file + suffix) && !wxCopyFile(file + suffix, copy + suffix))
                return -1;
        }
        {
            FileReader reader(copy);
            const wxString integrity = reader.Text(wxS("PRAGMA integrity_check;"));
            EXPECT_EQ(integrity, wxS("ok")) << file;
            if (integrity != wxS("ok"))
                return -1;
        }
        manager->asked.clear();
        manager->answers = {wxYES};
        dvProject* project = Open(copy);
        if (!project)
            return -1;
        const long generation = WholeGeneration(project);
        Close(project);
        return generation;
    }

    // Lets the child finish one to three generations past `from`, then kills
    // it at a random moment of the next one. False when the child ended on
    // its own or stalled.
    bool KillWhileWorking(pid_t child, const wxString& book, long from, std::mt19937& random)
    {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
        const long target = from + 1 + long(random() % 3);
        long last = -1;
        Clock::time_point lastChange = Clock::now();
        Clock::duration generationTime = std::chrono::milliseconds(20);
        for (;;)
        {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child)
                return false;
            if (Clock::now() > deadline)
            {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                return false;
            }
            long generation = -1;
            wxString file;
            if (ReadProgress(book, generation, file) && generation != last)
            {
                const Clock::time_point now = Clock::now();
                if (last > from)
                    generationTime = now - lastChange;
                last = generation;
                lastChange = now;
                if (generation >= target)
                    break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const long long span = std::chrono::duration_cast<std::chrono::microseconds>(generationTime).count();
        std::this_thread::sleep_for(std::chrono::microseconds(random() % std::max(1LL, span)));
        kill(child, SIGKILL);
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFSIGNALED(status);
    }

    // Runs the child on the book again and again, killing it each time in
    // the middle of its work, and checks after each kill that every file
    // holds one whole generation: the last one the child finished, or the
    // next one when the kill came after its last write.
    void KillDuring(Operation operation, int trials)
    {
        const wxString book = File();
        CreateBook(book);
        const std::string childLog(File(wxS("child.log")).utf8_str());
        char self[4096] = {};
        ASSERT_GT(readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
        // Everything the child needs is made before the fork: between fork
        // and exec only async-signal-safe calls are allowed.
        ASSERT_EQ(setenv(kFileVariable, book.utf8_str(), 1), 0);
        ASSERT_EQ(setenv(kOperationVariable, NameOf(operation), 1), 0);
        char filter[] = "--gtest_filter=SQLCrashTest.DISABLED_WorkUntilKilled";
        char disabled[] = "--gtest_also_run_disabled_tests";
        char* const arguments[] = {self, filter, disabled, nullptr};

        std::mt19937 random(20261217);
        long last = 0;
        int advanced = 0;
        int midWrite = 0;
        for (int trial = 0; trial < trials; ++trial)
        {
            SCOPED_TRACE(::testing::Message() << NameOf(operation) << " trial " << trial);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0)
            {
                const int log = open(childLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                dup2(log, 1);
                dup2(log, 2);
                execve(self, arguments, environ);
                _exit(127);
            }
            ASSERT_TRUE(KillWhileWorking(child, book, last, random))
                << "the child ended on its own or stalled:\n"
                << kovel::test::ReadFileBytes(wxString::FromUTF8(childLog.c_str()));

            long written = -1;
            wxString file;
            ASSERT_TRUE(ReadProgress(book, written, file));
            ASSERT_GE(written, last);
            advanced += written > last ? 1 : 0;
            last = written;
            if (wxFileExists(file + wxS("-journal")) || wxFileExists(TwinOf(book, file) + wxS("-journal")))
                ++midWrite;

            const long generation = Inspect(file);
            if (operation == Operation::SaveAs)
            {
                // The file Save As leaves is never written; the one it
                // writes holds an older state, a copy of the last saved
                // one, or the new one.
                EXPECT_EQ(generation, written);
                const wxString twin = TwinOf(book, file);
                if (wxFileExists(twin))
                {
                    const long other = Inspect(twin);
                    EXPECT_TRUE(other >= written - 1 && other <= written + 1) << "the twin holds " << other;
                }
            }
            else
            {
                EXPECT_TRUE(generation == written || generation == written + 1)
                    << "opened as " << generation << ", written " << written;
            }
        }
        // The kills landed while the work went on, not only between runs,
        // and some inside a write.
        EXPECT_GE(advanced, trials / 2);
        EXPECT_GT(midWrite, 0);
        std::printf("%s: %d of %d kills landed inside a write\n", NameOf(operation), midWrite, trials);
    }
};

} // namespace

// Run only as the child of the tests below: takes the book up where the last
// child left it and works on new generations until it is killed.
TEST_F(SQLCrashTest, DISABLED_WorkUntilKilled)
{
    const char* book = getenv(kFileVariable);
    Operation operation = Operation::Save;
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(OperationNamed(getenv(kOperationVariable), operation));
    const wxString path = wxString::FromUTF8(book);
    long generation = 0;
    wxString file = path;
    ReadProgress(path, generation, file);

    // Auto-saved work that a kill left is taken up.
    manager->answers = {wxYES};
    dvProject* project = Open(file);
    ASSERT_NE(project, nullptr);
    generation = GenerationOf(project->GetTitle());
    ASSERT_GE(generation, 0);
    for (int round = 0; round < 100000; ++round)
    {
        ++generation;
        MakeGeneration(project, generation);
        switch (operation)
        {
            case Operation::Save:
                ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
                break;
            case Operation::Close:
                // Yes to saving the changed index.
                manager->asked.clear();
                manager->answers = {wxYES};
                owned.erase(std::remove(owned.begin(), owned.end(), project), owned.end());
                ASSERT_TRUE(project->Close(false));
                project = nullptr;
                break;
            case Operation::SaveAs:
                file = TwinOf(path, file);
                ASSERT_TRUE(Storage(project)->SaveProjectAs(manager, project, file));
                break;
            case Operation::Compact:
            {
                wxULongLongNative before = 0, after = 0;
                ASSERT_TRUE(project->Compact(before, after));
                ASSERT_FALSE(project->IsModified());
                break;
            }
            case Operation::Recover:
                ASSERT_TRUE(Storage(project)->AutoSaveProject(manager, project));
                Close(project); // as a crash leaves it: auto-saved, not saved
                project = nullptr;
                break;
        }
        ASSERT_TRUE(WriteProgress(path, generation, file));
        if (!project)
        {
            manager->asked.clear();
            manager->answers = {wxYES};
            project = Open(file);
            ASSERT_NE(project, nullptr);
            ASSERT_EQ(GenerationOf(project->GetTitle()), generation);
        }
    }
}

TEST_F(SQLCrashTest, KilledWhileSavingOpensAsTheOldOrTheNewState)
{
    KillDuring(Operation::Save, 16);
}

TEST_F(SQLCrashTest, KilledWhileClosingOpensAsTheOldOrTheNewState)
{
    KillDuring(Operation::Close, 16);
}

TEST_F(SQLCrashTest, KilledDuringSaveAsLeavesTheOldFileAndAWholeNewOne)
{
    KillDuring(Operation::SaveAs, 16);
}

TEST_F(SQLCrashTest, KilledWhileCompactingOpensAsTheOldOrTheNewState)
{
    KillDuring(Operation::Compact, 16);
}

TEST_F(SQLCrashTest, KilledWhileRecoveringOpensAsTheOldOrTheNewState)
{
    KillDuring(Operation::Recover, 16);
}
