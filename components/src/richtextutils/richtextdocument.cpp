#include "richtextutils/richtextdocument.h"

#include "richtext/richtextstyles.h"

wxIMPLEMENT_ABSTRACT_CLASS(dvRichTextDocument, dvDocument);
wxIMPLEMENT_ABSTRACT_CLASS(dvRichTextDocumentView, dvView);

// ---------------------------------------------------------------------------
// dvRichTextDocument
// ---------------------------------------------------------------------------

dvRichTextDocument::dvRichTextDocument(const wxString& title) : dvDocument(title)
{
}

dvRichTextDocument::~dvRichTextDocument()
{
    // Only this class's own version can run here; it frees the cache's sheet.
    dvRichTextDocument::InvalidateCacheBuffer();
}

void dvRichTextDocument::InvalidateCacheBuffer()
{
    if (!m_cacheBufferValid)
        return;
    wxRichTextStyleSheet* sheet = m_cacheBuffer.GetStyleSheet();
    m_cacheBuffer.SetStyleSheet(nullptr);
    // A sheet handed to the buffer itself (SetStyleSheetAndNotify) is the
    // buffer's to delete; deleting it here as well would free it twice.
    if (sheet != m_cacheBuffer.GetOwnedStyleSheet())
        delete sheet;
    m_cacheBuffer.Clear();
    m_cacheBufferValid = false;
}

// ---------------------------------------------------------------------------
// dvRichTextDocumentView
// ---------------------------------------------------------------------------

dvRichTextDocumentView::dvRichTextDocumentView(const wxString& name) : dvView(name)
{
}

void dvRichTextDocumentView::DoSourceStyleSheetChanged(wxRichTextStyleSheet*)
{
    // The editor container that takes the changed sheet is made by the
    // concrete views; this view has none of its own.
}
