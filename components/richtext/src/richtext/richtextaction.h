// Undoable editing: wxRichTextObjectAddress (where an object lies in the
// tree), wxRichTextAction (one edit) and wxRichTextCommand (one undo step).
#pragma once

#include <wx/cmdproc.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/list.h>

#include <unordered_set>

#include "richtext/richtextparagraphlayoutbox.h"

class wxRichTextBuffer;
class wxRichTextCommand;

/// What an action does; values above the last do nothing.
enum wxRichTextCommandId
{
    wxRICHTEXT_CMD_INSERT,            ///< inserts the new paragraphs; undo deletes the range
    wxRICHTEXT_CMD_DELETE,            ///< deletes the range; undo inserts the old paragraphs
    wxRICHTEXT_CMD_CHANGE_ATTRIBUTES, ///< swaps one object's attributes with the stored ones
    wxRICHTEXT_CMD_CHANGE_STYLE,      ///< replaces paragraphs by the new (undo: old) ones
    wxRICHTEXT_CMD_CHANGE_PROPERTIES, ///< as a style change, for properties
    wxRICHTEXT_CMD_CHANGE_OBJECT      ///< swaps one object in the tree with the stored one
};

/**
    The path of child indices from a top-level container down to an object,
    outermost first; an empty path names the container itself. Actions keep
    addresses rather than pointers, so they stay valid when objects on the
    path are replaced by copies.
*/
class wxRichTextObjectAddress
{
public:
    wxRichTextObjectAddress() {}
    wxRichTextObjectAddress(wxRichTextParagraphLayoutBox* topLevelContainer,
                            wxRichTextObject* obj)
    {
        Create(topLevelContainer, obj);
    }
    wxRichTextObjectAddress(const wxRichTextObjectAddress& address) { Copy(address); }

    wxRichTextObjectAddress& operator=(const wxRichTextObjectAddress& address)
    {
        Copy(address);
        return *this;
    }

    void Init() { m_address.Clear(); }
    void Copy(const wxRichTextObjectAddress& address) { m_address = address.m_address; }

    /** The object at the path below the container; null when an index is out
        of range or an object on the way is not composite. */
    wxRichTextObject* GetObject(wxRichTextParagraphLayoutBox* topLevelContainer) const;

    /** Records the path from the container down to obj; false (with an
        incomplete path) when obj is not below the container. */
    bool Create(wxRichTextParagraphLayoutBox* topLevelContainer, wxRichTextObject* obj);

    wxArrayInt& GetAddress() { return m_address; }
    const wxArrayInt& GetAddress() const { return m_address; }
    void SetAddress(const wxArrayInt& address) { m_address = address; }

protected:
    wxArrayInt m_address;
};

/**
    One undoable edit of a container of the buffer. It is configured (new or
    old paragraphs, range, position, object or attributes) and submitted to
    the buffer, which hands it to a command; the command owns it from then
    on. After doing or undoing it brings the editing control (if any) up to
    date and tells the buffer's event handlers.

    For a change of attributes or of an object, the stored attributes or
    object always hold the version that is not in the tree.
*/
class wxRichTextAction : public wxObject
{
public:
    /** Stores the arguments (the container as an address from the buffer)
        and, with a command, adds itself to it. The new paragraphs take the
        buffer's default style and basic style. */
    wxRichTextAction(wxRichTextCommand* cmd, const wxString& name, wxRichTextCommandId id,
                     wxRichTextBuffer* buffer, wxRichTextParagraphLayoutBox* container,
                     wxRichTextCtrl* ctrl, bool ignoreFirstTime = false);
    virtual ~wxRichTextAction();

    wxRichTextAction(const wxRichTextAction&) = delete;
    wxRichTextAction& operator=(const wxRichTextAction&) = delete;

    /// False when the container cannot be found (or an object swap is refused).
    bool Do();
    bool Undo();

    /** Makes the container the control's focus object, places the caret,
        lays out and repaints as little as the recorded line positions allow,
        and optionally sends the control's text-updated event. Nothing
        without a container or a control. */
    void UpdateAppearance(long caretPosition, bool sendUpdateEvent = false,
                          const wxRect& oldFloatRect = wxRect(),
                          wxArrayInt* optimizationLineCharPositions = nullptr,
                          wxArrayInt* optimizationLineYPositions = nullptr,
                          bool isDoCmd = true);

    /** Before a change: the start positions and tops of the visible lines
        after the change point, and the area floats may disturb. */
    void CalculateRefreshOptimizations(wxArrayInt& optimizationLineCharPositions,
                                       wxArrayInt& optimizationLineYPositions,
                                       wxRect& oldFloatRect);

    /// Replaces the container's paragraphs at the fragment's positions by copies.
    void ApplyParagraphs(const wxRichTextParagraphLayoutBox& fragment);

    wxRichTextParagraphLayoutBox& GetNewParagraphs() { return m_newParagraphs; }
    wxRichTextParagraphLayoutBox& GetOldParagraphs() { return m_oldParagraphs; }

    wxRichTextAttr& GetAttributes() { return m_attributes; }

    /// The stored object (the version not in the tree), or null.
    wxRichTextObject* GetObject() const { return m_object; }
    /// Stores obj and points the object address at it.
    void SetObject(wxRichTextObject* obj)
    {
        m_object = obj;
        MakeObject(obj);
    }
    /// Stores obj only (the action owns it).
    void StoreObject(wxRichTextObject* obj) { m_object = obj; }
    /** Points the object address at obj only. An object outside the buffer
        gets no address, so the action never reaches a wrong object. */
    void MakeObject(wxRichTextObject* obj)
    {
        m_objectAddressValid = m_objectAddress.Create(GetBufferBox(), obj);
    }
    /** The address names oldObj, which is in the tree; newObj, owned by the
        action from now on, is the other version. */
    void SetOldAndNewObjects(wxRichTextObject* oldObj, wxRichTextObject* newObj)
    {
        SetObject(oldObj);
        StoreObject(newObj);
    }

    const wxRichTextObjectAddress& GetObjectAddress() const { return m_objectAddress; }

    void SetPosition(long pos) { m_position = pos; }
    long GetPosition() const { return m_position; }

    void SetRange(const wxRichTextRange& range) { m_range = range; }
    const wxRichTextRange& GetRange() const { return m_range; }

    wxRichTextObjectAddress& GetContainerAddress() { return m_containerAddress; }
    const wxRichTextObjectAddress& GetContainerAddress() const { return m_containerAddress; }
    void SetContainerAddress(const wxRichTextObjectAddress& address)
    {
        m_containerAddress = address;
        m_containerAddressValid = true;
    }

    /// The container at the container address, if it is a paragraph layout box.
    wxRichTextParagraphLayoutBox* GetContainer() const;

    const wxString& GetName() const { return m_name; }
    wxRichTextBuffer* GetBuffer() const { return m_buffer; }
    wxRichTextCtrl* GetRichTextCtrl() const { return m_ctrl; }
    int GetCommandId() const { return m_cmdId; }

    void SetIgnoreFirstTime(bool b) { m_ignoreThis = b; }
    bool GetIgnoreFirstTime() const { return m_ignoreThis; }

protected:
    wxRichTextParagraphLayoutBox* GetBufferBox() const;
    /// A change event of this action to all of the buffer's handlers.
    void SendChangeEvent(wxEventType type, wxRichTextParagraphLayoutBox* container);
    /// The whole buffer with floats in play, else the container over the range.
    void InvalidateForChange(wxRichTextParagraphLayoutBox* container);
    /// Moves the control's focus and selection off content about to be deleted.
    void ReleaseControlFocus(wxRichTextParagraphLayoutBox* container);
    bool SwapObject();
    void SwapAttributes();
    /** Puts the new paragraphs (doing) or the old ones (undoing) in at the
        range's start, refreshing only what moved, and says so. */
    void InsertAndRefresh(wxRichTextParagraphLayoutBox* container, bool isDoCmd);
    /** Takes the range out (doing a deletion or undoing an insertion),
        refreshing only what moved, and says so. */
    void DeleteAndRefresh(wxRichTextParagraphLayoutBox* container, bool isDoCmd);

    wxString m_name;
    wxRichTextBuffer* m_buffer;
    wxRichTextObjectAddress m_containerAddress;
    wxRichTextCtrl* m_ctrl;
    wxRichTextParagraphLayoutBox m_newParagraphs;
    wxRichTextParagraphLayoutBox m_oldParagraphs;
    wxRichTextObject* m_object;
    wxRichTextAttr m_attributes;
    wxRichTextObjectAddress m_objectAddress;
    wxRichTextRange m_range;
    long m_position;
    bool m_ignoreThis;
    int m_cmdId;
    bool m_containerAddressValid;
    bool m_objectAddressValid;
};

/**
    One step of the buffer's undo history: a named group of actions, done
    first to last and undone last to first. When its control was frozen as
    it was made, the control is frozen once around all its actions.
*/
class wxRichTextCommand : public wxCommand
{
public:
    /// An empty command.
    explicit wxRichTextCommand(const wxString& name);
    /// A command with one new action made from the same arguments.
    wxRichTextCommand(const wxString& name, wxRichTextCommandId id, wxRichTextBuffer* buffer,
                      wxRichTextParagraphLayoutBox* container, wxRichTextCtrl* ctrl,
                      bool ignoreFirstTime = false);
    ~wxRichTextCommand() override;

    wxRichTextCommand(const wxRichTextCommand&) = delete;
    wxRichTextCommand& operator=(const wxRichTextCommand&) = delete;

    bool Do() override;
    bool Undo() override;

    /// Takes ownership; an action already held is not added twice.
    void AddAction(wxRichTextAction* action);
    /// Deletes all actions.
    void ClearActions();

    /// The actions, in order; take entries out to keep them from deletion.
    wxList& GetActions() { return m_actions; }

    bool GetFreeze() const { return m_freeze; }

protected:
    wxList m_actions;
    bool m_freeze;

private:
    // The actions of m_actions, so that a batch of many thousand actions is
    // not searched once per added action. Callers may take entries out of
    // the list directly: a count that no longer matches rebuilds it.
    std::unordered_set<const void*> m_held;
};
