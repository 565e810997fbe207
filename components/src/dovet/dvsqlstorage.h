// The SQLite project file: a project kept in one SQLite database with the
// project index, the book-level data, one row per document and the twin
// auto-save tables; its storage back-end, its handler and its metadata row.
#pragma once

#include "dovet/dvstorage.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class wxInputStream;
class wxSQLite3Database;
class dvSQLiteDatabase;

/// The metadata row "Current" of ProjectVariables, in memory. The fields
/// carry the names of the columns they fill.
class dvSQLMetaData
{
public:
    dvSQLMetaData() { Init(); }
    dvSQLMetaData(const dvSQLMetaData& other) { Copy(other); }
    dvSQLMetaData& operator=(const dvSQLMetaData& other)
    {
        if (this != &other)
            Copy(other);
        return *this;
    }

    /// Version 0, no auto-save data, empty times and lists.
    void Init();
    void Copy(const dvSQLMetaData& other);

    /// The items joined with "|" (no separator after the last one; an empty
    /// list gives an empty text). An item that itself holds "|" cannot be
    /// told apart from two items when read back, so it is left out (and
    /// logged): splitting it would name other rows.
    static wxString ArrayToString(const wxArrayString& items);
    /// Appends the "|"-separated items of the text (none for an empty text).
    static void StringToArray(const wxString& text, wxArrayString& items);

    float DbFormatVersion;
    bool HasAutoSave;
    wxString LastSaveTime;
    wxString LastAutoSaveTime;
    wxArrayString AutoSaveAddedObjects;
    wxArrayString AutoSaveDeletedObjects;
};

/// The storage of a project kept in one SQLite file ("*.kovel").
///
/// The connection is owned; it exists from a successful NewProject or
/// OpenProject until CleanUpProject, and is dropped whenever an open fails.
/// It is opened with SQLite's defences for files of unknown origin, and the
/// file's schema is checked before anything in it is read.
///
/// Writing: every operation that changes the file runs in one transaction
/// (BEGIN IMMEDIATE ... COMMIT): a whole project save, a document save, a
/// cancel of structure changes. Nested operations join the transaction that
/// is already open. A statement that fails rolls the whole transaction back,
/// puts the project's lists and modified flags back as they were, and the
/// operation reports failure. SQLite's default rollback journal and
/// synchronous setting are kept, and the project file is never replaced by
/// renaming while a connection is open on it.
///
/// The project's add and delete lists hold row keys (a document's id as
/// "%ld", or a custom object's id), never file names.
class dvProjectSQLStorage : public dvProjectStorage
{
public:
    dvProjectSQLStorage() = default;
    ~dvProjectSQLStorage() override;

    // --- dvProjectStorage ------------------------------------------------------

    dvProjectStorage* Clone() override;
    bool IsFileBasedStorage() const override { return false; }
    bool IsSingleFileBasedStorage() const override { return false; }
    /// Creates the file with its tables, an empty index and the metadata
    /// row, in one transaction, so that a project that is never saved still
    /// opens. Refuses (with a logged error) to replace a file that already
    /// exists at the path: a caller that means to replace one removes it
    /// first.
    bool NewProject(dvProjectManager* manager, dvProject* project, const wxString& fileName,
                    dvDocumentData* data) override;
    bool OpenProject(dvProjectManager* manager, dvProject* project, const wxString& fileName,
                     dvProject::dvProjectFailureReason& reason) override;
    bool CleanUpProject(dvProjectManager* manager, dvProject* project) override;
    bool SaveProject(dvProjectManager* manager, dvProject* project, int flags) override;
    bool SaveProjectIfModified(dvProjectManager* manager, dvProject* project, bool prompt) override;
    bool CancelProjectIndexChanges(dvProjectManager* manager, dvProject* project) override;
    /// Asks for the new file's name, then SaveProjectAs with it.
    bool SaveProjectAs(dvProjectManager* manager, dvProject* project) override;
    /// Puts the project into the file at path, which it then lives in: the
    /// file as last saved is copied there (with SQLite's online backup) and
    /// the unsaved changes are saved into the new file only, so the old file
    /// keeps its last saved state.
    bool SaveProjectAs(dvProjectManager* manager, dvProject* project, const wxString& path);
    bool CanAutoSaveProjects(dvProjectManager*) override { return true; }
    bool AutoSaveProject(dvProjectManager* manager, dvProject* project) override;
    dvDocument* OpenDocument(dvProjectManager*, dvProject*, const wxString&) override { return nullptr; }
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
    /// "ProjectObjectsAutoSave" for the auto-save context, "ProjectObjects"
    /// for every other.
    dvStorageContext GetStorageContext(dvProject* project, dvStorageContextType type) const override;
    bool GetChildren(dvProject* project, dvDocument* doc, wxArrayString& names) override;
    bool SupportsThumbnails(dvProjectManager*, dvProject*) override { return true; }
    bool GetThumbnailBundle(dvProjectManager* manager, dvProject* project, dvDocument* doc,
                            dvThumbnailBundle& bundle, int flags) override;
    bool StoreThumbnailBundle(dvProjectManager* manager, dvProject* project, dvDocument* doc,
                              const dvThumbnailBundle& bundle, int flags) override;
    bool RenameOnTitleChange(dvView*, const wxString&) override { return false; }
    bool Compact(dvProjectManager* manager, dvProject* project) override;
    /// Writes the "memo" row when the project keeps memo data that changed.
    /// True when there was nothing to write or the row was written.
    bool SaveMemoData(dvProject* project) override;

    // --- Documents ---------------------------------------------------------------

    bool SaveDocumentsAs(dvDocument*, const wxString&, const wxString&) { return true; }
    bool SaveAs(dvDocument*, const wxString&, const wxString&) { return false; }

    /// The row key of a document: its id written with "%ld" (empty for none).
    wxString GetDocumentKey(const dvDocument* doc) const;
    wxString GetDocumentKey(long id) const;

    // --- The file ----------------------------------------------------------------

    /// Creates the database file (at the project's temporary editing file
    /// when it has one) with its five tables. Refuses to replace an existing
    /// project file; an old temporary editing copy is removed.
    bool InitialiseDatabase(dvProject* project, const wxString& path);
    bool CreateMetaDataTable(dvProject* project);
    /// Whether the file has the tables of a project file, with their columns
    /// in order, and nothing that would run on its own when rows change (no
    /// triggers, no indexes of its own on those tables). Logs what is wrong.
    bool CheckSchema();

    // --- Rows ----------------------------------------------------------------------
    // Table names must be the fixed names of the project file; every value is
    // bound. Without a connection every operation answers false.

    bool HasTable(const wxString& table) const;
    bool RowExists(const wxString& table, const wxString& id, long long* rowId = nullptr);
    long long FindRowId(const wxString& table, const wxString& id);
    bool InsertRow(const wxString& table, const wxString& id, const wxString& parentId,
                   const wxString& dataType, const wxString& title, const unsigned char* data,
                   int length);
    bool UpdateRow(const wxString& table, const wxString& id, const wxString& parentId,
                   const wxString& dataType, const wxString& title, const unsigned char* data,
                   int length, bool updateData);
    /// Updates the row when it exists, otherwise inserts it.
    bool WriteRow(const wxString& table, const wxString& id, const wxString& parentId,
                  const wxString& dataType, const wxString& title, const unsigned char* data,
                  size_t length);
    /// Deletes the row; false when there is no connection or no such row.
    bool DeleteDocumentObject(const wxString& table, const wxString& id);

    // --- Metadata ------------------------------------------------------------------

    bool LoadMetaData(dvProject* project, dvSQLMetaData& metaData);
    bool SaveMetaData(dvProject* project, const dvSQLMetaData& metaData);
    void FillMetaData(dvProject* project, dvSQLMetaData& metaData, bool autoSave);

    // --- Saving ----------------------------------------------------------------------

    /// Writes the "index" row of ProjectIndex; only when it was written are
    /// the deleted rows purged, the add list emptied and the index marked
    /// saved.
    bool SaveIndex(dvProject* project);
    /// Writes the "index" row (index and project data in one blob) into the
    /// table. True only when the row was written.
    bool DoSaveIndex(dvProject* project, const wxString& table, bool autoSave, bool unused = false);
    bool DoSaveDocument(dvProjectManager* manager, dvProject* project, dvDocument* doc,
                        const wxString& table, int flags);

    // --- Auto-save data --------------------------------------------------------------

    bool ClearAutoSaveData(dvProject* project);
    /// After the metadata was loaded on open: offers to recover auto-saved
    /// work. False when the user chose Cancel (or nobody could answer).
    bool RecoverFromAutoSaveData(dvProject* project);
    bool RestoreAutoSaveIndex();
    bool RestoreAutoSaveDocuments();

    // --- Temporary editing location ---------------------------------------------------

    /// Puts the temporary editing copy back at the project's own location.
    bool CopyFromTemporaryFileIfNecessary(dvProject* project, bool removeTemp);

    // --- Access --------------------------------------------------------------------------

    wxSQLite3Database* GetDatabase() const;
    const dvSQLMetaData& GetMetaData() const { return m_metaData; }
    dvSQLMetaData& GetMetaData() { return m_metaData; }
    /// Whether a transaction of this storage is open on the connection.
    bool InTransaction() const { return m_transactionDepth > 0; }

private:
    friend class dvSQLTransaction;

    /// Closes and deletes the connection.
    void CloseDatabase();
    /// Opens the file with the defences; false (connection deleted) when
    /// that fails.
    bool OpenDatabase(const wxString& path);
    /// False when nothing may be written now: no connection, or the
    /// transaction of this save was lost (SQLite rolls a transaction back by
    /// itself after some errors; statements after that must not commit on
    /// their own).
    bool CanWrite();
    /// Records a failed write: the transaction it belongs to must not commit.
    bool WriteFailed();
    /// Writes the empty index and the metadata row of a new file.
    bool WriteInitialRows(dvProject* project);
    /// Looks a row up: 1 found (rowId set), 0 no such row, -1 the query
    /// failed (a damaged file), which must not pass for a missing row.
    int FindRow(const wxString& table, const wxString& id, long long& rowId);
    /// Reads the index and the project data from the "index" row.
    bool ReadIndexRow(dvProject* project, long long rowId);
    bool MemoNeedsWriting(dvProject* project);
    bool WriteMemoRow(dvProject* project);
    /// Whether either auto-save table holds a row.
    bool HasAutoSaveRows();
    bool PurgeRows(dvProject* project, dvDocument* doc);
    bool DeleteListedRows(const wxArrayString& keys, bool autoSaveTableToo);
    bool ShouldKeepBooks(dvDocument* doc) const;

    dvSQLiteDatabase* m_db = nullptr;
    dvSQLMetaData m_metaData;
    int m_transactionDepth = 0;
    bool m_transactionFailed = false;

    wxDECLARE_DYNAMIC_CLASS(dvProjectSQLStorage);
    wxDECLARE_NO_COPY_CLASS(dvProjectSQLStorage);
};

/// Chooses the SQLite storage for the extensions it lists (lower case).
class dvProjectSQLStorageHandler : public dvProjectStorageHandler
{
public:
    explicit dvProjectSQLStorageHandler(const wxString& extension = wxEmptyString)
        : dvProjectStorageHandler(extension)
    {
    }
    explicit dvProjectSQLStorageHandler(const wxArrayString& extensions)
        : dvProjectStorageHandler(extensions)
    {
    }

    dvProjectStorage* CreateProjectStorage(const wxString& fileName, dvProject* project) override;
    bool CanRecoverProject(const wxString& fileName) override { return HandlesProject(fileName); }
    bool RecoverProject(dvProjectManager* manager, const dvAutoSaveItem& item,
                        dvAutoSaveRegistry& registry) override;
    bool RecoverRelocatedProject(dvProjectManager* manager, const dvAutoSaveItem& item,
                                 dvAutoSaveRegistry& registry) override;

private:
    wxDECLARE_DYNAMIC_CLASS(dvProjectSQLStorageHandler);
    wxDECLARE_NO_COPY_CLASS(dvProjectSQLStorageHandler);
};
