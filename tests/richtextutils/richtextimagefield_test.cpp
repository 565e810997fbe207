// Covers components/src/richtextutils/richtextimagefield.cpp

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/sstream.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtextparagraph.h"
#include "richtextutils/richtextimagefield.h"

namespace {

TEST(RichTextImageFieldTest, PayloadsAttributesAndCopies)
{
    wxRichTextImageField field;
    EXPECT_EQ(wxSize(-1, -1), field.GetOriginalImageSize());
    EXPECT_FALSE(field.IsEmpty());
    field.SetXML(wxS("<svg/>"), wxS("svg"));
    field.SetXML(wxS("<math/>"), wxS("mathml"));
    field.SetXML(wxS("<svg id='2'/>"), wxS("svg"));
    EXPECT_EQ(2u, field.GetXMLContentTypes().GetCount());
    EXPECT_EQ("<svg id='2'/>", field.GetXML(wxS("svg")));
    EXPECT_EQ("", field.GetXML(wxS("SVG")));
    EXPECT_TRUE(field.HasXMLType(wxS("mathml")));

    wxRichTextAttr picture;
    picture.GetTextBoxAttr().GetWidth().SetValue(300, wxTEXT_ATTR_UNITS_PIXELS);
    field.SetAttributesToProperties(picture);
    EXPECT_TRUE(field.GetProperties().HasProperty(wxS("Attributes")));
    EXPECT_EQ(300, field.GetAttributesFromProperties().GetTextBoxAttr().GetWidth().GetValue());

    // Without picture data the box part is not the field's to keep.
    field.UpdateAttributesForKindOfContent();
    EXPECT_FALSE(field.GetAttributes().GetTextBoxAttr().GetWidth().IsValid());
    wxImage image(2, 2);
    ASSERT_TRUE(field.GetImageBlock().MakeImageBlockDefaultQuality(image, wxBITMAP_TYPE_PNG));
    field.UpdateAttributesForKindOfContent();
    EXPECT_EQ(300, field.GetAttributes().GetTextBoxAttr().GetWidth().GetValue());

    field.SetOriginalImageSize(wxSize(2, 2));
    std::unique_ptr<wxRichTextObject> clone(field.Clone());
    auto* copy = dynamic_cast<wxRichTextImageField*>(clone.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(wxSize(2, 2), copy->GetOriginalImageSize());
    EXPECT_TRUE(copy->GetImageBlock().IsOk());
    EXPECT_EQ("<math/>", copy->GetXML(wxS("mathml")));
    EXPECT_EQ("image-field", copy->GetXMLNodeName());
}

TEST(RichTextImageFieldTest, LoadsFromItsXMLElement)
{
    wxRichTextModuleInit();
    wxRichTextBuffer buffer;
    buffer.Clear();
    auto* para = new wxRichTextParagraph;
    para->AppendChild(new wxRichTextImageField(wxS("drawing")));
    buffer.AppendChild(para);
    buffer.UpdateRanges();

    wxString xml;
    wxStringOutputStream out(&xml);
    ASSERT_TRUE(buffer.SaveFile(out, wxRICHTEXT_TYPE_XML));
    ASSERT_TRUE(xml.Contains(wxS("<image-field")));

    wxRichTextBuffer loaded;
    wxStringInputStream in(xml);
    ASSERT_TRUE(loaded.LoadFile(in, wxRICHTEXT_TYPE_XML));
    auto* loadedPara = dynamic_cast<wxRichTextParagraph*>(loaded.GetChild(0));
    ASSERT_TRUE(loadedPara);
    bool found = false;
    for (size_t i = 0; i < loadedPara->GetChildCount(); ++i)
        found = found || dynamic_cast<wxRichTextImageField*>(loadedPara->GetChild(i)) != nullptr;
    EXPECT_TRUE(found);
}

} // namespace
