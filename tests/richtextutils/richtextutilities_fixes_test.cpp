// Covers components/src/richtextutils/richtextutilities_fixes.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextutilities.h"

#include "../richtext/richtextedittestsupport.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextparagraph.h"

#include <wx/frame.h>

namespace
{
wxRichTextParagraphStyleDefinition* Para(const wxString& name, const wxString& base = wxString())
{
    wxRichTextParagraphStyleDefinition* def = new wxRichTextParagraphStyleDefinition(name);
    def->SetBaseStyle(base);
    return def;
}

wxRichTextParagraph* FirstParagraph(wxRichTextParagraphLayoutBox& box)
{
    return dynamic_cast<wxRichTextParagraph*>(box.GetChildren().GetFirst()->GetData());
}

// A paragraph "abc" + "def" as two runs whose attributes differ only in a
// colour that is then removed, so that they could merge.
wxRichTextParagraph* AddTwoRunParagraph(wxRichTextBuffer& buffer)
{
    buffer.AddParagraph("abc");
    wxRichTextParagraph* para = FirstParagraph(buffer);
    para->AppendChild(new wxRichTextPlainText("def", para));
    buffer.UpdateRanges();
    return para;
}
} // namespace

TEST(RichTextFixStyleSheetForODT, MissingSpacingComesFromTheNearestBaseThatSetsIt)
{
    wxRichTextStyleSheet sheet;
    wxRichTextParagraphStyleDefinition* root = Para("Root");
    root->GetStyle().SetParagraphSpacingBefore(40);
    wxRichTextParagraphStyleDefinition* middle = Para("Middle", "Root");
    middle->GetStyle().SetLineSpacing(12);
    wxRichTextParagraphStyleDefinition* leaf = Para("Leaf", "Middle");
    leaf->GetStyle().SetParagraphSpacingAfter(10);
    wxRichTextParagraphStyleDefinition* both = Para("Both", "Root");
    both->GetStyle().SetParagraphSpacingBefore(1);
    both->GetStyle().SetParagraphSpacingAfter(2);
    wxRichTextParagraphStyleDefinition* loopA = Para("LoopA", "LoopB");
    loopA->GetStyle().SetParagraphSpacingAfter(5);
    wxRichTextParagraphStyleDefinition* loopB = Para("LoopB", "LoopA");
    loopB->GetStyle().SetParagraphSpacingAfter(6);
    for (wxRichTextParagraphStyleDefinition* def : {root, middle, leaf, both, loopA, loopB})
        sheet.AddParagraphStyle(def);

    RichTextUtilities::FixStyleSheetForODTInheritance(&sheet);
    EXPECT_TRUE(leaf->GetStyle().HasFlag(wxTEXT_ATTR_PARA_SPACING_BEFORE));
    EXPECT_EQ(40, leaf->GetStyle().GetParagraphSpacingBefore());
    EXPECT_EQ(1, both->GetStyle().GetParagraphSpacingBefore()) << "sets both: untouched";
    EXPECT_FALSE(loopA->GetStyle().HasFlag(wxTEXT_ATTR_PARA_SPACING_BEFORE)) << "a loop ends the walk";
    EXPECT_FALSE(middle->GetStyle().HasFlag(wxTEXT_ATTR_PARA_SPACING_BEFORE)) << "sets neither: untouched";
    RichTextUtilities::FixStyleSheetForODTInheritance(nullptr);
}

TEST(RichTextReplaceBaseStyle, RenamesBasesOfOneKind)
{
    wxRichTextStyleSheet sheet;
    sheet.AddParagraphStyle(Para("A", "Old"));
    sheet.AddParagraphStyle(Para("B", "Old"));
    sheet.AddParagraphStyle(Para("C", "Other"));
    wxRichTextCharacterStyleDefinition* chr = new wxRichTextCharacterStyleDefinition("Strong");
    chr->SetBaseStyle("Old");
    sheet.AddCharacterStyle(chr);

    EXPECT_EQ(0, RichTextUtilities::ReplaceBaseStyle(&sheet, 5, "Old", "New"));
    EXPECT_EQ(0, RichTextUtilities::ReplaceBaseStyle(&sheet, 0, "Old", "New"));
    EXPECT_EQ(2, RichTextUtilities::ReplaceBaseStyle(&sheet, 1, "Old", "New"));
    EXPECT_EQ("New", sheet.FindParagraphStyle("B")->GetBaseStyle());
    EXPECT_EQ("Old", chr->GetBaseStyle());
    EXPECT_EQ(1, RichTextUtilities::ReplaceBaseStyle(&sheet, 2, "Old", "New"));
    EXPECT_EQ(0, RichTextUtilities::ReplaceBaseStyle(nullptr, 1, "Old", "New"));
}

TEST(RichTextGetAllStyles, ListsKindsInOrder)
{
    wxRichTextStyleSheet sheet;
    sheet.AddBoxStyle(new wxRichTextBoxStyleDefinition("Box"));
    sheet.AddCharacterStyle(new wxRichTextCharacterStyleDefinition("Char"));
    sheet.AddListStyle(new wxRichTextListStyleDefinition("List"));
    sheet.AddParagraphStyle(Para("Para"));
    wxList list;
    RichTextUtilities::GetAllStyles(&sheet, list);
    wxString names;
    for (wxList::compatibility_iterator node = list.GetFirst(); node; node = node->GetNext())
        names += static_cast<wxRichTextStyleDefinition*>(node->GetData())->GetName() + ",";
    EXPECT_EQ("Para,List,Char,Box,", names);
}

TEST(RichTextStyleNamesAndProperties, NonAutomaticNamesAndDefinitionProperties)
{
    wxString name = "Normal + Bold + Italic";
    RichTextUtilities::MakeStyleNonAutomatic(name);
    EXPECT_EQ("Normal And Bold And Italic", name);

    wxRichTextParagraphStyleDefinition def("Body");
    EXPECT_FALSE(RichTextUtilities::HasDefinitionProperty(&def, "font-scale"));
    RichTextUtilities::SetDefinitionProperty(&def, "font-scale", 1.5);
    RichTextUtilities::SetDefinitionProperty(&def, "UniqueName", wxString("yes"));
    EXPECT_TRUE(RichTextUtilities::HasDefinitionProperty(&def, "font-scale"));
    EXPECT_DOUBLE_EQ(1.5, RichTextUtilities::GetDefinitionPropertyDouble(&def, "font-scale"));
    EXPECT_EQ("yes", RichTextUtilities::GetDefinitionPropertyString(&def, "UniqueName"));
    EXPECT_EQ("", RichTextUtilities::GetDefinitionPropertyString(nullptr, "UniqueName"));
}

TEST(RichTextCollectCommonAttributes, LeavesTheBoxPartAlone)
{
    wxRichTextAttr common, clashing, absent, a, b;
    a.SetLeftIndent(10);
    a.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    b.SetLeftIndent(10);
    b.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    b.GetTextBoxAttr().GetWidth().SetValue(5);
    RichTextUtilities::CollectCommonAttributes(common, a, clashing, absent);
    RichTextUtilities::CollectCommonAttributes(common, b, clashing, absent);
    EXPECT_TRUE(common.HasLeftIndent());
    EXPECT_FALSE(common.HasAlignment());
    EXPECT_TRUE(clashing.HasFlag(wxTEXT_ATTR_ALIGNMENT)); // HasAlignment also wants a value
    EXPECT_TRUE(common.GetTextBoxAttr().IsDefault());
    EXPECT_TRUE(absent.GetTextBoxAttr().IsDefault());
}

TEST(RichTextNotifyStyleSheetChanged, SendsThroughTheBufferWithTheControl)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "test");
    wxRichTextCtrl* ctrl = new wxRichTextCtrl(frame, 4321);
    wxRichTextStyleSheet sheet;
    ctrl->SetStyleSheet(&sheet);
    rbtest::EventRecorder recorder;
    ctrl->GetBuffer().AddEventHandler(&recorder);

    RichTextUtilities::NotifyStyleSheetChanged(ctrl);
    RichTextUtilities::NotifyStyleSheetChanged(nullptr);
    ASSERT_EQ(1u, recorder.Count(wxEVT_RICHTEXT_STYLESHEET_CHANGED));
    const rbtest::RecordedEvent& event = recorder.events.back();
    EXPECT_EQ(4321, event.id);
    EXPECT_EQ(ctrl, event.object);
    EXPECT_EQ(&sheet, event.oldSheet);
    EXPECT_EQ(&sheet, event.newSheet);

    ctrl->GetBuffer().RemoveEventHandler(&recorder);
    ctrl->SetStyleSheet(nullptr);
    delete frame;
}

TEST(RichTextSetCharacter, ReplacesInsideRunsOnly)
{
    wxRichTextBuffer buffer;
    wxRichTextParagraph* para = AddTwoRunParagraph(buffer);
    para->GetChildren().GetLast()->GetData()->GetAttributes().SetTextColour(*wxRED);

    EXPECT_TRUE(RichTextUtilities::SetCharacter(para, 4, 'E'));
    EXPECT_TRUE(RichTextUtilities::SetCharacter(para, 0, 'A'));
    EXPECT_EQ("AbcdEf", para->GetTextForRange(para->GetRange().FromInternal()));
    EXPECT_EQ(2u, para->GetChildCount()) << "formatting undisturbed";
    EXPECT_FALSE(RichTextUtilities::SetCharacter(para, 6, 'x')) << "the end mark is no character";
    EXPECT_FALSE(RichTextUtilities::SetCharacter(para, -1, 'x'));
    EXPECT_FALSE(RichTextUtilities::SetCharacter(nullptr, 0, 'x'));
}

TEST(RichTextInvalidXMLCharacters, ControlCharactersByFlags)
{
    struct Case
    {
        wxChar ch;
        bool lineBreak;
        bool lineFeed;
        bool invalid;
    };
    const Case cases[] = {
        {'a', false, false, false}, {9, false, false, false},   {0x00E9, false, false, false},
        {29, true, false, false},   {29, false, false, true},   {10, false, true, false},
        {10, false, false, true},   {13, false, false, false},  {13, false, true, true},
        {0, true, true, true},      {31, true, true, true},     {1, true, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.invalid, RichTextUtilities::IsInvalidXMLCharacter(c.ch, c.lineBreak, c.lineFeed))
            << int(c.ch) << " " << c.lineBreak << c.lineFeed;

    wxChar found = 0;
    EXPECT_EQ(-1, RichTextUtilities::GetInvalidXMLCharacterIndex("", found, true, false));
    EXPECT_EQ(-1, RichTextUtilities::GetInvalidXMLCharacterIndex(wxS("a\x1d\tb"), found, true, false));
    EXPECT_EQ(2, RichTextUtilities::GetInvalidXMLCharacterIndex(wxS("ab\x0b\x01"), found, true, false));
    EXPECT_EQ(0x0b, int(found));
    EXPECT_TRUE(RichTextUtilities::ContainsInvalidXMLCharacter(wxS("x\ny"), found, true, false));
    EXPECT_EQ(10, int(found));
    EXPECT_FALSE(RichTextUtilities::ContainsInvalidXMLCharacter(wxS("x\ny"), found, true, true));
}

TEST(RichTextDefragmentOptimally, MergesRunsUnlessAnEditorShowsTheBuffer)
{
    wxRichTextBuffer buffer;
    wxRichTextParagraph* para = AddTwoRunParagraph(buffer);
    RichTextUtilities::DefragmentOptimally(&buffer);
    EXPECT_EQ(1u, para->GetChildCount());

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "test");
    wxRichTextCtrl* ctrl = new wxRichTextCtrl(frame);
    ctrl->GetBuffer().Clear();
    wxRichTextParagraph* shown = AddTwoRunParagraph(ctrl->GetBuffer());
    RichTextUtilities::DefragmentOptimally(&ctrl->GetBuffer());
    EXPECT_EQ(2u, shown->GetChildCount());
    delete frame;

    RichTextUtilities::DefragmentOptimally(nullptr);
}

TEST(RichTextCheckEmptyParagraphs, FindsUnstyledParagraphsAtAnyDepth)
{
    wxRichTextBuffer buffer;
    EXPECT_TRUE(RichTextUtilities::CheckEmptyParagraphs(&buffer));
    buffer.AddParagraph("styled");
    FirstParagraph(buffer)->GetAttributes().SetParagraphStyleName("Body");
    EXPECT_TRUE(RichTextUtilities::CheckEmptyParagraphs(&buffer));

    wxRichTextParagraph* holder = FirstParagraph(buffer);
    wxRichTextBox* box = new wxRichTextBox(holder);
    holder->AppendChild(box);
    box->Clear();
    box->AddParagraph("unstyled");
    buffer.UpdateRanges();
    EXPECT_FALSE(RichTextUtilities::CheckEmptyParagraphs(&buffer));
}
