// The document: one item of a project's tree (a book section, an image, a
// folder, a project's own root), with its index attributes, titles, modified
// state, loading and saving through the project's storage, copies and the
// tree and membership operations.
#pragma once

#include "dovet/dvvariantarray.h"

#include <wx/arrstr.h>
#include <wx/cmdproc.h>
#include <wx/datetime.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/list.h>
#include <wx/object.h>
#include <wx/string.h>

class wxInputStream;
class wxMenu;
class wxOutputStream;
class wxRichTextStyleSheet;
class wxTextOutputStream;
class wxWindow;

class dvDocument;
class dvDocumentTemplate;
class dvNavigatorItem;
class dvProject;
class dvStorageContext;
class dvThumbnailBundle;
class dvView;

/// The ordered children of a document. Not owning: documents are destroyed
/// only through dvDocument::DeleteDocument, children first.
WX_DECLARE_LIST(dvDocument, dvDocumentList);

/// A non-owning array of document pointers: lists of documents to save,
/// discard, search or select.
WX_DEFINE_ARRAY_PTR(dvDocument*, dvDocumentPtrArray);

/// Base of the kind-specific data handed to document creation. It carries
/// nothing itself.
class dvDocumentData : public wxObject
{
public:
    dvDocumentData() = default;

private:
    wxDECLARE_DYNAMIC_CLASS(dvDocumentData);
};

/// Prompt-to-save capabilities of a document (GetPromptToSaveCapability).
enum
{
    dvPROMPT_TO_SAVE_ALWAYS = 1,
    dvPROMPT_TO_SAVE_NEVER = 2,
    dvPROMPT_TO_SAVE_TEMPLATE = 3
};

/// Flags of dvDocument::Save (and passed on to the storage).
enum
{
    dvSAVE_NO_PROMPT = 1,          ///< do not ask the user
    dvSAVE_ALWAYS = 2,             ///< do not ask; SaveDocuments saves even unmodified documents
    dvSAVE_CHECK_PROJECT = 4,      ///< re-check the project's content flag after saving
    dvSAVE_NO_TRANSFER = 8         ///< leave the view's data untransferred
};

/// Flags of DeleteDocument and DeleteChildren.
enum
{
    dvDELETE_DEFAULT = 1,
    dvDELETE_REMOVE_FILE = 2       ///< also schedule the stored object for removal
};

/// Title-mode bit: the user may not edit the title.
enum
{
    dvTITLE_MODE_NOT_EDITABLE = 1
};

/// One document of a project. Abstract: every concrete kind registers its
/// own creatable class and supplies GenerateHTMLBody.
///
/// Ownership: a document is owned by its tree. Its children list does not
/// delete its entries and the destructor deletes neither children nor view;
/// DeleteDocument deletes the children first and then the document. The
/// destructor unlinks the document from its parent and tells the project
/// (dvProject::OnDeleteDocument). View, navigator item, template and project
/// pointers are not owning.
class dvDocument : public wxObject
{
public:
    explicit dvDocument(const wxString& title = wxEmptyString);
    ~dvDocument() override;

    // --- Virtual operations, in slot order ---------------------------------

    virtual bool CreateNewDocument(int flags, dvDocumentData* data);
    virtual bool NewDocumentPrompt(wxWindow* parent, int flags, dvDocumentData* data);
    virtual bool DeleteDocument(int flags);
    virtual bool RemoveFile();
    virtual bool Save(int flags);
    virtual bool SaveStream(wxOutputStream& stream);
    virtual bool SaveCustomObjectsToStream(wxOutputStream& stream);
    virtual bool Load();
    virtual bool Unload();
    virtual void BeforeLoad();
    virtual void AfterLoad();
    virtual void BeforeSave();
    virtual void AfterSave();
    virtual bool LoadStream(wxInputStream& stream);
    virtual bool LoadCustomObjectsFromStream(wxInputStream& stream);
    virtual bool ShouldSave() const;
    virtual int GetPromptToSaveCapability() const;
    virtual bool MustPromptToSave() const;
    virtual bool SaveRecursively(int flags);
    virtual bool HasCustomData() const;
    virtual bool IsCustomDataChild(const wxString& name) const;
    virtual bool SaveCustomData(const dvStorageContext& context);
    virtual dvDocument* Clone(dvProject* project);
    virtual dvDocument* CloneToMemory(dvProject* project);
    virtual dvDocument* DeepClone(dvProject* project);
    virtual dvDocument* DeepCloneToMemory(dvProject* project);
    virtual bool SaveToMemory(dvProject* project);
    virtual bool SaveToMemoryRecursive(dvProject* project);
    virtual bool RestoreFromMemory(dvProject* project);
    virtual bool RestoreFromMemoryRecursive(dvProject* project);
    virtual bool EnumerateAttributes(dvVariantArray& attributes);
    virtual bool RecogniseAttribute(const wxVariant& variant);
    virtual bool WriteHTMLFile(const wxString& path, wxRichTextStyleSheet* styleSheet);
    virtual long SearchContent(const wxString& text, long from, int flags);
    virtual wxMenu* CreateMenu();
    virtual bool CanCut();
    virtual bool CanCopy();
    virtual bool CanDelete();
    virtual bool CanPrint();
    virtual bool CanPaste(dvDocument* parent, dvDocument* before);
    virtual int GetPastePreference(dvDocument* parent);
    virtual bool Cut();
    virtual bool Copy();
    virtual bool Delete();
    virtual bool Paste(dvDocument* parent, dvDocument* before);
    virtual bool OnEndCustomItemDrag(dvNavigatorItem* from, dvNavigatorItem* to);
    virtual bool ProvidesPreview() const;
    virtual wxString GetPreviewHTML(const wxString& text);
    virtual bool OnChangeTitle(const wxString& title);
    virtual bool DoChangeTitle(const wxString& title);
    virtual void UpdateDocumentLabels();
    virtual bool CanShowProperties() const;
    virtual bool CanCreateThumbnail() const;
    virtual bool UpdateThumbnail(dvThumbnailBundle& bundle);
    virtual bool DirtyThumbnail();
    virtual bool SaveThumbnail(const dvThumbnailBundle& bundle);
    virtual bool GetThumbnail(dvThumbnailBundle& bundle);
    virtual void UpdateChildThumbnail(dvDocument* child);
    virtual void RefreshThumbnails(bool refresh);
    virtual void RefreshParentDisplay(bool flag);
    virtual wxCommandProcessor* GetCommandProcessor() const;
    virtual bool SupportsTags() const;
    virtual bool IsTagSupplierActive() const;
    virtual wxArrayString GetActiveTags();
    virtual bool MatchesTags(const wxArrayString& tags, int mode);
    virtual void SetActiveTags(const wxArrayString& tags);

    // Tree and membership (see the tree operations below for behaviour).
    virtual bool Link(dvDocument* parent, dvDocument* before);
    virtual bool Unlink();
    virtual bool Detach(int flags);
    virtual bool DoDetach(int flags);
    virtual bool Attach(dvDocument* parent, dvDocument* before, dvProject* project, int flags);
    virtual bool DoAttach(dvProject* project, int flags);
    virtual bool CopyOriginalFile();
    virtual void AddChild(dvDocument* child, dvDocument* before = nullptr);
    virtual void RemoveChild(dvDocument* child);
    virtual bool IsDescendant(dvDocument* other) const;
    virtual const dvDocument* GetViewableDocument() const;
    virtual dvDocument* GetViewableDocument();
    virtual void DeleteChildren(int flags);
    virtual dvDocument* FindChildByUniqueId(const wxString& id) const;

    virtual dvView* CreateViewObject() const;
    virtual bool GenerateHTMLHeader(wxTextOutputStream& stream);
    virtual bool GenerateHTMLFooter(wxTextOutputStream& stream);
    virtual bool GenerateHTMLHeading(wxTextOutputStream& stream);
    virtual bool GenerateHTMLBody(wxTextOutputStream& stream, wxRichTextStyleSheet* styleSheet,
                                  bool flag) = 0;
    virtual bool SortChildren();
    virtual long AllocateNewDataId();
    virtual void SetModified(bool modified);
    virtual bool HandleLoadFailure();
    virtual bool IsDisplayed();
    virtual bool IsFolder() const;
    virtual bool IsTransient() const;
    virtual bool HasUniqueTab() const;
    virtual void SetViewable(bool viewable);
    virtual bool IsViewable() const;
    virtual void SetTitleMode(int mode);
    virtual int GetTitleMode() const;
    virtual wxString GetIconName() const;
    virtual wxString GetStatusIconName() const;
    virtual wxString GetName() const;
    virtual bool ChangeName(const wxString& title, bool flag);
    virtual wxString GetSmallHTMLIconName() const;
    virtual wxString GetParentPath() const;
    virtual void SetUseFileNameAsTitle(bool use);
    virtual bool GetUseFileNameAsTitle() const;
    virtual void ScheduleForDeletion();
    virtual void UnscheduleForDeletion();
    /// The template member, or else the manager's template for the type name.
    virtual dvDocumentTemplate* GetTemplate() const;

    // --- Non-virtual operations ----------------------------------------------

    /// Copies the descriptive state of another document (Clone calls it on a
    /// new object of its own class). Tree links, identifiers, file name, view
    /// and modified state are not copied.
    void CopyObject(const dvDocument& other);

    wxString GetFullPath() const;
    wxString GetEffectiveName() const;
    wxString GetHTMLIconName(const wxString& name) const;
    /// Row of the manager's search report list that refers to this
    /// document, or -1.
    long GetListItem() const;
    void UpdateTreeItem();

    void SetName(const wxString& title, bool force = false);
    void InternalSetName(const wxString& title, bool force);
    void SetFilename(const wxString& filename);
    void InternalSetFilename(const wxString& filename);
    const wxString& GetFilename() const { return m_filename; }
    void InternalSetModified(bool modified);

    bool IsModified() const { return m_modified; }
    bool IsLoaded() const { return m_loaded; }
    void SetLoaded(bool loaded) { m_loaded = loaded; }

    const wxString& GetTypeName() const { return m_typeName; }
    void SetTypeName(const wxString& name) { m_typeName = name; }
    void SetIconName(const wxString& name) { m_iconName = name; }
    void SetStatusIconName(const wxString& name) { m_statusIconName = name; }
    const wxString& GetSourceFilePath() const { return m_sourceFilePath; }
    void SetSourceFilePath(const wxString& path) { m_sourceFilePath = path; }

    dvView* GetView() const { return m_view; }
    void SetView(dvView* view) { m_view = view; }
    dvNavigatorItem* GetNavigatorItem() const { return m_navigatorItem; }
    void SetNavigatorItem(dvNavigatorItem* item) { m_navigatorItem = item; }

    dvDocumentList& GetChildren() { return m_children; }
    const dvDocumentList& GetChildren() const { return m_children; }
    dvDocument* GetParent() const { return m_parent; }
    void SetParent(dvDocument* parent) { m_parent = parent; }
    dvProject* GetProject() const { return m_project; }
    void SetProject(dvProject* project) { m_project = project; }

    const wxDateTime& GetCreationDate() const { return m_creationDate; }
    void SetCreationDate(const wxDateTime& date) { m_creationDate = date; }
    long GetTimeLastSaved() const { return m_timeLastSaved; }
    void SetTimeLastSaved(long seconds) { m_timeLastSaved = seconds; }
    long GetTimeLastModified() const { return m_timeLastModified; }

    long GetId() const { return m_id; }
    void SetId(long id) { m_id = id; }
    long GetParentId() const { return m_parentId; }
    void SetParentId(long id) { m_parentId = id; }
    bool GetLocked() const { return m_locked; }
    void SetLocked(bool locked) { m_locked = locked; }
    bool GetOwnsFile() const { return m_ownsFile; }
    void SetOwnsFile(bool owns) { m_ownsFile = owns; }
    const wxString& GetDefaultExtension() const { return m_defaultExtension; }
    void SetDefaultExtension(const wxString& ext) { m_defaultExtension = ext; }
    void SetTemplate(dvDocumentTemplate* docTemplate) { m_template = docTemplate; }

    const wxRect& GetUndockedRect() const { return m_undockedRect; }
    void SetUndockedRect(const wxRect& rect) { m_undockedRect = rect; }
    int GetUndockedWindowStatus() const { return m_undockedWindowStatus; }
    void SetUndockedWindowStatus(int status) { m_undockedWindowStatus = status; }

    const wxArrayString& GetTags() const { return m_tags; }
    void SetTags(const wxArrayString& tags) { m_tags = tags; }

    // --- Tree (non-virtual) ------------------------------------------------

    dvDocument* FindPreviousSibling() const;
    dvDocument* FindNextSibling() const;
    /// Undisplays the document (true when it has no view).
    bool HideDocument(int flags);
    /// Schedules this document's and every descendant's stored object for
    /// removal from the project.
    void PurgeFiles(dvProject* project);

protected:
    bool m_modified = false;
    bool m_loaded = false;
    wxString m_title;
    wxString m_typeName;
    wxString m_iconName;
    wxString m_statusIconName;
    wxString m_filename;
    wxString m_sourceFilePath;
    dvView* m_view = nullptr;
    dvNavigatorItem* m_navigatorItem = nullptr;
    dvDocumentList m_children;
    dvDocument* m_parent = nullptr;
    dvProject* m_project = nullptr;
    wxDateTime m_creationDate;
    long m_timeLastSaved = 0;
    long m_timeLastModified = 0;
    int m_titleMode = 0;
    long m_id = 0;
    long m_lastDataId = 0;
    long m_parentId = 0;
    bool m_locked = false;
    bool m_ownsFile = true;
    bool m_viewable = true;
    wxString m_defaultExtension;
    dvDocumentTemplate* m_template = nullptr;
    wxRect m_undockedRect{-1, -1, -1, -1};
    int m_undockedWindowStatus = 3;
    wxArrayString m_tags;

private:
    wxDECLARE_ABSTRACT_CLASS(dvDocument);
    wxDECLARE_NO_COPY_CLASS(dvDocument);
};

/// Sets the project pointer of a document and of all its descendants.
void dvSetProjectPointers(dvDocument* document, dvProject* project);

/// The undoable command that changes a document's title; doing and undoing
/// each swap the document's title with the stored one.
class dvTitleChangeCommand : public wxCommand
{
public:
    dvTitleChangeCommand(const wxString& name, const wxString& title, dvDocument* document);

    bool Do() override;
    bool Undo() override;

private:
    wxString m_title;
    dvDocument* m_document;
};

/// Loads a document for the length of an operation and unloads it again
/// afterwards when it was not loaded before (and nothing else needs it).
/// Must not outlive the document.
class dvDocumentLoader
{
public:
    explicit dvDocumentLoader(dvDocument* document, bool keepLoaded = false);
    ~dvDocumentLoader();

    bool ShouldUnload() const;

private:
    dvDocument* m_document;
    bool m_wasLoaded;
    bool m_keepLoaded;

    wxDECLARE_NO_COPY_CLASS(dvDocumentLoader);
};

/// An item of data that belongs to a document but is stored by the project's
/// storage as an object of its own, under a storage context.
class dvCustomObject : public wxObject
{
public:
    dvCustomObject() = default;

    virtual bool Load(const dvStorageContext& context);
    virtual bool Save(const dvStorageContext& context);
    virtual bool Delete(const dvStorageContext& context);
    virtual bool Exists(const dvStorageContext& context);
    virtual bool SaveStream(wxOutputStream& stream) = 0;
    virtual bool LoadStream(wxInputStream& stream) = 0;
    virtual wxString GetId() const = 0;
    virtual wxString GetDataType() const = 0;
    virtual wxString GetTitle() const = 0;
    virtual void SetModified(bool modified) = 0;
    virtual bool GetModified() const = 0;
    virtual void SetLoaded(bool loaded) = 0;
    virtual bool GetLoaded() const = 0;
    /// The document the object belongs to: the storage files the object's
    /// row under it, so that it is listed among the document's children and
    /// goes with the document when a new document is given up. Null for an
    /// object of no document.
    virtual dvDocument* GetParentDocument() const { return nullptr; }

    /// What the storage keeps under the document; false without a project.
    static bool GetChildren(dvDocument* document, wxArrayString& names);

private:
    wxDECLARE_ABSTRACT_CLASS(dvCustomObject);
};
