// Kind-generic access to the four lists of a style sheet.

#include "richtextutils/richtextstylekinds.h"

#include "richtextutils/faststylesheet.h"

#include "richtext/richtextstyles.h"

namespace kovel
{
namespace stylekinds
{
bool KindOf(const wxRichTextStyleDefinition* def, Kind& kind)
{
    if (dynamic_cast<const wxRichTextListStyleDefinition*>(def))
        kind = List;
    else if (dynamic_cast<const wxRichTextParagraphStyleDefinition*>(def))
        kind = Paragraph;
    else if (dynamic_cast<const wxRichTextCharacterStyleDefinition*>(def))
        kind = Character;
    else if (dynamic_cast<const wxRichTextBoxStyleDefinition*>(def))
        kind = Box;
    else
        return false;
    return true;
}

size_t GetCount(const wxRichTextStyleSheet& sheet, Kind kind)
{
    switch (kind)
    {
    case Paragraph:
        return sheet.GetParagraphStyleCount();
    case Character:
        return sheet.GetCharacterStyleCount();
    case List:
        return sheet.GetListStyleCount();
    case Box:
        return sheet.GetBoxStyleCount();
    default:
        return 0;
    }
}

wxRichTextStyleDefinition* Get(const wxRichTextStyleSheet& sheet, Kind kind, size_t n)
{
    switch (kind)
    {
    case Paragraph:
        return sheet.GetParagraphStyle(n);
    case Character:
        return sheet.GetCharacterStyle(n);
    case List:
        return sheet.GetListStyle(n);
    case Box:
        return sheet.GetBoxStyle(n);
    default:
        return nullptr;
    }
}

wxRichTextStyleDefinition* Find(const wxRichTextStyleSheet& sheet, Kind kind, const wxString& name, bool recurse)
{
    switch (kind)
    {
    case Paragraph:
        return sheet.FindParagraphStyle(name, recurse);
    case Character:
        return sheet.FindCharacterStyle(name, recurse);
    case List:
        return sheet.FindListStyle(name, recurse);
    case Box:
        return sheet.FindBoxStyle(name, recurse);
    default:
        return nullptr;
    }
}

wxRichTextStyleDefinition* Find(const wxRichTextFastStyleSheet& sheet, Kind kind, const wxString& name)
{
    switch (kind)
    {
    case Paragraph:
        return sheet.FindParagraphStyle(name);
    case Character:
        return sheet.FindCharacterStyle(name);
    case List:
        return sheet.FindListStyle(name);
    case Box:
        return sheet.FindBoxStyle(name);
    default:
        return nullptr;
    }
}

void Assign(wxRichTextStyleDefinition* target, const wxRichTextStyleDefinition* source, Kind kind)
{
    if (!target || !source || target == source)
        return;
    switch (kind)
    {
    case Paragraph:
        *static_cast<wxRichTextParagraphStyleDefinition*>(target) =
            *static_cast<const wxRichTextParagraphStyleDefinition*>(source);
        break;
    case List:
        *static_cast<wxRichTextListStyleDefinition*>(target) =
            *static_cast<const wxRichTextListStyleDefinition*>(source);
        break;
    default:
        // Character and box styles have no members beyond the common ones.
        target->Copy(*source);
        break;
    }
}

bool Add(wxRichTextStyleSheet& sheet, wxRichTextStyleDefinition* def, Kind kind)
{
    switch (kind)
    {
    case Paragraph:
        return sheet.AddParagraphStyle(static_cast<wxRichTextParagraphStyleDefinition*>(def));
    case Character:
        return sheet.AddCharacterStyle(static_cast<wxRichTextCharacterStyleDefinition*>(def));
    case List:
        return sheet.AddListStyle(static_cast<wxRichTextListStyleDefinition*>(def));
    case Box:
        return sheet.AddBoxStyle(static_cast<wxRichTextBoxStyleDefinition*>(def));
    default:
        return false;
    }
}

bool Remove(wxRichTextStyleSheet& sheet, wxRichTextStyleDefinition* def, Kind kind, bool deleteStyle)
{
    switch (kind)
    {
    case Paragraph:
        return sheet.RemoveParagraphStyle(def, deleteStyle);
    case Character:
        return sheet.RemoveCharacterStyle(def, deleteStyle);
    case List:
        return sheet.RemoveListStyle(def, deleteStyle);
    case Box:
        return sheet.RemoveBoxStyle(def, deleteStyle);
    default:
        return false;
    }
}
} // namespace stylekinds
} // namespace kovel
