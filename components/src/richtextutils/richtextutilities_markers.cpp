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
#include "richtextutils/richtextutilities_markertagsinternal.h"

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

} // namespace

bool RichTextUtilities::AddSentenceMarkers(wxRichTextCtrl* ctrl, const wxString& idPrefix)
{
    using namespace rtmarkers;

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

    // Containers are listed first: the walk must not meet the objects that
    // the insertions add.
    std::vector<ContainerTags> placed;
    wxRichTextIterator walk(&buffer, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (walk.FirstContainer(); walk.HasContainer(); walk.NextContainer())
        placed.push_back({walk.GetCurrentContainer(), {}});

    // Each paragraph takes its tags in one walk, and the buffer is
    // renumbered once at the end, so that positions are counted as they
    // were before any tag went in.
    int counter = 0;
    for (ContainerTags& tags : placed)
    {
        wxRichTextParagraphLayoutBox* container = tags.container;
        // Positions added by the tags of the container's earlier paragraphs.
        long shift = 0;
        size_t index = 0;
        for (wxRichTextObject* child : container->GetChildren())
        {
            auto* para = dynamic_cast<wxRichTextParagraph*>(child);
            if (!para)
            {
                index++;
                continue;
            }
            wxRichTextRangeArray sentences;
            DivideIntoWordsOrSentences(sentences, para, false, wxRichTextRange(-1, -1));
            TagPlacements placements;
            for (size_t k = 0; k < sentences.size(); k++)
            {
                const long s = sentences[k].GetStart();
                const long e = sentences[k].GetEnd();

                wxRichTextProperties props;
                for (const wchar_t* name : {wxS("object-name"), wxS("Tag"), wxS("FieldObjectNameOverride"),
                                             wxS("ActualTag")})
                    props.SetProperty(name, wxS("marker"));
                props.SetProperty(wxS("Id"), idPrefix + wxString::Format(wxS("%d"), ++counter));
                const wxString tagId = RichTextUtilities::MakeTagId();
                placements.push_back({s, std::unique_ptr<wxRichTextField>(MarkerTag(*element, props, true, tagId))});
                placements.push_back(
                    {e + 1, std::unique_ptr<wxRichTextField>(MarkerTag(*element, props, false, tagId))});

                if (container != pos.focus)
                    continue;
                // The caret moves on past each tag that goes in before it,
                // counted as if the tags went in one at a time.
                const long moved = shift + 2 * static_cast<long>(k);
                if (s + moved < pos.newCaret)
                    ++pos.newCaret;
                if (e + moved + 1 < pos.newCaret)
                    ++pos.newCaret;
                if (!pos.hasSelection)
                    continue;
                // The sentence and the selection are both compared as they
                // were at the start.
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
            if (!placements.empty())
            {
                PlaceTags(para, placements);
                shift += static_cast<long>(placements.size());
                tags.paragraphs.push_back({index, std::move(placements)});
            }
            index++;
        }
    }

    if (counter > 0)
    {
        buffer.UpdateRanges();
        buffer.Invalidate(wxRICHTEXT_ALL);
        buffer.Modify(true);
        // While the control is still frozen, so that undo freezes it too.
        RecordUndo(ctrl, placed);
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
