// One open project: its two document trees, project attributes, modified
// state, add and delete lists, storage back-end and the project index in its
// binary and XML forms; and the registry of storage handlers.
#pragma once

#include "dovet/dvdocument.h"
#include "dovet/dvfilelock.h"

#include <wx/cmdproc.h>
#include <wx/datetime.h>
#include <wx/list.h>
#include <wx/longlong.h>
#include <wx/object.h>

class wxDataOutputStream;
class wxInputStream;
class wxMBConv;
class wxOutputStream;
class wxXmlNode;

class dvProjectStorage;
class dvProjectStorageHandler;
class dvProjectTemplate;
class dvView;

WX_DECLARE_LIST(dvProjectStorageHandler, dvProjectStorageHandlerList);

/// Kinds of storage context (dvProject::GetStorageContext): 0 and 1 name the
/// saved place of a project's custom objects, 2 the auto-save place.
enum dvStorageContextType
{
    dvSTORAGE_CONTEXT_DEFAULT = 0,
    dvSTORAGE_CONTEXT_SAVED = 1,
    dvSTORAGE_CONTEXT_AUTOSAVE = 2
};

/// Where a storage back-end keeps a document's extra objects: the project and
/// a location (a table of the SQLite file, a folder of the folder form).
class dvStorageContext : public wxObject
{
public:
    dvStorageContext(dvProject* project = nullptr, const wxString& location = wxEmptyString)
        : m_project(project), m_location(location)
    {
    }

    dvProject* GetProject() const { return m_project; }
    const wxString& GetLocation() const { return m_location; }

private:
    dvProject* m_project;
    wxString m_location;

    wxDECLARE_DYNAMIC_CLASS(dvStorageContext);
};

/// One entry of a project's client data store: an owned object, keyed by a
/// class.
class dvProjectClientData : public wxObject
{
public:
    dvProjectClientData(wxClassInfo* classInfo = nullptr, wxObject* object = nullptr)
        : m_object(object), m_classInfo(classInfo)
    {
    }
    ~dvProjectClientData() override;

    wxObject* GetObject() const { return m_object; }
    /// Deletes the old object when it differs from the new one.
    void SetObject(wxObject* object);
    wxClassInfo* GetClassInfo() const { return m_classInfo; }

private:
    wxObject* m_object;
    wxClassInfo* m_classInfo;

    wxDECLARE_NO_COPY_CLASS(dvProjectClientData);
};

WX_DECLARE_LIST(dvProjectClientData, dvProjectClientDataList);

/// Lets other parts of the system hang one object per class on a project.
/// The store owns the objects.
class dvProjectClientDataStore : public wxObject
{
public:
    dvProjectClientDataStore() = default;
    ~dvProjectClientDataStore() override;

    wxObject* GetClientData(wxClassInfo* classInfo) const;
    /// Replaces (deleting the previous object unless it is the same one) or
    /// adds the entry for the class.
    void SetClientData(wxClassInfo* classInfo, wxObject* object);
    /// Removes the entry and deletes its object; false when there is none.
    bool DestroyClientData(wxClassInfo* classInfo);
    void Clear();

private:
    dvProjectClientDataList m_entries;

    wxDECLARE_NO_COPY_CLASS(dvProjectClientDataStore);
};

/// One open project.
///
/// Ownership: the project owns its two root nodes (and so both trees), its
/// storage and its command processor. A successful Close() deletes the
/// project itself; the caller must not use it afterwards.
class dvProject : public wxObject
{
public:
    /// Why opening a project failed (filled in by OpenIndex and the storage's
    /// OpenProject).
    enum dvProjectFailureReason
    {
        dvProjectFailureNone = 0,       ///< none recorded: the file may be damaged
        dvProjectFailureCancelled = 1,  ///< cancelled; no further message
        dvProjectFailureIndex = 2,      ///< the index names what only a newer version knows
        dvProjectFailureRecords = 3     ///< the file's records (the index among them) are damaged
    };

    dvProject();
    ~dvProject() override;

    // --- Virtual operations, in slot order ---------------------------------

    virtual bool InitProject();
    virtual bool AddView(dvView* view);
    virtual bool RemoveView(dvView* view);
    virtual bool ClearAllDocuments();
    virtual bool ClearAllData();
    virtual bool ClearAllViews();
    /// Writes the whole binary index.
    virtual bool SaveIndex(wxOutputStream& stream, wxDataOutputStream& data);
    /// Writes one document record and those of its subtree.
    virtual bool SaveIndex(dvDocument* document, wxOutputStream& stream, wxDataOutputStream& data);
    virtual bool OpenIndex(const wxString& filename, dvProjectFailureReason& reason);
    virtual bool ReadIndexXML(wxInputStream& stream);
    virtual bool SaveIndexXML(wxOutputStream& stream);
    virtual bool Compact(wxULongLongNative& before, wxULongLongNative& after);
    virtual bool ReadIndexBinary(wxInputStream& stream);
    virtual bool EnumerateAttributes(dvVariantArray& attributes);
    virtual bool RecogniseAttribute(const wxVariant& variant);
    virtual bool SaveModified(bool prompt);
    virtual bool Save(int flags);
    virtual bool SaveAs();
    virtual bool CanSaveProjectData();
    virtual bool SaveProjectData(wxOutputStream& stream);
    virtual bool LoadProjectData(wxInputStream& stream);
    virtual bool CanSaveMemoData();
    virtual bool MemoDataChanged();
    virtual bool SaveMemoData(wxOutputStream& stream);
    virtual bool LoadMemoData(wxInputStream& stream);
    virtual bool SaveMemoDataNow();
    virtual bool PromptToSave();
    virtual bool Close(bool force);
    virtual bool CancelProjectIndexChanges();
    virtual bool ExportHTML();
    virtual bool SaveDocuments(int flags);
    virtual bool SaveDocuments(dvDocument* document, int flags);
    virtual bool ResaveAll();
    virtual bool ResaveAll(dvDocument* document);
    virtual bool Clean(const wxArrayString& keepExtensions, wxWindow* parent);
    virtual bool Clean(wxWindow* parent);
    virtual bool ViewProjectProperties(wxWindow* parent);
    virtual bool CanViewProjectProperties();
    virtual void OnNewProject();
    virtual bool InitNewProject(const wxString& filename, dvDocumentData* data);
    virtual bool DisplayProject();
    virtual void OnDeleteDocument(dvDocument* document);
    virtual void OnModifyStructure();
    virtual dvDocument* FindDocumentForFilename(const wxString& filename);
    virtual dvDocument* FindDocumentForFilename(dvDocument* document, const wxString& filename);
    virtual dvDocument* FindDocumentForTitle(const wxString& title, bool recursive);
    virtual dvDocument* FindDocumentForTitle(int level, dvDocument* document, const wxString& title,
                                             bool recursive);
    virtual dvDocument* FindDocumentForId(long id);
    virtual bool FindModifiedDocuments(dvDocumentPtrArray& documents, bool promptingOnly);
    virtual bool AddFilesToDocument(dvDocument* document, const wxArrayString& files);
    virtual bool RecoverFiles(const wxArrayString& files);
    virtual void AppendToAddList(const wxString& path);
    virtual void RemoveFromAddList(const wxString& path);
    virtual void AppendToDeleteList(const wxString& path);
    virtual void RemoveFromDeleteList(const wxString& path);
    virtual bool PurgeDeletingObjects(dvDocument* document);
    virtual void ClearAddList();
    virtual void ClearDeleteList();
    /// Deletes every listed file. Only for storages whose lists hold file
    /// paths: never call these on an SQL project (its lists hold row keys).
    virtual bool RemoveAddedFiles();
    virtual bool RemoveDeletedFiles();
    virtual bool CreateSpecialDocuments();
    virtual void RefreshProjectTitle();
    virtual bool PerformVersionCheck();
    virtual void GetDocumentOrdering(wxArrayInt& ids);
    virtual void SetFilename(const wxString& filename);
    virtual wxString GetFilename() const;
    virtual void SetTitle(const wxString& title);
    virtual wxString GetTitle() const;
    virtual void SetAuthor(const wxString& author);
    virtual wxString GetAuthor() const;
    virtual void SetDescription(const wxString& description);
    virtual wxString GetDescription() const;
    virtual wxString GetProjectName() const;
    virtual dvDocument* GetProjectRootNode() const;
    virtual void SetProjectRootNode(dvDocument* node);
    virtual dvDocument* GetDataRootNode() const;
    virtual void SetDataRootNode(dvDocument* node);
    virtual bool IsProjectNamed() const;
    virtual void SetProjectNamed(bool named);
    virtual bool IsModified() const;
    virtual bool IsIndexModified() const;
    virtual bool IsContentModified() const;
    virtual void SetIndexModified(bool modified, bool refresh = true);
    virtual void SetContentModified(bool modified, bool refresh = true);
    virtual void SetAllModified(bool modified, bool refresh = true);
    virtual bool CheckResetContentModified();
    virtual bool IsSingleFileBasedStorage() const;
    virtual bool IsClosing() const;
    virtual void SetClosing(bool closing);
    virtual bool ToBeDeleted(const wxString& name);
    virtual wxString GetCurrentHTMLFilename() const;
    virtual void SetCurrentHTMLFilename(const wxString& filename);
    virtual int GetFileFormat() const;
    virtual void SetFileFormat(int format);
    virtual wxString GetXmlEncoding() const;
    virtual void SetXmlEncoding(const wxString& encoding);
    virtual dvStorageContext GetStorageContext(dvStorageContextType type);
    virtual dvProjectTemplate* GetTemplate() const;
    virtual void SetTemplate(dvProjectTemplate* projectTemplate);
    virtual void SetReadOnly(bool readOnly);
    virtual dvDocument* CreateRootNode();
    virtual dvDocument* CreateDataRootNode();
    virtual wxString GetProjectFolder() const;
    virtual wxString GetFullPath(const wxString& path) const;
    virtual wxString GetHTMLPath() const;
    virtual void SetHTMLPath(const wxString& path);
    virtual wxString GenerateDocumentFilename(const wxString& prefix, const wxString& extension);
    virtual wxString GenerateHTMLFilename(const wxString& prefix, const wxString& extension);
    virtual wxString GenerateDocumentId();
    virtual wxString GenerateHTMLId();
    virtual void ResetHTMLId();
    virtual bool ExportHTMLOutputIndex(const wxString& folder);
    virtual bool ExportHTMLOutputToolbarHeader(const wxString& folder);
    virtual bool ExportHTMLOutputToolbarFooter(const wxString& folder);
    virtual bool ExportHTMLOutputFrontPage(const wxString& folder);
    virtual bool ExportHTMLGenerateNotes(const wxString& folder);
    /// Documents in both trees, both root nodes included.
    virtual int GetCount();
    virtual void CountDocuments(dvDocument* document, int& count);
    virtual bool SortByTitle(dvDocument* document, bool all, bool ascending);
    /// A new document of the type through the manager's templates; null for
    /// a type no template knows.
    virtual dvDocument* CreateDocumentFromType(const wxString& type);
    virtual wxCommandProcessor* CreateCommandProcessor();
    virtual void NotifyFileWritten();
    virtual void NotifyCombinedSave();

    // --- XML index helpers ---------------------------------------------------

    bool WriteXMLProjectAttributes(wxOutputStream& stream, wxMBConv& convMem, wxMBConv& convFile,
                                   int indent);
    bool WriteXMLDocuments(wxOutputStream& stream, wxMBConv& convMem, wxMBConv& convFile,
                           dvDocument* document, int indent);
    bool WriteXMLAttribute(wxOutputStream& stream, wxMBConv& convMem, wxMBConv& convFile,
                           const wxVariant& value, int indent);
    bool ReadXMLProjectAttributes(wxXmlNode* node);
    bool ReadXMLDocuments(wxXmlNode* node, dvDocument* parent, bool isData);
    bool ReadXMLAttribute(wxXmlNode* node, wxVariant& value);
    static bool HasParam(wxXmlNode* node, const wxString& name);
    static wxXmlNode* GetParamNode(wxXmlNode* node, const wxString& name);
    static wxString GetNodeContent(wxXmlNode* node);
    static wxString GetParamValue(wxXmlNode* node, const wxString& name);
    static wxString GetText(wxXmlNode* node, const wxString& name = wxEmptyString);

    // --- Non-virtual operations -----------------------------------------------

    void AddIdentifierSymbol(const wxString& symbol) { m_identifierSymbols.Add(symbol); }
    const wxArrayString& GetIdentifierSymbols() const { return m_identifierSymbols; }

    /// Increments the name counter and returns the new value.
    long AllocateNewId() { return ++m_nameCounter; }
    long GetNameCounter() const { return m_nameCounter; }

    void Freeze() { ++m_freezeCount; }
    void Thaw()
    {
        if (m_freezeCount > 0)
            --m_freezeCount;
    }
    bool IsFrozen() const { return m_freezeCount > 0; }

    /// Deletes the previous storage when it is a different object and takes
    /// ownership of the new one.
    void SetProjectStorage(dvProjectStorage* storage);
    dvProjectStorage* GetProjectStorage() const { return m_storage; }

    const wxString& GetTempFilename() const { return m_tempFilename; }
    void SetTempFilename(const wxString& filename) { m_tempFilename = filename; }

    const wxArrayString& GetAddList() const { return m_addList; }
    const wxArrayString& GetDeleteList() const { return m_deleteList; }

    dvProjectClientDataStore& GetClientDataStore() { return m_clientData; }
    wxObject* GetClientData(wxClassInfo* classInfo) const { return m_clientData.GetClientData(classInfo); }
    void SetClientData(wxClassInfo* classInfo, wxObject* object) { m_clientData.SetClientData(classInfo, object); }
    bool DestroyClientData(wxClassInfo* classInfo) { return m_clientData.DestroyClientData(classInfo); }

    long GetLastAutoSavedTime() const { return m_lastAutoSavedTime; }
    void SetLastAutoSavedTime(long seconds) { m_lastAutoSavedTime = seconds; }
    long GetLastModified() const { return m_lastModified; }

    const wxDateTime& GetProjectFileLastWritten() const { return m_projectFileLastWritten; }
    void SetProjectFileLastWritten(const wxDateTime& when) { m_projectFileLastWritten = when; }
    bool GetProjectFileWritten() const { return m_projectFileWritten; }
    void SetProjectFileWritten(bool written) { m_projectFileWritten = written; }

    bool IsReadOnly() const { return m_readOnly; }

    /// Settles, before a project file is opened, whether it can be written.
    /// When this project is writable but the file (or its folder) is not,
    /// asks "This %s file is read-only. Do you still want to open it?": Yes
    /// makes the project read-only, No (or nobody to ask) answers false.
    /// True at once for a read-only project or a file that does not exist.
    bool ConfirmReadOnlyFile(const wxString& filename);

    /// Whether the last failed ReadIndexBinary() met an index that is whole
    /// but names a document kind this version does not know, as one written
    /// by a newer version does (rather than a damaged index).
    bool IsIndexFromNewerVersion() const { return m_indexFromNewerVersion; }

    const wxDateTime& GetFileTimeStampWhenCopied() const { return m_fileTimeStampWhenCopied; }
    void SetFileTimeStampWhenCopied(const wxDateTime& when) { m_fileTimeStampWhenCopied = when; }

    wxFileLockInfo& GetFileLockInfo() { return m_fileLockInfo; }
    const wxFileLockInfo& GetFileLockInfo() const { return m_fileLockInfo; }

    wxCommandProcessor* GetCommandProcessor() const { return m_commandProcessor; }

    /// The file name part of the path, without its extension when asked.
    static wxString MakeNameFromFileName(const wxString& path, bool stripExtension);

    // --- Storage handler registry (owns the handlers) ----------------------------

    static void AddHandler(dvProjectStorageHandler* handler);
    static void InsertHandler(dvProjectStorageHandler* handler);
    /// Takes the handler out of the registry and deletes it.
    static bool RemoveHandler(dvProjectStorageHandler* handler);
    static dvProjectStorageHandler* FindHandler(const wxString& filename);
    static void CleanUpHandlers();
    static dvProjectStorageHandlerList& GetHandlers() { return sm_handlers; }

protected:
    wxString m_filename;
    wxString m_tempFilename;
    wxString m_title;
    wxString m_author;
    int m_fileFormat;
    wxArrayString m_identifierSymbols;
    wxString m_xmlEncoding;
    wxString m_description;
    wxString m_htmlPath;
    dvDocument* m_projectRootNode = nullptr;
    dvDocument* m_dataRootNode = nullptr;
    bool m_indexModified = false;
    bool m_contentModified = false;
    bool m_projectNamed = false;
    wxArrayString m_addList;
    wxArrayString m_deleteList;
    bool m_closing = false;
    int m_freezeCount = 0;
    long m_nameCounter = 1;
    long m_htmlIdCounter = 0;
    wxString m_currentHTMLFilename;
    dvProjectClientDataStore m_clientData;
    long m_lastAutoSavedTime;
    long m_lastModified = 0;
    wxDateTime m_projectFileLastWritten;
    bool m_projectFileWritten = false;
    dvProjectStorage* m_storage = nullptr;
    dvProjectTemplate* m_template = nullptr;
    bool m_readOnly = false;
    bool m_indexFromNewerVersion = false;
    wxDateTime m_fileTimeStampWhenCopied;
    wxFileLockInfo m_fileLockInfo;
    wxCommandProcessor* m_commandProcessor = nullptr;

    static dvProjectStorageHandlerList sm_handlers;

private:
    wxDECLARE_DYNAMIC_CLASS(dvProject);
    wxDECLARE_NO_COPY_CLASS(dvProject);
};
