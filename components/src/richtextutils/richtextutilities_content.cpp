// Questions about the content of paragraphs, containers and buffers, and
// finding one object among a paragraph's children or above an object.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextiterator.h"
#include "richtextutils/richtextspecial.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextparagraphlayoutbox.h"
#include "richtext/richtexttable.h"

namespace
{

// Visits the direct children of a composite until `fn` returns true.
template <typename Fn> bool AnyChild(const wxRichTextCompositeObject* obj, Fn fn)
{
    if (!obj)
        return false;
    for (wxRichTextObjectList::compatibility_iterator node = obj->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        if (fn(node->GetData()))
            return true;
    }
    return false;
}

wxRichTextPlainText* AsText(wxRichTextObject* obj)
{
    return dynamic_cast<wxRichTextPlainText*>(obj);
}

bool IsEmptyText(wxRichTextObject* obj)
{
    wxRichTextPlainText* text = AsText(obj);
    return text && text->GetText().empty();
}

wxString ObjectName(const wxRichTextObject* obj)
{
    return obj->GetProperties().GetPropertyString(wxS("object-name"));
}

bool IsField(const wxRichTextObject* obj)
{
    return dynamic_cast<const wxRichTextField*>(obj) != nullptr;
}

bool IsTag(const wxRichTextObject* obj, const wxString& tagName, bool start)
{
    if (!IsField(obj) || ObjectName(obj) != wxS("element"))
        return false;
    const wxRichTextProperties& props = obj->GetProperties();
    return props.GetPropertyString(wxS("ActualTag")) == tagName &&
           props.GetPropertyString(start ? wxS("StartTag") : wxS("EndTag")) == wxS("yes");
}

bool IsImage(const wxRichTextObject* obj)
{
    return dynamic_cast<const wxRichTextImage*>(obj) ||
           dynamic_cast<const wxRichTextImageField*>(obj);
}

bool IsPresentational(const wxRichTextObject* obj)
{
    return obj->GetProperties().GetPropertyString(wxS("Role")) == wxS("presentation");
}

bool IsFigure(const wxRichTextObject* obj)
{
    return IsImage(obj) || dynamic_cast<const wxRichTextTable*>(obj);
}

// The figure of `para` that the control's selection covers when it covers
// exactly that one position; null otherwise.
wxRichTextObject* SelectedFigure(wxRichTextParagraph* para, const wxRichTextCtrl* ctrl)
{
    if (!ctrl)
        return nullptr;
    const wxRichTextSelection& selection = ctrl->GetSelection();
    // Positions count within the selection's container: one elsewhere says
    // nothing about this paragraph.
    if (!selection.IsValid() || selection.GetCount() != 1 || selection.GetContainer() != para->GetParent())
        return nullptr;
    const wxRichTextRange range = selection.GetRange();
    if (range.GetStart() != range.GetEnd())
        return nullptr;

    wxRichTextObject* figure = nullptr;
    AnyChild(para, [&](wxRichTextObject* obj) {
        // Empty text runs share the position: only a figure answers.
        if (IsFigure(obj) && obj->GetRange().Contains(range.GetStart()))
            figure = obj;
        return figure != nullptr;
    });
    return figure;
}

// The first ancestor, starting at the parent, for which `fn` is true.
template <typename Fn> wxRichTextObject* FindAncestor(wxRichTextObject* obj, Fn fn)
{
    for (wxRichTextObject* p = obj ? obj->GetParent() : nullptr; p; p = p->GetParent())
    {
        if (p->IsComposite() && fn(p))
            return p;
    }
    return nullptr;
}

} // namespace

bool RichTextUtilities::ContainsOnlyText(wxRichTextParagraph* para)
{
    return !AnyChild(para, [](wxRichTextObject* obj) { return AsText(obj) == nullptr; });
}

bool RichTextUtilities::ContainsText(wxRichTextParagraph* para)
{
    return AnyChild(para, [](wxRichTextObject* obj) { return AsText(obj) && !IsEmptyText(obj); });
}

bool RichTextUtilities::ContainsContainers(wxRichTextParagraph* para)
{
    return AnyChild(para, [](wxRichTextObject* obj) {
        return dynamic_cast<wxRichTextParagraphLayoutBox*>(obj) != nullptr;
    });
}

bool RichTextUtilities::ContainsLeadingTabs(wxRichTextParagraph* para)
{
    wxRichTextPlainText* text = GetFirstTextObject(para, true);
    return text && text->GetText()[0] == wxS('\t');
}

bool RichTextUtilities::RemoveTabs(wxRichTextParagraph* para)
{
    bool changed = false;
    AnyChild(para, [&changed](wxRichTextObject* obj) {
        wxRichTextPlainText* text = AsText(obj);
        if (text && text->GetText().Find(wxS('\t')) != wxNOT_FOUND)
        {
            wxString value = text->GetText();
            value.Replace(wxS("\t"), wxEmptyString);
            text->SetText(value);
            changed = true;
        }
        return false;
    });
    return changed;
}

bool RichTextUtilities::ContainsObject(wxRichTextParagraph* para, const wxString& name)
{
    return AnyChild(para, [&name](wxRichTextObject* obj) {
        return IsField(obj) && obj->GetProperties().HasProperty(wxS("object-name")) &&
               ObjectName(obj) == name;
    });
}

bool RichTextUtilities::ContainsTag(wxRichTextParagraph* para, const wxString& tagName, bool start)
{
    return AnyChild(para, [&](wxRichTextObject* obj) { return IsTag(obj, tagName, start); });
}

bool RichTextUtilities::ContainsTag(wxRichTextBuffer& buffer, const wxString& tagName, bool start)
{
    wxRichTextIterator it(&buffer, 0);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        if (IsTag(it.GetCurrentObject(), tagName, start))
            return true;
    }
    return false;
}

int RichTextUtilities::ContainsFigure(wxRichTextParagraph* para)
{
    int count = 0;
    AnyChild(para, [&count](wxRichTextObject* obj) {
        if (wxRichTextSpecialObject::IsSpecialObject(obj))
        {
            const wxString name = wxRichTextSpecialObject(obj, wxEmptyString).GetName();
            if (name == wxS("media-object") || name == wxS("drawing-object"))
                ++count;
            return false;
        }
        if (IsImage(obj) && !IsPresentational(obj))
            ++count;
        if (dynamic_cast<wxRichTextTable*>(obj))
            ++count;
        return false;
    });
    return count;
}

wxRichTextObject* RichTextUtilities::GetSingleOrSelectedFigure(wxRichTextParagraph* para)
{
    wxRichTextBuffer* buffer = para ? para->GetBuffer() : nullptr;
    if (!buffer)
        return nullptr;
    if (wxRichTextObject* selected = SelectedFigure(para, buffer->GetRichTextCtrl()))
        return selected;

    int objects = 0;
    long lastTextLength = 0;
    wxRichTextObject* figure = nullptr;
    AnyChild(para, [&](wxRichTextObject* obj) {
        if (wxRichTextPlainText* text = AsText(obj))
        {
            lastTextLength = static_cast<long>(text->GetText().length());
            return false;
        }
        ++objects;
        if (IsFigure(obj))
            figure = obj;
        return false;
    });
    return (objects == 1 && lastTextLength == 0) ? figure : nullptr;
}

wxRichTextObject* RichTextUtilities::GetMatchingObject(wxRichTextParagraph* para,
                                                       wxRichTextParagraph* other,
                                                       wxRichTextObject* obj)
{
    // Matched by child position: merging the runs first, as the editor's
    // copy does, would change the live paragraphs and could free `obj`.
    if (!para || !other || !obj)
        return nullptr;
    const int index = para->GetChildren().IndexOf(obj);
    if (index == wxNOT_FOUND)
        return nullptr;
    wxRichTextObject* match = other->GetChild(static_cast<size_t>(index));
    if (!match || match->GetClassInfo() != obj->GetClassInfo())
        return nullptr;
    return match;
}

wxRichTextObject* RichTextUtilities::FindObject(wxRichTextParagraph* para, wxClassInfo* classInfo)
{
    wxRichTextObject* found = nullptr;
    AnyChild(para, [&](wxRichTextObject* obj) {
        if (obj->GetClassInfo() == classInfo)
            found = obj;
        return found != nullptr;
    });
    return found;
}

bool RichTextUtilities::ContainsTable(wxRichTextCompositeObject* obj)
{
    return AnyChild(obj, [](wxRichTextObject* child) {
        if (child->GetClassInfo() == wxCLASSINFO(wxRichTextTable))
            return true;
        auto* composite = dynamic_cast<wxRichTextCompositeObject*>(child);
        return composite && ContainsTable(composite);
    });
}

bool RichTextUtilities::ContainsImage(wxRichTextObject* obj)
{
    if (!obj)
        return false;
    if (IsImage(obj))
        return true;
    return AnyChild(dynamic_cast<wxRichTextCompositeObject*>(obj),
                    [](wxRichTextObject* child) { return ContainsImage(child); });
}

wxRichTextObject* RichTextUtilities::ContainsImage(wxRichTextBuffer& buffer)
{
    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        if (IsImage(it.GetCurrentObject()))
            return it.GetCurrentObject();
    }
    return nullptr;
}

bool RichTextUtilities::ContainsURLs(wxRichTextBuffer& buffer)
{
    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        const wxString url = wxRichTextSpecialObject::GetActualURL(it.GetCurrentObject());
        if (!url.empty() && wxRichTextURLParser(url).HasURL())
            return true;
    }
    return false;
}

bool RichTextUtilities::EffectivelyEmpty(wxRichTextParagraph* para, wxRichTextObject* ignore)
{
    return !AnyChild(para, [ignore](wxRichTextObject* obj) {
        return obj != ignore && !IsEmptyText(obj);
    });
}

bool RichTextUtilities::EffectivelyEmpty(wxRichTextParagraphLayoutBox& container)
{
    return !AnyChild(&container, [](wxRichTextObject* obj) {
        auto* para = dynamic_cast<wxRichTextParagraph*>(obj);
        return para && !EffectivelyEmpty(para, nullptr);
    });
}

bool RichTextUtilities::IsDescendantOf(wxRichTextObject* obj, wxRichTextObject* ancestor)
{
    if (!obj || !ancestor)
        return false;
    for (wxRichTextObject* p = obj->GetParent(); p; p = p->GetParent())
    {
        if (p == ancestor)
            return true;
    }
    return false;
}

bool RichTextUtilities::IsContainedInTable(wxRichTextObject* obj)
{
    return FindAncestor(obj, [](wxRichTextObject* p) {
        return dynamic_cast<wxRichTextTable*>(p) != nullptr;
    }) != nullptr;
}

bool RichTextUtilities::IsContainedInTableOrBox(wxRichTextObject* obj)
{
    // Cells and tables are boxes too.
    return FindAncestor(obj, [](wxRichTextObject* p) {
        return dynamic_cast<wxRichTextBox*>(p) != nullptr;
    }) != nullptr;
}

wxColour RichTextUtilities::GetEffectiveBackgroundColour(wxRichTextObject* obj)
{
    wxRichTextObject* coloured = FindAncestor(obj, [](wxRichTextObject* p) {
        return p->GetAttributes().HasBackgroundColour();
    });
    return coloured ? coloured->GetAttributes().GetBackgroundColour() : *wxWHITE;
}

bool RichTextUtilities::HasAnySelection(wxRichTextCtrl* ctrl)
{
    return ctrl && (ctrl->HasSelection() || ctrl->HasUnfocusedSelection());
}

bool RichTextUtilities::SelectLine(wxRichTextCtrl* ctrl, long paragraphNumber)
{
    if (!ctrl)
        return false;
    const long pos = ctrl->XYToPosition(0, paragraphNumber);
    if (pos == -1)
        return false;
    wxRichTextParagraph* para = GetParagraphAtPositionSafe(ctrl, pos, false);
    if (!para)
        return false;
    // The public form ends one past the last position; one less leaves the
    // paragraph's end mark out.
    const wxRichTextRange range = para->GetRange();
    ctrl->SetSelectionRange(wxRichTextRange(range.GetStart(), range.GetEnd()));
    return true;
}
