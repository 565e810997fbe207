// Covers components/richtext/src/richtext/richtextimage.cpp
#include "richtext/richtextimage.h"

#include "richtextpropertiesdialogexpect.h"

#include <gtest/gtest.h>

#include <wx/cmdproc.h>
#include <wx/frame.h>
#include <wx/testing.h>

#include "richtext/richtextctrl.h"
#include "richtext/richtextformatdlg.h"
#include "richtextimagetestsupport.h"

using namespace ritest;

TEST_F(ImageTest, ConstructionFromAnImageHoldsAPng)
{
    wxRichTextAttr attr;
    attr.SetTextColour(*wxRED);
    wxRichTextImage obj(PatternImage(10, 6), nullptr, &attr);
    EXPECT_EQ(obj.GetImageBlock().GetImageType(), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(obj.GetAttributes().GetTextColour(), *wxRED);
    EXPECT_EQ(obj.GetOriginalImageSize(), wxSize(-1, -1));
    EXPECT_EQ(obj.GetImageState(), wxRichTextImage::ImageState_Unloaded);
    EXPECT_EQ(obj.GetXMLNodeName(), wxS("image"));
    EXPECT_TRUE(obj.IsFloatable());
    EXPECT_TRUE(obj.IsAtomic());
    EXPECT_TRUE(obj.CanEditProperties());
    EXPECT_EQ(obj.GetPropertiesMenuLabel(), wxS("&Picture"));

    wxImage decoded;
    ASSERT_TRUE(const_cast<wxRichTextImageBlock&>(obj.GetImageBlock()).Load(decoded));
    EXPECT_TRUE(SamePixels(decoded, PatternImage(10, 6)));

    // Created by class name, as the XML reader does.
    wxObject* created = wxCreateDynamicObject(wxS("wxRichTextImage"));
    EXPECT_NE(dynamic_cast<wxRichTextImage*>(created), nullptr);
    delete created;
}

TEST_F(ImageTest, UndecodablePictureMeasuresNothingAndFailsLayout)
{
    wxRichTextImage* measured = AddUndecodable();
    wxSize size(5, 5);
    int descent = 0;
    wxArrayInt extents;
    ASSERT_TRUE(measured->GetRangeSize(measured->GetRange(), size, descent, m_dc, m_context, 0,
                                       wxPoint(0, 0), kRoomy, &extents));
    EXPECT_EQ(size, wxSize(0, 0));
    ASSERT_EQ(extents.size(), 1u);
    EXPECT_EQ(extents[0], 0);
    EXPECT_EQ(measured->GetImageState(), wxRichTextImage::ImageState_Bad);

    wxRichTextImage* laidOut = AddUndecodable();
    EXPECT_FALSE(laidOut->Layout(m_dc, m_context, wxRect(0, 0, 100, 100), wxRect(0, 0, 100, 100), 0));
    EXPECT_EQ(laidOut->GetImageState(), wxRichTextImage::ImageState_Bad);
    EXPECT_EQ(laidOut->GetCachedSize(), wxSize(0, 0));
    EXPECT_EQ(laidOut->GetImageCache().GetSize(), wxSize(24, 24));

    // No data at all.
    wxRichTextImage empty;
    EXPECT_FALSE(empty.LoadImageCache(m_dc, m_context, size));
    EXPECT_EQ(empty.GetImageState(), wxRichTextImage::ImageState_Bad);

    // A range that is not the image's is not measured.
    wxRichTextImage* obj = Add(PatternImage(10, 10));
    EXPECT_FALSE(obj->GetRangeSize(wxRichTextRange(obj->GetRange().GetStart(),
                                                   obj->GetRange().GetEnd() + 1),
                                   size, descent, m_dc, m_context, 0));
}

TEST_F(ImageTest, CopyAndCloneTakeTheBlockButNotTheCache)
{
    wxRichTextImage* obj = Add(PatternImage(30, 20));
    LoadCache(obj, kRoomy);
    ASSERT_TRUE(obj->GetImageCache().IsOk());

    wxRichTextObject* cloned = obj->Clone();
    wxRichTextImage* clone = dynamic_cast<wxRichTextImage*>(cloned);
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->GetImageCache().IsOk());
    EXPECT_EQ(clone->GetOriginalImageSize(), wxSize(30, 20));
    EXPECT_EQ(clone->GetRange(), obj->GetRange());
    const wxRichTextImageBlock& a = clone->GetImageBlock();
    const wxRichTextImageBlock& b = obj->GetImageBlock();
    ASSERT_EQ(a.GetDataSize(), b.GetDataSize());
    EXPECT_NE(a.GetData(), b.GetData());
    EXPECT_EQ(memcmp(a.GetData(), b.GetData(), a.GetDataSize()), 0);
    delete cloned;
}

TEST_F(ImageTest, DrawShowsThePictureGreyedWhenSelected)
{
    wxRichTextImage* obj = Add(SolidImage(20, 20, *wxRED));
    ASSERT_TRUE(obj->Layout(m_dc, m_context, wxRect(10, 10, 300, 200), wxRect(0, 0, 300, 200), 0));

    ASSERT_TRUE(obj->Draw(m_dc, m_context, obj->GetRange(), wxRichTextSelection(),
                          wxRect(10, 10, 20, 20), 0, 0));
    wxImage screen = Screen();
    EXPECT_EQ(Pixel(screen, 10, 10), *wxRED);
    EXPECT_EQ(Pixel(screen, 29, 29), *wxRED);
    EXPECT_EQ(Pixel(screen, 30, 30), *wxWHITE);

    const wxRichTextSelection selection(obj->GetRange(), &m_buffer);
    ASSERT_TRUE(obj->Draw(m_dc, m_context, obj->GetRange(), selection, wxRect(10, 10, 20, 20), 0, 0));
    screen = Screen();
    EXPECT_NE(Pixel(screen, 15, 15), *wxRED);
    EXPECT_NE(Pixel(screen, 15, 15), *wxWHITE);
}

TEST_F(ImageTest, DrawAlignsVerticallyInATallerRectangle)
{
    struct Case
    {
        wxTextBoxAttrVerticalAlignment alignment;
        int top;
    };
    for (const Case& c : {Case{wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_TOP, 0},
                          Case{wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_CENTRE, 20},
                          Case{wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_BOTTOM, 40}})
    {
        SCOPED_TRACE(c.top);
        m_dc.Clear();
        wxRichTextAttr attr;
        attr.GetTextBoxAttr().SetVerticalAlignment(c.alignment);
        wxRichTextImage* obj = Add(SolidImage(20, 20, *wxBLUE), attr);
        ASSERT_TRUE(obj->Layout(m_dc, m_context, wxRect(0, 0, 300, 200), wxRect(0, 0, 300, 200), 0));
        ASSERT_TRUE(obj->Draw(m_dc, m_context, obj->GetRange(), wxRichTextSelection(),
                              wxRect(0, 0, 20, 60), 0, 0));
        const wxImage screen = Screen();
        EXPECT_EQ(Pixel(screen, 5, c.top), *wxBLUE);
        EXPECT_EQ(Pixel(screen, 5, c.top + 19), *wxBLUE);
        if (c.top > 0)
        {
            EXPECT_EQ(Pixel(screen, 5, c.top - 1), *wxWHITE);
        }
        EXPECT_EQ(Pixel(screen, 5, c.top + 20), *wxWHITE);
    }
}

TEST_F(ImageTest, DrawWithoutACacheOutlinesTheSpace)
{
    wxRichTextImage* obj = Add(SolidImage(20, 20, *wxRED));
    m_context.EnableDelayedImageLoading(true);
    ASSERT_TRUE(obj->Layout(m_dc, m_context, wxRect(0, 0, 300, 200), wxRect(0, 0, 300, 200), 0));
    ASSERT_FALSE(obj->GetImageCache().IsOk());
    ASSERT_TRUE(obj->Draw(m_dc, m_context, obj->GetRange(), wxRichTextSelection(),
                          wxRect(10, 10, 20, 20), 0, 0));
    const wxImage screen = Screen();

    // The same outline drawn directly, for comparison.
    m_dc.Clear();
    m_dc.SetPen(*wxLIGHT_GREY_PEN);
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    m_dc.DrawRectangle(10, 10, 20, 20);
    const wxImage outline = Screen();
    EXPECT_NE(Pixel(outline, 20, 10), *wxWHITE);
    EXPECT_TRUE(SamePixels(screen, outline));

    // Hidden objects draw nothing.
    m_dc.Clear();
    m_context.EnableDelayedImageLoading(false);
    LoadCache(obj, kRoomy);
    obj->Show(false);
    ASSERT_TRUE(obj->Draw(m_dc, m_context, obj->GetRange(), wxRichTextSelection(),
                          wxRect(10, 10, 20, 20), 0, 0));
    EXPECT_EQ(Pixel(Screen(), 15, 15), *wxWHITE);
}

TEST_F(ImageTest, AddImageAppendsAParagraphHoldingThePicture)
{
    m_buffer.AddParagraph(wxS("text"));
    wxRichTextAttr defaults;
    defaults.SetFontWeight(wxFONTWEIGHT_BOLD);
    defaults.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    m_buffer.SetDefaultStyle(defaults);

    const wxRichTextRange range = m_buffer.AddImage(PatternImage(8, 8));
    EXPECT_EQ(range, wxRichTextRange(5, 6));
    EXPECT_EQ(m_buffer.GetChildCount(), 2u);

    wxRichTextParagraph* para =
        dynamic_cast<wxRichTextParagraph*>(m_buffer.GetChildren().GetLast()->GetData());
    ASSERT_NE(para, nullptr);
    ASSERT_EQ(para->GetChildCount(), 1u);
    wxRichTextImage* obj = dynamic_cast<wxRichTextImage*>(para->GetChild(0));
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->GetParent(), para);
    EXPECT_EQ(obj->GetRange(), wxRichTextRange(5, 5));
    EXPECT_EQ(obj->GetAttributes().GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(obj->GetAttributes().HasAlignment());
    EXPECT_EQ(para->GetAttributes().GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_FALSE(para->GetAttributes().HasFontWeight());

    const wxRichTextRange second = m_buffer.AddImage(PatternImage(8, 8), &defaults);
    EXPECT_EQ(second, wxRichTextRange(7, 8));
}

namespace {

/// The image in the last paragraph of a buffer (undo replaces the object).
wxRichTextImage* LastImage(wxRichTextBuffer& buffer)
{
    wxRichTextParagraph* para =
        dynamic_cast<wxRichTextParagraph*>(buffer.GetChildren().GetLast()->GetData());
    return para ? dynamic_cast<wxRichTextImage*>(para->GetChild(0)) : nullptr;
}

} // namespace

TEST_F(ImageTest, EditPropertiesNeedsOkAndAnEditableControl)
{
    wxRichTextAttr attr;
    attr.SetTextColour(*wxGREEN);
    wxRichTextImage* obj = Add(PatternImage(8, 8), attr);

    wxTEST_DIALOG(EXPECT_FALSE(obj->EditProperties(nullptr, &m_buffer)),
                  ExpectObjectPropertiesDialog(wxS("Picture Properties"), wxID_CANCEL, obj));
    // Without a control nothing can take the change.
    wxTEST_DIALOG(EXPECT_FALSE(obj->EditProperties(nullptr, &m_buffer)),
                  ExpectObjectPropertiesDialog(wxS("Picture Properties"), wxID_OK, obj));
}

TEST_F(ImageTest, EditPropertiesReplacesTheAttributesWithUndo)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, wxS("test"));
    wxRichTextCtrl* ctrl = new wxRichTextCtrl(frame);
    wxRichTextBuffer& buffer = ctrl->GetBuffer();
    wxRichTextAttr old;
    old.SetTextColour(*wxGREEN);
    wxRichTextImage* obj = AddTo(buffer, PatternImage(8, 8), old);
    wxRichTextAttr edited;
    edited.SetBackgroundColour(*wxRED);

    ctrl->SetEditable(false);
    wxTEST_DIALOG(EXPECT_FALSE(obj->EditProperties(frame, &buffer)),
                  ExpectObjectPropertiesDialog(wxS("Picture Properties"), wxID_OK, obj, &edited));
    EXPECT_EQ(LastImage(buffer)->GetAttributes(), old);

    ctrl->SetEditable(true);
    wxTEST_DIALOG(EXPECT_TRUE(obj->EditProperties(frame, &buffer)),
                  ExpectObjectPropertiesDialog(wxS("Picture Properties"), wxID_OK, obj, &edited));
    ASSERT_NE(LastImage(buffer), nullptr);
    EXPECT_EQ(LastImage(buffer)->GetAttributes(), edited);

    ASSERT_TRUE(buffer.GetCommandProcessor()->Undo());
    ASSERT_NE(LastImage(buffer), nullptr);
    EXPECT_EQ(LastImage(buffer)->GetAttributes(), old);
    delete frame;
}
