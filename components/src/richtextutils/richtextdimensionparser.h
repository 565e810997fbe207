#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTDIMENSIONPARSER_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTDIMENSIONPARSER_H

// CSS-like lengths ("12pt", "2.5cm", "50%", "1.5em") as rich-text
// dimensions, and the conversions between pixels, points, centimetres,
// millimetres and ems that the importers use. One em counts as 5 mm and
// as 12 points.

#include "richtext/textattrdimension.h"

#include <wx/string.h>

class wxRichTextDimensionParser
{
public:
    wxRichTextDimensionParser() { Init(); }

    // No PPI override, PPI not measured, the em factors 0.2 and 12.
    void Init();

    // The first unit the text holds decides, in this order: "auto" or
    // "inherit" (unset), "mm", "cm", "in", "em" (tenths of a millimetre),
    // "%" (percent), "pt" (hundredths of a point with `pointsAsHundredths`,
    // else tenths of a millimetre), "px" and a bare number (pixels). The
    // number before the unit is read whatever the locale.
    wxTextAttrDimension ParseRichTextDimension(const wxString& text, bool pointsAsHundredths);

    double EmToMM(double em) const { return em / m_emToMM; }
    double MmToEm(double mm) const { return mm * m_emToMM; }
    int EmToPt(double em) const;
    double PtToEm(double pt) const { return pt / m_emToPoint; }
    double PxToEm(int pixels);
    double PxToCm(int pixels);
    int PtToPx(double pt);
    int PxToPt(int pixels);
    static double PtToCm(double pt) { return pt * 2.54 / 72.0; }
    int CmToPx(double cm);
    static int CmToPt(double cm);

    // The override when set, else the screen's vertical resolution,
    // measured once on first use.
    int GetPPI();
    void SetPPI(int ppi) { m_ppiOverride = ppi; }

    double GetEmPointScaleFactor() const { return m_emToPoint; }
    double GetEmMMScaleFactor() const { return m_emToMM; }

private:
    int m_ppiOverride;
    int m_measuredPPI;
    double m_emToMM;
    double m_emToPoint;
};

#endif
