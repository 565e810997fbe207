// Covers components/src/dovet/dvsqlobjects.cpp (custom objects, storage contexts and child lists)
#include "dvsqlstoragetestsupport.h"

using namespace dvsqlfile;
using dvcore::TestNote;

namespace {

class TestObject : public dvCustomObject
{
public:
    TestObject(const wxString& id, const wxString& data = wxEmptyString, dvDocument* parent = nullptr)
        : m_id(id), data(data), m_parent(parent)
    {
    }

    bool SaveStream(wxOutputStream& stream) override { return dvcore::WriteText(stream, data); }
    bool LoadStream(wxInputStream& stream) override
    {
        data = dvcore::ReadText(stream);
        return true;
    }
    wxString GetId() const override { return m_id; }
    wxString GetDataType() const override { return wxS("test-object"); }
    wxString GetTitle() const override { return wxS("Object ") + m_id; }
    void SetModified(bool modified) override { m_modified = modified; }
    bool GetModified() const override { return m_modified; }
    void SetLoaded(bool loaded) override { m_loaded = loaded; }
    bool GetLoaded() const override { return m_loaded; }
    dvDocument* GetParentDocument() const override { return m_parent; }

private:
    wxString m_id;

public:
    wxString data;

private:
    dvDocument* m_parent;
    bool m_modified = true;
    bool m_loaded = false;
};

} // namespace

TEST_F(SQLProjectTest, CustomObjectsLiveInTheirContextsTable)
{
    dvProject* project = Create(File());
    const dvStorageContext saved = project->GetStorageContext(dvSTORAGE_CONTEXT_SAVED);
    const dvStorageContext autoSaved = project->GetStorageContext(dvSTORAGE_CONTEXT_AUTOSAVE);
    EXPECT_EQ(saved.GetLocation(), wxS("ProjectObjects"));
    EXPECT_EQ(project->GetStorageContext(dvSTORAGE_CONTEXT_DEFAULT).GetLocation(), wxS("ProjectObjects"));
    EXPECT_EQ(autoSaved.GetLocation(), wxS("ProjectObjectsAutoSave"));

    // Ids are arbitrary text: quotes and column names must match exactly.
    const std::vector<wxString> ids = {wxS("it's \"quoted\""), wxS("Title"), wxS("x' OR '1'='1")};
    for (const wxString& id : ids)
    {
        TestObject object(id, wxS("data of ") + id);
        ASSERT_TRUE(object.Save(saved)) << id;
    }
    TestObject autoObject(ids[0], wxS("auto data"));
    ASSERT_TRUE(autoObject.Save(autoSaved));

    FileReader file(File());
    EXPECT_EQ(file.Count(wxS("ProjectObjects")), 3);
    EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("DataType"), ids[0]).bytes, "test-object");
    EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("Title"), ids[1]).bytes, "Object Title");
    EXPECT_EQ(file.Cell(wxS("ProjectObjectsAutoSave"), wxS("Data"), ids[0]).bytes, "auto data");
    EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("Thumbnail"), ids[0]).type, wxS("null"));

    for (const wxString& id : ids)
    {
        TestObject loaded(id);
        ASSERT_TRUE(loaded.Load(saved)) << id;
        EXPECT_EQ(loaded.data, wxS("data of ") + id);
        EXPECT_TRUE(loaded.GetLoaded());
        EXPECT_FALSE(loaded.GetModified());
    }
    TestObject updated(ids[2], wxS("changed"));
    ASSERT_TRUE(updated.Save(saved));
    EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("Data"), ids[2]).bytes, "changed");

    TestObject first(ids[0]);
    EXPECT_TRUE(first.Delete(saved));
    EXPECT_FALSE(first.Exists(saved));
    EXPECT_TRUE(first.Exists(autoSaved)); // only a recovery copies it over
    EXPECT_FALSE(first.Delete(saved));
    EXPECT_TRUE(log.Records().empty());
    EXPECT_FALSE(first.Load(saved)); // no row: no message
    EXPECT_TRUE(log.Records().empty());

    // A context naming anything but the object tables is refused.
    EXPECT_FALSE(first.Save(dvStorageContext(project, wxS("ProjectVariables"))));
    EXPECT_FALSE(first.Exists(dvStorageContext(project, wxS("ProjectObjects; DROP TABLE ProjectIndex"))));
    EXPECT_EQ(file.Count(wxS("ProjectIndex")), 1);
}

TEST_F(SQLProjectTest, ChildrenOfADocumentAreItsRowsChildren)
{
    dvProject* project = Create(File());
    TestNote* parent = AddNote(project, project->GetProjectRootNode(), wxS("Parent"));
    TestNote* one = AddNote(project, parent, wxS("One"));
    TestNote* two = AddNote(project, parent, wxS("Two"));
    AddNote(project, one, wxS("Grandchild"));

    wxArrayString names;
    names.Add(wxS("before"));
    ASSERT_TRUE(dvCustomObject::GetChildren(parent, names));
    names.Sort();
    wxArrayString expected;
    expected.Add(wxString::Format(wxS("%ld"), one->GetId()));
    expected.Add(wxString::Format(wxS("%ld"), two->GetId()));
    expected.Add(wxS("before"));
    expected.Sort();
    EXPECT_EQ(names, expected);
    EXPECT_EQ(parent->FindChildByUniqueId(wxString::Format(wxS("%ld"), two->GetId())), two);
}

TEST_F(SQLProjectTest, CustomObjectsAreFiledUnderTheirDocument)
{
    dvProject* project = Create(File());
    TestNote* saved = AddNote(project, project->GetProjectRootNode(), wxS("Saved"));
    ASSERT_TRUE(project->Save(dvSAVE_NO_PROMPT));
    ASSERT_TRUE(project->GetAddList().IsEmpty());
    const wxString savedKey = wxString::Format(wxS("%ld"), saved->GetId());
    const dvStorageContext context = project->GetStorageContext(dvSTORAGE_CONTEXT_SAVED);

    // The row names its document, and the document lists it among its
    // children; an object of no document has an empty parent.
    TestObject notes(wxS("notes-of-saved"), wxS("n"), saved);
    TestObject loose(wxS("loose"), wxS("l"));
    ASSERT_TRUE(notes.Save(context));
    ASSERT_TRUE(loose.Save(context));
    FileReader file(File());
    EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("ParentId"), wxS("notes-of-saved")).bytes, savedKey.ToStdString());
    EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("ParentId"), wxS("loose")).bytes, "");
    wxArrayString children;
    ASSERT_TRUE(dvCustomObject::GetChildren(saved, children));
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0], wxS("notes-of-saved"));
    // A document saved before is not new: its objects are not added.
    EXPECT_TRUE(project->GetAddList().IsEmpty());

    // An object of a document stored since the last index save goes on the
    // add list once, and goes with its document when the changes are
    // cancelled; the saved document's object stays.
    TestNote* fresh = AddNote(project, project->GetProjectRootNode(), wxS("Fresh"));
    const wxString freshKey = wxString::Format(wxS("%ld"), fresh->GetId());
    TestObject freshNotes(wxS("notes-of-fresh"), wxS("f"), fresh);
    ASSERT_TRUE(freshNotes.Save(context));
    freshNotes.data = wxS("f2");
    ASSERT_TRUE(freshNotes.Save(context));
    wxArrayString expected;
    expected.Add(freshKey);
    expected.Add(wxS("notes-of-fresh"));
    EXPECT_EQ(project->GetAddList(), expected);
    EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("ParentId"), wxS("notes-of-fresh")).bytes, freshKey.ToStdString());

    EXPECT_TRUE(project->CancelProjectIndexChanges());
    EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("Id"), wxS("notes-of-fresh")).type, wxS(""));
    EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("Id"), freshKey).type, wxS(""));
    EXPECT_EQ(file.Cell(wxS("ProjectObjects"), wxS("Data"), wxS("notes-of-saved")).bytes, "n");
    EXPECT_TRUE(log.Records().empty()) << log.All();
}
