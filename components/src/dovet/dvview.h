// The view: presents one document in windows inside a container window of
// the document area. So far the part of the class that documents, projects
// and the project manager call; the header, tag menu and docking behaviour
// come with the framework windows.
#pragma once

#include <wx/event.h>
#include <wx/list.h>
#include <wx/string.h>

class wxToolBar;
class wxWindow;

class dvContainerWindow;
class dvDocument;
class dvDocumentLocation;
class dvFrame;
class dvHeaderWindow;
class dvMultiDocumentContainerWindow;
class dvView;

WX_DECLARE_LIST(dvView, dvViewList);

/// A view of one document. Abstract: each document kind derives its own.
/// Document, windows, container and frame pointers are not owning. Every
/// view is in the class-wide list GetViews() while it exists.
class dvView : public wxEvtHandler
{
public:
    explicit dvView(const wxString& name = wxEmptyString);
    ~dvView() override;

    // --- Virtual operations, in slot order ---------------------------------

    virtual bool Activate() = 0;
    /// Saves a modified document (bit 2: without asking) and, with bit 1,
    /// hides the window. False when the save fails.
    virtual bool Deactivate(int flags);
    virtual bool SaveBeforeUndisplay(dvDocument* document);
    virtual void ShowChildDocument(dvDocument* document);
    virtual bool ShowAtLocation(const dvDocumentLocation& location);
    virtual bool TransferDataToDocument(dvDocument* document);
    virtual bool TransferDataToView(dvDocument* document);
    virtual bool CreateWindows(dvContainerWindow* container) = 0;
    virtual bool DestroyWindows(dvContainerWindow* container) = 0;
    virtual bool ShowWindows(bool show);
    virtual void PostDocumentSelection();
    virtual void SetFocus() = 0;
    virtual bool FinishEditing() = 0;
    virtual void RefreshTitle();
    virtual void RefreshHeader();
    virtual void UpdateDisplay(bool flag);
    virtual void OnInitialSize();
    virtual void OnModify(bool modified);
    virtual bool CanImport() const;
    virtual bool Import(wxWindow* parent);
    virtual bool ShowProperties(wxWindow* parent);
    virtual bool OnCloseContainer();
    virtual bool CanCloseAutomatically();
    virtual wxString GetName() const;

    // --- Non-virtual ----------------------------------------------------------

    void SetName(const wxString& name) { m_name = name; }
    dvDocument* GetDocument() const { return m_document; }
    void SetDocument(dvDocument* document) { m_document = document; }
    wxWindow* GetWindow() const { return m_window; }
    wxToolBar* GetToolbar() const { return m_toolbar; }
    dvContainerWindow* GetContainerWindow() const { return m_containerWindow; }
    void SetContainerWindow(dvContainerWindow* container) { m_containerWindow = container; }
    bool GetDocked() const { return m_docked; }
    void SetDocked(bool docked) { m_docked = docked; }
    dvFrame* GetUndockedFrame() const { return m_undockedFrame; }
    void SetUndockedFrame(dvFrame* frame) { m_undockedFrame = frame; }

    /// The multi-document container that holds this view's container, or
    /// null (always null until the framework windows exist).
    dvMultiDocumentContainerWindow* GetMultiDocumentContainerWindow() const;

    static dvViewList& GetViews();

protected:
    wxString m_name;
    dvDocument* m_document = nullptr;
    wxWindow* m_window = nullptr;
    wxToolBar* m_toolbar = nullptr;
    dvContainerWindow* m_containerWindow = nullptr;
    bool m_docked = true;
    dvFrame* m_undockedFrame = nullptr;

private:
    wxDECLARE_ABSTRACT_CLASS(dvView);
    wxDECLARE_NO_COPY_CLASS(dvView);
};
