// Shared by the tests of the project manager's locks and backups: a fixture
// with a project file in a fresh folder, and a manager that can act while
// its question is open.
#pragma once

#include "dvcoretestsupport.h"
#include "testfiles.h"
#include "testsupport.h"

#include "dovet/dvfilelock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace dvrecovery {

inline const wxString kLock = wxS("lock");

// A manager that can act while its question is on screen, as another
// process would.
class ActingManager : public dvcore::TestManager
{
public:
    std::function<void()> onAsk;

    int MsgBox(const wxString& message, const wxString& caption, long style, wxWindow* parent, int x,
               int y) override
    {
        if (onAsk)
            onAsk();
        return TestManager::MsgBox(message, caption, style, parent, x, y);
    }
};

// --- Fixture -------------------------------------------------------------------------

class RecoveryTest : public dvcore::CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        manager->SetAppTitle(wxS("Kovel"));
        projectFile = dir.File(wxS("Book.kovel"));
        ASSERT_TRUE(kovel::test::WriteFileBytes(projectFile, "project"));
    }

    // The lock record written by "another copy of the program".
    static wxFileLockInfo ForeignRecord()
    {
        wxFileLockInfo other;
        other.SetSessionId(wxS("11111111-2222-4333-8444-555555555555"));
        other.SetUserName(wxS("Ann"));
        other.SetHostName(wxS("desk"));
        other.SetOperatingSystem(wxS("Windows NT 10.0 (build 19045)"));
        other.SetTimeOpened(wxS("Mon Dec 16 09:00:00 2024"));
        return other;
    }

    // Replaces the fixture's manager by one that acts while its question is
    // on screen, with the same project kind.
    ActingManager* UseActingManager()
    {
        delete manager;
        auto* acting = new ActingManager;
        manager = acting;
        auto* kind = new dvProjectTemplate(wxCLASSINFO(dvProject), wxS("Book"), wxS("book"), wxS("book"), true,
                                           nullptr);
        kind->AddTemplate(new dvDocumentTemplate(wxCLASSINFO(dvFolderDocument), nullptr, wxS("Folder"),
                                                 wxS("html-folder-document"), wxEmptyString, true));
        manager->AddProjectTemplate(kind);
        bookTemplate = kind;
        return acting;
    }

    kovel::test::TempDir dir;
    wxString projectFile;
};

} // namespace dvrecovery
