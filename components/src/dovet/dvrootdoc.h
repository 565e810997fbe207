// The fixed points of the document trees: the manager's root document, a
// project's root node, a project's data root, plain folders (dvfolderdoc.h)
// and the view of a root document.
#pragma once

#include "dovet/dvfolderdoc.h"
#include "dovet/dvthumbnailfolder.h"

/// The project manager's own root, above every open project. Its title is
/// the manager's term for projects with an upper-case first letter.
class dvRootDocument : public dvThumbnailFolderDocument
{
public:
    dvRootDocument();

    bool ShouldSave() const override;
    bool UseFileNameAsTitle() const override;
    dvView* CreateViewObject() const override;
    /// Writes nothing.
    bool GenerateHTMLBody(wxTextOutputStream& stream, wxRichTextStyleSheet* styleSheet,
                          bool flag) override;
    wxString GetSmallHTMLIconName() const override;
    /// A new root document of the project with this one's folder state and a
    /// new identifier from the project.
    dvDocument* Clone(dvProject* project) override;

private:
    wxDECLARE_DYNAMIC_CLASS(dvRootDocument);
    wxDECLARE_NO_COPY_CLASS(dvRootDocument);
};

/// The root of one project's visible tree: type "root-document", icon
/// "project", locked. Its name is the project's name.
class dvProjectRootNode : public dvRootDocument
{
public:
    dvProjectRootNode();

    wxString GetSmallHTMLIconName() const override;
    /// The project's GetProjectName() when the node has a project, else the
    /// stored title.
    wxString GetName() const override;
    using dvRootDocument::Clone;
    /// A new project root node with this one's folder state; no project and
    /// no new identifier.
    dvDocument* Clone();

private:
    wxDECLARE_DYNAMIC_CLASS(dvProjectRootNode);
    wxDECLARE_NO_COPY_CLASS(dvProjectRootNode);
};

/// The root of a project's data tree (documents kept with the project but
/// not shown): type "data-document". It has no view; it is saved as any
/// document is.
class dvDataDocument : public dvDocument
{
public:
    explicit dvDataDocument(const wxString& title = wxEmptyString);

    dvView* CreateViewObject() const override;
    /// Writes nothing; false.
    bool GenerateHTMLBody(wxTextOutputStream& stream, wxRichTextStyleSheet* styleSheet,
                          bool flag) override;
    using dvDocument::Clone;
    /// A new data document with an empty title and this one's descriptive
    /// state.
    dvDocument* Clone();

private:
    wxDECLARE_DYNAMIC_CLASS(dvDataDocument);
    wxDECLARE_NO_COPY_CLASS(dvDataDocument);
};

/// The view of a root document.
class dvRootView : public dvThumbnailFolderView
{
public:
    dvRootView() = default;

private:
    wxDECLARE_DYNAMIC_CLASS(dvRootView);
    wxDECLARE_NO_COPY_CLASS(dvRootView);
};
