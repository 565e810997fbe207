// Covers components/src/fileutils/filepaths.cpp
#include "fileutils/fileutils.h"

#include "testfiles.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <sys/stat.h>

namespace {

using kovel::test::ModeOf;
using kovel::test::TempDir;

// Sets an environment variable for one test and puts the old value back.
class EnvVarSetter
{
public:
    EnvVarSetter(const wxString& name, const wxString* value) : m_name(name)
    {
        m_hadValue = wxGetEnv(name, &m_oldValue);
        if (value)
            wxSetEnv(name, *value);
        else
            wxUnsetEnv(name);
    }
    ~EnvVarSetter()
    {
        if (m_hadValue)
            wxSetEnv(m_name, m_oldValue);
        else
            wxUnsetEnv(m_name);
    }

private:
    wxString m_name;
    wxString m_oldValue;
    bool m_hadValue = false;
};

void Touch(const wxString& path)
{
    wxFFile file(path, wxS("w"));
    ASSERT_TRUE(file.IsOpened()) << path;
}

} // namespace

TEST(FilePathsTest, SplitPathEmptiesExtensionsThatAreReallyNameParts)
{
    struct Case { const char* path; const char* folder; const char* name; const char* ext; };
    const Case cases[] = {
        { "/books/chapter.xhtml", "/books", "chapter", "xhtml" },
        { "archive.tar-gz", "", "archive", "" },
        { "/x/v1.0 final", "/x", "v1", "" },
        { "/x/say\"hi\".txt\"", "/x", "say\"hi\"", "" },
    };
    for (const Case& c : cases)
    {
        wxString folder, name, ext;
        EXPECT_TRUE(FileUtilities::SplitPath(c.path, &folder, &name, &ext));
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(ext, c.ext) << c.path;
    }
}

TEST(FilePathsTest, AppendPathsAddsASeparatorOnlyWhereNeitherSideHasOne)
{
    EXPECT_EQ(FileUtilities::AppendPaths("/a/", "/b"), "/a//b");
    EXPECT_EQ(FileUtilities::AppendPaths("/a", "b"), "/a/b");
    EXPECT_EQ(FileUtilities::AppendPaths("/a\\", "b"), "/a\\b");
    EXPECT_EQ(FileUtilities::AppendPaths("", "b"), "b");
    EXPECT_EQ(FileUtilities::AppendPaths("a", ""), "a");
    EXPECT_EQ(FileUtilities::AppendPaths("a", "b", "\\"), "a\\b");

    wxString path = "/a/b/";
    FileUtilities::RemoveTrailingSeparator(path);
    EXPECT_EQ(path, "/a/b");
    FileUtilities::RemoveTrailingSeparator(path);
    EXPECT_EQ(path, "/a/b");

    EXPECT_TRUE(FileUtilities::IsWild("*.txt"));
    EXPECT_TRUE(FileUtilities::IsWild("a?"));
    EXPECT_FALSE(FileUtilities::IsWild("a.txt"));
}

TEST(FilePathsTest, Extensions)
{
    EXPECT_EQ(FileUtilities::GetExtension("/a/b.Tar.GZ"), "GZ");
    EXPECT_EQ(FileUtilities::GetExtension("/a/.bashrc"), "");
    EXPECT_EQ(FileUtilities::GetExtension("notes"), "");
    EXPECT_TRUE(FileUtilities::HasExtension("cover.JPG", "jpg"));
    EXPECT_FALSE(FileUtilities::HasExtension("cover.jpeg", "jpg"));

    struct Case { const char* name; const char* list; const char* result; bool stripped; };
    const Case strip[] = {
        { "chapter.xhtml", "htm html", "chapter.xhtml", false },
        { "chapter.xhtml", "xhtml html", "chapter", true },
        { "page.htm", "html;xhtml", "page", true }, // a plain substring test
        { "book.txt", "", "book", true },
        { "/a.b/notes", "", "/a.b/notes", false },
        { "notes", "txt", "notes", false },
    };
    for (const Case& c : strip)
    {
        wxString name = c.name;
        EXPECT_EQ(FileUtilities::StripExtension(name, c.list), c.stripped) << c.name;
        EXPECT_EQ(name, c.result) << c.name;
    }

    const char* ensure[][3] = {
        { "cover.JPG", "jpg", "cover.JPG" },
        { "cover.png", "jpg", "cover.jpg" },
        { "README", "jpg", "README.jpg" },
        { "", "jpg", "" },
    };
    for (const auto& c : ensure)
    {
        wxString name = c[0];
        FileUtilities::EnsureExtension(name, c[1]);
        EXPECT_EQ(name, c[2]) << c[0];
    }
}

TEST(FilePathsTest, AbsoluteAndRelativePaths)
{
    for (const char* path : { "/x", "C:\\x", "C:x", "\\x" })
        EXPECT_TRUE(FileUtilities::IsAbsolutePath(path)) << path;
    for (const char* path : { "x/y", "", "x" })
        EXPECT_FALSE(FileUtilities::IsAbsolutePath(path)) << path;

    EXPECT_EQ(FileUtilities::MakeAbsolute("a\\b.png", "/books"), "/books/a/b.png");
    EXPECT_EQ(FileUtilities::MakeAbsolute("/c/d", "/books"), "/c/d");
    EXPECT_EQ(FileUtilities::MakeAbsolute("", "/books"), "");

    EXPECT_EQ(FileUtilities::MakeRelative("/books/a/b.png", "/books"), "a/b.png");
    EXPECT_EQ(FileUtilities::MakeRelative("/books/a/b.png", "/books/a/b.png"), "/books/a/b.png");
    EXPECT_EQ(FileUtilities::MakeRelative("\\books\\a.png", "/books"), "a.png");
    EXPECT_EQ(FileUtilities::MakeRelative("a\\b.png", "/books"), "a/b.png");
    EXPECT_EQ(FileUtilities::MakeRelative("/a/bc/x", "/a/b"), "c/x"); // a prefix test on characters
    EXPECT_EQ(FileUtilities::MakeRelative("/other/x", "/books"), "/other/x");

    wxString result = "untouched";
    EXPECT_TRUE(FileUtilities::MakeRelativeTo("/books/a/b.png", "/books", result));
    EXPECT_EQ(result, "a/b.png");
    EXPECT_TRUE(FileUtilities::MakeRelativeTo("/books/a/b.png", "/books/c", result));
    EXPECT_EQ(result, "../a/b.png");
}

TEST(FilePathsTest, MakeValidFilename)
{
    const wxString title = "Chapter 1: Intro (notes), part2.html";
    EXPECT_EQ(FileUtilities::MakeValidFilename(title, false, true, false), "Chapter_1__Intro__notes__part2.html");
    EXPECT_EQ(FileUtilities::MakeValidFilename(title, true, true, true), "Chapter 1_ Intro _notes_ part2.html");
    EXPECT_EQ(FileUtilities::MakeValidFilename("a.b c", true, false, false), "a_b c");
    EXPECT_EQ(FileUtilities::MakeValidFilename("a/b\\c\"d'e", false, true, false), "abcde");
    EXPECT_EQ(FileUtilities::MakeValidFilename("*?%$!{}[]+~#;@<>|&^`", false, true, false),
              wxString('_', 20));

    // Accents fold to plain letters; what has no folding becomes '_'.
    EXPECT_EQ(FileUtilities::MakeValidFilename(wxString::FromUTF8("Caf\xC3\xA9 \xCE\xB1"), false, true, false),
              "Cafe__");
    EXPECT_EQ(FileUtilities::MakeValidFilename(wxString::FromUTF8("Caf\xC3\xA9"), false, true, true),
              wxString::FromUTF8("Caf\xC3\xA9"));

    // Before the fix: control characters (a tab, a line feed from an imported
    // title) went through into the file name.
    EXPECT_EQ(FileUtilities::MakeValidFilename(wxString("a\tb\nc") + wxUniChar(1), true, true, true), "a_b_c_");

    // Before the fix: "." and ".." came back as they were, and "" stayed empty.
    EXPECT_EQ(FileUtilities::MakeValidFilename(".", false, true, false), "_");
    EXPECT_EQ(FileUtilities::MakeValidFilename("..", false, true, false), "__");
    EXPECT_EQ(FileUtilities::MakeValidFilename("", false, true, false), "_");
    EXPECT_EQ(FileUtilities::MakeValidFilename("\"'", false, true, false), "_");
    EXPECT_EQ(FileUtilities::MakeValidFilename(".cover", false, true, false), ".cover");

    // Whatever folding makes of full-width punctuation, no separator results.
    const wxString folded = FileUtilities::MakeValidFilename(wxString::FromUTF8("a\xEF\xBC\x8F" "b\xEF\xBC\x9A" "c"),
                                                             false, true, false);
    EXPECT_FALSE(FileUtilities::ContainsForbiddenFilenameCharacters(folded)) << folded;
}

TEST(FilePathsTest, ForbiddenCharacters)
{
    const wxString forbidden = FileUtilities::GetForbiddenFilenameCharacters();
    ASSERT_EQ(forbidden.length(), 40u);
    EXPECT_EQ(forbidden.Left(9), "*?\\/:\"<>|");
    EXPECT_EQ(forbidden[9], wxUniChar(1));
    EXPECT_EQ(forbidden.Last(), wxUniChar(31));

    EXPECT_TRUE(FileUtilities::ContainsForbiddenFilenameCharacters("a\tb"));
    EXPECT_TRUE(FileUtilities::ContainsForbiddenFilenameCharacters("a:b"));
    EXPECT_FALSE(FileUtilities::ContainsForbiddenFilenameCharacters("Name 2-b.txt"));
}

TEST(FilePathsTest, CreateTempFileNameImitatesTheModel)
{
    TempDir dir;
    const wxString model = dir.File("model.txt");
    Touch(model);
    ASSERT_EQ(chmod(model.fn_str(), 0600), 0);

    const wxString temp = FileUtilities::CreateTempFileName(dir.File("xhtml"), model);
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(wxPathOnly(temp), dir.Path());
    EXPECT_TRUE(wxFileExists(temp));
    EXPECT_EQ(ModeOf(temp), 0600);

    const mode_t oldMask = umask(022);
    const wxString plain = FileUtilities::CreateTempFileName(dir.File("x"), dir.File("missing"));
    const wxString noModel = FileUtilities::CreateTempFileName(dir.File("x"));
    umask(oldMask);
    EXPECT_EQ(ModeOf(plain), 0644);
    EXPECT_EQ(ModeOf(noModel), 0644);
    EXPECT_NE(plain, noModel);
}

TEST(FilePathsTest, SplitCommand)
{
    struct Case { const char* command; std::vector<const char*> args; };
    const Case cases[] = {
        { "epubcheck -q -e \"my book.epub\" --out", { "epubcheck", "-q", "-e", "my book.epub", "--out" } },
        { "lame a\\ b.wav c", { "lame", "a b.wav", "c" } },
        { "  prog  x   ", { "prog", "x" } },
        { "", {} },
        { "   ", {} },
        // Before the fix: prog "" x gave ['prog', '" x'].
        { "prog \"\" x", { "prog", "", "x" } },
        { "prog '' x", { "prog", "", "x" } },
        { "\"ab\"cd", { "ab", "cd" } },
        { "\"a\\\"b\" 'c d'", { "a\"b", "c d" } },
        { "a\"b", { "a\"b" } },
        { "a\\\\b", { "a\\b" } },
        { "tail\\", { "tail" } },
        { "a\tb\nc", { "a", "b", "c" } },
    };
    for (const Case& c : cases)
    {
        const wxArrayString args = FileUtilities::SplitCommand(c.command);
        ASSERT_EQ(args.size(), c.args.size()) << c.command;
        for (size_t i = 0; i < args.size(); ++i)
            EXPECT_EQ(args[i], c.args[i]) << c.command << " #" << i;
    }
}

TEST(FilePathsTest, FindInPathSearchesThePathInOrder)
{
    TempDir first, second;
    Touch(second.File("kovel-tool"));
    Touch(first.File("kovel-both"));
    Touch(second.File("kovel-both"));
    const wxString path = "/nonexistent-kovel::" + first.Path() + ":" + second.Path();
    EnvVarSetter setPath("PATH", &path);

    EXPECT_EQ(FileUtilities::FindInPath("kovel-tool"), second.File("kovel-tool"));
    EXPECT_EQ(FileUtilities::FindInPath("kovel-both"), first.File("kovel-both"));
    EXPECT_EQ(FileUtilities::FindInPath("kovel-none"), "");
}

TEST(FilePathsTest, FindAppPath)
{
    TempDir current, onPath;
    ASSERT_TRUE(wxMkdir(current.File("bin")));
    Touch(current.File("bin/kovel"));
    Touch(onPath.File("kovel-app"));
    const wxString path = onPath.Path();
    EnvVarSetter setPath("PATH", &path);
    const wxString appDir = "/opt/kovel-from-env";

    {
        EnvVarSetter setDir("KOVELDIR", &appDir);
        EXPECT_EQ(FileUtilities::FindAppPath("/usr/bin/kovel", current.Path(), "KOVELDIR", "Kovel"), appDir);
    }
    const wxString empty;
    EnvVarSetter clearDir("KOVELDIR", &empty);
    EXPECT_EQ(FileUtilities::FindAppPath("/usr/bin/kovel", current.Path(), "KOVELDIR", "Kovel"), "/usr/bin");
    EXPECT_EQ(FileUtilities::FindAppPath("bin/kovel", current.Path(), "KOVELDIR", "Kovel"), current.File("bin"));
    EXPECT_EQ(FileUtilities::FindAppPath("bin/kovel", current.Path() + "/", "", ""), current.File("bin"));
    EXPECT_EQ(FileUtilities::FindAppPath("kovel-app", current.Path(), "KOVELDIR", "Kovel"), onPath.Path());
    EXPECT_EQ(FileUtilities::FindAppPath("kovel-none", current.Path(), "KOVELDIR", "Kovel"), "");
}

TEST(FilePathsTest, FileURLs)
{
    const wxString url = FileUtilities::NativePathToURL("/tmp/my book/c.html");
    EXPECT_EQ(url, "file:///tmp/my%20book/c.html");
    EXPECT_EQ(FileUtilities::URLToNativePath(url), "/tmp/my book/c.html");
}

TEST(FilePathsTest, UnescapeURI)
{
    EXPECT_EQ(FileUtilities::UnescapeURI("%C3%A9"), wxString::FromUTF8("\xC3\xA9"));
    EXPECT_EQ(FileUtilities::UnescapeURI("a%20b"), "a b");
    EXPECT_EQ(FileUtilities::UnescapeURI("%E9t%E9"), wxString::FromUTF8("\xC3\xA9t\xC3\xA9")); // Latin-1 fallback
    EXPECT_EQ(FileUtilities::UnescapeURI("plain"), "plain");
    EXPECT_EQ(FileUtilities::UnescapeURI("%4g"), "P"); // 'g' counts 16: 4*16+16
    for (const char* malformed : { "50%Z", "a%2", "%", "%%41" })
        EXPECT_EQ(FileUtilities::UnescapeURI(malformed), "") << malformed;
}

TEST(FilePathsTest, ConvertFromPercentEncoding)
{
    const char* cases[][2] = {
        { "a%20b%2Fc", "a b/c" },
        { "100%", "100%" },
        { "%C3%A9", "%C3%A9" }, // escapes are not combined into UTF-8
        { "%41%4a", "AJ" },
        { "%5Z", "%5Z" },
        { "x%2", "x%2" },
        { "no escapes", "no escapes" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileUtilities::ConvertFromPercentEncoding(c[0]), c[1]) << c[0];
}

TEST(FilePathsTest, SplitURLAnchor)
{
    struct Case { const char* url; const char* address; const char* anchor; bool result; };
    const Case cases[] = {
        { "chapter2.xhtml#sec3", "chapter2.xhtml", "sec3", true },
        { "#top", "", "top", true },
        { "a.html#", "a.html", "", true },
        { "page.html#x&#38;", "page.html#x&#38;", "", false },
        { "page.html", "page.html", "", false },
    };
    for (const Case& c : cases)
    {
        wxString address = "old", anchor = "old";
        EXPECT_EQ(FileUtilities::SplitURLAnchor(c.url, address, anchor), c.result) << c.url;
        EXPECT_EQ(address, c.address) << c.url;
        EXPECT_EQ(anchor, c.anchor) << c.url;
    }
}
