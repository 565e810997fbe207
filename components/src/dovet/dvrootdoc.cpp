// The fixed points of the document trees and plain folders.
#include "dovet/dvrootdoc.h"

#include "dovet/dvhtmlhelpers.h"
#include "dovet/dvproject.h"
#include "dovet/dvprojmgr.h"

#include <wx/txtstrm.h>

wxIMPLEMENT_DYNAMIC_CLASS(dvFolderDocument, dvDocument);
wxIMPLEMENT_DYNAMIC_CLASS(dvRootDocument, dvThumbnailFolderDocument);
wxIMPLEMENT_DYNAMIC_CLASS(dvProjectRootNode, dvRootDocument);
wxIMPLEMENT_DYNAMIC_CLASS(dvDataDocument, dvDocument);
wxIMPLEMENT_DYNAMIC_CLASS(dvRootView, dvThumbnailFolderView);

// ---------------------------------------------------------------------------
// dvFolderDocument
// ---------------------------------------------------------------------------

dvFolderDocument::dvFolderDocument(const wxString& title) : dvDocument(title)
{
    SetTypeName(wxS("folder-document"));
    SetIconName(wxS("folder"));
}

bool dvFolderDocument::ShouldSave() const { return false; }
bool dvFolderDocument::IsFolder() const { return true; }
bool dvFolderDocument::UseFileNameAsTitle() const { return false; }

bool dvFolderDocument::GenerateHTMLHeading(wxTextOutputStream& stream)
{
    stream << wxS("<H2>");
    dvOutputTextAsHTML(stream, GetName());
    stream << wxS("</H2>") << wxS("\n");
    return true;
}

bool dvFolderDocument::GenerateHTMLBody(wxTextOutputStream& stream, wxRichTextStyleSheet*, bool)
{
    return GenerateHTMLHeading(stream);
}

wxString dvFolderDocument::GetSmallHTMLIconName() const
{
    return GetHTMLIconName(wxS("ArtFolder"));
}

dvDocument* dvFolderDocument::Clone(dvProject* project)
{
    auto* copy = new dvFolderDocument(GetName());
    copy->CopyObject(*this);
    copy->SetProject(project);
    dvProjectManager* manager = dvGetProjectManager();
    if (manager && manager->GetPasteInDrag())
        copy->SetId(GetId());
    else if (project)
        copy->SetId(project->AllocateNewId());
    return copy;
}

// ---------------------------------------------------------------------------
// dvRootDocument
// ---------------------------------------------------------------------------

dvRootDocument::dvRootDocument() : dvThumbnailFolderDocument(wxS("Root"))
{
    if (dvProjectManager* manager = dvGetProjectManager())
    {
        wxString name = manager->GetStandardTerminology(5, false);
        if (!name.empty())
            name[0] = wxToupper(name[0]);
        SetName(name, false);
    }
    SetIconName(wxS("toplevel"));
}

bool dvRootDocument::ShouldSave() const { return false; }
bool dvRootDocument::UseFileNameAsTitle() const { return false; }

dvView* dvRootDocument::CreateViewObject() const
{
    return new dvRootView;
}

bool dvRootDocument::GenerateHTMLBody(wxTextOutputStream&, wxRichTextStyleSheet*, bool)
{
    return true;
}

wxString dvRootDocument::GetSmallHTMLIconName() const
{
    return dvThumbnailFolderDocument::GetSmallHTMLIconName();
}

dvDocument* dvRootDocument::Clone(dvProject* project)
{
    auto* copy = new dvRootDocument;
    copy->dvThumbnailFolderDocument::CopyObject(*this);
    copy->SetProject(project);
    if (project)
        copy->SetId(project->AllocateNewId());
    return copy;
}

// ---------------------------------------------------------------------------
// dvProjectRootNode
// ---------------------------------------------------------------------------

dvProjectRootNode::dvProjectRootNode()
{
    SetIconName(wxS("project"));
    SetTypeName(wxS("root-document"));
    SetLocked(true);
}

wxString dvProjectRootNode::GetSmallHTMLIconName() const
{
    return GetHTMLIconName(wxS("ArtProject"));
}

wxString dvProjectRootNode::GetName() const
{
    return m_project ? m_project->GetProjectName() : m_title;
}

dvDocument* dvProjectRootNode::Clone()
{
    auto* copy = new dvProjectRootNode;
    copy->dvThumbnailFolderDocument::CopyObject(*this);
    return copy;
}

// ---------------------------------------------------------------------------
// dvDataDocument
// ---------------------------------------------------------------------------

dvDataDocument::dvDataDocument(const wxString& title) : dvDocument(title)
{
    SetTypeName(wxS("data-document"));
}

dvView* dvDataDocument::CreateViewObject() const
{
    return nullptr;
}

bool dvDataDocument::GenerateHTMLBody(wxTextOutputStream&, wxRichTextStyleSheet*, bool)
{
    return false;
}

dvDocument* dvDataDocument::Clone()
{
    auto* copy = new dvDataDocument(wxEmptyString);
    copy->CopyObject(*this);
    return copy;
}
