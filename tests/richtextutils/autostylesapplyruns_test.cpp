// Covers components/src/richtextutils/autostylesapplyruns.cpp

#include "autostylesapplytestsupport.h"

#include "richtextutils/richtextspecial.h"

#include "richtext/richtextbox.h"

namespace
{

using astest::Link;
using rtustyle::CharNamed;
using astest::RunStyles;
using rstest::Bold;
using rstest::Runs;

class ApplyRunsTest : public astest::ApplyFixture
{
protected:
    bool Apply(long start, long end, const wxRichTextAttr& attr, int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO)
    {
        wxAutomaticStylesHelper helper(&Buffer());
        return helper.SetStyle(wxRichTextRange(start, end), attr, flags);
    }
};

TEST_F(ApplyRunsTest, BoldOnPartOfAPlainRunMakesOneReusableAutomaticStyle)
{
    wxRichTextParagraph* para = AddParagraph({{wxS("Hello world"), wxRichTextAttr()}});

    ASSERT_TRUE(Apply(6, 11, Bold()));
    EXPECT_EQ(Runs(para), wxS("Hello |[world]"));
    EXPECT_EQ(RunStyles(para), wxS("-|Current + Bold"));
    wxRichTextCharacterStyleDefinition* def = m_sheet.FindCharacterStyle(wxS("Current + Bold"));
    ASSERT_NE(def, nullptr);
    EXPECT_TRUE(def->GetBaseStyle().empty());
    EXPECT_EQ(SheetChangedEvents(), 1u);

    // Again on the same run, and on another plain run: the same style, no
    // new definition and no event.
    const size_t styles = StyleCount();
    const auto before = rstest::Snapshot(Buffer());
    ASSERT_TRUE(Apply(6, 11, Bold()));
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));
    ASSERT_TRUE(Apply(0, 5, Bold()));
    EXPECT_EQ(RunStyles(para), wxS("Current + Bold|-|Current + Bold"));
    EXPECT_EQ(StyleCount(), styles);
    EXPECT_EQ(SheetChangedEvents(), 1u);
}

TEST_F(ApplyRunsTest, BoldOnANamedStyleRunIsBasedOnThatStyle)
{
    wxRichTextAttr emphasis = m_sheet.FindCharacterStyle(wxS("Emphasis"))->GetStyleMergedWithBase(&m_sheet);
    wxRichTextParagraph* para = AddParagraph({{wxS("Hello "), wxRichTextAttr()}, {wxS("world"), emphasis}});

    ASSERT_TRUE(Apply(6, 11, Bold()));
    EXPECT_EQ(RunStyles(para), wxS("-|Emphasis + Bold"));
    wxRichTextCharacterStyleDefinition* def = m_sheet.FindCharacterStyle(wxS("Emphasis + Bold"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetBaseStyle(), wxS("Emphasis"));
    EXPECT_FALSE(def->GetStyle().HasFontItalic());
    const wxRichTextAttr& runAttr = para->GetChild(1)->GetAttributes();
    EXPECT_EQ(runAttr.GetFontStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(runAttr.GetFontWeight(), wxFONTWEIGHT_BOLD);

    const size_t styles = StyleCount();
    const auto before = rstest::Snapshot(Buffer());
    ASSERT_TRUE(Apply(6, 11, Bold()));
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));
    EXPECT_EQ(StyleCount(), styles);
}

TEST_F(ApplyRunsTest, ChangingOrRemovingAnAttributeOfAnAutomaticRunStyle)
{
    wxRichTextAttr emphasis = m_sheet.FindCharacterStyle(wxS("Emphasis"))->GetStyleMergedWithBase(&m_sheet);
    wxRichTextParagraph* para = AddParagraph({{wxS("world"), emphasis}});
    ASSERT_TRUE(Apply(0, 5, Bold()));
    ASSERT_EQ(RunStyles(para), wxS("Emphasis + Bold"));

    // A new value stays on the same base.
    wxRichTextAttr notBold;
    notBold.SetFontWeight(wxFONTWEIGHT_NORMAL);
    ASSERT_TRUE(Apply(0, 5, notBold));
    EXPECT_EQ(RunStyles(para), wxS("Emphasis + No Bold"));

    // Removing keeps what the run still shows, in a style of its own.
    ASSERT_TRUE(Apply(0, 5, Bold()));
    ASSERT_TRUE(Apply(0, 5, Bold(), wxRICHTEXT_SETSTYLE_REMOVE));
    EXPECT_EQ(RunStyles(para), wxS("Current + Italic"));
    EXPECT_FALSE(para->GetChild(0)->GetAttributes().HasFontWeight());
    EXPECT_EQ(para->GetChild(0)->GetAttributes().GetFontStyle(), wxFONTSTYLE_ITALIC);
}

TEST_F(ApplyRunsTest, CharacterStyleNameReplacesDirectFormatting)
{
    wxRichTextAttr boldRed = Bold();
    boldRed.SetTextColour(*wxRED);
    wxRichTextParagraph* para = AddParagraph({{wxS("Hello"), boldRed}});

    ASSERT_TRUE(Apply(0, 5, CharNamed(wxS("Emphasis")), 0));
    EXPECT_EQ(RunStyles(para), wxS("Emphasis"));
    const wxRichTextAttr& attr = para->GetChild(0)->GetAttributes();
    EXPECT_EQ(attr.GetFontStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_FALSE(attr.HasFontWeight());
    EXPECT_FALSE(attr.HasTextColour());
}

TEST_F(ApplyRunsTest, ResetWithNothingEmptiesRunsAndReturnsParagraphToItsBase)
{
    wxRichTextParagraph* para = AddParagraph({{wxS("Hello "), Bold()}, {wxS("world"), wxRichTextAttr()}});
    wxAutomaticStylesHelper helper(&Buffer());
    ASSERT_TRUE(helper.SetStyle(wxRichTextRange(6, 11), Bold(), 0));
    ASSERT_TRUE(helper.SetStyle(wxRichTextRange(0, 11), rstest::Aligned(wxTEXT_ALIGNMENT_CENTRE), 0));
    ASSERT_EQ(astest::ParagraphStyle(para), wxS("Normal + Centre Alignment"));

    ASSERT_TRUE(helper.SetStyle(wxRichTextRange(0, 11), wxRichTextAttr(), wxRICHTEXT_SETSTYLE_RESET));
    EXPECT_EQ(astest::ParagraphStyle(para), wxS("Normal"));
    EXPECT_FALSE(para->GetAttributes().HasAlignment());
    for (size_t i = 0; i < para->GetChildCount(); i++)
        EXPECT_TRUE(para->GetChild(i)->GetAttributes().IsDefault()) << i;
}

TEST_F(ApplyRunsTest, LinksSurviveRestylingAndTakeTheNamedStyle)
{
    wxRichTextParagraph* para = AddParagraph({{wxS("site"), Link(wxS("https://example.org"))}});
    ASSERT_TRUE(Apply(0, 4, Bold()));
    const wxRichTextAttr& attr = para->GetChild(0)->GetAttributes();
    EXPECT_EQ(attr.GetURL(), wxS("https://example.org"));
    EXPECT_EQ(RunStyles(para), wxS("Current + Bold"));
    // The character style never holds the link.
    EXPECT_FALSE(m_sheet.FindCharacterStyle(wxS("Current + Bold"))->GetStyle().HasURL());

    // A named (not automatic) style is written into the link too.
    ASSERT_TRUE(Apply(0, 4, CharNamed(wxS("Emphasis"))));
    wxRichTextURLParser expected(wxS("https://example.org"));
    expected.SetCharacterStyle(wxS("Emphasis"));
    EXPECT_EQ(para->GetChild(0)->GetAttributes().GetURL(), expected.CreateContainerURL());

    // An automatic one is not, and the old part is dropped.
    ASSERT_TRUE(Apply(0, 4, Bold(), wxRICHTEXT_SETSTYLE_RESET));
    EXPECT_EQ(para->GetChild(0)->GetAttributes().GetURL(), wxS("https://example.org"));
}

TEST_F(ApplyRunsTest, RemovingALinkKeepsTheAskedPartsOfAContainerURL)
{
    wxRichTextURLParser both(wxS("https://example.org"));
    both.SetBookmark(wxS("here"));
    const wxString container = both.CreateContainerURL();
    wxRichTextURLParser bookmarkOnly;
    bookmarkOnly.SetBookmark(wxS("here"));

    struct Case
    {
        int flags;
        wxString expected;
    } cases[] = {
        {0, wxString()},
        {wxRICHTEXT_SETSTYLE_KEEP_BOOKMARK, bookmarkOnly.CreateContainerURL()},
        {wxRICHTEXT_SETSTYLE_KEEP_LINK, wxS("https://example.org")},
        {wxRICHTEXT_SETSTYLE_KEEP_BOOKMARK | wxRICHTEXT_SETSTYLE_KEEP_LINK, container},
    };
    for (const Case& c : cases)
    {
        Buffer().Clear();
        wxRichTextParagraph* para = AddParagraph({{wxS("site"), Link(container)}});
        ASSERT_TRUE(Apply(0, 4, Link(wxS("x")), wxRICHTEXT_SETSTYLE_REMOVE | c.flags));
        const wxRichTextAttr& attr = para->GetChild(0)->GetAttributes();
        EXPECT_EQ(attr.HasURL(), !c.expected.empty()) << c.flags;
        EXPECT_EQ(attr.GetURL(), c.expected) << c.flags;
    }
}

TEST_F(ApplyRunsTest, ClearLinksEmptiesTheLinksOfTheRange)
{
    wxRichTextParagraph* para = AddParagraph({{wxS("site"), Link(wxS("https://example.org"))}});
    ASSERT_TRUE(Apply(0, 4, Bold(), wxRICHTEXT_SETSTYLE_CLEAR_LINKS));
    EXPECT_FALSE(para->GetChild(0)->GetAttributes().HasURL());
    EXPECT_EQ(RunStyles(para), wxS("Current + Bold"));
}

TEST_F(ApplyRunsTest, TextBoxesKeepTheirFormattingAndEndTheRangeWhereTheyStand)
{
    wxRichTextParagraph* para = AddParagraph({{wxS("ab"), wxRichTextAttr()}});
    wxRichTextBox* box = new wxRichTextBox(para);
    wxRichTextAttr boxAttr;
    boxAttr.GetTextBoxAttr().GetPadding().GetLeft().SetValue(20, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box->SetAttributes(boxAttr);
    rstest::AddParagraph(*box, {{wxS("inner"), wxRichTextAttr()}});
    para->AppendChild(box);
    para->AppendChild(new wxRichTextPlainText(wxS("cd"), para));
    Buffer().UpdateRanges(); // "ab" 0-1, box 2, "cd" 3-4

    ASSERT_TRUE(Apply(0, 3, Bold()));
    EXPECT_EQ(RunStyles(para), wxS("Current + Bold|-|-"));
    EXPECT_EQ(box->GetAttributes(), boxAttr);
    EXPECT_EQ(rstest::Runs(para), wxS("[ab]|cd"));
}

TEST_F(ApplyRunsTest, RangeStartingAtTheParagraphEndChangesNoRuns)
{
    wxRichTextParagraph* first = AddParagraph({{wxS("ab"), wxRichTextAttr()}});
    wxRichTextParagraph* second = AddParagraph({{wxS("cd"), wxRichTextAttr()}});
    wxRichTextAttr both = Bold();
    both.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);

    ASSERT_TRUE(Apply(2, 3, both));
    EXPECT_EQ(astest::ParagraphStyle(first), wxS("Normal + Bold + Right Alignment"));
    EXPECT_EQ(RunStyles(first), wxS("-"));
    EXPECT_EQ(astest::ParagraphStyle(second), wxS("Normal"));
}

TEST_F(ApplyRunsTest, AutomaticOnlyLeavesNamedAndUnstyledRunsAlone)
{
    wxRichTextAttr emphasis = m_sheet.FindCharacterStyle(wxS("Emphasis"))->GetStyleMergedWithBase(&m_sheet);
    wxRichTextParagraph* para =
        AddParagraph({{wxS("a"), wxRichTextAttr()}, {wxS("b"), emphasis}, {wxS("c"), wxRichTextAttr()}});
    ASSERT_TRUE(Apply(2, 3, Bold()));
    ASSERT_EQ(RunStyles(para), wxS("-|Emphasis|Current + Bold"));

    wxRichTextAttr red;
    red.SetTextColour(*wxRED);
    ASSERT_TRUE(Apply(0, 3, red, wxRICHTEXT_SETSTYLE_AUTOMATIC_ONLY));
    EXPECT_EQ(RunStyles(para), wxS("-|Emphasis|Current + Red Text + Bold"));
}

} // namespace
