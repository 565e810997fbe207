// Covers components/src/richtextutils/autostylestransfer.cpp

#include <gtest/gtest.h>

#include "richtextutils/autostyles.h"
#include "richtextutils/faststylesheet.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

#include "richtextstyledparagraphtestsupport.h"

#include <initializer_list>

namespace
{

using rtustyle::AddBoxedParagraph;
using rtustyle::AddParagraph;
using rtustyle::CharNamed;
using rtustyle::Define;
using rtustyle::ParaNamed;

wxRichTextAttr Bold()
{
    wxRichTextAttr attr;
    attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    return attr;
}

wxRichTextAttr Italic()
{
    wxRichTextAttr attr;
    attr.SetFontStyle(wxFONTSTYLE_ITALIC);
    return attr;
}

template <class Definition>
Definition* DefineWith(const wxString& name, const wxString& base, const wxRichTextAttr& attr)
{
    Definition* def = Define<Definition>(name, base);
    def->SetStyle(attr);
    return def;
}

class TransferStylesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* bold = DefineWith<wxRichTextParagraphStyleDefinition>(wxS("Normal + Bold"), wxS("Normal"), Bold());
        bold->SetNextStyle(wxS("Normal"));
        bold->SetDescription(wxS("not carried"));
        m_current.AddParagraphStyle(bold);
        auto* italic = DefineWith<wxRichTextParagraphStyleDefinition>(wxS("Normal + Italic"), wxS("Normal"), Italic());
        italic->SetDescription(wxS("carried"));
        m_current.AddParagraphStyle(italic);
        auto* same = DefineWith<wxRichTextParagraphStyleDefinition>(wxS("Normal + Big"), wxS("Normal"), Bold());
        same->GetProperties().SetProperty(wxS("UniqueName"), true);
        m_current.AddParagraphStyle(same);
        m_current.AddParagraphStyle(DefineWith<wxRichTextParagraphStyleDefinition>(wxS("Normal"), wxEmptyString, Bold()));
        m_current.AddCharacterStyle(DefineWith<wxRichTextCharacterStyleDefinition>(wxS("Current + Bold"), wxEmptyString, Bold()));
        m_current.AddCharacterStyle(DefineWith<wxRichTextCharacterStyleDefinition>(wxS("Current + Red"), wxEmptyString, Italic()));

        // The destination has different styles of some of these names.
        m_destination.AddParagraphStyle(DefineWith<wxRichTextParagraphStyleDefinition>(wxS("Normal + Bold"), wxS("Normal"), Italic()));
        m_destination.AddParagraphStyle(DefineWith<wxRichTextParagraphStyleDefinition>(wxS("Normal + Bold (1)"), wxS("Normal"), Italic()));
        m_destination.AddParagraphStyle(DefineWith<wxRichTextParagraphStyleDefinition>(wxS("Normal + Big"), wxS("Normal"), Bold()));
        m_destination.AddParagraphStyle(DefineWith<wxRichTextParagraphStyleDefinition>(wxS("Normal"), wxEmptyString, Italic()));
        m_destination.AddCharacterStyle(DefineWith<wxRichTextCharacterStyleDefinition>(wxS("Current + Bold"), wxS("Strong"), Bold()));

        m_buffer.Clear();
        m_buffer.SetStyleSheet(&m_current);
    }

    void TearDown() override { m_buffer.SetStyleSheet(nullptr); }

    wxRichTextStyleSheet m_current;
    wxRichTextStyleSheet m_destination;
    wxRichTextBuffer m_buffer;
};

TEST_F(TransferStylesTest, CopiesMissingStylesRenamesClashesAndReusesEqualOnes)
{
    wxRichTextParagraph* first = AddParagraph(m_buffer, ParaNamed(wxS("Normal + Bold")), {{wxS("a"), wxRichTextAttr()}});
    wxRichTextParagraph* second = AddParagraph(m_buffer, ParaNamed(wxS("Normal + Italic")), {{wxS("b"), wxRichTextAttr()}});
    wxRichTextParagraph* holder = AddParagraph(m_buffer, ParaNamed(wxS("Normal")),
                                               {{wxS("c"), CharNamed(wxS("Current + Bold"))},
                                                {wxS("d"), CharNamed(wxS("Current + Red"))}});
    wxRichTextParagraph* boxed = AddBoxedParagraph(holder, ParaNamed(wxS("Normal + Bold")),
                                                   {{wxS("e"), CharNamed(wxS("Current + Bold"))}});
    wxRichTextParagraph* big = AddParagraph(m_buffer, ParaNamed(wxS("Normal + Big")), {{wxS("f"), wxRichTextAttr()}});
    m_buffer.UpdateRanges();

    wxAutomaticStylesHelper helper(&m_buffer);
    ASSERT_TRUE(helper.TransferStyles(&m_destination));

    // A clash takes the first free number, for every paragraph of the old
    // name, the first one and the one inside the text box included.
    EXPECT_EQ(first->GetAttributes().GetParagraphStyleName(), wxS("Normal + Bold (2)"));
    EXPECT_EQ(boxed->GetAttributes().GetParagraphStyleName(), wxS("Normal + Bold (2)"));
    const wxRichTextParagraphStyleDefinition* renamed = m_destination.FindParagraphStyle(wxS("Normal + Bold (2)"), false);
    ASSERT_NE(renamed, nullptr);
    EXPECT_TRUE(renamed->GetStyle().HasFontWeight());
    EXPECT_EQ(renamed->GetStyle().GetParagraphStyleName(), wxS("Normal + Bold (2)"));
    EXPECT_EQ(renamed->GetBaseStyle(), wxS("Normal"));
    EXPECT_EQ(renamed->GetNextStyle(), wxS("Normal"));
    EXPECT_TRUE(renamed->GetDescription().empty());

    // A missing style is copied whole and the text keeps its name.
    EXPECT_EQ(second->GetAttributes().GetParagraphStyleName(), wxS("Normal + Italic"));
    const wxRichTextParagraphStyleDefinition* copied = m_destination.FindParagraphStyle(wxS("Normal + Italic"), false);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetDescription(), wxS("carried"));

    // Equal base and attributes: reused although the properties differ.
    EXPECT_EQ(big->GetAttributes().GetParagraphStyleName(), wxS("Normal + Big"));
    EXPECT_EQ(m_destination.FindParagraphStyle(wxS("Normal + Big (1)"), false), nullptr);

    // Named styles are left alone, in the text and in both sheets.
    EXPECT_EQ(holder->GetAttributes().GetParagraphStyleName(), wxS("Normal"));
    EXPECT_TRUE(m_destination.FindParagraphStyle(wxS("Normal"), false)->GetStyle().HasFontItalic());

    // Runs: a different base is a clash as well; a missing style is copied.
    auto runStyle = [](wxRichTextParagraph* para, size_t i) {
        return para->GetChild(i)->GetAttributes().GetCharacterStyleName();
    };
    EXPECT_EQ(runStyle(holder, 0), wxS("Current + Bold (1)"));
    EXPECT_EQ(runStyle(holder, 1), wxS("Current + Red"));
    EXPECT_EQ(runStyle(boxed, 0), wxS("Current + Bold (1)"));
    const wxRichTextCharacterStyleDefinition* renamedRun = m_destination.FindCharacterStyle(wxS("Current + Bold (1)"), false);
    ASSERT_NE(renamedRun, nullptr);
    EXPECT_TRUE(renamedRun->GetBaseStyle().empty());
    EXPECT_EQ(renamedRun->GetStyle().GetCharacterStyleName(), wxS("Current + Bold (1)"));
    EXPECT_NE(m_destination.FindCharacterStyle(wxS("Current + Red"), false), nullptr);

    EXPECT_EQ(m_destination.GetParagraphStyleCount(), 6u);
    EXPECT_EQ(m_destination.GetCharacterStyleCount(), 3u);
    // The buffer keeps its own sheet, unchanged.
    EXPECT_EQ(m_buffer.GetStyleSheet(), &m_current);
    EXPECT_EQ(m_current.GetParagraphStyleCount(), 4u);
}

TEST_F(TransferStylesTest, ClashingNameIsNumberedFromItsStem)
{
    struct Case
    {
        const char* name;
        std::initializer_list<const char*> taken;
        const char* expected;
    };
    const Case cases[] = {
        {"Normal + Bold", {"Normal + Bold"}, "Normal + Bold (1)"},
        {"Normal + Bold (2)", {"Normal + Bold (2)"}, "Normal + Bold"},
        {"Normal + Bold (2)", {"Normal + Bold (2)", "Normal + Bold"}, "Normal + Bold (1)"},
        {"Normal + Bold (x)", {"Normal + Bold (x)"}, "Normal + Bold (x) (1)"},
        // Brackets inside the name stay: the new name is still automatic.
        {"Quote (Indented) + Bold", {"Quote (Indented) + Bold"}, "Quote (Indented) + Bold (1)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxString name = wxString::FromUTF8(c.name);
        wxRichTextStyleSheet current, destination;
        current.AddParagraphStyle(DefineWith<wxRichTextParagraphStyleDefinition>(name, wxEmptyString, Bold()));
        for (const char* taken : c.taken)
            destination.AddParagraphStyle(
                DefineWith<wxRichTextParagraphStyleDefinition>(wxString::FromUTF8(taken), wxEmptyString, Italic()));
        wxRichTextBuffer buffer;
        buffer.Clear();
        buffer.SetStyleSheet(&current);
        wxRichTextParagraph* para = AddParagraph(buffer, ParaNamed(name), {{wxS("a"), wxRichTextAttr()}});

        EXPECT_TRUE(wxAutomaticStylesHelper(&buffer).TransferStyles(&destination));
        EXPECT_EQ(para->GetAttributes().GetParagraphStyleName(), wxString::FromUTF8(c.expected));
        EXPECT_NE(destination.FindParagraphStyle(wxString::FromUTF8(c.expected), false), nullptr);
        buffer.SetStyleSheet(nullptr);
    }
}

TEST_F(TransferStylesTest, FailsWithoutBufferSheetOrDestination)
{
    AddParagraph(m_buffer, ParaNamed(wxS("Normal + Italic")), {{wxS("a"), wxRichTextAttr()}});
    EXPECT_FALSE(wxAutomaticStylesHelper(&m_buffer).TransferStyles(nullptr));

    wxRichTextParagraphLayoutBox detached;
    EXPECT_FALSE(wxAutomaticStylesHelper(&detached).TransferStyles(&m_destination));

    m_buffer.SetStyleSheet(nullptr);
    EXPECT_FALSE(wxAutomaticStylesHelper(&m_buffer).TransferStyles(&m_destination));

    // The recursive form needs both sheets.
    wxRichTextFastStyleSheet none, destination(&m_destination);
    wxArrayString a, b, c, d;
    EXPECT_FALSE(wxAutomaticStylesHelper(&m_buffer).TransferStyles(m_buffer, a, b, c, d, none, destination));
    EXPECT_EQ(m_destination.FindParagraphStyle(wxS("Normal + Italic"), false), nullptr);
}

} // namespace
