// Covers components/richtext/src/richtext/richtextfield.cpp
#include "richtext/richtextfield.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"

namespace {

/// A standard type that records what the field asks of it.
class RecordingFieldType : public wxRichTextFieldTypeStandard
{
public:
    RecordingFieldType(const wxString& name, int displayStyle, bool drawResult = true)
        : wxRichTextFieldTypeStandard(name, wxS("rec"), displayStyle), m_drawResult(drawResult)
    {
    }

    bool Draw(wxRichTextField* obj, wxDC& dc, wxRichTextDrawingContext& context,
              const wxRichTextRange& range, const wxRichTextSelection& selection,
              const wxRect& rect, int descent, int style) override
    {
        m_drawn.push_back(obj);
        if (!m_drawResult)
            return false;
        return wxRichTextFieldTypeStandard::Draw(obj, dc, context, range, selection, rect,
                                                 descent, style);
    }
    bool CanEditProperties(wxRichTextField*) const override { return true; }
    wxString GetPropertiesMenuLabel(wxRichTextField*) const override { return wxS("&Rec"); }
    bool UpdateField(wxRichTextBuffer*, wxRichTextField* obj) override
    {
        m_updated.push_back(obj);
        return true;
    }

    bool m_drawResult;
    std::vector<wxRichTextField*> m_drawn;
    std::vector<wxRichTextField*> m_updated;
};

/**
    A buffer with one paragraph for fields, a white memory DC, and the field
    types registered by the test (removed again afterwards).
*/
class FieldTest : public ::testing::Test
{
protected:
    FieldTest() : m_bitmap(300, 100, 24), m_context(&m_buffer)
    {
        m_dc.SelectObject(m_bitmap);
        Clear();
        m_buffer.AddParagraph(wxS("ab"));
        m_para = dynamic_cast<wxRichTextParagraph*>(m_buffer.GetChild(0));
    }
    ~FieldTest() override
    {
        for (const wxString& name : m_registered)
            wxRichTextBuffer::RemoveFieldType(name);
        m_dc.SelectObject(wxNullBitmap);
    }

    template <class T> T* Register(T* fieldType)
    {
        wxRichTextBuffer::AddFieldType(fieldType);
        m_registered.push_back(fieldType->GetName());
        return fieldType;
    }

    wxRichTextField* AddField(const wxString& typeName)
    {
        wxRichTextField* field = new wxRichTextField(typeName, m_para);
        m_para->AppendChild(field);
        m_buffer.UpdateRanges();
        return field;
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

    wxImage LayOutAndDraw(wxRichTextField* field, const wxRichTextSelection& selection = {})
    {
        Clear();
        EXPECT_TRUE(field->Layout(m_dc, m_context, wxRect(0, 0, 300, 100), wxRect(0, 0, 300, 100), 0));
        const wxSize size = field->GetCachedSize();
        EXPECT_TRUE(field->Draw(m_dc, m_context, field->GetRange(), selection,
                                wxRect(wxPoint(10, 10), size), 0, 0));
        return Screen();
    }

    static bool SamePixels(const wxImage& a, const wxImage& b)
    {
        return a.GetSize() == b.GetSize() &&
               memcmp(a.GetData(), b.GetData(), size_t(a.GetWidth()) * a.GetHeight() * 3) == 0;
    }

    static wxColour Pixel(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    static int CountPixels(const wxImage& image, const wxColour& colour)
    {
        int count = 0;
        for (int y = 0; y < image.GetHeight(); y++)
            for (int x = 0; x < image.GetWidth(); x++)
                if (Pixel(image, x, y) == colour)
                    count++;
        return count;
    }

    wxSize SizeOf(const wxRichTextFieldTypeStandard& fieldType)
    {
        wxRichTextField field;
        return fieldType.GetSize(&field, m_dc, m_context, 0);
    }

    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxRichTextBuffer m_buffer;
    wxRichTextDrawingContext m_context;
    wxRichTextParagraph* m_para = nullptr;
    std::vector<wxString> m_registered;
};

} // namespace

TEST_F(FieldTest, TypeNameIsAProperty)
{
    wxRichTextField field(wxS("date"));
    EXPECT_EQ(field.GetFieldType(), wxS("date"));
    EXPECT_EQ(field.GetProperties().GetPropertyString(wxS("FieldType")), wxS("date"));
    field.SetFieldType(wxS("page"));
    EXPECT_EQ(field.GetProperties().GetPropertyString(wxS("FieldType")), wxS("page"));
    EXPECT_EQ(field.GetXMLNodeName(), wxS("field"));
    EXPECT_FALSE(field.AcceptsFocus());

    wxObject* created = wxCreateDynamicObject(wxS("wxRichTextField"));
    EXPECT_NE(dynamic_cast<wxRichTextField*>(created), nullptr);
    delete created;
}

TEST_F(FieldTest, StandardTypeDefaults)
{
    wxRichTextFieldTypeStandard fieldType;
    EXPECT_EQ(fieldType.GetDisplayStyle(), wxRICHTEXT_FIELD_STYLE_RECTANGLE);
    EXPECT_EQ(fieldType.GetLabel(), wxString());
    EXPECT_EQ(fieldType.GetFont().GetPointSize(), 6);
    EXPECT_EQ(fieldType.GetFont().GetFamily(), wxFONTFAMILY_SWISS);
    EXPECT_EQ(fieldType.GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(fieldType.GetTextColour(), *wxWHITE);
    EXPECT_EQ(fieldType.GetBorderColour(), *wxBLACK);
    EXPECT_EQ(fieldType.GetBackgroundColour(), *wxBLACK);
    EXPECT_EQ(fieldType.GetVerticalPadding(), 1);
    EXPECT_EQ(fieldType.GetHorizontalPadding(), 3);
    EXPECT_EQ(fieldType.GetHorizontalMargin(), 2);
    EXPECT_EQ(fieldType.GetVerticalMargin(), 0);
    EXPECT_FALSE(fieldType.GetBitmap().IsOk());

    fieldType.SetName(wxS("x"));
    fieldType.SetLabel(wxS("Label"));
    fieldType.SetHorizontalPadding(7);
    fieldType.SetBitmap(wxBitmap(4, 4, 24));
    const wxRichTextFieldTypeStandard copy(fieldType);
    EXPECT_EQ(copy.GetName(), wxS("x"));
    EXPECT_EQ(copy.GetLabel(), wxS("Label"));
    EXPECT_EQ(copy.GetHorizontalPadding(), 7);
    EXPECT_TRUE(copy.GetBitmap().IsOk());
}

TEST_F(FieldTest, SizesByDisplayStyle)
{
    m_dc.SetFont(wxRichTextFieldTypeStandard().GetFont());
    const wxSize text = m_dc.GetTextExtent(wxS("Label"));
    // Label plus 2 x (margin 2 + padding 3) across, 2 x (0 + 1) down, plus
    // the 1-pixel border on each side.
    const wxSize rectangle(text.x + 10 + 2, text.y + 2 + 2);
    EXPECT_EQ(SizeOf(wxRichTextFieldTypeStandard(wxS("r"), wxS("Label"), wxRICHTEXT_FIELD_STYLE_RECTANGLE)),
              rectangle);
    EXPECT_EQ(SizeOf(wxRichTextFieldTypeStandard(wxS("n"), wxS("Label"), wxRICHTEXT_FIELD_STYLE_NO_BORDER)),
              rectangle - wxSize(2, 2));

    // A tag's point adds height / 2 - horizontal padding.
    const int point = rectangle.y / 2 - 3;
    EXPECT_EQ(SizeOf(wxRichTextFieldTypeStandard(wxS("s"), wxS("Label"), wxRICHTEXT_FIELD_STYLE_START_TAG)),
              rectangle + wxSize(point, 0));
    EXPECT_EQ(SizeOf(wxRichTextFieldTypeStandard(wxS("e"), wxS("Label"), wxRICHTEXT_FIELD_STYLE_END_TAG)),
              rectangle + wxSize(point, 0));

    // An empty label measures as "??".
    EXPECT_EQ(SizeOf(wxRichTextFieldTypeStandard(wxS("q"), wxString(), wxRICHTEXT_FIELD_STYLE_RECTANGLE)),
              SizeOf(wxRichTextFieldTypeStandard(wxS("q"), wxS("??"), wxRICHTEXT_FIELD_STYLE_RECTANGLE)));

    // A bitmap with the margins and the border.
    EXPECT_EQ(SizeOf(wxRichTextFieldTypeStandard(wxS("b"), wxBitmap(16, 12, 24),
                                                 wxRICHTEXT_FIELD_STYLE_RECTANGLE)),
              wxSize(16 + 4 + 2, 12 + 0 + 2));
}

TEST_F(FieldTest, UnknownTypeDrawsAsALabelledRectangle)
{
    wxRichTextField* unknown = AddField(wxS("nosuchtype"));
    const wxImage drawn = LayOutAndDraw(unknown);

    wxRichTextFieldTypeStandard expected(wxS("nosuchtype"), wxS("unknown field nosuchtype"),
                                         wxRICHTEXT_FIELD_STYLE_RECTANGLE);
    EXPECT_EQ(unknown->GetCachedSize(), SizeOf(expected));
    EXPECT_EQ(unknown->GetMinSize(), unknown->GetCachedSize());
    EXPECT_EQ(unknown->GetMaxSize(), unknown->GetCachedSize());

    // The same as a registered type with that label, drawn as white text on
    // black.
    wxRichTextField* known = AddField(wxS("ri-known"));
    Register(new wxRichTextFieldTypeStandard(wxS("ri-known"), wxS("unknown field nosuchtype"),
                                             wxRICHTEXT_FIELD_STYLE_RECTANGLE));
    EXPECT_TRUE(SamePixels(LayOutAndDraw(known), drawn));
    const wxSize size = unknown->GetCachedSize();
    EXPECT_EQ(Pixel(drawn, 10 + size.x / 2, 10 + 1), *wxBLACK);
    EXPECT_GT(CountPixels(drawn, *wxWHITE), 300 * 100 - size.x * size.y);

    wxSize measured;
    int descent = 0;
    ASSERT_TRUE(unknown->GetRangeSize(unknown->GetRange(), measured, descent, m_dc, m_context, 0));
    EXPECT_EQ(measured, size);

    // Nothing else is answered for an unknown type.
    EXPECT_TRUE(unknown->IsTopLevel());
    EXPECT_FALSE(unknown->CanEditProperties());
    EXPECT_FALSE(unknown->EditProperties(nullptr, &m_buffer));
    EXPECT_EQ(unknown->GetPropertiesMenuLabel(), wxString());
    EXPECT_FALSE(unknown->UpdateField(&m_buffer));
}

TEST_F(FieldTest, ShapesAndLabels)
{
    struct Case
    {
        const char* name;
        wxString label;
        int style;
    };
    const Case cases[] = {
        {"ri-rect", wxS("Ab"), wxRICHTEXT_FIELD_STYLE_RECTANGLE},
        {"ri-empty", wxString(), wxRICHTEXT_FIELD_STYLE_RECTANGLE},
        {"ri-start", wxS("Ab"), wxRICHTEXT_FIELD_STYLE_START_TAG},
        {"ri-end", wxS("Ab"), wxRICHTEXT_FIELD_STYLE_END_TAG},
        {"ri-plain", wxS("Ab"), wxRICHTEXT_FIELD_STYLE_NO_BORDER},
    };
    std::vector<wxImage> images;
    for (const Case& c : cases)
    {
        Register(new wxRichTextFieldTypeStandard(c.name, c.label, c.style));
        images.push_back(LayOutAndDraw(AddField(c.name)));
    }
    for (size_t i = 0; i < images.size(); i++)
        for (size_t j = i + 1; j < images.size(); j++)
            EXPECT_FALSE(SamePixels(images[i], images[j])) << cases[i].name << " " << cases[j].name;

    // "??" stands in for the empty label.
    Register(new wxRichTextFieldTypeStandard(wxS("ri-qq"), wxS("??"), wxRICHTEXT_FIELD_STYLE_RECTANGLE));
    EXPECT_TRUE(SamePixels(LayOutAndDraw(AddField(wxS("ri-qq"))), images[1]));

    // Without a border only the label is drawn: white text on white.
    EXPECT_EQ(CountPixels(images[4], *wxBLACK), 0);
}

TEST_F(FieldTest, SelectedFieldIsHighlighted)
{
    Register(new wxRichTextFieldTypeStandard(wxS("ri-sel"), wxS("Ab"), wxRICHTEXT_FIELD_STYLE_NO_BORDER));
    wxRichTextField* field = AddField(wxS("ri-sel"));
    const wxImage drawn = LayOutAndDraw(field, wxRichTextSelection(field->GetRange(), &m_buffer));
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    // The whole rectangle is filled (its very corner pixel is smoothed).
    EXPECT_EQ(Pixel(drawn, 10, 10), highlight);
    EXPECT_EQ(Pixel(drawn, 10 + field->GetCachedSize().x - 2, 10 + field->GetCachedSize().y - 2),
              highlight);
    EXPECT_EQ(Pixel(drawn, 5, 5), *wxWHITE);
}

TEST_F(FieldTest, RegisteredTypeIsAskedAndFallsBackWhenItDeclines)
{
    RecordingFieldType* declining =
        Register(new RecordingFieldType(wxS("ri-declines"), wxRICHTEXT_FIELD_STYLE_RECTANGLE, false));
    wxRichTextField* field = AddField(wxS("ri-declines"));
    EXPECT_TRUE(field->CanEditProperties());
    EXPECT_EQ(field->GetPropertiesMenuLabel(), wxS("&Rec"));
    EXPECT_TRUE(field->UpdateField(&m_buffer));
    ASSERT_EQ(declining->m_updated.size(), 1u);
    EXPECT_EQ(declining->m_updated[0], field);
    EXPECT_FALSE(field->IsTopLevel());

    // Declined drawing falls back to the "unknown field" rectangle.
    const wxImage drawn = LayOutAndDraw(field);
    ASSERT_EQ(declining->m_drawn.size(), 1u);
    wxRichTextField* unknown = AddField(wxS("ri-declines-unregistered"));
    unknown->SetFieldType(wxS("ri-declines"));
    wxRichTextFieldTypeStandard fallback(wxS("x"), wxS("unknown field ri-declines"),
                                         wxRICHTEXT_FIELD_STYLE_RECTANGLE);
    Clear();
    unknown->SetCachedSize(field->GetCachedSize());
    ASSERT_TRUE(fallback.Draw(unknown, m_dc, m_context, unknown->GetRange(), wxRichTextSelection(),
                              wxRect(wxPoint(10, 10), unknown->GetCachedSize()), 0, 0));
    EXPECT_TRUE(SamePixels(Screen(), drawn));

    // Hidden fields draw nothing and ask nothing.
    field->Show(false);
    EXPECT_TRUE(field->Draw(m_dc, m_context, field->GetRange(), wxRichTextSelection(),
                            wxRect(0, 0, 10, 10), 0, 0));
    EXPECT_EQ(declining->m_drawn.size(), 1u);
}

TEST_F(FieldTest, CopyingAFieldAsksItsTypeToUpdateTheCopy)
{
    RecordingFieldType* fieldType =
        Register(new RecordingFieldType(wxS("ri-update"), wxRICHTEXT_FIELD_STYLE_RECTANGLE));
    wxRichTextField* field = AddField(wxS("ri-update"));
    field->GetProperties().SetProperty(wxS("format"), wxS("%d"));

    wxRichTextObject* cloned = field->Clone();
    wxRichTextField* clone = dynamic_cast<wxRichTextField*>(cloned);
    ASSERT_NE(clone, nullptr);
    ASSERT_EQ(fieldType->m_updated.size(), 1u);
    EXPECT_EQ(fieldType->m_updated[0], clone);
    EXPECT_EQ(clone->GetFieldType(), wxS("ri-update"));
    EXPECT_EQ(clone->GetProperties().GetPropertyString(wxS("format")), wxS("%d"));
    delete cloned;
}

TEST_F(FieldTest, RangesOfCompositeAndSimpleFields)
{
    Register(new wxRichTextFieldTypeStandard(wxS("ri-composite"), wxString(),
                                             wxRICHTEXT_FIELD_STYLE_COMPOSITE));
    Register(new wxRichTextFieldTypeStandard(wxS("ri-simple"), wxS("x"),
                                             wxRICHTEXT_FIELD_STYLE_RECTANGLE));
    wxRichTextField* composite = AddField(wxS("ri-composite"));
    composite->AddParagraph(wxS("abc"));
    wxRichTextField* simple = AddField(wxS("ri-simple"));
    simple->AddParagraph(wxS("hidden"));
    m_buffer.UpdateRanges();

    // "ab" is 0-1; each field is one position of the paragraph.
    EXPECT_TRUE(composite->IsTopLevel());
    EXPECT_EQ(composite->GetRange(), wxRichTextRange(2, 2));
    EXPECT_EQ(composite->GetOwnRange(), wxRichTextRange(0, 3));
    EXPECT_FALSE(simple->IsTopLevel());
    EXPECT_EQ(simple->GetRange(), wxRichTextRange(3, 3));
    EXPECT_EQ(m_para->GetRange(), wxRichTextRange(0, 4));

    long end = 0;
    simple->CalculateRange(9, end);
    EXPECT_EQ(end, 9);
    EXPECT_EQ(simple->GetRange(), wxRichTextRange(9, 9));
}

TEST_F(FieldTest, MeasuringAppendsToPartialExtents)
{
    Register(new wxRichTextFieldTypeStandard(wxS("ri-measure"), wxS("Ab"),
                                             wxRICHTEXT_FIELD_STYLE_RECTANGLE));
    wxRichTextField* field = AddField(wxS("ri-measure"));
    wxSize size;
    int descent = 5;
    wxArrayInt extents;
    extents.Add(40);
    ASSERT_TRUE(field->GetRangeSize(field->GetRange(), size, descent, m_dc, m_context, 0,
                                    wxPoint(0, 0), wxDefaultSize, &extents));
    ASSERT_EQ(extents.size(), 2u);
    EXPECT_EQ(extents[1], 40 + size.x);

    wxArrayInt fresh;
    ASSERT_TRUE(field->GetRangeSize(field->GetRange(), size, descent, m_dc, m_context, 0,
                                    wxPoint(0, 0), wxDefaultSize, &fresh));
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0], size.x);
}

TEST_F(FieldTest, MergingRunsKeepsFieldsAndDropsOnlyEmptyRuns)
{
    // A field has no children of its own, yet it is content: merging the
    // paragraph must keep it while dropping an empty run beside it.
    Register(new wxRichTextFieldTypeStandard(wxS("ri-marker"), wxS("m"), wxRICHTEXT_FIELD_STYLE_RECTANGLE));
    wxRichTextField* field = AddField(wxS("ri-marker"));
    m_para->AppendChild(new wxRichTextPlainText(wxString(), m_para));
    m_para->AppendChild(new wxRichTextPlainText(wxS("c"), m_para));
    m_buffer.UpdateRanges();

    m_buffer.Defragment(m_context, wxRICHTEXT_ALL);
    ASSERT_EQ(m_para->GetChildCount(), 3u);
    EXPECT_EQ(m_para->GetChild(1), field);
    auto* after = dynamic_cast<wxRichTextPlainText*>(m_para->GetChild(2));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetText(), wxS("c"));
}
