// Covers components/src/richtextutils/richtextutilities_bookmarks.cpp

#include <gtest/gtest.h>

#include "richtextlinkstestsupport.h"

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtexttable.h"

#include "datautils/datautils.h"

#include <memory>

namespace
{

using rtlinks::AddPara;
using rtlinks::Bookmark;
using rtlinks::Object;
using rtlinks::TextRun;

class RichTextBookmarksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxRichTextModuleInit();
        m_buffer.Clear();
    }

    static wxRichTextField* Reference(const wxString& id)
    {
        wxRichTextField* ref = Object(wxS("ref"), wxString());
        ref->GetProperties().SetProperty(wxS("Id"), id);
        return ref;
    }

    rtlinks::KindsSetup m_kinds;
    wxRichTextBuffer m_buffer;
};

TEST_F(RichTextBookmarksTest, ParagraphIdComesBeforeObjectsAndReferencesAreFlagged)
{
    struct Case
    {
        const char* what;
        wxRichTextParagraph* para;
        const char* first;
        bool isReference;
        const char* all;
    };
    wxRichTextParagraph* withId = AddPara(m_buffer, {TextRun(wxS("a")), Bookmark(wxS("b1")), Bookmark(wxS("b1"))});
    withId->GetProperties().SetProperty(wxS("Id"), wxS("top"));
    const Case cases[] = {
        {"Id wins over objects", withId, "top", false, "top,b1,b1"},
        {"reference first", AddPara(m_buffer, {TextRun(wxS("a")), Reference(wxS("note-1")), Bookmark(wxS("b2"))}),
         "note-1", true, "note-1,b2"},
        {"bookmark before reference", AddPara(m_buffer, {Bookmark(wxS("b3")), Reference(wxS("note-2"))}), "b3", false,
         "b3,note-2"},
        {"link run naming a bookmark", AddPara(m_buffer, {TextRun(wxS("x"), wxS("other.xhtml;bookmark:span"))}), "span",
         false, "span"},
        {"nothing", AddPara(m_buffer, {TextRun(wxS("plain"), wxS("#elsewhere"))}), "", false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        bool isReference = !c.isReference; // must be overwritten
        EXPECT_EQ(RichTextUtilities::FindBookmark(c.para, isReference), wxString(c.first));
        EXPECT_EQ(isReference, c.isReference);
        EXPECT_EQ(DataUtilities::ArrayToString(RichTextUtilities::FindBookmarks(c.para), wxS(",")), wxString(c.all));
    }

    EXPECT_TRUE(RichTextUtilities::HasBookmark(withId, wxS("b1")));
    EXPECT_FALSE(RichTextUtilities::HasBookmark(withId, wxS("B1")));
    bool isReference = true;
    EXPECT_EQ(RichTextUtilities::FindBookmark(nullptr, isReference), wxString());
    EXPECT_FALSE(isReference);
}

TEST_F(RichTextBookmarksTest, FirstBookmarkIsFoundInNestedContainers)
{
    EXPECT_EQ(RichTextUtilities::FindFirstBookmark(m_buffer), wxString());

    AddPara(m_buffer, {TextRun(wxS("no bookmark"))});
    auto* box = new wxRichTextBox;
    box->Clear();
    AddPara(*box, {TextRun(wxS("in a box")), Bookmark(wxS("inner"))});
    AddPara(m_buffer, {box});
    AddPara(m_buffer, {TextRun(wxS("later"))})->GetProperties().SetProperty(wxS("Id"), wxS("later"));
    m_buffer.UpdateRanges();

    EXPECT_EQ(RichTextUtilities::FindFirstBookmark(m_buffer), wxS("inner"));
}

TEST_F(RichTextBookmarksTest, BookmarkObjectNameIsTheBookmarkPartOfItsURL)
{
    EXPECT_EQ(RichTextUtilities::GetBookmarkForBookmarkObject(nullptr), wxString());
    std::unique_ptr<wxRichTextField> bookmark(Object(wxS("bookmark"), wxS("http://example.com;bookmark:intro")));
    EXPECT_EQ(RichTextUtilities::GetBookmarkForBookmarkObject(bookmark.get()), wxS("intro"));

    // Not a bookmark object, though its URL names a bookmark.
    std::unique_ptr<wxRichTextField> link(Object(wxS("link"), wxS("bookmark:intro")));
    EXPECT_EQ(RichTextUtilities::GetBookmarkForBookmarkObject(link.get()), wxString());

    // An "Id" is a bookmark of the object, but not its bookmark name.
    std::unique_ptr<wxRichTextField> withId(Object(wxS("bookmark"), wxS("chapter2.xhtml")));
    withId->GetProperties().SetProperty(wxS("Id"), wxS("id1"));
    EXPECT_EQ(RichTextUtilities::GetBookmarkForBookmarkObject(withId.get()), wxString());
}

TEST_F(RichTextBookmarksTest, UniqueBookmarkGoesBeforeTheFirstText)
{
    EXPECT_FALSE(RichTextUtilities::InsertUniqueBookmark(m_buffer, wxS("start")));

    wxRichTextParagraph* para = AddPara(m_buffer, {TextRun(wxS("Hello"))});
    m_buffer.UpdateRanges();
    const long endBefore = m_buffer.GetOwnRange().GetEnd();

    ASSERT_TRUE(RichTextUtilities::InsertUniqueBookmark(m_buffer, wxS("start")));
    ASSERT_EQ(para->GetChildCount(), 2u);
    EXPECT_EQ(RichTextUtilities::GetBookmarkForBookmarkObject(para->GetChild(0)), wxS("start"));
    EXPECT_EQ(m_buffer.GetOwnRange().GetEnd(), endBefore + 1);

    bool isReference = false;
    EXPECT_EQ(RichTextUtilities::FindBookmark(para, isReference), wxS("start"));
}

TEST_F(RichTextBookmarksTest, UniqueBookmarkInLeadingTableGoesIntoFirstShownNonEmptyCell)
{
    auto* table = new wxRichTextTable;
    ASSERT_TRUE(table->CreateTable(2, 2));
    table->GetCell(0, 0)->Show(false);
    table->GetCell(0, 1)->Clear();
    wxRichTextCell* target = table->GetCell(1, 0);
    target->Clear();
    wxRichTextParagraph* cellPara = AddPara(*target, {TextRun(wxS("cell text"))});
    wxRichTextParagraph* holder = AddPara(m_buffer, {table});
    AddPara(m_buffer, {TextRun(wxS("after"))});
    m_buffer.UpdateRanges();

    ASSERT_TRUE(RichTextUtilities::InsertUniqueBookmark(m_buffer, wxS("table-start")));
    ASSERT_EQ(cellPara->GetChildCount(), 2u);
    EXPECT_EQ(RichTextUtilities::GetBookmarkForBookmarkObject(cellPara->GetChild(0)), wxS("table-start"));
    EXPECT_EQ(holder->GetChildCount(), 1u);
    EXPECT_EQ(RichTextUtilities::FindFirstBookmark(m_buffer), wxS("table-start"));
}

TEST_F(RichTextBookmarksTest, UniqueBookmarkWithoutBookmarkKindReportsFailure)
{
    // Before the fix: true was returned although no bookmark was inserted.
    wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates()->Clear();
    wxRichTextParagraph* para = AddPara(m_buffer, {TextRun(wxS("Hello"))});
    EXPECT_FALSE(RichTextUtilities::InsertUniqueBookmark(m_buffer, wxS("start")));
    EXPECT_EQ(para->GetChildCount(), 1u);
}

} // namespace
