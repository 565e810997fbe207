// Helpers of the SQLite project file tests: a manager with a project kind
// and two simple document kinds, projects on real files in a temp folder
// with the SQLite storage, and direct reads of the file through SQLite.
#pragma once

#include "dovet/dvsqlstorage.h"
#include "dvcoretestsupport.h"
#include "dvsqltestsupport.h"

#include <wx/datstrm.h>

namespace dvsqlfile {

/// A document whose content is a length-prefixed text, so that a truncated
/// row shows as a failed read ("sized-note").
class SizedNote : public dvDocument
{
public:
    explicit SizedNote(const wxString& title = wxEmptyString) : dvDocument(title) { ++dvcore::LiveNotes(); }
    ~SizedNote() override { --dvcore::LiveNotes(); }

    bool SaveStream(wxOutputStream& stream) override
    {
        wxDataOutputStream data(stream);
        const wxScopedCharBuffer utf8 = text.utf8_str();
        data.Write32(wxUint32(utf8.length()));
        stream.Write(utf8.data(), utf8.length());
        return stream.IsOk();
    }
    bool LoadStream(wxInputStream& stream) override
    {
        wxDataInputStream data(stream);
        const wxUint32 length = data.Read32();
        if (!stream.IsOk() || length > 100000000)
            return false;
        std::string bytes(length, '\0');
        if (length > 0 && (!stream.ReadAll(&bytes[0], length)))
            return false;
        text = wxString::FromUTF8(bytes.data(), bytes.size());
        return true;
    }
    bool GenerateHTMLBody(wxTextOutputStream&, wxRichTextStyleSheet*, bool) override { return true; }

    wxString text;

private:
    wxDECLARE_DYNAMIC_CLASS(SizedNote);
};

/// A manager that can put projects into a temporary editing location.
class SQLTestManager : public dvcore::TestManager
{
public:
    wxString editingCopy;      ///< when set, every project is edited through this copy
    bool syncOnSave = false;

    bool GetTemporaryEditingFile(const wxString&, wxString& copy) override
    {
        copy = editingCopy;
        return !editingCopy.empty();
    }
    bool GetTemporaryEditingSyncOnSaveProject() override { return syncOnSave; }

    bool Asked(const wxString& part) const
    {
        for (const wxString& message : asked)
            if (message.Contains(part))
                return true;
        return false;
    }
};

/// A manager with the "Book" project kind holding test notes and sized
/// notes, and projects kept in SQLite files in a temp folder.
class SQLProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dvcore::LiveNotes() = 0;
        manager = MakeManager();
    }

    /// A new manager ("Kovel") with the "Book" kind, which becomes
    /// bookTemplate.
    SQLTestManager* MakeManager()
    {
        auto* made = new SQLTestManager;
        made->SetAppTitle(wxS("Kovel"));
        bookTemplate = new dvProjectTemplate(wxCLASSINFO(dvProject), wxS("Book"), wxS("book"), wxS("kovel"), true,
                                             nullptr);
        bookTemplate->AddTemplate(new dvDocumentTemplate(wxCLASSINFO(dvcore::TestNote), nullptr, wxS("Note"),
                                                         wxS("test-note"), wxS("txt"), true));
        bookTemplate->AddTemplate(new dvDocumentTemplate(wxCLASSINFO(SizedNote), nullptr, wxS("Sized"),
                                                         wxS("sized-note"), wxS("txt"), true));
        made->AddProjectTemplate(bookTemplate);
        return made;
    }

    void TearDown() override
    {
        dvcore::EndFramework(owned, manager);
        manager = nullptr;
    }

    /// A project object of the kind with a fresh SQLite storage.
    dvProject* NewProjectObject()
    {
        auto* project = new dvProject;
        project->SetTemplate(bookTemplate);
        project->InitProject();
        project->SetProjectStorage(new dvProjectSQLStorage);
        owned.push_back(project);
        return project;
    }

    /// A new project file at path (asserting that it could be made).
    dvProject* Create(const wxString& path)
    {
        dvProject* project = NewProjectObject();
        EXPECT_TRUE(Storage(project)->NewProject(manager, project, path, nullptr));
        return project;
    }

    /// Opens the file; null (the object deleted) when that fails.
    dvProject* Open(const wxString& path, dvProject::dvProjectFailureReason& reason)
    {
        dvProject* project = NewProjectObject();
        if (project->OpenIndex(path, reason))
            return project;
        Close(project);
        return nullptr;
    }

    dvProject* Open(const wxString& path)
    {
        dvProject::dvProjectFailureReason reason = dvProject::dvProjectFailureNone;
        dvProject* project = Open(path, reason);
        EXPECT_NE(project, nullptr) << "reason " << int(reason);
        return project;
    }

    /// Deletes the project object as closing it without saving does.
    void Close(dvProject* project)
    {
        owned.erase(std::remove(owned.begin(), owned.end(), project), owned.end());
        delete project;
    }

    static dvProjectSQLStorage* Storage(dvProject* project)
    {
        return dynamic_cast<dvProjectSQLStorage*>(project->GetProjectStorage());
    }

    /// A new note under parent, created as the framework creates documents
    /// (its row is written at once and its key recorded as added).
    template <class Note = dvcore::TestNote>
    Note* AddNote(dvProject* project, dvDocument* parent, const wxString& title, const wxString& text = wxEmptyString)
    {
        const wxString type = wxCLASSINFO(Note) == wxCLASSINFO(SizedNote) ? wxS("sized-note") : wxS("test-note");
        auto* note = dynamic_cast<Note*>(project->CreateDocumentFromType(type));
        EXPECT_NE(note, nullptr);
        note->SetName(title);
        note->text = text;
        note->SetProject(project);
        parent->AddChild(note);
        EXPECT_TRUE(Storage(project)->InitializeNewDocument(manager, project, note, 0, nullptr));
        return note;
    }

    /// Titles of every document below root, in pre-order, with their depth.
    static wxString Outline(const dvDocument* root)
    {
        wxString outline;
        std::vector<std::pair<const dvDocument*, int>> pending;
        for (auto it = root->GetChildren().rbegin(); it != root->GetChildren().rend(); ++it)
            pending.emplace_back(*it, 0);
        while (!pending.empty())
        {
            const auto [doc, depth] = pending.back();
            pending.pop_back();
            outline += wxString(wxS('.'), size_t(depth)) + doc->GetName() + wxS(";");
            for (auto it = doc->GetChildren().rbegin(); it != doc->GetChildren().rend(); ++it)
                pending.emplace_back(*it, depth + 1);
        }
        return outline;
    }

    /// The first document titled so below root, or null.
    static dvDocument* Find(dvDocument* root, const wxString& title)
    {
        for (dvDocument* child : root->GetChildren())
        {
            if (child->GetName() == title)
                return child;
            if (dvDocument* found = Find(child, title))
                return found;
        }
        return nullptr;
    }

    /// The content of a note after loading it from its row.
    static wxString LoadedText(dvDocument* doc)
    {
        if (!doc)
            return wxS("<missing>");
        doc->Unload();
        doc->SetLoaded(false);
        if (!doc->Load())
            return wxS("<failed>");
        if (auto* note = dynamic_cast<dvcore::TestNote*>(doc))
            return note->text;
        if (auto* sized = dynamic_cast<SizedNote*>(doc))
            return sized->text;
        return wxS("<other>");
    }

    wxString File(const wxString& name = wxS("book.kovel")) const { return temp.File(name); }

    kovel::test::TempDir temp;
    SQLTestManager* manager = nullptr;
    dvProjectTemplate* bookTemplate = nullptr;
    std::vector<dvProject*> owned;
    kovel::test::CapturedLog log;
};

/// A second, independent connection on a project file for looking at it.
class FileReader
{
public:
    explicit FileReader(const wxString& path) { m_ok = db.OpenWithDefences(path, WXSQLITE_OPEN_READWRITE); }
    ~FileReader()
    {
        try
        {
            if (db.IsOpen())
                db.Close();
        }
        catch (const wxSQLite3Exception&)
        {
        }
    }
    bool IsOk() const { return m_ok; }
    dvsqltest::Cell Cell(const wxString& table, const wxString& column, const wxString& id)
    {
        return dvsqltest::ReadCell(db, table, column, id);
    }
    int Count(const wxString& table) { return dvsqltest::CountRows(db, table); }
    wxString Text(const wxString& sql)
    {
        try
        {
            wxSQLite3ResultSet rows = db.ExecuteQuery(sql);
            return rows.Eof() ? wxString(wxS("<none>")) : rows.GetAsString(0);
        }
        catch (const wxSQLite3Exception& e)
        {
            return wxS("<error: ") + e.GetMessage() + wxS(">");
        }
    }
    bool Exec(const wxString& sql) { return dvsqltest::Exec(db, sql); }

    dvSQLiteDatabase db;

private:
    bool m_ok = false;
};

/// Gives the first test note of the file's stored index a kind this version
/// does not know ("late-note"), as the index of a newer version names kinds
/// of its own; the index stays whole.
inline void NameAKindOnlyANewerVersionKnows(const wxString& path)
{
    FileReader file(path);
    std::string index = file.Cell(wxS("ProjectIndex"), wxS("Data"), wxS("index")).bytes;
    const size_t at = index.find("test-note");
    ASSERT_NE(at, std::string::npos);
    index.replace(at, 9, "late-note");
    wxSQLite3Statement update = file.db.PrepareStatement(wxS("UPDATE ProjectIndex SET Data = ? WHERE Id = 'index';"));
    update.Bind(1, dvsqltest::Data(index), int(index.size()));
    ASSERT_EQ(update.ExecuteUpdate(), 1);
}

} // namespace dvsqlfile
