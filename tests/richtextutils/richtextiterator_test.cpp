// Covers components/src/richtextutils/richtextiterator.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextiterator.h"

#include "richtextiteratortestsupport.h"

namespace {

using rtuiter::NamedDoc;

wxRichTextParagraph* FirstPara(NamedDoc& doc)
{
    return dynamic_cast<wxRichTextParagraph*>(doc.buffer.GetChild(0));
}

wxString ParagraphWalk(NamedDoc& doc, int flags)
{
    wxString order;
    wxRichTextIterator it(&doc.buffer, flags);
    for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
        order += (order.empty() ? wxS("") : wxS(" ")) + doc.Name(it.GetCurrentParagraph());
    return order;
}

wxString ObjectWalk(NamedDoc& doc, int flags)
{
    wxString order;
    wxRichTextIterator it(&doc.buffer, flags);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
        order += (order.empty() ? wxS("") : wxS(" ")) + doc.Name(it.GetCurrentObject());
    return order;
}

wxString ContainerWalk(NamedDoc& doc, int flags)
{
    wxString order;
    wxRichTextIterator it(&doc.buffer, flags);
    for (it.FirstContainer(); it.HasContainer(); it.NextContainer())
        order += (order.empty() ? wxS("") : wxS(" ")) + doc.Name(it.GetCurrentContainer());
    return order;
}

TEST(RichTextIteratorTest, WalkOrderDependsOnFlags)
{
    NamedDoc doc;
    doc.BuildBoxDoc();
    const int into = wxRICHTEXT_ITERATE_INTO_CONTAINERS;
    const int all = into | wxRICHTEXT_ITERATE_ALL_OBJECTS;

    EXPECT_EQ("P", ParagraphWalk(doc, 0));
    EXPECT_EQ("T B", ObjectWalk(doc, 0));
    EXPECT_EQ("P Q1 Q2", ParagraphWalk(doc, into));
    EXPECT_EQ("T B U1 U2", ObjectWalk(doc, into));
    EXPECT_EQ("P T B Q1 U1 Q2 U2", ObjectWalk(doc, all));
    EXPECT_EQ("ROOT B", ContainerWalk(doc, 0));
    EXPECT_EQ("ROOT B", ContainerWalk(doc, into));
}

TEST(RichTextIteratorTest, EmptyBufferAndNullRoot)
{
    NamedDoc doc;
    wxRichTextIterator it(&doc.buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    EXPECT_TRUE(it.IsNotStarted());
    EXPECT_FALSE(it.FirstParagraph());
    EXPECT_FALSE(it.IsNotStarted());
    EXPECT_FALSE(it.NextParagraph());
    EXPECT_FALSE(it.FirstObject());
    EXPECT_TRUE(it.AtEnd());
    EXPECT_EQ("ROOT", ContainerWalk(doc, 0));
    ASSERT_TRUE(it.FirstContainer());
    EXPECT_FALSE(it.DeleteCurrentObject());

    wxRichTextIterator none(static_cast<wxRichTextParagraphLayoutBox*>(nullptr), 0);
    EXPECT_FALSE(none.Reset(wxRICHTEXT_ITERATE_ALL_OBJECTS));
    EXPECT_FALSE(none.FirstParagraph());
    EXPECT_FALSE(none.FirstObject());
    EXPECT_FALSE(none.FirstContainer());
    EXPECT_FALSE(none.DeleteCurrentObject());
}

TEST(RichTextIteratorTest, FirstObjectTakesTheGivenStartAsItIs)
{
    NamedDoc doc;
    doc.BuildBoxDoc();
    wxRichTextIterator it(&doc.buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    wxRichTextParagraph* p = FirstPara(doc);
    ASSERT_TRUE(it.FirstObject(p));
    EXPECT_EQ(p, it.GetCurrentObject());
    EXPECT_FALSE(it.HasObject());
    EXPECT_EQ("T", doc.Name(it.GetNextObject()));
}

TEST(RichTextIteratorTest, ContainerWalkPassesOverTables)
{
    NamedDoc doc;
    doc.BuildTableDoc();
    EXPECT_EQ("ROOT C1 C2", ContainerWalk(doc, wxRICHTEXT_ITERATE_INTO_CONTAINERS));
    // Without entering containers the cells stay unseen.
    EXPECT_EQ("ROOT", ContainerWalk(doc, 0));
    EXPECT_EQ("TB", ObjectWalk(doc, 0));
}

TEST(RichTextIteratorTest, DeletingABoxContinuesAfterIt)
{
    NamedDoc doc;
    doc.BuildBoxDoc();
    doc.Text(FirstPara(doc), wxS("V"));

    wxString visited;
    wxRichTextIterator it(&doc.buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        const wxString name = doc.Name(it.GetCurrentObject());
        visited += name + wxS(" ");
        if (name == wxS("B"))
        {
            EXPECT_EQ("U1", doc.Name(it.GetNextObject()));
            EXPECT_TRUE(it.DeleteCurrentObject());
            EXPECT_TRUE(it.AtEnd());
        }
    }
    EXPECT_EQ("T B V ", visited);
    EXPECT_EQ(2u, FirstPara(doc)->GetChildCount());
}

TEST(RichTextIteratorTest, DeleteCurrentParagraphSkipsParagraphsInsideIt)
{
    NamedDoc doc;
    doc.BuildBoxDoc();
    doc.Text(doc.Para(&doc.buffer, wxS("R")), wxS("W"));

    wxString visited;
    wxRichTextIterator it(&doc.buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
    {
        const wxString name = doc.Name(it.GetCurrentParagraph());
        visited += name + wxS(" ");
        if (name == wxS("P"))
        {
            EXPECT_EQ("Q1", doc.Name(it.GetNextParagraph()));
            EXPECT_TRUE(it.DeleteCurrentParagraph());
        }
    }
    EXPECT_EQ("P R ", visited);
    EXPECT_EQ(1u, doc.buffer.GetChildCount());
}

TEST(RichTextIteratorTest, PositionQueries)
{
    NamedDoc doc;
    wxRichTextParagraph* p = doc.Para(&doc.buffer, wxS("P"));
    doc.Text(p, wxS("A"));
    doc.Text(p, wxS("B"));
    doc.Text(p, wxS("C"));
    doc.Para(&doc.buffer, wxS("P2"));

    wxRichTextIterator it(&doc.buffer, 0);
    EXPECT_EQ(-1, it.GetParagraphNumber());
    EXPECT_FALSE(it.IsParagraphStart());

    ASSERT_TRUE(it.SetObjectPosition(p->GetChildren().GetLast()));
    EXPECT_EQ("C", doc.Name(it.GetCurrentObject()));
    EXPECT_EQ(2, it.GetParagraphNumber());
    EXPECT_TRUE(it.IsParagraphEnd());
    EXPECT_FALSE(it.IsParagraphStart());
    EXPECT_EQ(nullptr, it.GetNextObject());

    ASSERT_TRUE(it.SetParagraphPosition(doc.buffer.GetChildren().GetFirst()));
    EXPECT_EQ("P2", doc.Name(it.GetNextParagraph()));
    EXPECT_EQ(nullptr, it.GetNextContainer());
    EXPECT_TRUE(it.IsParagraphStart());
    EXPECT_FALSE(it.SetParagraphPosition(wxRichTextObjectList::compatibility_iterator()));

    EXPECT_EQ("B", doc.Name(it.FindNextSibling(p->GetChild(0))));
    EXPECT_EQ("A", doc.Name(it.FindPreviousSibling(p->GetChild(1))));
    EXPECT_EQ(nullptr, it.FindPreviousSibling(p->GetChild(0)));
    EXPECT_EQ("A", doc.Name(it.FindFirstChild(p)));
    EXPECT_EQ(nullptr, it.FindFirstChild(p->GetChild(0)));
}

TEST(RichTextIteratorTest, ResetRestartsTheSameRootWithNewFlags)
{
    NamedDoc doc;
    doc.BuildBoxDoc();
    wxRichTextIterator it(&doc.buffer, 0);
    it.FirstParagraph();
    EXPECT_FALSE(it.NextParagraph());
    ASSERT_TRUE(it.Reset(wxRICHTEXT_ITERATE_INTO_CONTAINERS));
    EXPECT_TRUE(it.IsNotStarted());
    EXPECT_TRUE(it.HasFlag(wxRICHTEXT_ITERATE_INTO_CONTAINERS));
    int count = 0;
    for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
        ++count;
    EXPECT_EQ(3, count);

    // A walk over a nested box never leaves it.
    auto* box = dynamic_cast<wxRichTextBox*>(FirstPara(doc)->GetChild(1));
    ASSERT_TRUE(box);
    wxRichTextIterator inner(box, 0);
    wxString order;
    for (inner.FirstObject(); inner.HasObject(); inner.NextObject())
        order += doc.Name(inner.GetCurrentObject());
    EXPECT_EQ("U1U2", order);
}

TEST(RichTextIteratorTest, LongWalkVisitsEveryParagraphOnce)
{
    // Thousands of siblings: each step must find the next one directly.
    NamedDoc doc;
    for (int i = 0; i < 20000; ++i)
        doc.buffer.AppendChild(new wxRichTextParagraph(wxS("x")));
    wxRichTextIterator it(&doc.buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    int paragraphs = 0;
    for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
        ++paragraphs;
    int runs = 0;
    for (it.FirstObject(); it.HasObject(); it.NextObject())
        ++runs;
    EXPECT_EQ(20000, paragraphs);
    EXPECT_EQ(20000, runs);
}

} // namespace
