// Covers components/src/markup/simplehtmltag.cpp
#include "markup/simplehtmlparser.h"
#include "markup/simplehtmltag.h"

#include "testbytes.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>


namespace {

using kovel::test::ByteStringOf;
using kovel::test::RunWithSmallStack;

wxSimpleHtmlTag* Parse(wxSimpleHtmlParser& parser, const char* html)
{
    parser.ParseString(wxString::FromUTF8(html));
    return parser.GetTopLevelTag();
}

std::string Written(const wxSimpleHtmlTag& tag)
{
    wxMemoryOutputStream out;
    EXPECT_TRUE(tag.Write(out));
    return ByteStringOf(out);
}

TEST(SimpleHtmlTag, AttributeLookupIgnoresCaseAndKeepsDuplicates)
{
    wxSimpleHtmlTag tag("img", wxSimpleHtmlTag::Open);
    EXPECT_EQ(wxSimpleHtmlTag::Unset, wxSimpleHtmlTag().GetType());
    tag.AppendAttribute("SRC", "a.png");
    tag.AppendAttribute("alt", "Text");
    tag.AppendAttribute("src", "b.png");

    EXPECT_EQ(3, tag.GetAttributeCount());
    EXPECT_EQ("SRC", tag.FindAttribute("src")->GetName());
    EXPECT_EQ("a.png", tag.GetAttributeValue("Src"));
    EXPECT_EQ("b.png", tag.GetAttribute(2)->GetValue());
    EXPECT_EQ(nullptr, tag.GetAttribute(3));
    EXPECT_EQ(nullptr, tag.GetAttribute(-1));
    EXPECT_TRUE(tag.HasAttribute("ALT", "text"));
    EXPECT_FALSE(tag.HasAttribute("alt", "other"));
    EXPECT_FALSE(tag.HasAttribute("title"));

    wxString value = "unchanged";
    EXPECT_FALSE(tag.GetAttributeValue(value, "title"));
    EXPECT_EQ("unchanged", value);
    EXPECT_EQ("", tag.GetAttributeValue("title"));
    EXPECT_TRUE(tag.GetAttributeValue(value, "alt"));
    EXPECT_EQ("Text", value);

    tag.ClearAttributes();
    EXPECT_EQ(0, tag.GetAttributeCount());
    tag.AppendAttribute("again", "");
    EXPECT_EQ(1, tag.GetAttributeCount());

    wxSimpleHtmlAttribute copy(*tag.GetFirstAttribute());
    EXPECT_EQ("again", copy.GetName());
    EXPECT_EQ(nullptr, copy.GetNextAttribute());
}

TEST(SimpleHtmlTag, ChildrenAndNeighbours)
{
    wxSimpleHtmlParser parser;
    wxSimpleHtmlTag* root = Parse(parser, "<a>one</a><b id=1>two<b>three");
    ASSERT_EQ(7, root->GetChildCount());
    wxSimpleHtmlTag* first = root->GetChild(0);
    EXPECT_EQ(nullptr, root->GetChild(7));
    EXPECT_EQ(nullptr, root->GetChild(-1));
    EXPECT_EQ(root, first->GetParent());
    EXPECT_TRUE(first->IsOpen());
    EXPECT_TRUE(root->GetChild(2)->IsClose());

    EXPECT_EQ(nullptr, first->GetPrevious(root));
    EXPECT_EQ(root->GetChild(1), root->GetChild(2)->GetPrevious(root));
    EXPECT_EQ(nullptr, root->GetChild(2)->GetPrevious(first));

    // FindTag looks only after the tag, so on the root it finds nothing.
    EXPECT_EQ(nullptr, root->FindTag("a"));
    // Nor does it look at the kind of token: the end tag is found.
    EXPECT_EQ(root->GetChild(2), first->FindTag("a"));
    EXPECT_EQ(root->GetChild(3), first->FindTag("B"));
    EXPECT_EQ(root->GetChild(3), first->FindTag("TEXT")->FindTag("b", "ID"));
    EXPECT_EQ(nullptr, root->GetChild(3)->FindTag("b", "id"));

    wxString text = "[";
    EXPECT_TRUE(first->GetNext()->FindTextUntilTagClose(text, "B"));
    EXPECT_EQ("[onetwothree", text);
    text.clear();
    root->GetChild(4)->FindTextUntilTagClose(text, "a");
    EXPECT_EQ("twothree", text);

    EXPECT_EQ("onetwothree", root->GetTagText());
    EXPECT_EQ("one", root->GetChild(1)->GetTagText());
    EXPECT_EQ("", first->GetTagText());

    root->ClearChildren();
    EXPECT_EQ(0, root->GetChildCount());
    root->AppendTag(new wxSimpleHtmlTag("x", wxSimpleHtmlTag::Open));
    EXPECT_EQ(1, root->GetChildCount());
}

TEST(SimpleHtmlTag, CopyIsDeepAndRelinksChildren)
{
    wxSimpleHtmlTag sheet("sheet", wxSimpleHtmlTag::StyleSheet);
    sheet.SetLevel(3);
    sheet.AppendAttribute("k", "v");
    wxSimpleHtmlTag* style = new wxSimpleHtmlTag("p", wxSimpleHtmlTag::Style);
    style->AppendAttribute("color", "red");
    sheet.AppendTag(style);
    wxSimpleHtmlTag* text = new wxSimpleHtmlTag("TEXT", wxSimpleHtmlTag::Text);
    text->SetText("inner");
    style->AppendTag(text);
    sheet.AppendTag(new wxSimpleHtmlTag("h1", wxSimpleHtmlTag::Style));

    wxSimpleHtmlTag copy(*style);
    EXPECT_EQ(&sheet, copy.GetParent());
    EXPECT_EQ(nullptr, copy.GetNext());

    wxSimpleHtmlTag whole(sheet);
    EXPECT_EQ("sheet", whole.GetName());
    EXPECT_EQ(wxSimpleHtmlTag::StyleSheet, whole.GetType());
    EXPECT_EQ(3, whole.GetLevel());
    EXPECT_EQ("v", whole.GetAttributeValue("k"));
    ASSERT_EQ(2, whole.GetChildCount());
    wxSimpleHtmlTag* copiedStyle = whole.GetChild(0);
    EXPECT_NE(style, copiedStyle);
    EXPECT_EQ(&whole, copiedStyle->GetParent());
    EXPECT_EQ("red", copiedStyle->GetAttributeValue("color"));
    EXPECT_EQ(copiedStyle, copiedStyle->GetChildren()->GetParent());
    EXPECT_EQ("inner", whole.GetTagText());
    EXPECT_EQ("h1", whole.GetChild(1)->GetName());

    // Changing the copy leaves the source alone; assignment replaces.
    copiedStyle->GetChildren()->SetText("changed");
    EXPECT_EQ("inner", sheet.GetTagText());
    whole = sheet;
    EXPECT_EQ("inner", whole.GetTagText());
    EXPECT_EQ(2, whole.GetChildCount());
    whole = whole;
    EXPECT_EQ(2, whole.GetChildCount());
}

// Style sheets and styles derive from the tag and are deleted by their parents
// through tag pointers.
TEST(SimpleHtmlTag, DerivedTagsAreDestroyedThroughTheBase)
{
    static int destroyed = 0;
    struct CountedTag : wxSimpleHtmlTag
    {
        CountedTag() : wxSimpleHtmlTag("style", Style) {}
        ~CountedTag() override { ++destroyed; }
    };
    destroyed = 0;
    {
        wxSimpleHtmlTag sheet("sheet", wxSimpleHtmlTag::StyleSheet);
        CountedTag* outer = new CountedTag;
        outer->AppendTag(new CountedTag);
        sheet.AppendTag(outer);
        sheet.AppendTag(new CountedTag);
    }
    EXPECT_EQ(3, destroyed);
}

TEST(SimpleHtmlTag, WritesByKind)
{
    wxSimpleHtmlTag root("TOPLEVEL", wxSimpleHtmlTag::TopLevel);
    wxSimpleHtmlTag* open = new wxSimpleHtmlTag("a", wxSimpleHtmlTag::Open);
    open->AppendAttribute("href", "x\"y");
    open->AppendAttribute("download", "");
    root.AppendTag(open);
    wxSimpleHtmlTag* text = new wxSimpleHtmlTag("TEXT", wxSimpleHtmlTag::Text);
    text->SetText(wxString::FromUTF8("\xE2\x80\x94<"));
    root.AppendTag(text);
    root.AppendTag(new wxSimpleHtmlTag("nbsp", wxSimpleHtmlTag::Entity));
    root.AppendTag(new wxSimpleHtmlTag("a", wxSimpleHtmlTag::Close));
    root.AppendTag(new wxSimpleHtmlTag("DOCTYPE", wxSimpleHtmlTag::Directive));
    wxSimpleHtmlTag* style = new wxSimpleHtmlTag("p", wxSimpleHtmlTag::Style);
    wxSimpleHtmlTag* inner = new wxSimpleHtmlTag("TEXT", wxSimpleHtmlTag::Text);
    inner->SetText("inside");
    style->AppendTag(inner);
    root.AppendTag(style);
    // Nothing is escaped; a character that is no Unicode scalar value is
    // written as U+FFFD rather than dropping the whole text.
    wxSimpleHtmlTag* odd = new wxSimpleHtmlTag("TEXT", wxSimpleHtmlTag::Text);
    odd->SetText(wxString(wxUniChar(0xD800)) + "z");
    root.AppendTag(odd);

    EXPECT_EQ("<a href=\"x\"y\" download>\n\xE2\x80\x94<&nbsp;</a>\n<!DOCTYPE >\ninside\xEF\xBF\xBDz",
              Written(root));
    EXPECT_EQ("\xE2\x80\x94<", Written(*text));
}

// A tree built by hand can be deep as well as long; copying, reading,
// writing and deleting it must not recurse per level.
TEST(SimpleHtmlTag, DeepTreesNeedNoDeepRecursion)
{
    RunWithSmallStack([] {
        wxSimpleHtmlTag* root = new wxSimpleHtmlTag("TOPLEVEL", wxSimpleHtmlTag::TopLevel);
        wxSimpleHtmlTag* parent = root;
        for (int i = 0; i < 100000; ++i)
        {
            wxSimpleHtmlTag* child = new wxSimpleHtmlTag("TEXT", wxSimpleHtmlTag::Text);
            child->SetText("x");
            parent->AppendTag(child);
            parent->AppendTag(new wxSimpleHtmlTag("b", wxSimpleHtmlTag::Close));
            parent = child;
        }
        // Only the innermost text token has no children.
        EXPECT_EQ("x", root->GetTagText());
        wxSimpleHtmlTag* copy = new wxSimpleHtmlTag(*root);
        EXPECT_EQ(Written(*root), Written(*copy));
        EXPECT_EQ(100000u * 6u, Written(*root).size());
        delete copy;
        delete root;
    });
}

} // namespace
