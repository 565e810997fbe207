// Covers components/src/richtextutils/richtextutilities_box.cpp

#include <gtest/gtest.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"
#include "richtextutils/richtextutilities.h"

#include "richtextiteratortestsupport.h"

namespace {

wxTextAttrDimension Dim(int value, wxTextAttrUnits units)
{
    return wxTextAttrDimension(value, units);
}

TEST(RichTextBoxGeometryTest, ScaleDimension)
{
    double pixelFactor = 2.5;
    double scale = 0.5;
    struct Case
    {
        wxTextAttrDimension in;
        int value;
        wxTextAttrUnits units;
    } cases[] = {
        {Dim(20, wxTEXT_ATTR_UNITS_PIXELS), 50, wxTEXT_ATTR_UNITS_TENTHS_MM},
        {Dim(50, wxTEXT_ATTR_UNITS_PERCENTAGE), 50, wxTEXT_ATTR_UNITS_PERCENTAGE},
        {Dim(101, wxTEXT_ATTR_UNITS_TENTHS_MM), 51, wxTEXT_ATTR_UNITS_TENTHS_MM},
        {Dim(12, wxTEXT_ATTR_UNITS_POINTS), 6, wxTEXT_ATTR_UNITS_POINTS},
        {Dim(1, wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT), 1, wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT},
        {Dim(-31, wxTEXT_ATTR_UNITS_TENTHS_MM), -16, wxTEXT_ATTR_UNITS_TENTHS_MM},
    };
    for (Case& c : cases)
    {
        wxTextAttrDimension dim = c.in;
        EXPECT_TRUE(RichTextUtilities::ScaleDimension(dim, pixelFactor, scale));
        EXPECT_EQ(c.value, dim.GetValue()) << c.in.GetValue();
        EXPECT_EQ(c.units, dim.GetUnits()) << c.in.GetValue();
        EXPECT_TRUE(dim.IsValid());
    }

    // Position bits survive; a dimension that is not set stays unset.
    wxTextAttrDimension positioned = Dim(10, wxTEXT_ATTR_UNITS_PIXELS);
    positioned.SetPosition(wxTEXT_BOX_ATTR_POSITION_ABSOLUTE);
    RichTextUtilities::ScaleDimension(positioned, pixelFactor, scale);
    EXPECT_EQ(wxTEXT_BOX_ATTR_POSITION_ABSOLUTE, positioned.GetPosition());
    wxTextAttrDimension unset;
    RichTextUtilities::ScaleDimension(unset, pixelFactor, scale);
    EXPECT_FALSE(unset.IsValid());
}

TEST(RichTextBoxGeometryTest, ScaleAttributes)
{
    double pixelFactor = 3.5;
    double scale = 0.5;

    wxRichTextAttr pixels;
    pixels.SetFontPixelSize(12);
    EXPECT_EQ(1, RichTextUtilities::ScaleAttributes(pixels, pixelFactor, scale, 1.0));
    EXPECT_TRUE(pixels.HasFontPointSize());
    EXPECT_EQ(12, pixels.GetFontSize());

    wxRichTextAttr para;
    para.SetFontPointSize(12);
    para.SetParagraphSpacingAfter(40);
    para.SetParagraphSpacingBefore(21);
    para.SetLeftIndent(100, -50);
    para.SetRightIndent(100);
    EXPECT_EQ(5, RichTextUtilities::ScaleAttributes(para, pixelFactor, scale, 2.0));
    EXPECT_EQ(12, para.GetFontSize());
    EXPECT_EQ(20, para.GetParagraphSpacingAfter());
    EXPECT_EQ(11, para.GetParagraphSpacingBefore());
    EXPECT_EQ(50, para.GetLeftIndent());
    EXPECT_EQ(-25, para.GetLeftSubIndent());
    EXPECT_EQ(50, para.GetRightIndent());

    double tiny = 0.1;
    wxRichTextAttr one;
    one.SetFontPointSize(1);
    RichTextUtilities::ScaleAttributes(one, pixelFactor, tiny, 1.0);
    EXPECT_EQ(1, one.GetFontSize());
    wxRichTextAttr zero;
    zero.SetFontPointSize(0);
    RichTextUtilities::ScaleAttributes(zero, pixelFactor, tiny, 1.0);
    EXPECT_EQ(0, zero.GetFontSize());
    wxRichTextAttr none;
    EXPECT_EQ(0, RichTextUtilities::ScaleAttributes(none, pixelFactor, tiny, 1.0));
}

TEST(RichTextBoxGeometryTest, ScaleBufferTouchesOnlyBoxDimensionsOfPlacedObjects)
{
    rtuiter::NamedDoc doc;
    doc.BuildBoxDoc();
    auto* para = dynamic_cast<wxRichTextParagraph*>(doc.buffer.GetChild(0));
    ASSERT_TRUE(para);
    wxRichTextObject* box = para->GetChild(1);
    box->GetAttributes().GetTextBoxAttr().GetWidth().SetValue(100, wxTEXT_ATTR_UNITS_PIXELS);
    box->GetAttributes().GetTextBoxAttr().GetPadding().GetBottom().SetValue(8, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box->GetAttributes().SetFontPointSize(10);
    // A run inside the box, reached because nested containers are entered.
    auto* inner = dynamic_cast<wxRichTextParagraph*>(dynamic_cast<wxRichTextBox*>(box)->GetChild(0));
    ASSERT_TRUE(inner);
    inner->GetChild(0)->GetAttributes().GetTextBoxAttr().GetMargins().GetLeft().SetValue(
        4, wxTEXT_ATTR_UNITS_POINTS);
    // The buffer itself and paragraphs are not scaled.
    para->GetAttributes().GetTextBoxAttr().GetWidth().SetValue(30, wxTEXT_ATTR_UNITS_TENTHS_MM);

    double pixelFactor = 2.0;
    double scale = 0.5;
    ASSERT_TRUE(RichTextUtilities::ScaleBuffer(doc.buffer, pixelFactor, scale));
    const wxTextBoxAttr& boxAttr = box->GetAttributes().GetTextBoxAttr();
    EXPECT_EQ(200, boxAttr.GetWidth().GetValue());
    EXPECT_EQ(wxTEXT_ATTR_UNITS_TENTHS_MM, boxAttr.GetWidth().GetUnits());
    EXPECT_EQ(4, boxAttr.GetPadding().GetBottom().GetValue());
    EXPECT_EQ(10, box->GetAttributes().GetFontSize());
    EXPECT_EQ(2, inner->GetChild(0)->GetAttributes().GetTextBoxAttr().GetMargins().GetLeft().GetValue());
    EXPECT_EQ(30, para->GetAttributes().GetTextBoxAttr().GetWidth().GetValue());
}

TEST(RichTextBoxGeometryTest, ScaleStyleSheet)
{
    wxRichTextStyleSheet sheet;
    auto* character = new wxRichTextCharacterStyleDefinition(wxS("Em"));
    character->GetStyle().SetFontPointSize(20);
    sheet.AddCharacterStyle(character);
    auto* paragraph = new wxRichTextParagraphStyleDefinition(wxS("Body"));
    paragraph->GetStyle().SetParagraphSpacingAfter(100);
    sheet.AddParagraphStyle(paragraph);
    auto* list = new wxRichTextListStyleDefinition(wxS("List"));
    list->SetAttributes(2, 200, 100, wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    sheet.AddListStyle(list);
    auto* box = new wxRichTextBoxStyleDefinition(wxS("Frame"));
    box->GetStyle().GetTextBoxAttr().GetMargins().GetTop().SetValue(60, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box->GetStyle().SetRightIndent(30);
    sheet.AddBoxStyle(box);

    double pixelFactor = 2.0;
    double scale = 0.5;
    ASSERT_TRUE(RichTextUtilities::ScaleStyleSheet(&sheet, pixelFactor, scale, 2.0));
    EXPECT_EQ(20, character->GetStyle().GetFontSize());
    EXPECT_EQ(50, paragraph->GetStyle().GetParagraphSpacingAfter());
    EXPECT_EQ(100, list->GetLevelAttributes(2)->GetLeftIndent());
    EXPECT_EQ(50, list->GetLevelAttributes(2)->GetLeftSubIndent());
    EXPECT_EQ(30, box->GetStyle().GetTextBoxAttr().GetMargins().GetTop().GetValue());
    EXPECT_EQ(15, box->GetStyle().GetRightIndent());
    EXPECT_FALSE(RichTextUtilities::ScaleStyleSheet(nullptr, pixelFactor, scale, 1.0));
}

wxRichTextAttr ShadowBox(int offsetX, int offsetY, int spread)
{
    wxRichTextAttr attr;
    wxTextBoxAttr& box = attr.GetTextBoxAttr();
    box.GetWidth().SetValue(1000, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.GetHeight().SetValue(500, wxTEXT_ATTR_UNITS_TENTHS_MM);
    wxTextAttrShadow& shadow = box.GetShadow();
    shadow.SetValid(true);
    shadow.GetOffsetX().SetValue(offsetX, wxTEXT_ATTR_UNITS_TENTHS_MM);
    shadow.GetOffsetY().SetValue(offsetY, wxTEXT_ATTR_UNITS_TENTHS_MM);
    if (spread)
        shadow.GetSpread().SetValue(spread, wxTEXT_ATTR_UNITS_TENTHS_MM);
    return attr;
}

wxString Margins(const wxRichTextAttr& attr)
{
    const wxTextAttrDimensions& m = attr.GetTextBoxAttr().GetMargins();
    auto side = [](const wxTextAttrDimension& d) {
        return d.IsValid() ? wxString::Format(wxS("%d"), d.GetValue()) : wxString(wxS("-"));
    };
    return side(m.GetLeft()) + wxS(" ") + side(m.GetTop()) + wxS(" ") + side(m.GetRight()) + wxS(" ") +
           side(m.GetBottom());
}

TEST(RichTextBoxGeometryTest, MarginsForShadow)
{
    wxRichTextAttr plain = ShadowBox(30, 20, 0);
    ASSERT_TRUE(RichTextUtilities::SetMarginsForShadow(plain));
    EXPECT_EQ("- - 30 20", Margins(plain));

    wxRichTextAttr spread = ShadowBox(30, 20, 10);
    ASSERT_TRUE(RichTextUtilities::SetMarginsForShadow(spread));
    EXPECT_EQ("- - 40 30", Margins(spread));

    wxRichTextAttr left = ShadowBox(-30, 0, 0);
    ASSERT_TRUE(RichTextUtilities::SetMarginsForShadow(left));
    EXPECT_EQ("30 - - -", Margins(left));

    // Wide enough already, or in percent.
    wxRichTextAttr kept = ShadowBox(30, 20, 0);
    kept.GetTextBoxAttr().GetMargins().GetRight().SetValue(50, wxTEXT_ATTR_UNITS_TENTHS_MM);
    kept.GetTextBoxAttr().GetMargins().GetBottom().SetValue(5, wxTEXT_ATTR_UNITS_PERCENTAGE);
    ASSERT_TRUE(RichTextUtilities::SetMarginsForShadow(kept));
    EXPECT_EQ("- - 50 20", Margins(kept));
    EXPECT_EQ(wxTEXT_ATTR_UNITS_TENTHS_MM, kept.GetTextBoxAttr().GetMargins().GetBottom().GetUnits());

    wxRichTextAttr percent = ShadowBox(30, 20, 0);
    percent.GetTextBoxAttr().GetWidth().SetValue(50, wxTEXT_ATTR_UNITS_PERCENTAGE);
    EXPECT_FALSE(RichTextUtilities::SetMarginsForShadow(percent));
    EXPECT_EQ("- - - -", Margins(percent));

    wxRichTextAttr noShadow = ShadowBox(30, 20, 0);
    noShadow.GetTextBoxAttr().GetShadow().SetValid(false);
    EXPECT_FALSE(RichTextUtilities::SetMarginsForShadow(noShadow));
}

TEST(RichTextBoxGeometryTest, ApplyFixBorderFillsOnlyUnsetBorders)
{
    wxTextAttrBorder src;
    src.SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
    src.SetColour(*wxRED);
    src.SetWidth(5, wxTEXT_ATTR_UNITS_PIXELS);

    wxTextAttrBorder dest;
    RichTextUtilities::ApplyFixBorder(dest, src, nullptr);
    EXPECT_EQ(src, dest);

    wxTextAttrBorder set;
    set.SetStyle(wxTEXT_BOX_ATTR_BORDER_DOTTED);
    const wxTextAttrBorder before = set;
    RichTextUtilities::ApplyFixBorder(set, src, nullptr);
    EXPECT_EQ(before, set);

    wxTextAttrBorder compared;
    RichTextUtilities::ApplyFixBorder(compared, src, &src);
    EXPECT_EQ(wxTextAttrBorder(), compared);

    wxTextAttrBorder fromUnset;
    RichTextUtilities::ApplyFixBorder(fromUnset, wxTextAttrBorder(), nullptr);
    EXPECT_EQ(wxTextAttrBorder(), fromUnset);
}

TEST(RichTextBoxGeometryTest, RemoveInvalidBoxAttributesKeepsBoxURLAndBackground)
{
    wxRichTextAttr attr;
    attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    attr.SetURL(wxS("http://example.com"));
    attr.SetBackgroundColour(*wxBLUE);
    attr.SetLeftIndent(40);
    attr.GetTextBoxAttr().GetPadding().GetLeft().SetValue(12, wxTEXT_ATTR_UNITS_PIXELS);

    RichTextUtilities::RemoveInvalidBoxAttributes(attr);
    EXPECT_FALSE(attr.HasFontWeight());
    EXPECT_FALSE(attr.HasLeftIndent());
    EXPECT_EQ("http://example.com", attr.GetURL());
    EXPECT_EQ(*wxBLUE, attr.GetBackgroundColour());
    EXPECT_EQ(12, attr.GetTextBoxAttr().GetPadding().GetLeft().GetValue());

    wxRichTextAttr empty;
    RichTextUtilities::RemoveInvalidBoxAttributes(empty);
    EXPECT_TRUE(empty.IsDefault());
}

} // namespace
