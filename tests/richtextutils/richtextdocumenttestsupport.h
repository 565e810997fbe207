// Helpers of the rich-text document and project tests: a concrete rich-text
// document with a settable source sheet, views that only record, and a way
// to give a document a valid cache.
#pragma once

#include "richtextutils/richtextdocument.h"

#include "richtext/richtextstyles.h"

#include <wx/txtstrm.h>

#include <vector>

namespace rtdoc {

/// A rich-text document whose source sheet the test sets. It counts the
/// times its cache is invalidated.
class TestRichTextDocument : public dvRichTextDocument
{
public:
    explicit TestRichTextDocument(const wxString& title = wxEmptyString) : dvRichTextDocument(title) {}

    wxRichTextStyleSheet* GetSourceStyleSheet() const override { return source; }
    void InvalidateCacheBuffer() override
    {
        ++invalidations;
        dvRichTextDocument::InvalidateCacheBuffer();
    }
    bool GenerateHTMLBody(wxTextOutputStream&, wxRichTextStyleSheet*, bool) override { return true; }

    wxRichTextStyleSheet* source = nullptr;
    int invalidations = 0;
};

/// A document of another kind.
class PlainDocument : public dvDocument
{
public:
    explicit PlainDocument(const wxString& title = wxEmptyString) : dvDocument(title) {}
    bool GenerateHTMLBody(wxTextOutputStream&, wxRichTextStyleSheet*, bool) override { return true; }
};

/// A view over Base with no windows.
template <class Base>
class StubView : public Base
{
public:
    bool Activate() override { return true; }
    bool CreateWindows(dvContainerWindow*) override { return true; }
    bool DestroyWindows(dvContainerWindow*) override { return true; }
    void SetFocus() override {}
    bool FinishEditing() override { return true; }
};

/// Gives the document a valid cache: one paragraph and a style sheet that
/// the document owns from now on.
inline wxRichTextStyleSheet* FillCache(dvRichTextDocument& doc)
{
    wxRichTextBuffer& cache = doc.GetCacheBuffer();
    cache.AddParagraph(wxS("cached text"));
    auto* sheet = new wxRichTextStyleSheet;
    cache.SetStyleSheet(sheet);
    doc.SetCacheBufferValid(true);
    return sheet;
}

} // namespace rtdoc
