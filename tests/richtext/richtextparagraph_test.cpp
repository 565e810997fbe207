// Covers components/richtext/src/richtext/richtextparagraph.cpp
#include "richtext/richtextparagraph.h"
#include "richtext/richtextparagraphlayoutbox.h"

#include <gtest/gtest.h>
#include <memory>

#include "richtexttreetestobjects.h"

using rttest::TextLeaf;

TEST(RichTextParagraph, TextConstructorMakesOneRun)
{
    wxRichTextAttr paraStyle;
    paraStyle.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    wxRichTextAttr charStyle;
    charStyle.SetTextColour(*wxBLUE);

    wxRichTextParagraph para(wxString::FromUTF8("héllo"), nullptr, &paraStyle, &charStyle);
    ASSERT_EQ(para.GetChildCount(), 1u);
    wxRichTextPlainText* run = dynamic_cast<wxRichTextPlainText*>(para.GetChild(0));
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetParent(), &para);
    EXPECT_EQ(run->GetText(), wxString::FromUTF8("héllo"));
    EXPECT_EQ(run->GetAttributes().GetTextColour(), *wxBLUE);
    EXPECT_FALSE(run->GetAttributes().HasAlignment());
    EXPECT_EQ(para.GetAttributes().GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_FALSE(para.GetAttributes().HasTextColour());
    EXPECT_EQ(para.GetImpactedByFloatingObjects(), -1);

    wxRichTextParagraph bare(nullptr, &paraStyle);
    EXPECT_EQ(bare.GetChildCount(), 0u);
    EXPECT_TRUE(bare.GetAttributes().HasAlignment());
    wxRichTextParagraph plain;
    EXPECT_TRUE(plain.GetAttributes().IsDefault());
}

TEST(RichTextParagraph, CopyIsDeepAndLeavesLinesBehind)
{
    wxRichTextParagraph original(wxS("text"));
    original.AllocateLine(0);
    original.SetImpactedByFloatingObjects(1);

    wxRichTextParagraph copy(original);
    ASSERT_EQ(copy.GetChildCount(), 1u);
    EXPECT_NE(copy.GetChild(0), original.GetChild(0));
    EXPECT_EQ(copy.GetChild(0)->GetParent(), &copy);
    EXPECT_EQ(static_cast<wxRichTextPlainText*>(copy.GetChild(0))->GetText(), wxS("text"));
    EXPECT_TRUE(copy.GetLines().IsEmpty());

    std::unique_ptr<wxRichTextObject> clone(original.Clone());
    ASSERT_NE(dynamic_cast<wxRichTextParagraph*>(clone.get()), nullptr);
    EXPECT_EQ(static_cast<wxRichTextParagraph*>(clone.get())->GetChildCount(), 1u);
}

TEST(RichTextParagraph, ClassesAreCreatableByName)
{
    for (const char* name : {"wxRichTextParagraph", "wxRichTextPlainText",
                             "wxRichTextParagraphLayoutBox", "wxRichTextBuffer"})
    {
        std::unique_ptr<wxObject> obj(wxCreateDynamicObject(wxString::FromUTF8(name)));
        ASSERT_NE(obj, nullptr) << name;
        wxRichTextObject* rich = dynamic_cast<wxRichTextObject*>(obj.get());
        ASSERT_NE(rich, nullptr) << name;
        EXPECT_EQ(rich->GetParent(), nullptr);
    }
}

TEST(RichTextParagraph, XmlNamesAndRunKind)
{
    wxRichTextParagraph para;
    EXPECT_EQ(para.GetXMLNodeName(), wxS("paragraph"));
    EXPECT_TRUE(para.UsesParagraphAttributes());

    wxRichTextPlainText run(wxS("x"));
    EXPECT_EQ(run.GetXMLNodeName(), wxS("text"));
    EXPECT_FALSE(run.UsesParagraphAttributes());
    EXPECT_FALSE(run.IsFloatable());
    EXPECT_FALSE(run.IsEmpty());
    run.SetText(wxString());
    EXPECT_TRUE(run.IsEmpty());
}

TEST(RichTextParagraph, PlainTextCopyTakesTextAndObjectFields)
{
    wxRichTextAttr style;
    style.SetFontWeight(wxFONTWEIGHT_BOLD);
    wxRichTextPlainText run(wxS("abc"), nullptr, &style);
    run.SetRange(wxRichTextRange(4, 6));

    wxRichTextPlainText copy(run);
    EXPECT_EQ(copy.GetText(), wxS("abc"));
    EXPECT_EQ(copy.GetRange(), wxRichTextRange(4, 6));
    EXPECT_EQ(copy.GetAttributes().GetFontWeight(), wxFONTWEIGHT_BOLD);

    std::unique_ptr<wxRichTextObject> clone(run.Clone());
    EXPECT_EQ(static_cast<wxRichTextPlainText*>(clone.get())->GetText(), wxS("abc"));
}

TEST(RichTextParagraph, FindObjectAtPositionFindsEmptyChildren)
{
    // Ranges set by hand: "ab" 10-11, an empty run at 12, "cd" 12-13.
    wxRichTextParagraph para;
    TextLeaf* ab = new TextLeaf(wxS("ab"));
    TextLeaf* empty = new TextLeaf(wxString());
    TextLeaf* cd = new TextLeaf(wxS("cd"));
    para.AppendChild(ab);
    para.AppendChild(empty);
    para.AppendChild(cd);
    ab->SetRange(wxRichTextRange(10, 11));
    empty->SetRange(wxRichTextRange(12, 11));
    cd->SetRange(wxRichTextRange(12, 13));

    EXPECT_EQ(para.FindObjectAtPosition(10), ab);
    EXPECT_EQ(para.FindObjectAtPosition(11), ab);
    EXPECT_EQ(para.FindObjectAtPosition(12), empty);
    EXPECT_EQ(para.FindObjectAtPosition(13), cd);
    EXPECT_EQ(para.FindObjectAtPosition(14), nullptr);
}

TEST(RichTextParagraph, CombinedAttributesLeaveTheBoxToTheContainer)
{
    wxRichTextParagraphLayoutBox box;
    wxRichTextAttr basic;
    basic.SetBackgroundColour(*wxGREEN);
    basic.SetTextColour(*wxRED);
    basic.SetFontPointSize(11);
    basic.GetTextBoxAttr().GetMargins().GetLeft().SetValue(20, wxTEXT_ATTR_UNITS_PIXELS);
    box.SetBasicStyle(basic);

    wxRichTextAttr own;
    own.SetTextColour(*wxBLUE);
    own.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    wxRichTextParagraph* para = new wxRichTextParagraph(nullptr, &own);
    box.AppendChild(para);

    const wxRichTextAttr without = para->GetCombinedAttributes(false);
    EXPECT_FALSE(without.HasBackgroundColour());
    EXPECT_FALSE(without.GetTextBoxAttr().GetMargins().GetLeft().IsValid());
    EXPECT_EQ(without.GetTextColour(), *wxBLUE);   // own over the box's
    EXPECT_EQ(without.GetFontSize(), 11);          // inherited
    EXPECT_EQ(without.GetAlignment(), wxTEXT_ALIGNMENT_RIGHT);

    const wxRichTextAttr with = para->GetCombinedAttributes(true);
    EXPECT_EQ(with.GetBackgroundColour(), *wxGREEN);
    EXPECT_EQ(with.GetTextBoxAttr().GetMargins().GetLeft().GetValue(), 20);

    wxRichTextAttr content;
    content.SetTextColour(*wxBLACK);
    EXPECT_EQ(para->GetCombinedAttributes(content).GetTextColour(), *wxBLACK);
    EXPECT_EQ(para->GetCombinedAttributes(content).GetAlignment(), wxTEXT_ALIGNMENT_RIGHT);

    // Outside a layout box the paragraph's own attributes stand alone.
    wxRichTextParagraph loose(nullptr, &own);
    EXPECT_TRUE(loose.GetCombinedAttributes(true) == own);
}

TEST(RichTextParagraph, DefaultTabsEveryCentimetre)
{
    wxRichTextParagraph::InitDefaultTabs();
    wxRichTextParagraph::InitDefaultTabs(); // a second start-up adds nothing
    const wxArrayInt& tabs = wxRichTextParagraph::GetDefaultTabs();
    ASSERT_EQ(tabs.GetCount(), 20u);
    EXPECT_EQ(tabs[0], 0);
    EXPECT_EQ(tabs[1], 100);
    EXPECT_EQ(tabs[19], 1900);

    wxRichTextParagraph::ClearDefaultTabs();
    EXPECT_TRUE(wxRichTextParagraph::GetDefaultTabs().IsEmpty());
    wxRichTextParagraph::InitDefaultTabs();
}

TEST(RichTextParagraph, LineBreakCharacter)
{
    EXPECT_EQ(int(wxRichTextLineBreakChar), 29);
}

TEST(RichTextParagraph, CheckSetPenAndBrushSkipEqualOnes)
{
    rttest::MemoryDC memory;
    wxDC& dc = memory.dc();

    wxCheckSetPen(dc, wxPen(*wxRED, 2, wxPENSTYLE_SOLID));
    EXPECT_EQ(dc.GetPen().GetColour(), *wxRED);

    // A pen that differs only in its cap style counts as the same pen: the
    // device context keeps the one it has.
    wxPen roundCap(*wxRED, 2, wxPENSTYLE_SOLID);
    roundCap.SetCap(wxCAP_BUTT);
    dc.SetPen(roundCap);
    wxCheckSetPen(dc, wxPen(*wxRED, 2, wxPENSTYLE_SOLID));
    EXPECT_EQ(dc.GetPen().GetCap(), wxCAP_BUTT);

    // Width, style or colour differences are set.
    for (const wxPen& pen : {wxPen(*wxRED, 3, wxPENSTYLE_SOLID), wxPen(*wxRED, 3, wxPENSTYLE_DOT),
                             wxPen(*wxBLUE, 3, wxPENSTYLE_DOT)})
    {
        wxCheckSetPen(dc, pen);
        EXPECT_EQ(dc.GetPen().GetWidth(), pen.GetWidth());
        EXPECT_EQ(dc.GetPen().GetStyle(), pen.GetStyle());
        EXPECT_EQ(dc.GetPen().GetColour(), pen.GetColour());
    }

    wxCheckSetBrush(dc, wxBrush(*wxGREEN, wxBRUSHSTYLE_SOLID));
    EXPECT_EQ(dc.GetBrush().GetColour(), *wxGREEN);
    wxCheckSetBrush(dc, wxBrush(*wxGREEN, wxBRUSHSTYLE_CROSS_HATCH));
    EXPECT_EQ(dc.GetBrush().GetStyle(), wxBRUSHSTYLE_CROSS_HATCH);
    wxCheckSetBrush(dc, wxBrush(*wxBLUE, wxBRUSHSTYLE_CROSS_HATCH));
    EXPECT_EQ(dc.GetBrush().GetColour(), *wxBLUE);

    wxFont font(wxFontInfo(13).FaceName(wxS("DejaVu Sans Mono")));
    wxCheckSetFont(dc, font);
    EXPECT_EQ(dc.GetFont().GetPointSize(), 13);
}
