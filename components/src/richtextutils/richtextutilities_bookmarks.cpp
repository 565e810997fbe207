// Bookmarks: the names a paragraph is known by (its "Id" and the bookmarks
// of its objects), finding them, and inserting one at the start of a buffer.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/richtextiterator.h"
#include "richtextutils/richtextmiscobjects.h"
#include "richtextutils/richtextspecial.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtexttable.h"

namespace
{

wxString ParagraphId(wxRichTextParagraph* para)
{
    return para->GetProperties().GetPropertyString(wxS("Id"));
}

// The first paragraph of the first cell, row by row, that is shown and holds
// something; null when no cell qualifies.
wxRichTextParagraph* FirstParagraphOfFirstShownCell(wxRichTextTable* table)
{
    for (int row = 0; row < table->GetRowCount(); ++row)
    {
        for (int col = 0; col < table->GetColumnCount(); ++col)
        {
            wxRichTextCell* cell = table->GetCell(row, col);
            if (cell && cell->IsShown() && cell->GetChildCount() > 0)
                return dynamic_cast<wxRichTextParagraph*>(cell->GetChild(0));
        }
    }
    return nullptr;
}

} // namespace

wxString RichTextUtilities::FindBookmark(wxRichTextParagraph* para, bool& isReference)
{
    isReference = false;
    if (!para)
        return wxString();
    const wxString id = ParagraphId(para);
    if (!id.empty())
        return id;
    for (wxRichTextObjectList::compatibility_iterator node = para->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        const wxString bookmark = wxRichTextSpecialObject::GetBookmark(child);
        if (!bookmark.empty())
        {
            isReference = child->GetProperties().GetPropertyString(wxS("object-name")) == wxS("ref");
            return bookmark;
        }
    }
    return wxString();
}

wxArrayString RichTextUtilities::FindBookmarks(wxRichTextParagraph* para)
{
    wxArrayString bookmarks;
    if (!para)
        return bookmarks;
    const wxString id = ParagraphId(para);
    if (!id.empty())
        bookmarks.Add(id);
    for (wxRichTextObjectList::compatibility_iterator node = para->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        const wxString bookmark = wxRichTextSpecialObject::GetBookmark(node->GetData());
        if (!bookmark.empty())
            bookmarks.Add(bookmark);
    }
    return bookmarks;
}

wxString RichTextUtilities::FindFirstBookmark(wxRichTextBuffer& buffer)
{
    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
    {
        const wxArrayString bookmarks = FindBookmarks(it.GetCurrentParagraph());
        if (!bookmarks.empty())
            return bookmarks[0];
    }
    return wxString();
}

bool RichTextUtilities::HasBookmark(wxRichTextParagraph* para, const wxString& name)
{
    return FindBookmarks(para).Index(name, true) != wxNOT_FOUND;
}

wxString RichTextUtilities::GetBookmarkForBookmarkObject(wxRichTextObject* obj)
{
    if (!obj || obj->GetProperties().GetPropertyString(wxS("object-name")) != wxS("bookmark"))
        return wxString();
    return wxRichTextURLParser(obj->GetProperties().GetPropertyString(wxS("URL"))).GetBookmark();
}

bool RichTextUtilities::InsertUniqueBookmark(wxRichTextBuffer& buffer, const wxString& name)
{
    auto* para = dynamic_cast<wxRichTextParagraph*>(buffer.GetChildCount() > 0 ? buffer.GetChild(0) : nullptr);
    if (!para)
        return false;
    // A book that opens with a table gets its bookmark inside the table, where
    // the reader lands, rather than in the paragraph that only holds it.
    if (wxRichTextTable* table = FindTable(para))
    {
        if (wxRichTextParagraph* cellPara = FirstParagraphOfFirstShownCell(table))
            para = cellPara;
    }
    wxRichTextObject* first = para->GetChildCount() > 0 ? para->GetChild(0) : nullptr;
    if (!wxRichTextBookmarkObjectTemplate::InsertBookmark(
            wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates(), para, name, first))
        return false;
    buffer.UpdateRanges();
    return true;
}
