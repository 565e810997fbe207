// Shared pieces for the tests of styles, properties and lists over ranges of
// a layout box: paragraphs built from runs, a compact view of the runs, deep
// tree comparison for undo and redo, and a frame holding an editing control.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/frame.h>

#include "richtext/richtextaction.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextstyles.h"

namespace rstest {

/// One text run to build: its text and attributes.
struct Run
{
    wxString text;
    wxRichTextAttr attr;
};

inline wxRichTextAttr Bold()
{
    wxRichTextAttr attr;
    attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    return attr;
}

inline wxRichTextAttr Italic()
{
    wxRichTextAttr attr;
    attr.SetFontStyle(wxFONTSTYLE_ITALIC);
    return attr;
}

inline wxRichTextAttr Face(const wxString& face)
{
    wxRichTextAttr attr;
    attr.SetFontFaceName(face);
    return attr;
}

inline wxRichTextAttr Aligned(wxTextAttrAlignment alignment)
{
    wxRichTextAttr attr;
    attr.SetAlignment(alignment);
    return attr;
}

/// Appends a paragraph with paraAttr made of the runs; ranges are renumbered.
inline wxRichTextParagraph* AddParagraph(wxRichTextParagraphLayoutBox& box,
                                         std::initializer_list<Run> runs,
                                         const wxRichTextAttr& paraAttr = wxRichTextAttr())
{
    wxRichTextParagraph* para = new wxRichTextParagraph(&box);
    para->SetAttributes(paraAttr);
    for (const Run& run : runs)
    {
        wxRichTextAttr attr(run.attr);
        para->AppendChild(new wxRichTextPlainText(run.text, para, &attr));
    }
    box.AppendChild(para);
    box.UpdateRanges();
    return para;
}

inline wxRichTextParagraph* Para(const wxRichTextParagraphLayoutBox& box, size_t n)
{
    return dynamic_cast<wxRichTextParagraph*>(box.GetChild(n));
}

/**
    The runs of a paragraph joined by "|", a bold run in brackets, e.g.
    "He|[llo]| world".
*/
inline wxString Runs(const wxRichTextParagraph* para)
{
    wxString text;
    for (wxRichTextObjectList::compatibility_iterator node = para->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextPlainText* run = dynamic_cast<const wxRichTextPlainText*>(node->GetData());
        if (!run)
            continue;
        if (!text.empty())
            text += wxS("|");
        const bool bold = run->GetAttributes().HasFontWeight() &&
                          run->GetAttributes().GetFontWeight() == wxFONTWEIGHT_BOLD;
        text += bold ? wxS("[") + run->GetText() + wxS("]") : run->GetText();
    }
    return text;
}

/// Whether two trees hold the same objects with the same ranges, text,
/// attributes and properties.
inline ::testing::AssertionResult SameTree(const wxRichTextObject& a, const wxRichTextObject& b)
{
    if (a.GetClassInfo() != b.GetClassInfo())
        return ::testing::AssertionFailure() << "different kinds of object";
    if (a.GetRange() != b.GetRange())
        return ::testing::AssertionFailure()
               << "range " << a.GetRange().GetStart() << "," << a.GetRange().GetEnd() << " vs "
               << b.GetRange().GetStart() << "," << b.GetRange().GetEnd();
    if (!(a.GetAttributes() == b.GetAttributes()))
        return ::testing::AssertionFailure()
               << "attributes differ at " << a.GetRange().GetStart();
    if (!(a.GetProperties() == b.GetProperties()))
        return ::testing::AssertionFailure()
               << "properties differ at " << a.GetRange().GetStart();

    const wxRichTextPlainText* runA = dynamic_cast<const wxRichTextPlainText*>(&a);
    const wxRichTextPlainText* runB = dynamic_cast<const wxRichTextPlainText*>(&b);
    if (runA && runA->GetText() != runB->GetText())
        return ::testing::AssertionFailure()
               << "text '" << runA->GetText() << "' vs '" << runB->GetText() << "'";

    const wxRichTextCompositeObject* compA = dynamic_cast<const wxRichTextCompositeObject*>(&a);
    const wxRichTextCompositeObject* compB = dynamic_cast<const wxRichTextCompositeObject*>(&b);
    if (!compA)
        return ::testing::AssertionSuccess();
    if (compA->GetChildCount() != compB->GetChildCount())
        return ::testing::AssertionFailure()
               << "child count " << compA->GetChildCount() << " vs " << compB->GetChildCount()
               << " at " << a.GetRange().GetStart();
    for (size_t i = 0; i < compA->GetChildCount(); i++)
    {
        ::testing::AssertionResult result = SameTree(*compA->GetChild(i), *compB->GetChild(i));
        if (!result)
            return result;
    }
    return ::testing::AssertionSuccess();
}

/// Whether two boxes hold the same paragraphs (SameTree for each).
inline ::testing::AssertionResult SameParagraphs(const wxRichTextParagraphLayoutBox& a,
                                                const wxRichTextParagraphLayoutBox& b)
{
    if (a.GetChildCount() != b.GetChildCount())
        return ::testing::AssertionFailure()
               << "paragraph count " << a.GetChildCount() << " vs " << b.GetChildCount();
    for (size_t i = 0; i < a.GetChildCount(); i++)
    {
        ::testing::AssertionResult result = SameTree(*a.GetChild(i), *b.GetChild(i));
        if (!result)
            return result << " (paragraph " << i << ")";
    }
    return ::testing::AssertionSuccess();
}

/// A deep copy of the box's paragraphs to compare against later.
inline std::unique_ptr<wxRichTextParagraphLayoutBox> Snapshot(const wxRichTextParagraphLayoutBox& box)
{
    std::unique_ptr<wxRichTextParagraphLayoutBox> copy(new wxRichTextParagraphLayoutBox);
    copy->Copy(box);
    return copy;
}

/// A frame holding one editing control, for the undoable paths.
class ControlFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("test"));
        m_ctrl = new wxRichTextCtrl(m_frame, wxID_ANY);
    }
    void TearDown() override { delete m_frame; }

    wxRichTextBuffer& Buffer() { return m_ctrl->GetBuffer(); }
    wxCommandProcessor& Commands() { return *Buffer().GetCommandProcessor(); }

    /// The name of the newest undo step, or "" without one.
    wxString LastCommandName()
    {
        wxList& commands = Commands().GetCommands();
        if (commands.IsEmpty())
            return wxString();
        return static_cast<wxCommand*>(commands.GetLast()->GetData())->GetName();
    }

    wxFrame* m_frame = nullptr;
    wxRichTextCtrl* m_ctrl = nullptr;
};

// Lists.

inline constexpr int NumberedBullet = wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD;

/// A list style whose level n is indented n * 100 with the given bullets.
inline wxRichTextListStyleDefinition* MakeList(const wxString& name, int bulletStyle)
{
    auto* def = new wxRichTextListStyleDefinition(name);
    for (int level = 0; level < 10; level++)
        def->SetAttributes(level, level * 100, 50, bulletStyle);
    return def;
}

/// Paragraph attributes of a list item at a level, with a number.
inline wxRichTextAttr Item(int level, int number = -1, const wxString& list = wxS("Numbers"),
                           int extraBullet = 0)
{
    wxRichTextAttr attr;
    attr.SetLeftIndent(level * 100, 50);
    attr.SetListStyleName(list);
    attr.SetBulletStyle(NumberedBullet | extraBullet);
    if (number != -1)
        attr.SetBulletNumber(number);
    return attr;
}

inline int Level(const wxRichTextParagraph* para)
{
    return int(para->GetAttributes().GetLeftIndent() / 100);
}

/// A buffer with a sheet holding "Numbers", "Outline" (outline numbers),
/// the paragraph style "Body" (face Serif) and "Heading" (centred, outline
/// level 1).
class ListFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_sheet.AddListStyle(MakeList(wxS("Numbers"), NumberedBullet));
        m_sheet.AddListStyle(
            MakeList(wxS("Outline"), NumberedBullet | wxTEXT_ATTR_BULLET_STYLE_OUTLINE));
        auto* body = new wxRichTextParagraphStyleDefinition(wxS("Body"));
        body->GetStyle().SetFontFaceName(wxS("Serif"));
        m_sheet.AddParagraphStyle(body);
        auto* heading = new wxRichTextParagraphStyleDefinition(wxS("Heading"));
        heading->GetStyle().SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
        heading->GetStyle().SetOutlineLevel(1);
        m_sheet.AddParagraphStyle(heading);
        m_buffer.SetStyleSheet(&m_sheet);
    }

    /// Appends one paragraph per attribute set, with texts "p0", "p1", ...
    void AddParagraphs(std::initializer_list<wxRichTextAttr> attrs)
    {
        for (const wxRichTextAttr& attr : attrs)
            AddParagraph(m_buffer,
                         {{wxString::Format(wxS("p%d"), int(m_buffer.GetChildCount())),
                           wxRichTextAttr()}},
                         attr);
    }

    std::vector<int> Numbers()
    {
        std::vector<int> numbers;
        for (size_t i = 0; i < m_buffer.GetChildCount(); i++)
            numbers.push_back(Para(m_buffer, i)->GetAttributes().GetBulletNumber());
        return numbers;
    }

    wxRichTextRange All() const { return m_buffer.GetOwnRange(); }
    wxRichTextListStyleDefinition* List(const wxString& name) { return m_sheet.FindListStyle(name); }

    wxRichTextStyleSheet m_sheet;
    wxRichTextBuffer m_buffer;
};

inline wxRichTextAttr Continuation(int number)
{
    return Item(0, number, wxS("Numbers"), wxTEXT_ATTR_BULLET_STYLE_CONTINUATION);
}


} // namespace rstest
