// Tag identifiers, and copying or deleting content while keeping HTML tag
// pairs consistent.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/richtextbufferobject.h"
#include "richtextutils/richtexthtmlelement.h"
#include "richtextutils/richtextiterator.h"
#include "richtextutils/richtextspecial.h"

#include "datautils/datautils.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextparagraph.h"

#include <random>

namespace
{

// Where the two tags of a pair stand: their paragraphs and those
// paragraphs' container.
struct TagSpan
{
    wxRichTextParagraph* startPara = nullptr;
    wxRichTextParagraph* endPara = nullptr;
    wxRichTextCompositeObject* container = nullptr;
};

int IndexIn(const wxRichTextCompositeObject* parent, const wxRichTextObject* child)
{
    return parent->GetChildren().IndexOf(const_cast<wxRichTextObject*>(child));
}

// Both tags in paragraphs of one container, the start before the end.
bool FindTagSpan(wxRichTextObject* startTag, wxRichTextObject* endTag, TagSpan& span)
{
    if (!startTag || !endTag || startTag == endTag ||
        startTag->GetParentContainer() != endTag->GetParentContainer())
        return false;
    span.startPara = dynamic_cast<wxRichTextParagraph*>(startTag->GetParent());
    span.endPara = dynamic_cast<wxRichTextParagraph*>(endTag->GetParent());
    if (!span.startPara || !span.endPara || span.startPara->GetParent() != span.endPara->GetParent())
        return false;
    span.container = dynamic_cast<wxRichTextCompositeObject*>(span.startPara->GetParent());
    if (!span.container)
        return false;

    const int startIndex = IndexIn(span.container, span.startPara);
    const int endIndex = IndexIn(span.container, span.endPara);
    if (startIndex < 0 || endIndex < 0 || startIndex > endIndex)
        return false;
    return startIndex < endIndex ||
           IndexIn(span.startPara, startTag) < IndexIn(span.startPara, endTag);
}

// Gives the pairs inside an object that keeps a rich-text buffer of its own
// new identifiers, writing the content back only when something changed.
int MakeNestedTagIdsUnique(wxRichTextObject* obj)
{
    wxRichTextSpecialObject special(obj, wxEmptyString);
    wxRichTextBufferObjectInfo info(special);
    wxRichTextBuffer scratch;
    info.CopyToBuffer(scratch);
    const int count = RichTextUtilities::MakeTagIdsUnique(scratch);
    if (count > 0)
    {
        info.CopyFromBuffer(scratch);
        info.CopyTo(special);
        special.Apply(obj, true);
    }
    return count;
}

// Keeps the characters [from, to] of a run's text.
void KeepRunText(wxRichTextObject* obj, long from, long to)
{
    auto* run = static_cast<wxRichTextPlainText*>(obj);
    const wxString& text = run->GetText();
    from = wxMax(0L, from);
    to = wxMin(long(text.length()) - 1, to);
    run->SetText(from <= to ? text.Mid(size_t(from), size_t(to - from + 1)) : wxString());
}

bool IsRun(const wxRichTextObject* obj)
{
    return dynamic_cast<const wxRichTextPlainText*>(obj) != nullptr;
}

// Cuts the copy down to `range` (end exclusive); false when the range's ends
// cannot be found, leaving the copy whole.
bool TrimToRange(wxRichTextBuffer& dest, const wxRichTextRange& range)
{
    wxRichTextObject* startObj = dest.GetLeafObjectAtPosition(range.GetStart());
    wxRichTextObject* endObj = dest.GetLeafObjectAtPosition(range.GetEnd() - 1);
    while (startObj && startObj->GetParentContainer() != &dest)
        startObj = startObj->GetParent();
    while (endObj && endObj->GetParentContainer() != &dest)
        endObj = endObj->GetParent();
    if (!startObj || !endObj)
        return false;

    auto* startPara = dynamic_cast<wxRichTextParagraph*>(startObj);
    if (!startPara)
        startPara = dynamic_cast<wxRichTextParagraph*>(startObj->GetParent());
    auto* endPara = dynamic_cast<wxRichTextParagraph*>(endObj);
    if (!endPara)
        endPara = dynamic_cast<wxRichTextParagraph*>(endObj->GetParent());
    if (!startPara || !endPara)
        return false;
    const int startIndex = IndexIn(&dest, startPara);
    const int endIndex = IndexIn(&dest, endPara);
    if (startIndex < 0 || endIndex < startIndex)
        return false;

    // Run ranges as they stood before anything was removed.
    const wxRichTextRange startRun = startObj->GetRange();
    const wxRichTextRange endRun = endObj->GetRange();

    wxRichTextObjectList& paragraphs = dest.GetChildren();
    while (paragraphs.GetFirst()->GetData() != startPara)
        dest.RemoveChild(paragraphs.GetFirst()->GetData(), true);
    while (paragraphs.GetLast()->GetData() != endPara)
        dest.RemoveChild(paragraphs.GetLast()->GetData(), true);

    if (startObj != startPara)
    {
        while (startPara->GetChildren().GetFirst()->GetData() != startObj)
            startPara->RemoveChild(startPara->GetChildren().GetFirst()->GetData(), true);
    }
    if (endObj != endPara)
    {
        while (endPara->GetChildren().GetLast()->GetData() != endObj)
            endPara->RemoveChild(endPara->GetChildren().GetLast()->GetData(), true);
    }

    const long first = range.GetStart();
    const long last = range.GetEnd() - 1;
    if (IsRun(startObj) && startObj == endObj)
        KeepRunText(startObj, first - startRun.GetStart(), last - startRun.GetStart());
    else
    {
        if (IsRun(startObj) && startRun.GetStart() < first)
            KeepRunText(startObj, first - startRun.GetStart(), startRun.GetLength() - 1);
        if (IsRun(endObj) && endRun.GetEnd() > last)
            KeepRunText(endObj, 0, last - endRun.GetStart());
    }
    return true;
}

} // namespace

wxString RichTextUtilities::MakeTagId()
{
    // Seeded once from the system's random source, so that identifiers
    // differ between runs.
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> group(0, 65534);

    wxString id;
    for (int i = 0; i < 3; i++)
        id += DataUtilities::DecToHex4(group(generator));
    return id;
}

int RichTextUtilities::MakeTagIdsUnique(wxRichTextBuffer& buffer)
{
    int count = 0;
    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        wxRichTextObject* obj = it.GetCurrentObject();
        auto* field = dynamic_cast<wxRichTextField*>(obj);
        if (field && wxRichTextHTMLElementTemplate::IsStartTag(field))
        {
            if (field->GetProperties().GetPropertyString(wxS("TagId")).empty())
                continue;
            const wxString id = MakeTagId();
            if (wxRichTextField* endTag = wxRichTextHTMLElementTemplate::FindEndTagById(field))
                endTag->GetProperties().SetProperty(wxS("TagId"), id);
            field->GetProperties().SetProperty(wxS("TagId"), id);
            count++;
        }
        else if (wxRichTextSpecialObject::IsBufferObject(obj))
            count += MakeNestedTagIdsUnique(obj);
    }
    return count;
}

bool RichTextUtilities::CopyContentBetweenTags(wxRichTextObject* startTag, wxRichTextObject* endTag,
                                               wxRichTextParagraphLayoutBox& dest)
{
    TagSpan span;
    if (!FindTagSpan(startTag, endTag, span))
        return false;

    bool finished = false;
    for (auto node = span.container->GetChildren().Find(span.startPara); node && !finished; node = node->GetNext())
    {
        auto* para = dynamic_cast<wxRichTextParagraph*>(node->GetData());
        if (!para)
            continue;

        auto* copy = new wxRichTextParagraph;
        copy->SetAttributes(para->GetAttributes());
        if (para == span.startPara || para == span.endPara)
        {
            // In the start paragraph copying begins after the start tag; in
            // the end paragraph (which may be the same) it stops at the end tag.
            bool copying = para != span.startPara;
            for (wxRichTextObject* child : para->GetChildren())
            {
                if (child == endTag)
                    break;
                if (copying)
                    copy->AppendChild(child->Clone());
                else if (child == startTag)
                    copying = true;
            }
            finished = para == span.endPara;
        }
        else
            copy->Copy(*para);

        if (copy->GetChildCount() > 0 && !IsOnlyWhiteSpace(copy))
            dest.AppendChild(copy);
        else
            delete copy;
    }
    return true;
}

bool RichTextUtilities::DeleteContentBetweenTags(wxRichTextField* startTag, wxRichTextField* endTag,
                                                 bool removeWhiteSpaceParagraphs)
{
    TagSpan span;
    if (!FindTagSpan(startTag, endTag, span))
        return false;

    bool finished = false;
    auto node = span.container->GetChildren().Find(span.startPara);
    while (node && !finished)
    {
        auto next = node->GetNext();
        auto* para = dynamic_cast<wxRichTextParagraph*>(node->GetData());
        if (para)
        {
            if (para == span.startPara || para == span.endPara)
            {
                bool deleting = para != span.startPara;
                auto child = para->GetChildren().GetFirst();
                while (child)
                {
                    auto nextChild = child->GetNext();
                    wxRichTextObject* obj = child->GetData();
                    const bool isEnd = obj == endTag;
                    deleting = deleting || obj == startTag;
                    if (deleting)
                        para->RemoveChild(obj, true);
                    if (isEnd)
                        break;
                    child = nextChild;
                }
                finished = para == span.endPara;
            }
            else
                para->DeleteChildren();

            if (para->GetChildCount() == 0 || (removeWhiteSpaceParagraphs && IsOnlyWhiteSpace(para)))
                span.container->RemoveChild(para, true);
        }
        node = next;
    }
    return true;
}

bool RichTextUtilities::CopySelectionPreservingTags(wxRichTextCtrl* ctrl, wxRichTextBuffer& dest)
{
    if (!ctrl)
        return false;

    wxRichTextParagraphLayoutBox* container = ctrl->GetFocusObject();
    if (!container)
        container = &ctrl->GetBuffer();

    const wxRichTextRange range = ctrl->HasSelection()
                                      ? ctrl->GetSelectionRange()
                                      : wxRichTextRange(ctrl->GetInsertionPoint(), container->GetOwnRange().GetEnd());

    dest.wxRichTextParagraphLayoutBox::Copy(*container);
    dest.UpdateRanges();

    if (range.GetStart() >= range.GetEnd())
        dest.DeleteChildren();
    else if (range != dest.GetOwnRange())
        TrimToRange(dest, range);

    wxRichTextHTMLElementTemplate::DropUnpairedTags(dest);
    dest.UpdateRanges();
    return true;
}
