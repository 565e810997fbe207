// Covers components/src/richtextutils/autostylesstored.cpp

#include <gtest/gtest.h>

#include "richtextutils/autostylesstored.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

#include "richtextstyledparagraphtestsupport.h"
#include "teststrings.h"
#include "richtexttexttestsupport.h"

#include <wx/frame.h>

#include <string>
#include <vector>

namespace
{

using rtustyle::AddBoxedParagraph;
using rtustyle::AddParagraph;
using rtustyle::CharNamed;
using rtustyle::Define;
using rtustyle::ParaNamed;
using kovel::test::ToArray;

// Automatic and named styles in paragraphs, runs, two text boxes and a footnote.
void FillBuffer(wxRichTextBuffer& buffer)
{
    wxRichTextBuffer note;
    note.Clear();
    AddParagraph(note, ParaNamed(wxS("Footnote Text + Small")), {{wxS("n"), CharNamed(wxS("Current + Red"))}});
    note.UpdateRanges();

    buffer.Clear();
    wxRichTextParagraph* first = AddParagraph(buffer, ParaNamed(wxS("Normal + Bold")),
                                              {{wxS("a"), CharNamed(wxS("Current + Italic"))},
                                               {wxS("b"), CharNamed(wxS("Strong"))}});
    first->AppendChild(rtutext::Footnote(note, wxS("1")));
    wxRichTextParagraph* second = AddParagraph(buffer, ParaNamed(wxS("Normal")), {{wxS("c"), wxRichTextAttr()}});
    AddBoxedParagraph(second, ParaNamed(wxS("Quote + Indent")), {{wxS("d"), CharNamed(wxS("Current + Italic"))}}, wxS("Frame + Border"));
    AddBoxedParagraph(second, ParaNamed(wxS("Normal + Bold")), {{wxS("e"), wxRichTextAttr()}}, wxS("Table1"));
    buffer.UpdateRanges();
}

wxRichTextStoredAutomaticStyles MakeSet(const std::vector<std::string>& paragraphs,
                                        const std::vector<std::string>& characters,
                                        const std::vector<std::string>& boxes)
{
    wxRichTextStoredAutomaticStyles set;
    set.SetAutomaticParagraphStyles(ToArray(paragraphs));
    set.SetAutomaticCharacterStyles(ToArray(characters));
    set.SetAutomaticBoxStyles(ToArray(boxes));
    return set;
}

TEST(StoredAutomaticStylesTest, PopulateRecordsAutomaticNamesOnceFootnotesIncluded)
{
    wxRichTextModuleInit();
    wxRichTextBuffer buffer;
    FillBuffer(buffer);

    wxRichTextStoredAutomaticStyles set;
    EXPECT_TRUE(set.Populate(buffer));
    EXPECT_TRUE(set.Populate(buffer));
    EXPECT_EQ(set.GetAutomaticParagraphStyles(), ToArray({"Normal + Bold", "Footnote Text + Small", "Quote + Indent"}));
    EXPECT_EQ(set.GetAutomaticCharacterStyles(), ToArray({"Current + Italic", "Current + Red"}));
    // A numbered box style is not an automatic name.
    EXPECT_EQ(set.GetAutomaticBoxStyles(), ToArray({"Frame + Border"}));

    // Populate adds; ClearAndPopulate starts afresh.
    wxRichTextBuffer other;
    other.Clear();
    AddParagraph(other, ParaNamed(wxS("Heading + Centred")), {{wxS("h"), wxRichTextAttr()}});
    other.UpdateRanges();
    EXPECT_TRUE(set.Populate(other));
    EXPECT_EQ(set.GetAutomaticParagraphStyles().GetCount(), 4u);
    EXPECT_TRUE(set.ClearAndPopulate(other));
    EXPECT_EQ(set.GetAutomaticParagraphStyles(), ToArray({"Heading + Centred"}));
    EXPECT_TRUE(set.GetAutomaticCharacterStyles().IsEmpty());
    EXPECT_TRUE(set.GetAutomaticBoxStyles().IsEmpty());
}

TEST(StoredAutomaticStylesTest, CopyAndMergeKindByKind)
{
    const wxRichTextStoredAutomaticStyles a = MakeSet({"P + 1", "P + 2"}, {"C + 1"}, {"B + 1"});
    const wxRichTextStoredAutomaticStyles b = MakeSet({"P + 3", "P + 1", "p + 1"}, {}, {"B + 2", "B + 1"});

    wxRichTextStoredAutomaticStyles copy = MakeSet({"old"}, {"old"}, {"old"});
    copy.Copy(a);
    EXPECT_EQ(copy.GetAutomaticParagraphStyles(), a.GetAutomaticParagraphStyles());
    EXPECT_EQ(copy.GetAutomaticCharacterStyles(), a.GetAutomaticCharacterStyles());
    EXPECT_EQ(copy.GetAutomaticBoxStyles(), a.GetAutomaticBoxStyles());
    wxRichTextStoredAutomaticStyles assigned;
    assigned = b;
    const wxRichTextStoredAutomaticStyles constructed(assigned);
    EXPECT_EQ(constructed.GetAutomaticBoxStyles(), ToArray({"B + 2", "B + 1"}));

    // Missing names are appended in the other's order; names compare exactly.
    wxRichTextStoredAutomaticStyles merged(a);
    merged.Merge(b);
    EXPECT_EQ(merged.GetAutomaticParagraphStyles(), ToArray({"P + 1", "P + 2", "P + 3", "p + 1"}));
    EXPECT_EQ(merged.GetAutomaticCharacterStyles(), ToArray({"C + 1"}));
    EXPECT_EQ(merged.GetAutomaticBoxStyles(), ToArray({"B + 1", "B + 2"}));

    merged.Merge(merged);
    EXPECT_EQ(merged.GetAutomaticParagraphStyles().GetCount(), 4u);
    EXPECT_EQ(merged.GetAutomaticBoxStyles().GetCount(), 2u);

    merged.Clear();
    EXPECT_TRUE(merged.GetAutomaticParagraphStyles().IsEmpty());
    EXPECT_TRUE(merged.GetAutomaticCharacterStyles().IsEmpty());
    EXPECT_TRUE(merged.GetAutomaticBoxStyles().IsEmpty());
}

TEST(StoredAutomaticStylesTest, PurgeUnusedKeepsWhatAnyOwnerUses)
{
    wxRichTextStyleSheet sheet;
    sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Normal")));
    sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Unused Named")));
    sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Normal + Bold"), wxS("Normal")));
    sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Normal + Bold + Red"), wxS("Normal + Bold")));
    sheet.AddParagraphStyle(Define<wxRichTextParagraphStyleDefinition>(wxS("Normal + Italic"), wxS("Normal")));
    sheet.AddCharacterStyle(Define<wxRichTextCharacterStyleDefinition>(wxS("Current + Red")));
    sheet.AddCharacterStyle(Define<wxRichTextCharacterStyleDefinition>(wxS("Current + Blue")));
    sheet.AddBoxStyle(Define<wxRichTextBoxStyleDefinition>(wxS("Frame + Border")));
    sheet.AddBoxStyle(Define<wxRichTextBoxStyleDefinition>(wxS("Frame + Shadow")));
    sheet.AddBoxStyle(Define<wxRichTextBoxStyleDefinition>(wxS("Table1")));

    // Two owners of text sharing the sheet; each has recorded its own names.
    wxRichTextStoredAutomaticStyles all = MakeSet({"Normal + Bold + Red"}, {}, {"Frame + Border"});
    all.Merge(MakeSet({}, {"Current + Red"}, {}));

    EXPECT_FALSE(all.PurgeUnused(nullptr));
    EXPECT_TRUE(all.PurgeUnused(&sheet));

    // Automatic styles nobody names go; the base chain of a named one and
    // every non-automatic style stay.
    EXPECT_NE(sheet.FindParagraphStyle(wxS("Normal + Bold"), false), nullptr);
    EXPECT_NE(sheet.FindParagraphStyle(wxS("Normal + Bold + Red"), false), nullptr);
    EXPECT_NE(sheet.FindParagraphStyle(wxS("Unused Named"), false), nullptr);
    EXPECT_EQ(sheet.FindParagraphStyle(wxS("Normal + Italic"), false), nullptr);
    EXPECT_NE(sheet.FindCharacterStyle(wxS("Current + Red"), false), nullptr);
    EXPECT_EQ(sheet.FindCharacterStyle(wxS("Current + Blue"), false), nullptr);
    EXPECT_NE(sheet.FindBoxStyle(wxS("Frame + Border"), false), nullptr);
    EXPECT_EQ(sheet.FindBoxStyle(wxS("Frame + Shadow"), false), nullptr);
    EXPECT_NE(sheet.FindBoxStyle(wxS("Table1"), false), nullptr);
    EXPECT_TRUE(all.PurgeUnused(&sheet));
}

TEST(AutoStyleListsTest, AddMergeAndClearKeepEachNameOnce)
{
    wxAutoStyleLists lists;
    lists.AddParagraphStyle(wxS("Normal + Bold"));
    lists.AddParagraphStyle(wxS("Normal + Bold"));
    lists.AddParagraphStyle(wxS("normal + bold"));
    lists.AddCharacterStyle(wxS("Current + Red"));

    wxAutoStyleLists other;
    other.AddParagraphStyle(wxS("Quote + Indent"));
    other.AddParagraphStyle(wxS("Normal + Bold"));
    other.AddCharacterStyle(wxS("Current + Red"));
    other.AddCharacterStyle(wxS("Current + Blue"));
    lists.Merge(other);
    EXPECT_EQ(lists.GetParagraphStyles(), ToArray({"Normal + Bold", "normal + bold", "Quote + Indent"}));
    EXPECT_EQ(lists.GetCharacterStyles(), ToArray({"Current + Red", "Current + Blue"}));

    wxAutoStyleLists copy(lists);
    lists.Merge(lists);
    EXPECT_EQ(lists.GetParagraphStyles(), copy.GetParagraphStyles());
    lists.Clear();
    EXPECT_TRUE(lists.GetParagraphStyles().IsEmpty());
    EXPECT_TRUE(lists.GetCharacterStyles().IsEmpty());
    lists = copy;
    EXPECT_EQ(lists.GetCharacterStyles(), copy.GetCharacterStyles());
}

TEST(AutoStyleListsTest, GetAutoStylesFromContainerAndControl)
{
    wxRichTextModuleInit();
    wxRichTextBuffer buffer;
    FillBuffer(buffer);

    wxAutoStyleLists lists;
    lists.AddParagraphStyle(wxS("Kept + Before"));
    lists.GetAutoStyles(buffer);
    lists.GetAutoStyles(buffer);
    EXPECT_EQ(lists.GetParagraphStyles(),
              ToArray({"Kept + Before", "Normal + Bold", "Footnote Text + Small", "Quote + Indent"}));
    EXPECT_EQ(lists.GetCharacterStyles(), ToArray({"Current + Italic", "Current + Red"}));

    EXPECT_FALSE(lists.GetAutoStyles(static_cast<wxRichTextCtrl*>(nullptr)));
    EXPECT_EQ(lists.GetParagraphStyles().GetCount(), 4u);

    // The control form starts from empty lists.
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("lists"));
    auto* ctrl = new wxRichTextCtrl(frame, wxID_ANY);
    ctrl->GetBuffer().Clear();
    AddParagraph(ctrl->GetBuffer(), ParaNamed(wxS("Heading + Centred")), {{wxS("h"), CharNamed(wxS("Strong"))}});
    ctrl->GetBuffer().UpdateRanges();
    EXPECT_TRUE(lists.GetAutoStyles(ctrl));
    EXPECT_EQ(lists.GetParagraphStyles(), ToArray({"Heading + Centred"}));
    EXPECT_TRUE(lists.GetCharacterStyles().IsEmpty());
    frame->Destroy();
}

} // namespace
