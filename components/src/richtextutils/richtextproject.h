// dvRichTextProject: the framework project of projects whose documents
// include rich-text documents. It collects the open projects' documents of a
// kind and tells rich-text documents and their views that style sheets have
// changed. The application's book project derives from it and supplies the
// shortcut merge and the list of the project's style sheets.
#pragma once

#include "dovet/dvproject.h"

#include <wx/arrstr.h>
#include <wx/list.h>

class wxClassInfo;

class dvRichTextProject : public dvProject
{
public:
    dvRichTextProject() = default;

    // --- Virtual operations added to those of dvProject, in slot order ---------

    /// Brings the keyboard shortcuts that depend on the project's styles up
    /// to date.
    virtual void MergeShortcuts() = 0;

    /// Tells the project's rich-text documents, and the views showing them,
    /// that style sheets have changed. With no names, every document's source
    /// sheet counts as changed; otherwise only the project's sheets of those
    /// names (exact, case-sensitive). Every document's cache buffer is
    /// invalidated either way. A view is told when its document uses a
    /// changed sheet and, unless notifyAll, last showed it under another name.
    /// Merges the shortcuts first. Returns true.
    virtual bool NotifyStyleSheetChanges(const wxArrayString& styleSheetNames, bool notifyAll);

    /// Appends every wxRichTextStyleSheet of the project to sheets, which does
    /// not own them.
    virtual void GetAllStyleSheets(wxList& sheets) = 0;

    // --- Static ------------------------------------------------------------------

    /// Appends to docs (not owning) every document of kind classInfo (every
    /// document when it is null) of the open projects, or of project alone
    /// when it is not null: projects in the manager's order, each project's
    /// tree in order from its root node, the root included. Returns true.
    static bool GetDocuments(wxList& docs, dvProject* project, wxClassInfo* classInfo);

    /// GetDocuments for the rich-text documents.
    static bool GetRichTextDocuments(wxList& docs, dvProject* project);

private:
    wxDECLARE_ABSTRACT_CLASS(dvRichTextProject);
    wxDECLARE_NO_COPY_CLASS(dvRichTextProject);
};
