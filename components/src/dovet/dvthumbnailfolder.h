// The thumbnail folder document and its view: a folder whose view shows its
// children as a grid of thumbnails. So far only what the framework's root
// documents build on; the thumbnail grid, its cache and its settings come
// with the framework's document types.
#pragma once

#include "dovet/dvfolderdoc.h"
#include "dovet/dvview.h"

/// A folder document whose view shows its children as thumbnails. Type name
/// "thumbnail-folder-document", icon "folder"; never saved.
class dvThumbnailFolderDocument : public dvFolderDocument
{
public:
    explicit dvThumbnailFolderDocument(const wxString& title = wxEmptyString);

    bool ShouldSave() const override;
    wxString GetSmallHTMLIconName() const override;
    dvDocument* Clone(dvProject* project) override;

    /// Copies the descriptive state of another document (and, once they
    /// exist, the folder's display settings).
    void CopyObject(const dvDocument& other);

private:
    wxDECLARE_DYNAMIC_CLASS(dvThumbnailFolderDocument);
    wxDECLARE_NO_COPY_CLASS(dvThumbnailFolderDocument);
};

/// The view of a thumbnail folder. So far it creates no windows.
class dvThumbnailFolderView : public dvView
{
public:
    dvThumbnailFolderView();

    bool Activate() override;
    bool CreateWindows(dvContainerWindow* container) override;
    bool DestroyWindows(dvContainerWindow* container) override;
    void SetFocus() override;
    bool FinishEditing() override;

private:
    wxDECLARE_DYNAMIC_CLASS(dvThumbnailFolderView);
    wxDECLARE_NO_COPY_CLASS(dvThumbnailFolderView);
};
