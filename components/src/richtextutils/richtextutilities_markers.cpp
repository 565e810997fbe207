// Sentence markers: while speech is played back each sentence is wrapped in
// a "marker" element so that the one being spoken can be highlighted; the
// markers go again when playback stops or before a document is saved.

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextparagraph.h"
#include "richtextutils/richtexthtmlelement.h"
#include "richtextutils/richtextiterator.h"

#include <wx/caret.h>
#include <wx/intl.h>

#include <memory>
#include <vector>

namespace {

// The focus container, caret and selection of a control, kept in step
// while objects are inserted before them or deleted.
struct ControlPositions
{
    explicit ControlPositions(wxRichTextCtrl* ctrl, wxRichTextBuffer& buffer)
    {
        focus = ctrl->GetFocusObject() ? ctrl->GetFocusObject() : &buffer;
        caret = ctrl->GetInsertionPoint();
        hasSelection = ctrl->HasSelection();
        if (hasSelection)
            ctrl->GetSelection(&from, &to);
        newCaret = caret;
        newFrom = from;
        newTo = to;
    }

    void Restore(wxRichTextCtrl* ctrl) const
    {
        if (ctrl->GetFocusObject() != focus)
            ctrl->SetFocusObject(focus, false);
        ctrl->SetInsertionPoint(newCaret);
        if (hasSelection)
            ctrl->SetSelection(newFrom, newTo);
    }

    wxRichTextParagraphLayoutBox* focus = nullptr;
    // As they were at the start; the new ones are adjusted.
    long caret = 0;
    long from = 0;
    long to = 0;
    bool hasSelection = false;
    long newCaret = 0;
    long newFrom = 0;
    long newTo = 0;
};

// The container whose paragraph holds `obj`.
wxRichTextParagraphLayoutBox* ContainerOf(wxRichTextObject* obj)
{
    wxRichTextObject* para = obj->GetParent();
    return para ? para->GetContainer() : nullptr;
}

// One tag of a marker: the element's own tag properties with the marker's.
wxRichTextField* MarkerTag(const wxRichTextHTMLElementTemplate& element, const wxRichTextProperties& props,
                           bool start, const wxString& tagId)
{
    wxRichTextField* tag = element.CreateTagField(wxS("marker"), start, tagId);
    tag->GetProperties().MergeProperties(props);
    return tag;
}

// Wraps `range` (end-exclusive) of the control's focus container in one
// marker, closing tag first so that the start stays where it is.
void InsertMarker(wxRichTextCtrl* ctrl, const wxRichTextHTMLElementTemplate& element, const wxRichTextRange& range,
                  const wxRichTextProperties& props)
{
    wxRichTextParagraphLayoutBox* container = ctrl->GetFocusObject();
    const wxString tagId = RichTextUtilities::MakeTagId();
    container->InsertObjectWithUndo(&ctrl->GetBuffer(), range.GetEnd(), MarkerTag(element, props, false, tagId), ctrl,
                                    0);
    container->InsertObjectWithUndo(&ctrl->GetBuffer(), range.GetStart(), MarkerTag(element, props, true, tagId), ctrl,
                                    0);
}

} // namespace

bool RichTextUtilities::AddSentenceMarkers(wxRichTextCtrl* ctrl, const wxString& idPrefix)
{
    if (!ctrl)
        return true;
    auto* element = dynamic_cast<wxRichTextHTMLElementTemplate*>(
        wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates()->FindObjectTemplate(wxS("element")));
    if (!element)
        return true;

    wxRichTextBuffer& buffer = ctrl->GetBuffer();
    ControlPositions pos(ctrl, buffer);
    wxCaret* caret = ctrl->GetCaret();
    if (caret)
        caret->Hide();
    ctrl->Freeze();

    // Containers and paragraphs are listed first: the walk must not meet
    // the objects that the insertions add.
    std::vector<wxRichTextParagraphLayoutBox*> containers;
    wxRichTextIterator walk(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (walk.FirstContainer(); walk.HasContainer(); walk.NextContainer())
        containers.push_back(walk.GetCurrentContainer());

    int counter = 0;
    for (wxRichTextParagraphLayoutBox* container : containers)
    {
        std::vector<wxRichTextParagraph*> paragraphs;
        wxRichTextIterator it(container, 0);
        for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
            paragraphs.push_back(it.GetCurrentParagraph());

        bool batchOpen = false;
        for (wxRichTextParagraph* para : paragraphs)
        {
            wxRichTextRangeArray sentences;
            DivideIntoWordsOrSentences(sentences, para, false, wxRichTextRange(-1, -1));
            for (size_t k = 0; k < sentences.size(); k++)
            {
                const long s = sentences[k].GetStart();
                const long e = sentences[k].GetEnd();
                // Each marker before this one in the paragraph added two positions.
                const wxRichTextRange insertion(s + 2 * static_cast<long>(k), e + 2 * static_cast<long>(k) + 1);

                wxRichTextProperties props;
                for (const wchar_t* name : {wxS("object-name"), wxS("Tag"), wxS("FieldObjectNameOverride"),
                                             wxS("ActualTag")})
                    props.SetProperty(name, wxS("marker"));
                props.SetProperty(wxS("Id"), idPrefix + wxString::Format(wxS("%d"), ++counter));

                ctrl->SetFocusObject(container, true);
                if (!batchOpen)
                    batchOpen = ctrl->BeginBatchUndo(_("Add Spans"));
                InsertMarker(ctrl, *element, insertion, props);

                if (container != pos.focus)
                    continue;
                if (insertion.GetStart() < pos.newCaret)
                    ++pos.newCaret;
                if (insertion.GetEnd() < pos.newCaret)
                    ++pos.newCaret;
                if (!pos.hasSelection)
                    continue;
                // The selection is compared as it was at the start.
                if (s < pos.from)
                {
                    ++pos.newFrom;
                    ++pos.newTo;
                }
                else if (s < pos.to)
                    ++pos.newTo;
                if (e < pos.from)
                {
                    ++pos.newFrom;
                    ++pos.newTo;
                }
                else if (e <= pos.to)
                    ++pos.newTo;
            }
        }
        if (batchOpen)
            ctrl->EndBatchUndo();
    }

    ctrl->Thaw();
    if (caret)
        caret->Show();
    pos.Restore(ctrl);
    return true;
}

int RichTextUtilities::DeleteMarkers(wxRichTextBuffer& buffer, wxRichTextCtrl* ctrl)
{
    std::unique_ptr<ControlPositions> pos;
    if (ctrl)
        pos.reset(new ControlPositions(ctrl, buffer));

    int count = 0;
    wxRichTextIterator it(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        wxRichTextObject* obj = it.GetCurrentObject();
        if (obj->GetProperties().GetPropertyString(wxS("object-name")) != wxS("marker"))
            continue;
        if (pos && ContainerOf(obj) == pos->focus)
        {
            // Compared with the positions as they were at the start.
            const long start = obj->GetRange().GetStart();
            if (start < pos->caret)
                --pos->newCaret;
            if (pos->hasSelection)
            {
                if (start < pos->from)
                {
                    --pos->newFrom;
                    --pos->newTo;
                }
                else if (start < pos->to)
                    --pos->newTo;
            }
        }
        it.DeleteCurrentObject();
        ++count;
    }

    if (pos)
        pos->Restore(ctrl);
    return count;
}
