// The single retry-prompt seam of the file helpers: whether "Could not save
// %s.\nTry again?" and its kin are asked of a person, answered by a handler,
// or answered No because nobody can answer; and the output files created
// with such a prompt.
#include "fileutils/fileutils.h"

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/wfstream.h>
#include <wx/window.h>

namespace {

// Process-wide, GUI thread only, like the rest of the file helpers.
FileUtilities::RetryPromptHandler& InstalledHandler()
{
    static FileUtilities::RetryPromptHandler handler;
    return handler;
}

bool g_quietMode = false;

// The failure without its trailing question ("Could not save x." of
// "Could not save x.\nTry again?").
wxString FailureText(const wxString& message)
{
    const int lastBreak = message.Find(wxS('\n'), true);
    if (lastBreak == wxNOT_FOUND)
        return message;
    return message.Left(lastBreak);
}

// The window to show the question over, or null when no box can be shown:
// not a GUI application, or no window exists yet (start-up, tests).
wxWindow* PromptParent(wxWindow* parent)
{
    if (!wxTheApp || !wxTheApp->IsGUI())
        return NULL;
    if (parent)
        return parent;
    return wxTheApp->GetTopWindow();
}

// Creates an output object until it is usable or the prompt gives up. The
// toolkit's own "can't open" messages are held back: the prompt (or, when
// nobody is asked, the logged failure) says it once.
template <typename T, typename Make, typename Usable>
bool CreateWithRetry(T** object, const wxString& filename, wxWindow* parent, const wxString& message,
                     const wxString& caption, Make make, Usable usable)
{
    const wxString format = message.empty() ? wxString(_("Sorry, could not write to %s.\nTry again?")) : message;
    const wxString title = caption.empty() ? wxString(_("File Saving Problem")) : caption;
    for (;;)
    {
        {
            wxLogNull noLog;
            *object = make();
            if (usable(**object))
                return true;
            delete *object;
            *object = NULL;
        }
        if (!FileUtilities::AskToRetry(wxString::Format(format, filename), title, parent))
            return false;
    }
}

} // namespace

bool FileUtilities::AskToRetry(const wxString& message, const wxString& caption, wxWindow* parent)
{
    bool retry = false;
    bool personSawIt = false;

    if (g_quietMode)
        retry = false;
    else if (InstalledHandler())
        retry = InstalledHandler()(message, caption, parent);
    else if (wxWindow* window = PromptParent(parent))
    {
        // Only No gives up; closing the box or any other answer tries again.
        const int answer = wxMessageBox(message, caption, wxYES_NO | wxICON_QUESTION, window);
        retry = (answer != wxNO);
        personSawIt = true;
    }

    if (!retry && !personSawIt)
        wxLogError(wxS("%s"), FailureText(message));
    return retry;
}

FileUtilities::RetryPromptHandler FileUtilities::SetRetryPromptHandler(const RetryPromptHandler& handler)
{
    RetryPromptHandler previous = InstalledHandler();
    InstalledHandler() = handler;
    return previous;
}

bool FileUtilities::SetQuietMode(bool quiet)
{
    const bool previous = g_quietMode;
    g_quietMode = quiet;
    return previous;
}

bool FileUtilities::IsQuietMode()
{
    return g_quietMode;
}

bool FileUtilities::SafelyCreateFileOutputStream(wxFileOutputStream** stream, const wxString& filename,
                                                 wxWindow* parent, const wxString& message,
                                                 const wxString& caption)
{
    return CreateWithRetry(
        stream, filename, parent, message, caption,
        [&filename] { return new wxFileOutputStream(filename); },
        [](const wxFileOutputStream& s) { return s.IsOk(); });
}

bool FileUtilities::SafelyCreateFile(wxFFile** file, const wxString& filename, wxWindow* parent,
                                     const wxString& message, const wxString& caption)
{
    return CreateWithRetry(
        file, filename, parent, message, caption,
        [&filename] { return new wxFFile(filename, wxS("w")); },
        [](const wxFFile& f) { return f.IsOpened(); });
}

bool FileUtilities::SafelyCreateFile(wxFile** file, const wxString& filename, wxWindow* parent,
                                     const wxString& message, const wxString& caption)
{
    return CreateWithRetry(
        file, filename, parent, message, caption,
        [&filename] { return new wxFile(filename, wxFile::write); },
        [](const wxFile& f) { return f.IsOpened(); });
}
