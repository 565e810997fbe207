// Links and buffer fix-ups: giving pasted or typed text the link at the
// caret, repairing links after HTML files were renamed or after an import
// changed the case of bookmark names, and turning named fields into text.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/richtextiterator.h"
#include "richtextutils/richtextownbuffer.h"
#include "richtextutils/richtextspecial.h"

#include "datautils/datautils.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{

using NameSet = std::unordered_set<wxString>;

// The bookmarks that links are matched against: the exact names, and each
// name in lower case with the first bookmark that spells it so, which is the
// one a case-insensitive search of the list in order would find. Building it
// once keeps the repair linear in links plus bookmarks.
class BookmarkSpellings
{
public:
    explicit BookmarkSpellings(const wxArrayString& bookmarks)
    {
        for (const wxString& name : bookmarks)
        {
            m_exact.insert(name);
            m_byLowerCase.emplace(name.Lower(), name); // the first spelling stays
        }
    }

    bool HasExactly(const wxString& name) const { return m_exact.count(name) > 0; }

    /// The bookmark that equals `name` ignoring case, or null.
    const wxString* FindIgnoringCase(const wxString& name) const
    {
        const auto found = m_byLowerCase.find(name.Lower());
        return found == m_byLowerCase.end() ? nullptr : &found->second;
    }

private:
    NameSet m_exact;
    std::unordered_map<wxString, wxString> m_byLowerCase;
};

// Gives the run the caret's link and, when the run has no character style
// of its own, the link's character style.
void ApplyLinkToRun(wxRichTextPlainText* run, const wxRichTextAttr& linkStyle, wxRichTextStyleSheet* sheet)
{
    wxRichTextAttr& attr = run->GetAttributes();
    if (!attr.HasCharacterStyleName() && linkStyle.HasCharacterStyleName())
    {
        const wxString& styleName = linkStyle.GetCharacterStyleName();
        if (wxRichTextCharacterStyleDefinition* def = sheet ? sheet->FindCharacterStyle(styleName) : nullptr)
            attr = def->GetStyleMergedWithBase(sheet);
        attr.SetCharacterStyleName(styleName);
    }
    attr.SetURL(linkStyle.GetURL());
}

int FixChangedFiles(wxRichTextParagraphLayoutBox& box, const wxGeneralPurposeStringHashMap& fileMap)
{
    int count = 0;
    wxRichTextIterator it(&box, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        wxRichTextObject* obj = it.GetCurrentObject();
        wxRichTextAttr& attr = obj->GetAttributes();
        if (attr.HasURL() && !attr.GetURL().empty())
        {
            const wxString& url = attr.GetURL();
            const int hash = url.Find(wxS('#'));
            const wxString file = hash == wxNOT_FOUND ? url : url.Left(static_cast<size_t>(hash));
            const wxString anchor = hash == wxNOT_FOUND ? wxString() : url.Mid(static_cast<size_t>(hash) + 1);
            const wxGeneralPurposeStringHashMap::const_iterator renamed = fileMap.find(file);
            if (renamed != fileMap.end())
            {
                attr.SetURL(anchor.empty() ? renamed->second : renamed->second + wxS("#") + anchor);
                count++;
            }
        }
        if (wxRichTextSpecialObject::IsBufferObject(obj))
            count += kovel::ProcessOwnBuffer(
                obj, [&fileMap](wxRichTextBuffer& own) { return FixChangedFiles(own, fileMap); });
    }
    return count;
}

void AddBookmark(const wxString& name, wxArrayString& bookmarks, NameSet& seen)
{
    if (!name.empty() && seen.insert(name).second)
        bookmarks.Add(name);
}

void CollectBookmarks(wxRichTextParagraphLayoutBox& box, wxArrayString& bookmarks, NameSet& seen)
{
    wxRichTextIterator it(&box, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
    {
        wxRichTextParagraph* para = it.GetCurrentParagraph();
        // A paragraph's own "Id" is a link target as much as a bookmark
        // object is; leaving it out would send a correct "#intro" to "Intro".
        AddBookmark(para->GetProperties().GetPropertyString(wxS("Id")), bookmarks, seen);
        for (wxRichTextObjectList::compatibility_iterator node = para->GetChildren().GetFirst(); node;
             node = node->GetNext())
        {
            wxRichTextObject* obj = node->GetData();
            if (wxRichTextSpecialObject::IsBufferObject(obj))
            {
                kovel::ProcessOwnBuffer(obj, [&](wxRichTextBuffer& own) {
                    CollectBookmarks(own, bookmarks, seen);
                    return 0;
                });
                continue;
            }
            AddBookmark(obj->GetProperties().GetPropertyString(wxS("Id")), bookmarks, seen);
            const wxString url = wxRichTextSpecialObject::GetActualURL(obj);
            if (!url.empty())
                AddBookmark(wxRichTextURLParser(url).GetBookmark(), bookmarks, seen);
        }
    }
}

int FixLinkCase(wxRichTextParagraphLayoutBox& box, const BookmarkSpellings& bookmarks)
{
    int count = 0;
    wxRichTextIterator it(&box, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        wxRichTextObject* obj = it.GetCurrentObject();
        if (wxRichTextSpecialObject::IsBufferObject(obj))
        {
            count += kovel::ProcessOwnBuffer(
                obj, [&](wxRichTextBuffer& own) { return FixLinkCase(own, bookmarks); });
            continue;
        }
        wxRichTextURLParser parser(wxRichTextSpecialObject::GetActualURL(obj));
        if (!parser.HasURL() || !parser.GetURL().StartsWith(wxS("#")))
            continue;
        const wxString name = parser.GetURL().Mid(1);
        if (name.empty() || bookmarks.HasExactly(name))
            continue;
        const wxString* spelling = bookmarks.FindIgnoringCase(name);
        if (!spelling)
            continue;
        parser.SetURL(wxS("#") + *spelling);
        wxRichTextSpecialObject::SetActualURL(obj, parser.CreateContainerURL());
        count++;
    }
    return count;
}

} // namespace

bool RichTextUtilities::ApplyURLToInsertedBuffer(wxRichTextCtrl* ctrl, wxRichTextParagraphLayoutBox* inserted)
{
    if (!ctrl || !inserted || inserted->GetChildCount() > 1 || !inserted->GetPartialParagraph())
        return false;
    const wxRichTextAttr& linkStyle = ctrl->GetDefaultStyleEx();
    if (!linkStyle.HasURL() || linkStyle.GetURL().empty())
        return false;
    auto* para = dynamic_cast<wxRichTextParagraph*>(inserted->GetChildCount() > 0 ? inserted->GetChild(0) : nullptr);
    if (!para)
        return false;

    bool changed = false;
    for (wxRichTextObjectList::compatibility_iterator node = para->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        auto* run = dynamic_cast<wxRichTextPlainText*>(node->GetData());
        if (!run)
            continue;
        const wxRichTextAttr& attr = run->GetAttributes();
        if (attr.HasURL() && !attr.GetURL().empty())
        {
            // Text that brings a link of its own ends the part that joins
            // the caret's link.
            if (attr.GetURL() != linkStyle.GetURL())
                break;
            continue;
        }
        ApplyLinkToRun(run, linkStyle, ctrl->GetStyleSheet());
        changed = true;
    }
    return changed;
}

void RichTextUtilities::WriteTextApplyingURL(wxRichTextCtrl* ctrl, const wxString& text)
{
    if (!ctrl || text.empty())
        return;
    wxRichTextParagraphLayoutBox fragment;
    auto* para = new wxRichTextParagraph;
    para->AppendChild(new wxRichTextPlainText(text));
    fragment.AppendChild(para);
    fragment.SetPartialParagraph(true);
    fragment.UpdateRanges();
    ApplyURLToInsertedBuffer(ctrl, &fragment);

    wxRichTextBuffer& buffer = ctrl->GetBuffer();
    wxRichTextParagraphLayoutBox* focus = ctrl->GetFocusObject() ? ctrl->GetFocusObject() : &buffer;
    focus->InsertParagraphsWithUndo(&buffer, ctrl->GetCaretPosition() + 1, fragment, ctrl, 0);

    if (!ctrl->IsFrozen())
    {
        wxRichTextDrawingContext context(&buffer);
        buffer.Defragment(context, wxRICHTEXT_ALL);
        // Merged runs keep the range of their first piece until renumbered.
        buffer.UpdateRanges();
        buffer.Invalidate(wxRICHTEXT_ALL);
        ctrl->SendTextUpdatedEvent();
    }
}

int RichTextUtilities::FixBufferForChangedHTMLFiles(wxRichTextBuffer& buffer, wxGeneralPurposeStringHashMap& fileMap)
{
    if (fileMap.empty())
        return 0;
    return FixChangedFiles(buffer, fileMap);
}

int RichTextUtilities::FixCaseInsensitiveLinks(wxRichTextBuffer& buffer)
{
    wxArrayString bookmarks;
    FixCaseInsensitiveLinksGetBookmarks(buffer, bookmarks);
    return FixCaseInsensitiveLinksHelper(buffer, bookmarks);
}

void RichTextUtilities::FixCaseInsensitiveLinksGetBookmarks(wxRichTextBuffer& buffer, wxArrayString& bookmarks)
{
    NameSet seen(bookmarks.begin(), bookmarks.end());
    CollectBookmarks(buffer, bookmarks, seen);
}

int RichTextUtilities::FixCaseInsensitiveLinksHelper(wxRichTextBuffer& buffer, const wxArrayString& bookmarks)
{
    return FixLinkCase(buffer, BookmarkSpellings(bookmarks));
}

bool RichTextUtilities::TagsEncloseMultipleParagraphs(wxRichTextField* startTag, wxRichTextField* endTag)
{
    return startTag && endTag && startTag->GetParent() != endTag->GetParent();
}

bool RichTextUtilities::MakeTextFriendly(wxRichTextBuffer& buffer)
{
    std::vector<wxRichTextField*> fields;
    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        auto* field = dynamic_cast<wxRichTextField*>(it.GetCurrentObject());
        if (field && field->GetParent() &&
            !field->GetProperties().GetPropertyString(wxS("object-name")).empty())
            fields.push_back(field);
    }
    // Innermost first: replacing an outer field destroys what it holds.
    for (auto f = fields.rbegin(); f != fields.rend(); ++f)
    {
        wxRichTextField* field = *f;
        auto* parent = dynamic_cast<wxRichTextCompositeObject*>(field->GetParent());
        if (!parent)
            continue;
        const wxString name = field->GetProperties().GetPropertyString(wxS("object-name"));
        parent->InsertChild(new wxRichTextPlainText(wxS("(") + name + wxS(")")), field);
        parent->RemoveChild(field, true);
    }
    if (!fields.empty())
    {
        buffer.UpdateRanges();
        buffer.Invalidate(wxRICHTEXT_ALL);
    }
    return true;
}
