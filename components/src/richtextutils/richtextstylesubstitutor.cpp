#include "richtextutils/richtextstylesubstitutor.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"
#include "richtextutils/richtextiterator.h"
#include "richtextutils/richtextutilities.h"

#include <wx/tokenzr.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextStyleSubstitutor, wxObject);

bool wxRichTextStyleSubstitutor::ParseSubstitutions(const wxString& setting)
{
    m_fromNames.Clear();
    m_toNames.Clear();
    if (setting.empty())
        return false;

    wxStringTokenizer pieces(setting, wxS(";|"), wxTOKEN_RET_EMPTY_ALL);
    while (pieces.HasMoreTokens())
    {
        const wxString piece = pieces.GetNextToken();
        const int colon = piece.Find(wxS(':'));
        if (colon == wxNOT_FOUND)
            continue;
        wxString from = piece.Left(size_t(colon));
        wxString to = piece.Mid(size_t(colon) + 1);
        from.Trim(true).Trim(false);
        to.Trim(true).Trim(false);
        if (from.empty() || to.empty())
            continue;
        m_fromNames.Add(from);
        m_toNames.Add(to);
    }
    return true;
}

bool wxRichTextStyleSubstitutor::FindSubstitution(const wxString& name, wxString& replacement) const
{
    if (name.empty())
        return false;
    const int index = m_fromNames.Index(name, true);
    if (index == wxNOT_FOUND)
        return false;
    replacement = m_toNames[size_t(index)];
    return true;
}

bool wxRichTextStyleSubstitutor::SubstituteBaseStyles(wxRichTextStyleSheet* sheet, Kind kind)
{
    if (!HasSubstitutions())
        return false;
    if (!sheet)
        return true;

    size_t count = 0;
    switch (kind)
    {
    case Paragraph:
        count = sheet->GetParagraphStyleCount();
        break;
    case Character:
        count = sheet->GetCharacterStyleCount();
        break;
    case Box:
        count = sheet->GetBoxStyleCount();
        break;
    }
    for (size_t i = 0; i < count; i++)
    {
        wxRichTextStyleDefinition* def = nullptr;
        switch (kind)
        {
        case Paragraph:
            def = sheet->GetParagraphStyle(i);
            break;
        case Character:
            def = sheet->GetCharacterStyle(i);
            break;
        case Box:
            def = sheet->GetBoxStyle(i);
            break;
        }
        wxString replacement;
        if (def && FindSubstitution(def->GetBaseStyle(), replacement))
            def->SetBaseStyle(replacement);
    }
    return true;
}

bool wxRichTextStyleSubstitutor::SubstituteBaseParagraphStyles(wxRichTextStyleSheet* sheet)
{
    return SubstituteBaseStyles(sheet, Paragraph);
}

bool wxRichTextStyleSubstitutor::SubstituteBaseCharacterStyles(wxRichTextStyleSheet* sheet)
{
    return SubstituteBaseStyles(sheet, Character);
}

bool wxRichTextStyleSubstitutor::SubstituteBaseBoxStyles(wxRichTextStyleSheet* sheet)
{
    return SubstituteBaseStyles(sheet, Box);
}

bool wxRichTextStyleSubstitutor::SubstituteStyles(wxRichTextBuffer& buffer, Kind kind)
{
    if (!HasSubstitutions())
        return false;

    wxString replacement;
    if (kind == Paragraph)
    {
        wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
        for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
        {
            wxRichTextAttr& attr = it.GetCurrentParagraph()->GetAttributes();
            if (FindSubstitution(attr.GetParagraphStyleName(), replacement))
                attr.SetParagraphStyleName(replacement);
        }
        return true;
    }

    // Every object at any depth: paragraphs, runs, images, boxes, tables
    // and cells. Image fields keep their formatting in their properties, so
    // go through the accessors that know where each kind keeps it.
    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS | wxRICHTEXT_ITERATE_ALL_OBJECTS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        wxRichTextObject* obj = it.GetCurrentObject();
        wxRichTextAttr attr = RichTextUtilities::GetAttributes(obj);
        if (kind == Character)
        {
            if (!FindSubstitution(attr.GetCharacterStyleName(), replacement))
                continue;
            attr.SetCharacterStyleName(replacement);
        }
        else
        {
            if (!FindSubstitution(attr.GetTextBoxAttr().GetBoxStyleName(), replacement))
                continue;
            attr.GetTextBoxAttr().SetBoxStyleName(replacement);
        }
        RichTextUtilities::SetAttributes(obj, attr);
    }
    return true;
}

bool wxRichTextStyleSubstitutor::SubstituteParagraphStyles(wxRichTextBuffer& buffer)
{
    return SubstituteStyles(buffer, Paragraph);
}

bool wxRichTextStyleSubstitutor::SubstituteCharacterStyles(wxRichTextBuffer& buffer)
{
    return SubstituteStyles(buffer, Character);
}

bool wxRichTextStyleSubstitutor::SubstituteBoxStyles(wxRichTextBuffer& buffer)
{
    return SubstituteStyles(buffer, Box);
}
