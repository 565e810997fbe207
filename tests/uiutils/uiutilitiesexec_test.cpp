// Covers components/src/uiutils/uiutilitiesexec.cpp
#include "uiutils/uiutilities.h"

#include "fileutils/fileutils.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <vector>

namespace {

// Stands in for the browser and the default application: records what would
// have been opened, and launches nothing.
class OpenerTest : public testing::Test
{
protected:
    struct Request
    {
        wxString target;
        bool browser;
    };

    void SetUp() override
    {
        UIUtilities::SetOpener([this](const wxString& target, bool browser) {
            m_requests.push_back({target, browser});
            return m_answer;
        });
    }
    void TearDown() override { UIUtilities::SetOpener(UIUtilities::Opener()); }

    std::vector<Request> m_requests;
    bool m_answer = true;
};

} // namespace

TEST_F(OpenerTest, LocalPagesBecomeFileUrlsAndAddressesStay)
{
    const wxString page = wxS("/tmp/some folder/it's \"here\".html");
    EXPECT_TRUE(UIUtilities::ViewHTMLFile(page));
    EXPECT_TRUE(UIUtilities::ViewHTMLFile(wxS("HTTPS://example.com/a b?x=1;y")));
    m_answer = false;
    EXPECT_FALSE(UIUtilities::ViewHTMLFile(wxS("http://example.com/")));

    ASSERT_EQ(3u, m_requests.size());
    EXPECT_EQ(FileUtilities::NativePathToURL(page), m_requests[0].target);
    EXPECT_EQ(UIUtilities::NativePathToURL(page), m_requests[0].target);
    EXPECT_TRUE(m_requests[0].target.StartsWith(wxS("file:")));
    EXPECT_TRUE(m_requests[0].browser);
    EXPECT_EQ(wxS("HTTPS://example.com/a b?x=1;y"), m_requests[1].target);
    EXPECT_FALSE(UIUtilities::ViewHTMLFile(wxString()));
}

TEST_F(OpenerTest, FilesGoToTheirApplicationAsOneArgument)
{
    struct Case
    {
        const char* file;
        bool browser;
    };
    const Case cases[] = {
        {"/tmp/Book.HTML", true},
        {"/tmp/page.htm", true},
        {"/tmp/doc.sgml", true},
        {"/tmp/a b; rm -rf ~ \"x\".pdf", false},
        {"/tmp/notes.x-y", false},    // an extension with a hyphen counts as none
        {"/tmp/noextension", false},
    };
    for (const Case& c : cases)
    {
        m_requests.clear();
        const wxString file = wxString::FromUTF8(c.file);
        EXPECT_TRUE(UIUtilities::ExecuteFile(file)) << c.file;
        ASSERT_EQ(1u, m_requests.size()) << c.file;
        EXPECT_EQ(c.browser, m_requests[0].browser) << c.file;
        if (c.browser)
            EXPECT_EQ(FileUtilities::NativePathToURL(file), m_requests[0].target);
        else
            EXPECT_EQ(file, m_requests[0].target);
    }

    // The application's answer is returned; the browser's is not.
    m_answer = false;
    EXPECT_FALSE(UIUtilities::ViewPDFFile(wxS("/tmp/manual.pdf")));
    EXPECT_TRUE(UIUtilities::ExecuteFile(wxS("/tmp/manual.html")));
    EXPECT_FALSE(UIUtilities::ExecuteFile(wxString()));
}

TEST_F(OpenerTest, RelativeFilesAreMadeAbsolute)
{
    EXPECT_TRUE(UIUtilities::ExecuteFile(wxS("-rf.pdf")));
    ASSERT_EQ(1u, m_requests.size());
    EXPECT_TRUE(m_requests[0].target.StartsWith(wxS("/")));
    EXPECT_TRUE(m_requests[0].target.EndsWith(wxS("/-rf.pdf")));
}

TEST(UIUtilitiesOpenTest, NothingOpensWithoutAnOpenerProgram)
{
    // With an empty PATH the desktop's opener cannot be found; nothing is
    // launched and the failure is reported.
    kovel::test::TempDir dir;
    wxString oldPath;
    const bool hadPath = wxGetEnv(wxS("PATH"), &oldPath);
    wxSetEnv(wxS("PATH"), dir.Path());
    const bool viewed = UIUtilities::ViewHTMLFile(wxS("http://example.com/"));
    const bool executed = UIUtilities::ExecuteFile(wxS("/tmp/x.pdf"));
    if (hadPath)
        wxSetEnv(wxS("PATH"), oldPath);
    else
        wxUnsetEnv(wxS("PATH"));
    EXPECT_FALSE(viewed);
    EXPECT_FALSE(executed);
}

TEST(UIUtilitiesCommandTest, ErrorLinesComeBeforeOutputLines)
{
    wxString output = wxS("before\n");
    wxArrayString lines;
    EXPECT_TRUE(UIUtilities::ExecuteCommand(
        wxS("sh -c 'echo out1; echo err1 >&2; echo out2; exit 3'"), wxS("failed"), output, &lines));
    EXPECT_EQ(wxS("before\nerr1\nout1\nout2\n"), output);
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ(wxS("err1"), lines[0]);
    EXPECT_EQ(wxS("out2"), lines[2]);
}

TEST(UIUtilitiesCommandTest, ArgumentsReachTheProgramUnchanged)
{
    const wxString awkward = wxString::FromUTF8("it's \"one\" arg; $(echo no) `x` \xc3\xa9");
    wxArrayString argv;
    argv.Add(wxS("printf"));
    argv.Add(wxS("[%s]\\n"));
    argv.Add(awkward);
    argv.Add(wxString());
    wxString output;
    EXPECT_TRUE(UIUtilities::ExecuteCommand(argv, wxString(), output));
    EXPECT_EQ(wxS("[") + awkward + wxS("]\n[]\n"), output);
}

TEST(UIUtilitiesCommandTest, CommandsThatCannotStartFail)
{
    const wxString missing = wxS("kovel-no-such-program-2f9c");
    struct Case
    {
        wxString command;
        wxString message;
        wxString output;
    };
    const Case cases[] = {
        {missing + wxS(" --flag"), wxS("Could not run"), wxS("Could not run\n")},
        {missing, wxString(), wxString()},
        {wxS("/nonexistent/folder/tool"), wxS("x"), wxS("x\n")},
        {wxString(), wxS("empty"), wxS("empty\n")},
    };
    for (const Case& c : cases)
    {
        wxString output;
        wxArrayString lines;
        EXPECT_FALSE(UIUtilities::ExecuteCommand(c.command, c.message, output, &lines)) << c.command;
        EXPECT_EQ(c.output, output) << c.command;
        EXPECT_TRUE(lines.empty());
    }
    wxString output;
    EXPECT_FALSE(UIUtilities::ExecuteCommand(wxArrayString(), wxS("none"), output));
    EXPECT_EQ(wxS("none\n"), output);
}
