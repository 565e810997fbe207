// The framework bindings of rich text: dvRichTextDocument, a document whose
// content is styled rich text and which keeps a parsed copy of it (the cache
// buffer) for readers that work without an editor, and dvRichTextDocumentView,
// the view that shows such a document in an editor.
//
// Both are abstract: the section documents and the section editor derive the
// concrete kinds. So far they hold what projects need to tell documents and
// views that a style sheet has changed; loading, saving, counting and
// searching come with the editor.
#pragma once

#include "dovet/dvdocument.h"
#include "dovet/dvview.h"

#include "richtext/richtextbuffer.h"

#include <wx/string.h>

class wxRichTextStyleSheet;

class dvRichTextDocument : public dvDocument
{
public:
    explicit dvRichTextDocument(const wxString& title = wxEmptyString);
    /// Invalidates the cache, deleting the cache's own style sheet.
    ~dvRichTextDocument() override;

    // --- Virtual operations added to those of dvDocument ---------------------

    /// The style sheet the document's text is written against (the project's
    /// sheet for the text), or null.
    virtual wxRichTextStyleSheet* GetSourceStyleSheet() const = 0;

    /// When the cache is valid: deletes the style sheet the cache buffer owns,
    /// detaches it, empties the cache buffer and marks the cache invalid.
    /// Nothing when the cache is already invalid.
    virtual void InvalidateCacheBuffer();

    // --- Non-virtual -----------------------------------------------------------

    /// The name of the style sheet that the document's view last applied.
    const wxString& GetCurrentStyleSheetName() const { return m_currentStyleSheetName; }
    void SetCurrentStyleSheetName(const wxString& name) { m_currentStyleSheetName = name; }

    /// The parsed copy of the content. While the cache is valid, the buffer's
    /// style sheet (attached with SetStyleSheet) belongs to the document.
    wxRichTextBuffer& GetCacheBuffer() { return m_cacheBuffer; }
    bool GetCacheBufferValid() const { return m_cacheBufferValid; }
    void SetCacheBufferValid(bool valid) { m_cacheBufferValid = valid; }

private:
    wxString m_currentStyleSheetName;
    wxRichTextBuffer m_cacheBuffer;
    bool m_cacheBufferValid = false;

    wxDECLARE_ABSTRACT_CLASS(dvRichTextDocument);
    wxDECLARE_NO_COPY_CLASS(dvRichTextDocument);
};

class dvRichTextDocumentView : public dvView
{
public:
    explicit dvRichTextDocumentView(const wxString& name = wxEmptyString);

    // --- Virtual operations added to those of dvView -------------------------

    /// Passes a changed source style sheet on to the view's editor container,
    /// which brings the editor up to date. Without a container there is
    /// nothing to update.
    virtual void DoSourceStyleSheetChanged(wxRichTextStyleSheet* sheet);

private:
    wxDECLARE_ABSTRACT_CLASS(dvRichTextDocumentView);
    wxDECLARE_NO_COPY_CLASS(dvRichTextDocumentView);
};
