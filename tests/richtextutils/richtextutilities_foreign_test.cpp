// Covers components/src/richtextutils/richtextutilities_foreign.cpp

#include "autostylesapplytestsupport.h"

#include "richtextutils/richtextutilities.h"

namespace
{

using astest::ParagraphStyle;

wxRichTextParagraphStyleDefinition* AddParagraphStyle(wxRichTextStyleSheet& sheet, const wxString& name,
                                                      const wxRichTextAttr& attr,
                                                      const wxString& base = wxEmptyString)
{
    auto* def = new wxRichTextParagraphStyleDefinition(name);
    def->SetStyle(attr);
    def->SetBaseStyle(base);
    sheet.AddParagraphStyle(def);
    return def;
}

wxRichTextAttr NormalLook()
{
    wxRichTextAttr attr = rstest::Face(wxS("DejaVu Sans"));
    attr.SetFontPointSize(11);
    return attr;
}

TEST(RestoreMissingStyles, UnstyledBoldParagraphGetsAnAutomaticStyleOnNormal)
{
    wxRichTextStyleSheet reference, sheet;
    AddParagraphStyle(reference, wxS("Normal"), NormalLook());
    wxRichTextBuffer buffer;
    wxRichTextAttr look = NormalLook();
    look.Apply(rstest::Bold());
    wxRichTextParagraph* bold = rstest::AddParagraph(buffer, {{wxS("loud"), wxRichTextAttr()}}, look);
    wxRichTextParagraph* plain = rstest::AddParagraph(buffer, {{wxS("calm"), wxRichTextAttr()}}, NormalLook());

    ASSERT_TRUE(RichTextUtilities::RestoreMissingStyles(buffer, &sheet, &reference));
    ASSERT_NE(sheet.FindParagraphStyle(wxS("Normal")), nullptr);
    EXPECT_EQ(ParagraphStyle(bold), wxS("Normal + Bold"));
    EXPECT_EQ(sheet.FindParagraphStyle(wxS("Normal + Bold"))->GetBaseStyle(), wxS("Normal"));
    // What the paragraph shows stays: Normal's face and size, and bold.
    EXPECT_EQ(bold->GetAttributes().GetFontFaceName(), wxS("DejaVu Sans"));
    EXPECT_EQ(bold->GetAttributes().GetFontSize(), 11);
    EXPECT_EQ(bold->GetAttributes().GetFontWeight(), wxFONTWEIGHT_BOLD);
    // Nothing of its own: left alone.
    EXPECT_EQ(plain->GetAttributes(), NormalLook());
}

TEST(RestoreMissingStyles, WithoutNormalTheBufferDefaultAndTheFallbackFontCount)
{
    wxRichTextStyleSheet reference, sheet;
    wxRichTextBuffer buffer;
    wxRichTextParagraph* unknown =
        rstest::AddParagraph(buffer, {{wxS("a"), wxRichTextAttr()}}, rtustyle::ParaNamed(wxS("Missing")));
    wxRichTextParagraph* unnamed =
        rstest::AddParagraph(buffer, {{wxS("b"), wxRichTextAttr()}}, rstest::Aligned(wxTEXT_ALIGNMENT_RIGHT));

    ASSERT_TRUE(RichTextUtilities::RestoreMissingStyles(buffer, &sheet, &reference));

    wxRichTextParagraphStyleDefinition* missing = sheet.FindParagraphStyle(wxS("Missing"));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetStyle().GetFontSize(), 12);
    EXPECT_EQ(missing->GetStyle().GetFontFaceName(), wxS("Times New Roman"));
    EXPECT_EQ(ParagraphStyle(unknown), wxS("Missing"));
    EXPECT_EQ(unknown->GetAttributes().GetFontSize(), 12);

    EXPECT_EQ(ParagraphStyle(unnamed), wxS("Current + Times New Roman + 12pt + Right Alignment"));
    EXPECT_EQ(unnamed->GetAttributes().GetAlignment(), wxTEXT_ALIGNMENT_RIGHT);
}

TEST(RestoreMissingStyles, RunsGetCharacterStylesWithoutTheirLinks)
{
    wxRichTextStyleSheet sheet;
    wxRichTextBuffer buffer;
    wxRichTextAttr link;
    link.SetURL(wxS("https://example.org"));
    link.SetFontUnderlined(true);
    wxRichTextAttr ghost = rstest::Bold();
    ghost.SetCharacterStyleName(wxS("Ghost"));
    wxRichTextAttr framed;
    framed.GetTextBoxAttr().SetBoxStyleName(wxS("Frame"));
    framed.GetTextBoxAttr().GetPadding().GetTop().SetValue(5, wxTEXT_ATTR_UNITS_TENTHS_MM);
    wxRichTextParagraph* para = rstest::AddParagraph(
        buffer, {{wxS("site"), link}, {wxS("boo"), ghost}, {wxS("box"), framed}, {wxS("plain"), wxRichTextAttr()}});

    ASSERT_TRUE(RichTextUtilities::RestoreMissingStyles(buffer, &sheet, nullptr));

    const wxRichTextAttr& linked = para->GetChild(0)->GetAttributes();
    EXPECT_EQ(linked.GetCharacterStyleName(), wxS("Current + Underline"));
    EXPECT_EQ(linked.GetURL(), wxS("https://example.org"));
    EXPECT_FALSE(sheet.FindCharacterStyle(wxS("Current + Underline"))->GetStyle().HasURL());

    wxRichTextCharacterStyleDefinition* ghostDef = sheet.FindCharacterStyle(wxS("Ghost"));
    ASSERT_NE(ghostDef, nullptr);
    EXPECT_EQ(ghostDef->GetStyle().GetFontWeight(), wxFONTWEIGHT_BOLD);

    wxRichTextBoxStyleDefinition* frame = sheet.FindBoxStyle(wxS("Frame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->GetStyle().GetTextBoxAttr().GetTopPadding().IsValid());

    EXPECT_FALSE(para->GetChild(3)->GetAttributes().HasCharacterStyleName());
    EXPECT_FALSE(RichTextUtilities::RestoreMissingStyles(buffer, nullptr, nullptr));
}

// A document whose sheet (the foreign one) and the receiving sheet both
// define "Body" differently.
class ForeignStylesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddParagraphStyle(m_target, wxS("Body"), rstest::Face(wxS("Sans")));
        AddParagraphStyle(m_foreign, wxS("Body"), rstest::Face(wxS("Serif")));
        AddParagraphStyle(m_foreign, wxS("Quote"), rstest::Italic(), wxS("Body"));
        AddParagraphStyle(m_foreign, wxS("Quote + Bold"), rstest::Bold(), wxS("Quote"));
        rstest::AddParagraph(m_buffer, {{wxS("a"), wxRichTextAttr()}}, rtustyle::ParaNamed(wxS("Quote + Bold")));
        rstest::AddParagraph(m_buffer, {{wxS("b"), wxRichTextAttr()}}, rtustyle::ParaNamed(wxS("Body")));
    }

    wxString Face(wxRichTextStyleSheet& sheet, const wxString& name)
    {
        return sheet.FindParagraphStyle(name)->GetStyle().GetFontFaceName();
    }

    wxRichTextStyleSheet m_foreign;
    wxRichTextStyleSheet m_target;
    wxRichTextBuffer m_buffer;
};

TEST_F(ForeignStylesTest, WithoutOverwriteTheTargetWinsAndTheForeignSheetFollows)
{
    EXPECT_EQ(RichTextUtilities::AddStylesFromForeignBuffer(m_buffer, &m_foreign, &m_target, false), 2);
    ASSERT_NE(m_target.FindParagraphStyle(wxS("Quote")), nullptr);
    EXPECT_EQ(m_target.FindParagraphStyle(wxS("Quote + Bold")), nullptr);
    EXPECT_EQ(Face(m_target, wxS("Body")), wxS("Sans"));
    EXPECT_EQ(Face(m_foreign, wxS("Body")), wxS("Sans"));
}

TEST_F(ForeignStylesTest, WithOverwriteTheForeignDefinitionsWin)
{
    EXPECT_EQ(RichTextUtilities::AddStylesFromForeignBuffer(m_buffer, &m_foreign, &m_target, true), 2);
    EXPECT_EQ(Face(m_target, wxS("Body")), wxS("Serif"));
    EXPECT_EQ(RichTextUtilities::AddStylesFromForeignBuffer(m_buffer, nullptr, &m_target, true), 0);
}

} // namespace
