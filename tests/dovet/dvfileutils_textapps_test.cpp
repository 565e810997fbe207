// Covers components/src/dovet/dvfileutils.cpp: text in a named encoding,
// and showing or opening files with other programs.
#include "dovet/dvfileutils.h"

#include "dvtestsupport.h"
#include "fileutils/fileutils.h"
#include "testfiles.h"
#include "testlog.h"
#include "testsupport.h"
#include "uiutils/uiutilities.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/mimetype.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include <sys/stat.h>

#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using kovel::test::CapturedLog;
using kovel::test::ReadFileBytes;
using kovel::test::TempDir;
using kovel::test::WriteFileBytes;

namespace {

// ---------------------------------------------------------------------------
// Text in a named encoding
// ---------------------------------------------------------------------------

struct ConversionCase
{
    const char* what;
    std::string bytes;
    const char* encoding;
    int flags;
    bool result;
    const char* expectedUtf8;
    const char* loggedPart; // nullptr: nothing logged
};

void PrintTo(const ConversionCase& c, std::ostream* os)
{
    *os << c.what;
}

class dvDoEncodingConversionCases : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(dvDoEncodingConversionCases, DecodesOrFallsBackAndSaysSo)
{
    const ConversionCase& c = GetParam();
    std::vector<char> text(c.bytes.begin(), c.bytes.end());
    text.push_back('\0');
    wxString result = wxS("stale");
    CapturedLog log;
    EXPECT_EQ(dvDoEncodingConversion(text.data(), int(c.bytes.size()), wxString::FromUTF8(c.encoding),
                                     result, wxS("notes.txt"), c.flags),
              c.result);
    EXPECT_EQ(result, wxString::FromUTF8(c.expectedUtf8));
    if (c.loggedPart)
    {
        EXPECT_TRUE(log.Has(wxLOG_Error, wxString::FromUTF8(c.loggedPart)))
            << (log.Records().empty() ? std::string("nothing logged")
                                      : std::string(log.Records()[0].second.utf8_str()));
    }
    else
    {
        EXPECT_TRUE(log.Records().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, dvDoEncodingConversionCases,
    testing::Values(
        ConversionCase{"utf8", "caf\xC3\xA9", "utf-8", 0, true, "caf\xC3\xA9", nullptr},
        ConversionCase{"system", "caf\xC3\xA9", "<System>", 0, true, "caf\xC3\xA9", nullptr},
        ConversionCase{"empty name", "caf\xC3\xA9", "", 0, true, "caf\xC3\xA9", nullptr},
        ConversionCase{"windows", "\x80 5", "windows-1252", 0, true, "\xE2\x82\xAC 5", nullptr},
        ConversionCase{"fallback", "caf\xE9", "utf-8", 0, true, "caf\xC3\xA9",
                       "notes.txt could not be loaded using the specified encoding, utf-8.\n"
                       "iso-8859-1 was used instead."},
        ConversionCase{"fallback quiet", "caf\xE9", "utf-8", 1, true, "caf\xC3\xA9", nullptr},
        // Before the fix an unknown name read the text as Latin-1 without a word.
        ConversionCase{"unknown name", "abc", "koi8-r-u", 0, true, "abc",
                       "the specified encoding, koi8-r-u.\niso-8859-1 was used instead."},
        ConversionCase{"zero first", std::string("\0abc", 4), "utf-8", 1, false, "",
                       "notes.txt could not be loaded using the specified encoding, utf-8."},
        ConversionCase{"no length", "", "utf-8", 0, true, "", nullptr}),
    [](const testing::TestParamInfo<ConversionCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(dvReadText, ReadsAWholeFileInItsEncoding)
{
    TempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("note.txt")), "na\xEFve\n\x80"));
    wxString text;
    EXPECT_TRUE(dvReadText(dir.File(wxS("note.txt")), text, wxS("windows-1252"), 0));
    EXPECT_EQ(text, wxString::FromUTF8("na\xC3\xAFve\n\xE2\x82\xAC"));

    ASSERT_TRUE(WriteFileBytes(dir.File(wxS("empty.txt")), ""));
    EXPECT_TRUE(dvReadText(dir.File(wxS("empty.txt")), text, wxS("utf-8"), 0));
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(dvReadText(dir.File(wxS("missing.txt")), text, wxS("utf-8"), 0));
}

TEST(dvViewHTMLFile, HandsTheFilesUrlToTheBrowser)
{
    std::vector<std::pair<wxString, bool>> opened;
    UIUtilities::SetOpener([&](const wxString& target, bool browser) {
        opened.emplace_back(target, browser);
        return true;
    });
    EXPECT_TRUE(dvViewHTMLFile(wxS("/tmp/book/index.html")));
    UIUtilities::SetOpener(UIUtilities::Opener());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, dvNativePathToURL(wxS("/tmp/book/index.html")));
    EXPECT_TRUE(opened[0].second);
}

// Records the message box that says no application was found.
class ExpectNoApplicationBox : public wxExpectModalBase<wxMessageDialog, ExpectNoApplicationBox>
{
public:
    ExpectNoApplicationBox(wxString* message, wxString* caption) : m_message(message), m_caption(caption) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        *m_message = dialog->GetMessage();
        *m_caption = dialog->GetTitle();
        return wxID_OK;
    }

private:
    wxString* m_message;
    wxString* m_caption;
};

TEST(dvInvokeAppForFile, WithoutAnApplicationSaysSo)
{
    wxString message, caption;
    bool started = true;
    wxTEST_DIALOG(started = dvInvokeAppForFile(wxS("/tmp/file.kovelnoapp")),
                  ExpectNoApplicationBox(&message, &caption));
    EXPECT_FALSE(started);
    EXPECT_EQ(message, wxS("Sorry, could not determine what application to invoke for extension "
                           "kovelnoapp\nYou may need to edit your MIME types."));
    EXPECT_EQ(caption, wxS("Application Invocation"));

    // In quiet (batch) mode nobody could close the box: the message is logged.
    const bool wasQuiet = FileUtilities::SetQuietMode(true);
    CapturedLog log;
    EXPECT_FALSE(dvInvokeAppForFile(wxS("/tmp/file.kovelnoapp")));
    FileUtilities::SetQuietMode(wasQuiet);
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("could not determine what application")));
}

TEST(dvInvokeAppForFile, PassesTheFileAsOneArgument)
{
    // The "application" is a script that writes down the arguments it got.
    // Before the fix the name was spliced into the command string, so quotes
    // and spaces in it split it or added arguments.
    TempDir dir;
    const wxString record = dir.File(wxS("args.txt"));
    const wxString script = dir.File(wxS("viewer.sh"));
    const std::string recordPath(record.utf8_str());
    ASSERT_TRUE(WriteFileBytes(script, "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" +
                                           recordPath + ".part' && mv '" + recordPath + ".part' '" + recordPath +
                                           "'\n"));
    ASSERT_EQ(chmod(script.fn_str(), 0755), 0);

    wxFileTypeInfo info(wxS("application/x-kovel-invoke-test"));
    info.SetOpenCommand(wxS("\"") + script + wxS("\" %s"));
    info.AddExtension(wxS("kovinvoke"));
    wxTheMimeTypesManager->AddFallback(info);

    const wxString file = dir.File(wxS("my \"odd\" $(touch pwned) 'name'.kovinvoke"));
    ASSERT_TRUE(WriteFileBytes(file, "content"));
    ASSERT_TRUE(dvInvokeAppForFile(file));

    for (int waited = 0; waited < 200 && !wxFileName::FileExists(record); ++waited)
        wxMilliSleep(50);
    EXPECT_EQ(ReadFileBytes(record), "1\n" + std::string(file.utf8_str()) + "\n");
    EXPECT_FALSE(wxFileName::Exists(dir.File(wxS("pwned"))));
    EXPECT_FALSE(wxFileName::Exists(wxS("pwned")));
}

} // namespace
