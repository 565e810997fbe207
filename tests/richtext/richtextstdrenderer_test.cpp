// Covers components/richtext/src/richtext/richtextstdrenderer.cpp
#include "richtext/richtextstdrenderer.h"

#include <gtest/gtest.h>

#include <cstring>

#include <wx/dcmemory.h>

#include "richtext/richtextbuffer.h"

namespace {

const wxString kFace = wxS("DejaVu Sans");

wxRichTextAttr BulletAttr(int bulletStyle, const wxString& name = wxString())
{
    wxRichTextAttr attr;
    attr.SetFontFaceName(kFace);
    attr.SetFontPixelSize(20);
    attr.SetBulletStyle(bulletStyle);
    if (!name.empty())
        attr.SetBulletName(name);
    return attr;
}

wxRichTextAttr WithEffects(wxRichTextAttr attr, int effects)
{
    attr.SetTextEffects(effects);
    attr.SetTextEffectFlags(effects);
    return attr;
}

/**
    A white memory DC and a paragraph in a buffer for the renderer to work
    with.
*/
class RendererTest : public ::testing::Test
{
protected:
    RendererTest() : m_bitmap(200, 100, 24)
    {
        m_dc.SelectObject(m_bitmap);
        Clear();
        m_para = new wxRichTextParagraph(&m_buffer);
        m_buffer.AppendChild(m_para);
        m_savedMargin = wxRichTextBuffer::GetBulletRightMargin();
    }
    ~RendererTest() override
    {
        wxRichTextBuffer::SetBulletRightMargin(m_savedMargin);
        m_dc.SelectObject(wxNullBitmap);
    }

    void Clear()
    {
        m_dc.SetBackground(*wxWHITE_BRUSH);
        m_dc.Clear();
    }

    wxImage Screen()
    {
        m_dc.SelectObject(wxNullBitmap);
        wxImage image = m_bitmap.ConvertToImage();
        m_dc.SelectObject(m_bitmap);
        return image;
    }

    /// The smallest rectangle holding every pixel that is not white.
    static wxRect Ink(const wxImage& image)
    {
        wxRect ink;
        for (int y = 0; y < image.GetHeight(); y++)
            for (int x = 0; x < image.GetWidth(); x++)
                if (image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 ||
                    image.GetBlue(x, y) != 255)
                    ink = ink.IsEmpty() ? wxRect(x, y, 1, 1) : ink.Union(wxRect(x, y, 1, 1));
        return ink;
    }

    static bool SamePixels(const wxImage& a, const wxImage& b)
    {
        return a.GetSize() == b.GetSize() &&
               memcmp(a.GetData(), b.GetData(), size_t(a.GetWidth()) * a.GetHeight() * 3) == 0;
    }

    /// The character height the renderer draws a bullet with.
    int CharHeight(const wxRichTextAttr& attr)
    {
        m_renderer.SetFontForBullet(&m_buffer, m_dc, attr);
        return m_dc.GetCharHeight();
    }

    wxImage DrawStandard(const wxRichTextAttr& attr, const wxRect& rect)
    {
        Clear();
        EXPECT_TRUE(m_renderer.DrawStandardBullet(m_para, m_dc, attr, rect));
        return Screen();
    }

    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxRichTextBuffer m_buffer;
    wxRichTextParagraph* m_para;
    wxRichTextStdRenderer m_renderer;
    int m_savedMargin;
};

} // namespace

TEST_F(RendererTest, StandardBulletNamesInOrder)
{
    wxArrayString names;
    names.Add(wxS("kept"));
    ASSERT_TRUE(m_renderer.EnumerateStandardBulletNames(names));
    const wxString expected[] = {wxS("kept"), wxS("standard/circle"), wxS("standard/circle-outline"),
                                 wxS("standard/square"), wxS("standard/diamond"),
                                 wxS("standard/triangle")};
    ASSERT_EQ(names.size(), WXSIZEOF(expected));
    for (size_t i = 0; i < names.size(); i++)
        EXPECT_EQ(names[i], expected[i]);

    EXPECT_FALSE(m_renderer.DrawBitmapBullet(m_para, m_dc, BulletAttr(wxTEXT_ATTR_BULLET_STYLE_BITMAP),
                                             wxRect(0, 0, 50, 50)));
    EXPECT_FALSE(m_renderer.DrawTextEffects(m_para, m_dc, wxRichTextAttr(), wxRect(0, 0, 5, 5)));
}

TEST_F(RendererTest, SquareBulletSitsOnTheLastCharacterCell)
{
    wxRichTextAttr attr = BulletAttr(wxTEXT_ATTR_BULLET_STYLE_STANDARD, wxS("standard/square"));
    attr.SetTextColour(*wxRED);
    const int charHeight = CharHeight(attr);
    const int w = int(charHeight * 0.3f);
    ASSERT_GT(w, 2);

    const wxRect rect(10, 5, 60, 50);
    const int bottom = rect.y + rect.height;
    const int top = bottom - charHeight + (charHeight + 1) / 2 - (w + 1) / 2;
    const wxImage screen = DrawStandard(attr, rect);
    EXPECT_EQ(Ink(screen), wxRect(10, top, w, w));
    EXPECT_EQ(screen.GetRed(10 + w / 2, top + w / 2), 255);
    EXPECT_EQ(screen.GetGreen(10 + w / 2, top + w / 2), 0);

    // Without a colour the bullet is black.
    attr.SetTextColour(wxNullColour);
    const wxImage black = DrawStandard(attr, rect);
    EXPECT_EQ(black.GetRed(10 + w / 2, top + w / 2), 0);
}

TEST_F(RendererTest, BulletAlignment)
{
    wxRichTextBuffer::SetBulletRightMargin(0);
    const wxRect rect(10, 5, 60, 50);
    struct Case
    {
        int alignment;
        int (*left)(const wxRect&, int w);
    };
    const Case cases[] = {
        {wxTEXT_ATTR_BULLET_STYLE_ALIGN_LEFT, [](const wxRect& r, int) { return r.x; }},
        {wxTEXT_ATTR_BULLET_STYLE_ALIGN_RIGHT, [](const wxRect& r, int w) { return r.x + r.width - w; }},
        {wxTEXT_ATTR_BULLET_STYLE_ALIGN_CENTRE,
         [](const wxRect& r, int w) { return r.x + r.width / 2 - w / 2; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.alignment);
        const wxRichTextAttr attr =
            BulletAttr(wxTEXT_ATTR_BULLET_STYLE_STANDARD | c.alignment, wxS("standard/square"));
        const int w = int(CharHeight(attr) * 0.3f);
        EXPECT_EQ(Ink(DrawStandard(attr, rect)).x, c.left(rect, w));
    }
}

TEST_F(RendererTest, ShapesByName)
{
    const wxRect rect(10, 5, 60, 50);
    auto draw = [&](const wxString& name) {
        return DrawStandard(BulletAttr(wxTEXT_ATTR_BULLET_STYLE_STANDARD, name), rect);
    };
    const wxImage circle = draw(wxS("standard/circle"));
    const wxImage outline = draw(wxS("standard/circle-outline"));
    const wxImage square = draw(wxS("standard/square"));
    const wxImage diamond = draw(wxS("standard/diamond"));
    const wxImage triangle = draw(wxS("standard/triangle"));

    // An unknown name draws the filled circle.
    EXPECT_TRUE(SamePixels(draw(wxS("standard/star")), circle));
    EXPECT_TRUE(SamePixels(draw(wxString()), circle));

    EXPECT_FALSE(SamePixels(circle, outline));
    EXPECT_FALSE(SamePixels(circle, square));
    EXPECT_FALSE(SamePixels(square, diamond));
    EXPECT_FALSE(SamePixels(diamond, triangle));

    // The outline leaves the middle white; the filled circle does not.
    const wxRect ink = Ink(circle);
    const wxPoint middle(ink.x + ink.width / 2, ink.y + ink.height / 2);
    EXPECT_EQ(circle.GetRed(middle.x, middle.y), 0);
    EXPECT_EQ(outline.GetRed(middle.x, middle.y), 255);
}

TEST_F(RendererTest, TextBulletIsCapitalisedForCapitals)
{
    const wxRect rect(10, 5, 120, 50);
    wxRichTextAttr attr =
        WithEffects(BulletAttr(wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER), wxTEXT_ATTR_EFFECT_CAPITALS);
    attr.SetTextColour(*wxBLUE);
    attr.SetBulletText(wxS("ab."));

    Clear();
    ASSERT_TRUE(m_renderer.DrawTextBullet(m_para, m_dc, attr, rect, wxS("ab.")));
    const wxImage drawn = Screen();

    // The same text in capitals, drawn directly where the bullet goes.
    Clear();
    m_renderer.SetFontForBullet(&m_buffer, m_dc, attr);
    m_dc.SetTextForeground(*wxBLUE);
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    m_dc.DrawText(wxS("AB."), rect.x, rect.y + rect.height - m_dc.GetCharHeight());
    const wxImage expected = Screen();
    EXPECT_FALSE(Ink(expected).IsEmpty());
    EXPECT_TRUE(SamePixels(drawn, expected));

    wxSize size;
    ASSERT_TRUE(m_renderer.MeasureBullet(m_para, m_dc, attr, size));
    m_renderer.SetFontForBullet(&m_buffer, m_dc, attr);
    EXPECT_EQ(size, m_dc.GetTextExtent(wxS("AB.")));

    EXPECT_FALSE(m_renderer.DrawTextBullet(m_para, m_dc, attr, rect, wxString()));
}

TEST_F(RendererTest, Measuring)
{
    wxSize size(0, 33);
    const wxRichTextAttr standard = BulletAttr(wxTEXT_ATTR_BULLET_STYLE_STANDARD, wxS("standard/circle"));
    ASSERT_TRUE(m_renderer.MeasureBullet(m_para, m_dc, standard, size));
    EXPECT_EQ(size, wxSize(int(CharHeight(standard) * 0.3f), 33));

    const wxRichTextAttr numbered = BulletAttr(wxTEXT_ATTR_BULLET_STYLE_ARABIC);
    ASSERT_TRUE(m_renderer.MeasureBullet(m_para, m_dc, numbered, size));
    m_renderer.SetFontForBullet(&m_buffer, m_dc, numbered);
    EXPECT_EQ(size, m_dc.GetTextExtent(wxS("8888.")));

    ASSERT_TRUE(m_renderer.MeasureBullet(m_para, m_dc, BulletAttr(wxTEXT_ATTR_BULLET_STYLE_BITMAP), size));
    EXPECT_EQ(size, wxSize(10, 10));
}

TEST_F(RendererTest, BulletFonts)
{
    wxRichTextAttr attr;
    attr.SetFontFaceName(kFace);
    attr.SetFontPointSize(12);

    m_renderer.SetFontForBullet(&m_buffer, m_dc, attr);
    EXPECT_EQ(m_dc.GetFont().GetPointSize(), 12);

    m_renderer.SetFontForBullet(&m_buffer, m_dc, WithEffects(attr, wxTEXT_ATTR_EFFECT_SUPERSCRIPT));
    EXPECT_EQ(m_dc.GetFont().GetPointSize(), 8);
    m_renderer.SetFontForBullet(&m_buffer, m_dc, WithEffects(attr, wxTEXT_ATTR_EFFECT_SUBSCRIPT));
    EXPECT_EQ(m_dc.GetFont().GetPointSize(), 8);
    m_renderer.SetFontForBullet(&m_buffer, m_dc, WithEffects(attr, wxTEXT_ATTR_EFFECT_SMALL_CAPITALS));
    EXPECT_EQ(m_dc.GetFont().GetPointSize(), 9);

    // A symbol bullet takes the bullet font's face at the paragraph's size.
    wxRichTextAttr symbol = attr;
    symbol.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_SYMBOL);
    symbol.SetBulletFont(wxS("DejaVu Serif"));
    symbol.SetFontWeight(wxFONTWEIGHT_BOLD);
    m_renderer.SetFontForBullet(&m_buffer, m_dc, symbol);
    EXPECT_EQ(m_dc.GetFont().GetFaceName(), wxS("DejaVu Serif"));
    EXPECT_EQ(m_dc.GetFont().GetPointSize(), 12);
    EXPECT_EQ(m_dc.GetFont().GetWeight(), wxFONTWEIGHT_BOLD);

    // Pixel sizes are scaled as pixels, and without a buffer the attributes
    // make the font themselves.
    wxRichTextAttr pixels;
    pixels.SetFontFaceName(kFace);
    pixels.SetFontPixelSize(30);
    m_renderer.SetFontForBullet(nullptr, m_dc, pixels);
    const int fullHeight = m_dc.GetFont().GetPixelSize().y;
    m_renderer.SetFontForBullet(nullptr, m_dc, WithEffects(pixels, wxTEXT_ATTR_EFFECT_SUPERSCRIPT));
    // The toolkit reports pixel heights through point sizes, so allow a pixel.
    EXPECT_NEAR(m_dc.GetFont().GetPixelSize().y, fullHeight / 1.5, 1.0);

    // No font at all: the normal font.
    m_renderer.SetFontForBullet(&m_buffer, m_dc, wxRichTextAttr());
    EXPECT_EQ(m_dc.GetFont(), *wxNORMAL_FONT);
}
