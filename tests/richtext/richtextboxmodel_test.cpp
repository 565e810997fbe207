// Covers components/richtext/src/richtext/richtextboxmodel.cpp
#include "richtext/richtextobject.h"

#include <gtest/gtest.h>

#include "richtexttreetestobjects.h"

using rttest::TextLeaf;

namespace {

wxRichTextAttr PixelBox(int margin, int border, int padding, int outline = 0)
{
    wxRichTextAttr attr;
    wxTextBoxAttr& box = attr.GetTextBoxAttr();
    for (wxTextAttrDimension* dim : {&box.GetMargins().GetLeft(), &box.GetMargins().GetRight(),
                                     &box.GetMargins().GetTop(), &box.GetMargins().GetBottom()})
        dim->SetValue(margin, wxTEXT_ATTR_UNITS_PIXELS);
    for (wxTextAttrDimension* dim : {&box.GetPadding().GetLeft(), &box.GetPadding().GetRight(),
                                     &box.GetPadding().GetTop(), &box.GetPadding().GetBottom()})
        dim->SetValue(padding, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetBorder().SetWidth(border, wxTEXT_ATTR_UNITS_PIXELS);
    if (outline)
        box.GetOutline().SetWidth(outline, wxTEXT_ATTR_UNITS_PIXELS);
    return attr;
}

} // namespace

TEST(RichTextBoxModel, BoxRectsFromMarginAndFromContent)
{
    rttest::MemoryDC memory;
    const wxRichTextAttr attr = PixelBox(10, 2, 3, 5);

    wxRect marginRect(100, 50, 200, 100);
    wxRect borderRect, contentRect, paddingRect, outlineRect;
    ASSERT_TRUE(wxRichTextObject::GetBoxRects(memory.dc(), nullptr, attr, marginRect, borderRect,
                                              contentRect, paddingRect, outlineRect));
    EXPECT_EQ(contentRect, wxRect(115, 65, 170, 70));
    EXPECT_EQ(borderRect, wxRect(110, 60, 180, 80));
    EXPECT_EQ(paddingRect, wxRect(112, 62, 176, 76));
    EXPECT_EQ(outlineRect, wxRect(95, 45, 210, 110));

    // An empty margin rectangle means: work outwards from the content.
    wxRect emptyMargin;
    wxRect content(115, 65, 170, 70);
    ASSERT_TRUE(wxRichTextObject::GetBoxRects(memory.dc(), nullptr, attr, emptyMargin, borderRect,
                                              content, paddingRect, outlineRect));
    EXPECT_EQ(emptyMargin, wxRect(100, 50, 200, 100));
}

TEST(RichTextBoxModel, TotalMarginIgnoresOutline)
{
    rttest::MemoryDC memory;
    for (int outline : {0, 7})
    {
        int left = 0, right = 0, top = 0, bottom = 0;
        ASSERT_TRUE(wxRichTextObject::GetTotalMargin(memory.dc(), nullptr,
                                                     PixelBox(10, 2, 3, outline), left, right,
                                                     top, bottom));
        EXPECT_EQ(left, 15);
        EXPECT_EQ(right, 15);
        EXPECT_EQ(top, 15);
        EXPECT_EQ(bottom, 15);
    }

    int left = -1, right = -1, top = -1, bottom = -1;
    wxRichTextObject::GetTotalMargin(memory.dc(), nullptr, wxRichTextAttr(), left, right, top,
                                     bottom);
    EXPECT_EQ(left + right + top + bottom, 0);
}

TEST(RichTextBoxModel, AvailableContentAreaUsesOwnAttributes)
{
    rttest::MemoryDC memory;
    wxRichTextDrawingContext context(nullptr);
    TextLeaf leaf;
    leaf.SetAttributes(PixelBox(4, 1, 0));
    EXPECT_EQ(leaf.GetAvailableContentArea(memory.dc(), context, wxRect(0, 0, 100, 50)),
              wxRect(5, 5, 90, 40));
}

TEST(RichTextBoxModel, AdjustAvailableSpace)
{
    rttest::MemoryDC memory;
    const wxRect parent(10, 20, 300, 200);
    const wxRect container(0, 0, 400, 500);

    wxRichTextAttr none;
    EXPECT_EQ(wxRichTextObject::AdjustAvailableSpace(memory.dc(), nullptr, none, none, parent,
                                                     container),
              parent);

    wxRichTextAttr sized;
    sized.GetTextBoxAttr().GetWidth().SetValue(50, wxTEXT_ATTR_UNITS_PERCENTAGE);
    sized.GetTextBoxAttr().GetHeight().SetValue(30, wxTEXT_ATTR_UNITS_PIXELS);
    sized.GetTextBoxAttr().GetLeft().SetValue(5, wxTEXT_ATTR_UNITS_PIXELS);
    sized.GetTextBoxAttr().GetTop().SetValue(7, wxTEXT_ATTR_UNITS_PIXELS);
    // A percentage refers to the container's size.
    EXPECT_EQ(wxRichTextObject::AdjustAvailableSpace(memory.dc(), nullptr, none, sized, parent,
                                                     container),
              wxRect(15, 27, 200, 30));

    // A relative right/bottom position aligns with the container's edge.
    wxRichTextAttr aligned;
    aligned.GetTextBoxAttr().GetWidth().SetValue(100, wxTEXT_ATTR_UNITS_PIXELS);
    aligned.GetTextBoxAttr().GetHeight().SetValue(40, wxTEXT_ATTR_UNITS_PIXELS);
    aligned.GetTextBoxAttr().GetRight().SetValue(9, wxTEXT_ATTR_UNITS_PIXELS);
    aligned.GetTextBoxAttr().GetRight().SetPosition(wxTEXT_BOX_ATTR_POSITION_RELATIVE);
    aligned.GetTextBoxAttr().GetBottom().SetValue(9, wxTEXT_ATTR_UNITS_PIXELS);
    aligned.GetTextBoxAttr().GetBottom().SetPosition(wxTEXT_BOX_ATTR_POSITION_RELATIVE);
    EXPECT_EQ(wxRichTextObject::AdjustAvailableSpace(memory.dc(), nullptr, none, aligned, parent,
                                                     container),
              wxRect(300, 460, 100, 40));

    // An absolute right position is added; the width never exceeds the parent's.
    wxRichTextAttr wide;
    wide.GetTextBoxAttr().GetWidth().SetValue(1000, wxTEXT_ATTR_UNITS_PIXELS);
    wide.GetTextBoxAttr().GetRight().SetValue(9, wxTEXT_ATTR_UNITS_PIXELS);
    wide.GetTextBoxAttr().GetRight().SetPosition(wxTEXT_BOX_ATTR_POSITION_ABSOLUTE);
    EXPECT_EQ(wxRichTextObject::AdjustAvailableSpace(memory.dc(), nullptr, none, wide, parent,
                                                     container),
              wxRect(19, 20, 300, 200));
}

TEST(RichTextBoxModel, LayoutToBestSizeRelaysOutNarrowLeftAlignedObjects)
{
    rttest::MemoryDC memory;
    wxRichTextDrawingContext context(nullptr);
    const wxRect space(0, 0, 200, 100);

    struct Case
    {
        const char* name;
        int alignment; // 0: none
        bool fixedWidth;
        int layouts;
    };
    const Case cases[] = {
        {"no alignment", 0, false, 2},
        {"left", wxTEXT_ALIGNMENT_LEFT, false, 2},
        {"centre", wxTEXT_ALIGNMENT_CENTRE, false, 1},
        {"right", wxTEXT_ALIGNMENT_RIGHT, false, 1},
        {"justified", wxTEXT_ALIGNMENT_JUSTIFIED, false, 1},
        {"own width", 0, true, 1},
    };
    for (const Case& c : cases)
    {
        TextLeaf leaf(wxS("abc"));
        leaf.m_maxWidth = 50;
        wxRichTextAttr attr;
        if (c.alignment)
            attr.SetAlignment(wxTextAttrAlignment(c.alignment));
        if (c.fixedWidth)
            attr.GetTextBoxAttr().GetWidth().SetValue(120, wxTEXT_ATTR_UNITS_PIXELS);

        ASSERT_TRUE(leaf.LayoutToBestSize(memory.dc(), context, nullptr, wxRichTextAttr(), attr,
                                          space, space, 0));
        EXPECT_EQ(leaf.m_layouts, c.layouts) << c.name;
        if (c.layouts == 2)
        {
            EXPECT_EQ(leaf.m_lastLayoutRect.width, 50) << c.name;
        }
    }
}
