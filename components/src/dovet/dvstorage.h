// The project storage interface: the back-end object through which a project
// keeps its index and documents, the handlers that choose a storage by file
// extension, and the folder storage that serves as the fallback.
#pragma once

#include "dovet/dvproject.h"

#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>

class wxWindow;

class dvAutoSaveItem;
class dvAutoSaveRegistry;
class dvCustomObject;
class dvDocument;
class dvDocumentData;
class dvProjectManager;
class dvThumbnailBundle;
class dvView;

/// The storage of one project. Abstract, no data members: state lives in the
/// project and the files. Owned by its project: giving the project another
/// storage deletes the old one; the project calls CleanUpProject (possibly
/// twice: on Close and from its destructor) and then deletes the storage.
class dvProjectStorage : public wxObject
{
public:
    dvProjectStorage() = default;

    virtual dvProjectStorage* Clone() = 0;
    virtual bool IsFileBasedStorage() const = 0;
    virtual bool IsSingleFileBasedStorage() const;
    virtual bool NewProject(dvProjectManager* manager, dvProject* project, const wxString& fileName,
                            dvDocumentData* data) = 0;
    virtual bool OpenProject(dvProjectManager* manager, dvProject* project, const wxString& fileName,
                             dvProject::dvProjectFailureReason& reason) = 0;
    virtual bool CleanUpProject(dvProjectManager* manager, dvProject* project) = 0;
    virtual bool SaveProject(dvProjectManager* manager, dvProject* project, int flags) = 0;
    virtual bool SaveProjectIfModified(dvProjectManager* manager, dvProject* project, bool prompt) = 0;
    virtual bool CancelProjectIndexChanges(dvProjectManager* manager, dvProject* project) = 0;
    virtual bool SaveProjectAs(dvProjectManager* manager, dvProject* project) = 0;
    virtual bool CanAutoSaveProjects(dvProjectManager* manager);
    virtual bool AutoSaveProject(dvProjectManager* manager, dvProject* project);
    virtual dvDocument* OpenDocument(dvProjectManager* manager, dvProject* project,
                                     const wxString& name) = 0;
    virtual bool ReadDocument(dvProjectManager* manager, dvProject* project, dvDocument* doc) = 0;
    virtual bool SaveDocument(dvProjectManager* manager, dvProject* project, dvDocument* doc,
                              int flags) = 0;
    virtual bool InitializeNewDocument(dvProjectManager* manager, dvProject* project, dvDocument* doc,
                                       int flags, dvDocumentData* data) = 0;
    /// With flag 4, asks for a title ("Please enter a title for this
    /// document."); an empty answer (or cancelling) gives false.
    virtual bool NewDocumentPrompt(dvProjectManager* manager, dvProject* project, dvDocument* doc,
                                   wxWindow* parent, int flags, dvDocumentData* data);
    virtual bool RecordNewObject(dvProjectManager* manager, dvProject* project, dvDocument* doc) = 0;
    virtual bool UnrecordNewObject(dvProjectManager* manager, dvProject* project, dvDocument* doc) = 0;
    virtual bool ScheduleObjectForDeletion(dvProjectManager* manager, dvProject* project,
                                           dvDocument* doc) = 0;
    virtual bool UnscheduleObjectForDeletion(dvProjectManager* manager, dvProject* project,
                                             dvDocument* doc) = 0;
    virtual bool PurgeDeletingObjects(dvProject* project, dvDocument* doc) = 0;
    virtual wxString GetUniqueIdentifier(dvProjectManager* manager, dvProject* project,
                                         dvDocument* doc) = 0;
    virtual bool LoadCustomObject(dvProject* project, dvCustomObject* object,
                                  const dvStorageContext& context) = 0;
    virtual bool SaveCustomObject(dvProject* project, dvCustomObject* object,
                                  const dvStorageContext& context) = 0;
    virtual bool DeleteCustomObject(dvProject* project, dvCustomObject* object,
                                    const dvStorageContext& context) = 0;
    virtual bool CustomObjectExists(dvProject* project, dvCustomObject* object,
                                    const dvStorageContext& context) = 0;
    virtual dvStorageContext GetStorageContext(dvProject* project, dvStorageContextType type) const = 0;
    virtual bool GetChildren(dvProject* project, dvDocument* doc, wxArrayString& names) = 0;
    virtual bool SupportsThumbnails(dvProjectManager* manager, dvProject* project) = 0;
    virtual bool GetThumbnailBundle(dvProjectManager* manager, dvProject* project, dvDocument* doc,
                                    dvThumbnailBundle& bundle, int flags) = 0;
    virtual bool StoreThumbnailBundle(dvProjectManager* manager, dvProject* project, dvDocument* doc,
                                      const dvThumbnailBundle& bundle, int flags) = 0;
    virtual bool RenameOnTitleChange(dvView* view, const wxString& newFileName);
    virtual bool Compact(dvProjectManager* manager, dvProject* project);
    virtual bool SaveMemoData(dvProject* project);

private:
    wxDECLARE_ABSTRACT_CLASS(dvProjectStorage);
    wxDECLARE_NO_COPY_CLASS(dvProjectStorage);
};

/// Chooses a storage by the lower-cased extension of a project file's name
/// and recovers auto-saved work of its form. Handlers live in the registry of
/// dvProject, which owns them.
class dvProjectStorageHandler : public wxObject
{
public:
    /// One extension (stored as given: use lower case).
    explicit dvProjectStorageHandler(const wxString& extension = wxEmptyString);
    explicit dvProjectStorageHandler(const wxArrayString& extensions);

    const wxArrayString& GetExtensions() const { return m_extensions; }

    /// Whether the lower-cased extension of the file name is listed.
    virtual bool HandlesProject(const wxString& fileName);
    virtual dvProjectStorage* CreateProjectStorage(const wxString& fileName, dvProject* project) = 0;
    virtual bool CanRecoverProject(const wxString& fileName) = 0;
    virtual bool RecoverProject(dvProjectManager* manager, const dvAutoSaveItem& item,
                                dvAutoSaveRegistry& registry) = 0;
    virtual bool RecoverRelocatedProject(dvProjectManager* manager, const dvAutoSaveItem& item,
                                         dvAutoSaveRegistry& registry) = 0;

protected:
    wxArrayString m_extensions;

private:
    wxDECLARE_ABSTRACT_CLASS(dvProjectStorageHandler);
    wxDECLARE_NO_COPY_CLASS(dvProjectStorageHandler);
};

/// The folder storage: an index file beside one file per document. Not
/// built yet: it is the fallback the manager installs when no handler claims
/// a file, and every operation that would touch the disk answers false.
class dvProjectFileStorage : public dvProjectStorage
{
public:
    dvProjectFileStorage() = default;

    dvProjectStorage* Clone() override;
    bool IsFileBasedStorage() const override;
    bool NewProject(dvProjectManager* manager, dvProject* project, const wxString& fileName,
                    dvDocumentData* data) override;
    bool OpenProject(dvProjectManager* manager, dvProject* project, const wxString& fileName,
                     dvProject::dvProjectFailureReason& reason) override;
    bool CleanUpProject(dvProjectManager* manager, dvProject* project) override;
    bool SaveProject(dvProjectManager* manager, dvProject* project, int flags) override;
    bool SaveProjectIfModified(dvProjectManager* manager, dvProject* project, bool prompt) override;
    bool CancelProjectIndexChanges(dvProjectManager* manager, dvProject* project) override;
    bool SaveProjectAs(dvProjectManager* manager, dvProject* project) override;
    dvDocument* OpenDocument(dvProjectManager* manager, dvProject* project,
                             const wxString& name) override;
    bool ReadDocument(dvProjectManager* manager, dvProject* project, dvDocument* doc) override;
    bool SaveDocument(dvProjectManager* manager, dvProject* project, dvDocument* doc,
                      int flags) override;
    bool InitializeNewDocument(dvProjectManager* manager, dvProject* project, dvDocument* doc,
                               int flags, dvDocumentData* data) override;
    bool RecordNewObject(dvProjectManager* manager, dvProject* project, dvDocument* doc) override;
    bool UnrecordNewObject(dvProjectManager* manager, dvProject* project, dvDocument* doc) override;
    bool ScheduleObjectForDeletion(dvProjectManager* manager, dvProject* project,
                                   dvDocument* doc) override;
    bool UnscheduleObjectForDeletion(dvProjectManager* manager, dvProject* project,
                                     dvDocument* doc) override;
    bool PurgeDeletingObjects(dvProject* project, dvDocument* doc) override;
    wxString GetUniqueIdentifier(dvProjectManager* manager, dvProject* project,
                                 dvDocument* doc) override;
    bool LoadCustomObject(dvProject* project, dvCustomObject* object,
                          const dvStorageContext& context) override;
    bool SaveCustomObject(dvProject* project, dvCustomObject* object,
                          const dvStorageContext& context) override;
    bool DeleteCustomObject(dvProject* project, dvCustomObject* object,
                            const dvStorageContext& context) override;
    bool CustomObjectExists(dvProject* project, dvCustomObject* object,
                            const dvStorageContext& context) override;
    dvStorageContext GetStorageContext(dvProject* project, dvStorageContextType type) const override;
    bool GetChildren(dvProject* project, dvDocument* doc, wxArrayString& names) override;
    bool SupportsThumbnails(dvProjectManager* manager, dvProject* project) override;
    bool GetThumbnailBundle(dvProjectManager* manager, dvProject* project, dvDocument* doc,
                            dvThumbnailBundle& bundle, int flags) override;
    bool StoreThumbnailBundle(dvProjectManager* manager, dvProject* project, dvDocument* doc,
                              const dvThumbnailBundle& bundle, int flags) override;

private:
    wxDECLARE_DYNAMIC_CLASS(dvProjectFileStorage);
    wxDECLARE_NO_COPY_CLASS(dvProjectFileStorage);
};
