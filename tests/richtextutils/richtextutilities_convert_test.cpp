// Covers components/src/richtextutils/richtextutilities_convert.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextfootnotes.h"
#include "richtextutils/richtextimageinfo.h"
#include "richtextutils/richtextspecial.h"
#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtextparagraph.h"

namespace
{
wxString ObjectURL(const wxString& name, const wxString& link)
{
    wxRichTextSpecialObject special;
    special.SetName(name);
    if (!link.empty())
        special.SetProperty("URL", link);
    return special.CreateURL();
}

wxRichTextParagraph* FirstParagraph(wxRichTextParagraphLayoutBox& box)
{
    return dynamic_cast<wxRichTextParagraph*>(box.GetChildren().GetFirst()->GetData());
}

wxRichTextObject* FirstRun(wxRichTextParagraphLayoutBox& box)
{
    return FirstParagraph(box)->GetChildren().GetFirst()->GetData();
}

// Converts the objects of its kind and remembers them.
class RecordingTemplate : public wxRichTextSpecialObjectTemplate
{
public:
    explicit RecordingTemplate(std::vector<wxRichTextObject*>& converted)
        : wxRichTextSpecialObjectTemplate("drawing"), m_converted(converted)
    {
    }
    bool ConvertToField(wxRichTextObject* obj) const override
    {
        m_converted.push_back(obj);
        return true;
    }

private:
    std::vector<wxRichTextObject*>& m_converted;
};
} // namespace

TEST(RichTextConvertToRichText2, CurrentDocumentsAreLeftAlone)
{
    wxRichTextBuffer buffer;
    buffer.AddParagraph("plain");
    FirstRun(buffer)->GetAttributes().SetURL("http://example.com");
    wxRichTextSpecialObjectTemplates templates;
    EXPECT_EQ(0, RichTextUtilities::ConvertToRichText2(&buffer, &templates));
    EXPECT_EQ("http://example.com", FirstRun(buffer)->GetAttributes().GetURL());
    EXPECT_EQ(0, RichTextUtilities::ConvertToRichText2(nullptr, &templates));
}

TEST(RichTextConvertToRichText2, TextRunsKeepOnlyThePlainLink)
{
    wxRichTextBuffer buffer;
    buffer.AddParagraph("linked");
    buffer.AddParagraph("");
    wxRichTextParagraph* holder = dynamic_cast<wxRichTextParagraph*>(buffer.GetChildren().GetLast()->GetData());
    wxRichTextBox* box = new wxRichTextBox(holder);
    holder->AppendChild(box);
    box->Clear();
    box->AddParagraph("boxed");
    buffer.UpdateRanges();

    FirstRun(buffer)->GetAttributes().SetURL(ObjectURL("link", "http://example.com"));
    FirstRun(*box)->GetAttributes().SetURL(ObjectURL("note", ""));

    wxRichTextSpecialObjectTemplates templates;
    EXPECT_EQ(2, RichTextUtilities::ConvertToRichText2(&buffer, &templates));
    EXPECT_EQ("http://example.com", FirstRun(buffer)->GetAttributes().GetURL());
    EXPECT_FALSE(FirstRun(*box)->GetAttributes().HasFlag(wxTEXT_ATTR_URL)) << "no plain link: URL removed";
    EXPECT_EQ(0, RichTextUtilities::ConvertToRichText2(&buffer, &templates)) << "nothing left to convert";
}

TEST(RichTextConvertToRichText2, ImagesOfAKnownKindBecomeFields)
{
    wxRichTextBuffer buffer;
    buffer.AddParagraph("");
    wxRichTextParagraph* para = FirstParagraph(buffer);
    wxRichTextImage* drawing = new wxRichTextImage(para);
    drawing->GetAttributes().SetURL(ObjectURL("drawing", ""));
    para->AppendChild(drawing);
    wxRichTextImage* unknown = new wxRichTextImage(para);
    unknown->GetAttributes().SetURL(ObjectURL("unknown", ""));
    para->AppendChild(unknown);
    buffer.UpdateRanges();

    std::vector<wxRichTextObject*> converted;
    wxRichTextSpecialObjectTemplates templates;
    templates.AddObjectTemplate(new RecordingTemplate(converted));
    EXPECT_EQ(1, RichTextUtilities::ConvertToRichText2(&buffer, &templates));
    ASSERT_EQ(1u, converted.size());
    EXPECT_EQ(drawing, converted[0]);
}

TEST(RichTextConvertToRichText2, ImagePropertiesMoveIntoTheImage)
{
    wxRichTextBuffer buffer;
    buffer.AddParagraph("");
    wxRichTextParagraph* para = FirstParagraph(buffer);
    wxRichTextImage* image = new wxRichTextImage(para);
    wxRichTextSpecialObject special;
    special.SetName("image-properties");
    special.SetProperty("URL", "http://example.com/big.png");
    special.SetProperty("Alt", "A cat");
    special.SetProperty("Id", "cat1");
    image->GetAttributes().SetURL(special.CreateURL());
    para->AppendChild(image);
    buffer.UpdateRanges();

    wxRichTextSpecialObjectTemplates templates;
    EXPECT_EQ(1, RichTextUtilities::ConvertToRichText2(&buffer, &templates));
    EXPECT_EQ("http://example.com/big.png", image->GetAttributes().GetURL());
    EXPECT_EQ("cat1", RichTextUtilities::GetId(image));
    EXPECT_EQ("A cat", wxRichTextImageInfo(image).GetAltText());
    EXPECT_EQ(0, RichTextUtilities::ConvertToRichText2(&buffer, &templates));
}

TEST(RichTextConvertToRichText2, FootnoteContentIsConvertedAndStoredBack)
{
    wxRichTextModuleInit();
    wxRichTextFootnote note;
    wxRichTextBuffer& content = note.GetParagraphs();
    content.Clear();
    content.AddParagraph("see");
    FirstRun(content)->GetAttributes().SetURL(ObjectURL("link", "http://example.com"));
    wxRichTextSpecialObject special;
    special.SetName("footnote");
    note.CopyTo(special);

    wxRichTextBuffer buffer;
    buffer.AddParagraph("");
    wxRichTextParagraph* para = FirstParagraph(buffer);
    wxRichTextImage* image = new wxRichTextImage(para);
    special.Apply(image, true);
    para->AppendChild(image);
    buffer.UpdateRanges();

    wxRichTextSpecialObjectTemplates templates;
    EXPECT_EQ(1, RichTextUtilities::ConvertToRichText2(&buffer, &templates));
    wxRichTextFootnote stored(true, wxRichTextSpecialObject(image, wxString()));
    EXPECT_EQ("http://example.com", FirstRun(stored.GetParagraphs())->GetAttributes().GetURL());
    EXPECT_EQ(0, RichTextUtilities::ConvertToRichText2(&buffer, &templates)) << "unchanged notes stay as they are";
}
