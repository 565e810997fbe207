// Covers tests/support: the shared test main and its helpers.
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
