// Re-applying a style sheet: after definitions changed (edited in the
// organiser, a sheet replaced or merged), every container, paragraph, list
// item, run and box that names a style takes that style's current merged
// attributes. Automatic styles are ordinary named definitions, so they are
// refreshed the same way.

#include "richtextutils/autostyles.h"

#include "richtextutils/faststylesheet.h"
#include "richtextutils/richtextstylesheetdefaults.h"
#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextfonttable.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

namespace
{

/// The named style of `attr`, when it names one.
wxString NamedParagraphStyle(const wxRichTextAttr& attr)
{
    return attr.HasParagraphStyleName() ? attr.GetParagraphStyleName() : wxString();
}

wxString NamedCharacterStyle(const wxRichTextAttr& attr)
{
    return attr.HasCharacterStyleName() ? attr.GetCharacterStyleName() : wxString();
}

wxString NamedListStyle(const wxRichTextAttr& attr)
{
    return attr.HasListStyleName() ? attr.GetListStyleName() : wxString();
}

/// Replaces only the text part of the object's attributes: its box
/// formatting belongs to the object, not to its text style.
void SetTextAttributes(wxRichTextObject& obj, const wxRichTextAttr& attr, wxRichTextFontTable& fontTable)
{
    static_cast<wxTextAttr&>(obj.GetAttributes()) = wxMakeTextAttrEx(attr, &fontTable);
}

/// What a paragraph carries of its own and keeps whatever its styles say:
/// where it stands in a list or outline, and its own bullet.
struct ParagraphMemory
{
    explicit ParagraphMemory(const wxRichTextAttr& attr)
        : paragraphStyleName(NamedParagraphStyle(attr)),
          outlineLevel(attr.HasOutlineLevel() ? attr.GetOutlineLevel() : -1),
          hasBulletNumber(attr.HasBulletNumber()),
          bulletNumber(attr.GetBulletNumber()),
          bulletStyle(attr.HasBulletStyle() ? attr.GetBulletStyle() : 0),
          bulletText(attr.HasBulletText() ? attr.GetBulletText() : wxString()),
          continuation((bulletStyle & wxTEXT_ATTR_BULLET_STYLE_CONTINUATION) != 0)
    {
    }

    bool HasOutlineLevel() const { return outlineLevel >= 0; }

    wxString paragraphStyleName;
    int outlineLevel;
    bool hasBulletNumber;
    int bulletNumber;
    int bulletStyle;
    wxString bulletText;
    bool continuation;
};

/// Gives the paragraph back what it had of its own after its styles were
/// re-applied.
void RestoreOwnAttributes(wxRichTextAttr& attr, const ParagraphMemory& memory, bool hasList)
{
    if (!hasList)
    {
        const int bulletStyle = attr.HasBulletStyle() ? attr.GetBulletStyle() : 0;
        if (memory.bulletStyle != 0 && (bulletStyle & ~wxTEXT_ATTR_BULLET_STYLE_CONTINUATION) == 0)
            attr.SetBulletStyle(memory.bulletStyle);
        if (!memory.bulletText.empty() && (!attr.HasBulletText() || attr.GetBulletText().empty()))
            attr.SetBulletText(memory.bulletText);
    }

    const int bulletStyle = attr.HasBulletStyle() ? attr.GetBulletStyle() : 0;
    const int wanted = memory.continuation ? bulletStyle | wxTEXT_ATTR_BULLET_STYLE_CONTINUATION
                                           : bulletStyle & ~wxTEXT_ATTR_BULLET_STYLE_CONTINUATION;
    if (wanted != bulletStyle)
        attr.SetBulletStyle(wanted);

    if (memory.hasBulletNumber)
        attr.SetBulletNumber(memory.bulletNumber);
    if (memory.HasOutlineLevel() && (hasList || !memory.bulletText.empty()))
        attr.SetOutlineLevel(memory.outlineLevel);
}

/// One walk over a container tree with the lookups and the running count.
class StyleSheetReapplier
{
public:
    StyleSheetReapplier(wxAutomaticStylesHelper& helper, wxRichTextStyleSheet* sheet,
                        wxRichTextFastStyleSheet& fastSheet, wxRichTextFontTable& fontTable, int& count)
        : m_helper(helper), m_sheet(sheet), m_fastSheet(fastSheet), m_fontTable(fontTable), m_count(count)
    {
    }

    void ReapplyContainerAttributes(wxRichTextParagraphLayoutBox& container);
    /// True when one of the paragraph's styles was applied.
    bool ReapplyParagraph(wxRichTextParagraph& para);
    void ReapplyChildObjects(wxRichTextParagraph& para);

private:
    /// Recursion goes through the helper's slot, so that a subclass sees
    /// every nested container.
    void ReapplyNested(wxRichTextParagraphLayoutBox& box)
    {
        m_helper.ApplyStyleSheet(m_sheet, box, m_fastSheet, m_fontTable, m_count);
    }

    wxRichTextAttr Merged(const wxRichTextStyleDefinition* def) const
    {
        return m_fastSheet.GetStyleMergedWithBase(def);
    }

    wxAutomaticStylesHelper& m_helper;
    wxRichTextStyleSheet* m_sheet;
    wxRichTextFastStyleSheet& m_fastSheet;
    wxRichTextFontTable& m_fontTable;
    int& m_count;
};

void StyleSheetReapplier::ReapplyContainerAttributes(wxRichTextParagraphLayoutBox& container)
{
    wxRichTextAttr attr = container.GetAttributes();
    const wxString paragraphStyle = NamedParagraphStyle(attr);
    const wxString characterStyle = NamedCharacterStyle(attr);
    if (wxRichTextParagraphStyleDefinition* def =
            paragraphStyle.empty() ? nullptr : m_fastSheet.FindParagraphStyle(paragraphStyle, true))
    {
        attr.Apply(Merged(def));
        container.SetAttributes(attr);
        m_count++;
    }
    if (wxRichTextCharacterStyleDefinition* def =
            characterStyle.empty() ? nullptr : m_fastSheet.FindCharacterStyle(characterStyle, true))
    {
        attr.Apply(Merged(def));
        container.SetAttributes(attr);
        m_count++;
    }

    wxRichTextAttr withDefaults(attr);
    if (wxRichTextStyleSheetDefaults(m_sheet).ApplyDefaults(withDefaults) && withDefaults != attr)
        container.SetAttributes(withDefaults);
}

bool StyleSheetReapplier::ReapplyParagraph(wxRichTextParagraph& para)
{
    const wxRichTextAttr& attr = para.GetAttributes();
    const wxString listStyle = NamedListStyle(attr);
    const wxString paragraphStyle = NamedParagraphStyle(attr);
    wxRichTextListStyleDefinition* listDef =
        listStyle.empty() ? nullptr : m_fastSheet.FindListStyle(listStyle, true);
    wxRichTextParagraphStyleDefinition* paraDef =
        paragraphStyle.empty() ? nullptr : m_fastSheet.FindParagraphStyle(paragraphStyle, true);

    const ParagraphMemory memory(attr);
    int level = memory.outlineLevel;
    if (listDef && !memory.HasOutlineLevel())
        level = listDef->FindLevelForIndent(int(attr.GetLeftIndent()));
    // Levels exist from 0 to 9 only; outside them the list gives nothing.
    const wxRichTextAttr* levelAttr = listDef && level >= 0 ? listDef->GetLevelAttributes(level) : nullptr;

    bool applied = true;
    if (paraDef && !listDef)
    {
        SetTextAttributes(para, Merged(paraDef), m_fontTable);
        RichTextUtilities::SetAdvancedAttributes(&para, m_fastSheet.GetAdvancedStyleMergedWithBase(paraDef));
    }
    else if (listDef && !paraDef && levelAttr)
    {
        wxRichTextAttr newAttr = Merged(listDef);
        newAttr.Apply(*levelAttr);
        if (!memory.paragraphStyleName.empty())
            newAttr.SetParagraphStyleName(memory.paragraphStyleName);
        SetTextAttributes(para, newAttr, m_fontTable);
    }
    else if (listDef && paraDef && levelAttr)
    {
        // The list level decides the indents, whatever the paragraph style says.
        wxRichTextAttr newAttr;
        newAttr.Apply(Merged(paraDef));
        newAttr.Apply(Merged(listDef));
        newAttr.Apply(*levelAttr);
        newAttr.SetLeftIndent(levelAttr->GetLeftIndent(), levelAttr->GetLeftSubIndent());
        SetTextAttributes(para, newAttr, m_fontTable);
        RichTextUtilities::SetAdvancedAttributes(&para, m_fastSheet.GetAdvancedStyleMergedWithBase(paraDef));
    }
    else
        applied = false;

    RestoreOwnAttributes(para.GetAttributes(), memory, listDef != nullptr);
    return applied;
}

void StyleSheetReapplier::ReapplyChildObjects(wxRichTextParagraph& para)
{
    for (wxRichTextObjectList::compatibility_iterator node = para.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();

        const wxString characterStyle = NamedCharacterStyle(child->GetAttributes());
        if (wxRichTextCharacterStyleDefinition* def =
                characterStyle.empty() ? nullptr : m_fastSheet.FindCharacterStyle(characterStyle, true))
        {
            // A link is the run's own, not its style's.
            const wxString url = child->GetAttributes().GetURL();
            SetTextAttributes(*child, Merged(def), m_fontTable);
            if (!url.empty())
                child->GetAttributes().SetURL(url);
        }

        if (RichTextUtilities::CanHaveBoxStyle(child))
        {
            const wxRichTextAttr boxAttr = RichTextUtilities::GetBoxAttributes(child);
            const wxTextBoxAttr& box = boxAttr.GetTextBoxAttr();
            const wxString boxStyle = box.HasBoxStyleName() ? box.GetBoxStyleName() : wxString();
            if (wxRichTextBoxStyleDefinition* def =
                    boxStyle.empty() ? nullptr : m_fastSheet.FindBoxStyle(boxStyle, true))
                RichTextUtilities::SetBoxAttributes(child, Merged(def));
        }

        auto* box = dynamic_cast<wxRichTextParagraphLayoutBox*>(child);
        if (box && box->IsTopLevel())
            ReapplyNested(*box);
    }
}

} // namespace

bool wxAutomaticStylesHelper::ApplyStyleSheet(wxRichTextStyleSheet* sheet)
{
    if (!m_buffer || !sheet)
        return false;

    wxRichTextFastStyleSheet fastSheet(sheet);
    wxRichTextFontTable fontTable;
    int count = 0;
    ApplyStyleSheet(sheet, *m_buffer, fastSheet, fontTable, count);
    return count != 0;
}

bool wxAutomaticStylesHelper::ApplyStyleSheet(wxRichTextStyleSheet* sheet,
                                              wxRichTextParagraphLayoutBox& container,
                                              wxRichTextFastStyleSheet& fastSheet,
                                              wxRichTextFontTable& fontTable, int& count)
{
    if (!sheet || !m_buffer)
        return false;

    StyleSheetReapplier reapplier(*this, sheet, fastSheet, fontTable, count);
    reapplier.ReapplyContainerAttributes(container);

    for (wxRichTextObjectList::compatibility_iterator node = container.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        if (auto* box = dynamic_cast<wxRichTextParagraphLayoutBox*>(child))
        {
            if (box->IsTopLevel())
                ApplyStyleSheet(sheet, *box, fastSheet, fontTable, count);
        }
        else if (auto* para = dynamic_cast<wxRichTextParagraph*>(child))
        {
            if (reapplier.ReapplyParagraph(*para))
                count++;
            reapplier.ReapplyChildObjects(*para);
        }
    }
    return count != 0;
}
