// Shared by the tests of the list operations of the automatic-styles engine:
// a buffer whose sheet has "Normal", the list styles "Numbers" and "Outline",
// paragraphs made from one text each, and the same over an editing control.
#pragma once

#include <vector>

#include <wx/cmdproc.h>
#include <wx/frame.h>

#include "autostylesapplytestsupport.h"

#include "richtext/richtextctrl.h"

namespace altest {

inline constexpr int OutlineBullet = rstest::NumberedBullet | wxTEXT_ATTR_BULLET_STYLE_OUTLINE;

/// Normal-style paragraph attributes for a list item of "Numbers" (or
/// `list`) at a level, with a number unless it is -1.
inline wxRichTextAttr NormalItem(wxRichTextStyleSheet& sheet, int level, int number = -1,
                                 const wxString& list = wxS("Numbers"), int extraBullet = 0)
{
    wxRichTextAttr attr = astest::NormalParagraph(sheet);
    attr.Apply(rstest::Item(level, number, list, extraBullet));
    return attr;
}

class ListsFixture : public astest::ApplyFixture
{
protected:
    void SetUp() override
    {
        ApplyFixture::SetUp();
        m_sheet.AddListStyle(rstest::MakeList(wxS("Outline"), OutlineBullet));
    }

    wxAutomaticStylesHelper Helper() { return wxAutomaticStylesHelper(&Buffer()); }

    /// Appends a paragraph holding one plain run of `text`.
    wxRichTextParagraph* Add(const wxString& text, const wxRichTextAttr& attr)
    {
        return rstest::AddParagraph(Buffer(), {{text, wxRichTextAttr()}}, attr);
    }

    /// Appends Normal paragraphs, one for each text.
    void AddNormal(std::initializer_list<wxString> texts)
    {
        for (const wxString& text : texts)
            Add(text, astest::NormalParagraph(m_sheet));
    }

    wxRichTextRange All() { return Buffer().GetOwnRange(); }

    /// The bullet number of each paragraph (0 without one).
    std::vector<int> Numbers()
    {
        std::vector<int> numbers;
        for (size_t i = 0; i < Buffer().GetChildCount(); i++)
        {
            const wxRichTextAttr& attr = Para(i)->GetAttributes();
            numbers.push_back(attr.HasBulletNumber() ? attr.GetBulletNumber() : 0);
        }
        return numbers;
    }

    /// The outline level of each paragraph (-1 without one).
    std::vector<int> Levels()
    {
        std::vector<int> levels;
        for (size_t i = 0; i < Buffer().GetChildCount(); i++)
        {
            const wxRichTextAttr& attr = Para(i)->GetAttributes();
            levels.push_back(attr.HasOutlineLevel() ? attr.GetOutlineLevel() : -1);
        }
        return levels;
    }

    wxString Text() { return rbtest::Paragraphs(Buffer()); }
};

/// The same, over the buffer of an editing control in a frame.
class ListsControlFixture : public ListsFixture
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("test"));
        m_ctrl = new wxRichTextCtrl(m_frame, wxID_ANY);
        ListsFixture::SetUp();
    }

    void TearDown() override
    {
        ListsFixture::TearDown();
        delete m_frame;
    }

    wxRichTextBuffer& Buffer() override { return m_ctrl->GetBuffer(); }
    wxCommandProcessor& Commands() { return *Buffer().GetCommandProcessor(); }

    wxString LastCommandName()
    {
        wxList& commands = Commands().GetCommands();
        return commands.IsEmpty() ? wxString() : static_cast<wxCommand*>(commands.GetLast()->GetData())->GetName();
    }

    wxFrame* m_frame = nullptr;
    wxRichTextCtrl* m_ctrl = nullptr;
};

} // namespace altest
