// Covers components/src/richtextutils/richtexthtmlelement.cpp

#include <memory>

#include <gtest/gtest.h>

#include "richtextutils/richtexthtmlelement.h"

#include "richtext/richtexttable.h"

#include "richtexttexttestsupport.h"

using rtutext::AddPara;
using rtutext::Tag;
using rtutext::TextRun;

TEST(RichTextHTMLElementTest, TagFieldCarriesTheElementProperties)
{
    std::unique_ptr<wxRichTextField> start(wxRichTextHTMLElementTemplate().CreateTagField(wxS("em"), true, wxS("ID1")));
    wxArrayString names = start->GetProperties().GetPropertyNames();
    names.Sort();
    EXPECT_EQ(wxJoin(names, '|'), wxS("ActualTag|FieldObjectNameOverride|FieldType|StartTag|Tag|TagId|object-name"));
    EXPECT_EQ(start->GetFieldType(), wxS("element"));
    EXPECT_EQ(start->GetProperties().GetPropertyString(wxS("ActualTag")), wxS("em"));
    EXPECT_EQ(start->GetProperties().GetPropertyString(wxS("TagId")), wxS("ID1"));
    // Tags are inline objects, not containers.
    EXPECT_FALSE(start->IsTopLevel());

    std::unique_ptr<wxRichTextField> end(wxRichTextHTMLElementTemplate().CreateTagField(wxS("em"), false, wxString()));
    EXPECT_FALSE(end->GetProperties().HasProperty(wxS("TagId")));
    EXPECT_EQ(end->GetProperties().GetPropertyString(wxS("EndTag")), wxS("yes"));
    EXPECT_FALSE(end->GetProperties().HasProperty(wxS("StartTag")));
}

TEST(RichTextHTMLElementTest, PartnersMatchByTagIdentifierAndKind)
{
    wxRichTextBuffer buffer;
    wxRichTextField* start = Tag(wxS("b"), true, wxS("A"));
    wxRichTextField* otherEnd = Tag(wxS("i"), false, wxS("A"));
    wxRichTextField* wrongId = Tag(wxS("b"), false, wxS("B"));
    wxRichTextField* end = Tag(wxS("b"), false, wxS("A"));
    AddPara(buffer, {TextRun(wxS("x")), start, TextRun(wxS("y")), otherEnd});
    AddPara(buffer, {wrongId, end});
    buffer.UpdateRanges();

    EXPECT_EQ(wxRichTextHTMLElementTemplate::FindEndTagById(start), end);
    EXPECT_EQ(wxRichTextHTMLElementTemplate::FindStartTagById(end), start);
    EXPECT_EQ(wxRichTextHTMLElementTemplate::FindStartTagById(wrongId), nullptr);
    EXPECT_EQ(wxRichTextHTMLElementTemplate::FindEndTagById(nullptr), nullptr);
    EXPECT_EQ(wxRichTextHTMLElementTemplate::FindStartTagById(nullptr), nullptr);
}

TEST(RichTextHTMLElementTest, NestedTagFindsItsPartnerInTheWholeBuffer)
{
    wxRichTextBuffer buffer;
    auto* table = new wxRichTextTable;
    table->CreateTable(1, 1);
    wxRichTextField* startInCell = Tag(wxS("span"), true, wxS("C"));
    AddPara(*table->GetCell(0, 0), {startInCell});
    wxRichTextField* endOutside = Tag(wxS("span"), false, wxS("C"));
    AddPara(buffer, {table, endOutside});
    buffer.UpdateRanges();

    EXPECT_EQ(wxRichTextHTMLElementTemplate::FindEndTagById(startInCell), endOutside);
    // From the top level the search never looks beyond the buffer itself,
    // which holds the cell: the opening tag is found there.
    EXPECT_EQ(wxRichTextHTMLElementTemplate::FindStartTagById(endOutside), startInCell);
}

TEST(RichTextHTMLElementTest, ClosingTagRequirementComesFromTheTagRegistry)
{
    std::unique_ptr<wxRichTextField> bold(Tag(wxS("b"), true, wxS("1")));
    std::unique_ptr<wxRichTextField> wbr(Tag(wxS("wbr"), true, wxS("2")));
    std::unique_ptr<wxRichTextField> unknown(Tag(wxS("blink"), true, wxS("3")));
    std::unique_ptr<wxRichTextField> unnamed(Tag(wxString(), true, wxS("4")));

    EXPECT_FALSE(wxRichTextHTMLElementTemplate::RequiresEndTag(bold.get()));  // no registry yet
    rtutext::ElementSetup setup;
    EXPECT_TRUE(wxRichTextHTMLElementTemplate::RequiresEndTag(bold.get()));
    EXPECT_FALSE(wxRichTextHTMLElementTemplate::RequiresEndTag(wbr.get()));
    EXPECT_FALSE(wxRichTextHTMLElementTemplate::RequiresEndTag(unknown.get()));
    EXPECT_FALSE(wxRichTextHTMLElementTemplate::RequiresEndTag(unnamed.get()));
    EXPECT_FALSE(wxRichTextHTMLElementTemplate::RequiresEndTag(nullptr));
}

namespace
{

// The children of each top-level paragraph, a tag as <name id> or </name id>
// and any other object as its text or "#"; paragraphs joined by "|".
wxString TagsOf(const wxRichTextParagraphLayoutBox& box)
{
    wxString text;
    for (wxRichTextObject* para : box.GetChildren())
    {
        if (!text.empty())
            text += wxS("|");
        for (wxRichTextObject* child : static_cast<wxRichTextParagraph*>(para)->GetChildren())
        {
            const wxRichTextProperties& props = child->GetProperties();
            const wxString name = props.GetPropertyString(wxS("ActualTag")) + props.GetPropertyString(wxS("TagId"));
            if (props.GetPropertyString(wxS("StartTag")) == wxS("yes"))
                text << wxS("<") << name << wxS(">");
            if (props.GetPropertyString(wxS("EndTag")) == wxS("yes"))
                text << wxS("</") << name << wxS(">");
            if (auto* run = dynamic_cast<wxRichTextPlainText*>(child))
                text << run->GetText();
            else if (!dynamic_cast<wxRichTextField*>(child))
                text << wxS("#");
        }
    }
    return text;
}

} // namespace

// The tags kept are those the partner lookups pair: a closing tag with an
// opening tag anywhere in the buffer, an opening tag with a closing tag at
// or after it, in nested containers too.
TEST(RichTextHTMLElementTest, DropUnpairedTagsKeepsWhatTheLookupsPair)
{
    rtutext::ElementSetup setup;
    wxRichTextBuffer buffer;
    buffer.Clear();
    AddPara(buffer, {Tag(wxS("b"), true, wxS("A")), TextRun(wxS("x")), Tag(wxS("b"), false, wxS("A"))});
    AddPara(buffer, {Tag(wxS("b"), false, wxS("B")), TextRun(wxS("y")), Tag(wxS("b"), true, wxS("B"))});
    AddPara(buffer, {Tag(wxS("i"), false, wxS("C")), Tag(wxS("b"), true, wxS("D")), Tag(wxS("wbr"), true, wxS("E"))});

    auto* table = new wxRichTextTable;
    table->CreateTable(1, 1);
    table->GetCell(0, 0)->Clear();
    AddPara(*table->GetCell(0, 0), {Tag(wxS("b"), true, wxS("F")), Tag(wxS("b"), false, wxS("Lost"))});
    AddPara(buffer, {table, Tag(wxS("b"), false, wxS("F"))});

    AddPara(buffer, {Tag(wxS("b"), true, wxS("G")), Tag(wxS("b"), true, wxS("G")), TextRun(wxS("z")),
                     Tag(wxS("b"), false, wxS("G"))});
    wxRichTextField* both = Tag(wxS("b"), true, wxS("H"));
    both->GetProperties().SetProperty(wxS("EndTag"), wxS("yes"));
    AddPara(buffer, {both, Tag(wxS("b"), true, wxString()), TextRun(wxS("w")), Tag(wxS("b"), false, wxString())});
    AddPara(buffer, {Tag(wxS("b"), false, wxS("A"))});
    buffer.UpdateRanges();

    wxRichTextHTMLElementTemplate::DropUnpairedTags(buffer);
    EXPECT_EQ(TagsOf(buffer), wxS("<bA>x</bA>|</bB>y|<wbrE>|#</bF>|<bG><bG>z</bG>|<bH></bH><b>w</b>|</bA>"));
    EXPECT_EQ(TagsOf(*table->GetCell(0, 0)), wxS("<bF>"));
}
