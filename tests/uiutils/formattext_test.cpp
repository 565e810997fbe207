// Covers components/src/uiutils/formattext.cpp
#include "uiutils/uiutilities.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <utility>
#include <vector>

namespace {

// Draws into a white bitmap with a fixed font, so that FormatText's output can
// be compared with text drawn directly at the expected places.
class FormatTextTest : public testing::Test
{
protected:
    static constexpr int Size = 240;

    void Prepare(wxMemoryDC& dc, wxBitmap& bitmap)
    {
        dc.SelectObject(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(m_font);
        dc.SetTextForeground(*wxBLACK);
    }

    wxImage Format(const wxString& text, const wxRect& rect, int flags, int* height = nullptr)
    {
        wxBitmap bitmap(Size, Size, 24);
        wxMemoryDC dc;
        Prepare(dc, bitmap);
        UIUtilities::FormatText(dc, text, rect, flags, false, height);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    wxImage Expected(const std::vector<std::pair<wxString, wxPoint>>& lines)
    {
        wxBitmap bitmap(Size, Size, 24);
        wxMemoryDC dc;
        Prepare(dc, bitmap);
        for (const auto& line : lines)
            dc.DrawText(line.first, line.second);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    int Measure(const wxString& text, const wxRect& rect)
    {
        wxBitmap bitmap(8, 8, 24);
        wxMemoryDC dc;
        Prepare(dc, bitmap);
        int height = -1;
        EXPECT_TRUE(UIUtilities::FormatText(dc, text, rect, 0, true, &height));
        return height;
    }

    wxSize Extent(const wxString& text)
    {
        wxBitmap bitmap(8, 8, 24);
        wxMemoryDC dc;
        Prepare(dc, bitmap);
        return dc.GetTextExtent(text);
    }

    static bool SameImage(const wxImage& a, const wxImage& b)
    {
        return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
               memcmp(a.GetData(), b.GetData(), size_t(a.GetWidth()) * a.GetHeight() * 3) == 0;
    }

    static bool HasInk(const wxImage& image)
    {
        return InkOutside(image, wxRect());
    }

    static bool InkOutside(const wxImage& image, const wxRect& rect)
    {
        for (int y = 0; y < image.GetHeight(); y++)
            for (int x = 0; x < image.GetWidth(); x++)
                if (!rect.Contains(x, y) && image.GetRed(x, y) < 128)
                    return true;
        return false;
    }

    wxFont m_font = wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
};

} // namespace

TEST_F(FormatTextTest, LineBreaksAndPercentEscapes)
{
    const wxRect wide(0, 0, 200, 200);
    const int line = Extent(wxS("X")).y;
    ASSERT_GT(line, 0);

    struct Case
    {
        const wchar_t* text;
        int lines;
    };
    const Case cases[] = {
        {L"", 0},
        {L"a b c", 1},
        {L"a%nb", 2},
        {L"a\nb", 2},
        {L"a\r\nb", 2},
        {L"a\rb", 2},          // a lone carriage return keeps the next character
        {L"a\n", 1},           // a break closes the line; nothing follows
        {L"\n\n", 2},          // empty lines count
        {L"100%", 1},
        {L"a%db", 1},
        {L"a%nb%nc", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.lines * line, Measure(c.text, wide)) << wxString(c.text);
}

TEST_F(FormatTextTest, PercentSignsStayInTheWord)
{
    const wxRect rect(10, 10, 200, 100);
    const wxImage drawn = Format(wxS("50% a%db 100%"), rect, 0);
    ASSERT_TRUE(HasInk(drawn));
    EXPECT_TRUE(SameImage(Expected({{wxS("50% a%db 100%"), wxPoint(10, 10)}}), drawn));
    EXPECT_FALSE(SameImage(Expected({{wxS("50% ab 100%"), wxPoint(10, 10)}}), drawn));
}

TEST_F(FormatTextTest, WordsWrapAndLinesAlign)
{
    // Room for "aaa bbb" but not for "aaa bbb ccc".
    const int width = Extent(wxS("aaa bbb")).x + Extent(wxS("c")).x;
    const int line = Extent(wxS("X")).y;
    const wxRect rect(20, 20, width, 8 * line);
    const wxString text = wxS("aaa bbb ccc");

    EXPECT_TRUE(SameImage(Expected({{wxS("aaa bbb"), wxPoint(20, 20)},
                                    {wxS("ccc"), wxPoint(20, 20 + line)}}),
                          Format(text, rect, 0)));

    const int rightX = 20 + width - Extent(wxS("ccc")).x;
    EXPECT_TRUE(SameImage(Expected({{wxS("aaa bbb"), wxPoint(20 + width - Extent(wxS("aaa bbb")).x, 20)},
                                    {wxS("ccc"), wxPoint(rightX, 20 + line)}}),
                          Format(text, rect, UIUtilities::FormatTextAlignRight)));

    // Centred both ways, as the cover designer asks.
    const int top = 20 + (rect.height - 2 * line) / 2;
    EXPECT_TRUE(SameImage(
        Expected({{wxS("aaa bbb"), wxPoint(20 + (width - Extent(wxS("aaa bbb")).x) / 2, top)},
                  {wxS("ccc"), wxPoint(20 + (width - Extent(wxS("ccc")).x) / 2, top + line)}}),
        Format(text, rect,
               UIUtilities::FormatTextAlignCentre | UIUtilities::FormatTextAlignCentreVertical)));

    const int bottom = 20 + rect.height - 2 * line;
    int height = 0;
    EXPECT_TRUE(SameImage(Expected({{wxS("aaa bbb"), wxPoint(20, bottom)},
                                    {wxS("ccc"), wxPoint(20, bottom + line)}}),
                          Format(text, rect, UIUtilities::FormatTextAlignBottom, &height)));
    EXPECT_EQ(2 * line, height);
}

TEST_F(FormatTextTest, LongWordsBreakByCharactersInsideTheRectangle)
{
    const int line = Extent(wxS("X")).y;
    const wxRect rect(30, 30, Extent(wxS("WWW")).x, 3 * line);
    const wxString word = wxS("WWWWWWWWWWWWWWWWWWWW");

    EXPECT_GE(Measure(word, rect), 5 * line);
    // More lines than fit: nothing is drawn outside the rectangle.
    int height = 0;
    const wxImage image = Format(word, rect, 0, &height);
    EXPECT_GT(height, rect.height);
    EXPECT_TRUE(HasInk(image));
    EXPECT_FALSE(InkOutside(image, rect));
}

TEST_F(FormatTextTest, EmptyTextDrawsNothing)
{
    int height = -1;
    EXPECT_TRUE(SameImage(Expected({}), Format(wxString(), wxRect(0, 0, 100, 100), 0, &height)));
    EXPECT_EQ(0, height);
}
