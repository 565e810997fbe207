// Covers tests/support: the shared test main and its helpers.
#include "testbytes.h"
#include "testfiles.h"
#include "testlog.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

TEST(TestMain, NarrowNonAsciiTextSurvivesConversion)
{
    // In the "C" locale this literal would convert to an empty string.
    EXPECT_EQ(wxString("\xc3\xa9"), wxString::FromUTF8("\xc3\xa9"));
    EXPECT_TRUE(wxIsalpha(wxUniChar(0xE9)));
}

TEST(TestMain, FailingAssertBecomesTestFailure)
{
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("deliberate"), "deliberate");
}

TEST(TestMain, ExpectedDialogIsAnsweredByTheTest)
{
    wxTEST_DIALOG(
        { EXPECT_EQ(wxMessageBox("Try again?", "Question", wxYES_NO), wxYES); },
        wxExpectModal<wxMessageDialog>(wxID_YES));
}

TEST(TestMain, UnexpectedDialogIsAnsweredNoAndReported)
{
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = wxMessageBox("Try again?", "Question", wxYES_NO),
                            "unexpected modal dialog");
    EXPECT_EQ(answer, wxNO);
}

TEST(TempDir, IsRemovedWithItsContents)
{
    wxString path;
    {
        kovel::test::TempDir dir;
        path = dir.Path();
        ASSERT_TRUE(wxDirExists(path));
        wxFile(dir.File("a.txt"), wxFile::write).Write("x");
    }
    EXPECT_FALSE(wxDirExists(path));
}

TEST(CapturedLog, CollectsWhileItExistsAndRestoresTheTarget)
{
    wxLog* before = wxLog::GetActiveTarget();
    {
        kovel::test::CapturedLog log;
        EXPECT_EQ(wxLog::GetActiveTarget(), &log);
        wxLogWarning("careful");
        wxLogMessage("note");
        wxLogError("broken %d", 7);
        ASSERT_EQ(log.Records().size(), 3u);
        EXPECT_TRUE(log.Has(wxLOG_Error, "broken 7"));
        EXPECT_FALSE(log.Has(wxLOG_Error, "careful"));
        EXPECT_TRUE(log.Contains("note"));
        EXPECT_EQ(log.Count(wxLOG_Warning), 1u);
        EXPECT_EQ(log.Errors(), (std::vector<wxString>{"careful", "broken 7"}));
        EXPECT_EQ(log.All(), "careful\nnote\nbroken 7");
    }
    EXPECT_EQ(wxLog::GetActiveTarget(), before);
}

TEST(TestFiles, BytesRoundTripAndAMissingFileIsNotEmpty)
{
    kovel::test::TempDir dir;
    const std::string bytes("a\0\xFF\r\n", 5);
    ASSERT_TRUE(kovel::test::WriteFileBytes(dir.File("f"), bytes));
    EXPECT_EQ(kovel::test::ReadFileBytes(dir.File("f")), bytes);
    ASSERT_TRUE(kovel::test::WriteFileBytes(dir.File("empty"), ""));
    EXPECT_EQ(kovel::test::ReadFileBytes(dir.File("empty")), "");
    {
        wxLogNull quiet;
        EXPECT_NE(kovel::test::ReadFileBytes(dir.File("missing")), "");
        EXPECT_FALSE(kovel::test::WriteFileBytes(dir.File("no/such/folder"), "x"));
    }
    EXPECT_EQ(kovel::test::FolderEntries(dir.Path()), (std::set<wxString>{"empty", "f"}));
}

TEST(TestBytes, HexDumpsReadBackAndUnsizedStreamsHideTheirLength)
{
    const kovel::test::ByteVector bytes{0x3F, 0xFF, 0x80, 0x00};
    EXPECT_EQ(kovel::test::Hex(bytes), "3F FF 80 00");
    EXPECT_EQ(kovel::test::FromHex("3F FF 80 00"), bytes);
    EXPECT_EQ(kovel::test::Hex(kovel::test::ByteVector()), "");

    kovel::test::UnsizedInputStream in(bytes);
    EXPECT_EQ(in.GetLength(), wxInvalidOffset);
    unsigned char read[8] = {};
    EXPECT_EQ(in.Read(read, sizeof read).LastRead(), 4u);
    EXPECT_EQ(kovel::test::ByteVector(read, read + 4), bytes);
}
