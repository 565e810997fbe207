// Window helpers that hand files, pages and commands to other programs.
//
// Files and URLs always reach the opener as one argument of an argument
// vector: the toolkit's own default-application launcher on this platform
// splices the path into a command line, which breaks on spaces and quotes.
#include "uiutils/uiutilities.h"

#include "fileutils/fileutils.h"

#include <wx/cmdline.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/tokenzr.h>
#include <wx/txtstrm.h>
#include <wx/utils.h>

#include <string>
#include <vector>

namespace {

UIUtilities::Opener& CurrentOpener()
{
    static UIUtilities::Opener s_opener;
    return s_opener;
}

// A program name without a folder is looked for in PATH, as exec does.
wxString FindProgram(const wxString& program)
{
    if (program.empty())
        return wxString();
    if (program.Find(wxS('/')) != wxNOT_FOUND)
    {
        if (wxFileName::FileExists(program) && wxFileName::IsFileExecutable(program))
            return program;
        return wxString();
    }

    wxString path;
    if (!wxGetEnv(wxS("PATH"), &path))
        return wxString();
    wxStringTokenizer folders(path, wxS(":"), wxTOKEN_RET_EMPTY_ALL);
    while (folders.HasMoreTokens())
    {
        wxString folder = folders.GetNextToken();
        if (folder.empty())
            folder = wxS(".");
        const wxString candidate = folder + wxS("/") + program;
        if (wxFileName::FileExists(candidate) && wxFileName::IsFileExecutable(candidate))
            return candidate;
    }
    return wxString();
}

// The null-terminated argument array of wxExecute, owning its strings.
class ArgumentVector
{
public:
    explicit ArgumentVector(const wxArrayString& argv)
    {
        for (const wxString& arg : argv)
            m_strings.push_back(arg.ToStdWstring());
        for (const std::wstring& arg : m_strings)
            m_pointers.push_back(arg.c_str());
        m_pointers.push_back(nullptr);
    }
    const wchar_t* const* Get() const { return m_pointers.data(); }

private:
    std::vector<std::wstring> m_strings;
    std::vector<const wchar_t*> m_pointers;
};

// Runs the program with its arguments without waiting; false when it could
// not be started.
bool LaunchDetached(const wxArrayString& argv)
{
    const ArgumentVector args(argv);
    return wxExecute(args.Get(), wxEXEC_ASYNC) != 0;
}

bool DefaultOpener(const wxString& target, bool WXUNUSED(browser))
{
    // xdg-open asks the desktop for the default browser or application.
    const wxString opener = FindProgram(wxS("xdg-open"));
    if (opener.empty())
        return false;

    wxArrayString argv;
    argv.Add(opener);
    argv.Add(target);
    return LaunchDetached(argv);
}

bool Open(const wxString& target, bool browser)
{
    const UIUtilities::Opener& opener = CurrentOpener();
    if (opener)
        return opener(target, browser);
    return DefaultOpener(target, browser);
}

void ReadLines(wxInputStream* stream, wxArrayString& lines)
{
    if (!stream)
        return;
    stream->Reset();
    wxTextInputStream text(*stream);
    for (;;)
    {
        const wxString line = text.ReadLine();
        if (stream->Eof())
        {
            if (!line.empty())
                lines.Add(line);
            break;
        }
        if (!stream->IsOk())
            break;
        lines.Add(line);
    }
}

} // namespace

void UIUtilities::SetOpener(const Opener& opener)
{
    CurrentOpener() = opener;
}

wxString UIUtilities::NativePathToURL(const wxString& path)
{
    return FileUtilities::NativePathToURL(path);
}

bool UIUtilities::ViewHTMLFile(const wxString& pathOrUrl)
{
    if (pathOrUrl.empty())
        return false;
    if (pathOrUrl.Lower().Contains(wxS("://")))
        return Open(pathOrUrl, true);
    return Open(NativePathToURL(pathOrUrl), true);
}

bool UIUtilities::ExecuteFile(const wxString& file, const wxString& WXUNUSED(command),
                              bool WXUNUSED(unused))
{
    if (file.empty())
        return false;

    wxString extension;
    FileUtilities::SplitPath(file, nullptr, nullptr, &extension);
    extension.MakeLower();
    if (extension == wxS("html") || extension == wxS("htm") || extension == wxS("sgml"))
    {
        ViewHTMLFile(file);
        return true;
    }

    // An absolute path can never be taken for an option of the opener.
    wxFileName fileName(file);
    fileName.MakeAbsolute();
    return Open(fileName.GetFullPath(), false);
}

bool UIUtilities::ViewPDFFile(const wxString& file)
{
    return ExecuteFile(file, wxEmptyString, false);
}

bool UIUtilities::ExecuteCommand(const wxString& command, const wxString& failureMessage,
                                 wxString& output, wxArrayString* lines)
{
    // Split exactly as the toolkit splits a command line it runs itself (no
    // shell involved), so the user's command runs as written.
    return ExecuteCommand(wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX),
                          failureMessage, output, lines);
}

bool UIUtilities::ExecuteCommand(const wxArrayString& argv, const wxString& failureMessage,
                                 wxString& output, wxArrayString* lines)
{
    long exitCode = -1;
    wxArrayString errorLines, outputLines;
    {
        wxLogNull noLog;
        wxBusyCursor busy;

        // A program that cannot be found would only fail after the fork, and
        // the toolkit would report that as an ordinary exit code.
        const wxString program = argv.empty() ? wxString() : FindProgram(argv[0]);
        if (!program.empty())
        {
            const ArgumentVector args(argv);
            wxProcess process;
            process.Redirect();
            exitCode = wxExecute(args.Get(), wxEXEC_SYNC, &process);
            if (exitCode != -1)
            {
                ReadLines(process.GetErrorStream(), errorLines);
                ReadLines(process.GetInputStream(), outputLines);
            }
        }
    }

    for (const wxArrayString* collected : {&errorLines, &outputLines})
    {
        for (const wxString& line : *collected)
        {
            output << line << wxS("\n");
            if (lines)
                lines->Add(line);
        }
    }

    if (exitCode == -1)
    {
        if (!failureMessage.empty())
            output << failureMessage << wxS("\n");
        return false;
    }
    return true;
}
