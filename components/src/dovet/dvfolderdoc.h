// The plain folder document: a document that only groups other documents.
// (Included by dvrootdoc.h, whose root documents derive from it.)
#pragma once

#include "dovet/dvdocument.h"

/// A folder that only groups other documents: no content, never saved.
class dvFolderDocument : public dvDocument
{
public:
    explicit dvFolderDocument(const wxString& title = wxEmptyString);

    bool ShouldSave() const override;
    bool IsFolder() const override;
    /// Folder kinds never take their title from a file name.
    virtual bool UseFileNameAsTitle() const;
    bool GenerateHTMLHeading(wxTextOutputStream& stream) override;
    /// Exactly the heading.
    bool GenerateHTMLBody(wxTextOutputStream& stream, wxRichTextStyleSheet* styleSheet,
                          bool flag) override;
    wxString GetSmallHTMLIconName() const override;
    /// A new folder titled with this folder's name and its descriptive state;
    /// it keeps this folder's identifier while the manager moves documents by
    /// drag and drop, else it takes the project's next identifier.
    dvDocument* Clone(dvProject* project) override;

private:
    wxDECLARE_DYNAMIC_CLASS(dvFolderDocument);
    wxDECLARE_NO_COPY_CLASS(dvFolderDocument);
};
