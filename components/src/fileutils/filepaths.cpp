// Paths, file names, command lines and URLs: mostly pure string work, plus
// the few look-ups on the file system that finding programs needs.
#include "fileutils/fileutils.h"

#include "datautils/datautils.h"

#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <sys/stat.h>

namespace {

bool IsSeparator(wxUniChar ch)
{
    return ch == wxS('/') || ch == wxS('\\');
}

bool IsCommandWhitespace(wxUniChar ch)
{
    return ch == wxS(' ') || ch == wxS('\t') || ch == wxS('\n') || ch == wxS('\v') ||
           ch == wxS('\f') || ch == wxS('\r');
}

// Digits 0-9 count 0-9 and letters A-Z/a-z count 10-35 (so 'G' is 16): the
// lenient digit rule of UnescapeURI, kept because existing links rely on it.
int LenientDigitValue(wxUniChar ch)
{
    if (ch >= wxS('0') && ch <= wxS('9'))
        return int(ch.GetValue() - '0');
    if (ch >= wxS('A') && ch <= wxS('Z'))
        return int(ch.GetValue() - 'A') + 10;
    if (ch >= wxS('a') && ch <= wxS('z'))
        return int(ch.GetValue() - 'a') + 10;
    return -1;
}

int HexDigitValue(wxUniChar ch)
{
    if (ch >= wxS('0') && ch <= wxS('9'))
        return int(ch.GetValue() - '0');
    if (ch >= wxS('A') && ch <= wxS('F'))
        return int(ch.GetValue() - 'A') + 10;
    if (ch >= wxS('a') && ch <= wxS('f'))
        return int(ch.GetValue() - 'a') + 10;
    return -1;
}

// Characters that MakeValidFilename drops outright, and those it turns into '_'.
const wxString kFilenameDropped = wxS("\\/\"',");
const wxString kFilenameUnderscored = wxS("()*?%$!{}[]+~#:;@<>|&^`");

} // namespace

// ---------------------------------------------------------------------------
// Joining and splitting
// ---------------------------------------------------------------------------

bool FileUtilities::SplitPath(const wxString& fullPath, wxString* folder, wxString* name,
                              wxString* extension, wxPathFormat format)
{
    wxFileName::SplitPath(fullPath, folder, name, extension, format);
    // Such "extensions" come from names like "archive.tar-gz" or "v1.0 final":
    // they are part of the name, not a type.
    if (extension && extension->find_first_of(wxS("\" -")) != wxString::npos)
        extension->clear();
    return true;
}

wxString FileUtilities::AppendPaths(const wxString& first, const wxString& second,
                                   const wxString& separator)
{
    if (first.empty())
        return second;
    if (second.empty())
        return first;
    if (IsSeparator(first.Last()) || IsSeparator(second[0]))
        return first + second;
    return first + separator + second;
}

bool FileUtilities::RemoveTrailingSeparator(wxString& path)
{
    if (!path.empty() && IsSeparator(path.Last()))
        path.RemoveLast();
    return true;
}

bool FileUtilities::IsWild(const wxString& text)
{
    return text.find_first_of(wxS("*?")) != wxString::npos;
}

// ---------------------------------------------------------------------------
// Extensions
// ---------------------------------------------------------------------------

wxString FileUtilities::GetExtension(const wxString& filename)
{
    wxString extension;
    wxFileName::SplitPath(filename, NULL, NULL, &extension);
    return extension;
}

bool FileUtilities::HasExtension(const wxString& filename, const wxString& extension)
{
    return GetExtension(filename).IsSameAs(extension, false);
}

bool FileUtilities::StripExtension(wxString& filename, const wxString& extensions)
{
    const wxString extension = GetExtension(filename);
    if (extension.empty())
        return false;
    if (!extensions.empty() && extensions.Find(extension) == wxNOT_FOUND)
        return false;
    filename.Truncate(filename.length() - extension.length() - 1);
    return true;
}

void FileUtilities::EnsureExtension(wxString& filename, const wxString& extension)
{
    if (filename.empty())
        return;
    if (GetExtension(filename).Lower() == extension)
        return;
    StripExtension(filename);
    filename += wxS(".") + extension;
}

// ---------------------------------------------------------------------------
// Absolute and relative paths
// ---------------------------------------------------------------------------

bool FileUtilities::IsAbsolutePath(const wxString& path)
{
    if (path.empty())
        return false;
    wxString converted = path;
    if (converted.length() > 1 && converted[1] == wxS(':'))
        converted = wxS("/") + converted.Mid(2);
    converted.Replace(wxS("\\"), wxS("/"));
    return converted.StartsWith(wxS("/"));
}

wxString FileUtilities::MakeAbsolute(const wxString& path, const wxString& baseFolder)
{
    wxString converted = path;
    converted.Replace(wxS("\\"), wxS("/"));
    if (converted.empty() || IsAbsolutePath(converted))
        return converted;
    return baseFolder + wxS("/") + converted;
}

wxString FileUtilities::MakeRelative(const wxString& path, const wxString& baseFolder)
{
    if (path.empty())
        return path;
    wxString converted = path;
    converted.Replace(wxS("\\"), wxS("/"));
    if (!IsAbsolutePath(converted))
        return converted;

    wxString base = baseFolder;
    base.Replace(wxS("\\"), wxS("/"));
    if (base.length() < converted.length() && converted.StartsWith(base))
    {
        wxString rest = converted.Mid(base.length());
        if (rest.StartsWith(wxS("/")))
            rest.Remove(0, 1);
        return rest;
    }
    return converted;
}

bool FileUtilities::MakeRelativeTo(const wxString& path, const wxString& baseFolder, wxString& result)
{
    const wxString prefix = baseFolder + wxS("/");
    if (path.StartsWith(prefix))
    {
        result = path.Mid(prefix.length());
        return true;
    }
    wxFileName name(path);
    if (!name.MakeRelativeTo(baseFolder))
        return false;
    result = name.GetFullPath();
    return true;
}

// ---------------------------------------------------------------------------
// File names
// ---------------------------------------------------------------------------

wxString FileUtilities::MakeValidFilename(const wxString& text, bool allowSpaces, bool allowDots,
                                          bool keepNonASCII)
{
    // Fold accents first: folding can produce characters that the rules
    // below must still see (a full-width solidus folds to '/', an
    // ideographic space to ' ').
    const wxString source = keepNonASCII ? text : DataUtilities::RemoveAccents(text, false);

    wxString name;
    name.reserve(source.length());
    for (wxString::const_iterator it = source.begin(); it != source.end(); ++it)
    {
        const wxUniChar ch = *it;
        const wxUint32 code = ch.GetValue();
        if (kFilenameDropped.Find(ch) != wxNOT_FOUND)
            continue;
        if (code < 32 || kFilenameUnderscored.Find(ch) != wxNOT_FOUND ||
            (!allowSpaces && ch == wxS(' ')) || (!allowDots && ch == wxS('.')) ||
            (!keepNonASCII && code >= 129))
            name += wxS('_');
        else
            name += ch;
    }

    // "", "." and ".." name no file of their own (nor does "..." usefully).
    if (name.find_first_not_of(wxS('.')) == wxString::npos)
        name = wxString(wxS('_'), name.empty() ? 1 : name.length());
    return name;
}

wxString FileUtilities::GetForbiddenFilenameCharacters()
{
    wxString chars = wxFileName::GetForbiddenChars(wxPATH_DOS);
    for (int code = 1; code < 32; ++code)
        chars += wxUniChar(code);
    return chars;
}

bool FileUtilities::ContainsForbiddenFilenameCharacters(const wxString& text)
{
    return text.find_first_of(GetForbiddenFilenameCharacters()) != wxString::npos;
}

wxString FileUtilities::CreateTempFileName(const wxString& prefix, const wxString& fileToImitate)
{
    const wxString path = wxFileName::CreateTempFileName(prefix);
    if (path.empty())
        return path;
    const int mode = GetFileMode(fileToImitate) & 07777;
    if (chmod(path.fn_str(), mode_t(mode)) != 0)
        wxLogSysError(_("Failed to set temporary file permissions"));
    return path;
}

// ---------------------------------------------------------------------------
// Commands and programs
// ---------------------------------------------------------------------------

wxArrayString FileUtilities::SplitCommand(const wxString& command)
{
    wxArrayString args;
    const size_t length = command.length();
    size_t i = 0;
    for (;;)
    {
        while (i < length && IsCommandWhitespace(command[i]))
            ++i;
        if (i >= length)
            break;

        // Quotes count only at the start of an argument. The argument ends at
        // its closing quote (so "" is an empty argument, and text right after
        // the quote starts the next one), or, unquoted, at whitespace.
        wxUniChar quote = 0;
        if (command[i] == wxS('"') || command[i] == wxS('\''))
            quote = command[i++];

        wxString arg;
        while (i < length)
        {
            const wxUniChar ch = command[i];
            if (quote != 0 ? ch == quote : IsCommandWhitespace(ch))
            {
                ++i; // the closing quote, or one whitespace character
                break;
            }
            ++i;
            if (ch == wxS('\\'))
            {
                // A backslash lets the next character through as it is; a
                // backslash at the very end of the line is dropped.
                if (i < length)
                    arg += command[i++];
                continue;
            }
            arg += ch;
        }
        if (!arg.empty() || quote != 0)
            args.Add(arg);
    }
    return args;
}

wxString FileUtilities::FindInPath(const wxString& filename)
{
    wxString pathVar;
    if (filename.empty() || !wxGetEnv(wxS("PATH"), &pathVar))
        return wxEmptyString;
    const wxArrayString folders = wxSplit(pathVar, wxPATH_SEP[0], 0);
    for (const wxString& folder : folders)
    {
        if (folder.empty())
            continue;
        const wxString candidate = AppendPaths(folder, filename);
        if (wxFileName::FileExists(candidate))
            return candidate;
    }
    return wxEmptyString;
}

wxString FileUtilities::FindAppPath(const wxString& programPath, const wxString& currentFolder,
                                    const wxString& envVarName, const wxString& appName)
{
    wxString value;
    if (!envVarName.empty() && wxGetEnv(envVarName, &value) && !value.empty())
        return value;

    if (wxIsAbsolutePath(programPath))
        return wxPathOnly(programPath);

    if (!currentFolder.empty())
    {
        wxString folder = currentFolder;
        if (!folder.EndsWith(wxS("/")))
            folder += wxS("/");
        const wxString candidate = folder + programPath;
        if (wxFileName::FileExists(candidate))
            return wxPathOnly(candidate);
#ifdef __WXOSX__
        // The application bundle: only macOS has them.
        if (!appName.empty() && wxFileName::DirExists(folder + appName + wxS(".app")))
            return folder + appName + wxS(".app/Contents/MacOS");
#else
        wxUnusedVar(appName);
#endif
    }

    wxPathList pathList;
    pathList.AddEnvList(wxS("PATH"));
    const wxString found = pathList.FindAbsoluteValidPath(programPath);
    if (!found.empty())
        return wxPathOnly(found);
    return wxEmptyString;
}

// ---------------------------------------------------------------------------
// URLs
// ---------------------------------------------------------------------------

wxString FileUtilities::URLToNativePath(const wxString& url)
{
    return wxFileSystem::URLToFileName(url).GetFullPath();
}

wxString FileUtilities::NativePathToURL(const wxString& path)
{
    return wxFileSystem::FileNameToURL(wxFileName(path));
}

wxString FileUtilities::UnescapeURI(const wxString& text)
{
    wxCharBuffer bytes(text.length());
    size_t count = 0;
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i)
    {
        const wxUniChar ch = text[i];
        if (ch != wxS('%'))
        {
            bytes.data()[count++] = char(ch.GetValue() & 0xFF);
            continue;
        }
        if (i + 2 >= length)
            return wxEmptyString;
        const int high = LenientDigitValue(text[i + 1]);
        const int low = LenientDigitValue(text[i + 2]);
        if (high < 0 || low < 0)
            return wxEmptyString;
        bytes.data()[count++] = char((high * 16 + low) & 0xFF);
        i += 2;
    }

    wxString decoded = wxString::FromUTF8(bytes.data(), count);
    if (decoded.empty())
        decoded = wxString(bytes.data(), wxConvISO8859_1, count);
    return decoded;
}

wxString FileUtilities::ConvertFromPercentEncoding(const wxString& text)
{
    if (text.Find(wxS('%')) == wxNOT_FOUND)
        return text;

    wxString result;
    result.reserve(text.length());
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i)
    {
        const wxUniChar ch = text[i];
        if (ch == wxS('%') && i + 2 < length)
        {
            const wxUniChar first = text[i + 1];
            const int low = HexDigitValue(text[i + 2]);
            // Only an escape starting with a decimal digit is decoded; one
            // whose second character is no hex digit is no escape either.
            if (first >= wxS('0') && first <= wxS('9') && low >= 0)
            {
                result += wxUniChar(wxUint32((first.GetValue() - '0') * 16 + low));
                i += 2;
                continue;
            }
        }
        result += ch;
    }
    return result;
}

bool FileUtilities::SplitURLAnchor(const wxString& url, wxString& address, wxString& anchor)
{
    const size_t hash = url.rfind(wxS('#'));
    if (hash == wxString::npos || (hash > 0 && url[hash - 1] == wxS('&')))
    {
        // "&#" starts a numeric character reference, not an anchor.
        address = url;
        anchor.clear();
        return false;
    }
    address = url.Left(hash);
    anchor = url.Mid(hash + 1);
    return true;
}
