#include "richtextutils/richtextproject.h"

#include "richtextutils/richtextdocument.h"

#include "dovet/dvprojmgr.h"

#include "richtext/richtextstyles.h"

wxIMPLEMENT_ABSTRACT_CLASS(dvRichTextProject, dvProject);

namespace {

// Tells the document's view, when it is a rich-text view, that the sheet
// has changed.
void TellView(dvRichTextDocument* doc, wxRichTextStyleSheet* sheet)
{
    if (auto* view = dynamic_cast<dvRichTextDocumentView*>(doc->GetView()))
        view->DoSourceStyleSheetChanged(sheet);
}

void InvalidateCache(dvRichTextDocument* doc)
{
    if (doc->GetCacheBufferValid())
        doc->InvalidateCacheBuffer();
}

} // namespace

bool dvRichTextProject::GetDocuments(wxList& docs, dvProject* project, wxClassInfo* classInfo)
{
    dvProjectManager* manager = dvGetProjectManager();
    if (!manager)
        return true;
    for (dvProject* open : manager->GetProjects())
    {
        if (project && open != project)
            continue;
        dvDocument* root = open->GetProjectRootNode();
        for (dvDocument* doc = root; doc; doc = manager->FindNextDocument(doc, root))
        {
            if (!classInfo || doc->IsKindOf(classInfo))
                docs.Append(doc);
        }
    }
    return true;
}

bool dvRichTextProject::GetRichTextDocuments(wxList& docs, dvProject* project)
{
    return GetDocuments(docs, project, wxCLASSINFO(dvRichTextDocument));
}

bool dvRichTextProject::NotifyStyleSheetChanges(const wxArrayString& styleSheetNames, bool notifyAll)
{
    MergeShortcuts();

    wxList docs;
    GetRichTextDocuments(docs, this);
    if (docs.IsEmpty())
        return true;

    if (styleSheetNames.IsEmpty())
    {
        for (wxObject* object : docs)
        {
            auto* doc = static_cast<dvRichTextDocument*>(object);
            InvalidateCache(doc);
            wxRichTextStyleSheet* source = doc->GetSourceStyleSheet();
            if (!notifyAll && (!source || doc->GetCurrentStyleSheetName() == source->GetName()))
                continue;
            TellView(doc, source);
        }
        return true;
    }

    wxList sheets;
    GetAllStyleSheets(sheets);
    for (wxObject* object : sheets)
    {
        auto* sheet = dynamic_cast<wxRichTextStyleSheet*>(object);
        if (!sheet || styleSheetNames.Index(sheet->GetName(), true) == wxNOT_FOUND)
            continue;
        for (wxObject* docObject : docs)
        {
            auto* doc = static_cast<dvRichTextDocument*>(docObject);
            InvalidateCache(doc);
            if (doc->GetSourceStyleSheet() != sheet)
                continue;
            if (!notifyAll && doc->GetCurrentStyleSheetName() == sheet->GetName())
                continue;
            TellView(doc, sheet);
        }
    }
    return true;
}
