// Covers components/src/richtextutils/richtextutilities_links.cpp

#include <gtest/gtest.h>

#include "richtextlinkstestsupport.h"

#include "richtextutils/richtextutilities.h"

#include "datautils/datautils.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextmodule.h"

namespace
{

using rtlinks::AddPara;
using rtlinks::Bookmark;
using rtlinks::ChildOf;
using rtlinks::Note;
using rtlinks::Object;
using rtlinks::TextRun;
using rtlinks::URLOf;

// ---- link repairs ----------------------------------------------------------

class RichTextLinkRepairTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxRichTextModuleInit();
        m_buffer.Clear();
    }

    rtlinks::KindsSetup m_kinds;
    wxRichTextBuffer m_buffer;
};

TEST_F(RichTextLinkRepairTest, RenamedFilesKeepTheirAnchors)
{
    struct Case
    {
        const char* before;
        const char* after;
    } const cases[] = {
        {"chapter1.xhtml#intro", "part1.xhtml#intro"},
        {"chapter1.xhtml", "part1.xhtml"},
        {"chapter1.xhtml#", "part1.xhtml"},
        {"chapter10.xhtml", "chapter10.xhtml"},
        {"chapter10.xhtml#intro", "chapter10.xhtml#intro"},
        {"http://example.com/chapter1.xhtml", "http://example.com/chapter1.xhtml"},
        {"#intro", "#intro"},
    };
    wxRichTextParagraph* para = AddPara(m_buffer, {TextRun(wxS("plain"))});
    for (const Case& c : cases)
        para->AppendChild(TextRun(wxS("x"), wxString::FromUTF8(c.before)));
    // A link inside a text box is repaired too.
    auto* box = new wxRichTextBox;
    box->Clear();
    wxRichTextObject* boxed = AddPara(*box, {TextRun(wxS("boxed"), wxS("chapter1.xhtml#n"))})->GetChild(0);
    AddPara(m_buffer, {box});

    wxGeneralPurposeStringHashMap fileMap;
    EXPECT_EQ(RichTextUtilities::FixBufferForChangedHTMLFiles(m_buffer, fileMap), 0);
    fileMap[wxS("chapter1.xhtml")] = wxS("part1.xhtml");
    EXPECT_EQ(RichTextUtilities::FixBufferForChangedHTMLFiles(m_buffer, fileMap), 4);
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
        EXPECT_EQ(URLOf(para->GetChild(i + 1)), wxString::FromUTF8(cases[i].after)) << cases[i].before;
    EXPECT_EQ(URLOf(boxed), wxS("part1.xhtml#n"));
    EXPECT_EQ(URLOf(para->GetChild(0)), wxString());
}

TEST_F(RichTextLinkRepairTest, RenamedFilesAreRepairedInsideANotesOwnBuffer)
{
    wxRichTextBuffer content;
    content.Clear();
    AddPara(content, {TextRun(wxS("see "), wxS("chapter1.xhtml#n1")), TextRun(wxS(" or "), wxS("chapter2.xhtml"))});
    wxRichTextField* note = Note(content);
    AddPara(m_buffer, {TextRun(wxS("text")), note});
    wxRichTextBuffer otherContent;
    otherContent.Clear();
    AddPara(otherContent, {TextRun(wxS("only "), wxS("chapter2.xhtml"))});
    wxRichTextField* untouched = Note(otherContent);
    // A note whose links need nothing keeps its stored form exactly.
    AddPara(m_buffer, {untouched});
    const wxString untouchedBefore = untouched->GetProperties().GetPropertyString(wxS("Content"));

    wxGeneralPurposeStringHashMap fileMap;
    fileMap[wxS("chapter1.xhtml")] = wxS("part1.xhtml");
    fileMap[wxS("other.xhtml")] = wxS("x.xhtml");
    EXPECT_EQ(RichTextUtilities::FixBufferForChangedHTMLFiles(m_buffer, fileMap), 1);

    wxRichTextBuffer repaired;
    rtlinks::ReadNote(note, repaired);
    EXPECT_EQ(URLOf(ChildOf(repaired, 0, 0)), wxS("part1.xhtml#n1"));
    EXPECT_EQ(URLOf(ChildOf(repaired, 0, 1)), wxS("chapter2.xhtml"));
    EXPECT_EQ(untouched->GetProperties().GetPropertyString(wxS("Content")), untouchedBefore);
}

TEST_F(RichTextLinkRepairTest, LinksTakeTheSpellingOfABookmarkThatMatchesIgnoringCase)
{
    wxRichTextParagraph* para = AddPara(m_buffer, {Bookmark(wxS("Intro")), TextRun(wxS("text"))});
    struct Case
    {
        const char* before;
        const char* after;
    } const cases[] = {
        {"#intro", "#Intro"},
        {"#INTRO;linkstyle:Note", "#Intro;linkstyle:Note"},
        {"#Intro", "#Intro"},
        {"#missing", "#missing"},
        {"#", "#"},
        {"intro", "intro"},
    };
    for (const Case& c : cases)
        para->AppendChild(TextRun(wxS("x"), wxString::FromUTF8(c.before)));
    // An older object with its link in an object URL.
    wxRichTextField* older = Object(wxS("link"), wxString());
    older->GetProperties().Clear();
    older->GetAttributes().SetURL(wxS("object:type='link';URL='#intro'"));
    para->AppendChild(older);

    EXPECT_EQ(RichTextUtilities::FixCaseInsensitiveLinks(m_buffer), 3);
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
        EXPECT_EQ(URLOf(para->GetChild(i + 2)), wxString::FromUTF8(cases[i].after)) << cases[i].before;
    EXPECT_EQ(wxRichTextSpecialObject::GetActualURL(older), wxS("#Intro"));
    EXPECT_EQ(wxRichTextSpecialObject(older->GetAttributes().GetURL()).GetName(), wxS("link"));
}

TEST_F(RichTextLinkRepairTest, AmongSpellingsThatDifferOnlyInCaseTheFirstIsTaken)
{
    const wxString upper = wxString::FromUTF8("\xC3\x84rger"); // Ärger
    const wxString lower = wxString::FromUTF8("\xC3\xA4rger"); // ärger
    AddPara(m_buffer, {Bookmark(wxS("Intro")), Bookmark(wxS("INTRO")), Bookmark(upper)});
    wxRichTextParagraph* links = AddPara(m_buffer, {TextRun(wxS("a"), wxS("#intro")), TextRun(wxS("b"), wxS("#INTRO")),
                                                    TextRun(wxS("c"), wxS("#iNTRO")), TextRun(wxS("d"), wxS("#") + lower)});

    EXPECT_EQ(RichTextUtilities::FixCaseInsensitiveLinks(m_buffer), 3);
    EXPECT_EQ(URLOf(links->GetChild(0)), wxS("#Intro"));
    EXPECT_EQ(URLOf(links->GetChild(1)), wxS("#INTRO")); // exact: left alone
    EXPECT_EQ(URLOf(links->GetChild(2)), wxS("#Intro"));
    EXPECT_EQ(URLOf(links->GetChild(3)), wxS("#") + upper);
}

TEST_F(RichTextLinkRepairTest, BookmarksAreCollectedOnceInOrderAcrossNotesAndBoxes)
{
    wxRichTextBuffer content;
    content.Clear();
    AddPara(content, {Bookmark(wxS("NoteMark")), TextRun(wxS("back"), wxS("#intro"))});
    wxRichTextField* note = Note(content);

    wxRichTextField* withId = Object(wxS("ref"), wxString());
    withId->GetProperties().SetProperty(wxS("Id"), wxS("Ref1"));
    auto* box = new wxRichTextBox;
    box->Clear();
    AddPara(*box, {Bookmark(wxS("Boxed"))});
    AddPara(m_buffer, {Bookmark(wxS("Intro")), Bookmark(wxS("Intro")), withId, TextRun(wxS("span"), wxS("a.xhtml;bookmark:Span")),
                       note, box});
    wxRichTextParagraph* links = AddPara(m_buffer, {TextRun(wxS("a"), wxS("#notemark")), TextRun(wxS("b"), wxS("#boxed")),
                                                    TextRun(wxS("c"), wxS("#ref1")), TextRun(wxS("d"), wxS("#span"))});

    wxArrayString bookmarks;
    RichTextUtilities::FixCaseInsensitiveLinksGetBookmarks(m_buffer, bookmarks);
    EXPECT_EQ(DataUtilities::ArrayToString(bookmarks, wxS(",")), wxS("Intro,Ref1,Span,NoteMark,Boxed"));

    EXPECT_EQ(RichTextUtilities::FixCaseInsensitiveLinksHelper(m_buffer, bookmarks), 5);
    EXPECT_EQ(URLOf(links->GetChild(0)), wxS("#NoteMark"));
    EXPECT_EQ(URLOf(links->GetChild(1)), wxS("#Boxed"));
    EXPECT_EQ(URLOf(links->GetChild(2)), wxS("#Ref1"));
    EXPECT_EQ(URLOf(links->GetChild(3)), wxS("#Span"));
    // The link inside the note was repaired in its own buffer and stored back.
    wxRichTextBuffer repaired;
    rtlinks::ReadNote(note, repaired);
    EXPECT_EQ(URLOf(ChildOf(repaired, 0, 1)), wxS("#Intro"));
}

TEST_F(RichTextLinkRepairTest, ParagraphIdIsABookmarkThatLinksMayAlreadyMatch)
{
    // Before the fix: the paragraph's own "Id" was not collected, so a
    // correct link to it was sent to the object bookmark "Intro".
    AddPara(m_buffer, {Bookmark(wxS("Intro"))});
    AddPara(m_buffer, {TextRun(wxS("target"))})->GetProperties().SetProperty(wxS("Id"), wxS("intro"));
    wxRichTextParagraph* links = AddPara(m_buffer, {TextRun(wxS("a"), wxS("#intro")), TextRun(wxS("b"), wxS("#INTRO"))});

    EXPECT_EQ(RichTextUtilities::FixCaseInsensitiveLinks(m_buffer), 1);
    EXPECT_EQ(URLOf(links->GetChild(0)), wxS("#intro"));
    EXPECT_EQ(URLOf(links->GetChild(1)), wxS("#Intro"));
}

// ---- fields and tags -------------------------------------------------------

TEST_F(RichTextLinkRepairTest, TagsSpanParagraphsWhenTheirParentsDiffer)
{
    wxRichTextField* start = Object(wxS("element"), wxString());
    wxRichTextField* sameEnd = Object(wxS("element"), wxString());
    wxRichTextField* laterEnd = Object(wxS("element"), wxString());
    AddPara(m_buffer, {start, TextRun(wxS("text")), sameEnd});
    AddPara(m_buffer, {laterEnd});

    EXPECT_FALSE(RichTextUtilities::TagsEncloseMultipleParagraphs(start, sameEnd));
    EXPECT_TRUE(RichTextUtilities::TagsEncloseMultipleParagraphs(start, laterEnd));
    EXPECT_FALSE(RichTextUtilities::TagsEncloseMultipleParagraphs(nullptr, laterEnd));
    EXPECT_FALSE(RichTextUtilities::TagsEncloseMultipleParagraphs(start, nullptr));
}

TEST_F(RichTextLinkRepairTest, NamedFieldsBecomeTextInTheirPlace)
{
    wxRichTextField* unnamed = new wxRichTextField(wxS("footnote"));
    auto* box = new wxRichTextBox;
    box->Clear();
    AddPara(*box, {TextRun(wxS("in box ")), Object(wxS("bookmark"), wxS("bookmark:b"))});
    wxRichTextPlainText* before = TextRun(wxS("See"));
    before->GetAttributes().SetFontWeight(wxFONTWEIGHT_BOLD);
    AddPara(m_buffer, {before, Object(wxS("footnote"), wxString()), TextRun(wxS("end")), unnamed});
    AddPara(m_buffer, {box});
    m_buffer.UpdateRanges();

    EXPECT_TRUE(RichTextUtilities::MakeTextFriendly(m_buffer));

    auto* para = dynamic_cast<wxRichTextParagraph*>(m_buffer.GetChild(0));
    ASSERT_EQ(para->GetChildCount(), 4u);
    auto* replaced = dynamic_cast<wxRichTextPlainText*>(para->GetChild(1));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->GetText(), wxS("(footnote)"));
    EXPECT_TRUE(replaced->GetAttributes().IsDefault());
    EXPECT_EQ(para->GetChild(3), unnamed);
    auto* boxed = dynamic_cast<wxRichTextPlainText*>(ChildOf(*box, 0, 1));
    ASSERT_NE(boxed, nullptr);
    EXPECT_EQ(boxed->GetText(), wxS("(bookmark)"));
    // Positions follow the new text.
    EXPECT_EQ(replaced->GetRange(), wxRichTextRange(3, 12));
}

} // namespace
