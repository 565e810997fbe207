// Covers components/src/dovet/dvprojectindex.cpp
#include "dvcoretestsupport.h"

#include "dovet/dvattributes.h"

#include <wx/datstrm.h>
#include <wx/log.h>

namespace {

using namespace dvcore;
using Attributes = std::vector<wxVariant>;

// Little-endian fields, as the records lay them out.
struct Bytes
{
    std::string data;
    Bytes& I32(wxInt32 value)
    {
        for (int i = 0; i < 4; ++i)
            data += char((wxUint32(value) >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes& Str(const std::string& text)
    {
        I32(wxInt32(text.size()));
        data += text;
        return *this;
    }
    Bytes& Long(const std::string& name, wxInt32 value) { return Str(name).I32(1).I32(value); }
    Bytes& Text(const std::string& name, const std::string& value) { return Str(name).I32(3).Str(value); }
    Bytes& End() { return Text("END", "END"); }
};

std::string WriteIndex(const wxString& header, const Attributes& project, const std::vector<Attributes>& documents)
{
    wxMemoryOutputStream out;
    wxDataOutputStream data(out);
    data.WriteString(header);
    for (const wxVariant& value : project)
        dvWriteAttributeValue(value, data);
    dvWriteAttributeEnd(data);
    for (const Attributes& document : documents)
    {
        for (const wxVariant& value : document)
            dvWriteAttributeValue(value, data);
        dvWriteAttributeEnd(data);
    }
    return kovel::test::ByteStringOf(out);
}

Attributes Doc(long id, long parent, const wxString& type, const wxString& title)
{
    return {wxVariant(title, wxS("title")), wxVariant(id, wxS("id")), wxVariant(type, wxS("type")),
            wxVariant(parent, wxS("parent"))};
}

std::string SaveIndexBytes(dvProject* project)
{
    wxMemoryOutputStream out;
    wxDataOutputStream data(out);
    EXPECT_TRUE(project->SaveIndex(out, data));
    return kovel::test::ByteStringOf(out);
}

bool ReadIndex(dvProject* project, const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return project->ReadIndexBinary(in);
}

class DvProjectIndexTest : public CoreTest
{
protected:
    // Reads damaged bytes into a fresh project: the read must fail and leave
    // both trees empty and no document alive.
    /// Only a whole index naming a kind this version lacks counts as written
    /// by a newer version; anything else refused is damage.
    void ExpectRefused(const std::string& bytes, const std::string& what, bool fromNewerVersion = false)
    {
        const int live = LiveNotes();
        dvProject* project = NewProject();
        {
            wxLogNull quiet;
            EXPECT_FALSE(ReadIndex(project, bytes)) << what;
        }
        EXPECT_EQ(project->IsIndexFromNewerVersion(), fromNewerVersion) << what;
        EXPECT_TRUE(project->GetProjectRootNode()->GetChildren().IsEmpty()) << what;
        EXPECT_TRUE(project->GetDataRootNode()->GetChildren().IsEmpty()) << what;
        EXPECT_EQ(LiveNotes(), live) << what;
        Forget(project);
        delete project;
    }
};

TEST_F(DvProjectIndexTest, NewProjectIndexBytes)
{
    dvProject* project = NewProject(wxS("/b/Story.book"));
    Bytes expected;
    expected.Str("dovet-utf8")
        .Long("name_counter", 3)
        .Text("html_path", "")
        .Text("title", "")
        .Text("author", "")
        .Text("description", "")
        .Long("doc_count", 2)
        .End();
    // The data root node first, then the project root node.
    expected.Text("title", "").Long("id", 3).Text("type", "data-document").Text("filename", "")
        .Text("icon-name", "").Long("owns-file", 1).Long("title-mode", 0).Long("parent", 0).Long("locked", 0).End();
    expected.Text("title", "Story").Long("id", 2).Text("type", "root-document").Text("filename", "")
        .Text("icon-name", "project").Long("owns-file", 1).Long("title-mode", 0).Long("parent", 0)
        .Long("locked", 1).End();
    EXPECT_EQ(SaveIndexBytes(project), expected.data);
    EXPECT_TRUE(project->GetProjectFileWritten());
}

TEST_F(DvProjectIndexTest, RoundTripRebuildsBothTreesInOrder)
{
    dvProject* source = NewProject();
    source->SetTitle(wxString::FromUTF8("Caf\xC3\xA9 stories"));
    source->SetAuthor(wxS("A. Writer"));
    dvDocument* root = source->GetProjectRootNode();
    TestNote* part1 = AddNote(source, root, wxS("Part 1"));
    AddNote(source, part1, wxString::FromUTF8("\xE2\x80\x9CQuoted\xE2\x80\x9D"))->rating = 2.75;
    AddNote(source, part1, wxS("Second"));
    AddNote(source, root, wxS("Part 2"))->SetFilename(wxS("doc-7.txt"));
    AddNote(source, source->GetDataRootNode(), wxS("Hidden data"));
    const std::string bytes = SaveIndexBytes(source);

    dvProject* copy = NewProject();
    ASSERT_TRUE(ReadIndex(copy, bytes));
    EXPECT_EQ(copy->GetTitle(), source->GetTitle());
    EXPECT_EQ(copy->GetAuthor(), wxS("A. Writer"));
    EXPECT_EQ(copy->GetNameCounter(), source->GetNameCounter());
    EXPECT_EQ(ChildTitles(copy->GetProjectRootNode()), (std::vector<wxString>{wxS("Part 1"), wxS("Part 2")}));
    EXPECT_EQ(ChildTitles(copy->GetDataRootNode()), std::vector<wxString>{wxS("Hidden data")});
    dvDocument* readPart1 = copy->GetProjectRootNode()->GetChildren().GetFirst()->GetData();
    EXPECT_EQ(readPart1->GetId(), part1->GetId());
    EXPECT_EQ(readPart1->GetProject(), copy);
    EXPECT_FALSE(readPart1->IsLoaded());
    ASSERT_EQ(ChildTitles(readPart1).size(), 2u);
    auto* quoted = dynamic_cast<TestNote*>(readPart1->GetChildren().GetFirst()->GetData());
    ASSERT_NE(quoted, nullptr);
    EXPECT_EQ(quoted->GetName(), wxString::FromUTF8("\xE2\x80\x9CQuoted\xE2\x80\x9D"));
    EXPECT_DOUBLE_EQ(quoted->rating, 2.75);
    EXPECT_EQ(quoted->GetTypeName(), wxS("test-note"));
    EXPECT_EQ(copy->FindDocumentForFilename(wxS("doc-7.txt"))->GetName(), wxS("Part 2"));

    // Written again, the index is the same bytes.
    EXPECT_EQ(SaveIndexBytes(copy), bytes);
}

TEST_F(DvProjectIndexTest, OlderIndexesReadLatin1AndOldFolders)
{
    Bytes old;
    old.Str("dovet").Long("doc_count", 3).End();
    old.Text("title", "Root").Long("id", 2).Text("type", "root-document").Long("parent", 0).End();
    old.Text("title", "Caf\xE9").Long("id", 10).Text("type", "test-note").Long("parent", 2).End();
    old.Text("title", "Folder").Long("id", 11).Text("type", "folder-document").Long("parent", 2).End();
    dvProject* project = NewProject();
    ASSERT_TRUE(ReadIndex(project, old.data));
    const dvDocumentList& children = project->GetProjectRootNode()->GetChildren();
    ASSERT_EQ(children.GetCount(), 2u);
    EXPECT_EQ(children.GetFirst()->GetData()->GetName(), wxString::FromUTF8("Caf\xC3\xA9"));
    EXPECT_EQ(children.GetLast()->GetData()->GetTypeName(), wxS("html-folder-document"));
    // The counter never lags behind the identifiers read.
    EXPECT_EQ(project->AllocateNewId(), 12);
}

TEST_F(DvProjectIndexTest, ChildBeforeParentStillLinksAndMissingCountReadsNothing)
{
    const std::string bytes =
        WriteIndex(wxS("dovet-utf8"), {wxVariant(4L, wxS("doc_count"))},
                   {Doc(21, 20, wxS("test-note"), wxS("child")), Doc(2, 0, wxS("root-document"), wxS("R")),
                    Doc(20, 2, wxS("test-note"), wxS("parent")), Doc(3, 0, wxS("data-document"), wxS(""))});
    dvProject* project = NewProject();
    ASSERT_TRUE(ReadIndex(project, bytes));
    ASSERT_EQ(ChildTitles(project->GetProjectRootNode()), std::vector<wxString>{wxS("parent")});
    EXPECT_EQ(ChildTitles(project->GetProjectRootNode()->GetChildren().GetFirst()->GetData()),
              std::vector<wxString>{wxS("child")});

    dvProject* empty = NewProject();
    EXPECT_TRUE(ReadIndex(empty, WriteIndex(wxS("dovet-utf8"), {}, {Doc(5, 2, wxS("test-note"), wxS("x"))})));
    EXPECT_TRUE(empty->GetProjectRootNode()->GetChildren().IsEmpty());
}

TEST_F(DvProjectIndexTest, DamagedIndexesAreRefusedAndFreed)
{
    const auto index = [](std::vector<Attributes> docs) {
        docs.insert(docs.begin(), Doc(2, 0, wxS("root-document"), wxS("R")));
        return WriteIndex(wxS("dovet-utf8"), {wxVariant(long(docs.size()), wxS("doc_count"))}, docs);
    };
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"unknown document type", index({Doc(5, 2, wxS("test-note"), wxS("a")), Doc(6, 2, wxS("no-such-kind"), wxS("b"))})},
        {"missing parent", index({Doc(5, 2, wxS("test-note"), wxS("a")), Doc(6, 99, wxS("test-note"), wxS("b"))})},
        {"parents in a circle", index({Doc(5, 6, wxS("test-note"), wxS("a")), Doc(6, 5, wxS("test-note"), wxS("b"))})},
        {"identifier used twice", index({Doc(5, 2, wxS("test-note"), wxS("a")), Doc(5, 2, wxS("test-note"), wxS("b"))})},
        {"identifier not a number", index({{wxVariant(wxS("five"), wxS("id")), wxVariant(wxS("test-note"), wxS("type")),
                                            wxVariant(2L, wxS("parent"))}})},
        {"negative count", WriteIndex(wxS("dovet-utf8"), {wxVariant(-1L, wxS("doc_count"))}, {})},
        {"count beyond the records", WriteIndex(wxS("dovet-utf8"), {wxVariant(1000000L, wxS("doc_count"))},
                                                {Doc(2, 0, wxS("root-document"), wxS("R"))})},
        {"empty stream", std::string()},
    };
    std::vector<Attributes> chain;
    for (long i = 0; i < 300; ++i)
        chain.push_back(Doc(100 + i, i == 0 ? 2 : 99 + i, wxS("test-note"), wxS("deep")));
    cases.push_back({"tree too deep", index(chain)});

    // An unknown type code and a string count far beyond the stream.
    Bytes badCode;
    badCode.Str("dovet-utf8").Long("doc_count", 1).End().Str("title").I32(9).I32(0);
    cases.push_back({"unknown type code", badCode.data});
    Bytes hugeString;
    hugeString.Str("dovet-utf8").Long("doc_count", 1).End().Str("title").I32(3).I32(wxInt32(0xFFFFFFF0u)).Str("x");
    cases.push_back({"huge string", hugeString.data});

    for (const Case& c : cases)
        ExpectRefused(c.bytes, c.what, c.what == std::string("unknown document type"));
}

TEST_F(DvProjectIndexTest, EveryTruncationOfAValidIndexIsRefused)
{
    dvProject* source = NewProject();
    TestNote* part = AddNote(source, source->GetProjectRootNode(), wxS("Part"));
    AddNote(source, part, wxS("Chapter"))->rating = 1.5;
    const std::string bytes = SaveIndexBytes(source);
    for (size_t length = 0; length < bytes.size(); ++length)
        ExpectRefused(bytes.substr(0, length), "cut at " + std::to_string(length));
}

} // namespace
