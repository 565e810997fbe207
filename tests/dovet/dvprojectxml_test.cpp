// Covers components/src/dovet/dvprojectxml.cpp
#include "dvcoretestsupport.h"

#include <wx/log.h>

namespace {

using namespace dvcore;

std::string SaveXML(dvProject* project)
{
    wxMemoryOutputStream out;
    EXPECT_TRUE(project->SaveIndexXML(out));
    return kovel::test::ByteStringOf(out);
}

bool ReadXML(dvProject* project, const std::string& text)
{
    wxMemoryInputStream in(text.data(), text.size());
    wxLogNull quiet;
    return project->ReadIndexXML(in);
}

class DvProjectXMLTest : public CoreTest
{
};

TEST_F(DvProjectXMLTest, WritesTheDocumentedLayout)
{
    dvProject* project = NewProject(wxS("/b/Story.book"));
    project->SetTitle(wxS("Tom & \"Jerry\""));
    TestNote* note = AddNote(project, project->GetProjectRootNode(), wxS("N"));
    note->rating = 0.1;
    const std::string xml = SaveXML(project);

    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tarrow-project version=\"1.0.0.0\" xmlns=", 0),
              0u);
    EXPECT_NE(xml.find("\n  <header>\n    <long name=\"name_counter\">4</long>"), std::string::npos);
    EXPECT_NE(xml.find("<string name=\"title\">\"Tom &amp; &quot;Jerry&quot;\"</string>"), std::string::npos);
    EXPECT_EQ(xml.find("doc_count"), std::string::npos);
    EXPECT_EQ(xml.find("name=\"parent\""), std::string::npos);
    EXPECT_NE(xml.find("\n  <data>\n    <document>\n      <string name=\"title\">\"\"</string>"), std::string::npos);
    EXPECT_NE(xml.find("\n      <document>\n        <string name=\"title\">\"N\"</string>"), std::string::npos);
    EXPECT_NE(xml.find("<double name=\"rating\">0.1</double>"), std::string::npos);
    EXPECT_NE(xml.find("<long name=\"locked\">0</long>"), std::string::npos);
    EXPECT_EQ(xml.substr(xml.size() - 20), "\n\n</tarrow-project>\n");
}

TEST_F(DvProjectXMLTest, RoundTripKeepsTreeTitlesAndValues)
{
    dvProject* source = NewProject();
    source->SetTitle(wxS("\"Quoted\" & <tagged>"));
    source->SetDescription(wxString::FromUTF8("\xE2\x80\x94 d\xC3\xA9j\xC3\xA0 vu"));
    dvDocument* root = source->GetProjectRootNode();
    TestNote* part = AddNote(source, root, wxS("\"Part\""));
    AddNote(source, part, wxS("Child"))->rating = 1e-300;
    AddNote(source, root, wxS(" spaced "))->SetTitleMode(5);
    AddNote(source, source->GetDataRootNode(), wxS("data"));

    dvProject* copy = NewProject();
    ASSERT_TRUE(ReadXML(copy, SaveXML(source)));
    EXPECT_EQ(copy->GetTitle(), source->GetTitle());
    EXPECT_EQ(copy->GetDescription(), source->GetDescription());
    EXPECT_EQ(copy->GetNameCounter(), source->GetNameCounter());
    EXPECT_EQ(ChildTitles(copy->GetProjectRootNode()), (std::vector<wxString>{wxS("\"Part\""), wxS(" spaced ")}));
    EXPECT_EQ(ChildTitles(copy->GetDataRootNode()), std::vector<wxString>{wxS("data")});
    dvDocument* readPart = copy->GetProjectRootNode()->GetChildren().GetFirst()->GetData();
    EXPECT_EQ(readPart->GetId(), part->GetId());
    auto* child = dynamic_cast<TestNote*>(readPart->GetChildren().GetFirst()->GetData());
    ASSERT_NE(child, nullptr);
    EXPECT_DOUBLE_EQ(child->rating, 1e-300);
    EXPECT_EQ(child->GetParent(), readPart);
    EXPECT_EQ(copy->GetProjectRootNode()->GetChildren().GetLast()->GetData()->GetTitleMode(), 5);
}

TEST_F(DvProjectXMLTest, OtherEncodingsAndUnknownNames)
{
    dvProject* source = NewProject();
    source->SetTitle(wxString::FromUTF8("Caf\xC3\xA9"));
    source->SetXmlEncoding(wxS("ISO-8859-1"));
    const std::string latin = SaveXML(source);
    EXPECT_NE(latin.find("encoding=\"ISO-8859-1\""), std::string::npos);
    EXPECT_NE(latin.find("\"Caf\xE9\""), std::string::npos);
    dvProject* copy = NewProject();
    ASSERT_TRUE(ReadXML(copy, latin));
    EXPECT_EQ(copy->GetTitle(), source->GetTitle());

    source->SetXmlEncoding(wxS("<System>"));
    EXPECT_NE(SaveXML(source).find("encoding=\"UTF-8\""), std::string::npos);

    source->SetXmlEncoding(wxS("no-such-encoding"));
    wxMemoryOutputStream out;
    {
        wxLogNull quiet;
        EXPECT_FALSE(source->SaveIndexXML(out));
    }
    EXPECT_EQ(out.GetLength(), 0);
}

TEST_F(DvProjectXMLTest, ReaderSkipsWhatItDoesNotKnow)
{
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<tarrow-project version=\"9\"><header>"
        "<string name=\"title\">\"T\"\n</string><colour name=\"x\">red</colour><bool name=\"b\">1</bool>"
        "</header><extra/>"
        "<documents><document><string name=\"type\">\"root-document\"</string>"
        "<string name=\"title\">\"Root\"</string>"
        "<document><string name=\"type\">\"unknown-kind\"</string>"
        "  <document><string name=\"type\">\"test-note\"</string></document></document>"
        "<document><string name=\"title\">\"no type\"</string></document>"
        "<document><string name=\"type\">\"folder-document\"</string>"
        "<string name=\"title\">\"<![CDATA[a]]>b\"</string><long name=\"id\">40</long></document>"
        "</document><document><string name=\"type\">\"test-note\"</string></document></documents>"
        "</tarrow-project>";
    dvProject* project = NewProject();
    ASSERT_TRUE(ReadXML(project, xml));
    EXPECT_EQ(project->GetTitle(), wxS("T")); // one trailing line feed dropped
    const dvDocumentList& children = project->GetProjectRootNode()->GetChildren();
    ASSERT_EQ(children.GetCount(), 1u); // unknown kinds with their children, and untyped ones, skipped
    dvDocument* folder = children.GetFirst()->GetData();
    EXPECT_EQ(folder->GetTypeName(), wxS("text-folder-document"));
    EXPECT_EQ(folder->GetName(), wxS("ab"));
    EXPECT_GE(project->AllocateNewId(), 41);
}

TEST_F(DvProjectXMLTest, MalformedOrHostileFilesAreRefused)
{
    std::string deep = "<tarrow-project><documents>";
    for (int i = 0; i < 300; ++i)
        deep += "<document>";
    const std::string cases[] = {
        "",
        "not xml at all",
        "<?xml version=\"1.0\"?><other-root/>",
        "<tarrow-project><header>",
        "<?xml version=\"1.0\"?><!DOCTYPE tarrow-project [<!ENTITY a \"aaaa\">]><tarrow-project/>",
        deep,
    };
    for (const std::string& text : cases)
    {
        dvProject* project = NewProject();
        EXPECT_FALSE(ReadXML(project, text)) << text.substr(0, 60);
        EXPECT_TRUE(project->GetProjectRootNode()->GetChildren().IsEmpty());
    }
}

} // namespace
