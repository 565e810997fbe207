// What the rich-text benchmarks share: the styled test document and the
// start-up of the toolkit with the rich-text handlers registered.
//
// Each benchmark is one source file: include this header in exactly that
// file (it defines the application object).
#pragma once

#include "benchapp.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

#include <functional>

namespace kovel::bench {

/// Paragraph styles "Body" and "Heading" (based on "Body") and the character
/// style "Emphasis".
inline wxRichTextStyleSheet* MakeStyleSheet()
{
    auto* sheet = new wxRichTextStyleSheet;
    sheet->SetName(wxS("Bench"));

    auto* body = new wxRichTextParagraphStyleDefinition(wxS("Body"));
    body->GetStyle().SetFontFaceName(wxS("Serif"));
    body->GetStyle().SetFontPointSize(11);
    body->GetStyle().SetParagraphSpacingAfter(20);
    sheet->AddParagraphStyle(body);

    auto* heading = new wxRichTextParagraphStyleDefinition(wxS("Heading"));
    heading->GetStyle().SetFontPointSize(18);
    heading->GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
    heading->SetBaseStyle(wxS("Body"));
    sheet->AddParagraphStyle(heading);

    auto* emphasis = new wxRichTextCharacterStyleDefinition(wxS("Emphasis"));
    emphasis->GetStyle().SetFontStyle(wxFONTSTYLE_ITALIC);
    sheet->AddCharacterStyle(emphasis);
    return sheet;
}

/// Replaces the buffer's content with `paragraphs` paragraphs in the styles of
/// MakeStyleSheet() (which must be the buffer's sheet): every tenth a heading,
/// the others body text of three runs, the middle one in the emphasis style,
/// with some non-ASCII text.
inline void BuildStyledDocument(wxRichTextBuffer& buffer, int paragraphs)
{
    wxRichTextStyleSheet* sheet = buffer.GetStyleSheet();
    wxRichTextAttr headingAttr = sheet->FindParagraphStyle(wxS("Heading"))->GetStyleMergedWithBase(sheet);
    wxRichTextAttr bodyAttr = sheet->FindParagraphStyle(wxS("Body"))->GetStyleMergedWithBase(sheet);
    wxRichTextAttr emphasisAttr = sheet->FindCharacterStyle(wxS("Emphasis"))->GetStyle();
    const wxString tail = wxString::FromUTF8(
        " and the long road north to K\xC3\xB8" "benhavn, past fields and \xE2\x80\x9Cquiet\xE2\x80\x9D towns.");

    buffer.Clear();
    for (int i = 0; i < paragraphs; i++)
    {
        if (i % 10 == 0)
        {
            buffer.AddParagraph(wxString::Format(wxS("Chapter %d"), i / 10 + 1), &headingAttr);
            continue;
        }
        buffer.AddParagraph(wxString::Format(wxS("Paragraph %d tells of "), i), &bodyAttr);
        auto* para = static_cast<wxRichTextParagraph*>(buffer.GetChildren().GetLast()->GetData());
        para->AppendChild(new wxRichTextPlainText(wxS("something remarkable"), para, &emphasisAttr));
        para->AppendChild(new wxRichTextPlainText(tail, para));
    }
    buffer.UpdateRanges();
}

/// Starts the toolkit with the rich-text handlers registered (see
/// RunGuiBench), calls `run` and shuts the toolkit down again.
inline int RunBench(int argc, char** argv, const std::function<bool()>& run)
{
    wxRichTextModuleInit();
    return RunGuiBench(argc, argv, run);
}

} // namespace kovel::bench
