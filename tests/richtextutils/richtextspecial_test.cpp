// Covers components/src/richtextutils/richtextspecial.cpp

#include <gtest/gtest.h>

#include "richtext/richtextfield.h"
#include "richtext/richtextparagraph.h"
#include "richtextutils/richtextspecial.h"

namespace {

TEST(RichTextSpecialObjectTest, ObjectURLsParseAndRoundTrip)
{
    wxRichTextSpecialObject bookmark(wxS("object:type='bookmark';URL='chapter2'"));
    EXPECT_TRUE(bookmark.IsValid());
    EXPECT_EQ("bookmark", bookmark.GetName());
    EXPECT_EQ("chapter2", bookmark.GetProperty(wxS("URL")));

    // Escapes, spaces around names and a missing closing apostrophe.
    wxRichTextSpecialObject quoted(wxS("object: type = 'note'; Text='it\\'s \\\\ here';Tail='open"));
    ASSERT_TRUE(quoted.IsValid());
    EXPECT_EQ("it's \\ here", quoted.GetProperty(wxS("Text")));
    EXPECT_EQ("open", quoted.GetProperty(wxS("Tail")));
    wxRichTextSpecialObject again(quoted.CreateURL());
    EXPECT_EQ("note", again.GetName());
    EXPECT_EQ(quoted.GetProperty(wxS("Text")), again.GetProperty(wxS("Text")));

    EXPECT_TRUE(wxRichTextSpecialObject(wxS("object:")).IsValid());
    EXPECT_FALSE(wxRichTextSpecialObject(wxS("object:='x'")).IsValid());
    EXPECT_FALSE(wxRichTextSpecialObject(wxS("http://example.com")).IsValid());

    wxRichTextSpecialObject named;
    named.SetName(wxS("rule"));
    EXPECT_EQ("object:type='rule'", named.CreateURL());
}

TEST(RichTextSpecialObjectTest, ObjectsInBothForms)
{
    wxRichTextField field(wxS("bookmark"));
    field.GetProperties().SetProperty(wxS("object-name"), wxS("bookmark"));
    field.GetProperties().SetProperty(wxS("URL"), wxS("intro"));
    EXPECT_TRUE(wxRichTextSpecialObject::IsSpecialObject(&field));
    EXPECT_TRUE(wxRichTextSpecialObject::IsSpecialObject(&field, wxS("bookmark")));
    EXPECT_FALSE(wxRichTextSpecialObject::IsSpecialObject(&field, wxS("footnote")));
    EXPECT_EQ("intro", wxRichTextSpecialObject::GetActualURL(&field));
    EXPECT_FALSE(wxRichTextSpecialObject::IsBufferObject(&field));

    wxRichTextField old;
    old.GetAttributes().SetURL(wxS("object:type='link';URL='http://example.com'"));
    EXPECT_TRUE(wxRichTextSpecialObject::IsSpecialObject(&old, wxS("link")));
    EXPECT_EQ("http://example.com", wxRichTextSpecialObject::GetActualURL(&old));
    wxRichTextSpecialObject special(&old, wxEmptyString);
    ASSERT_TRUE(special.IsValid());
    ASSERT_TRUE(special.Apply(&old, true));
    EXPECT_EQ("link", old.GetProperties().GetPropertyString(wxS("object-name")));
    EXPECT_EQ("http://example.com", old.GetAttributes().GetURL());

    // A text run is never a special object, even with an object URL.
    wxRichTextPlainText run(wxS("x"));
    run.GetAttributes().SetURL(wxS("object:type='link'"));
    EXPECT_FALSE(wxRichTextSpecialObject::IsSpecialObject(&run));
    EXPECT_EQ("plain", wxRichTextSpecialObject::GetActualURL(wxS("plain")));
}

TEST(RichTextSpecialObjectTest, TemplateRegistry)
{
    struct BufferKind : wxRichTextSpecialObjectTemplate
    {
        BufferKind() : wxRichTextSpecialObjectTemplate(wxS("test-buffer-kind")) {}
        bool IsBufferObject(wxRichTextObject*) const override { return true; }
    };
    wxRichTextSpecialObjectTemplates* templates =
        wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates();
    EXPECT_EQ(nullptr, templates->FindObjectTemplate(wxS("test-buffer-kind")));
    auto* kind = new BufferKind;
    templates->AddObjectTemplate(kind);
    EXPECT_EQ(kind, templates->FindObjectTemplate(wxS("test-buffer-kind")));

    wxRichTextField field;
    field.GetProperties().SetProperty(wxS("object-name"), wxS("test-buffer-kind"));
    EXPECT_TRUE(wxRichTextSpecialObject::IsBufferObject(&field));

    wxRichTextSpecialObjectTemplates own;
    EXPECT_EQ(0u, own.GetCount());
}

TEST(RichTextURLParserTest, ContainerURLs)
{
    struct Case
    {
        const char* url;
        const char* link;
        const char* bookmark;
        bool valid;
    } cases[] = {
        {"http://example.com;bookmark:intro", "http://example.com", "intro", true},
        {"bookmark:intro", "", "intro", true},
        {"a;b;linkstyle:Link", "a;b", "", true},
        {"epubtype:noteref", "", "", false},
        {"linkstyle:Link;charstyle:Em", "", "", false},
    };
    for (const Case& c : cases)
    {
        wxRichTextURLParser parser(wxString::FromUTF8(c.url));
        EXPECT_EQ(wxString::FromUTF8(c.link), parser.GetURL()) << c.url;
        EXPECT_EQ(wxString::FromUTF8(c.bookmark), parser.GetBookmark()) << c.url;
        EXPECT_EQ(c.valid, parser.IsValid()) << c.url;
        EXPECT_EQ(wxString::FromUTF8(c.url), parser.CreateContainerURL()) << c.url;
    }

    wxRichTextURLParser built;
    built.SetBookmark(wxS("x;bookmark:end"));
    built.SetEpubType(wxS("footnote"));
    built.SetCharacterStyle(wxS("Em"));
    EXPECT_EQ("bookmark:end;epubtype:footnote;charstyle:Em", built.CreateContainerURL());
    EXPECT_EQ("plain", wxRichTextURLParser::GetBookmarkName(wxS("plain")));
    EXPECT_FALSE(built.Parse(wxEmptyString));
    EXPECT_FALSE(built.HasCharacterStyle());

    wxRichTextField field;
    field.GetAttributes().SetURL(wxS("object:type='link';URL='http://x.org;bookmark:b'"));
    wxRichTextURLParser fromObject(&field);
    EXPECT_EQ("http://x.org", fromObject.GetURL());
    EXPECT_EQ("b", fromObject.GetBookmark());
}

TEST(RichTextSpecialObjectTest, ActualURLIsStoredWhereItWasFound)
{
    // The "URL" property wins, even when empty.
    wxRichTextField withProperty;
    withProperty.GetProperties().SetProperty(wxS("object-name"), wxS("link"));
    withProperty.GetProperties().SetProperty(wxS("URL"), wxString());
    withProperty.GetAttributes().SetURL(wxS("#old"));
    ASSERT_TRUE(wxRichTextSpecialObject::SetActualURL(&withProperty, wxS("#new")));
    EXPECT_EQ("#new", withProperty.GetProperties().GetPropertyString(wxS("URL")));
    EXPECT_EQ("#old", withProperty.GetAttributes().GetURL());

    // An object URL keeps its other entries.
    wxRichTextField older;
    older.GetAttributes().SetURL(wxS("object:type='link';URL='#old';Title='it\\'s'"));
    ASSERT_TRUE(wxRichTextSpecialObject::SetActualURL(&older, wxS("#new")));
    wxRichTextSpecialObject parsed(older.GetAttributes().GetURL());
    EXPECT_EQ("link", parsed.GetName());
    EXPECT_EQ("#new", parsed.GetProperty(wxS("URL")));
    EXPECT_EQ("it's", parsed.GetProperty(wxS("Title")));

    // A plain link is replaced; an empty one drops the URL altogether.
    wxRichTextPlainText run(wxS("x"));
    run.GetAttributes().SetURL(wxS("#old"));
    ASSERT_TRUE(wxRichTextSpecialObject::SetActualURL(&run, wxS("#new")));
    EXPECT_EQ("#new", wxRichTextSpecialObject::GetActualURL(&run));
    wxRichTextSpecialObject::SetActualURL(&run, wxString());
    EXPECT_FALSE(run.GetAttributes().HasURL());
    EXPECT_FALSE(wxRichTextSpecialObject::SetActualURL(nullptr, wxS("#x")));
    EXPECT_EQ("#x", wxRichTextSpecialObject::SetActualURL(wxS("http://a"), wxS("#x")));
}

TEST(RichTextSpecialObjectTest, BookmarkIsTheIdElseTheBookmarkPartOfTheActualURL)
{
    wxRichTextField field;
    field.GetProperties().SetProperty(wxS("object-name"), wxS("bookmark"));
    field.GetProperties().SetProperty(wxS("URL"), wxS("bookmark:intro"));
    EXPECT_EQ("intro", wxRichTextSpecialObject::GetBookmark(&field));
    field.GetProperties().SetProperty(wxS("Id"), wxString());
    EXPECT_EQ("intro", wxRichTextSpecialObject::GetBookmark(&field));
    field.GetProperties().SetProperty(wxS("Id"), wxS("own"));
    EXPECT_EQ("own", wxRichTextSpecialObject::GetBookmark(&field));

    wxRichTextPlainText run(wxS("x"));
    run.GetAttributes().SetURL(wxS("object:type='link';URL='page.xhtml;bookmark:b'"));
    EXPECT_EQ("b", wxRichTextSpecialObject::GetBookmark(&run));
    run.GetAttributes().SetURL(wxS("#intro"));
    EXPECT_EQ("", wxRichTextSpecialObject::GetBookmark(&run));
    EXPECT_EQ("", wxRichTextSpecialObject::GetBookmark(nullptr));
}

} // namespace
