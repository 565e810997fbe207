// Covers components/src/richtextutils/richtextutilities_normalise.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextbufferobject.h"
#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

#include "richtexttexttestsupport.h"
#include "richtextstyledparagraphtestsupport.h"

#include <initializer_list>
#include <utility>

namespace
{

using rtustyle::AddParagraph;
using rtustyle::Define;
using rtustyle::ParaNamed;

TEST(CommonestFaceTest, MostFrequentThenFirstThenNormal)
{
    auto sheetWithFaces = [](std::initializer_list<const char*> faces, wxRichTextStyleSheet& sheet) {
        int n = 0;
        for (const char* face : faces)
        {
            auto* def = new wxRichTextParagraphStyleDefinition(wxString::Format(wxS("S%d"), n++));
            wxRichTextAttr attr;
            attr.SetFontFaceName(wxString::FromUTF8(face));
            def->SetStyle(attr);
            sheet.AddParagraphStyle(def);
        }
    };
    wxRichTextStyleSheet abb;
    sheetWithFaces({"A", "B", "B"}, abb);
    EXPECT_EQ(RichTextUtilities::GetCommonestFaceName(&abb), wxS("B"));
    wxRichTextStyleSheet ab;
    sheetWithFaces({"A", "B"}, ab);
    EXPECT_EQ(RichTextUtilities::GetCommonestFaceName(&ab), wxS("A"));

    wxRichTextStyleSheet none;
    EXPECT_EQ(RichTextUtilities::GetCommonestFaceName(&none), wxEmptyString);
    EXPECT_EQ(RichTextUtilities::GetCommonestFaceName(nullptr), wxEmptyString);
}

TEST(EssentialAttributesTest, RootStylesGetTheDefaultsAndDerivedOnesInherit)
{
    wxRichTextStyleSheet sheet;
    sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Body")));
    sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Quote"), wxS("Body")));
    auto* sized = Define<wxRichTextParagraphStyleDefinition>(wxS("Sized"));
    wxRichTextAttr fourteen;
    fourteen.SetFontPointSize(14);
    sized->SetStyle(fourteen);
    sheet.AddParagraphStyle(sized);

    ASSERT_TRUE(RichTextUtilities::EnsureEssentialAttributesSet(&sheet, wxEmptyString, 0));
    const wxRichTextAttr& body = sheet.FindParagraphStyle(wxS("Body"))->GetStyle();
    EXPECT_EQ(body.GetFontFaceName(), wxS("Times New Roman"));
    EXPECT_EQ(body.GetFontSize(), 12);
    const wxRichTextAttr& quote = sheet.FindParagraphStyle(wxS("Quote"))->GetStyle();
    EXPECT_FALSE(quote.HasFontFaceName());
    EXPECT_FALSE(quote.HasFontSize());
    EXPECT_EQ(sheet.FindParagraphStyle(wxS("Sized"))->GetStyle().GetFontSize(), 14);
    EXPECT_FALSE(RichTextUtilities::EnsureEssentialAttributesSet(nullptr, wxEmptyString, 0));
}

TEST(EssentialAttributesTest, DerivedStyleOfABaseOutsideTheSheetGetsItsOwn)
{
    wxRichTextStyleSheet sheet;
    sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Orphan"), wxS("Missing")));
    ASSERT_TRUE(RichTextUtilities::EnsureEssentialAttributesSet(&sheet, wxS("DejaVu Sans"), 11));
    const wxRichTextAttr& orphan = sheet.FindParagraphStyle(wxS("Orphan"))->GetStyle();
    EXPECT_EQ(orphan.GetFontFaceName(), wxS("DejaVu Sans"));
    EXPECT_EQ(orphan.GetFontSize(), 11);
}

class NormaliseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* normal = Define<wxRichTextParagraphStyleDefinition>(wxS("Normal"));
        wxRichTextAttr attr;
        attr.SetFontFaceName(wxS("Times New Roman"));
        attr.SetFontPointSize(12);
        normal->SetStyle(attr);
        m_sheet.AddParagraphStyle(normal);
    }

    wxRichTextParagraph* AddPasted(const wxString& name, const wxRichTextAttr& attr)
    {
        auto* def = Define<wxRichTextParagraphStyleDefinition>(name);
        def->SetStyle(attr);
        m_sheet.AddParagraphStyle(def);
        return AddParagraph(m_buffer, ParaNamed(name), {{wxS("text"), wxRichTextAttr()}});
    }

    wxRichTextStyleSheet m_sheet;
    wxRichTextBuffer m_buffer;
};

TEST_F(NormaliseTest, PastedStylesAreRebasedOnNormal)
{
    wxRichTextAttr zeroIndent;
    zeroIndent.SetFontFaceName(wxS("Times New Roman"));
    zeroIndent.SetFontPointSize(12);
    zeroIndent.SetLeftIndent(0, 0);
    wxRichTextParagraph* same = AddPasted(wxS("Current + Left Indent"), zeroIndent);

    wxRichTextAttr bold = zeroIndent;
    bold.SetFontWeight(wxFONTWEIGHT_BOLD);
    wxRichTextParagraph* withBold = AddPasted(wxS("Current + Left Indent + Bold"), bold);
    m_buffer.UpdateRanges();

    EXPECT_EQ(RichTextUtilities::NormaliseAutomaticParagraphStyles(m_buffer, &m_sheet, wxEmptyString), 1);
    EXPECT_EQ(same->GetAttributes().GetParagraphStyleName(), wxS("Normal"));
    EXPECT_FALSE(same->GetAttributes().HasLeftIndent());

    const wxRichTextAttr& rebased = withBold->GetAttributes();
    EXPECT_EQ(rebased.GetParagraphStyleName(), wxS("Normal + Bold"));
    const wxRichTextParagraphStyleDefinition* def = m_sheet.FindParagraphStyle(wxS("Normal + Bold"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetBaseStyle(), wxS("Normal"));
    EXPECT_TRUE(def->GetStyle().HasFontWeight());
    EXPECT_FALSE(def->GetStyle().HasFontFaceName());
    EXPECT_EQ(rebased.GetFontFaceName(), wxS("Times New Roman"));
}

TEST_F(NormaliseTest, NothingWithoutABaseStyle)
{
    wxRichTextStyleSheet empty;
    EXPECT_EQ(RichTextUtilities::NormaliseAutomaticParagraphStyles(m_buffer, &empty, wxEmptyString), 0);
    EXPECT_EQ(RichTextUtilities::NormaliseAutomaticParagraphStyles(m_buffer, &m_sheet, wxS("Missing")), 0);
    EXPECT_EQ(RichTextUtilities::NormaliseAutomaticParagraphStyles(m_buffer, nullptr, wxEmptyString), 0);
}


TEST_F(NormaliseTest, TextInsideBufferObjectsIsNormalisedAndWrittenBack)
{
    wxRichTextModuleInit();
    rtutext::ElementSetup kinds;
    wxRichTextAttr bold;
    bold.SetFontFaceName(wxS("Times New Roman"));
    bold.SetFontPointSize(12);
    bold.SetFontWeight(wxFONTWEIGHT_BOLD);
    auto* pasted = Define<wxRichTextParagraphStyleDefinition>(wxS("Current + Bold"));
    pasted->SetStyle(bold);
    m_sheet.AddParagraphStyle(pasted);

    wxRichTextBuffer note;
    note.Clear();
    AddParagraph(note, ParaNamed(wxS("Current + Bold")), {{wxS("note"), wxRichTextAttr()}});
    note.UpdateRanges();
    wxRichTextField* marker = rtutext::Footnote(note, wxS("1"));
    rtutext::AddPara(m_buffer, {rtutext::TextRun(wxS("text")), marker});
    m_buffer.UpdateRanges();

    EXPECT_EQ(RichTextUtilities::NormaliseAutomaticParagraphStyles(m_buffer, &m_sheet, wxEmptyString), 1);
    wxRichTextBuffer stored;
    wxRichTextBufferObjectInfo info(marker, &stored);
    ASSERT_GT(stored.GetChildCount(), 0u);
    const auto* para = dynamic_cast<wxRichTextParagraph*>(stored.GetChildren().GetFirst()->GetData());
    ASSERT_NE(para, nullptr);
    EXPECT_EQ(para->GetAttributes().GetParagraphStyleName(), wxS("Normal + Bold"));
}

} // namespace
