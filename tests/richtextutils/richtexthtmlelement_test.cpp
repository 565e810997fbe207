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
