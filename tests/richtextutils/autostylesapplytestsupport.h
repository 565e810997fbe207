// Shared pieces for the tests of applying formatting through automatic
// styles: a buffer with a small style sheet, and compact views of the style
// names its paragraphs and runs carry.
#pragma once

#include <gtest/gtest.h>

#include "../richtext/richtextboxstyletestsupport.h"
#include "../richtext/richtextedittestsupport.h"

#include "richtextutils/autostyles.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"

#include "richtextstyledparagraphtestsupport.h"

namespace astest {

inline wxRichTextAttr Link(const wxString& url)
{
    wxRichTextAttr attr;
    attr.SetURL(url);
    return attr;
}

/// "name|name|..." of the runs of a paragraph ("-" for a run without one).
inline wxString RunStyles(const wxRichTextParagraph* para)
{
    wxString names;
    for (size_t i = 0; i < para->GetChildCount(); i++)
    {
        const wxRichTextAttr& attr = para->GetChild(i)->GetAttributes();
        if (i > 0)
            names += wxS("|");
        names += attr.HasCharacterStyleName() && !attr.GetCharacterStyleName().empty() ? attr.GetCharacterStyleName()
                                                                                        : wxString(wxS("-"));
    }
    return names;
}

inline wxString ParagraphStyle(const wxRichTextParagraph* para)
{
    const wxRichTextAttr& attr = para->GetAttributes();
    return attr.HasParagraphStyleName() ? attr.GetParagraphStyleName() : wxString();
}

/// Attributes of paragraphs in the sheet's "Normal" style, as a styled
/// paragraph carries them.
inline wxRichTextAttr NormalParagraph(wxRichTextStyleSheet& sheet)
{
    wxRichTextAttr attr = sheet.FindParagraphStyle(wxS("Normal"))->GetStyleMergedWithBase(&sheet);
    attr.SetParagraphStyleName(wxS("Normal"));
    return attr;
}

/**
    A buffer whose sheet holds the paragraph style "Normal" (DejaVu Sans,
    12 points), the character style "Emphasis" (italic) and the list style
    "Numbers"; paragraphs are added in the Normal style.
*/
class ApplyFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* normal = new wxRichTextParagraphStyleDefinition(wxS("Normal"));
        normal->GetStyle().SetFontFaceName(wxS("DejaVu Sans"));
        normal->GetStyle().SetFontPointSize(12);
        m_sheet.AddParagraphStyle(normal);
        auto* emphasis = new wxRichTextCharacterStyleDefinition(wxS("Emphasis"));
        emphasis->GetStyle().SetFontStyle(wxFONTSTYLE_ITALIC);
        m_sheet.AddCharacterStyle(emphasis);
        m_sheet.AddListStyle(rstest::MakeList(wxS("Numbers"), rstest::NumberedBullet));
        Buffer().SetStyleSheet(&m_sheet);
        Buffer().Clear();
        Buffer().AddEventHandler(&m_events);
    }

    void TearDown() override { Buffer().RemoveEventHandler(&m_events); }

    virtual wxRichTextBuffer& Buffer() { return m_buffer; }

    wxRichTextParagraph* AddParagraph(std::initializer_list<rstest::Run> runs)
    {
        return rstest::AddParagraph(Buffer(), runs, NormalParagraph(m_sheet));
    }

    wxRichTextParagraph* Para(size_t n) { return rstest::Para(Buffer(), n); }

    size_t SheetChangedEvents() const { return m_events.Count(wxEVT_RICHTEXT_STYLESHEET_CHANGED); }

    size_t StyleCount() const
    {
        return m_sheet.GetParagraphStyleCount() + m_sheet.GetCharacterStyleCount() + m_sheet.GetBoxStyleCount();
    }

    wxRichTextStyleSheet m_sheet;
    wxRichTextBuffer m_buffer;
    rbtest::EventRecorder m_events;
};

} // namespace astest
