// Covers components/src/richtextutils/richtextproject.cpp

#include <gtest/gtest.h>

#include "../dovet/dvcoretestsupport.h"
#include "richtextdocumenttestsupport.h"

#include "dovet/dvrootdoc.h"
#include "richtextutils/richtextproject.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using rtdoc::FillCache;
using rtdoc::PlainDocument;
using rtdoc::StubView;
using rtdoc::TestRichTextDocument;

/// A book project that records its shortcut merges and sheet listings in the
/// shared log and lists the sheets it is given.
class TestProject : public dvRichTextProject
{
public:
    explicit TestProject(std::vector<wxString>& log) : m_log(log) {}

    void MergeShortcuts() override { m_log.push_back(wxS("merge")); }
    void GetAllStyleSheets(wxList& list) override
    {
        m_log.push_back(wxS("sheets"));
        for (wxRichTextStyleSheet* sheet : sheets)
            list.Append(sheet);
    }

    std::vector<wxRichTextStyleSheet*> sheets;

private:
    std::vector<wxString>& m_log;
};

/// A rich-text view that logs "document <- sheet" when told of a change.
class RecordingView : public StubView<dvRichTextDocumentView>
{
public:
    explicit RecordingView(std::vector<wxString>& log) : m_log(log) {}

    void DoSourceStyleSheetChanged(wxRichTextStyleSheet* sheet) override
    {
        m_log.push_back(GetDocument()->GetName() + wxS(" <- ") + (sheet ? sheet->GetName() : wxString(wxS("null"))));
    }

private:
    std::vector<wxString>& m_log;
};

using OtherView = StubView<dvView>;

wxArrayString NameArray(std::initializer_list<wxString> names)
{
    wxArrayString array;
    for (const wxString& name : names)
        array.Add(name);
    return array;
}

class RichTextProjectTest : public ::testing::Test
{
protected:
    void SetUp() override { manager = new dvcore::TestManager; }

    void TearDown() override
    {
        // The views are the test's: the documents must not try to undisplay
        // them when their project goes.
        for (const auto& view : views)
            if (view->GetDocument())
                view->GetDocument()->SetView(nullptr);
        dvcore::EndFramework(owned, manager);
        views.clear();
    }

    TestProject* NewProject(const wxString& title)
    {
        auto* project = new TestProject(log);
        project->SetTitle(title);
        project->InitProject();
        owned.push_back(project);
        manager->AddProject(project);
        return project;
    }

    wxRichTextStyleSheet* NewSheet(const wxString& name)
    {
        sheets.push_back(std::make_unique<wxRichTextStyleSheet>());
        sheets.back()->SetName(name);
        return sheets.back().get();
    }

    template <class Doc>
    Doc* Add(dvProject* project, dvDocument* parent, const wxString& title)
    {
        auto* doc = new Doc(title);
        doc->SetProject(project);
        doc->SetId(project->AllocateNewId());
        parent->AddChild(doc);
        return doc;
    }

    /// A rich-text document using source, last shown with current.
    TestRichTextDocument* AddRich(dvProject* project, const wxString& title, wxRichTextStyleSheet* source,
                                  const wxString& current = wxEmptyString)
    {
        auto* doc = Add<TestRichTextDocument>(project, project->GetProjectRootNode(), title);
        doc->source = source;
        doc->SetCurrentStyleSheetName(current);
        return doc;
    }

    template <class View>
    void Show(dvDocument* doc, View* view)
    {
        view->SetDocument(doc);
        doc->SetView(view);
        views.emplace_back(view);
    }
    void ShowRecording(dvDocument* doc) { Show(doc, new RecordingView(log)); }

    static std::vector<wxString> TitlesOf(const wxList& docs)
    {
        std::vector<wxString> names;
        for (wxObject* object : docs)
            names.push_back(static_cast<dvDocument*>(object)->GetName());
        return names;
    }

    dvcore::TestManager* manager = nullptr;
    std::vector<dvProject*> owned;
    std::vector<std::unique_ptr<dvView>> views;
    std::vector<std::unique_ptr<wxRichTextStyleSheet>> sheets;
    std::vector<wxString> log;
};

TEST_F(RichTextProjectTest, ClassIsRegisteredAsAbstractProject)
{
    const wxClassInfo* info = wxClassInfo::FindClass(wxS("dvRichTextProject"));
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->IsDynamic());
    EXPECT_EQ(info->GetBaseClass1(), wxCLASSINFO(dvProject));
    EXPECT_EQ(wxCreateDynamicObject(wxS("dvRichTextProject")), nullptr);

    EXPECT_EQ(wxCLASSINFO(dvRichTextDocument)->GetBaseClass1(), wxCLASSINFO(dvDocument));
    EXPECT_EQ(wxCLASSINFO(dvRichTextDocumentView)->GetBaseClass1(), wxCLASSINFO(dvView));
}

TEST_F(RichTextProjectTest, GetDocumentsWalksOpenProjectsInOrderEachInTreeOrder)
{
    TestProject* first = NewProject(wxS("First"));
    TestProject* second = NewProject(wxS("Second"));
    dvDocument* chapter = Add<TestRichTextDocument>(first, first->GetProjectRootNode(), wxS("chapter"));
    Add<PlainDocument>(first, chapter, wxS("picture"));
    dvDocument* scene = Add<PlainDocument>(first, chapter, wxS("scene folder"));
    Add<TestRichTextDocument>(first, scene, wxS("scene"));
    Add<PlainDocument>(first, first->GetProjectRootNode(), wxS("notes"));
    Add<TestRichTextDocument>(second, second->GetProjectRootNode(), wxS("preface"));

    wxList all;
    all.Append(second->GetProjectRootNode()); // what the list held before stays
    EXPECT_TRUE(dvRichTextProject::GetDocuments(all, nullptr, nullptr));
    EXPECT_EQ(TitlesOf(all), (std::vector<wxString>{wxS("Second"), wxS("First"), wxS("chapter"), wxS("picture"),
                                                 wxS("scene folder"), wxS("scene"), wxS("notes"), wxS("Second"),
                                                 wxS("preface")}));

    wxList rich;
    EXPECT_TRUE(dvRichTextProject::GetRichTextDocuments(rich, nullptr));
    EXPECT_EQ(TitlesOf(rich), (std::vector<wxString>{wxS("chapter"), wxS("scene"), wxS("preface")}));

    wxList ofSecond;
    dvRichTextProject::GetRichTextDocuments(ofSecond, second);
    EXPECT_EQ(TitlesOf(ofSecond), (std::vector<wxString>{wxS("preface")}));

    // The root node is tested like any other document.
    wxList roots;
    dvRichTextProject::GetDocuments(roots, nullptr, wxCLASSINFO(dvProjectRootNode));
    EXPECT_EQ(TitlesOf(roots), (std::vector<wxString>{wxS("First"), wxS("Second")}));

    // A lone root is walked without running into the next project.
    wxList ofEmpty;
    TestProject* empty = NewProject(wxS("Empty"));
    dvRichTextProject::GetDocuments(ofEmpty, empty, nullptr);
    EXPECT_EQ(TitlesOf(ofEmpty), (std::vector<wxString>{wxS("Empty")}));
}

TEST_F(RichTextProjectTest, WithoutRichTextDocumentsOnlyTheShortcutsAreMerged)
{
    TestProject* project = NewProject(wxS("Book"));
    project->sheets.push_back(NewSheet(wxS("Body")));
    Show(Add<PlainDocument>(project, project->GetProjectRootNode(), wxS("picture")), new OtherView);
    // A rich-text document of another open project is not this project's.
    TestProject* other = NewProject(wxS("Other"));
    TestRichTextDocument* foreign = AddRich(other, wxS("foreign"), project->sheets[0], wxS("Old"));
    ShowRecording(foreign);
    FillCache(*foreign);

    for (const wxArrayString& names : {wxArrayString(), NameArray({wxS("Body")})})
        for (bool notifyAll : {false, true})
        {
            log.clear();
            EXPECT_TRUE(project->NotifyStyleSheetChanges(names, notifyAll));
            EXPECT_EQ(log, std::vector<wxString>{wxS("merge")});
        }
    EXPECT_TRUE(foreign->GetCacheBufferValid());
}

TEST_F(RichTextProjectTest, WithoutNamesEverySourceSheetCountsAsChanged)
{
    TestProject* project = NewProject(wxS("Book"));
    wxRichTextStyleSheet* body = NewSheet(wxS("Body"));
    ShowRecording(AddRich(project, wxS("same"), body, wxS("Body")));
    ShowRecording(AddRich(project, wxS("renamed"), body, wxS("Old")));
    ShowRecording(AddRich(project, wxS("sheetless"), nullptr));
    TestRichTextDocument* unshown = AddRich(project, wxS("unshown"), body, wxS("Old"));
    TestRichTextDocument* otherKind = AddRich(project, wxS("other kind"), body, wxS("Old"));
    Show(otherKind, new OtherView);

    struct Case
    {
        bool notifyAll;
        std::vector<wxString> log;
    };
    const Case cases[] = {
        {false, {wxS("merge"), wxS("renamed <- Body")}},
        {true, {wxS("merge"), wxS("same <- Body"), wxS("renamed <- Body"), wxS("sheetless <- null")}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.notifyAll);
        log.clear();
        wxList docs;
        dvRichTextProject::GetRichTextDocuments(docs, project);
        for (wxObject* object : docs)
            FillCache(*static_cast<TestRichTextDocument*>(object));

        EXPECT_TRUE(project->NotifyStyleSheetChanges(wxArrayString(), c.notifyAll));

        EXPECT_EQ(log, c.log);
        for (wxObject* object : docs)
            EXPECT_FALSE(static_cast<TestRichTextDocument*>(object)->GetCacheBufferValid())
                << static_cast<dvDocument*>(object)->GetName();
    }
    EXPECT_EQ(unshown->invalidations, 2);
    EXPECT_EQ(otherKind->invalidations, 2);
}

TEST_F(RichTextProjectTest, NamedSheetsReachOnlyTheirDocuments)
{
    TestProject* project = NewProject(wxS("Book"));
    wxRichTextStyleSheet* body = NewSheet(wxS("Body"));
    wxRichTextStyleSheet* notes = NewSheet(wxS("Notes"));
    wxRichTextStyleSheet* extra = NewSheet(wxS("Extra"));
    project->sheets = {body, notes, extra};
    ShowRecording(AddRich(project, wxS("body same"), body, wxS("Body")));
    ShowRecording(AddRich(project, wxS("notes old"), notes, wxS("Old")));
    ShowRecording(AddRich(project, wxS("body old"), body, wxS("Old")));
    ShowRecording(AddRich(project, wxS("extra old"), extra, wxS("Old")));
    ShowRecording(AddRich(project, wxS("sheetless"), nullptr));
    TestRichTextDocument* unshown = AddRich(project, wxS("unshown"), body, wxS("Old"));
    TestRichTextDocument* otherKind = AddRich(project, wxS("other kind"), body, wxS("Old"));
    Show(otherKind, new OtherView);

    struct Case
    {
        wxArrayString names;
        bool notifyAll;
        std::vector<wxString> log; // after "merge" and "sheets"
        bool invalidated;
    };
    const Case cases[] = {
        {NameArray({wxS("Body")}), false, {wxS("body old <- Body")}, true},
        {NameArray({wxS("Body")}), true, {wxS("body same <- Body"), wxS("body old <- Body")}, true},
        // Sheet by sheet in the project's order, whatever the order of the names.
        {NameArray({wxS("Notes"), wxS("Body")}), false, {wxS("body old <- Body"), wxS("notes old <- Notes")}, true},
        {NameArray({wxS("Body"), wxS("Body")}), false, {wxS("body old <- Body")}, true},
        // Names are exact: these match no sheet and change nothing.
        {NameArray({wxS("body")}), true, {}, false},
        {NameArray({wxS("Missing"), wxS("Body ")}), true, {}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.names[0] + (c.notifyAll ? wxS(" all") : wxS("")));
        log.clear();
        wxList docs;
        dvRichTextProject::GetRichTextDocuments(docs, project);
        for (wxObject* object : docs)
        {
            auto* doc = static_cast<TestRichTextDocument*>(object);
            if (!doc->GetCacheBufferValid())
                FillCache(*doc);
        }
        EXPECT_TRUE(project->NotifyStyleSheetChanges(c.names, c.notifyAll));

        std::vector<wxString> expected{wxS("merge"), wxS("sheets")};
        expected.insert(expected.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(log, expected);
        // Every document's cache goes when any named sheet changed, whatever
        // sheet the document uses.
        for (wxObject* object : docs)
            EXPECT_EQ(static_cast<TestRichTextDocument*>(object)->GetCacheBufferValid(), !c.invalidated)
                << static_cast<dvDocument*>(object)->GetName();
    }
    EXPECT_EQ(unshown->invalidations, 4);
    EXPECT_EQ(otherKind->invalidations, 4);
}

} // namespace
