// Covers components/richtext/src/richtext/richtextboxstyles.cpp
#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"

#include "richtextboxstyletestsupport.h"

#include <gtest/gtest.h>
#include <vector>

using rstest::AddParagraph;
using rstest::Aligned;
using rstest::Bold;
using rstest::Face;
using rstest::Italic;
using rstest::Para;
using rstest::Runs;
using rstest::SameParagraphs;
using rstest::Snapshot;

namespace {

/// "Hello world" at (0..11) and "Second para" at (12..23), one run each.
void FillTwoParagraphs(wxRichTextParagraphLayoutBox& box)
{
    AddParagraph(box, {{wxS("Hello world"), wxRichTextAttr()}});
    AddParagraph(box, {{wxS("Second para"), wxRichTextAttr()}});
}

bool IsBold(const wxRichTextAttr& attr)
{
    return attr.HasFontWeight() && attr.GetFontWeight() == wxFONTWEIGHT_BOLD;
}

bool IsCentred(const wxRichTextAttr& attr)
{
    return attr.HasAlignment() && attr.GetAlignment() == wxTEXT_ALIGNMENT_CENTRE;
}

wxRichTextAttr BoldCentred()
{
    wxRichTextAttr attr = Bold();
    attr.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    return attr;
}

wxRichTextProperties Props(std::initializer_list<std::pair<const char*, const char*>> values)
{
    wxRichTextProperties props;
    for (const auto& value : values)
        props.SetProperty(wxString(value.first), wxString(value.second));
    return props;
}

wxString PropNames(const wxRichTextObject* obj)
{
    wxString names;
    const wxRichTextProperties& props = obj->GetProperties();
    for (size_t i = 0; i < props.GetCount(); i++)
        names += (i ? wxS(",") : wxS("")) + props[i].GetName() + wxS("=") + props[i].GetString();
    return names;
}

} // namespace

TEST(RichTextBoxStyles, SetStyleOverRangesAndFlags)
{
    struct Case
    {
        const char* what;
        wxRichTextAttr style;
        int flags;
        wxRichTextRange range;
        const char* runs0;
        const char* runs1;
        bool paraBold0, paraCentred0, paraBold1, paraCentred1;
    };
    const std::vector<Case> cases = {
        {"mixed style across paragraphs", BoldCentred(), 0, {6, 14},
         "Hello |[world]", "[Sec]|ond para", true, true, true, true},
        {"character style, paragraphs only", Bold(), wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY, {6, 14},
         "Hello world", "Second para", true, false, true, false},
        {"character style from a paragraph end", Bold(), 0, {11, 14},
         "Hello world", "[Sec]|ond para", false, false, false, false},
        {"paragraph style at a paragraph end", Aligned(wxTEXT_ALIGNMENT_CENTRE), 0, {11, 11},
         "Hello world", "Second para", false, true, false, false},
        {"inside one run", Bold(), 0, {2, 4}, "He|[llo]| world", "Second para", false, false,
         false, false},
        {"whole paragraph with its end", Bold(), 0, {0, 11}, "[Hello world]", "Second para",
         false, false, false, false},
        {"whole text without the end", Bold(), 0, {0, 10}, "[Hello world]", "Second para",
         false, false, false, false},
        {"mixed style, characters only", BoldCentred(), wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY,
         {0, 3}, "[Hell]|o world", "Second para", false, false, false, false},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        wxRichTextBuffer buffer;
        FillTwoParagraphs(buffer);

        EXPECT_TRUE(buffer.SetStyle(c.range, c.style, c.flags));
        EXPECT_EQ(Runs(Para(buffer, 0)), wxString(c.runs0));
        EXPECT_EQ(Runs(Para(buffer, 1)), wxString(c.runs1));
        EXPECT_EQ(IsBold(Para(buffer, 0)->GetAttributes()), c.paraBold0);
        EXPECT_EQ(IsCentred(Para(buffer, 0)->GetAttributes()), c.paraCentred0);
        EXPECT_EQ(IsBold(Para(buffer, 1)->GetAttributes()), c.paraBold1);
        EXPECT_EQ(IsCentred(Para(buffer, 1)->GetAttributes()), c.paraCentred1);

        // Runs only ever receive character attributes.
        for (size_t i = 0; i < Para(buffer, 0)->GetChildCount(); i++)
            EXPECT_FALSE(Para(buffer, 0)->GetChild(i)->GetAttributes().HasAlignment());
    }
}

TEST(RichTextBoxStyles, ResetKeepsARunsURL)
{
    wxRichTextBuffer buffer;
    wxRichTextAttr linked = Italic();
    linked.SetURL(wxS("https://example.org"));
    AddParagraph(buffer, {{wxS("link"), linked}, {wxS("plain"), Italic()}});

    ASSERT_TRUE(buffer.SetStyle(wxRichTextRange(0, 8), Bold(), wxRICHTEXT_SETSTYLE_RESET));

    const wxRichTextAttr& first = Para(buffer, 0)->GetChild(0)->GetAttributes();
    EXPECT_TRUE(IsBold(first));
    EXPECT_FALSE(first.HasFontItalic());
    EXPECT_EQ(first.GetURL(), wxS("https://example.org"));
    const wxRichTextAttr& second = Para(buffer, 0)->GetChild(1)->GetAttributes();
    EXPECT_TRUE(IsBold(second));
    EXPECT_FALSE(second.HasURL());
    EXPECT_FALSE(second.HasFontItalic());
}

TEST(RichTextBoxStyles, NamedStylesExpandFromTheSheetAndRemoveDoesNot)
{
    wxRichTextStyleSheet sheet;
    auto* base = new wxRichTextParagraphStyleDefinition(wxS("Base"));
    base->GetStyle().SetRightIndent(50);
    sheet.AddParagraphStyle(base);
    auto* heading = new wxRichTextParagraphStyleDefinition(wxS("Heading"));
    heading->SetBaseStyle(wxS("Base"));
    heading->GetStyle().SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    sheet.AddParagraphStyle(heading);
    auto* emphasis = new wxRichTextCharacterStyleDefinition(wxS("Emphasis"));
    emphasis->GetStyle().SetFontStyle(wxFONTSTYLE_ITALIC);
    sheet.AddCharacterStyle(emphasis);

    wxRichTextBuffer buffer;
    buffer.SetStyleSheet(&sheet);
    FillTwoParagraphs(buffer);

    // The sheet's values win over those given with the name.
    wxRichTextAttr style;
    style.SetParagraphStyleName(wxS("Heading"));
    style.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    style.SetCharacterStyleName(wxS("Emphasis"));
    ASSERT_TRUE(buffer.SetStyle(wxRichTextRange(0, 11), style, 0));

    const wxRichTextAttr& paraAttr = Para(buffer, 0)->GetAttributes();
    EXPECT_TRUE(IsCentred(paraAttr));
    EXPECT_EQ(paraAttr.GetRightIndent(), 50);
    EXPECT_EQ(paraAttr.GetParagraphStyleName(), wxS("Heading"));
    const wxRichTextAttr& runAttr = Para(buffer, 0)->GetChild(0)->GetAttributes();
    EXPECT_EQ(runAttr.GetFontStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(runAttr.GetCharacterStyleName(), wxS("Emphasis"));
    EXPECT_FALSE(runAttr.HasAlignment());

    // Removal takes away exactly what it is given: the name, not the
    // definition's values.
    wxRichTextAttr removal;
    removal.SetParagraphStyleName(wxS("Heading"));
    removal.SetCharacterStyleName(wxS("Emphasis"));
    ASSERT_TRUE(buffer.SetStyle(wxRichTextRange(0, 11), removal, wxRICHTEXT_SETSTYLE_REMOVE));
    EXPECT_FALSE(Para(buffer, 0)->GetAttributes().HasParagraphStyleName());
    EXPECT_TRUE(IsCentred(Para(buffer, 0)->GetAttributes()));
    EXPECT_FALSE(Para(buffer, 0)->GetChild(0)->GetAttributes().HasCharacterStyleName());
    EXPECT_EQ(Para(buffer, 0)->GetChild(0)->GetAttributes().GetFontStyle(), wxFONTSTYLE_ITALIC);

    // A box in no buffer has no sheet: only the names are applied.
    wxRichTextParagraphLayoutBox loose;
    FillTwoParagraphs(loose);
    ASSERT_TRUE(loose.SetStyle(wxRichTextRange(0, 11), style, 0));
    EXPECT_EQ(Para(loose, 0)->GetAttributes().GetAlignment(), wxTEXT_ALIGNMENT_RIGHT);
    EXPECT_FALSE(Para(loose, 0)->GetAttributes().HasRightIndent());
    EXPECT_FALSE(Para(loose, 0)->GetChild(0)->GetAttributes().HasFontItalic());
}

TEST(RichTextBoxStyles, OptimizeStoresOnlyWhatIsNotInEffect)
{
    wxRichTextBuffer buffer;
    buffer.SetBasicStyle(Aligned(wxTEXT_ALIGNMENT_CENTRE));
    AddParagraph(buffer, {{wxS("Hello"), wxRichTextAttr()}}, Bold());

    wxRichTextAttr style = BoldCentred();
    style.SetFontUnderlined(true);
    ASSERT_TRUE(buffer.SetStyle(wxRichTextRange(0, 5), style, wxRICHTEXT_SETSTYLE_OPTIMIZE));

    const wxRichTextAttr& paraAttr = Para(buffer, 0)->GetAttributes();
    EXPECT_FALSE(paraAttr.HasAlignment());
    EXPECT_TRUE(paraAttr.HasFontUnderlined());
    // Everything the run would get is already in effect through its paragraph.
    EXPECT_EQ(Para(buffer, 0)->GetChild(0)->GetAttributes().GetFlags(), 0);
}

TEST(RichTextBoxStyles, SetStyleOnOneObject)
{
    wxRichTextBuffer buffer;
    AddParagraph(buffer, {{wxS("Hello"), Italic()}});
    wxRichTextObject* run = Para(buffer, 0)->GetChild(0);

    buffer.SetStyle(run, Bold(), wxRICHTEXT_SETSTYLE_NONE);
    EXPECT_TRUE(IsBold(run->GetAttributes()));
    EXPECT_TRUE(run->GetAttributes().HasFontItalic());

    buffer.SetStyle(run, Face(wxS("Serif")), wxRICHTEXT_SETSTYLE_RESET);
    EXPECT_EQ(run->GetAttributes().GetFlags(), wxTEXT_ATTR_FONT_FACE);

    // With the undo flag but no control the change is made at once.
    buffer.SetStyle(run, Bold(), wxRICHTEXT_SETSTYLE_WITH_UNDO);
    EXPECT_TRUE(IsBold(run->GetAttributes()));
    EXPECT_EQ(buffer.GetCommandProcessor()->GetCommands().GetCount(), 0u);

    buffer.SetStyle(nullptr, Bold(), 0);
}

TEST(RichTextBoxStyles, GetStyleCombinedUncombinedAndParagraph)
{
    wxRichTextBuffer buffer;
    wxRichTextAttr basic = Face(wxS("Basic"));
    basic.GetTextBoxAttr().GetMargins().GetLeft().SetValue(5, wxTEXT_ATTR_UNITS_PIXELS);
    buffer.SetBasicStyle(basic);
    AddParagraph(buffer, {{wxS("He"), wxRichTextAttr()}, {wxS("llo"), Bold()}},
                 Aligned(wxTEXT_ALIGNMENT_CENTRE));

    wxRichTextAttr style;
    ASSERT_TRUE(buffer.GetStyle(3, style));
    EXPECT_TRUE(IsBold(style));
    EXPECT_EQ(style.GetFontFaceName(), wxS("Basic"));
    EXPECT_TRUE(IsCentred(style));

    style = wxRichTextAttr();
    ASSERT_TRUE(buffer.GetUncombinedStyle(3, style));
    EXPECT_EQ(style.GetFlags(), wxTEXT_ATTR_FONT_WEIGHT);

    // Asking with a paragraph attribute asks about the paragraph.
    style = Aligned(wxTEXT_ALIGNMENT_LEFT);
    ASSERT_TRUE(buffer.GetStyle(3, style));
    EXPECT_TRUE(IsCentred(style));
    EXPECT_EQ(style.GetFontFaceName(), wxS("Basic"));
    EXPECT_FALSE(style.HasFontWeight());
    EXPECT_FALSE(style.GetTextBoxAttr().GetMargins().GetLeft().IsValid());

    style = Aligned(wxTEXT_ALIGNMENT_LEFT);
    ASSERT_TRUE(buffer.GetUncombinedStyle(3, style));
    EXPECT_EQ(style.GetFlags(), wxTEXT_ATTR_ALIGNMENT);

    // Nothing at the position: false, and the style is left alone.
    style = Italic();
    EXPECT_FALSE(buffer.GetStyle(100, style));
    EXPECT_EQ(style.GetFlags(), wxTEXT_ATTR_FONT_ITALIC);
    style = Aligned(wxTEXT_ALIGNMENT_LEFT);
    EXPECT_FALSE(buffer.GetUncombinedStyle(100, style));
    EXPECT_EQ(style.GetAlignment(), wxTEXT_ALIGNMENT_LEFT);
}

TEST(RichTextBoxStyles, GetStyleForRangeKeepsOnlyCommonAttributes)
{
    wxRichTextAttr boldSans = Bold();
    boldSans.SetFontFaceName(wxS("Sans"));
    wxRichTextAttr boldSerif = Bold();
    boldSerif.SetFontFaceName(wxS("Serif"));

    wxRichTextBuffer buffer;
    // (0..7): "one " in Sans, "two" in Serif; (8..13): "three" in Serif;
    // (14..18): "four" in Sans.
    AddParagraph(buffer, {{wxS("one "), boldSans}, {wxS("two"), boldSerif}},
                 Aligned(wxTEXT_ALIGNMENT_CENTRE));
    AddParagraph(buffer, {{wxS("three"), boldSerif}}, Aligned(wxTEXT_ALIGNMENT_RIGHT));
    AddParagraph(buffer, {{wxS("four"), boldSans}}, Aligned(wxTEXT_ALIGNMENT_RIGHT));

    wxRichTextAttr style;
    ASSERT_TRUE(buffer.GetStyleForRange(wxRichTextRange(0, 6), style));
    EXPECT_FALSE(style.HasFontFaceName());
    EXPECT_TRUE(IsBold(style));
    EXPECT_TRUE(IsCentred(style));

    // Inside one run: its character attributes and its paragraph's.
    ASSERT_TRUE(buffer.GetStyleForRange(wxRichTextRange(5, 6), style));
    EXPECT_EQ(style.GetFontFaceName(), wxS("Serif"));
    EXPECT_TRUE(IsBold(style));
    EXPECT_TRUE(IsCentred(style));

    ASSERT_TRUE(buffer.GetStyleForRange(wxRichTextRange(8, 13), style));
    EXPECT_EQ(style.GetFontFaceName(), wxS("Serif"));
    EXPECT_EQ(style.GetAlignment(), wxTEXT_ALIGNMENT_RIGHT);

    // Across paragraphs whose runs differ in face: the face clashes even
    // though each paragraph on its own has one face.
    ASSERT_TRUE(buffer.GetStyleForRange(wxRichTextRange(8, 18), style));
    EXPECT_FALSE(style.HasFontFaceName());
    EXPECT_EQ(style.GetAlignment(), wxTEXT_ALIGNMENT_RIGHT);
    EXPECT_TRUE(IsBold(style));

    ASSERT_TRUE(buffer.GetStyleForRange(wxRichTextRange(0, 18), style));
    EXPECT_FALSE(style.HasAlignment());
    EXPECT_FALSE(style.HasFontFaceName());
    EXPECT_TRUE(IsBold(style));
}

TEST(RichTextBoxStyles, HasCharacterAndParagraphAttributes)
{
    wxRichTextBuffer buffer;
    AddParagraph(buffer, {{wxS("bold"), Bold()}, {wxS("plain"), wxRichTextAttr()}},
                 Aligned(wxTEXT_ALIGNMENT_CENTRE));
    wxRichTextAttr pageBreak = Aligned(wxTEXT_ALIGNMENT_CENTRE);
    pageBreak.SetPageBreak(true);
    AddParagraph(buffer, {{wxS("next"), wxRichTextAttr()}}, pageBreak);
    AddParagraph(buffer, {{wxS("boldpara"), wxRichTextAttr()}}, Bold());

    EXPECT_TRUE(buffer.HasCharacterAttributes(wxRichTextRange(0, 3), Bold()));
    EXPECT_FALSE(buffer.HasCharacterAttributes(wxRichTextRange(0, 5), Bold()));
    // Bold through the paragraph counts for its runs.
    EXPECT_TRUE(buffer.HasCharacterAttributes(wxRichTextRange(15, 20), Bold()));
    // Paragraph attributes of the paragraph are not character attributes.
    EXPECT_FALSE(buffer.HasCharacterAttributes(wxRichTextRange(0, 3),
                                               Aligned(wxTEXT_ALIGNMENT_CENTRE)));
    EXPECT_FALSE(buffer.HasCharacterAttributes(wxRichTextRange(100, 120), Bold()));

    // A page break only counts when asked about.
    EXPECT_TRUE(buffer.HasParagraphAttributes(wxRichTextRange(0, 12),
                                              Aligned(wxTEXT_ALIGNMENT_CENTRE)));
    EXPECT_FALSE(buffer.HasParagraphAttributes(wxRichTextRange(0, 12), pageBreak));
    EXPECT_TRUE(buffer.HasParagraphAttributes(wxRichTextRange(11, 12), pageBreak));
    EXPECT_FALSE(buffer.HasParagraphAttributes(wxRichTextRange(0, 20),
                                               Aligned(wxTEXT_ALIGNMENT_CENTRE)));
    EXPECT_FALSE(buffer.HasParagraphAttributes(wxRichTextRange(100, 120),
                                               Aligned(wxTEXT_ALIGNMENT_CENTRE)));
}

TEST(RichTextBoxStyles, HasCharacterAttributesInAnEmptyBuffer)
{
    wxRichTextBuffer buffer;
    AddParagraph(buffer, {{wxString(), Bold()}});
    ASSERT_EQ(Para(buffer, 0)->GetRange(), wxRichTextRange(0, 0));

    EXPECT_TRUE(buffer.HasCharacterAttributes(wxRichTextRange(0, 0), Bold()));
    EXPECT_FALSE(buffer.HasCharacterAttributes(wxRichTextRange(0, 0), Italic()));
}

TEST(RichTextBoxStyles, SetPropertiesOnParagraphsOrRuns)
{
    struct Case
    {
        const char* what;
        int flags;
        wxRichTextProperties props;
        const char* paraProps;
        const char* runs;
        const char* middleRunProps;
    };
    const std::vector<Case> cases = {
        {"paragraphs merge", wxRICHTEXT_SETPROPERTIES_PARAGRAPHS_ONLY, Props({{"a", "new"}, {"c", "3"}}),
         "a=new,b=2,c=3", "Hello world", "a=run"},
        {"paragraphs and characters: paragraphs only",
         wxRICHTEXT_SETPROPERTIES_PARAGRAPHS_ONLY | wxRICHTEXT_SETPROPERTIES_CHARACTERS_ONLY,
         Props({{"c", "3"}}), "a=1,b=2,c=3", "Hello world", "a=run"},
        {"paragraphs reset",
         wxRICHTEXT_SETPROPERTIES_PARAGRAPHS_ONLY | wxRICHTEXT_SETPROPERTIES_RESET,
         Props({{"c", "3"}}), "c=3", "Hello world", "a=run"},
        {"paragraphs remove, one name absent",
         wxRICHTEXT_SETPROPERTIES_PARAGRAPHS_ONLY | wxRICHTEXT_SETPROPERTIES_REMOVE,
         Props({{"a", ""}, {"zz", ""}}), "b=2", "Hello world", "a=run"},
        {"characters merge", wxRICHTEXT_SETPROPERTIES_CHARACTERS_ONLY, Props({{"c", "3"}}),
         "a=1,b=2", "He|llo| world", "a=run,c=3"},
        {"characters reset",
         wxRICHTEXT_SETPROPERTIES_CHARACTERS_ONLY | wxRICHTEXT_SETPROPERTIES_RESET,
         Props({{"c", "3"}}), "a=1,b=2", "He|llo| world", "c=3"},
        {"neither", 0, Props({{"c", "3"}}), "a=1,b=2", "Hello world", "a=run"},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        wxRichTextBuffer buffer;
        FillTwoParagraphs(buffer);
        Para(buffer, 0)->SetProperties(Props({{"a", "1"}, {"b", "2"}}));
        Para(buffer, 0)->GetChild(0)->SetProperties(Props({{"a", "run"}}));

        ASSERT_TRUE(buffer.SetProperties(wxRichTextRange(2, 4), c.props, c.flags));
        EXPECT_EQ(PropNames(Para(buffer, 0)), wxString(c.paraProps));
        EXPECT_EQ(Runs(Para(buffer, 0)), wxString(c.runs));
        const size_t middle = Para(buffer, 0)->GetChildCount() == 3 ? 1 : 0;
        EXPECT_EQ(PropNames(Para(buffer, 0)->GetChild(middle)), wxString(c.middleRunProps));
        if (middle)
        {
            EXPECT_EQ(PropNames(Para(buffer, 0)->GetChild(0)), wxS("a=run"));
        }
        // The range ends in the first paragraph.
        EXPECT_EQ(Para(buffer, 1)->GetProperties().GetCount(), 0u);
    }
}

// The undoable forms, through a buffer shown in an editing control.

class RichTextBoxStylesUndo : public rstest::ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        Buffer().Clear();
        FillTwoParagraphs(Buffer());
        Buffer().GetCommandProcessor()->ClearCommands();
    }
};

TEST_F(RichTextBoxStylesUndo, SetStyleUndoesAndRedoesExactly)
{
    const auto before = Snapshot(Buffer());
    wxRichTextParagraph* firstBefore = Para(Buffer(), 0);

    ASSERT_TRUE(Buffer().SetStyle(wxRichTextRange(6, 14), BoldCentred(),
                                  wxRICHTEXT_SETSTYLE_WITH_UNDO));
    EXPECT_EQ(LastCommandName(), wxS("Change Style"));
    EXPECT_EQ(Runs(Para(Buffer(), 0)), wxS("Hello |[world]"));
    EXPECT_EQ(Runs(Para(Buffer(), 1)), wxS("[Sec]|ond para"));
    EXPECT_TRUE(IsCentred(Para(Buffer(), 1)->GetAttributes()));
    // The change arrived as new paragraphs; the old ones were not edited.
    EXPECT_NE(Para(Buffer(), 0), firstBefore);
    const auto after = Snapshot(Buffer());

    ASSERT_TRUE(Commands().Undo());
    EXPECT_TRUE(SameParagraphs(Buffer(), *before));
    ASSERT_TRUE(Commands().Redo());
    EXPECT_TRUE(SameParagraphs(Buffer(), *after));
    ASSERT_TRUE(Commands().Undo());
    EXPECT_TRUE(SameParagraphs(Buffer(), *before));
}

TEST_F(RichTextBoxStylesUndo, SetPropertiesAndObjectStyleUndo)
{
    const auto before = Snapshot(Buffer());

    ASSERT_TRUE(Buffer().SetProperties(wxRichTextRange(2, 4), Props({{"k", "v"}}),
                                       wxRICHTEXT_SETPROPERTIES_WITH_UNDO |
                                           wxRICHTEXT_SETPROPERTIES_CHARACTERS_ONLY));
    EXPECT_EQ(LastCommandName(), wxS("Change Properties"));
    EXPECT_EQ(PropNames(Para(Buffer(), 0)->GetChild(1)), wxS("k=v"));
    const auto after = Snapshot(Buffer());
    ASSERT_TRUE(Commands().Undo());
    EXPECT_TRUE(SameParagraphs(Buffer(), *before));
    ASSERT_TRUE(Commands().Redo());
    EXPECT_TRUE(SameParagraphs(Buffer(), *after));

    wxRichTextObject* run = Para(Buffer(), 1)->GetChild(0);
    Buffer().SetStyle(run, Bold(), wxRICHTEXT_SETSTYLE_WITH_UNDO);
    EXPECT_EQ(LastCommandName(), wxS("Change Object Style"));
    EXPECT_TRUE(IsBold(Para(Buffer(), 1)->GetChild(0)->GetAttributes()));
    ASSERT_TRUE(Commands().Undo());
    EXPECT_TRUE(SameParagraphs(Buffer(), *after));
    ASSERT_TRUE(Commands().Redo());
    EXPECT_TRUE(IsBold(Para(Buffer(), 1)->GetChild(0)->GetAttributes()));
}

TEST_F(RichTextBoxStylesUndo, WithoutTheUndoFlagNothingIsRecorded)
{
    ASSERT_TRUE(Buffer().SetStyle(wxRichTextRange(0, 3), Bold(), wxRICHTEXT_SETSTYLE_NONE));
    EXPECT_EQ(Runs(Para(Buffer(), 0)), wxS("[Hell]|o world"));
    EXPECT_EQ(Commands().GetCommands().GetCount(), 0u);
}

TEST_F(RichTextBoxStylesUndo, NestedBoxComparesWithItsOwnBasicStyle)
{
    // A paragraph of the buffer holding a text box with one paragraph.
    AddParagraph(Buffer(), {});
    auto* box = new wxRichTextParagraphLayoutBox;
    box->SetBasicStyle(Aligned(wxTEXT_ALIGNMENT_CENTRE));
    AddParagraph(*box, {{wxS("inner"), wxRichTextAttr()}});
    Para(Buffer(), 2)->AppendChild(box);
    Buffer().UpdateRanges();
    const auto before = Snapshot(*box);

    wxRichTextAttr style = BoldCentred();
    ASSERT_TRUE(box->SetStyle(wxRichTextRange(0, 5), style,
                              wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_OPTIMIZE));
    EXPECT_EQ(LastCommandName(), wxS("Change Style"));
    const wxRichTextAttr& paraAttr = Para(*box, 0)->GetAttributes();
    EXPECT_TRUE(IsBold(paraAttr));
    EXPECT_FALSE(paraAttr.HasAlignment());
    EXPECT_EQ(Para(*box, 0)->GetParent(), box);

    ASSERT_TRUE(Commands().Undo());
    EXPECT_TRUE(SameParagraphs(*box, *before));
}
