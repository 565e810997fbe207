// Covers components/src/richtextutils/richtextmiscobjects.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextmiscobjects.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextparagraph.h"

namespace
{

TEST(RichTextBookmarkObjectTemplateTest, InsertsABookmarkFieldBeforeTheGivenChild)
{
    wxRichTextSpecialObjectTemplates templates;
    wxRichTextParagraph para(wxS("text"));
    wxRichTextObject* text = para.GetChild(0);

    // No bookmark kind registered: nothing is inserted.
    EXPECT_EQ(wxRichTextBookmarkObjectTemplate::InsertBookmark(&templates, &para, wxS("intro"), text), nullptr);
    EXPECT_EQ(para.GetChildCount(), 1u);

    templates.AddObjectTemplate(new wxRichTextBookmarkObjectTemplate);
    EXPECT_NE(wxRichTextBuffer::FindFieldType(wxS("bookmark")), nullptr);
    EXPECT_EQ(wxRichTextBookmarkObjectTemplate::InsertBookmark(&templates, nullptr, wxS("intro"), text), nullptr);

    // The name goes in as given; making it a valid anchor is the caller's job.
    wxRichTextObject* bookmark =
        wxRichTextBookmarkObjectTemplate::InsertBookmark(&templates, &para, wxS("my intro"), text);
    ASSERT_NE(bookmark, nullptr);
    ASSERT_EQ(para.GetChildCount(), 2u);
    EXPECT_EQ(para.GetChild(0), bookmark);
    EXPECT_EQ(bookmark->GetParent(), &para);
    EXPECT_NE(dynamic_cast<wxRichTextField*>(bookmark), nullptr);
    EXPECT_FALSE(bookmark->IsTopLevel());
    EXPECT_TRUE(wxRichTextSpecialObject::IsSpecialObject(bookmark, wxS("bookmark")));
    EXPECT_EQ(bookmark->GetProperties().GetPropertyString(wxS("URL")), wxS("bookmark:my intro"));
    EXPECT_EQ(wxRichTextSpecialObject::GetBookmark(bookmark), wxS("my intro"));

    // With no child to go before, the bookmark goes to the front.
    wxRichTextObject* front = wxRichTextBookmarkObjectTemplate::InsertBookmark(&templates, &para, wxS("a"), nullptr);
    EXPECT_EQ(para.GetChild(0), front);
}

} // namespace
