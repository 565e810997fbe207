// Covers components/richtext/src/richtext/richtextparagraphdraw.cpp
#include "richtext/richtextparagraph.h"

#include <gtest/gtest.h>

#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextstdrenderer.h"
#include "richtextruntestsupport.h"
#include "richtexttreetestobjects.h"

namespace {

/// What one Draw call of a child received.
struct DrawCall
{
    wxString text;
    wxRichTextRange range;
    wxRect rect;
    int descent;
};

/// A fixed-metrics leaf (10 pixels per character) that records its draws.
class RecordingLeaf : public rttest::TextLeaf
{
public:
    RecordingLeaf(const wxString& text, std::vector<DrawCall>* calls)
        : TextLeaf(text), m_calls(calls)
    {
    }

    bool Draw(wxDC&, wxRichTextDrawingContext&, const wxRichTextRange& range,
              const wxRichTextSelection&, const wxRect& rect, int descent, int) override
    {
        m_calls->push_back({m_text, range, rect, descent});
        return true;
    }

    std::vector<DrawCall>* m_calls;
};

/// A top-level child with a cached size and its own range.
class RecordingBox : public rttest::TopLevelComposite
{
public:
    explicit RecordingBox(std::vector<DrawCall>* calls) : m_calls(calls) {}

    bool Draw(wxDC&, wxRichTextDrawingContext&, const wxRichTextRange& range,
              const wxRichTextSelection&, const wxRect& rect, int descent, int) override
    {
        m_calls->push_back({wxS("box"), range, rect, descent});
        return true;
    }

    std::vector<DrawCall>* m_calls;
};

/// A renderer that records which bullet was asked for and where.
class RecordingRenderer : public wxRichTextStdRenderer
{
public:
    struct Call
    {
        wxString kind;
        wxRect rect;
    };

    explicit RecordingRenderer(std::vector<Call>* calls) : m_calls(calls) {}

    bool DrawStandardBullet(wxRichTextParagraph*, wxDC&, const wxRichTextAttr&,
                            const wxRect& rect) override
    {
        m_calls->push_back({wxS("standard"), rect});
        return true;
    }
    bool DrawTextBullet(wxRichTextParagraph*, wxDC&, const wxRichTextAttr&, const wxRect& rect,
                        const wxString& text) override
    {
        m_calls->push_back({wxS("text:") + text, rect});
        return true;
    }
    bool DrawBitmapBullet(wxRichTextParagraph*, wxDC&, const wxRichTextAttr&,
                          const wxRect& rect) override
    {
        m_calls->push_back({wxS("bitmap"), rect});
        return true;
    }

    std::vector<Call>* m_calls;
};

/**
    A paragraph at (10, 20) in a buffer, with lines set by hand (as a layout
    would leave them) and a memory DC to draw on. The class-wide renderer and
    floating layout mode are put back afterwards.
*/
class ParagraphDrawTest : public ::testing::Test
{
protected:
    ParagraphDrawTest() : m_bitmap(300, 200, 24), m_context(&m_buffer)
    {
        m_dc.SelectObject(m_bitmap);
        m_dc.SetBackground(*wxWHITE_BRUSH);
        m_dc.Clear();
        m_hadRenderer = wxRichTextBuffer::GetRenderer() != nullptr;
        m_floatingMode = wxRichTextBuffer::GetFloatingLayoutMode();
        m_para = new wxRichTextParagraph(&m_buffer);
        m_buffer.AppendChild(m_para);
        m_para->SetPosition(wxPoint(10, 20));
    }
    ~ParagraphDrawTest() override
    {
        wxRichTextBuffer::SetRenderer(m_hadRenderer ? new wxRichTextStdRenderer : nullptr);
        wxRichTextBuffer::SetFloatingLayoutMode(m_floatingMode);
        m_dc.SelectObject(wxNullBitmap);
    }

    template <class T> T* Add(T* child)
    {
        child->SetParent(m_para);
        m_para->AppendChild(child);
        long end = 0;
        m_buffer.CalculateRange(0, end);
        return child;
    }

    RecordingLeaf* AddLeaf(const wxString& text) { return Add(new RecordingLeaf(text, &m_calls)); }

    /// A line of the paragraph: range relative to it, position inside it.
    void AddLine(long from, long to, const wxPoint& pos, const wxSize& size, int descent = 4)
    {
        wxRichTextLine* line = m_para->AllocateLine(int(m_para->GetLines().GetCount()));
        line->SetRange(from, to);
        line->SetPosition(pos);
        line->SetSize(size);
        line->SetDescent(descent);
    }

    void Draw(const wxRect& rect = wxRect(0, 0, 300, 200), int style = 0,
              const wxRichTextRange& range = wxRICHTEXT_ALL)
    {
        wxRichTextRange drawRange = range;
        if (drawRange == wxRICHTEXT_ALL)
            drawRange = m_para->GetRange();
        EXPECT_TRUE(m_para->Draw(m_dc, m_context, drawRange, wxRichTextSelection(), rect, 0, style));
    }

    void InstallRecordingRenderer()
    {
        wxRichTextBuffer::SetRenderer(new RecordingRenderer(&m_bulletCalls));
    }

    void SetBullet(int bulletStyle, int number = 1, const wxString& text = wxString())
    {
        wxRichTextAttr& attr = m_para->GetAttributes();
        attr.SetBulletStyle(bulletStyle);
        attr.SetBulletNumber(number);
        if (!text.empty())
            attr.SetBulletText(text);
    }

    wxImage Snapshot()
    {
        return rttest::DrawnImage(m_dc, m_bitmap);
    }

    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxRichTextBuffer m_buffer;
    wxRichTextDrawingContext m_context;
    wxRichTextParagraph* m_para = nullptr;
    std::vector<DrawCall> m_calls;
    std::vector<RecordingRenderer::Call> m_bulletCalls;
    bool m_hadRenderer = false;
    bool m_floatingMode = false;
};

TEST_F(ParagraphDrawTest, EachLineDrawsItsPiecesOfTheChildrenSideBySide)
{
    // "Hello " and "world" over two lines, the first run split at the wrap.
    AddLeaf(wxS("Hel"));
    AddLeaf(wxS("lo world"));
    AddLine(0, 5, wxPoint(5, 0), wxSize(60, 20), 4);
    AddLine(6, 10, wxPoint(0, 20), wxSize(50, 22), 6);
    Draw();

    ASSERT_EQ(m_calls.size(), 3u);
    EXPECT_EQ(m_calls[0].range, wxRichTextRange(0, 2));
    EXPECT_EQ(m_calls[0].rect, wxRect(15, 20, 30, 20));
    EXPECT_EQ(m_calls[0].descent, 4);
    EXPECT_EQ(m_calls[1].range, wxRichTextRange(3, 5));
    EXPECT_EQ(m_calls[1].rect, wxRect(45, 20, 30, 20));
    EXPECT_EQ(m_calls[2].range, wxRichTextRange(6, 10));
    EXPECT_EQ(m_calls[2].rect, wxRect(10, 40, 50, 22));
    EXPECT_EQ(m_calls[2].descent, 6);
}

TEST_F(ParagraphDrawTest, LinesOutsideTheUpdateRectangleOrRangeAreSkipped)
{
    AddLeaf(wxS("Hello world"));
    AddLine(0, 5, wxPoint(0, 0), wxSize(60, 20));
    AddLine(6, 10, wxPoint(0, 20), wxSize(50, 20));

    // The first line (y 20 to 40) lies wholly above the rectangle.
    Draw(wxRect(0, 45, 300, 20));
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_EQ(m_calls[0].range, wxRichTextRange(6, 10));

    // Unless told to ignore the visible rectangle.
    m_calls.clear();
    Draw(wxRect(0, 45, 300, 20), wxRICHTEXT_DRAW_IGNORE_CACHE);
    EXPECT_EQ(m_calls.size(), 2u);

    // A line outside the range being drawn is left out too.
    m_calls.clear();
    Draw(wxRect(0, 0, 300, 200), 0, wxRichTextRange(6, 11));
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_EQ(m_calls[0].range, wxRichTextRange(6, 10));
}

TEST_F(ParagraphDrawTest, NestedBoxIsDrawnAtItsCachedSizeWithItsOwnRange)
{
    AddLeaf(wxS("ab"));
    RecordingBox* box = Add(new RecordingBox(&m_calls));
    AddLeaf(wxS("cd"));
    box->SetCachedSize(wxSize(70, 30));
    box->SetOwnRange(wxRichTextRange(0, 9));
    AddLine(0, 4, wxPoint(0, 0), wxSize(110, 30));
    Draw();

    ASSERT_EQ(m_calls.size(), 3u);
    EXPECT_EQ(m_calls[1].text, wxS("box"));
    EXPECT_EQ(m_calls[1].range, wxRichTextRange(0, 9));
    EXPECT_EQ(m_calls[1].rect, wxRect(30, 20, 70, 30));
    EXPECT_EQ(m_calls[2].rect.x, 100);
}

TEST_F(ParagraphDrawTest, FloatingChildIsLeftToItsContainerInFloatingLayoutMode)
{
    AddLeaf(wxS("ab"));
    RecordingLeaf* floater = AddLeaf(wxS("F"));
    floater->GetAttributes().GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    AddLeaf(wxS("cd"));
    AddLine(0, 4, wxPoint(0, 0), wxSize(50, 20));

    wxRichTextBuffer::SetFloatingLayoutMode(true);
    Draw();
    ASSERT_EQ(m_calls.size(), 2u);
    EXPECT_EQ(m_calls[0].text, wxS("ab"));
    EXPECT_EQ(m_calls[1].text, wxS("cd"));
    EXPECT_EQ(m_calls[1].rect.x, 30);

    // Without floating layout the object is an inline piece like any other.
    m_calls.clear();
    wxRichTextBuffer::SetFloatingLayoutMode(false);
    Draw();
    ASSERT_EQ(m_calls.size(), 3u);
    EXPECT_EQ(m_calls[1].text, wxS("F"));
    EXPECT_EQ(m_calls[2].rect.x, 40);
}

TEST_F(ParagraphDrawTest, HiddenParagraphDrawsNothing)
{
    InstallRecordingRenderer();
    SetBullet(wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    AddLeaf(wxS("ab"));
    AddLine(0, 2, wxPoint(0, 0), wxSize(20, 20));
    m_para->Show(false);
    Draw();
    EXPECT_TRUE(m_calls.empty());
    EXPECT_TRUE(m_bulletCalls.empty());
}

TEST_F(ParagraphDrawTest, BulletKindFollowsTheBulletStyle)
{
    struct Case
    {
        int style;
        int number;
        const char* text;
        const char* expected; // empty: no bullet drawn
    };
    const Case cases[] = {
        {wxTEXT_ATTR_BULLET_STYLE_BITMAP | wxTEXT_ATTR_BULLET_STYLE_STANDARD, 1, "", "bitmap"},
        {wxTEXT_ATTR_BULLET_STYLE_STANDARD, 1, "", "standard"},
        {wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD, 3, "", "text:3."},
        {wxTEXT_ATTR_BULLET_STYLE_STANDARD | wxTEXT_ATTR_BULLET_STYLE_CONTINUATION, 1, "", ""},
        {wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_CONTINUATION, 2, "", ""},
        // A symbol bullet without a symbol has no text to draw.
        {wxTEXT_ATTR_BULLET_STYLE_SYMBOL, 1, "", ""},
        {wxTEXT_ATTR_BULLET_STYLE_NONE, 1, "", ""},
    };
    AddLeaf(wxS("ab"));
    AddLine(0, 2, wxPoint(30, 0), wxSize(20, 20));
    for (const Case& c : cases)
    {
        InstallRecordingRenderer();
        SetBullet(c.style, c.number, wxString::FromUTF8(c.text));
        m_bulletCalls.clear();
        Draw();
        if (*c.expected)
        {
            ASSERT_EQ(m_bulletCalls.size(), 1u) << c.expected;
            EXPECT_EQ(m_bulletCalls[0].kind, wxString::FromUTF8(c.expected));
        }
        else
        {
            EXPECT_TRUE(m_bulletCalls.empty()) << c.style;
        }
    }
}

TEST_F(ParagraphDrawTest, BulletRectangleSpansFromIndentToFirstLine)
{
    InstallRecordingRenderer();
    SetBullet(wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    m_para->GetAttributes().SetLeftIndent(50, 40);
    const int indent = m_para->ConvertTenthsMMToPixels(m_dc, 50);
    AddLeaf(wxS("ab"));
    AddLine(0, 2, wxPoint(indent + 25, 3), wxSize(20, 18));
    Draw();

    ASSERT_EQ(m_bulletCalls.size(), 1u);
    EXPECT_EQ(m_bulletCalls[0].rect, wxRect(10 + indent, 23, 25, 18));
}

TEST_F(ParagraphDrawTest, BulletOfParagraphNeverLaidOutSitsBelowSpaceBefore)
{
    InstallRecordingRenderer();
    SetBullet(wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    m_para->GetAttributes().SetParagraphSpacingBefore(40);
    const int spaceBefore = m_para->ConvertTenthsMMToPixels(m_dc, 40);
    m_dc.SetFont(*wxNORMAL_FONT);
    const int charHeight = m_dc.GetCharHeight();
    Draw();

    ASSERT_EQ(m_bulletCalls.size(), 1u);
    EXPECT_EQ(m_bulletCalls[0].rect.x, 10);
    EXPECT_EQ(m_bulletCalls[0].rect.y, 20 + spaceBefore);
    EXPECT_EQ(m_bulletCalls[0].rect.height, charHeight);
}

TEST_F(ParagraphDrawTest, StandardBulletInkLiesInTheFirstLineBesideTheText)
{
    // The real renderer, pixels: the bullet lands left of the text's line
    // and nowhere else.
    wxRichTextBuffer::SetRenderer(new wxRichTextStdRenderer);
    SetBullet(wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    m_para->GetAttributes().SetTextColour(*wxBLACK);
    AddLeaf(wxS("ab"));
    AddLine(0, 2, wxPoint(40, 10), wxSize(20, 30));
    Draw();

    const wxImage image = Snapshot();
    const wxRect bulletArea(10, 30, 40, 30);
    EXPECT_GT(rttest::InkIn(image, bulletArea), 0);
    EXPECT_EQ(rttest::InkIn(image, wxRect(0, 0, 300, 30)), 0);
    EXPECT_EQ(rttest::InkIn(image, wxRect(0, 60, 300, 140)), 0);
    EXPECT_EQ(rttest::InkIn(image, wxRect(50, 0, 250, 200)), 0);
}

TEST_F(ParagraphDrawTest, WithoutRendererTextIsStillDrawn)
{
    wxRichTextBuffer::SetRenderer(nullptr);
    SetBullet(wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    AddLeaf(wxS("ab"));
    AddLine(0, 2, wxPoint(30, 0), wxSize(20, 20));
    Draw();
    EXPECT_EQ(m_calls.size(), 1u);
}

TEST_F(ParagraphDrawTest, LaidOutBulletsSitBetweenIndentAndText)
{
    // Real layout and the standard renderer: each bullet's ink lies between
    // the left indent and the sub-indent where the text starts, in its
    // paragraph's first line.
    wxRichTextBuffer::SetRenderer(new wxRichTextStdRenderer);
    m_buffer.Clear();
    wxRichTextAttr style = rttest::FontAttr(rttest::SansFace, 12);
    style.SetLeftIndent(50, 100);
    style.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    m_buffer.AddParagraph(wxS("Hello"), &style);
    style.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD);
    style.SetBulletNumber(3);
    m_buffer.AddParagraph(wxS("World"), &style);
    const wxRect space(0, 0, 300, 200);
    m_buffer.Layout(m_dc, m_context, space, space, 0);
    m_buffer.Draw(m_dc, m_context, m_buffer.GetOwnRange(), wxRichTextSelection(), space, 0, 0);

    const wxImage image = Snapshot();
    const int indent = m_buffer.ConvertTenthsMMToPixels(m_dc, 50);
    const int textStart = m_buffer.ConvertTenthsMMToPixels(m_dc, 150);
    for (size_t i = 0; i < m_buffer.GetChildCount(); i++)
    {
        const wxRichTextObject* para = m_buffer.GetChild(i);
        const wxRect band(0, para->GetPosition().y, 300, para->GetCachedSize().y);
        EXPECT_EQ(rttest::InkIn(image, wxRect(0, band.y, indent, band.height)), 0) << i;
        EXPECT_GT(rttest::InkIn(image, wxRect(indent, band.y, textStart - indent, band.height)), 0)
            << i;
        EXPECT_GT(rttest::InkIn(image, wxRect(textStart, band.y, 300 - textStart, band.height)), 0)
            << i;
    }
}

TEST(ParagraphBulletTextTest, NumberingStylesGiveTheirTexts)
{
    struct Case
    {
        int style;
        int number;
        const char* bulletText;
        const char* expected;
    };
    const int arabic = wxTEXT_ATTR_BULLET_STYLE_ARABIC;
    const Case cases[] = {
        {arabic, 12, "", "12"},
        {wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER, 3, "", "c"},
        {wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER, 1, "", "A"},
        // Beyond Z come the characters that follow it.
        {wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER, 27, "", "["},
        {wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER, 14, "", "xiv"},
        {wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER, 3999, "", "MMMCMXCIX"},
        {wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER, 0, "", "0"},
        // Past the largest Roman numeral the number is written in digits,
        // not as millions of Ms.
        {wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER, 4000, "", "4000"},
        {wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER, 2000000000, "", "2000000000"},
        {wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER | wxTEXT_ATTR_BULLET_STYLE_RIGHT_PARENTHESIS, 4, "",
         "IV)"},
        {wxTEXT_ATTR_BULLET_STYLE_SYMBOL, 1, "*", "*"},
        {wxTEXT_ATTR_BULLET_STYLE_OUTLINE, 1, "2.1", "2.1"},
        {wxTEXT_ATTR_BULLET_STYLE_OUTLINE, 5, "", "5"},
        {arabic | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES | wxTEXT_ATTR_BULLET_STYLE_PERIOD, 3, "",
         "(3)."},
        // Parentheses win over the right parenthesis alone.
        {arabic | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES | wxTEXT_ATTR_BULLET_STYLE_RIGHT_PARENTHESIS,
         7, "", "(7)"},
        {wxTEXT_ATTR_BULLET_STYLE_BITMAP | arabic, 3, "", ""},
        {wxTEXT_ATTR_BULLET_STYLE_NONE, 3, "", ""},
        {wxTEXT_ATTR_BULLET_STYLE_STANDARD, 3, "", ""},
        // A number no character stands for gives no letter (it came from a
        // document); the punctuation stays.
        {wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER | wxTEXT_ATTR_BULLET_STYLE_PERIOD, -100, "", "."},
    };
    for (const Case& c : cases)
    {
        wxRichTextParagraph para;
        para.GetAttributes().SetBulletStyle(c.style);
        para.GetAttributes().SetBulletNumber(c.number);
        if (*c.bulletText)
            para.GetAttributes().SetBulletText(wxString::FromUTF8(c.bulletText));
        EXPECT_EQ(para.GetBulletText(), wxString::FromUTF8(c.expected))
            << "style " << c.style << " number " << c.number;
    }
}

TEST(ParagraphBulletTextTest, UsesOwnAttributesNotTheContainers)
{
    wxRichTextBuffer buffer;
    wxRichTextAttr basic;
    basic.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_ARABIC);
    basic.SetBulletNumber(9);
    buffer.SetBasicStyle(basic);
    wxRichTextParagraph* para = new wxRichTextParagraph(&buffer);
    buffer.AppendChild(para);
    EXPECT_EQ(para->GetBulletText(), wxString());
}

} // namespace
