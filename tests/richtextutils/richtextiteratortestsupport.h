// Small documents whose objects carry names, so that the order of a walk
// can be compared as one string ("P T B Q1 U1").
#pragma once

#include <map>

#include "richtext/richtextbox.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtexttable.h"

namespace rtuiter {

class NamedDoc
{
public:
    NamedDoc() { buffer.Clear(); }

    template <typename T> T* Add(wxRichTextCompositeObject* parent, T* obj, const wxString& name)
    {
        parent->AppendChild(obj);
        names[obj] = name;
        return obj;
    }
    wxRichTextParagraph* Para(wxRichTextCompositeObject* parent, const wxString& name)
    {
        return Add(parent, new wxRichTextParagraph, name);
    }
    wxRichTextPlainText* Text(wxRichTextCompositeObject* parent, const wxString& name,
                              const wxString& text = wxS("x"))
    {
        return Add(parent, new wxRichTextPlainText(text), name);
    }

    // One paragraph P holding a run T and a text box B, which holds
    // paragraphs Q1 (run U1) and Q2 (run U2).
    void BuildBoxDoc()
    {
        wxRichTextParagraph* p = Para(&buffer, wxS("P"));
        Text(p, wxS("T"));
        wxRichTextBox* box = Add(p, new wxRichTextBox, wxS("B"));
        Text(Para(box, wxS("Q1")), wxS("U1"));
        Text(Para(box, wxS("Q2")), wxS("U2"));
        buffer.UpdateRanges();
    }

    // A paragraph P holding a 1x2 table TB with cells C1 and C2.
    wxRichTextTable* BuildTableDoc()
    {
        wxRichTextParagraph* p = Para(&buffer, wxS("P"));
        auto* table = new wxRichTextTable;
        table->CreateTable(1, 2);
        Add(p, table, wxS("TB"));
        names[table->GetCell(0, 0)] = wxS("C1");
        names[table->GetCell(0, 1)] = wxS("C2");
        buffer.UpdateRanges();
        return table;
    }

    wxString Name(wxRichTextObject* obj) const
    {
        if (obj == &buffer)
            return wxS("ROOT");
        auto it = names.find(obj);
        return it == names.end() ? wxString(wxS("?")) : it->second;
    }

    wxRichTextBuffer buffer;
    std::map<wxRichTextObject*, wxString> names;
};

} // namespace rtuiter
