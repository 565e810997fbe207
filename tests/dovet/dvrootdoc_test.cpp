// Covers components/src/dovet/dvrootdoc.cpp
#include "dvcoretestsupport.h"

#include <wx/sstream.h>

namespace {

using namespace dvcore;

class DvRootDocTest : public CoreTest
{
};

TEST_F(DvRootDocTest, KindsTypesAndNames)
{
    dvRootDocument top;
    EXPECT_EQ(top.GetName(), wxS("Projects"));
    EXPECT_EQ(top.GetIconName(), wxS("toplevel"));
    EXPECT_EQ(top.GetTypeName(), wxS("thumbnail-folder-document"));
    EXPECT_FALSE(top.ShouldSave());
    EXPECT_TRUE(top.IsFolder());

    dvProjectRootNode node;
    EXPECT_EQ(node.GetTypeName(), wxS("root-document"));
    EXPECT_EQ(node.GetIconName(), wxS("project"));
    EXPECT_TRUE(node.GetLocked());
    EXPECT_EQ(node.GetName(), wxS("Projects")); // no project: its stored title

    dvDataDocument data;
    EXPECT_EQ(data.GetTypeName(), wxS("data-document"));
    EXPECT_TRUE(data.ShouldSave());
    EXPECT_EQ(data.CreateViewObject(), nullptr);

    dvProject* project = NewProject(wxS("/x/My Book.book"));
    EXPECT_EQ(project->GetProjectRootNode()->GetName(), wxS("My Book"));
    EXPECT_EQ(project->GetProjectRootNode()->GetEffectiveName(), wxS("My Book"));
    manager->SetAppTitle(wxS("Kovel"));
    EXPECT_EQ(top.GetEffectiveName(), wxS("Kovel"));
}

TEST_F(DvRootDocTest, FolderHtmlBodyIsExactlyItsHeading)
{
    dvFolderDocument folder(wxS("Notes & <Drafts>"));
    wxStringOutputStream out;
    {
        wxTextOutputStream text(out, wxEOL_UNIX);
        EXPECT_TRUE(folder.GenerateHTMLBody(text, nullptr, false));
    }
    EXPECT_EQ(out.GetString(), wxS("<H2>Notes &amp; &lt;Drafts&gt;</H2>\n"));

    dvRootDocument top;
    wxStringOutputStream rootOut;
    wxTextOutputStream rootText(rootOut);
    EXPECT_TRUE(top.GenerateHTMLBody(rootText, nullptr, false));
    EXPECT_TRUE(rootOut.GetString().empty());
}

TEST_F(DvRootDocTest, FolderClonesKeepTheirIdOnlyWhileDragging)
{
    dvProject* project = NewProject();
    dvFolderDocument folder(wxS("F"));
    folder.SetId(40);
    const long next = project->GetNameCounter() + 1;

    dvDocument* copy = folder.Clone(project);
    EXPECT_EQ(copy->GetId(), next);
    EXPECT_EQ(copy->GetName(), wxS("F"));
    EXPECT_EQ(copy->GetProject(), project);
    delete copy;

    manager->SetPasteInDrag(true);
    copy = folder.Clone(project);
    EXPECT_EQ(copy->GetId(), 40);
    delete copy;
    manager->SetPasteInDrag(false);

    dvDocument* rootCopy = project->GetProjectRootNode()->Clone(project);
    EXPECT_TRUE(rootCopy->IsKindOf(wxCLASSINFO(dvRootDocument)));
    EXPECT_EQ(rootCopy->GetProject(), project);
    delete rootCopy;
}

} // namespace
