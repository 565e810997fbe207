// Covers components/src/richtextutils/autostylesreapply.cpp

#include "autostylesapplytestsupport.h"

#include "richtextutils/faststylesheet.h"
#include "richtextutils/richtextadvancedattr.h"
#include "richtextutils/richtextstylesheetdefaults.h"
#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextfonttable.h"
#include "richtext/richtextimage.h"
#include "richtext/richtexttable.h"

namespace
{

using rstest::Item;

wxRichTextAttr Padded(int tenthsMM)
{
    wxRichTextAttr attr;
    attr.GetTextBoxAttr().GetPadding().GetLeft().SetValue(tenthsMM, wxTEXT_ATTR_UNITS_TENTHS_MM);
    return attr;
}

/// The attributes without their box part: what a style gives the text.
wxRichTextAttr TextPart(const wxRichTextAttr& attr)
{
    wxRichTextAttr text(attr);
    text.GetTextBoxAttr().Reset();
    return text;
}

wxRichTextAttr WithURL(wxRichTextAttr attr, const wxString& url)
{
    attr.SetURL(url);
    return attr;
}

/// The fixture's sheet ("Normal", "Emphasis", "Numbers") plus the automatic
/// paragraph style "Normal + Bold", the automatic character style
/// "Emphasis + Bold" and the box style "Frame" (1 mm left padding).
class ReapplyTest : public astest::ApplyFixture
{
protected:
    void SetUp() override
    {
        ApplyFixture::SetUp();
        auto* normalBold = rtustyle::Define<wxRichTextParagraphStyleDefinition>(wxS("Normal + Bold"), wxS("Normal"));
        normalBold->GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
        m_sheet.AddParagraphStyle(normalBold);
        auto* emphasisBold =
            rtustyle::Define<wxRichTextCharacterStyleDefinition>(wxS("Emphasis + Bold"), wxS("Emphasis"));
        emphasisBold->GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
        m_sheet.AddCharacterStyle(emphasisBold);
        auto* frame = new wxRichTextBoxStyleDefinition(wxS("Frame"));
        frame->SetStyle(Padded(10));
        m_sheet.AddBoxStyle(frame);
    }

    wxRichTextAttr ParaStyle(const wxString& name)
    {
        return m_sheet.FindParagraphStyle(name)->GetStyleMergedWithBase(&m_sheet);
    }
    wxRichTextAttr CharStyle(const wxString& name)
    {
        return m_sheet.FindCharacterStyle(name)->GetStyleMergedWithBase(&m_sheet);
    }
    wxRichTextAttr BoxStyle(const wxString& name)
    {
        return m_sheet.FindBoxStyle(name)->GetStyleMergedWithBase(&m_sheet);
    }

    /// The style definitions change: Normal grows to 20 points, Emphasis
    /// turns red and Frame's padding grows to 3 mm.
    void EditDefinitions()
    {
        m_sheet.FindParagraphStyle(wxS("Normal"))->GetStyle().SetFontPointSize(20);
        m_sheet.FindCharacterStyle(wxS("Emphasis"))->GetStyle().SetTextColour(*wxRED);
        m_sheet.FindBoxStyle(wxS("Frame"))->GetStyle().GetTextBoxAttr().GetPadding().GetLeft().SetValue(
            30, wxTEXT_ATTR_UNITS_TENTHS_MM);
    }

    /// A paragraph in `style` with the given runs, appended to `box`.
    wxRichTextParagraph* Add(wxRichTextParagraphLayoutBox& box, const wxString& style,
                             std::initializer_list<rstest::Run> runs)
    {
        return rstest::AddParagraph(box, runs, ParaStyle(style));
    }

    /// Objects of the document that BuildDocument makes.
    struct Document
    {
        wxRichTextParagraph* plain = nullptr;   // Normal, with a margin; "plain" + linked Emphasis
        wxRichTextParagraph* bold = nullptr;    // Normal + Bold; Emphasis + Bold run, text box, image
        wxRichTextBox* textBox = nullptr;       // in Frame; Normal paragraph with an Emphasis run
        wxRichTextImage* image = nullptr;       // in Frame
        wxRichTextTable* table = nullptr;       // 1 x 1, its cell holds a Normal paragraph with Emphasis
        wxRichTextParagraph* inBox = nullptr;
        wxRichTextParagraph* inCell = nullptr;
    };

    /// Every object carries the attributes its styles gave it before the
    /// definitions were edited.
    Document BuildDocument()
    {
        Document doc;
        const wxRichTextAttr emphasis = CharStyle(wxS("Emphasis"));

        doc.plain = Add(Buffer(), wxS("Normal"),
                        {{wxS("plain"), wxRichTextAttr()}, {wxS("link"), WithURL(emphasis, wxS("https://example.org"))}});
        doc.plain->GetAttributes().GetTextBoxAttr().GetMargins().GetTop().SetValue(
            20, wxTEXT_ATTR_UNITS_TENTHS_MM);

        doc.bold = Add(Buffer(), wxS("Normal + Bold"), {{wxS("x"), CharStyle(wxS("Emphasis + Bold"))}});
        doc.textBox = new wxRichTextBox(doc.bold);
        doc.textBox->SetAttributes(BoxStyle(wxS("Frame")));
        doc.inBox = Add(*doc.textBox, wxS("Normal"), {{wxS("inner"), emphasis}});
        doc.bold->AppendChild(doc.textBox);
        doc.image = new wxRichTextImage(wxImage(2, 2), doc.bold);
        doc.image->SetAttributes(BoxStyle(wxS("Frame")));
        doc.bold->AppendChild(doc.image);

        wxRichTextParagraph* tablePara = Add(Buffer(), wxS("Normal"), {});
        doc.table = new wxRichTextTable(tablePara);
        doc.table->CreateTable(1, 1);
        tablePara->AppendChild(doc.table);
        wxRichTextCell* cell = doc.table->GetCell(0, 0);
        cell->DeleteChildren();
        doc.inCell = Add(*cell, wxS("Normal"), {{wxS("cell"), emphasis}});
        Buffer().UpdateRanges();
        return doc;
    }
};

TEST_F(ReapplyTest, EditedDefinitionsReachEveryParagraphRunAndBoxNestedOnesIncluded)
{
    Document doc = BuildDocument();
    const wxRichTextAttr plainRun = doc.plain->GetChild(0)->GetAttributes();
    const wxTextBoxAttr paragraphBox = doc.plain->GetAttributes().GetTextBoxAttr();
    const wxRichTextAttr tableAttr = doc.table->GetAttributes();
    EditDefinitions();

    wxAutomaticStylesHelper helper(&Buffer());
    ASSERT_TRUE(helper.ApplyStyleSheet(&m_sheet));

    for (wxRichTextParagraph* para : {doc.plain, doc.inBox, doc.inCell})
        EXPECT_EQ(TextPart(para->GetAttributes()), TextPart(ParaStyle(wxS("Normal"))));
    EXPECT_EQ(doc.plain->GetAttributes().GetTextBoxAttr(), paragraphBox);
    // The automatic style follows its base.
    EXPECT_EQ(TextPart(doc.bold->GetAttributes()), TextPart(ParaStyle(wxS("Normal + Bold"))));
    EXPECT_EQ(doc.bold->GetAttributes().GetFontSize(), 20);

    EXPECT_EQ(doc.plain->GetChild(0)->GetAttributes(), plainRun);
    EXPECT_EQ(doc.plain->GetChild(1)->GetAttributes(),
              WithURL(CharStyle(wxS("Emphasis")), wxS("https://example.org")));
    EXPECT_EQ(doc.bold->GetChild(0)->GetAttributes(), CharStyle(wxS("Emphasis + Bold")));
    EXPECT_EQ(doc.bold->GetChild(0)->GetAttributes().GetTextColour(), *wxRED);
    EXPECT_EQ(doc.inBox->GetChild(0)->GetAttributes(), CharStyle(wxS("Emphasis")));
    EXPECT_EQ(doc.inCell->GetChild(0)->GetAttributes(), CharStyle(wxS("Emphasis")));

    for (wxRichTextObject* obj : std::initializer_list<wxRichTextObject*>{doc.textBox, doc.image})
    {
        EXPECT_TRUE(RichTextUtilities::BoxAttributesEq(obj->GetAttributes(), BoxStyle(wxS("Frame"))));
        EXPECT_EQ(obj->GetAttributes().GetTextBoxAttr().GetBoxStyleName(), wxS("Frame"));
    }
    EXPECT_EQ(doc.table->GetAttributes(), tableAttr);
}

TEST_F(ReapplyTest, ReapplyingTwiceChangesNothingMore)
{
    BuildDocument();
    rstest::AddParagraph(Buffer(), {{wxS("one"), wxRichTextAttr()}}, Item(1, 4));
    rstest::AddParagraph(Buffer(), {{wxS("more"), wxRichTextAttr()}},
                         Item(1, -1, wxS("Numbers"), wxTEXT_ATTR_BULLET_STYLE_CONTINUATION));
    EditDefinitions();

    wxAutomaticStylesHelper helper(&Buffer());
    ASSERT_TRUE(helper.ApplyStyleSheet(&m_sheet));
    const auto once = rstest::Snapshot(Buffer());
    ASSERT_TRUE(helper.ApplyStyleSheet(&m_sheet));
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *once));
}

TEST_F(ReapplyTest, ListItemsKeepTheirPlaceAndTakeTheirIndentFromTheListLevel)
{
    // The list's levels get a wider sub-indent; its level indents stay.
    wxRichTextListStyleDefinition* list = m_sheet.FindListStyle(wxS("Numbers"));
    for (int level = 0; level < 10; level++)
        list->SetAttributes(level, level * 100, 70, rstest::NumberedBullet);

    wxRichTextAttr outlined = Item(0);
    outlined.SetOutlineLevel(2);
    wxRichTextAttr styledItem = Item(2, 3);
    styledItem.SetParagraphStyleName(wxS("Normal"));
    wxRichTextAttr ownBullet = ParaStyle(wxS("Normal"));
    ownBullet.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_SYMBOL);
    ownBullet.SetBulletText(wxString::FromUTF8("\xe2\x98\x85"));
    ownBullet.SetOutlineLevel(3);

    struct Case
    {
        const char* what;
        wxRichTextAttr attr;
        int leftIndent;
        int bulletNumber; // -1: none
        bool continuation;
        int outlineLevel; // -1: none
    };
    const Case cases[] = {
        {"numbered item", Item(1, 7), 100, 7, false, -1},
        {"continuation", Item(1, -1, wxS("Numbers"), wxTEXT_ATTR_BULLET_STYLE_CONTINUATION), 100, -1, true, -1},
        {"outline level chooses the list level", outlined, 200, -1, false, 2},
        {"paragraph and list style", styledItem, 200, 3, false, -1},
    };
    for (const Case& c : cases)
        rstest::AddParagraph(Buffer(), {{wxS("text"), wxRichTextAttr()}}, c.attr);
    wxRichTextParagraph* bulleted = rstest::AddParagraph(Buffer(), {{wxS("own"), wxRichTextAttr()}}, ownBullet);

    wxAutomaticStylesHelper helper(&Buffer());
    ASSERT_TRUE(helper.ApplyStyleSheet(&m_sheet));

    for (size_t i = 0; i < WXSIZEOF(cases); i++)
    {
        SCOPED_TRACE(cases[i].what);
        const wxRichTextAttr& attr = Para(i)->GetAttributes();
        EXPECT_EQ(attr.GetListStyleName(), wxS("Numbers"));
        EXPECT_EQ(attr.GetLeftIndent(), cases[i].leftIndent);
        EXPECT_EQ(attr.GetLeftSubIndent(), 70);
        EXPECT_EQ(attr.HasBulletNumber() ? attr.GetBulletNumber() : -1, cases[i].bulletNumber);
        EXPECT_EQ((attr.GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_CONTINUATION) != 0, cases[i].continuation);
        EXPECT_EQ(attr.HasOutlineLevel() ? attr.GetOutlineLevel() : -1, cases[i].outlineLevel);
    }
    // Paragraph style and list together: the style's font, the level's indents.
    const wxRichTextAttr& styled = Para(3)->GetAttributes();
    EXPECT_EQ(styled.GetParagraphStyleName(), wxS("Normal"));
    EXPECT_EQ(styled.GetFontFaceName(), wxS("DejaVu Sans"));

    // Without a list the paragraph's own bullet and outline level stay.
    const wxRichTextAttr& own = bulleted->GetAttributes();
    EXPECT_EQ(own.GetBulletText(), wxString::FromUTF8("\xe2\x98\x85"));
    EXPECT_EQ(own.GetBulletStyle(), wxTEXT_ATTR_BULLET_STYLE_SYMBOL);
    EXPECT_EQ(own.GetOutlineLevel(), 3);
    EXPECT_EQ(own.GetFontFaceName(), wxS("DejaVu Sans"));
}

TEST_F(ReapplyTest, ContentNamingNoParagraphStyleGivesFalseButRunsAndBoxesStillFollow)
{
    wxRichTextAttr gone = rstest::Face(wxS("Serif"));
    gone.SetParagraphStyleName(wxS("Gone"));
    wxRichTextParagraph* para =
        rstest::AddParagraph(Buffer(), {{wxS("word"), CharStyle(wxS("Emphasis"))}}, gone);
    wxRichTextBox* box = new wxRichTextBox(para);
    box->SetAttributes(BoxStyle(wxS("Frame")));
    para->AppendChild(box);
    EditDefinitions();

    wxAutomaticStylesHelper helper(&Buffer());
    EXPECT_FALSE(helper.ApplyStyleSheet(&m_sheet));
    EXPECT_EQ(para->GetAttributes(), gone);
    EXPECT_EQ(para->GetChild(0)->GetAttributes(), CharStyle(wxS("Emphasis")));
    EXPECT_TRUE(RichTextUtilities::BoxAttributesEq(box->GetAttributes(), BoxStyle(wxS("Frame"))));
}

TEST_F(ReapplyTest, ContainerAttributesTakeTheirStylesAndTheSheetDefaults)
{
    wxRichTextAttr named = rtustyle::ParaNamed(wxS("Normal"));
    named.SetCharacterStyleName(wxS("Emphasis"));
    Buffer().SetAttributes(named);
    wxRichTextStyleSheetDefaults(&m_sheet).SetDefaultAttributes(rstest::Aligned(wxTEXT_ALIGNMENT_CENTRE));
    rstest::AddParagraph(Buffer(), {{wxS("unstyled"), wxRichTextAttr()}});

    wxAutomaticStylesHelper helper(&Buffer());
    wxRichTextFastStyleSheet fastSheet(&m_sheet);
    wxRichTextFontTable fontTable;
    int count = 5;
    EXPECT_TRUE(helper.ApplyStyleSheet(&m_sheet, Buffer(), fastSheet, fontTable, count));
    EXPECT_EQ(count, 7);

    const wxRichTextAttr& attr = Buffer().GetAttributes();
    EXPECT_EQ(attr.GetFontSize(), 12);
    EXPECT_EQ(attr.GetFontStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(attr.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
}

TEST_F(ReapplyTest, ParagraphsTakeTheAdvancedAttributesOfTheirStyle)
{
    wxRichTextAdvancedAttr dropCaps;
    dropCaps.SetDropCapsEnabled(true);
    dropCaps.SetDropCapsLineCount(3);
    auto* drop = rtustyle::Define<wxRichTextParagraphStyleDefinition>(wxS("Drop"), wxS("Normal"));
    RichTextUtilities::SetAdvancedAttributes(drop, dropCaps);
    m_sheet.AddParagraphStyle(drop);
    wxRichTextParagraph* para = Add(Buffer(), wxS("Normal"), {{wxS("Once"), wxRichTextAttr()}});
    para->GetAttributes().SetParagraphStyleName(wxS("Drop"));

    wxAutomaticStylesHelper helper(&Buffer());
    ASSERT_TRUE(helper.ApplyStyleSheet(&m_sheet));
    EXPECT_EQ(RichTextUtilities::GetAdvancedAttributes(static_cast<wxRichTextObject*>(para)), dropCaps);
    EXPECT_EQ(para->GetAttributes().GetParagraphStyleName(), wxS("Drop"));
}

TEST_F(ReapplyTest, WithoutSheetOrBufferNothingChanges)
{
    BuildDocument();
    EditDefinitions();
    const auto before = rstest::Snapshot(Buffer());
    wxRichTextFastStyleSheet fastSheet(&m_sheet);
    wxRichTextFontTable fontTable;
    int count = 3;

    wxAutomaticStylesHelper helper(&Buffer());
    EXPECT_FALSE(helper.ApplyStyleSheet(nullptr));
    EXPECT_FALSE(helper.ApplyStyleSheet(nullptr, Buffer(), fastSheet, fontTable, count));

    wxAutomaticStylesHelper noBuffer(static_cast<wxRichTextBuffer*>(nullptr));
    EXPECT_FALSE(noBuffer.ApplyStyleSheet(&m_sheet));
    wxAutomaticStylesHelper noContainer(static_cast<wxRichTextParagraphLayoutBox*>(nullptr));
    EXPECT_FALSE(noContainer.ApplyStyleSheet(&m_sheet, Buffer(), fastSheet, fontTable, count));

    EXPECT_EQ(count, 3);
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));
}

} // namespace
