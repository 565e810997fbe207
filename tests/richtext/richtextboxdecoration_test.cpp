// Covers components/richtext/src/richtext/richtextboxdecoration.cpp
#include "richtext/richtextobject.h"

#include <gtest/gtest.h>

#include <wx/settings.h>

#include "richtext/richtextbox.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtexttable.h"
#include "richtextruntestsupport.h"

namespace {

using rttest::InkIn;
using rttest::IsColour;
using rttest::IsWhite;

const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);
const wxColour kGreen(0, 160, 0);
const wxColour kLightGrey(192, 192, 192);

/// The margin box every test decorates.
const wxRect kBox(40, 30, 80, 60);

void SetSide(wxTextAttrBorder& side, const wxColour& colour, int widthPx,
             int style = wxTEXT_BOX_ATTR_BORDER_SOLID)
{
    side.SetColour(colour);
    side.SetWidth(widthPx, wxTEXT_ATTR_UNITS_PIXELS);
    side.SetStyle(style);
}

void SetAllSides(wxTextAttrBorders& borders, const wxColour& colour, int widthPx,
                 int style = wxTEXT_BOX_ATTR_BORDER_SOLID)
{
    SetSide(borders.GetLeft(), colour, widthPx, style);
    SetSide(borders.GetRight(), colour, widthPx, style);
    SetSide(borders.GetTop(), colour, widthPx, style);
    SetSide(borders.GetBottom(), colour, widthPx, style);
}

/// Counts the pixels of a colour in a rectangle.
int CountColour(const wxImage& image, const wxRect& rect, const wxColour& colour)
{
    int count = 0;
    for (int y = rect.y; y <= rect.GetBottom(); y++)
        for (int x = rect.x; x <= rect.GetRight(); x++)
            if (IsColour(image, x, y, colour))
                count++;
    return count;
}

class BoxDecorationTest : public ::testing::Test
{
protected:
    BoxDecorationTest() : m_bitmap(200, 160, 24)
    {
        m_dc.SelectObject(m_bitmap);
        m_dc.SetBackground(*wxWHITE_BRUSH);
        m_dc.Clear();
    }
    ~BoxDecorationTest() override { m_dc.SelectObject(wxNullBitmap); }

    wxImage Draw(const wxRichTextAttr& attr, int flags = 0, wxRichTextObject* obj = nullptr,
                 wxRichTextBuffer* buffer = nullptr)
    {
        EXPECT_TRUE(wxRichTextObject::DrawBoxAttributes(m_dc, buffer, attr, kBox, flags, obj));
        return Snapshot();
    }

    wxImage Snapshot()
    {
        return rttest::DrawnImage(m_dc, m_bitmap);
    }

    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
};

wxRichTextAttr ShadowAttr(int offsetPx)
{
    wxRichTextAttr attr;
    wxTextAttrShadow& shadow = attr.GetTextBoxAttr().GetShadow();
    shadow.SetValid(true);
    shadow.SetOffsetX(wxTextAttrDimension(offsetPx, wxTEXT_ATTR_UNITS_PIXELS));
    shadow.SetOffsetY(wxTextAttrDimension(offsetPx, wxTEXT_ATTR_UNITS_PIXELS));
    return attr;
}

TEST_F(BoxDecorationTest, ShadowBlendsItsColourAgainstWhiteByOpacity)
{
    wxRichTextAttr attr = ShadowAttr(10);
    attr.GetTextBoxAttr().GetShadow().SetColour(*wxBLACK);
    attr.GetTextBoxAttr().GetShadow().SetOpacity(wxTextAttrDimension(50, wxTEXT_ATTR_UNITS_PIXELS));
    const wxImage image = Draw(attr);

    // The part of the shadow that sticks out below and right of the box.
    const int x = kBox.GetRight() + 5;
    const int y = kBox.GetBottom() + 5;
    EXPECT_EQ(image.GetRed(x, y), 127);
    EXPECT_EQ(image.GetGreen(x, y), 127);
    EXPECT_EQ(image.GetBlue(x, y), 127);
    // Outside the shadow's offset rectangle nothing is drawn.
    EXPECT_TRUE(IsWhite(image, kBox.x + 5, kBox.GetBottom() + 12));
}

TEST_F(BoxDecorationTest, ShadowUnderTransparentBoxIsCoveredByNearestBackground)
{
    // Without a colour the shadow is light grey; the box itself shows what
    // lies behind it: white by default, or the buffer's background.
    {
        const wxImage image = Draw(ShadowAttr(10));
        EXPECT_TRUE(IsColour(image, kBox.GetRight() + 5, kBox.GetBottom() + 5, kLightGrey));
        EXPECT_TRUE(IsWhite(image, kBox.x + 20, kBox.y + 20));
    }
    {
        wxRichTextBuffer buffer;
        buffer.GetAttributes().SetBackgroundColour(kBlue);
        const wxImage image = Draw(ShadowAttr(10), 0, nullptr, &buffer);
        EXPECT_TRUE(IsColour(image, kBox.x + 20, kBox.y + 20, kBlue));
    }
    {
        // A box nested in a container takes the container's background.
        wxRichTextBox container;
        container.GetAttributes().SetBackgroundColour(kGreen);
        wxRichTextParagraph* para = new wxRichTextParagraph(&container);
        container.AppendChild(para);
        wxRichTextBox* inner = new wxRichTextBox(para);
        para->AppendChild(inner);
        const wxImage image = Draw(ShadowAttr(10), 0, inner);
        EXPECT_TRUE(IsColour(image, kBox.x + 20, kBox.y + 20, kGreen));
    }
}

TEST_F(BoxDecorationTest, BoxWithBackgroundHidesShadowBehindIt)
{
    wxRichTextAttr attr = ShadowAttr(10);
    attr.GetTextBoxAttr().GetShadow().SetColour(*wxBLACK);
    attr.SetBackgroundColour(kRed);
    const wxImage image = Draw(attr);
    EXPECT_TRUE(IsColour(image, kBox.x + 20, kBox.y + 20, kRed));
    EXPECT_TRUE(IsColour(image, kBox.GetRight() + 5, kBox.GetBottom() + 5, *wxBLACK));
}

TEST_F(BoxDecorationTest, BackgroundFillsBorderRectangleInsideMargins)
{
    wxRichTextAttr attr;
    attr.SetBackgroundColour(kRed);
    attr.GetTextBoxAttr().GetMargins().GetLeft().SetValue(10, wxTEXT_ATTR_UNITS_PIXELS);
    attr.GetTextBoxAttr().GetMargins().GetTop().SetValue(10, wxTEXT_ATTR_UNITS_PIXELS);
    const wxImage image = Draw(attr);
    EXPECT_TRUE(IsWhite(image, kBox.x + 5, kBox.y + 20));
    EXPECT_TRUE(IsWhite(image, kBox.x + 20, kBox.y + 5));
    EXPECT_TRUE(IsColour(image, kBox.x + 10, kBox.y + 10, kRed));
    EXPECT_TRUE(IsColour(image, kBox.GetRight(), kBox.GetBottom(), kRed));
    EXPECT_TRUE(IsWhite(image, kBox.GetRight() + 1, kBox.GetBottom()));
}

TEST_F(BoxDecorationTest, SelectedBoxIsFilledWithHighlightColour)
{
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxImage image = Draw(wxRichTextAttr(), wxRICHTEXT_DRAW_SELECTED);
    EXPECT_TRUE(IsColour(image, kBox.x + 20, kBox.y + 20, highlight));

    // Without the flag or a background nothing is drawn at all.
    m_dc.Clear();
    EXPECT_EQ(InkIn(Draw(wxRichTextAttr()), wxRect(0, 0, 200, 160)), 0);
}

TEST_F(BoxDecorationTest, ThinSidesAreLinesAndWideSolidSidesAreFilledBands)
{
    wxRichTextAttr attr;
    wxTextAttrBorders& border = attr.GetTextBoxAttr().GetBorder();
    SetSide(border.GetLeft(), kRed, 1);
    SetSide(border.GetTop(), kBlue, 4);
    const wxImage image = Draw(attr);

    const int midY = kBox.y + kBox.height / 2;
    EXPECT_TRUE(IsColour(image, kBox.x, midY, kRed));
    EXPECT_TRUE(IsWhite(image, kBox.x + 1, midY));

    const int midX = kBox.x + kBox.width / 2;
    for (int y = kBox.y; y < kBox.y + 4; y++)
        EXPECT_TRUE(IsColour(image, midX, y, kBlue)) << y;
    EXPECT_TRUE(IsWhite(image, midX, kBox.y + 4));
    // Sides without settings are not drawn.
    EXPECT_TRUE(IsWhite(image, kBox.GetRight(), midY));
    EXPECT_TRUE(IsWhite(image, midX, kBox.GetBottom()));
}

TEST_F(BoxDecorationTest, WideDottedSideIsBrokenLine)
{
    wxRichTextAttr attr;
    SetSide(attr.GetTextBoxAttr().GetBorder().GetLeft(), kRed, 3, wxTEXT_BOX_ATTR_BORDER_DOTTED);
    const wxImage image = Draw(attr);

    const wxRect band(kBox.x - 2, kBox.y, 5, kBox.height);
    const int red = CountColour(image, band, kRed);
    EXPECT_GT(red, 0);
    // Gaps between the dots: unlike a solid band, some rows stay white.
    int whiteRows = 0;
    for (int y = kBox.y + 2; y < kBox.GetBottom() - 2; y++)
        if (IsWhite(image, kBox.x, y))
            whiteRows++;
    EXPECT_GT(whiteRows, 0);
}

TEST_F(BoxDecorationTest, SidesThatDoNotTakePartAreSkipped)
{
    wxRichTextAttr attr;
    wxTextAttrBorders& border = attr.GetTextBoxAttr().GetBorder();
    SetSide(border.GetLeft(), kRed, 2, wxTEXT_BOX_ATTR_BORDER_NONE);
    SetSide(border.GetTop(), kRed, 0);
    // A style beyond dashed is drawn as solid.
    SetSide(border.GetRight(), kBlue, 2, wxTEXT_BOX_ATTR_BORDER_DOUBLE);
    const wxImage image = Draw(attr);
    EXPECT_EQ(CountColour(image, wxRect(0, 0, 200, 160), kRed), 0);
    EXPECT_TRUE(IsColour(image, kBox.GetRight() - 1, kBox.y + 30, kBlue));
}

TEST_F(BoxDecorationTest, CornerRadiusDrawsOneRoundedRectangleWithLeftSideSettings)
{
    wxRichTextAttr attr;
    attr.GetTextBoxAttr().SetCornerRadius(wxTextAttrDimension(10, wxTEXT_ATTR_UNITS_PIXELS));
    wxTextAttrBorders& border = attr.GetTextBoxAttr().GetBorder();
    SetSide(border.GetLeft(), kRed, 1);
    SetSide(border.GetRight(), kBlue, 4);
    SetSide(border.GetTop(), kBlue, 4);
    SetSide(border.GetBottom(), kBlue, 4);
    const wxImage image = Draw(attr);

    const wxRect all(0, 0, 200, 160);
    EXPECT_EQ(CountColour(image, all, kBlue), 0);
    // Every side shows in the left side's colour, the corners are cut.
    EXPECT_GT(CountColour(image, wxRect(kBox.GetRight() - 1, kBox.y + 20, 3, 20), kRed), 0);
    EXPECT_GT(CountColour(image, wxRect(kBox.x + 30, kBox.GetBottom() - 1, 20, 3), kRed), 0);
    EXPECT_TRUE(IsWhite(image, kBox.x, kBox.y));
    EXPECT_TRUE(IsWhite(image, kBox.GetRight(), kBox.GetBottom()));
}

TEST_F(BoxDecorationTest, OutlineIsDrawnOutsideTheMarginBox)
{
    wxRichTextAttr attr;
    SetAllSides(attr.GetTextBoxAttr().GetOutline(), kGreen, 3);
    const wxImage image = Draw(attr);
    const int midY = kBox.y + kBox.height / 2;
    EXPECT_TRUE(IsColour(image, kBox.x - 3, midY, kGreen));
    EXPECT_TRUE(IsColour(image, kBox.x - 1, midY, kGreen));
    EXPECT_TRUE(IsWhite(image, kBox.x, midY));
    EXPECT_TRUE(IsWhite(image, kBox.x - 4, midY));
}

/// Which sides of the border rectangle carry the light grey guideline.
std::string GuidelineSides(const wxImage& image)
{
    const int midX = kBox.x + kBox.width / 2;
    const int midY = kBox.y + kBox.height / 2;
    std::string sides;
    if (IsColour(image, kBox.x, midY, kLightGrey))
        sides += "L";
    if (IsColour(image, kBox.GetRight(), midY, kLightGrey))
        sides += "R";
    if (IsColour(image, midX, kBox.y, kLightGrey))
        sides += "T";
    if (IsColour(image, midX, kBox.GetBottom(), kLightGrey))
        sides += "B";
    return sides;
}

TEST_F(BoxDecorationTest, GuidelinesLeaveOutSidesTableCellsDrawThemselves)
{
    EXPECT_EQ(GuidelineSides(Draw(wxRichTextAttr(), wxRICHTEXT_DRAW_GUIDELINES)), "LRTB");

    wxRichTextTable table;
    table.CreateTable(1, 1);
    wxRichTextCell* cell = table.GetCell(0, 0);

    // A cell with its own left and top borders.
    m_dc.Clear();
    wxRichTextAttr bordered;
    SetSide(bordered.GetTextBoxAttr().GetBorder().GetLeft(), kRed, 1);
    SetSide(bordered.GetTextBoxAttr().GetBorder().GetTop(), kRed, 1);
    EXPECT_EQ(GuidelineSides(Draw(bordered, wxRICHTEXT_DRAW_GUIDELINES, cell)), "RB");

    // A cell without borders in a table that collapses them.
    m_dc.Clear();
    table.GetAttributes().GetTextBoxAttr().SetCollapseBorders(wxTEXT_BOX_ATTR_COLLAPSE_FULL);
    EXPECT_EQ(GuidelineSides(Draw(wxRichTextAttr(), wxRICHTEXT_DRAW_GUIDELINES, cell)), "RB");

    // ... and one with all four of its own: no guideline at all.
    m_dc.Clear();
    wxRichTextAttr boxed;
    SetAllSides(boxed.GetTextBoxAttr().GetBorder(), kRed, 1);
    EXPECT_EQ(GuidelineSides(Draw(boxed, wxRICHTEXT_DRAW_GUIDELINES, cell)), "");
}

} // namespace
