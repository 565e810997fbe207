// Covers components/richtext/src/richtext/richtextdrawingcontext.cpp
#include <gtest/gtest.h>

#include <map>

#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"

#include <wx/frame.h>

namespace
{

// Objects are only passed through to the handlers, so any distinct addresses serve.
wxRichTextObject* ObjectAt(int n)
{
    static char storage[8];
    return reinterpret_cast<wxRichTextObject*>(&storage[n]);
}

const wxRichTextPlainText* RunAt(int n)
{
    static char storage[8];
    return reinterpret_cast<const wxRichTextPlainText*>(&storage[n]);
}

// A handler that answers from tables and records how often it was asked.
class TableHandler : public wxRichTextDrawingHandler
{
public:
    explicit TableHandler(const wxString& name) : wxRichTextDrawingHandler(name) {}

    bool HasVirtualAttributes(wxRichTextObject* obj) const override
    {
        ++m_asked;
        return m_attrs.count(obj) != 0;
    }
    bool GetVirtualAttributes(wxRichTextAttr& attr, wxRichTextObject* obj) const override
    {
        auto it = m_attrs.find(obj);
        if (it == m_attrs.end())
            return false;
        attr.Apply(it->second);
        return true;
    }
    int GetVirtualSubobjectAttributesCount(wxRichTextObject* obj) const override
    {
        return m_subCount.count(obj) ? m_subCount.at(obj) : 0;
    }
    int GetVirtualSubobjectAttributes(wxRichTextObject* obj, wxArrayInt& positions,
                                      wxRichTextAttrArray& attributes) const override
    {
        const int count = GetVirtualSubobjectAttributesCount(obj);
        for (int i = 0; i < count; i++)
        {
            positions.Add(i);
            attributes.Add(m_subAttr);
        }
        return count;
    }
    bool HasVirtualText(const wxRichTextPlainText* obj) const override { return m_texts.count(obj) != 0; }
    bool GetVirtualText(const wxRichTextPlainText* obj, wxString& text) const override
    {
        auto it = m_texts.find(obj);
        if (it == m_texts.end())
            return false;
        text = it->second;
        return true;
    }

    std::map<wxRichTextObject*, wxRichTextAttr> m_attrs;
    std::map<wxRichTextObject*, int> m_subCount;
    std::map<const wxRichTextPlainText*, wxString> m_texts;
    wxRichTextAttr m_subAttr;
    mutable int m_asked = 0;
};

// Registers handlers for one test and takes them out again.
class DrawingContextTest : public testing::Test
{
protected:
    void SetUp() override
    {
        first.m_subAttr.SetFontWeight(wxFONTWEIGHT_BOLD);
        second.m_subAttr.SetFontWeight(wxFONTWEIGHT_LIGHT);
        wxRichTextDrawingHandler::GetHandlerList().Append(&first);
        wxRichTextDrawingHandler::GetHandlerList().Append(&second);
    }
    void TearDown() override
    {
        wxRichTextDrawingHandler::GetHandlerList().DeleteObject(&first);
        wxRichTextDrawingHandler::GetHandlerList().DeleteObject(&second);
    }

    TableHandler first{wxS("first")};
    TableHandler second{wxS("second")};
};

} // namespace

TEST(RichTextDrawingContext, DefaultsWithoutABuffer)
{
    wxRichTextDrawingContext context(nullptr);
    EXPECT_EQ(context.GetBuffer(), nullptr);
    EXPECT_TRUE(context.GetVirtualAttributesEnabled());
    EXPECT_TRUE(context.GetImagesEnabled());
    EXPECT_FALSE(context.GetDelayedImageLoading());
    EXPECT_FALSE(context.GetLayingOut());
}

TEST_F(DrawingContextTest, LaterHandlersOverrideEarlierOnesFieldByField)
{
    wxRichTextAttr red, blueBold;
    red.SetTextColour(*wxRED);
    red.SetFontStyle(wxFONTSTYLE_ITALIC);
    blueBold.SetTextColour(*wxBLUE);
    blueBold.SetFontWeight(wxFONTWEIGHT_BOLD);
    first.m_attrs[ObjectAt(1)] = red;
    second.m_attrs[ObjectAt(1)] = blueBold;
    second.m_attrs[ObjectAt(2)] = blueBold;

    wxRichTextDrawingContext context(nullptr);
    EXPECT_TRUE(context.HasVirtualAttributes(ObjectAt(1)));
    EXPECT_FALSE(context.HasVirtualAttributes(ObjectAt(3)));

    const wxRichTextAttr merged = context.GetVirtualAttributes(ObjectAt(1));
    EXPECT_EQ(merged.GetTextColour(), *wxBLUE);
    EXPECT_EQ(merged.GetFontStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(merged.GetFontWeight(), wxFONTWEIGHT_BOLD);

    wxRichTextAttr attr;
    attr.SetFontFaceName(wxS("Serif"));
    EXPECT_TRUE(context.ApplyVirtualAttributes(attr, ObjectAt(2)));
    EXPECT_EQ(attr.GetFontFaceName(), wxS("Serif"));
    EXPECT_EQ(attr.GetTextColour(), *wxBLUE);

    wxRichTextAttr untouched;
    EXPECT_FALSE(context.ApplyVirtualAttributes(untouched, ObjectAt(3)));
    EXPECT_TRUE(untouched.IsDefault());
}

TEST_F(DrawingContextTest, FirstAnsweringHandlerWins)
{
    second.m_subCount[ObjectAt(1)] = 3;
    first.m_texts[RunAt(1)] = wxS("first");
    second.m_texts[RunAt(1)] = wxS("second");
    second.m_texts[RunAt(2)] = wxS("only second");

    wxRichTextDrawingContext context(nullptr);
    EXPECT_EQ(context.GetVirtualSubobjectAttributesCount(ObjectAt(1)), 3);
    EXPECT_EQ(context.GetVirtualSubobjectAttributesCount(ObjectAt(2)), 0);

    wxArrayInt positions;
    wxRichTextAttrArray attributes;
    EXPECT_EQ(context.GetVirtualSubobjectAttributes(ObjectAt(1), positions, attributes), 3);
    ASSERT_EQ(attributes.GetCount(), 3u);
    EXPECT_EQ(attributes[0].GetFontWeight(), wxFONTWEIGHT_LIGHT);

    wxString text;
    EXPECT_TRUE(context.HasVirtualText(RunAt(1)));
    EXPECT_TRUE(context.GetVirtualText(RunAt(1), text));
    EXPECT_EQ(text, wxS("first"));
    EXPECT_TRUE(context.GetVirtualText(RunAt(2), text));
    EXPECT_EQ(text, wxS("only second"));
    EXPECT_FALSE(context.HasVirtualText(RunAt(3)));
}

TEST_F(DrawingContextTest, DisabledVirtualAttributesAnswerNothingWithoutAskingHandlers)
{
    wxRichTextAttr red;
    red.SetTextColour(*wxRED);
    first.m_attrs[ObjectAt(1)] = red;
    first.m_subCount[ObjectAt(1)] = 2;
    first.m_texts[RunAt(1)] = wxS("x");

    wxRichTextDrawingContext context(nullptr);
    context.EnableVirtualAttributes(false);

    wxArrayInt positions;
    wxRichTextAttrArray attributes;
    wxString text;
    wxRichTextAttr attr;
    EXPECT_FALSE(context.HasVirtualAttributes(ObjectAt(1)));
    EXPECT_TRUE(context.GetVirtualAttributes(ObjectAt(1)).IsDefault());
    EXPECT_FALSE(context.ApplyVirtualAttributes(attr, ObjectAt(1)));
    EXPECT_EQ(context.GetVirtualSubobjectAttributesCount(ObjectAt(1)), 0);
    EXPECT_EQ(context.GetVirtualSubobjectAttributes(ObjectAt(1), positions, attributes), 0);
    EXPECT_FALSE(context.HasVirtualText(RunAt(1)));
    EXPECT_FALSE(context.GetVirtualText(RunAt(1), text));
    EXPECT_EQ(first.m_asked, 0);
}

TEST(RichTextDrawingContext, TakesTheSwitchesOfTheControlShowingTheBuffer)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, wxS("context"));
    wxRichTextCtrl* ctrl = new wxRichTextCtrl(frame);
    ASSERT_EQ(ctrl->GetBuffer().GetRichTextCtrl(), ctrl);

    struct Case
    {
        bool virtualAttributes, images, delayedLoading;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, true, false}, Case{true, false, true}})
    {
        ctrl->EnableVirtualAttributes(c.virtualAttributes);
        ctrl->EnableImages(c.images);
        ctrl->EnableDelayedImageLoading(c.delayedLoading);
        wxRichTextDrawingContext context(&ctrl->GetBuffer());
        EXPECT_EQ(context.GetVirtualAttributesEnabled(), c.virtualAttributes);
        EXPECT_EQ(context.GetImagesEnabled(), c.images);
        EXPECT_EQ(context.GetDelayedImageLoading(), c.delayedLoading);
    }

    // A buffer no control shows keeps the defaults.
    wxRichTextBuffer alone;
    wxRichTextDrawingContext context(&alone);
    EXPECT_TRUE(context.GetVirtualAttributesEnabled());
    EXPECT_TRUE(context.GetImagesEnabled());
    EXPECT_FALSE(context.GetDelayedImageLoading());
    delete frame;
}
