#ifndef KOVEL_RICHTEXTUTILS_AUTOSTYLESLISTSINTERNAL_H
#define KOVEL_RICHTEXTUTILS_AUTOSTYLESLISTSINTERNAL_H

// Pieces shared by the list operations of the automatic-styles engine; not
// for callers outside the engine.

#include "richtextutils/autostyles.h"

#include "richtext/richtextparagraphchange.h"

namespace kovel::autostyleslists
{

/// A range a walk can use: inside the document and not inverted. The
/// "no list here" answer (-1, -1) and empty selections change nothing.
inline bool IsWalkableRange(const wxRichTextRange& range)
{
    return range.GetStart() >= 0 && range.GetEnd() >= range.GetStart();
}

/// The list a paragraph belongs to; empty for none.
inline wxString ListNameOf(const wxRichTextAttr& attr)
{
    return attr.HasListStyleName() ? attr.GetListStyleName() : wxString();
}

/// The list level of a paragraph: the level asked for, else its outline
/// level, else the level its indent sits at in the list style. Outline levels
/// beyond the ten list levels are kept to the deepest one.
inline int ListLevelOf(const wxRichTextAttr& attr, const wxRichTextListStyleDefinition& def, int specifiedLevel,
                       bool useSpecifiedLevel)
{
    if (useSpecifiedLevel)
        return specifiedLevel;
    if (attr.HasOutlineLevel() && attr.GetOutlineLevel() >= 0)
        return wxMin(attr.GetOutlineLevel(), int(wxRichTextListStyleDefinition::LevelCount) - 1);
    return def.FindLevelForIndent(int(attr.GetLeftIndent()));
}

/**
    One list change over the helper's focus object: an undoable action when
    undo is asked for and the helper has a control, else changes in place.
    A change that touched no paragraph records nothing.
*/
class ListChange
{
public:
    ListChange(const wxAutomaticStylesHelper& helper, wxRichTextParagraphLayoutBox* box, const wxString& name,
               const wxRichTextRange& range, int flags)
        : m_change(box, name, wxRICHTEXT_CMD_CHANGE_STYLE, range,
                   (flags & wxRICHTEXT_SETSTYLE_WITH_UNDO) != 0 && helper.GetRichTextCtrl() != nullptr),
          m_box(box), m_range(range)
    {
    }

    wxRichTextParagraph* Edit(wxRichTextParagraph* para)
    {
        ++m_edited;
        return m_change.Edit(para);
    }

    void Finish()
    {
        if (m_edited == 0)
            return;
        if (m_change.HasAction())
            m_change.Submit();
        else
            m_box->InvalidateHierarchy(m_range);
    }

private:
    wxRichTextParagraphChange m_change;
    wxRichTextParagraphLayoutBox* m_box;
    wxRichTextRange m_range;
    int m_edited = 0;
};

} // namespace kovel::autostyleslists

#endif
