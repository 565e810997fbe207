#include "richtextutils/richtextdimensionparser.h"

#include "datautils/datautils.h"

#include <wx/dcscreen.h>
#include <wx/wxcrt.h>

#include <climits>
#include <cmath>

namespace
{

// Truncates toward zero as a cast would, but a length from an imported
// style sheet can be any size: keep it inside int.
int Truncate(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

int Round(double value)
{
    return Truncate(value + 0.5);
}

double NumberBefore(const wxString& text, int unitAt)
{
    return DataUtilities::LocaleIndependentStringToDouble(text.Left(size_t(unitAt)).Strip(wxString::both));
}

// The integer that the text starts with (after white space), as atoi reads it.
int IntegerOf(const wxString& text)
{
    long value = 0;
    wxString digits;
    wxString::const_iterator it = text.begin();
    while (it != text.end() && wxIsspace(*it))
        ++it;
    if (it != text.end() && (*it == wxS('-') || *it == wxS('+')))
        digits += *it++;
    while (it != text.end() && *it >= wxS('0') && *it <= wxS('9') && digits.length() < 12)
        digits += *it++;
    if (!digits.ToLong(&value))
        return 0;
    return Truncate(double(value));
}

} // namespace

void wxRichTextDimensionParser::Init()
{
    m_ppiOverride = -1;
    m_measuredPPI = 0;
    m_emToMM = 0.2;
    m_emToPoint = 12.0;
}

wxTextAttrDimension wxRichTextDimensionParser::ParseRichTextDimension(const wxString& text, bool pointsAsHundredths)
{
    if (text == wxS("auto") || text == wxS("inherit"))
        return wxTextAttrDimension();

    int at;
    if ((at = text.Find(wxS("mm"))) != wxNOT_FOUND)
        return wxTextAttrDimension(Round(NumberBefore(text, at) * 10.0), wxTEXT_ATTR_UNITS_TENTHS_MM);
    if ((at = text.Find(wxS("cm"))) != wxNOT_FOUND)
        return wxTextAttrDimension(Round(NumberBefore(text, at) * 10.0 * 10.0), wxTEXT_ATTR_UNITS_TENTHS_MM);
    if ((at = text.Find(wxS("in"))) != wxNOT_FOUND)
        return wxTextAttrDimension(Round(NumberBefore(text, at) * 25.4 * 10.0), wxTEXT_ATTR_UNITS_TENTHS_MM);
    if ((at = text.Find(wxS("em"))) != wxNOT_FOUND)
        return wxTextAttrDimension(Round(EmToMM(NumberBefore(text, at)) * 10.0), wxTEXT_ATTR_UNITS_TENTHS_MM);
    if ((at = text.Find(wxS("%"))) != wxNOT_FOUND)
        return wxTextAttrDimension(IntegerOf(text.Left(size_t(at))), wxTEXT_ATTR_UNITS_PERCENTAGE);
    if ((at = text.Find(wxS("pt"))) != wxNOT_FOUND)
    {
        const double points = NumberBefore(text, at);
        if (pointsAsHundredths)
            return wxTextAttrDimension(Round(points * 100.0), wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT);
        return wxTextAttrDimension(Truncate(points * 254.0 / 72.0), wxTEXT_ATTR_UNITS_TENTHS_MM);
    }
    if ((at = text.Find(wxS("px"))) != wxNOT_FOUND)
        return wxTextAttrDimension(IntegerOf(text.Left(size_t(at))), wxTEXT_ATTR_UNITS_PIXELS);
    return wxTextAttrDimension(IntegerOf(text), wxTEXT_ATTR_UNITS_PIXELS);
}

int wxRichTextDimensionParser::EmToPt(double em) const
{
    return Round(m_emToPoint * em);
}

double wxRichTextDimensionParser::PxToEm(int pixels)
{
    return MmToEm(PxToCm(pixels) * 10.0);
}

double wxRichTextDimensionParser::PxToCm(int pixels)
{
    return double(pixels) / double(GetPPI()) * 2.54;
}

int wxRichTextDimensionParser::PtToPx(double pt)
{
    return Round(double(GetPPI()) / 72.0 * pt);
}

int wxRichTextDimensionParser::PxToPt(int pixels)
{
    return Round(72.0 / double(GetPPI()) * double(pixels));
}

int wxRichTextDimensionParser::CmToPx(double cm)
{
    return Round(double(GetPPI()) * cm / 2.54);
}

int wxRichTextDimensionParser::CmToPt(double cm)
{
    return Round(cm * 72.0 / 2.54);
}

int wxRichTextDimensionParser::GetPPI()
{
    if (m_ppiOverride != -1)
        return m_ppiOverride;
    if (m_measuredPPI == 0)
    {
        wxScreenDC dc;
        m_measuredPPI = dc.GetPPI().y;
        // A display that reports nothing would make every division fail.
        if (m_measuredPPI <= 0)
            m_measuredPPI = 96;
    }
    return m_measuredPPI;
}
