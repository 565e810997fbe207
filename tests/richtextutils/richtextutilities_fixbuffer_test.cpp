// Covers components/src/richtextutils/richtextutilities_fixbuffer.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextfootnotes.h"
#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextspecial.h"
#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtexttable.h"

namespace
{
wxRichTextParagraph* LastParagraph(wxRichTextParagraphLayoutBox& box)
{
    return dynamic_cast<wxRichTextParagraph*>(box.GetChildren().GetLast()->GetData());
}

wxRichTextParagraph* AddStyledParagraph(wxRichTextParagraphLayoutBox& box, const wxString& text,
                                        const wxString& paraStyle)
{
    box.AddParagraph(text);
    wxRichTextParagraph* para = LastParagraph(box);
    para->GetAttributes().SetParagraphStyleName(paraStyle);
    return para;
}

// A footnote field whose own content is one paragraph of `paraStyle`.
wxRichTextField* MakeFootnote(wxRichTextObject* parent, const wxString& paraStyle)
{
    wxRichTextFootnote note;
    wxRichTextBuffer& content = note.GetParagraphs();
    content.Clear();
    AddStyledParagraph(content, "note", paraStyle);
    wxRichTextSpecialObject special;
    special.SetName("footnote");
    note.CopyTo(special);
    wxRichTextField* field = new wxRichTextField(wxEmptyString, parent);
    special.Apply(field, true);
    return field;
}

wxString FootnoteParagraphStyle(wxRichTextObject* obj)
{
    wxRichTextFootnote note(true, wxRichTextSpecialObject(obj, wxString()));
    wxRichTextBuffer& content = note.GetParagraphs();
    return content.GetChildCount() ? LastParagraph(content)->GetAttributes().GetParagraphStyleName() : "none";
}

// A buffer using "Heading" at the top level, in a text box, in a table cell
// and in a footnote, "Strong" on a run and inside an image field, "Bullets"
// and "Frame".
struct StyledDoc
{
    wxRichTextBuffer buffer;
    wxRichTextParagraph* top;
    wxRichTextParagraph* inBox;
    wxRichTextParagraph* inCell;
    wxRichTextBox* textBox;
    wxRichTextImageField* field;
    wxRichTextField* footnote;

    StyledDoc()
    {
        wxRichTextModuleInit();
        top = AddStyledParagraph(buffer, "top", "Heading");
        top->GetAttributes().SetListStyleName("Bullets");
        wxRichTextObject* run = top->GetChildren().GetFirst()->GetData();
        run->GetAttributes().SetCharacterStyleName("Strong");

        wxRichTextParagraph* holder = AddStyledParagraph(buffer, "", "Body");
        textBox = new wxRichTextBox(holder);
        holder->AppendChild(textBox);
        textBox->GetAttributes().GetTextBoxAttr().SetBoxStyleName("Frame");
        textBox->Clear();
        inBox = AddStyledParagraph(*textBox, "boxed", "Heading");

        wxRichTextTable* table = new wxRichTextTable(holder);
        holder->AppendChild(table);
        table->CreateTable(1, 1);
        wxRichTextCell* cell = table->GetCell(0, 0);
        cell->Clear();
        inCell = AddStyledParagraph(*cell, "cell", "Heading");

        field = new wxRichTextImageField("image", holder);
        holder->AppendChild(field);
        wxRichTextAttr fieldAttr;
        fieldAttr.SetCharacterStyleName("Strong");
        field->SetAttributesToProperties(fieldAttr);

        footnote = MakeFootnote(holder, "Heading");
        holder->AppendChild(footnote);
        buffer.UpdateRanges();
    }
};
} // namespace

TEST(RichTextFixBuffer, EmptyListsLeaveTheDocumentAlone)
{
    StyledDoc doc;
    const wxArrayString none;
    EXPECT_TRUE(RichTextUtilities::FixBuffer(doc.buffer, none, none, none, none, none, none, none, none));
    EXPECT_EQ("Heading", doc.top->GetAttributes().GetParagraphStyleName());
    EXPECT_EQ("Heading", FootnoteParagraphStyle(doc.footnote));
}

TEST(RichTextFixBuffer, RenamesEveryKindAtEveryDepth)
{
    StyledDoc doc;
    const wxArrayString oldPara = wxSplit("Other,Heading", ','), newPara = wxSplit("Other_1,Heading_1", ',');
    const wxArrayString oldChar = wxSplit("Strong", ','), newChar = wxSplit("Strong_1", ',');
    const wxArrayString oldBox = wxSplit("Frame", ','), newBox = wxSplit("Frame_1", ',');
    const wxArrayString oldList = wxSplit("Bullets", ','), newList = wxSplit("Bullets_1", ',');

    EXPECT_TRUE(RichTextUtilities::FixBuffer(doc.buffer, oldPara, newPara, oldChar, newChar, oldBox, newBox,
                                             oldList, newList));
    EXPECT_EQ("Heading_1", doc.top->GetAttributes().GetParagraphStyleName());
    EXPECT_EQ("Bullets_1", doc.top->GetAttributes().GetListStyleName());
    EXPECT_EQ("Strong_1", doc.top->GetChildren().GetFirst()->GetData()->GetAttributes().GetCharacterStyleName());
    EXPECT_EQ("Heading_1", doc.inBox->GetAttributes().GetParagraphStyleName());
    EXPECT_EQ("Heading_1", doc.inCell->GetAttributes().GetParagraphStyleName());
    EXPECT_EQ("Frame_1", doc.textBox->GetAttributes().GetTextBoxAttr().GetBoxStyleName());
    EXPECT_EQ("Strong_1", doc.field->GetAttributesFromProperties().GetCharacterStyleName());
    EXPECT_EQ("Heading_1", FootnoteParagraphStyle(doc.footnote));
    EXPECT_EQ("Body", LastParagraph(doc.buffer)->GetAttributes().GetParagraphStyleName()) << "unmapped";
}

TEST(RichTextFixBuffer, MergeAndFixTogether)
{
    StyledDoc doc;
    wxRichTextStyleSheet target, source;
    wxRichTextParagraphStyleDefinition* existing = new wxRichTextParagraphStyleDefinition("Heading");
    existing->GetStyle().SetLeftIndent(10);
    target.AddParagraphStyle(existing);
    wxRichTextParagraphStyleDefinition* incoming = new wxRichTextParagraphStyleDefinition("Heading");
    incoming->GetStyle().SetLeftIndent(20);
    source.AddParagraphStyle(incoming);

    wxRichTextBuffer second;
    AddStyledParagraph(second, "other", "Heading");
    wxList buffers;
    buffers.Append(&doc.buffer);
    buffers.Append(&second);
    EXPECT_TRUE(RichTextUtilities::MergeStyleSheetAndFixBuffers(buffers, &target, &source, false, false));
    EXPECT_EQ("Heading_1", doc.inCell->GetAttributes().GetParagraphStyleName());
    EXPECT_EQ("Heading_1", LastParagraph(second)->GetAttributes().GetParagraphStyleName());

    wxRichTextBuffer third;
    AddStyledParagraph(third, "third", "Heading");
    EXPECT_TRUE(RichTextUtilities::MergeStyleSheetAndFixBuffer(third, &target, &source, false, true));
    EXPECT_EQ("Heading_1", LastParagraph(third)->GetAttributes().GetParagraphStyleName()) << "variant reused";
    EXPECT_EQ(2u, target.GetParagraphStyleCount());
}

TEST(RichTextGetAttributes, ImageFieldsKeepTheirAttributesInProperties)
{
    wxRichTextImageField field("image");
    wxRichTextAttr attr;
    attr.SetCharacterStyleName("Pic");
    RichTextUtilities::SetAttributes(&field, attr);
    EXPECT_EQ("Pic", RichTextUtilities::GetAttributes(&field).GetCharacterStyleName());
    EXPECT_TRUE(field.GetAttributes().GetCharacterStyleName().empty());

    wxRichTextPlainText run("x");
    RichTextUtilities::SetAttributes(&run, attr);
    EXPECT_EQ("Pic", run.GetAttributes().GetCharacterStyleName());

    EXPECT_TRUE(RichTextUtilities::GetAttributes(nullptr).IsDefault());
    RichTextUtilities::SetAttributes(nullptr, attr);
}
