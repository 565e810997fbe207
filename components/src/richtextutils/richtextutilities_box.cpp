// Scaling documents and style sheets for print, and box geometry.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/richtextiterator.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"

#include <wx/gdicmn.h>

#include <algorithm>

namespace
{

// Half away from zero; a positive value never rounds down to nothing.
int Round(int value, double factor)
{
    const double product = value * factor;
    int result = product < 0 ? -static_cast<int>(-product + 0.5) : static_cast<int>(product + 0.5);
    if (value >= 1 && result < 1)
        result = 1;
    return result;
}

// The box dimensions that scaling touches, in their fixed order.
template <typename Fn> void ForEachBoxDimension(wxTextBoxAttr& box, Fn fn)
{
    auto sides = [&fn](wxTextAttrDimensions& dims) {
        fn(dims.GetLeft());
        fn(dims.GetTop());
        fn(dims.GetRight());
        fn(dims.GetBottom());
    };
    fn(box.GetWidth());
    fn(box.GetHeight());
    sides(box.GetPosition());
    fn(box.GetMaxSize().GetWidth());
    fn(box.GetMaxSize().GetHeight());
    fn(box.GetMinSize().GetWidth());
    fn(box.GetMinSize().GetHeight());
    sides(box.GetMargins());
    sides(box.GetPadding());
}

void ScaleBoxDimensions(wxRichTextAttr& attr, double& pixelFactor, double& scale)
{
    ForEachBoxDimension(attr.GetTextBoxAttr(), [&](wxTextAttrDimension& dim) {
        RichTextUtilities::ScaleDimension(dim, pixelFactor, scale);
    });
}

} // namespace

bool RichTextUtilities::ScaleDimension(wxTextAttrDimension& dim, double& pixelFactor, double& scale)
{
    if (!dim.IsValid())
        return true;
    switch (dim.GetUnits())
    {
    case wxTEXT_ATTR_UNITS_TENTHS_MM:
    case wxTEXT_ATTR_UNITS_POINTS:
    case wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT:
        dim.SetValue(Round(dim.GetValue(), scale));
        break;
    case wxTEXT_ATTR_UNITS_PIXELS:
        dim.SetValue(Round(dim.GetValue(), pixelFactor));
        dim.SetUnits(wxTEXT_ATTR_UNITS_TENTHS_MM);
        break;
    default:
        // Percentages are relative already.
        return true;
    }
    dim.SetValid(true);
    return true;
}

int RichTextUtilities::ScaleAttributes(wxRichTextAttr& attr, double& pixelFactor, double& scale,
                                       double fontScale)
{
    int changed = 0;
    if (attr.HasFontPointSize())
    {
        attr.SetFontPointSize(Round(attr.GetFontSize(), scale * fontScale));
        ++changed;
    }
    else if (attr.HasFontPixelSize())
    {
        // Pixels to tenths of a millimetre, then to points.
        const int tenthsMM = Round(attr.GetFontSize(), pixelFactor * fontScale);
        attr.SetFontPointSize(Round(tenthsMM, 72.0 / 254.0));
        ++changed;
    }
    if (attr.HasParagraphSpacingAfter())
    {
        attr.SetParagraphSpacingAfter(Round(attr.GetParagraphSpacingAfter(), scale));
        ++changed;
    }
    if (attr.HasParagraphSpacingBefore())
    {
        attr.SetParagraphSpacingBefore(Round(attr.GetParagraphSpacingBefore(), scale));
        ++changed;
    }
    if (attr.HasLeftIndent())
    {
        attr.SetLeftIndent(Round(static_cast<int>(attr.GetLeftIndent()), scale),
                           Round(static_cast<int>(attr.GetLeftSubIndent()), scale));
        ++changed;
    }
    if (attr.HasRightIndent())
    {
        attr.SetRightIndent(Round(static_cast<int>(attr.GetRightIndent()), scale));
        ++changed;
    }
    return changed;
}

bool RichTextUtilities::ScaleBuffer(wxRichTextBuffer& buffer, double& pixelFactor, double& scale)
{
    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
        ScaleBoxDimensions(it.GetCurrentObject()->GetAttributes(), pixelFactor, scale);
    return true;
}

bool RichTextUtilities::ScaleStyleSheet(wxRichTextStyleSheet* sheet, double& pixelFactor,
                                        double& scale, double fontScale)
{
    if (!sheet)
        return false;
    for (size_t i = 0; i < sheet->GetCharacterStyleCount(); ++i)
        ScaleAttributes(sheet->GetCharacterStyle(i)->GetStyle(), pixelFactor, scale, fontScale);
    for (size_t i = 0; i < sheet->GetParagraphStyleCount(); ++i)
        ScaleAttributes(sheet->GetParagraphStyle(i)->GetStyle(), pixelFactor, scale, fontScale);
    for (size_t i = 0; i < sheet->GetListStyleCount(); ++i)
    {
        wxRichTextListStyleDefinition* def = sheet->GetListStyle(i);
        ScaleAttributes(def->GetStyle(), pixelFactor, scale, fontScale);
        for (int level = 0; level < 10; ++level)
        {
            if (wxRichTextAttr* levelAttr = def->GetLevelAttributes(level))
                ScaleAttributes(*levelAttr, pixelFactor, scale, fontScale);
        }
    }
    for (size_t i = 0; i < sheet->GetBoxStyleCount(); ++i)
    {
        wxRichTextAttr& style = sheet->GetBoxStyle(i)->GetStyle();
        ScaleAttributes(style, pixelFactor, scale, fontScale);
        ScaleBoxDimensions(style, pixelFactor, scale);
    }
    return true;
}

bool RichTextUtilities::SetMarginsForShadow(wxRichTextAttr& attr)
{
    wxTextBoxAttr& box = attr.GetTextBoxAttr();
    const wxTextAttrShadow& shadow = box.GetShadow();
    if (!shadow.IsValid() || !box.GetWidth().IsValid() || !box.GetHeight().IsValid() ||
        box.GetWidth().GetUnits() == wxTEXT_ATTR_UNITS_PERCENTAGE ||
        box.GetHeight().GetUnits() == wxTEXT_ATTR_UNITS_PERCENTAGE)
        return false;

    // Everything in tenths of a millimetre; pixels at 72 per inch.
    const wxTextAttrDimensionConverter converter(72, 1.0);
    const wxRect boxRect(0, 0, converter.GetTenthsMM(box.GetWidth()),
                         converter.GetTenthsMM(box.GetHeight()));
    wxRect shadowRect = boxRect;
    if (shadow.GetOffsetX().IsValid())
        shadowRect.x = converter.GetTenthsMM(shadow.GetOffsetX());
    if (shadow.GetOffsetY().IsValid())
        shadowRect.y = converter.GetTenthsMM(shadow.GetOffsetY());
    if (shadow.GetSpread().IsValid())
    {
        const int spread = converter.GetTenthsMM(shadow.GetSpread());
        shadowRect.x -= spread;
        shadowRect.y -= spread;
        shadowRect.width += 2 * spread;
        shadowRect.height += 2 * spread;
    }

    const int overflow[] = {
        std::max(0, boxRect.x - shadowRect.x),
        std::max(0, boxRect.y - shadowRect.y),
        std::max(0, shadowRect.GetRight() - boxRect.GetRight()),
        std::max(0, shadowRect.GetBottom() - boxRect.GetBottom()),
    };
    wxTextAttrDimensions& margins = box.GetMargins();
    wxTextAttrDimension* sides[] = {&margins.GetLeft(), &margins.GetTop(), &margins.GetRight(),
                                    &margins.GetBottom()};
    for (int i = 0; i < 4; ++i)
    {
        wxTextAttrDimension& margin = *sides[i];
        if (overflow[i] > 0 &&
            (!margin.IsValid() || margin.GetUnits() == wxTEXT_ATTR_UNITS_PERCENTAGE ||
             converter.GetTenthsMM(margin) < overflow[i]))
            margin.SetValue(overflow[i], wxTEXT_ATTR_UNITS_TENTHS_MM);
    }
    return true;
}

void RichTextUtilities::ApplyFixBorder(wxTextAttrBorder& dest, const wxTextAttrBorder& src,
                                       const wxTextAttrBorder* compareWith)
{
    const wxTextAttrBorder unset;
    if (dest != unset || src == unset)
        return;
    if (compareWith && *compareWith == src)
        return;
    dest = src;
}

void RichTextUtilities::RemoveInvalidBoxAttributes(wxRichTextAttr& attr)
{
    if (attr.IsDefault())
        return;
    wxRichTextAttr kept;
    kept.GetTextBoxAttr() = attr.GetTextBoxAttr();
    if (attr.HasURL())
        kept.SetURL(attr.GetURL());
    if (attr.HasBackgroundColour())
        kept.SetBackgroundColour(attr.GetBackgroundColour());
    attr = kept;
}
