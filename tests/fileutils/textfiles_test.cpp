// Covers components/src/fileutils/textfiles.cpp
#include "fileutils/fileutils.h"

#include "retryhandlersetter.h"
#include "testfiles.h"
#include "testlog.h"
#include "testsupport.h"
#include "unprivileged.h"

#include <gtest/gtest.h>
#include <wx/strconv.h>

#include <set>
#include <string>

#include <sys/stat.h>

namespace {

using kovel::test::CapturedLog;
using kovel::test::FolderEntries;
using kovel::test::ModeOf;
using kovel::test::ReadFileBytes;
using kovel::test::RetryHandlerSetter;
using kovel::test::RunWithoutPrivileges;
using kovel::test::TempDir;
using kovel::test::WriteFileBytes;

const wxString kCafe = wxString::FromUTF8("caf\xC3\xA9");

class TextFilesTest : public testing::Test
{
protected:
    TempDir dir;
    CapturedLog log;
};

} // namespace

TEST(TextFileTypeTest, LineEnds)
{
    using FU = FileUtilities;
    EXPECT_EQ(FU::ResolveTextFileType(FU::TextFileType_Native), FU::TextFileType_Unix);
    EXPECT_EQ(FU::ResolveTextFileType(FU::TextFileType_DOS), FU::TextFileType_DOS);
    EXPECT_EQ(FU::ResolveTextFileType(FU::TextFileType_None), FU::TextFileType_None);

    struct Case { const char* in; FU::TextFileType type; const char* out; };
    const Case cases[] = {
        { "a\nb\r\nc", FU::TextFileType_DOS, "a\r\nb\r\nc" },
        { "a\r\nb", FU::TextFileType_Unix, "a\nb" },
        { "a\rb", FU::TextFileType_Unix, "ab" }, // a lone CR's break is lost
        { "a\rb\r\n", FU::TextFileType_None, "a\rb\r\n" },
        { "a\nb", FU::TextFileType_Native, "a\nb" },
        { "", FU::TextFileType_DOS, "" },
    };
    for (const Case& c : cases)
    {
        wxString text = c.in;
        FU::ApplyTextFileType(text, c.type);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

// ---------------------------------------------------------------------------
// WriteText
// ---------------------------------------------------------------------------

TEST_F(TextFilesTest, WriteTextModesAndNoLeftovers)
{
    const mode_t oldMask = umask(022);
    const bool created = FileUtilities::WriteText(dir.File("new.html"), "<p>x</p>");
    umask(oldMask);
    ASSERT_TRUE(created);
    EXPECT_EQ(ReadFileBytes(dir.File("new.html")), "<p>x</p>");
    EXPECT_EQ(ModeOf(dir.File("new.html")), 0644);

    // Overwriting keeps the file's own mode. A ".bak" of the user's is none
    // of WriteText's business.
    ASSERT_TRUE(WriteFileBytes(dir.File("old.txt"), "old content"));
    ASSERT_EQ(chmod(dir.File("old.txt").fn_str(), 0600), 0);
    ASSERT_TRUE(WriteFileBytes(dir.File("old.txt.bak"), "the user's backup"));
    EXPECT_TRUE(FileUtilities::WriteText(dir.File("old.txt"), "new"));
    EXPECT_EQ(ReadFileBytes(dir.File("old.txt")), "new");
    EXPECT_EQ(ModeOf(dir.File("old.txt")), 0600);
    EXPECT_EQ(ReadFileBytes(dir.File("old.txt.bak")), "the user's backup");
    EXPECT_EQ(FolderEntries(dir.Path()), (std::set<wxString>{ "new.html", "old.txt", "old.txt.bak" }));
    EXPECT_TRUE(log.Empty()) << log.All();
}

TEST_F(TextFilesTest, WriteTextEncodingsAndMarks)
{
    const wxString text = kCafe + "\n";
    EXPECT_TRUE(FileUtilities::WriteText(dir.File("u.txt"), text));
    EXPECT_EQ(ReadFileBytes(dir.File("u.txt")), "caf\xC3\xA9\n");

    EXPECT_TRUE(FileUtilities::WriteText(dir.File("bom.txt"), text, NULL, "UTF-8", FileUtilities::TextFileType_DOS,
                                         FileUtilities::WriteText_UTF8Mark));
    EXPECT_EQ(ReadFileBytes(dir.File("bom.txt")), "\xEF\xBB\xBF" "caf\xC3\xA9\r\n");
    EXPECT_TRUE(FileUtilities::WriteText(dir.File("bom2.txt"), "x", NULL, "<System>",
                                         FileUtilities::TextFileType_None, FileUtilities::WriteText_UTF8Mark));
    EXPECT_EQ(ReadFileBytes(dir.File("bom2.txt")), "\xEF\xBB\xBFx");

    EXPECT_TRUE(FileUtilities::WriteText(dir.File("l1.txt"), text, NULL, "ISO8859-1",
                                         FileUtilities::TextFileType_None, FileUtilities::WriteText_UTF8Mark));
    EXPECT_EQ(ReadFileBytes(dir.File("l1.txt")), "caf\xE9\n");

    EXPECT_TRUE(FileUtilities::WriteText(dir.File("empty.txt"), "", NULL, "ISO8859-1"));
    EXPECT_EQ(ReadFileBytes(dir.File("empty.txt")), "");
    EXPECT_TRUE(log.Empty()) << log.All();
}

TEST_F(TextFilesTest, WriteTextFallsBackToUTF8)
{
    const wxString euro = wxString::FromUTF8("\xE2\x82\xAC");
    EXPECT_TRUE(FileUtilities::WriteText(dir.File("e.txt"), euro, NULL, "ISO8859-1"));
    EXPECT_EQ(ReadFileBytes(dir.File("e.txt")), "\xE2\x82\xAC");
    EXPECT_TRUE(log.Contains("There was a problem converting to encoding ISO8859-1 while writing to " +
                             dir.File("e.txt") + ". Using UTF-8 instead."))
        << log.All();

    // Before the fix: an unknown name quietly wrote Latin-1.
    EXPECT_TRUE(FileUtilities::WriteText(dir.File("u.txt"), kCafe, NULL, "no-such-charset"));
    EXPECT_EQ(ReadFileBytes(dir.File("u.txt")), "caf\xC3\xA9");
    EXPECT_TRUE(log.Contains("converting to encoding no-such-charset")) << log.All();
}

TEST_F(TextFilesTest, WriteTextFailureKeepsTheOldFile)
{
    // The target is a folder: the rename fails. Nothing of the old content
    // may change, and no temporary file may stay.
    ASSERT_TRUE(wxMkdir(dir.File("page.xhtml")));
    ASSERT_TRUE(WriteFileBytes(dir.File("page.xhtml/old"), "old bytes"));
    ASSERT_TRUE(WriteFileBytes(dir.File("other"), "other"));

    EXPECT_FALSE(FileUtilities::WriteText(dir.File("page.xhtml"), "new text"));
    EXPECT_EQ(ReadFileBytes(dir.File("page.xhtml/old")), "old bytes");
    EXPECT_EQ(FolderEntries(dir.Path()), (std::set<wxString>{ "page.xhtml", "other" }));
    EXPECT_TRUE(log.Contains("Could not save " + dir.File("page.xhtml") + ".")) << log.All();

    EXPECT_FALSE(FileUtilities::WriteText("", "text"));
}

TEST_F(TextFilesTest, WriteTextRetriesWhileTheHandlerSaysYes)
{
    ASSERT_TRUE(wxMkdir(dir.File("page.xhtml")));
    int asked = 0;
    wxString message, caption;
    RetryHandlerSetter setter([&](const wxString& m, const wxString& c, wxWindow*) {
        message = m;
        caption = c;
        if (++asked == 2)
            wxRmdir(dir.File("page.xhtml")); // fixed on the second question
        return true;
    });
    EXPECT_TRUE(FileUtilities::WriteText(dir.File("page.xhtml"), "new text"));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(message, "Could not save " + dir.File("page.xhtml") + ".\nTry again?");
    EXPECT_EQ(caption, "File Save Problem");
    EXPECT_EQ(ReadFileBytes(dir.File("page.xhtml")), "new text");
    EXPECT_EQ(FolderEntries(dir.Path()), std::set<wxString>{ "page.xhtml" });
}

TEST_F(TextFilesTest, WriteTextRefusesReadOnlyFilesAndFolders)
{
    ASSERT_TRUE(WriteFileBytes(dir.File("ro.txt"), "old"));
    ASSERT_EQ(chmod(dir.File("ro.txt").fn_str(), 0444), 0);
    ASSERT_TRUE(wxMkdir(dir.File("rofolder")));
    ASSERT_TRUE(WriteFileBytes(dir.File("rofolder/f.txt"), "old"));
    ASSERT_EQ(chmod(dir.File("rofolder/f.txt").fn_str(), 0666), 0);
    ASSERT_EQ(chmod(dir.File("rofolder").fn_str(), 0555), 0);
    RunWithoutPrivileges(dir.Path(), [&] {
        EXPECT_FALSE(FileUtilities::WriteText(dir.File("ro.txt"), "new"));
        EXPECT_TRUE(log.Contains(dir.File("ro.txt") + " is not writeable; not writing to this file.")) << log.All();
        EXPECT_EQ(ReadFileBytes(dir.File("ro.txt")), "old");

        // A writable file in a folder that takes no new file: the temporary
        // file cannot be made, and the file stays as it was.
        EXPECT_FALSE(FileUtilities::WriteText(dir.File("rofolder/f.txt"), "new"));
        EXPECT_EQ(ReadFileBytes(dir.File("rofolder/f.txt")), "old");
        EXPECT_EQ(FolderEntries(dir.File("rofolder")), std::set<wxString>{ "f.txt" });
    });
    chmod(dir.File("rofolder").fn_str(), 0755);
}

// ---------------------------------------------------------------------------
// Reading and sniffing
// ---------------------------------------------------------------------------

TEST_F(TextFilesTest, LoadTextFileIntoString)
{
    ASSERT_TRUE(WriteFileBytes(dir.File("dos.txt"), "one\r\ntwo\r\n\r\nfour"));
    EXPECT_EQ(FileUtilities::LoadTextFileIntoString(dir.File("dos.txt"), wxConvUTF8), "one\ntwo\n\nfour\n");
    ASSERT_TRUE(WriteFileBytes(dir.File("l1.txt"), "caf\xE9"));
    EXPECT_EQ(FileUtilities::LoadTextFileIntoString(dir.File("l1.txt"), wxCSConv("ISO8859-1")), kCafe + "\n");
    EXPECT_EQ(FileUtilities::LoadTextFileIntoString(dir.File("l1.txt"), wxConvUTF8), "");
    EXPECT_EQ(FileUtilities::LoadTextFileIntoString(dir.File("l1.txt"), wxCSConv("no-such-charset")), "");
    EXPECT_EQ(FileUtilities::LoadTextFileIntoString(dir.File("missing"), wxConvUTF8), "");
}

TEST_F(TextFilesTest, FindHtmlEncodingAndDocType)
{
    const std::string xhtml =
        "<?xml version='1.0' encoding='iso-8859-1'?>\n"
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n"
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"/></head></html>\n";
    ASSERT_TRUE(WriteFileBytes(dir.File("a.xhtml"), xhtml));
    ASSERT_TRUE(WriteFileBytes(dir.File("b.html"),
                           "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"));
    ASSERT_TRUE(WriteFileBytes(dir.File("c.html"), "<!doctype html><html><body>plain</body></html>"));
    // UTF-16 little-endian with a mark: the 8-bit readings see one character.
    std::string wide = "\xFF\xFE";
    for (char ch : std::string("<?xml version=\"1.0\" encoding=\"UTF-16\"?><!DOCTYPE x>"))
        wide += std::string(1, ch) + '\0';
    ASSERT_TRUE(WriteFileBytes(dir.File("d.xml"), wide));
    // A declaration beyond the first 1000 bytes is not seen.
    ASSERT_TRUE(WriteFileBytes(dir.File("e.html"), std::string(1000, ' ') + "charset=utf-8"));

    EXPECT_EQ(FileUtilities::FindHtmlEncoding(dir.File("a.xhtml")), "iso-8859-1");
    EXPECT_EQ(FileUtilities::FindHtmlEncoding(dir.File("b.html")), "windows-1252");
    EXPECT_EQ(FileUtilities::FindHtmlEncoding(dir.File("c.html")), "");
    EXPECT_EQ(FileUtilities::FindHtmlEncoding(dir.File("d.xml")), "UTF-16");
    EXPECT_EQ(FileUtilities::FindHtmlEncoding(dir.File("e.html")), "");
    EXPECT_EQ(FileUtilities::FindHtmlEncoding(dir.File("missing")), "");

    EXPECT_EQ(FileUtilities::FindDocType(dir.File("a.xhtml")),
              "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">");
    EXPECT_EQ(FileUtilities::FindDocType(dir.File("c.html")), ""); // lower case does not count
    EXPECT_EQ(FileUtilities::FindDocType(dir.File("d.xml")), "<!DOCTYPE x>");
    EXPECT_EQ(FileUtilities::FindDocType(dir.File("missing")), "");
    EXPECT_TRUE(log.Empty()) << log.All();
}

TEST_F(TextFilesTest, GuessingEncodings)
{
    ASSERT_TRUE(WriteFileBytes(dir.File("bom8"), "\xEF\xBB\xBFx"));
    ASSERT_TRUE(WriteFileBytes(dir.File("bom16"), std::string("\xFF\xFEx\0", 4)));
    ASSERT_TRUE(WriteFileBytes(dir.File("bom16be"), std::string("\xFE\xFF\0x", 4)));
    ASSERT_TRUE(WriteFileBytes(dir.File("latin1"), "caf\xE9 cr\xE8me\n"));
    ASSERT_TRUE(WriteFileBytes(dir.File("ascii"), "plain text\n"));
    ASSERT_TRUE(WriteFileBytes(dir.File("utf8"), "caf\xC3\xA9\n"));

    EXPECT_EQ(FileUtilities::GuessEncoding(dir.File("bom8")), "UTF-8");
    EXPECT_EQ(FileUtilities::GuessEncoding(dir.File("bom16")), "UTF-16");
    EXPECT_EQ(FileUtilities::GuessEncoding(dir.File("bom16be")), "UTF-16");
    EXPECT_EQ(FileUtilities::GuessEncoding(dir.File("latin1")), "ISO8859-2");
    EXPECT_EQ(FileUtilities::GuessEncoding(dir.File("ascii")), "UTF-8");
    EXPECT_EQ(FileUtilities::GuessEncoding(dir.File("missing")), "");

    EXPECT_TRUE(FileUtilities::FileHasUTF8Mark(dir.File("bom8")));
    EXPECT_FALSE(FileUtilities::FileHasUTF8Mark(dir.File("utf8")));
    EXPECT_FALSE(FileUtilities::FileHasUTF8Mark(dir.File("missing")));

    EXPECT_TRUE(FileUtilities::IsUTF8(dir.File("bom8")));
    EXPECT_TRUE(FileUtilities::IsUTF8(dir.File("utf8")));
    EXPECT_TRUE(FileUtilities::IsUTF8(dir.File("ascii")));
    EXPECT_FALSE(FileUtilities::IsUTF8(dir.File("latin1")));
    EXPECT_FALSE(FileUtilities::IsUTF8(dir.File("missing")));
    EXPECT_TRUE(log.Empty()) << log.All();
}

TEST(TryConvertFromUTF8Test, DecodesOnlyWhatIsUTF8)
{
    EXPECT_EQ(FileUtilities::TryConvertFromUTF8(wxString(wxUniChar(0xC3)) + wxUniChar(0xA9)),
              wxString::FromUTF8("\xC3\xA9"));
    EXPECT_EQ(FileUtilities::TryConvertFromUTF8("plain"), "plain");
    const wxString wide = wxString::FromUTF8("\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(FileUtilities::TryConvertFromUTF8(wide), wide);
    const wxString notUtf8 = wxString(wxUniChar(0xE9)) + "t" + wxUniChar(0xE9);
    EXPECT_EQ(FileUtilities::TryConvertFromUTF8(notUtf8), notUtf8);
    EXPECT_EQ(FileUtilities::TryConvertFromUTF8(""), "");
}

// ---------------------------------------------------------------------------
// Rewriting files
// ---------------------------------------------------------------------------

TEST_F(TextFilesTest, ConvertEncoding)
{
    ASSERT_TRUE(WriteFileBytes(dir.File("f.txt"), "caf\xE9\r\nna\xEFve"));
    ASSERT_EQ(chmod(dir.File("f.txt").fn_str(), 0640), 0);
    EXPECT_TRUE(FileUtilities::ConvertEncoding(dir.File("f.txt"), wxCSConv("ISO8859-1"), wxConvUTF8));
    EXPECT_EQ(ReadFileBytes(dir.File("f.txt")), "caf\xC3\xA9\nna\xC3\xAFve\n");
    EXPECT_EQ(ModeOf(dir.File("f.txt")), 0640);

    // Before the fix: the file was deleted before it was rewritten. A text
    // the new character set cannot hold now leaves it as it was.
    ASSERT_TRUE(WriteFileBytes(dir.File("euro.txt"), "\xE2\x82\xAC"));
    EXPECT_FALSE(FileUtilities::ConvertEncoding(dir.File("euro.txt"), wxConvUTF8, wxCSConv("ISO8859-1")));
    EXPECT_EQ(ReadFileBytes(dir.File("euro.txt")), "\xE2\x82\xAC");
    EXPECT_FALSE(FileUtilities::ConvertEncoding(dir.File("euro.txt"), wxConvUTF8, wxCSConv("no-such-charset")));
    EXPECT_FALSE(FileUtilities::ConvertEncoding(dir.File("missing"), wxConvUTF8, wxConvUTF8));
    EXPECT_EQ(FolderEntries(dir.Path()), (std::set<wxString>{ "f.txt", "euro.txt" }));
}

TEST_F(TextFilesTest, TidyXML)
{
    ASSERT_TRUE(WriteFileBytes(dir.File("a.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><b>x</b>  <c/></a>"));
    EXPECT_TRUE(FileUtilities::TidyXML(dir.File("a.xml")));
    EXPECT_EQ(ReadFileBytes(dir.File("a.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n  <b>x</b>\n  <c/>\n</a>\n");

    ASSERT_TRUE(WriteFileBytes(dir.File("bad.xml"), "<a><b></a>"));
    EXPECT_FALSE(FileUtilities::TidyXML(dir.File("bad.xml")));
    EXPECT_EQ(ReadFileBytes(dir.File("bad.xml")), "<a><b></a>");
    EXPECT_EQ(FolderEntries(dir.Path()), (std::set<wxString>{ "a.xml", "bad.xml" }));
}

TEST_F(TextFilesTest, ConvertFileToCData)
{
    ASSERT_TRUE(WriteFileBytes(dir.File("logo.png"), std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dI", 13)));
    EXPECT_TRUE(FileUtilities::ConvertFileToCData(dir.File("logo.png"), dir.File("logo.c"), false, false));
    EXPECT_EQ(ReadFileBytes(dir.File("logo.c")),
              "static unsigned char logo_png[] = {\n"
              "0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, \n"
              "0x49, \n};\n");

    ASSERT_TRUE(WriteFileBytes(dir.File("my-font.ttf"), "ab"));
    EXPECT_TRUE(FileUtilities::ConvertFileToCData(dir.File("my-font.ttf"), dir.File("f.c"), true, true));
    EXPECT_EQ(ReadFileBytes(dir.File("f.c")), "static const unsigned char my_font_ttf[] = {\n0x61, 0x62, 0x00, \n};\n");

    EXPECT_FALSE(FileUtilities::ConvertFileToCData(dir.File("missing"), dir.File("m.c"), false, false));
    EXPECT_FALSE(FileUtilities::ConvertFileToCData(dir.File("logo.png"), dir.File("no/m.c"), false, false));
}
