#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTITERATOR_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTITERATOR_H

// A walk over the object tree below one root container, kept on the caller's
// stack. The walk is depth-first with parents before children and never
// leaves the root; the next object is always found one step ahead, so the
// current object can be deleted while walking (DeleteCurrentObject,
// DeleteCurrentParagraph).
//
// Usual loop:
//     wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
//     for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
//         Use(it.GetCurrentParagraph());

#include "richtext/richtextobject.h"

#include <vector>

class wxRichTextParagraph;
class wxRichTextParagraphLayoutBox;

// Enter nested top-level objects (text boxes, tables, cells, top-level
// fields) instead of stepping over their contents.
#define wxRICHTEXT_ITERATE_INTO_CONTAINERS 0x01
// The object walk returns every object below the root (paragraphs and
// containers too), not only the children of paragraphs.
#define wxRICHTEXT_ITERATE_ALL_OBJECTS 0x02

class wxRichTextIterator
{
public:
    wxRichTextIterator(wxRichTextParagraphLayoutBox* container = nullptr, int flags = 0);
    wxRichTextIterator(const wxRichTextParagraphLayoutBox* container, int flags = 0);

    // Root, current and next null; not started; no flags.
    void Init();

    // Aims the iterator at `container`; false when it is null.
    bool Reset(wxRichTextParagraphLayoutBox* container, int flags);
    bool Reset(const wxRichTextParagraphLayoutBox* container, int flags);
    // Starts over on the same root with new flags; false without a root.
    bool Reset(int flags);

    // Paragraph walk.
    bool FirstParagraph();
    bool HasParagraph() const;
    wxRichTextParagraph* GetCurrentParagraph() const;
    bool NextParagraph();

    // Object walk: the children of paragraphs (every object with
    // wxRICHTEXT_ITERATE_ALL_OBJECTS). A given start is taken as it is.
    bool FirstObject(wxRichTextObject* start = nullptr);
    bool HasObject() const;
    wxRichTextObject* GetCurrentObject() const { return m_current; }
    bool NextObject();

    // Container walk: the root, then each focusable paragraph layout box.
    bool FirstContainer();
    bool HasContainer() const;
    wxRichTextParagraphLayoutBox* GetCurrentContainer() const;
    bool NextContainer();

    // Detaches and destroys the current object; the walk goes on with the
    // matching Next operation. False when there is no current object or it
    // is the root.
    bool DeleteCurrentObject();
    // As DeleteCurrentObject, first moving the look-ahead past every
    // paragraph inside the current one (when entering containers).
    bool DeleteCurrentParagraph();

    bool AtEnd() const { return m_current == nullptr; }
    bool HasFlag(int flag) const { return (m_flags & flag) != 0; }
    int GetFlags() const { return m_flags; }
    bool IsNotStarted() const { return m_notStarted; }
    wxRichTextParagraphLayoutBox* GetRoot() const { return m_root; }

    // The look-ahead object; the typed forms are null for other kinds.
    wxRichTextObject* GetNextObject() const { return m_next; }
    wxRichTextParagraph* GetNextParagraph() const;
    wxRichTextParagraphLayoutBox* GetNextContainer() const;

    // Make the node's object current and look ahead to the next paragraph
    // (respectively leaf object) after it. False for an empty node.
    bool SetParagraphPosition(wxRichTextObjectList::compatibility_iterator node);
    bool SetObjectPosition(wxRichTextObjectList::compatibility_iterator node);

    // Index of the current object among its parent's children; -1 when
    // there is no current object or no composite parent.
    int GetParagraphNumber() const;
    // The current object has no previous (next) sibling; false without one.
    bool IsParagraphStart() const;
    bool IsParagraphEnd() const;

    // One-step searches of the walk; each returns null at the end.
    wxRichTextObject* FindFirstChild(wxRichTextObject* obj) const;
    wxRichTextObject* FindNextSibling(wxRichTextObject* obj) const;
    wxRichTextObject* FindPreviousSibling(wxRichTextObject* obj) const;
    wxRichTextObject* FindNextObject(wxRichTextObject* obj) const;
    wxRichTextObject* FindNextLeafObject(wxRichTextObject* obj) const;
    wxRichTextObject* FindNextParagraphObject(wxRichTextObject* obj) const;
    wxRichTextObject* FindNextContainerObject(wxRichTextObject* obj) const;

private:
    // One level of the way down to the object the last step returned.
    struct PathEntry
    {
        wxRichTextCompositeObject* parent;
        wxRichTextObject* child;
        wxRichTextObjectList::compatibility_iterator node;
    };

    // Makes m_path describe `obj`, rebuilding it when the caller starts
    // from somewhere else than the last step's result.
    void SyncPath(wxRichTextObject* obj) const;

    wxRichTextParagraphLayoutBox* m_root;
    wxRichTextObject* m_current;
    wxRichTextObject* m_next;
    bool m_notStarted;
    int m_flags;
    // The list nodes of the last step's result and its ancestors, so that
    // a step finds the next sibling without searching the parent's list.
    // Only objects that the walk contract keeps in the tree (the look-ahead
    // and its ancestors) appear here.
    mutable std::vector<PathEntry> m_path;
};

#endif
