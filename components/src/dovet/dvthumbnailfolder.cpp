#include "dovet/dvthumbnailfolder.h"

#include "dovet/dvproject.h"

wxIMPLEMENT_DYNAMIC_CLASS(dvThumbnailFolderDocument, dvFolderDocument);
wxIMPLEMENT_DYNAMIC_CLASS(dvThumbnailFolderView, dvView);

dvThumbnailFolderDocument::dvThumbnailFolderDocument(const wxString& title) : dvFolderDocument(title)
{
    SetTypeName(wxS("thumbnail-folder-document"));
    SetIconName(wxS("folder"));
}

bool dvThumbnailFolderDocument::ShouldSave() const { return false; }

wxString dvThumbnailFolderDocument::GetSmallHTMLIconName() const
{
    return wxS("ArtFolder");
}

dvDocument* dvThumbnailFolderDocument::Clone(dvProject* project)
{
    auto* copy = new dvThumbnailFolderDocument(GetName());
    copy->CopyObject(*this);
    copy->SetProject(project);
    if (project)
        copy->SetId(project->AllocateNewId());
    return copy;
}

void dvThumbnailFolderDocument::CopyObject(const dvDocument& other)
{
    dvDocument::CopyObject(other);
}

dvThumbnailFolderView::dvThumbnailFolderView() : dvView(wxS("HTML Folder View")) {}

bool dvThumbnailFolderView::Activate() { return true; }
bool dvThumbnailFolderView::CreateWindows(dvContainerWindow*) { return true; }
bool dvThumbnailFolderView::DestroyWindows(dvContainerWindow*) { return true; }
void dvThumbnailFolderView::SetFocus() {}
bool dvThumbnailFolderView::FinishEditing() { return true; }
