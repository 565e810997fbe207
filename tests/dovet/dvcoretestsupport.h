// Helpers of the framework-core tests: simple document kinds, a storage that
// keeps document content in memory and counts what it is asked, a manager
// whose message boxes answer from a script, and a fixture that sets up one
// manager with one project kind and cleans every static up again.
#pragma once

#include "dovet/dvmodule.h"
#include "dovet/dvproject.h"
#include "dovet/dvprojmgr.h"
#include "dovet/dvrootdoc.h"
#include "dovet/dvstorage.h"
#include "dovet/dvtemplate.h"

#include "testbytes.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dvcore {

/// Live documents of the test kinds: a failed read must leave none behind.
inline int& LiveNotes()
{
    static int count = 0;
    return count;
}

/// Text as the whole content of a stream, in UTF-8.
inline bool WriteText(wxOutputStream& stream, const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    stream.Write(utf8.data(), utf8.length());
    return stream.IsOk();
}

/// The rest of a stream, read as UTF-8 text.
inline wxString ReadText(wxInputStream& stream)
{
    wxStringOutputStream out(nullptr, wxConvUTF8);
    stream.Read(out);
    return out.GetString();
}

/// A document with a line of text as content ("test-note"). Its class
/// information is implemented in dvdocument_test.cpp.
class TestNote : public dvDocument
{
public:
    explicit TestNote(const wxString& title = wxEmptyString) : dvDocument(title) { ++LiveNotes(); }
    ~TestNote() override { --LiveNotes(); }

    bool SaveStream(wxOutputStream& stream) override { return WriteText(stream, text); }
    bool LoadStream(wxInputStream& stream) override
    {
        text = ReadText(stream);
        return true;
    }
    bool Unload() override
    {
        text.clear();
        SetLoaded(false);
        ++unloads;
        return true;
    }
    dvDocument* Clone(dvProject* project) override
    {
        if (!cloneable)
            return nullptr;
        auto* copy = new TestNote(GetName());
        copy->CopyObject(*this);
        copy->text = text;
        copy->SetProject(project);
        return copy;
    }
    bool GenerateHTMLBody(wxTextOutputStream& stream, wxRichTextStyleSheet*, bool) override
    {
        stream << wxS("<p>body</p>") << wxS("\n");
        return true;
    }
    bool SupportsTags() const override { return tagged; }

    /// A kind's own index attribute.
    bool EnumerateAttributes(dvVariantArray& attributes) override
    {
        dvDocument::EnumerateAttributes(attributes);
        attributes.Add(wxVariant(rating, wxS("rating")));
        return true;
    }
    bool RecogniseAttribute(const wxVariant& variant) override
    {
        if (dvDocument::RecogniseAttribute(variant))
            return true;
        if (variant.GetName() == wxS("rating"))
        {
            rating = variant.GetDouble();
            return true;
        }
        return false;
    }

    wxString text;
    double rating = 0.5;
    bool cloneable = true;
    bool tagged = false;
    int unloads = 0;

private:
    wxDECLARE_DYNAMIC_CLASS(TestNote);
};

/// Storage keeping each document's content under its id, in memory.
class TestStorage : public dvProjectStorage
{
public:
    std::map<long, std::string>* rows = nullptr; // shared, so it outlives the project
    std::vector<long> saved, read, scheduled, unscheduled;
    bool failSaves = false;
    bool singleFile = false;
    bool saveProjectResult = true;
    int cleanUps = 0;
    int saveProjectCalls = 0;

    dvProjectStorage* Clone() override { return new TestStorage; }
    bool IsFileBasedStorage() const override { return false; }
    bool IsSingleFileBasedStorage() const override { return singleFile; }
    bool NewProject(dvProjectManager*, dvProject* project, const wxString& file, dvDocumentData*) override
    {
        project->SetFilename(file);
        project->SetProjectNamed(true);
        project->SetIndexModified(true, false);
        return true;
    }
    bool OpenProject(dvProjectManager*, dvProject*, const wxString&, dvProject::dvProjectFailureReason& reason) override
    {
        reason = dvProject::dvProjectFailureNone;
        return true;
    }
    bool CleanUpProject(dvProjectManager*, dvProject* project) override
    {
        ++cleanUps;
        if (cleanedFilename)
            *cleanedFilename = project->GetFilename();
        return true;
    }
    wxString* cleanedFilename = nullptr; // where the file name at clean-up goes
    bool SaveProject(dvProjectManager*, dvProject*, int) override
    {
        ++saveProjectCalls;
        return saveProjectResult;
    }
    /// As the real storages do, saves the modified documents with the
    /// project.
    bool SaveProjectIfModified(dvProjectManager*, dvProject* project, bool) override
    {
        ++saveProjectCalls;
        return saveProjectResult && (!project->IsModified() || project->SaveDocuments(dvSAVE_NO_PROMPT));
    }
    bool CancelProjectIndexChanges(dvProjectManager*, dvProject* project) override
    {
        project->SetAllModified(false, false);
        return true;
    }
    bool SaveProjectAs(dvProjectManager*, dvProject*) override { return false; }
    dvDocument* OpenDocument(dvProjectManager*, dvProject*, const wxString&) override { return nullptr; }
    bool ReadDocument(dvProjectManager*, dvProject*, dvDocument* doc) override
    {
        read.push_back(doc->GetId());
        if (!rows || !rows->count(doc->GetId()))
            return false;
        const std::string& bytes = (*rows)[doc->GetId()];
        wxMemoryInputStream in(bytes.data(), bytes.size());
        if (!doc->LoadStream(in))
            return false;
        doc->SetModified(false);
        doc->SetLoaded(true);
        return true;
    }
    bool SaveDocument(dvProjectManager*, dvProject*, dvDocument* doc, int) override
    {
        saved.push_back(doc->GetId());
        if (failSaves)
            return false;
        wxMemoryOutputStream out;
        if (!doc->SaveStream(out))
            return false;
        if (rows)
            (*rows)[doc->GetId()] = kovel::test::ByteStringOf(out);
        doc->SetModified(false);
        return true;
    }
    bool InitializeNewDocument(dvProjectManager*, dvProject*, dvDocument*, int, dvDocumentData*) override { return true; }
    bool RecordNewObject(dvProjectManager*, dvProject*, dvDocument*) override { return true; }
    bool UnrecordNewObject(dvProjectManager*, dvProject*, dvDocument*) override { return true; }
    bool ScheduleObjectForDeletion(dvProjectManager*, dvProject*, dvDocument* doc) override
    {
        scheduled.push_back(doc->GetId());
        return true;
    }
    bool UnscheduleObjectForDeletion(dvProjectManager*, dvProject*, dvDocument* doc) override
    {
        unscheduled.push_back(doc->GetId());
        return true;
    }
    bool PurgeDeletingObjects(dvProject*, dvDocument*) override { return true; }
    wxString GetUniqueIdentifier(dvProjectManager*, dvProject*, dvDocument* doc) override
    {
        return wxString::Format(wxS("%ld"), doc->GetId());
    }
    bool LoadCustomObject(dvProject*, dvCustomObject*, const dvStorageContext&) override { return false; }
    bool SaveCustomObject(dvProject*, dvCustomObject*, const dvStorageContext&) override { return false; }
    bool DeleteCustomObject(dvProject*, dvCustomObject*, const dvStorageContext&) override { return false; }
    bool CustomObjectExists(dvProject*, dvCustomObject*, const dvStorageContext&) override { return false; }
    dvStorageContext GetStorageContext(dvProject* project, dvStorageContextType type) const override
    {
        return dvStorageContext(project, type == dvSTORAGE_CONTEXT_AUTOSAVE ? wxS("auto") : wxS("saved"));
    }
    bool GetChildren(dvProject*, dvDocument*, wxArrayString&) override { return false; }
    bool SupportsThumbnails(dvProjectManager*, dvProject*) override { return false; }
    bool GetThumbnailBundle(dvProjectManager*, dvProject*, dvDocument*, dvThumbnailBundle&, int) override { return false; }
    bool StoreThumbnailBundle(dvProjectManager*, dvProject*, dvDocument*, const dvThumbnailBundle&, int) override
    {
        return false;
    }
};

/// A manager whose message boxes are answered from a script (No when the
/// script runs out) and recorded.
class TestManager : public dvProjectManager
{
public:
    std::vector<int> answers;
    std::vector<wxString> asked;

    int MsgBox(const wxString& message, const wxString&, long, wxWindow*, int, int) override
    {
        asked.push_back(message);
        if (asked.size() <= answers.size())
            return answers[asked.size() - 1];
        return wxNO;
    }
};

/// The end of every fixture with projects of its own: the projects, then
/// the manager go, the class-wide module and handler lists are emptied, and
/// no test document may be left alive.
inline void EndFramework(std::vector<dvProject*>& owned, dvProjectManager* manager)
{
    for (dvProject* project : owned)
        delete project;
    owned.clear();
    delete manager;
    dvModule::CleanUpModules();
    dvProject::CleanUpHandlers();
    EXPECT_EQ(LiveNotes(), 0) << "test documents outlived their project";
}

/// One manager with a project kind ("book", extension "book") holding the
/// framework's own kinds and TestNote ("test-note").
class CoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LiveNotes() = 0;
        manager = new TestManager;
        auto* kind = new dvProjectTemplate(wxCLASSINFO(dvProject), wxS("Book"), wxS("book"), wxS("book"), true, nullptr);
        kind->AddTemplate(new dvDocumentTemplate(wxCLASSINFO(TestNote), nullptr, wxS("Note"), wxS("test-note"),
                                                 wxS("txt"), true));
        kind->AddTemplate(new dvDocumentTemplate(wxCLASSINFO(dvFolderDocument), nullptr, wxS("Folder"),
                                                 wxS("html-folder-document"), wxEmptyString, true));
        kind->AddTemplate(new dvDocumentTemplate(wxCLASSINFO(dvFolderDocument), nullptr, wxS("Text Folder"),
                                                 wxS("text-folder-document"), wxEmptyString, true));
        manager->AddProjectTemplate(kind);
        bookTemplate = kind;
    }

    void TearDown() override
    {
        EndFramework(owned, manager);
        manager = nullptr;
    }

    /// A project of the "book" kind with both roots and a TestStorage. The
    /// fixture deletes it unless the test closes it.
    dvProject* NewProject(const wxString& filename = wxS("/books/Story.book"))
    {
        auto* project = new dvProject;
        project->SetTemplate(bookTemplate);
        project->SetFilename(filename);
        project->InitProject();
        storage = new TestStorage;
        storage->rows = &rows;
        project->SetProjectStorage(storage);
        owned.push_back(project);
        return project;
    }

    void Forget(dvProject* project)
    {
        owned.erase(std::remove(owned.begin(), owned.end(), project), owned.end());
    }

    /// A note of the project, appended under parent.
    TestNote* AddNote(dvProject* project, dvDocument* parent, const wxString& title, const wxString& text = wxEmptyString)
    {
        auto* note = dynamic_cast<TestNote*>(project->CreateDocumentFromType(wxS("test-note")));
        EXPECT_NE(note, nullptr);
        note->SetName(title);
        note->text = text;
        note->SetProject(project);
        note->SetId(project->AllocateNewId());
        parent->AddChild(note);
        return note;
    }

    TestManager* manager = nullptr;
    dvProjectTemplate* bookTemplate = nullptr;
    TestStorage* storage = nullptr;
    std::map<long, std::string> rows;
    std::vector<dvProject*> owned;
};

/// Titles of a document's children, in order.
inline std::vector<wxString> ChildTitles(const dvDocument* doc)
{
    std::vector<wxString> titles;
    for (const dvDocument* child : doc->GetChildren())
        titles.push_back(child->GetName());
    return titles;
}

} // namespace dvcore
