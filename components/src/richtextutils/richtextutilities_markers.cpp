// Sentence markers: while speech is played back each sentence is wrapped in
// a "marker" element so that the one being spoken can be highlighted; the
// markers go again when playback stops or before a document is saved.

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextaction.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextparagraph.h"
#include "richtextutils/richtexthtmlelement.h"
#include "richtextutils/richtextiterator.h"

#include <wx/caret.h>
#include <wx/cmdproc.h>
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

// A tag to put into a paragraph, at a position counted as the paragraph
// stood before any tag went in.
struct TagPlacement
{
    long position;
    wxRichTextObject* tag;
};

// Puts the tags, in position order, into the paragraph in one walk over its
// children: each goes before the first child that starts at its position,
// splitting a text run that spans it, or at the end. That is where inserting
// them one at a time, renumbering in between, would put them. The ranges are
// left for the caller to renumber.
void PlaceTags(wxRichTextParagraph* para, const std::vector<TagPlacement>& placements)
{
    wxRichTextObjectList& children = para->GetChildren();
    wxRichTextObjectList::compatibility_iterator node = children.GetFirst();
    for (const TagPlacement& placement : placements)
    {
        const long pos = placement.position;
        while (node && node->GetData()->GetRange().GetStart() != pos)
        {
            wxRichTextObject* child = node->GetData();
            wxRichTextObject* tail = child->GetRange().Contains(pos) ? child->DoSplit(pos) : nullptr;
            node = node->GetNext();
            if (tail)
            {
                tail->SetParent(para);
                node = node ? children.Insert(node, tail) : children.Append(tail);
                break;
            }
        }
        placement.tag->SetParent(para);
        if (node)
            children.Insert(node, placement.tag);
        else
            children.Append(placement.tag);
    }
}

// The undo step of one container's markers: the insertion of every tag,
// recorded without being done (the tags are already in place), so that undo
// deletes them and redo puts them back as for tags inserted one at a time.
// The buffer's batch checks each action it is given against all it holds,
// which makes a step of many actions quadratic, so the step is built here and
// stored as the batch would store it. Inside a batch the caller opened, the
// actions join that batch; with undo suppressed nothing is recorded.
class MarkerUndoStep
{
public:
    MarkerUndoStep(wxRichTextCtrl* ctrl, wxRichTextParagraphLayoutBox* container)
        : m_ctrl(ctrl), m_buffer(ctrl->GetBuffer()), m_container(&m_buffer, container)
    {
    }

    MarkerUndoStep(const MarkerUndoStep&) = delete;
    MarkerUndoStep& operator=(const MarkerUndoStep&) = delete;

    /// Records `tag` (which the step takes) inserted at `pos` of the container.
    void Record(long pos, wxRichTextField* tag)
    {
        if (m_buffer.SuppressingUndo())
        {
            delete tag;
            return;
        }
        // Made on the buffer and then pointed at the container, whose address
        // is worked out once rather than once per tag.
        auto* action = new wxRichTextAction(nullptr, _("Insert Object"), wxRICHTEXT_CMD_INSERT, &m_buffer,
                                            &m_buffer, m_ctrl, true);
        action->SetContainerAddress(m_container);
        wxRichTextParagraphLayoutBox& piece = action->GetNewParagraphs();
        auto* para = new wxRichTextParagraph(&piece);
        para->AppendChild(tag);
        piece.AppendChild(para);
        piece.UpdateRanges();
        piece.SetPartialParagraph(true);
        action->SetPosition(pos);
        action->SetRange(wxRichTextRange(pos, pos));

        if (m_buffer.BatchingUndo())
            m_buffer.SubmitAction(action);
        else if (!m_command)
        {
            m_command.reset(new wxRichTextCommand(_("Add Spans")));
            // Notes that the control is frozen, so that undo freezes it once
            // around all the actions.
            m_command->AddAction(action);
        }
        else
            m_command->GetActions().Append(action);
    }

    /// Puts the step into the undo history when it holds anything.
    void Store()
    {
        if (m_command)
            m_buffer.GetCommandProcessor()->Store(m_command.release());
    }

private:
    wxRichTextCtrl* m_ctrl;
    wxRichTextBuffer& m_buffer;
    const wxRichTextObjectAddress m_container;
    std::unique_ptr<wxRichTextCommand> m_command;
};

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

    // The tags go straight into the paragraphs and the buffer is renumbered
    // once at the end; the undo steps still record them one at a time, at
    // the positions they would have had if inserted one after another.
    int counter = 0;
    bool placed = false;
    for (wxRichTextParagraphLayoutBox* container : containers)
    {
        std::vector<wxRichTextParagraph*> paragraphs;
        wxRichTextIterator it(container, 0);
        for (it.FirstParagraph(); it.HasParagraph(); it.NextParagraph())
            paragraphs.push_back(it.GetCurrentParagraph());

        MarkerUndoStep undo(ctrl, container);
        // Positions added by the tags of the container's earlier paragraphs.
        long shift = 0;
        for (wxRichTextParagraph* para : paragraphs)
        {
            wxRichTextRangeArray sentences;
            DivideIntoWordsOrSentences(sentences, para, false, wxRichTextRange(-1, -1));
            std::vector<TagPlacement> placements;
            for (size_t k = 0; k < sentences.size(); k++)
            {
                // Positions as they were before any tag went in.
                const long s = sentences[k].GetStart();
                const long e = sentences[k].GetEnd();
                // Where inserting the tags one at a time would put them: after
                // those of the earlier paragraphs and the two of each earlier
                // sentence of this one.
                const long moved = shift + 2 * static_cast<long>(k);
                const wxRichTextRange insertion(s + moved, e + moved + 1);

                wxRichTextProperties props;
                for (const wchar_t* name : {wxS("object-name"), wxS("Tag"), wxS("FieldObjectNameOverride"),
                                             wxS("ActualTag")})
                    props.SetProperty(name, wxS("marker"));
                props.SetProperty(wxS("Id"), idPrefix + wxString::Format(wxS("%d"), ++counter));

                // The closing tag is recorded first, so that the opening
                // one's position stays as counted.
                const wxString tagId = RichTextUtilities::MakeTagId();
                wxRichTextField* endTag = MarkerTag(*element, props, false, tagId);
                wxRichTextField* startTag = MarkerTag(*element, props, true, tagId);
                placements.push_back({s, startTag->Clone()});
                placements.push_back({e + 1, endTag->Clone()});
                undo.Record(insertion.GetEnd(), endTag);
                undo.Record(insertion.GetStart(), startTag);

                if (container != pos.focus)
                    continue;
                if (insertion.GetStart() < pos.newCaret)
                    ++pos.newCaret;
                if (insertion.GetEnd() < pos.newCaret)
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
            PlaceTags(para, placements);
            shift += 2 * static_cast<long>(sentences.size());
            placed = placed || !placements.empty();
        }
        undo.Store();
    }

    if (placed)
    {
        buffer.UpdateRanges();
        buffer.Invalidate(wxRICHTEXT_ALL);
        buffer.Modify(true);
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
