// Test main for components that draw or open windows: starts a real wxApp
// (under xvfb-run when there is no display).
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/wx.h>

namespace {

class TestApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
};

// A modal dialog nobody expected would wait for a click forever. This hook
// sits behind any wxTEST_DIALOG expectation of a test (those are registered
// later and so asked first) and answers the rest: No for questions, Cancel
// otherwise, and reports the dialog as a failure.
class UnexpectedDialogAnswerer : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        ADD_FAILURE() << "unexpected modal dialog: " << dialog->GetTitle().utf8_str();
        if (wxDynamicCast(dialog, wxMessageDialog))
            return wxID_NO;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    kovel::test::UseUtf8CharacterLocale();
    testing::InitGoogleTest(&argc, argv);

    if (!wxEntryStart(argc, argv))
    {
        fprintf(stderr, "Failed to start wxWidgets: is there a display? Run under xvfb-run -a.\n");
        return 1;
    }
    // wxEntryStart may reset the locale from the environment.
    kovel::test::UseUtf8CharacterLocale();
    if (!wxTheApp->CallOnInit())
    {
        wxEntryCleanup();
        return 1;
    }
    kovel::test::ReportAssertsAsFailures();
    kovel::test::LogToStderr();
    UnexpectedDialogAnswerer answerer;
    answerer.Register();

    const int result = RUN_ALL_TESTS();

    answerer.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
