// Covers components/richtext/src/richtext/richtextfloatcollector.cpp
#include "richtext/richtextfloatcollector.h"
#include "richtext/richtextparagraph.h"

#include <gtest/gtest.h>

#include "richtexttreetestobjects.h"

using rttest::TextLeaf;

namespace {

TextLeaf* AddFloat(wxRichTextParagraph& para, const wxString& name, wxTextBoxAttrFloatStyle mode,
                   int y, int height)
{
    TextLeaf* leaf = new TextLeaf(name);
    if (mode != wxTEXT_BOX_ATTR_FLOAT_NONE)
        leaf->GetAttributes().GetTextBoxAttr().SetFloatMode(mode);
    leaf->SetPosition(wxPoint(0, y));
    leaf->SetCachedSize(wxSize(30, height));
    para.AppendChild(leaf);
    return leaf;
}

wxString Names(const wxRichTextObjectList& objects)
{
    wxString names;
    for (wxRichTextObjectList::compatibility_iterator node = objects.GetFirst(); node;
         node = node->GetNext())
        names += static_cast<TextLeaf*>(node->GetData())->m_text;
    return names;
}

} // namespace

TEST(RichTextFloatCollector, CollectsLeftThenRightInOrderOfTops)
{
    wxRichTextParagraph para;
    AddFloat(para, wxS("a"), wxTEXT_BOX_ATTR_FLOAT_LEFT, 50, 10);
    AddFloat(para, wxS("b"), wxTEXT_BOX_ATTR_FLOAT_RIGHT, 0, 10);
    AddFloat(para, wxS("c"), wxTEXT_BOX_ATTR_FLOAT_LEFT, 10, 10);
    AddFloat(para, wxS("-"), wxTEXT_BOX_ATTR_FLOAT_NONE, 0, 10);
    // Two left floats with the same top: the one collected later comes first.
    AddFloat(para, wxS("d"), wxTEXT_BOX_ATTR_FLOAT_LEFT, 10, 10);

    wxRichTextFloatCollector collector(wxRect(0, 0, 400, 400));
    EXPECT_FALSE(collector.HasFloats());
    EXPECT_EQ(collector.LastParagraph(), nullptr);
    collector.CollectFloat(&para);

    EXPECT_TRUE(collector.HasFloats());
    EXPECT_EQ(collector.LastParagraph(), &para);
    EXPECT_EQ(collector.GetFloatingObjectCount(), 4);
    wxRichTextObjectList objects;
    EXPECT_TRUE(collector.GetFloatingObjects(objects));
    EXPECT_EQ(Names(objects), wxS("dcab"));
    EXPECT_TRUE(collector.HasFloat(para.GetChild(0)));
    EXPECT_FALSE(collector.HasFloat(para.GetChild(3)));
}

TEST(RichTextFloatCollector, DeleteFloat)
{
    wxRichTextParagraph para;
    TextLeaf* left = AddFloat(para, wxS("l"), wxTEXT_BOX_ATTR_FLOAT_LEFT, 0, 10);
    TextLeaf* right = AddFloat(para, wxS("r"), wxTEXT_BOX_ATTR_FLOAT_RIGHT, 0, 10);

    wxRichTextFloatCollector collector(wxRect(0, 0, 400, 400));
    collector.CollectFloat(&para);
    EXPECT_TRUE(collector.DeleteFloat(right));
    EXPECT_FALSE(collector.DeleteFloat(right));
    EXPECT_FALSE(collector.HasFloat(right));
    EXPECT_TRUE(collector.DeleteFloat(left));
    EXPECT_FALSE(collector.HasFloats());
}
