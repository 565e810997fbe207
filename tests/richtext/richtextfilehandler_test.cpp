// Covers components/richtext/src/richtext/richtextfilehandler.cpp
#include "richtext/richtextbuffer.h"
#include "richtext/richtextfilehandler.h"

#include "testfiles.h"
#include "testsupport.h"

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <wx/stream.h>

using kovel::test::FolderEntries;
using kovel::test::ModeOf;
using kovel::test::ReadFileBytes;
using kovel::test::TempDir;
using kovel::test::WriteFileBytes;

namespace {

/// Writes a fixed text, or fails after writing part of it.
class ScriptedHandler : public wxRichTextFileHandler
{
public:
    explicit ScriptedHandler(bool fail = false) : wxRichTextFileHandler(wxS("Test"), wxS("tst"), 20), m_fail(fail) {}

    wxString loaded;

protected:
    bool DoLoadFile(wxRichTextBuffer*, wxInputStream& stream) override
    {
        char block[64];
        stream.Read(block, sizeof(block));
        loaded = wxString::FromUTF8(block, stream.LastRead());
        return true;
    }
    bool DoSaveFile(wxRichTextBuffer*, wxOutputStream& stream) override
    {
        stream.Write("new content", 11);
        return !m_fail;
    }

private:
    bool m_fail;
};

} // namespace

TEST(RichTextFileHandler, SaveReplacesTheFileThroughATemporaryOne)
{
    TempDir dir;
    const wxString target = dir.File(wxS("doc.tst"));
    ASSERT_TRUE(WriteFileBytes(target, "old content"));
    ASSERT_EQ(chmod(target.fn_str(), 0640), 0);

    wxRichTextBuffer buffer;
    ScriptedHandler handler;
    ASSERT_TRUE(handler.SaveFile(&buffer, target));
    EXPECT_EQ(ReadFileBytes(target), "new content");
    EXPECT_EQ(ModeOf(target), 0640); // the old file's permissions carry over
    EXPECT_EQ(FolderEntries(dir.Path()), std::set<wxString>{wxS("doc.tst")});
}

TEST(RichTextFileHandler, FailedSaveKeepsTheOldFile)
{
    TempDir dir;
    const wxString target = dir.File(wxS("doc.tst"));
    ASSERT_TRUE(WriteFileBytes(target, "old content"));

    wxRichTextBuffer buffer;
    ScriptedHandler failing(true);
    EXPECT_FALSE(failing.SaveFile(&buffer, target));
    EXPECT_EQ(ReadFileBytes(target), "old content");
    EXPECT_EQ(FolderEntries(dir.Path()), std::set<wxString>{wxS("doc.tst")});

    // A folder that does not exist cannot take the file.
    ScriptedHandler handler;
    EXPECT_FALSE(handler.SaveFile(&buffer, dir.File(wxS("missing/doc.tst"))));
}

TEST(RichTextFileHandler, WriteErrorsAreReported)
{
    // A file size limit makes writing fail part-way, even for root.
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    void (*savedHandler)(int) = signal(SIGXFSZ, SIG_IGN);

    class BigHandler : public wxRichTextFileHandler
    {
    protected:
        bool DoLoadFile(wxRichTextBuffer*, wxInputStream&) override { return false; }
        bool DoSaveFile(wxRichTextBuffer*, wxOutputStream& stream) override
        {
            const std::string data(1 << 20, 'x');
            stream.Write(data.data(), data.size());
            return true; // claims success whatever the stream says
        }
    } handler;

    TempDir dir;
    const wxString target = dir.File(wxS("big.tst"));
    ASSERT_TRUE(WriteFileBytes(target, "old content"));

    struct rlimit limit = saved;
    limit.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    wxRichTextBuffer buffer;
    const bool saved_ok = handler.SaveFile(&buffer, target);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, savedHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(ReadFileBytes(target), "old content");
    EXPECT_EQ(FolderEntries(dir.Path()), std::set<wxString>{wxS("big.tst")});
}

TEST(RichTextFileHandler, LoadReadsTheFile)
{
    TempDir dir;
    const wxString path = dir.File(wxS("in.tst"));
    ASSERT_TRUE(WriteFileBytes(path, "stored"));

    wxRichTextBuffer buffer;
    ScriptedHandler handler;
    ASSERT_TRUE(handler.LoadFile(&buffer, path));
    EXPECT_EQ(handler.loaded, wxS("stored"));
    EXPECT_FALSE(handler.LoadFile(&buffer, dir.File(wxS("none.tst"))));
}

TEST(RichTextFileHandler, CanHandleByLowerCaseExtension)
{
    wxRichTextPlainTextHandler handler;
    EXPECT_TRUE(handler.CanHandle(wxS("Notes.TXT")));
    EXPECT_TRUE(handler.CanHandle(wxS("/a/b/notes.txt")));
    EXPECT_FALSE(handler.CanHandle(wxS("notes.text")));
    EXPECT_FALSE(handler.CanHandle(wxS("txt")));

    EXPECT_TRUE(handler.IsVisible());
    handler.SetVisible(false);
    EXPECT_FALSE(handler.IsVisible());
    EXPECT_TRUE(handler.CanLoad());
    EXPECT_TRUE(handler.CanSave());
    EXPECT_EQ(handler.GetName(), wxS("Text"));
    EXPECT_EQ(handler.GetExtension(), wxS("txt"));
    EXPECT_EQ(handler.GetType(), 1);
}
