// Covers components/richtext/src/richtext/richtextobject.cpp
#include "richtext/richtextbuffer.h"
#include "richtext/richtextobject.h"
#include "richtext/richtextparagraph.h"

#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include "richtexttreetestobjects.h"

using rttest::TextLeaf;

namespace {

// Keeps the class-wide floating layout mode as each test found it.
class FloatingModeGuard
{
public:
    explicit FloatingModeGuard(bool mode) : m_saved(wxRichTextBuffer::GetFloatingLayoutMode())
    {
        wxRichTextBuffer::SetFloatingLayoutMode(mode);
    }
    ~FloatingModeGuard() { wxRichTextBuffer::SetFloatingLayoutMode(m_saved); }

private:
    bool m_saved;
};

wxString DumpOf(wxRichTextObject& obj)
{
    wxStringOutputStream out;
    wxTextOutputStream text(out);
    obj.Dump(text);
    text.Flush();
    return out.GetString();
}

} // namespace

TEST(RichTextObject, NewObjectDefaults)
{
    TextLeaf leaf;
    EXPECT_EQ(leaf.GetRefCount(), 1);
    EXPECT_TRUE(leaf.IsShown());
    EXPECT_EQ(leaf.GetParent(), nullptr);
    EXPECT_EQ(leaf.GetRange(), wxRichTextRange(0, 0));
    EXPECT_EQ(leaf.GetOwnRange(), wxRichTextRange(0, 0));
    EXPECT_EQ(leaf.GetCachedSize(), wxSize(0, 0));
    EXPECT_EQ(leaf.GetXMLNodeName(), wxS("unknown"));
    EXPECT_TRUE(leaf.UsesParagraphAttributes());
    EXPECT_FALSE(leaf.AcceptsFocus());
    EXPECT_FALSE(leaf.IsTopLevel());
    EXPECT_TRUE(leaf.IsAtomic());
    EXPECT_FALSE(leaf.IsComposite());
}

TEST(RichTextObject, BaseCalculateRangeTakesOnePosition)
{
    // An image-like leaf keeps the base rule.
    class OnePositionLeaf : public TextLeaf
    {
    public:
        void CalculateRange(long start, long& end) override
        {
            wxRichTextObject::CalculateRange(start, end);
        }
    } leaf;
    long end = -99;
    leaf.CalculateRange(7, end);
    EXPECT_EQ(end, 7);
    EXPECT_EQ(leaf.GetRange(), wxRichTextRange(7, 7));
}

TEST(RichTextObject, CopyTakesFieldsButNotCountOrParent)
{
    rttest::PlainComposite parent;
    TextLeaf* source = new TextLeaf(wxS("abc"));
    parent.AppendChild(source);
    source->SetCachedSize(wxSize(30, 20));
    source->SetMaxSize(wxSize(40, 20));
    source->SetMinSize(wxSize(10, 20));
    source->SetPosition(wxPoint(3, 4));
    source->SetRange(wxRichTextRange(5, 7));
    source->SetOwnRange(wxRichTextRange(0, 2));
    source->SetDescent(4);
    source->Show(false);
    source->GetAttributes().SetTextColour(*wxRED);
    source->GetProperties().SetProperty(wxS("name"), wxS("value"));
    source->Reference();

    TextLeaf copy;
    copy.wxRichTextObject::Copy(*source);
    EXPECT_EQ(copy.GetCachedSize(), wxSize(30, 20));
    EXPECT_EQ(copy.GetMaxSize(), wxSize(40, 20));
    EXPECT_EQ(copy.GetMinSize(), wxSize(10, 20));
    EXPECT_EQ(copy.GetPosition(), wxPoint(3, 4));
    EXPECT_EQ(copy.GetRange(), wxRichTextRange(5, 7));
    EXPECT_EQ(copy.GetOwnRange(), wxRichTextRange(0, 2));
    EXPECT_EQ(copy.GetDescent(), 4);
    EXPECT_FALSE(copy.IsShown());
    EXPECT_EQ(copy.GetAttributes().GetTextColour(), *wxRED);
    EXPECT_EQ(copy.GetProperties().GetPropertyString(wxS("name")), wxS("value"));
    EXPECT_EQ(copy.GetRefCount(), 1);
    EXPECT_EQ(copy.GetParent(), nullptr);

    source->Dereference();
}

TEST(RichTextObject, DereferenceDeletesOnlyTheLastHolder)
{
    // Deletion is observed through the sanitizer build: a second Dereference
    // on a deleted object, or a leak, fails there.
    TextLeaf* leaf = new TextLeaf(wxS("x"));
    leaf->Reference();
    EXPECT_EQ(leaf->GetRefCount(), 2);
    leaf->Dereference();
    EXPECT_EQ(leaf->GetRefCount(), 1);
    leaf->Dereference();
}

TEST(RichTextObject, StaticUnitConversion)
{
    struct Case
    {
        int ppi;
        int value;
        double scale;
        int pixels; // tenths of a mm -> pixels
    };
    const Case cases[] = {
        {72, 1, 1.0, 1},     // 0.28 px: a positive length never becomes 0
        {72, 0, 1.0, 0},
        {72, 3, 1.0, 1},     // 0.85 rounds to 1
        {96, 254, 1.0, 96},  // 95.96: the divisor is 254.1, not 254
        {96, 2541, 1.0, 960},
        {96, 2541, 2.0, 480},
        {96, -100, 1.0, -37} // truncation toward zero after adding 0.5
    };
    for (const Case& c : cases)
        EXPECT_EQ(wxRichTextObject::ConvertTenthsMMToPixels(c.ppi, c.value, c.scale), c.pixels)
            << c.ppi << " ppi, " << c.value << " tenths, scale " << c.scale;

    EXPECT_EQ(wxRichTextObject::ConvertPixelsToTenthsMM(72, 1, 1.0), 3); // 3.529 truncated
    EXPECT_EQ(wxRichTextObject::ConvertPixelsToTenthsMM(96, 96, 1.0), 254);
    EXPECT_EQ(wxRichTextObject::ConvertPixelsToTenthsMM(96, 96, 2.0), 508);
}

TEST(RichTextObject, ObjectFormsUseBufferScales)
{
    rttest::MemoryDC memory;
    wxDC& dc = memory.dc();
    const int ppi = wxTextAttrDimensionConverter::GetResolution(dc);

    TextLeaf loose(wxS("x"));
    EXPECT_EQ(loose.ConvertTenthsMMToPixels(dc, 100),
              wxRichTextObject::ConvertTenthsMMToPixels(ppi, 100, 1.0));
    EXPECT_EQ(loose.ConvertPixelsToTenthsMM(dc, 100),
              wxRichTextObject::ConvertPixelsToTenthsMM(ppi, 100, 1.0));

    wxRichTextBuffer buffer;
    buffer.SetScale(2.0);
    buffer.SetDimensionScale(0.5);
    wxRichTextParagraph* para = new wxRichTextParagraph(wxS("text"));
    buffer.AppendChild(para);
    wxRichTextObject* run = para->GetChild(0);

    // Tenths of a mm to pixels divide by scale / dimension scale (4); the
    // other direction multiplies by the scale alone (2).
    EXPECT_EQ(run->ConvertTenthsMMToPixels(dc, 2541),
              wxRichTextObject::ConvertTenthsMMToPixels(ppi, 2541, 4.0));
    EXPECT_EQ(run->ConvertPixelsToTenthsMM(dc, 100),
              wxRichTextObject::ConvertPixelsToTenthsMM(ppi, 100, 2.0));
}

TEST(RichTextObject, InvalidateClearsSizesExceptFloatsInFloatingMode)
{
    for (bool floatingMode : {true, false})
    {
        FloatingModeGuard guard(floatingMode);
        TextLeaf plain, floating;
        floating.GetAttributes().GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
        for (TextLeaf* leaf : {&plain, &floating})
        {
            leaf->SetCachedSize(wxSize(30, 20));
            leaf->SetMaxSize(wxSize(40, 20));
            leaf->SetMinSize(wxSize(10, 20));
        }

        plain.Invalidate(wxRICHTEXT_NONE);
        EXPECT_EQ(plain.GetCachedSize(), wxSize(30, 20)) << "none changes nothing";

        plain.Invalidate(wxRICHTEXT_ALL);
        floating.Invalidate(wxRichTextRange(0, 5));
        EXPECT_EQ(plain.GetCachedSize(), wxSize(-1, -1));
        EXPECT_EQ(plain.GetMaxSize(), wxSize(-1, -1));
        EXPECT_EQ(plain.GetMinSize(), wxSize(-1, -1));
        EXPECT_EQ(floating.GetCachedSize(), floatingMode ? wxSize(30, 20) : wxSize(-1, -1));
        EXPECT_EQ(floating.GetMaxSize(), wxSize(-1, -1));
    }
}

TEST(RichTextObject, InvalidateAllExceptFloatsSkipsFloatingChildren)
{
    FloatingModeGuard guard(false); // the floats are kept by the rule itself
    rttest::InspectableBox box;
    wxRichTextParagraph* para = new wxRichTextParagraph;
    box.AppendChild(para);
    TextLeaf* plain = new TextLeaf(wxS("a"));
    TextLeaf* floating = new TextLeaf(wxS("b"));
    floating->GetAttributes().GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_RIGHT);
    para->AppendChild(plain);
    para->AppendChild(floating);
    for (wxRichTextObject* obj : {(wxRichTextObject*)&box, (wxRichTextObject*)para,
                                  (wxRichTextObject*)plain, (wxRichTextObject*)floating})
        obj->SetCachedSize(wxSize(10, 10));
    box.SetInvalidRange(wxRichTextRange(1, 1));

    wxRichTextInvalidateAllExceptFloats(&box);

    EXPECT_EQ(box.GetCachedSize(), wxSize(-1, -1));
    EXPECT_EQ(para->GetCachedSize(), wxSize(-1, -1));
    EXPECT_EQ(plain->GetCachedSize(), wxSize(-1, -1));
    EXPECT_EQ(floating->GetCachedSize(), wxSize(10, 10));
    EXPECT_EQ(box.GetInvalidRange(), wxRICHTEXT_ALL);
}

TEST(RichTextObject, BaseHitTest)
{
    rttest::MemoryDC memory;
    wxRichTextDrawingContext context(nullptr);
    wxRichTextParagraphLayoutBox box;
    wxRichTextParagraph* para = new wxRichTextParagraph;
    box.AppendChild(para);
    TextLeaf* leaf = new TextLeaf(wxS("abc"));
    para->AppendChild(leaf);
    leaf->SetRange(wxRichTextRange(4, 6));
    leaf->SetPosition(wxPoint(10, 20));
    leaf->SetCachedSize(wxSize(30, 15));

    struct Case
    {
        wxPoint pt;
        int result;
    };
    const Case cases[] = {
        {wxPoint(10, 20), wxRICHTEXT_HITTEST_ON},   // top-left corner
        {wxPoint(39, 34), wxRICHTEXT_HITTEST_ON},   // bottom-right pixel
        {wxPoint(40, 25), wxRICHTEXT_HITTEST_NONE}, // x = left + width
        {wxPoint(15, 35), wxRICHTEXT_HITTEST_NONE}, // y = top + height
        {wxPoint(9, 25), wxRICHTEXT_HITTEST_NONE},
    };
    for (const Case& c : cases)
    {
        long position = -99;
        wxRichTextObject* obj = nullptr;
        wxRichTextObject* contextObj = nullptr;
        EXPECT_EQ(leaf->wxRichTextObject::HitTest(memory.dc(), context, c.pt, position, &obj,
                                                  &contextObj, 0),
                  c.result)
            << c.pt.x << "," << c.pt.y;
        if (c.result == wxRICHTEXT_HITTEST_ON)
        {
            EXPECT_EQ(position, 4);
            EXPECT_EQ(obj, leaf);
            EXPECT_EQ(contextObj, &box);
        }
    }

    leaf->Show(false);
    long position = 0;
    wxRichTextObject* obj = nullptr;
    wxRichTextObject* contextObj = nullptr;
    EXPECT_EQ(leaf->wxRichTextObject::HitTest(memory.dc(), context, wxPoint(15, 25), position,
                                              &obj, &contextObj, 0),
              wxRICHTEXT_HITTEST_NONE);
}

TEST(RichTextObject, ContainersAndBuffer)
{
    wxRichTextBuffer buffer;
    wxRichTextParagraph* outerPara = new wxRichTextParagraph;
    buffer.AppendChild(outerPara);
    wxRichTextParagraphLayoutBox* nested = new wxRichTextParagraphLayoutBox;
    outerPara->AppendChild(nested);
    wxRichTextParagraph* innerPara = new wxRichTextParagraph(wxS("inner"));
    nested->AppendChild(innerPara);
    wxRichTextObject* innerRun = innerPara->GetChild(0);

    EXPECT_EQ(innerRun->GetContainer(), nested);
    EXPECT_EQ(innerRun->GetParentContainer(), nested);
    EXPECT_EQ(nested->GetContainer(), nested); // a box is its own container
    EXPECT_EQ(nested->GetParentContainer(), &buffer);
    EXPECT_EQ(outerPara->GetContainer(), &buffer);
    EXPECT_EQ(buffer.GetParentContainer(), &buffer);
    EXPECT_EQ(innerRun->GetBuffer(), &buffer);
    EXPECT_EQ(buffer.GetBuffer(), &buffer);

    // A top-level ancestor of another class is no container.
    rttest::TopLevelComposite cell;
    TextLeaf* leaf = new TextLeaf(wxS("x"));
    cell.AppendChild(leaf);
    EXPECT_EQ(leaf->GetContainer(), nullptr);
    EXPECT_EQ(leaf->GetBuffer(), nullptr);

    // Loose objects have neither.
    wxRichTextPlainText loose(wxS("loose"));
    EXPECT_EQ(loose.GetContainer(), nullptr);
    EXPECT_EQ(loose.GetBuffer(), nullptr);
}

TEST(RichTextObject, AbsolutePositionAddsAncestors)
{
    rttest::PlainComposite outer;
    outer.SetPosition(wxPoint(100, 200));
    rttest::PlainComposite* middle = new rttest::PlainComposite;
    middle->SetPosition(wxPoint(10, 20));
    outer.AppendChild(middle);
    TextLeaf* leaf = new TextLeaf(wxS("x"));
    leaf->SetPosition(wxPoint(1, 2));
    middle->AppendChild(leaf);

    EXPECT_EQ(leaf->GetAbsolutePosition(), wxPoint(111, 222));
    leaf->SetCachedSize(wxSize(5, 6));
    EXPECT_EQ(leaf->GetRect(), wxRect(1, 2, 5, 6));
}

TEST(RichTextObject, MarginsAreRawPixelDimensions)
{
    TextLeaf leaf;
    leaf.SetMargins(1, 2, 3, 4);
    EXPECT_EQ(leaf.GetLeftMargin(), 1);
    EXPECT_EQ(leaf.GetRightMargin(), 2);
    EXPECT_EQ(leaf.GetTopMargin(), 3);
    EXPECT_EQ(leaf.GetBottomMargin(), 4);
    EXPECT_EQ(leaf.GetAttributes().GetTextBoxAttr().GetMargins().GetLeft().GetUnits(),
              wxTEXT_ATTR_UNITS_PIXELS);

    leaf.SetMargins(9);
    EXPECT_EQ(leaf.GetBottomMargin(), 9);
}

TEST(RichTextObject, FloatingFollowsBoxAttributes)
{
    TextLeaf leaf;
    EXPECT_FALSE(leaf.IsFloating());
    EXPECT_EQ(leaf.GetFloatDirection(), wxTEXT_BOX_ATTR_FLOAT_NONE);
    leaf.GetAttributes().GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_NONE);
    EXPECT_FALSE(leaf.IsFloating());
    leaf.GetAttributes().GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_RIGHT);
    EXPECT_TRUE(leaf.IsFloating());
    EXPECT_EQ(leaf.GetFloatDirection(), wxTEXT_BOX_ATTR_FLOAT_RIGHT);
}

TEST(RichTextObject, DumpWritesThreeLines)
{
    TextLeaf leaf(wxS("0123456789"));
    leaf.SetPosition(wxPoint(5, 7));
    leaf.SetCachedSize(wxSize(100, 20));
    leaf.SetRange(wxRichTextRange(0, 9));

    // Before the fix: the colour of an object without one was read, which
    // asserted; it prints as black.
    EXPECT_EQ(DumpOf(leaf), wxS("wxRichTextObject\n"
                                "Size: 100,20. Position: 5,7, Range: 0,9\n"
                                "Text colour: 0,0,0.\n"));

    leaf.GetAttributes().SetTextColour(wxColour(12, 34, 56));
    EXPECT_TRUE(DumpOf(leaf).EndsWith(wxS("Text colour: 12,34,56.\n")));

    wxRichTextParagraph para;
    EXPECT_TRUE(DumpOf(para).StartsWith(wxS("wxRichTextParagraph\n")));
}
