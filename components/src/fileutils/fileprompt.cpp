// The single prompt seam of the file helpers: whether "Could not save
// %s.\nTry again?" and its kin are asked of a person, answered by a handler,
// or answered for everybody when nobody can answer; and the output files
// created with such a prompt.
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

struct PromptAnswer
{
    bool yes;
    bool personSawIt;
};

// Who answers a prompt, first rule that applies: quiet mode, an installed
// handler, a person in the question box, and when nobody can be asked the
// answer the calling kind of prompt takes for granted.
PromptAnswer AskSomebody(const wxString& message, const wxString& caption, wxWindow* parent,
                         bool unattendedAnswer)
{
    if (g_quietMode)
        return { unattendedAnswer, false };
    if (InstalledHandler())
        return { InstalledHandler()(message, caption, parent), false };
    if (wxWindow* window = PromptParent(parent))
    {
        // Only No says no; closing the box or any other answer says yes.
        const int answer = wxMessageBox(message, caption, wxYES_NO | wxICON_QUESTION, window);
        return { answer != wxNO, true };
    }
    return { unattendedAnswer, false };
}

} // namespace

bool FileUtilities::AskToRetry(const wxString& message, const wxString& caption, wxWindow* parent)
{
    const PromptAnswer answer = AskSomebody(message, caption, parent, false);
    if (!answer.yes && !answer.personSawIt)
        wxLogError(wxS("%s"), FailureText(message));
    return answer.yes;
}

bool FileUtilities::AskToProceed(const wxString& message, const wxString& caption, wxWindow* parent)
{
    const PromptAnswer answer = AskSomebody(message, caption, parent, true);
    if (!answer.personSawIt)
    {
        if (answer.yes)
            wxLogWarning(wxS("%s"), FailureText(message));
        else
            wxLogError(wxS("%s"), FailureText(message));
    }
    return answer.yes;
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
