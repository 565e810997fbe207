// Covers components/src/dovet/dvsqlsave.cpp (a save interrupted by the process dying leaves the old or the new state)
#include "dvsqlstoragetestsupport.h"

#include <wx/ffile.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace dvsqlfile;
using dvcore::TestNote;

namespace {

const char* const kFileVariable = "KOVEL_SQL_CRASH_FILE";
const int kNotes = 30;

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

} // namespace

// Run only as the child of the test below: saves new generations of the book
// until it is killed.
TEST_F(SQLProjectTest, DISABLED_SaveUntilKilled)
{
    const char* file = getenv(kFileVariable);
    ASSERT_NE(file, nullptr);
    const wxString path = wxString::FromUTF8(file);
    dvProject* project = Open(path);
    ASSERT_NE(project, nullptr);
    long generation = GenerationOf(project->GetTitle());
    ASSERT_GE(generation, 0);
    dvDocument* root = project->GetProjectRootNode();
    for (int round = 0; round < 100000; ++round)
    {
        ++generation;
        int note = 0;
        for (dvDocument* doc : root->GetChildren())
        {
            auto* text = dynamic_cast<TestNote*>(doc);
            if (text && doc->GetName().StartsWith(wxS("note")))
            {
                text->text = Content(generation, note++);
                text->SetModified(true);
            }
        }
        // One document replaced per generation: its row is written at once,
        // the old one's purged with the index.
        if (dvDocument* extra = Find(root, wxString::Format(wxS("extra %ld"), generation - 1)))
            extra->DeleteDocument(dvDELETE_REMOVE_FILE);
        AddNote(project, root, wxString::Format(wxS("extra %ld"), generation), Content(generation, -1));
        project->SetTitle(wxString::Format(wxS("gen %ld"), generation));
        project->SetIndexModified(true, false);
        ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
        wxFFile(path + wxS(".saved"), wxS("w")).Write(wxString::Format(wxS("%ld"), generation));
    }
}

TEST_F(SQLProjectTest, KilledWhileSavingOpensAsTheOldOrTheNewState)
{
    {
        dvProject* project = Create(File());
        project->SetTitle(wxS("gen 0"));
        for (int note = 0; note < kNotes; ++note)
            AddNote(project, project->GetProjectRootNode(), wxString::Format(wxS("note %d"), note), Content(0, note));
        AddNote(project, project->GetProjectRootNode(), wxS("extra 0"), Content(0, -1));
        ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
        Close(project);
    }
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof(self) - 1), 0);

    std::mt19937 random(20261217);
    long last = 0;
    int advanced = 0;
    const int trials = 20;
    for (int trial = 0; trial < trials; ++trial)
    {
        SCOPED_TRACE(trial);
        const wxString marker = File() + wxS(".saved");
        wxRemoveFile(marker);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            setenv(kFileVariable, File().utf8_str(), 1);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execl(self, self, "--gtest_filter=SQLProjectTest.DISABLED_SaveUntilKilled",
                  "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
            _exit(127);
        }
        // Once the child saves, kill it at a random moment of a later save.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!wxFileExists(marker) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << status;
        ASSERT_TRUE(wxFileExists(marker)) << "the child never saved";

        dvProject* project = Open(File());
        ASSERT_NE(project, nullptr);
        const long generation = GenerationOf(project->GetTitle());
        ASSERT_GE(generation, last);
        if (generation > last)
            ++advanced;
        last = generation;
        dvDocument* root = project->GetProjectRootNode();
        ASSERT_EQ(root->GetChildren().GetCount(), size_t(kNotes + 1));
        int note = 0;
        for (dvDocument* doc : root->GetChildren())
        {
            const wxString text = LoadedText(doc);
            if (doc->GetName().StartsWith(wxS("extra")))
            {
                EXPECT_EQ(doc->GetName(), wxString::Format(wxS("extra %ld"), generation));
                EXPECT_EQ(text, Content(generation, -1));
            }
            else
                EXPECT_EQ(text, Content(generation, note++)) << doc->GetName();
        }
        Close(project);
    }
    // The kills landed while saves went on, not only between runs.
    EXPECT_GE(advanced, trials / 2);
}
