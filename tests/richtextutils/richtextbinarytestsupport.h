// Shared by the tests of the binary rich-text format: a document that holds
// every kind of object the format carries, the rich-text XML form used to
// compare buffers, and saving and loading through memory.
#pragma once

#include <string>

#include <wx/image.h>
#include <wx/mstream.h>

#include "datautils/datainputstreamex.h"
#include "richtext/richtextbox.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtexttable.h"
#include "richtext/richtextxmlhandler.h"
#include "richtextutils/richtextbinaryio.h"
#include "richtextutils/richtextimagefield.h"

namespace rtbin {

/// Start-up: handlers and element names, image fields among them.
inline void InitEngine()
{
    wxRichTextModuleInit();
    const wxStringToStringHashMap& names = wxRichTextXMLHandler::GetNodeToClassMap();
    if (names.find(wxS("image-field")) == names.end())
        wxRichTextXMLHandler::RegisterNodeName(wxS("image-field"),
                                               wxCLASSINFO(wxRichTextImageField)->GetClassName());
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
}

/// The bytes of a small PNG picture.
inline wxRichTextImageBlock PngBlock()
{
    wxImage image(3, 2);
    image.SetRGB(wxRect(0, 0, 3, 2), 10, 200, 30);
    wxRichTextImageBlock block;
    block.MakeImageBlockDefaultQuality(image, wxBITMAP_TYPE_PNG);
    return block;
}

/// The rich-text XML of the buffer with its style sheet: two buffers that
/// give the same text hold the same document.
inline std::string XmlOf(wxRichTextBuffer& buffer)
{
    wxRichTextXMLHandler handler;
    handler.SetFlags(wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET);
    wxMemoryOutputStream out;
    if (!handler.SaveFile(&buffer, out))
        return "(not saved)";
    std::string bytes(out.GetLength(), '\0');
    if (!bytes.empty())
        out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

inline std::string SaveBinary(wxRichTextBuffer& buffer, bool includeStyleSheet, bool* ok = nullptr)
{
    wxMemoryOutputStream out;
    wxDataOutputStream dataStream(out, wxConvUTF8);
    wxRichTextBinaryIO io(&buffer, includeStyleSheet);
    const bool saved = io.Save(out, dataStream);
    if (ok)
        *ok = saved;
    std::string bytes(out.GetLength(), '\0');
    if (!bytes.empty())
        out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

inline bool LoadBinary(wxRichTextBuffer& buffer, const std::string& bytes, bool includeStyleSheet)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStreamEx dataStream(in, wxConvUTF8);
    wxRichTextBinaryIO io(&buffer, includeStyleSheet);
    return io.Load(in, dataStream);
}

inline wxRichTextStyleSheet* MakeSheet()
{
    auto* sheet = new wxRichTextStyleSheet;
    sheet->SetName(wxS("House"));
    auto* para = new wxRichTextParagraphStyleDefinition(wxS("Body"));
    para->GetStyle().SetParagraphSpacingAfter(40);
    para->GetStyle().SetFontPointSize(11);
    sheet->AddParagraphStyle(para);
    auto* chr = new wxRichTextCharacterStyleDefinition(wxS("Strong"));
    chr->GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
    sheet->AddCharacterStyle(chr);
    return sheet;
}

/** A document with styled runs, a hidden run, object properties of several
    value types, an image, a text box, a 2 x 2 table, a field and an image
    field with XML content. */
inline void BuildRichDocument(wxRichTextBuffer& buffer)
{
    wxRichTextAttr bodyStyle;
    bodyStyle.SetParagraphStyleName(wxS("Body"));
    bodyStyle.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    buffer.AddParagraph(wxS("Plain start"), &bodyStyle);

    auto* para = new wxRichTextParagraph;
    auto* bold = new wxRichTextPlainText(wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e bold"));
    wxRichTextAttr boldAttr;
    boldAttr.SetFontWeight(wxFONTWEIGHT_BOLD);
    boldAttr.SetTextColour(wxColour(0x12, 0x34, 0x56));
    boldAttr.SetCharacterStyleName(wxS("Strong"));
    bold->SetAttributes(boldAttr);
    bold->GetProperties().SetProperty(wxS("Note"), wxS("a string"));
    bold->GetProperties().SetProperty(wxS("Count"), 42L);
    bold->GetProperties().SetProperty(wxS("Flag"), true);
    para->AppendChild(bold);
    auto* hidden = new wxRichTextPlainText(wxS(" hidden"));
    hidden->Show(false);
    para->AppendChild(hidden);
    auto* image = new wxRichTextImage(PngBlock());
    image->SetOriginalImageSize(wxSize(3, 2));
    para->AppendChild(image);
    auto* field = new wxRichTextField(wxS("pagenumber"));
    para->AppendChild(field);
    auto* imageField = new wxRichTextImageField;
    imageField->GetImageBlock() = PngBlock();
    imageField->SetOriginalImageSize(wxSize(3, 2));
    imageField->SetXML(wxS("<svg/>"), wxS("image/svg+xml"));
    para->AppendChild(imageField);
    buffer.AppendChild(para);

    auto* boxPara = new wxRichTextParagraph;
    auto* box = new wxRichTextBox;
    box->AddParagraph(wxS("In the box"));
    box->GetAttributes().GetTextBoxAttr().GetWidth().SetValue(300, wxTEXT_ATTR_UNITS_TENTHS_MM);
    boxPara->AppendChild(box);
    buffer.AppendChild(boxPara);

    auto* tablePara = new wxRichTextParagraph;
    auto* table = new wxRichTextTable;
    table->CreateTable(2, 2);
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 2; c++)
        {
            table->GetCell(r, c)->Clear();
            table->GetCell(r, c)->AddParagraph(wxString::Format(wxS("%d%d"), r, c));
        }
    tablePara->AppendChild(table);
    buffer.AppendChild(tablePara);

    buffer.AddParagraph(wxS("Last"));
    buffer.GetProperties().SetProperty(wxS("Section"), wxS("One"));
    buffer.UpdateRanges();
}

} // namespace rtbin
