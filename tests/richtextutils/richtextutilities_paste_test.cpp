// Covers components/src/richtextutils/richtextutilities_paste.cpp

#include "autostylesapplytestsupport.h"

#include "richtextutils/richtextadvancedattr.h"
#include "richtextutils/richtextutilities.h"

namespace
{

using astest::ParagraphStyle;
using astest::RunStyles;

template <typename Def>
Def* AddStyle(wxRichTextStyleSheet& sheet, const wxString& name, const wxRichTextAttr& attr,
              const wxString& base = wxEmptyString)
{
    Def* def = new Def(name);
    def->SetStyle(attr);
    def->SetBaseStyle(base);
    sheet.AddStyle(def);
    return def;
}

wxRichTextAttr Face(const wxString& face)
{
    return rstest::Face(face);
}

// Pasted content with its own sheet (the source), received by a sheet being
// edited (the target) and the document's own sheet (the second).
class PasteStylesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (wxRichTextStyleSheet* sheet : {&m_target, &m_second})
            AddStyle<wxRichTextParagraphStyleDefinition>(*sheet, wxS("Normal"), Face(wxS("Sans")));
        AddStyle<wxRichTextParagraphStyleDefinition>(m_source, wxS("Normal"), Face(wxS("Sans")));
        AddStyle<wxRichTextParagraphStyleDefinition>(m_source, wxS("Base"), Face(wxS("Serif")));
        AddStyle<wxRichTextParagraphStyleDefinition>(m_source, wxS("Quote"), rstest::Italic(), wxS("Base"));
    }

    wxRichTextParagraph* AddParagraph(const wxString& style, std::initializer_list<rstest::Run> runs)
    {
        return rstest::AddParagraph(m_pasted, runs, rtustyle::ParaNamed(style));
    }

    bool Merge()
    {
        return RichTextUtilities::MergeStylesAndFixBufferIncludingNonAutomaticStyles(&m_source, m_pasted, &m_target,
                                                                                     &m_second);
    }

    wxRichTextStyleSheet m_source;
    wxRichTextStyleSheet m_target;
    wxRichTextStyleSheet m_second;
    wxRichTextBuffer m_pasted;
};

TEST_F(PasteStylesTest, NamedStyleComesWithItsBaseChainIntoBothSheetsOnce)
{
    AddParagraph(wxS("Quote"), {{wxS("said"), wxRichTextAttr()}});
    AddParagraph(wxS("Quote"), {{wxS("again"), wxRichTextAttr()}});

    EXPECT_TRUE(Merge());
    for (wxRichTextStyleSheet* sheet : {&m_target, &m_second})
    {
        EXPECT_EQ(sheet->GetParagraphStyleCount(), 3u);
        ASSERT_NE(sheet->FindParagraphStyle(wxS("Quote")), nullptr);
        EXPECT_EQ(sheet->FindParagraphStyle(wxS("Quote"))->GetBaseStyle(), wxS("Base"));
        ASSERT_NE(sheet->FindParagraphStyle(wxS("Base")), nullptr);
    }
    EXPECT_EQ(ParagraphStyle(rstest::Para(m_pasted, 0)), wxS("Quote"));

    // Nothing left to bring the second time.
    EXPECT_FALSE(Merge());
    EXPECT_EQ(m_target.GetParagraphStyleCount(), 3u);
}

TEST_F(PasteStylesTest, AutomaticStylesAreFoundOrMadeAgainAndTheContentRenamed)
{
    // The document already has "Normal + Bold"; the pasted content calls the
    // same formatting by another automatic name.
    wxAutomaticStylesHelper helper(static_cast<wxRichTextBuffer*>(nullptr));
    bool created = false;
    ASSERT_NE(helper.FindOrCreateAutoParagraphStyle(&m_second, rstest::Bold(), wxS("Normal"), created), nullptr);
    AddStyle<wxRichTextParagraphStyleDefinition>(m_source, wxS("Normal + Bold (2)"), rstest::Bold(), wxS("Normal"));
    AddStyle<wxRichTextCharacterStyleDefinition>(m_source, wxS("Current + Italic (7)"), rstest::Italic());
    wxRichTextParagraph* para =
        AddParagraph(wxS("Normal + Bold (2)"), {{wxS("x"), rtustyle::CharNamed(wxS("Current + Italic (7)"))}});
    const size_t paragraphStyles = m_second.GetParagraphStyleCount();

    EXPECT_TRUE(Merge());
    EXPECT_EQ(ParagraphStyle(para), wxS("Normal + Bold"));
    EXPECT_EQ(m_second.GetParagraphStyleCount(), paragraphStyles);
    EXPECT_EQ(RunStyles(para), wxS("Current + Italic"));
    ASSERT_NE(m_second.FindCharacterStyle(wxS("Current + Italic")), nullptr);
    // Automatic styles go to the document's own sheet only.
    EXPECT_EQ(m_target.FindCharacterStyle(wxS("Current + Italic")), nullptr);
}

TEST_F(PasteStylesTest, ListAndBoxStylesTravelToo)
{
    m_source.AddListStyle(rstest::MakeList(wxS("Numbers"), rstest::NumberedBullet));
    wxRichTextAttr frame;
    frame.GetTextBoxAttr().GetPadding().GetLeft().SetValue(10, wxTEXT_ATTR_UNITS_TENTHS_MM);
    AddStyle<wxRichTextBoxStyleDefinition>(m_source, wxS("Frame"), frame);

    wxRichTextAttr boxed;
    boxed.GetTextBoxAttr().SetBoxStyleName(wxS("Frame"));
    rstest::AddParagraph(m_pasted, {{wxS("x"), boxed}}, rstest::Item(0, 1));

    EXPECT_TRUE(Merge());
    EXPECT_NE(m_target.FindListStyle(wxS("Numbers")), nullptr);
    EXPECT_NE(m_second.FindListStyle(wxS("Numbers")), nullptr);
    EXPECT_NE(m_target.FindBoxStyle(wxS("Frame")), nullptr);
}

TEST_F(PasteStylesTest, WithoutASourceNothingHappens)
{
    AddParagraph(wxS("Quote"), {{wxS("x"), wxRichTextAttr()}});
    EXPECT_FALSE(RichTextUtilities::MergeStylesAndFixBufferIncludingNonAutomaticStyles(nullptr, m_pasted, &m_target,
                                                                                        &m_second));
    EXPECT_EQ(m_target.GetParagraphStyleCount(), 1u);
}

TEST(PasteBaseStyles, ChainsStopAtLoopsAndAtMissingStyles)
{
    wxRichTextStyleSheet source, target;
    AddStyle<wxRichTextCharacterStyleDefinition>(source, wxS("A"), rstest::Bold(), wxS("B"));
    AddStyle<wxRichTextCharacterStyleDefinition>(source, wxS("B"), rstest::Italic(), wxS("A"));
    EXPECT_EQ(RichTextUtilities::AddCharacterBaseStyles(wxS("A"), &source, &target, nullptr), 2);
    EXPECT_EQ(target.GetCharacterStyleCount(), 2u);
    EXPECT_EQ(RichTextUtilities::AddCharacterBaseStyles(wxS("A"), &source, &target, nullptr), 0);

    AddStyle<wxRichTextParagraphStyleDefinition>(source, wxS("Orphan"), rstest::Bold(), wxS("Gone"));
    EXPECT_EQ(RichTextUtilities::AddParagraphBaseStyles(wxS("Orphan"), &source, &target, nullptr), 1);
    EXPECT_EQ(RichTextUtilities::AddParagraphBaseStyles(wxS("Nowhere"), &source, &target, nullptr), 0);
}

TEST(PasteAdvancedAttributes, ADefinitionsOwnAdvancedAttributes)
{
    wxRichTextParagraphStyleDefinition def(wxS("Drop"));
    wxRichTextAdvancedAttr dropCaps;
    dropCaps.SetDropCapsEnabled(true);
    dropCaps.CopyTo(def.GetProperties());
    EXPECT_EQ(RichTextUtilities::GetAdvancedAttributes(&def), dropCaps);
    EXPECT_TRUE(RichTextUtilities::GetAdvancedAttributes(static_cast<wxRichTextStyleDefinition*>(nullptr)).IsDefault());
}

} // namespace
