// Style-sheet repairs and text repairs that exporters, the build and the
// cleanup tool run over sheets and buffers.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/richtextiterator.h"
#include "richtextutils/richtextstylekinds.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextevent.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextparagraphlayoutbox.h"
#include "richtext/richtextstyles.h"

#include <wx/list.h>

using namespace kovel::stylekinds;

namespace
{
// Copies the spacing that `style` lacks from the nearest base that sets it.
void CompleteSpacingFromBases(wxRichTextStyleSheet& sheet, wxRichTextParagraphStyleDefinition* style)
{
    wxRichTextAttr& attr = style->GetStyle();
    const bool hasBefore = attr.HasFlag(wxTEXT_ATTR_PARA_SPACING_BEFORE);
    const bool hasAfter = attr.HasFlag(wxTEXT_ATTR_PARA_SPACING_AFTER);
    if (hasBefore == hasAfter)
        return;

    wxArrayString visited;
    wxString name = style->GetBaseStyle();
    while (!name.empty() && visited.Index(name, true) == wxNOT_FOUND)
    {
        const wxRichTextParagraphStyleDefinition* base = sheet.FindParagraphStyle(name, true);
        if (!base)
            return;
        const wxRichTextAttr& baseAttr = base->GetStyle();
        if (hasAfter && baseAttr.HasFlag(wxTEXT_ATTR_PARA_SPACING_BEFORE))
        {
            attr.SetParagraphSpacingBefore(baseAttr.GetParagraphSpacingBefore());
            return;
        }
        if (hasBefore && baseAttr.HasFlag(wxTEXT_ATTR_PARA_SPACING_AFTER))
        {
            attr.SetParagraphSpacingAfter(baseAttr.GetParagraphSpacingAfter());
            return;
        }
        visited.Add(name);
        name = base->GetBaseStyle();
    }
}
} // namespace

void RichTextUtilities::FixStyleSheetForODTInheritance(wxRichTextStyleSheet* sheet)
{
    if (!sheet)
        return;
    for (size_t i = 0; i < sheet->GetParagraphStyleCount(); i++)
    {
        wxRichTextParagraphStyleDefinition* style = sheet->GetParagraphStyle(i);
        if (!style->GetBaseStyle().empty())
            CompleteSpacingFromBases(*sheet, style);
    }
}

int RichTextUtilities::ReplaceBaseStyle(wxRichTextStyleSheet* sheet, int styleType, const wxString& oldName,
                                        const wxString& newName)
{
    // The numbering callers use: 1 paragraph, 2 character, 3 list, 4 box.
    static const Kind kinds[] = {Paragraph, Character, List, Box};
    if (!sheet || styleType < 1 || styleType > 4)
        return 0;
    const Kind kind = kinds[styleType - 1];
    int changed = 0;
    for (size_t i = 0; i < GetCount(*sheet, kind); i++)
    {
        wxRichTextStyleDefinition* def = Get(*sheet, kind, i);
        if (def->GetBaseStyle() == oldName)
        {
            def->SetBaseStyle(newName);
            changed++;
        }
    }
    return changed;
}

void RichTextUtilities::GetAllStyles(wxRichTextStyleSheet* sheet, wxList& list)
{
    if (!sheet)
        return;
    for (Kind kind : {Paragraph, List, Character, Box})
    {
        for (size_t i = 0; i < GetCount(*sheet, kind); i++)
            list.Append(Get(*sheet, kind, i));
    }
}

void RichTextUtilities::MakeStyleNonAutomatic(wxString& name)
{
    name.Replace("+", "And");
}

bool RichTextUtilities::HasDefinitionProperty(const wxRichTextStyleDefinition* def, const wxString& name)
{
    return def && def->GetProperties().HasProperty(name);
}

wxString RichTextUtilities::GetDefinitionPropertyString(const wxRichTextStyleDefinition* def, const wxString& name)
{
    return def ? def->GetProperties().GetPropertyString(name) : wxString();
}

double RichTextUtilities::GetDefinitionPropertyDouble(const wxRichTextStyleDefinition* def, const wxString& name)
{
    return def ? def->GetProperties().GetPropertyDouble(name) : 0.0;
}

void RichTextUtilities::SetDefinitionProperty(wxRichTextStyleDefinition* def, const wxString& name,
                                              const wxString& value)
{
    if (def)
        def->GetProperties().SetProperty(name, value);
}

void RichTextUtilities::SetDefinitionProperty(wxRichTextStyleDefinition* def, const wxString& name, double value)
{
    if (def)
        def->GetProperties().SetProperty(name, value);
}

void RichTextUtilities::CollectCommonAttributes(wxRichTextAttr& currentStyle, const wxRichTextAttr& attr,
                                                wxRichTextAttr& clashingAttr, wxRichTextAttr& absentAttr)
{
    wxTextAttrCollectCommonAttributes(currentStyle, attr, clashingAttr, absentAttr);
}

void RichTextUtilities::NotifyStyleSheetChanged(wxRichTextCtrl* ctrl)
{
    if (!ctrl)
        return;
    wxRichTextEvent event(wxEVT_RICHTEXT_STYLESHEET_CHANGED, ctrl->GetId());
    event.SetEventObject(ctrl);
    event.SetOldStyleSheet(ctrl->GetStyleSheet());
    event.SetNewStyleSheet(ctrl->GetStyleSheet());
    ctrl->GetBuffer().SendEvent(event, true);
}

// --- text repair -----------------------------------------------------------

bool RichTextUtilities::SetCharacter(wxRichTextParagraph* para, long offset, wxChar ch)
{
    if (!para || offset < 0)
        return false;
    const long pos = para->GetRange().GetStart() + offset;
    for (wxRichTextObject* child : para->GetChildren())
    {
        wxRichTextPlainText* run = dynamic_cast<wxRichTextPlainText*>(child);
        if (!run || !run->GetRange().Contains(pos))
            continue;
        const size_t index = size_t(pos - run->GetRange().GetStart());
        if (index >= run->GetText().length())
            continue;
        wxString text = run->GetText();
        text[index] = ch;
        run->SetText(text);
        return true;
    }
    return false;
}

bool RichTextUtilities::IsInvalidXMLCharacter(wxChar ch, bool allowLineBreak, bool allowLineFeed)
{
    if (ch > 31 || ch == 9)
        return false;
    if (ch == 10)
        return !allowLineFeed;
    if (ch == 13)
        return allowLineFeed;
    if (ch == 29)
        return !allowLineBreak;
    return true;
}

int RichTextUtilities::GetInvalidXMLCharacterIndex(const wxString& text, wxChar& ch, bool allowLineBreak,
                                                   bool allowLineFeed)
{
    int index = 0;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it, ++index)
    {
        const wxChar c = *it;
        if (IsInvalidXMLCharacter(c, allowLineBreak, allowLineFeed))
        {
            ch = c;
            return index;
        }
    }
    return -1;
}

bool RichTextUtilities::ContainsInvalidXMLCharacter(const wxString& text, wxChar& ch, bool allowLineBreak,
                                                    bool allowLineFeed)
{
    return GetInvalidXMLCharacterIndex(text, ch, allowLineBreak, allowLineFeed) != -1;
}

void RichTextUtilities::DefragmentOptimally(wxRichTextParagraphLayoutBox* container)
{
    if (!container)
        return;
    wxRichTextBuffer* buffer = container->GetBuffer();
    // Merging runs under an open editor would pull objects out from under
    // its caret, selection and layout.
    if (buffer && buffer->GetRichTextCtrl())
        return;
    // Display-only attributes must not keep otherwise equal runs apart.
    wxRichTextDrawingContext context(buffer);
    context.EnableVirtualAttributes(false);
    container->Defragment(context);
}

bool RichTextUtilities::CheckEmptyParagraphs(wxRichTextParagraphLayoutBox* container)
{
    if (!container)
        return true;
    wxRichTextIterator it(container, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
    {
        if (it.GetCurrentParagraph()->GetAttributes().GetParagraphStyleName().empty())
            return false;
    }
    return true;
}
