// Shared by the tests of style usage, normalising and automatic styles:
// paragraphs built from styled runs, attributes naming a style, and style
// definitions with a base style.
#pragma once

#include <initializer_list>
#include <utility>

#include "richtext/richtextbox.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

namespace rtustyle {

/// One text run to build: its text and attributes.
using Run = std::pair<wxString, wxRichTextAttr>;

/// Attributes naming only the paragraph style `name`.
inline wxRichTextAttr ParaNamed(const wxString& name)
{
    wxRichTextAttr attr;
    attr.SetParagraphStyleName(name);
    return attr;
}

/// Attributes naming only the character style `name`.
inline wxRichTextAttr CharNamed(const wxString& name)
{
    wxRichTextAttr attr;
    attr.SetCharacterStyleName(name);
    return attr;
}

/// Appends a paragraph with the given paragraph attributes and runs.
inline wxRichTextParagraph* AddParagraph(wxRichTextParagraphLayoutBox& box, const wxRichTextAttr& paraAttr,
                                         std::initializer_list<Run> runs)
{
    wxRichTextAttr paraCopy(paraAttr);
    auto* para = new wxRichTextParagraph(&box, &paraCopy);
    for (const Run& run : runs)
    {
        wxRichTextAttr runAttr(run.second);
        para->AppendChild(new wxRichTextPlainText(run.first, para, &runAttr));
    }
    box.AppendChild(para);
    return para;
}

/// Appends to `para` a text box (of box style `boxStyle` when given)
/// holding one paragraph with the given attributes and runs; the paragraph
/// is returned.
inline wxRichTextParagraph* AddBoxedParagraph(wxRichTextParagraph* para, const wxRichTextAttr& paraAttr,
                                              std::initializer_list<Run> runs,
                                              const wxString& boxStyle = wxEmptyString)
{
    auto* box = new wxRichTextBox;
    if (!boxStyle.empty())
        box->GetAttributes().GetTextBoxAttr().SetBoxStyleName(boxStyle);
    para->AppendChild(box);
    return AddParagraph(*box, paraAttr, runs);
}

/// A new style definition called `name`, based on `base`.
template <class Definition>
Definition* Define(const wxString& name, const wxString& base = wxEmptyString)
{
    auto* def = new Definition(name);
    def->SetBaseStyle(base);
    return def;
}

} // namespace rtustyle
