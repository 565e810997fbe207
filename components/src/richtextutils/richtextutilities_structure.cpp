// Building and navigating the object tree one level at a time.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextiterator.h"
#include "richtextutils/richtextspecial.h"

#include "datautils/datautils.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextparagraphlayoutbox.h"

#include <vector>

namespace
{

wxRichTextObject* FirstChild(const wxRichTextCompositeObject& obj)
{
    return obj.GetChildCount() > 0 ? obj.GetChildren().GetFirst()->GetData() : nullptr;
}

wxRichTextObject* LastChild(const wxRichTextCompositeObject& obj)
{
    return obj.GetChildCount() > 0 ? obj.GetChildren().GetLast()->GetData() : nullptr;
}

bool IsEmptyText(const wxRichTextObject* obj)
{
    const auto* text = dynamic_cast<const wxRichTextPlainText*>(obj);
    return text && text->GetText().empty();
}

// Empty text runs and bookmarks take no room of their own.
bool TakesNoRoom(wxRichTextObject* obj)
{
    const auto* text = dynamic_cast<const wxRichTextPlainText*>(obj);
    if (text && text->IsEmpty())
        return true;
    return wxRichTextSpecialObject::IsSpecialObject(obj, wxS("bookmark"));
}

wxRichTextPlainText* NewTextRun(wxRichTextParagraph* para, const wxString& text)
{
    return new wxRichTextPlainText(text, para);
}

} // namespace

bool RichTextUtilities::AppendBuffer(const wxRichTextParagraphLayoutBox& source,
                                     wxRichTextParagraphLayoutBox& dest)
{
    return InsertBuffer(source, dest, nullptr);
}

bool RichTextUtilities::InsertBuffer(const wxRichTextParagraphLayoutBox& source,
                                     wxRichTextParagraphLayoutBox& dest, wxRichTextObject* before)
{
    // Appending a box to itself would walk its own growing list.
    std::vector<wxRichTextObject*> clones;
    clones.reserve(source.GetChildCount());
    for (wxRichTextObjectList::compatibility_iterator node = source.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        if (wxRichTextObject* clone = node->GetData()->Clone())
            clones.push_back(clone);
    }
    for (wxRichTextObject* clone : clones)
    {
        if (before)
            dest.InsertChild(clone, before);
        else
            dest.AppendChild(clone);
    }
    return true;
}

bool RichTextUtilities::PrependParagraphText(wxRichTextParagraph* para, const wxString& text)
{
    if (!para)
        return false;
    para->InsertChild(NewTextRun(para, text), FirstChild(*para));
    return true;
}

bool RichTextUtilities::AppendParagraphText(wxRichTextParagraph* para, const wxString& text)
{
    if (!para)
        return false;
    para->AppendChild(NewTextRun(para, text));
    return true;
}

bool RichTextUtilities::AppendParagraphText(wxRichTextParagraphLayoutBox& box, const wxString& text,
                                            const wxString& paragraphStyleName)
{
    const wxArrayString lines = DataUtilities::StringToArray(text, wxS("\n"));
    for (const wxString& line : lines)
    {
        auto* para = new wxRichTextParagraph(&box);
        para->AppendChild(NewTextRun(para, line));
        if (!paragraphStyleName.empty())
            para->GetAttributes().SetParagraphStyleName(paragraphStyleName);
        box.AppendChild(para);
    }
    return true;
}

bool RichTextUtilities::PrependParagraph(wxRichTextParagraphLayoutBox& box, wxRichTextParagraph* para)
{
    if (!para)
        return false;
    box.InsertChild(para, FirstChild(box));
    return true;
}

bool RichTextUtilities::AppendParagraph(wxRichTextParagraphLayoutBox& box, wxRichTextParagraph* para)
{
    if (!para)
        return false;
    box.AppendChild(para);
    return true;
}

wxRichTextObject* RichTextUtilities::GetNextSibling(wxRichTextObject* obj)
{
    return wxRichTextIterator().FindNextSibling(obj);
}

wxRichTextObject* RichTextUtilities::GetPreviousSibling(wxRichTextObject* obj)
{
    return wxRichTextIterator().FindPreviousSibling(obj);
}

wxRichTextObject* RichTextUtilities::GetNextNonEmptySibling(wxRichTextObject* obj)
{
    wxRichTextObject* sibling = GetNextSibling(obj);
    while (sibling && TakesNoRoom(sibling))
        sibling = GetNextSibling(sibling);
    return sibling;
}

wxRichTextObject* RichTextUtilities::GetPreviousNonEmptySibling(wxRichTextObject* obj)
{
    wxRichTextObject* sibling = GetPreviousSibling(obj);
    while (sibling && TakesNoRoom(sibling))
        sibling = GetPreviousSibling(sibling);
    return sibling;
}

wxRichTextParagraph* RichTextUtilities::GetFirstParagraph(wxRichTextParagraphLayoutBox& box)
{
    return dynamic_cast<wxRichTextParagraph*>(FirstChild(box));
}

wxRichTextParagraph* RichTextUtilities::GetLastParagraph(wxRichTextParagraphLayoutBox& box)
{
    return dynamic_cast<wxRichTextParagraph*>(LastChild(box));
}

wxRichTextObject* RichTextUtilities::GetFirstObject(wxRichTextParagraphLayoutBox& box)
{
    wxRichTextParagraph* para = GetFirstParagraph(box);
    if (!para)
        return nullptr;
    wxRichTextObject* obj = FirstChild(*para);
    if (IsEmptyText(obj) && para->GetChildCount() >= 2)
        obj = para->GetChild(1);
    return obj;
}

wxRichTextObject* RichTextUtilities::GetLastObject(wxRichTextParagraphLayoutBox& box)
{
    wxRichTextParagraph* para = GetLastParagraph(box);
    if (!para)
        return nullptr;
    wxRichTextObject* obj = LastChild(*para);
    if (IsEmptyText(obj) && para->GetChildCount() >= 2)
        obj = para->GetChild(para->GetChildCount() - 2);
    return obj;
}

wxRichTextPlainText* RichTextUtilities::GetFirstTextObject(wxRichTextParagraph* para, bool nonEmpty)
{
    if (!para)
        return nullptr;
    for (wxRichTextObjectList::compatibility_iterator node = para->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        auto* text = dynamic_cast<wxRichTextPlainText*>(node->GetData());
        if (text && (!nonEmpty || !text->GetText().empty()))
            return text;
    }
    return nullptr;
}

wxRichTextPlainText* RichTextUtilities::GetLastTextObject(wxRichTextParagraph* para)
{
    if (!para)
        return nullptr;
    for (wxRichTextObjectList::compatibility_iterator node = para->GetChildren().GetLast(); node;
         node = node->GetPrevious())
    {
        if (auto* text = dynamic_cast<wxRichTextPlainText*>(node->GetData()))
            return text;
    }
    return nullptr;
}

bool RichTextUtilities::ClearImageData(wxRichTextBuffer& buffer)
{
    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        wxRichTextObject* obj = it.GetCurrentObject();
        if (auto* image = dynamic_cast<wxRichTextImage*>(obj))
            image->GetImageBlock().Clear();
        else if (auto* field = dynamic_cast<wxRichTextImageField*>(obj))
            field->GetImageBlock().Clear();
    }
    return true;
}

wxRichTextParagraph* RichTextUtilities::GetParagraphAtPositionSafe(wxRichTextCtrl* ctrl, long pos,
                                                                   bool caretPosition)
{
    wxRichTextParagraphLayoutBox* container = ctrl ? ctrl->GetFocusObject() : nullptr;
    if (!container)
        return nullptr;
    if (wxRichTextParagraph* para = container->GetParagraphAtPosition(pos, caretPosition))
        return para;
    return GetLastParagraph(*container);
}
