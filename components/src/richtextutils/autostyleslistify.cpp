// List formatting through automatic styles: turning paragraphs that begin
// with a typed marker ("1.", "(a)", "B)", "*") into list items, and list
// items back into paragraphs that begin with their bullet text.

#include "richtextutils/autostyles.h"

#include "richtextutils/autostyleslistsinternal.h"
#include "richtextutils/richtextstylesheetdefaults.h"
#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

#include <wx/intl.h>

using namespace kovel::autostyleslists;

namespace
{

bool IsAsciiLetter(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsSpace(wxUniChar c)
{
    return wxIsspace(c) != 0;
}

/**
    Reads the typed marker at the start of `text` into `listAttr` (bullet
    style, number, name or text) and leaves in `text` what follows it.
    False, with `text` untouched, when the paragraph starts with no marker.
*/
bool ReadMarker(wxString& text, wxRichTextAttr& listAttr)
{
    wxString rest = text;
    rest.Trim(false);
    int style = wxTEXT_ATTR_BULLET_STYLE_ALIGN_RIGHT;
    bool openParenthesis = false;
    if (rest.StartsWith(wxS("(")))
    {
        rest.erase(0, 1);
        style |= wxTEXT_ATTR_BULLET_STYLE_PARENTHESES;
        openParenthesis = true;
    }
    if (rest.empty())
        return false;

    const wxUniChar first = rest[0];
    if (first >= '0' && first <= '9')
    {
        size_t digits = 0;
        while (digits < rest.length() && rest[digits] >= '0' && rest[digits] <= '9')
            digits++;
        long number = 0;
        // A number no bullet can show is no marker.
        if (digits > 9 || !rest.Left(digits).ToLong(&number))
            return false;
        rest.erase(0, digits);
        style |= wxTEXT_ATTR_BULLET_STYLE_ARABIC;
        listAttr.SetBulletNumber(int(number));
    }
    else if (rest.length() >= 2 && wxIsalpha(first) && !wxIsalpha(rest[1]))
    {
        // Letters count in the Latin alphabet only: "A" is 1, "z" is 26.
        if (!IsAsciiLetter(first))
            return false;
        rest.erase(0, 1);
        if (first == 'o')
        {
            style |= wxTEXT_ATTR_BULLET_STYLE_STANDARD;
            listAttr.SetBulletName(wxS("standard/circle-outline"));
        }
        else if (first >= 'A' && first <= 'Z')
        {
            style |= wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER;
            listAttr.SetBulletNumber(int(first) - 64);
        }
        else
        {
            style |= wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER;
            listAttr.SetBulletNumber(int(first) - 96);
        }
    }
    else if (rest.length() >= 2 && (IsSpace(rest[1]) || rest[1] == ')' || rest[1] == '.'))
    {
        rest.erase(0, 1);
        if (first == '*' || first == '-' || first == '~')
        {
            style |= wxTEXT_ATTR_BULLET_STYLE_STANDARD;
            listAttr.SetBulletName(wxS("standard/circle"));
        }
        else
        {
            style |= wxTEXT_ATTR_BULLET_STYLE_SYMBOL;
            listAttr.SetBulletText(wxString(first));
        }
    }
    else
        return false;

    rest.Trim(false);
    if (rest.StartsWith(wxS(")")))
    {
        rest.erase(0, 1);
        if (!openParenthesis)
            style |= wxTEXT_ATTR_BULLET_STYLE_RIGHT_PARENTHESIS;
    }
    if (rest.StartsWith(wxS(".")))
    {
        rest.erase(0, 1);
        style |= wxTEXT_ATTR_BULLET_STYLE_PERIOD;
    }
    rest.Trim(false);

    listAttr.SetBulletStyle(style);
    text = rest;
    return true;
}

// A list item becomes a paragraph that begins with its bullet text.
void Delistify(wxRichTextParagraph& para, wxRichTextStyleSheet* sheet)
{
    wxRichTextAttr& attr = para.GetAttributes();
    if (!wxRichTextIsContinuation(attr))
    {
        const wxString marker = RichTextUtilities::GetListBulletText(attr) + wxS(" ");
        wxRichTextObjectList::compatibility_iterator firstNode = para.GetChildren().GetFirst();
        wxRichTextPlainText* firstRun =
            firstNode ? dynamic_cast<wxRichTextPlainText*>(firstNode->GetData()) : nullptr;
        if (firstRun)
            firstRun->SetText(marker + firstRun->GetText());
        else
            para.InsertChild(new wxRichTextPlainText(marker, &para),
                             firstNode ? firstNode->GetData() : nullptr);
    }

    const wxString styleName = attr.HasParagraphStyleName() ? attr.GetParagraphStyleName() : wxString();
    if (wxRichTextParagraphStyleDefinition* paraDef =
            styleName.empty() ? nullptr : sheet->FindParagraphStyle(styleName, true))
    {
        wxRichTextAttr shown;
        wxRichTextStyleSheetDefaults(sheet).ApplyDefaults(shown);
        wxRichTextApplyStyle(shown, paraDef->GetStyleMergedWithBase(sheet));
        shown.SetParagraphStyleName(styleName);
        attr = shown;
    }

    attr.SetListStyleName(wxEmptyString);
    attr.SetBulletStyle(0);
    attr.SetBulletNumber(0);
    attr.SetBulletFont(wxEmptyString);
    attr.SetBulletName(wxEmptyString);
    attr.SetBulletText(wxEmptyString);
    attr.RemoveFlag(wxTEXT_ATTR_LIST_STYLE_NAME | wxTEXT_ATTR_BULLET_STYLE | wxTEXT_ATTR_BULLET_NUMBER |
                    wxTEXT_ATTR_BULLET_NAME);
}

// A paragraph that begins with a typed marker becomes a list item; false
// when it begins with none.
bool Listify(wxAutomaticStylesHelper& helper, wxRichTextParagraph& para, wxRichTextStyleSheet* sheet,
             int& createdStyles)
{
    wxRichTextObjectList::compatibility_iterator firstNode = para.GetChildren().GetFirst();
    wxRichTextPlainText* firstRun = firstNode ? dynamic_cast<wxRichTextPlainText*>(firstNode->GetData()) : nullptr;
    if (!firstRun)
        return false;

    wxString text = firstRun->GetText();
    wxRichTextAttr listAttr;
    if (!ReadMarker(text, listAttr))
        return false;
    firstRun->SetText(text);

    bool created = false;
    if (wxRichTextListStyleDefinition* def = helper.FindOrCreateListStyle(sheet, listAttr, created))
    {
        wxRichTextAttr& attr = para.GetAttributes();
        wxRichTextApplyStyle(attr, def->GetCombinedStyleForLevel(0, sheet));
        if (listAttr.GetBulletNumber() != 0)
            attr.SetBulletNumber(listAttr.GetBulletNumber());
        attr.SetOutlineLevel(0);
        attr.SetListStyleName(def->GetName());
        if (created)
            createdStyles++;
    }
    return true;
}

} // namespace

bool wxAutomaticStylesHelper::Listify(const wxRichTextRange& range, const wxString& bulletListStyleName,
                                      const wxString& numberedListStyleName, int flags, bool listify)
{
    if (!m_buffer || !m_buffer->GetStyleSheet())
        return false;
    return DoListify(range, bulletListStyleName, numberedListStyleName, flags, listify);
}

bool wxAutomaticStylesHelper::DoListify(const wxRichTextRange& range, const wxString&, const wxString&, int flags,
                                        bool listify)
{
    // The list styles come from the kinds of marker found, through
    // FindOrCreateListStyle; the names a caller passes choose nothing.
    wxRichTextStyleSheet* sheet = m_buffer ? m_buffer->GetStyleSheet() : nullptr;
    wxRichTextParagraphLayoutBox* focus = GetFocusObject();
    if (!sheet || !focus || !IsWalkableRange(range))
        return false;

    const bool withUndo = (flags & wxRICHTEXT_SETSTYLE_WITH_UNDO) != 0 && m_ctrl;
    wxRichTextParagraphLayoutBox changed;
    changed.SetPartialParagraph(false);
    wxRichTextRange covered = range;
    int changedCount = 0;
    int createdStyles = 0;

    wxRichTextForEachParagraphInRange(*focus, range, [&](wxRichTextParagraph* live) {
        covered.SetStart(wxMin(covered.GetStart(), live->GetRange().GetStart()));
        covered.SetEnd(live->GetRange().GetEnd());

        wxRichTextParagraph* para = live;
        if (withUndo)
        {
            para = new wxRichTextParagraph(*live);
            changed.AppendChild(para);
        }

        if (!listify)
        {
            const wxString listName = ListNameOf(para->GetAttributes());
            if (!listName.empty() && sheet->FindListStyle(listName, true))
            {
                Delistify(*para, sheet);
                changedCount++;
            }
        }
        else if (ListNameOf(para->GetAttributes()).empty() && ::Listify(*this, *para, sheet, createdStyles))
            changedCount++;
    });

    if (changedCount > 0)
    {
        if (withUndo)
        {
            m_ctrl->BeginBatchUndo(listify ? _("Listify") : _("Delistify"));
            changed.UpdateRanges();
            focus->DeleteRangeWithUndo(covered, m_ctrl, m_buffer);
            focus->InsertParagraphsWithUndo(m_buffer, covered.GetStart(), changed, m_ctrl, 0);
            m_ctrl->EndBatchUndo();
        }
        else
        {
            focus->UpdateRanges();
            focus->InvalidateHierarchy(wxRICHTEXT_ALL);
        }
    }

    if (createdStyles > 0)
        NotifyStyleSheetChanged(*m_buffer, m_ctrl, sheet);
    return true;
}
