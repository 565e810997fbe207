// Plain-text forms of rich text, object text, and small style-sheet lookups.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/richtextfootnotes.h"
#include "richtextutils/richtextiterator.h"
#include "richtextutils/richtextspecial.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtextxmlhandler.h"

#include <wx/log.h>
#include <wx/sstream.h>

namespace
{

// Stands for each position of a non-text object, and for each paragraph end
// in the flattened form.
const wxUniChar kObjectPlaceholder(0x0001);

// A text run's whole text, else the value the object carries as a field.
wxString ObjectText(const wxRichTextObject* object)
{
    if (const auto* run = dynamic_cast<const wxRichTextPlainText*>(object))
        return run->GetText();
    if (object->GetProperties().HasProperty(wxS("Field-Value")))
        return object->GetProperties().GetPropertyString(wxS("Field-Value"));
    return wxString();
}

// A paragraph's children in position-preserving form: runs as their text,
// any other object as `placeholder` over each of its positions.
void AppendPositionText(wxString& text, const wxRichTextCompositeObject& paragraph, wxUniChar placeholder)
{
    for (const wxRichTextObject* child : paragraph.GetChildren())
    {
        if (const auto* run = dynamic_cast<const wxRichTextPlainText*>(child))
            text += run->GetText();
        else if (child->GetRange().GetLength() > 0)
            text.append(size_t(child->GetRange().GetLength()), placeholder);
    }
}

// " " and the footnote's own text, with its trailing newline.
wxString FootnoteText(wxRichTextObject* object, bool footnotes)
{
    wxRichTextSpecialObject special(object, wxEmptyString);
    wxRichTextFootnote note(true, special);
    wxRichTextBuffer& paragraphs = note.GetParagraphs();
    paragraphs.UpdateRanges();
    return wxS(" ") + RichTextUtilities::GetTextForRange(&paragraphs, paragraphs.GetOwnRange(),
                                                          footnotes, true, false);
}

template <class Definition>
bool AddStyleNames(wxRichTextStyleSheet* sheet, wxArrayString& names, size_t count,
                   Definition* (wxRichTextStyleSheet::*get)(size_t) const)
{
    if (sheet)
    {
        for (size_t i = 0; i < count; i++)
            names.Add((sheet->*get)(i)->GetName());
    }
    names.Sort(false);
    return !names.IsEmpty();
}

} // namespace

bool RichTextUtilities::IsRichTextXML(const wxString& text)
{
    return text.StartsWith(wxS("<?xml"));
}

wxString RichTextUtilities::RichTextXMLToPlainText(const wxString& xml)
{
    if (!IsRichTextXML(xml))
        return xml;

    // A string that does not load is simply not rich text: no message.
    wxLogNull noLog;
    wxRichTextBuffer buffer;
    wxStringInputStream stream(xml);
    wxRichTextXMLHandler handler(wxS("XML"), wxS("xml"), wxRICHTEXT_TYPE_XML);
    if (!handler.LoadFile(&buffer, stream))
        return wxString();
    // The buffer's own range: as a root its range in a parent is one position.
    return buffer.GetTextForRange(buffer.GetOwnRange());
}

bool RichTextUtilities::GetParagraphStyleNames(wxRichTextStyleSheet* sheet, wxArrayString& names)
{
    return AddStyleNames(sheet, names, sheet ? sheet->GetParagraphStyleCount() : 0,
                         &wxRichTextStyleSheet::GetParagraphStyle);
}

bool RichTextUtilities::GetCharacterStyleNames(wxRichTextStyleSheet* sheet, wxArrayString& names)
{
    return AddStyleNames(sheet, names, sheet ? sheet->GetCharacterStyleCount() : 0,
                         &wxRichTextStyleSheet::GetCharacterStyle);
}

bool RichTextUtilities::GetListStyleNames(wxRichTextStyleSheet* sheet, wxArrayString& names)
{
    return AddStyleNames(sheet, names, sheet ? sheet->GetListStyleCount() : 0,
                         &wxRichTextStyleSheet::GetListStyle);
}

bool RichTextUtilities::GetBoxStyleNames(wxRichTextStyleSheet* sheet, wxArrayString& names)
{
    return AddStyleNames(sheet, names, sheet ? sheet->GetBoxStyleCount() : 0,
                         &wxRichTextStyleSheet::GetBoxStyle);
}

wxString RichTextUtilities::RichTextBufferToPlainText(wxRichTextParagraphLayoutBox& box,
                                                      const wxRichTextRange& range, bool footnotes)
{
    const wxRichTextRange actual = range == wxRICHTEXT_NONE ? box.GetOwnRange() : range;
    return GetTextForRange(&box, actual, footnotes, true, false);
}

wxString RichTextUtilities::GetTextForRange(wxRichTextObject* object, const wxRichTextRange& range,
                                            bool footnotes, bool recurse, bool precise)
{
    if (!object)
        return wxString();

    if (const auto* run = dynamic_cast<const wxRichTextPlainText*>(object))
        return run->GetTextForRange(range);

    if (footnotes && object->GetProperties().GetPropertyString(wxS("object-name")) == wxS("footnote"))
        return FootnoteText(object, footnotes);

    if (dynamic_cast<const wxRichTextField*>(object))
    {
        if (object->GetRange().IsOutside(range))
            return wxString();
        return object->GetProperties().GetPropertyString(wxS("Field-Value"));
    }

    auto* composite = dynamic_cast<wxRichTextCompositeObject*>(object);
    if (!composite || !recurse)
        return wxString();

    const bool isLayoutBox = dynamic_cast<const wxRichTextParagraphLayoutBox*>(object) != nullptr;
    wxString text;
    const wxRichTextObjectList& children = composite->GetChildren();
    for (auto node = children.GetFirst(); node; node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        if (child->GetRange().IsOutside(range))
            continue;

        wxRichTextRange limited = range;
        limited.LimitTo(child->GetRange());
        const wxRichTextRange childRange = child->IsTopLevel() ? child->GetOwnRange() : limited;
        text += GetTextForRange(child, childRange, footnotes, recurse, false);

        if (isLayoutBox &&
            (!precise || (limited.GetEnd() == child->GetRange().GetEnd() && node->GetNext())))
            text += wxS("\n");
    }
    return text;
}

wxString RichTextUtilities::GetTextForRangeNoRecursion(wxRichTextObject* object, const wxRichTextRange& range)
{
    return GetTextForRange(object, range, false, false, false);
}

wxString RichTextUtilities::GetTextForRangeTopLevel(wxRichTextParagraphLayoutBox& box,
                                                    const wxRichTextRange& range)
{
    wxString text;
    for (wxRichTextObject* child : box.GetChildren())
    {
        auto* paragraph = dynamic_cast<wxRichTextParagraph*>(child);
        if (!paragraph)
            continue;

        const wxRichTextRange& paraRange = paragraph->GetRange();
        if (!paraRange.IsOutside(range))
        {
            for (const wxRichTextObject* leaf : paragraph->GetChildren())
            {
                if (leaf->GetRange().IsOutside(range))
                    continue;
                if (const auto* run = dynamic_cast<const wxRichTextPlainText*>(leaf))
                {
                    wxRichTextRange limited = range;
                    limited.LimitTo(run->GetRange());
                    text += run->GetTextForRange(limited);
                }
                else if (leaf->GetRange().GetLength() > 0)
                    text.append(size_t(leaf->GetRange().GetLength()), wxUniChar(wxRichTextLineBreakChar));
            }
            if (range.GetEnd() >= paraRange.GetEnd())
                text += wxS("\n");
        }
        if (range.GetEnd() <= paraRange.GetEnd())
            break;
    }
    return text;
}

wxString RichTextUtilities::RichTextBufferToPlainTextPreservingPositions(wxRichTextBuffer& buffer)
{
    wxString text;
    for (const wxRichTextObject* child : buffer.GetChildren())
    {
        if (const auto* paragraph = dynamic_cast<const wxRichTextCompositeObject*>(child))
        {
            AppendPositionText(text, *paragraph, kObjectPlaceholder);
            text += wxS("\n");
        }
    }
    return text;
}

wxString RichTextUtilities::RichTextParagraphToPlainTextPreservingPositions(wxRichTextParagraph& paragraph,
                                                                           wxUniChar character)
{
    wxString text;
    AppendPositionText(text, paragraph, character);
    return text;
}

wxString RichTextUtilities::RichTextBufferToPlainTextFlattening(wxRichTextBuffer& buffer)
{
    wxString text;
    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
    {
        AppendPositionText(text, *it.GetCurrentParagraph(), kObjectPlaceholder);
        text += kObjectPlaceholder;
    }
    return text;
}

bool RichTextUtilities::RichTextBufferFromPlainTextFlattened(wxRichTextBuffer& buffer, long index,
                                                             wxRichTextObject** container, long* position)
{
    if (index < 0)
        return false;

    // Each paragraph covers the indices [total, total + length): an index at
    // a paragraph boundary belongs to the following paragraph, which may lie
    // in another container.
    long total = 0;
    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
    {
        wxRichTextParagraph* paragraph = it.GetCurrentParagraph();
        const long length = paragraph->GetRange().GetLength();
        if (index < total + length)
        {
            if (container)
                *container = paragraph->GetParentContainer();
            if (position)
                *position = index - total + paragraph->GetRange().GetStart();
            return true;
        }
        total += length;
    }
    return false;
}

wxString RichTextUtilities::GetTextForParagraph(wxRichTextParagraph* paragraph)
{
    wxString text;
    if (paragraph)
    {
        for (const wxRichTextObject* child : paragraph->GetChildren())
            text += ObjectText(child);
    }
    return text;
}

wxString RichTextUtilities::GetTextForObject(wxRichTextObject* object)
{
    return object ? ObjectText(object) : wxString();
}

wxString RichTextUtilities::GetTextForParagraphBefore(wxRichTextParagraph* paragraph, wxRichTextObject* object,
                                                      bool inclusive)
{
    wxString text;
    if (!paragraph)
        return text;
    for (const wxRichTextObject* child : paragraph->GetChildren())
    {
        if (child == object)
        {
            if (inclusive)
                text += ObjectText(child);
            break;
        }
        text += ObjectText(child);
    }
    return text;
}

wxString RichTextUtilities::GetTextForParagraphAfter(wxRichTextParagraph* paragraph, wxRichTextObject* object,
                                                     bool inclusive)
{
    wxString text;
    if (!paragraph)
        return text;
    bool found = false;
    for (const wxRichTextObject* child : paragraph->GetChildren())
    {
        if (found)
            text += ObjectText(child);
        else if (child == object)
        {
            found = true;
            if (inclusive)
                text += ObjectText(child);
        }
    }
    return text;
}

wxString RichTextUtilities::GetTextBetween(wxRichTextObject* start, wxRichTextObject* end, bool WXUNUSED(unused))
{
    wxString text;
    if (!start || !start->GetParent())
        return text;
    auto* container = dynamic_cast<wxRichTextCompositeObject*>(start->GetParent()->GetParent());
    if (!container)
        return text;

    bool collecting = false;
    for (const wxRichTextObject* child : container->GetChildren())
    {
        const auto* paragraph = dynamic_cast<const wxRichTextParagraph*>(child);
        if (!paragraph)
            continue;
        for (const wxRichTextObject* leaf : paragraph->GetChildren())
        {
            if (leaf == end)
                return text;
            if (collecting)
                text += ObjectText(leaf);
            else if (leaf == start)
                collecting = true;
        }
    }
    return text;
}

wxRichTextParagraph* RichTextUtilities::GetTopLevelParagraph(wxRichTextObject* object)
{
    for (wxRichTextObject* obj = object; obj; obj = obj->GetParent())
    {
        auto* paragraph = dynamic_cast<wxRichTextParagraph*>(obj);
        if (paragraph && paragraph->GetParent() && !paragraph->GetParent()->GetParent())
            return paragraph;
    }
    return nullptr;
}

bool RichTextUtilities::IsOnlyWhiteSpace(wxRichTextParagraph* paragraph)
{
    if (!paragraph)
        return true;
    for (const wxRichTextObject* child : paragraph->GetChildren())
    {
        const auto* run = dynamic_cast<const wxRichTextPlainText*>(child);
        if (!run)
            return false;
        wxString text = run->GetText();
        if (!text.Trim(true).Trim(false).empty())
            return false;
    }
    return true;
}

wxRichTextStyleDefinition* RichTextUtilities::FindStyle(wxRichTextStyleType kind, wxRichTextStyleSheet* sheet,
                                                        const wxString& name)
{
    if (!sheet)
        return nullptr;
    switch (kind)
    {
        case wxRICHTEXT_STYLE_CHARACTER:
            return sheet->FindCharacterStyle(name, true);
        case wxRICHTEXT_STYLE_PARAGRAPH:
            return sheet->FindParagraphStyle(name, true);
        case wxRICHTEXT_STYLE_LIST:
            return sheet->FindListStyle(name, true);
        case wxRICHTEXT_STYLE_BOX:
            return sheet->FindBoxStyle(name, true);
        default:
            return sheet->FindStyle(name, true);
    }
}

int RichTextUtilities::StyleTypeStringToInt(const wxString& text)
{
    if (text == wxS("C"))
        return wxRICHTEXT_STYLE_CHARACTER;
    if (text == wxS("P"))
        return wxRICHTEXT_STYLE_PARAGRAPH;
    if (text == wxS("L"))
        return wxRICHTEXT_STYLE_LIST;
    if (text == wxS("B"))
        return wxRICHTEXT_STYLE_BOX;
    return wxRICHTEXT_STYLE_ALL;
}
