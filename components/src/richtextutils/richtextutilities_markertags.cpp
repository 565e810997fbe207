// The tags of sentence markers in paragraphs: putting all the tags of a call
// in, taking them out again, and the undo steps that do either. Each works in
// one walk over the paragraphs and renumbers once, so that adding markers to
// a whole book, and undoing that, stays linear in its length.

#include "richtextutils/richtextutilities_markertagsinternal.h"

#include "richtext/richtextaction.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextparagraph.h"

#include <wx/cmdproc.h>
#include <wx/intl.h>

#include <unordered_map>
#include <unordered_set>

namespace rtmarkers
{

namespace
{

wxString TagIdOf(const wxRichTextObject* obj)
{
    return obj->GetProperties().GetPropertyString(wxS("TagId"));
}

/**
    The addresses of containers in one buffer. The children of each parent
    on the way are numbered once, when first needed, so that many containers
    (the cells of a long table) do not each search their parents' lists.
*/
class AddressBook
{
public:
    explicit AddressBook(wxRichTextBuffer& buffer) : m_buffer(buffer) {}

    /// The address of `container`; false when it is not in the buffer.
    bool Find(wxRichTextParagraphLayoutBox* container, wxRichTextObjectAddress& address)
    {
        wxArrayInt path;
        for (wxRichTextObject* obj = container; obj != &m_buffer; obj = obj->GetParent())
        {
            auto* parent = obj ? dynamic_cast<const wxRichTextCompositeObject*>(obj->GetParent()) : nullptr;
            const int index = parent ? IndexIn(*parent, obj) : wxNOT_FOUND;
            if (index == wxNOT_FOUND)
                return false;
            path.Insert(index, 0);
        }
        address.SetAddress(path);
        return true;
    }

private:
    using Indices = std::unordered_map<const wxRichTextObject*, int>;

    int IndexIn(const wxRichTextCompositeObject& parent, const wxRichTextObject* child)
    {
        Indices& indices = m_indices[&parent];
        if (indices.empty())
        {
            int index = 0;
            for (const wxRichTextObject* each : parent.GetChildren())
                indices.emplace(each, index++);
        }
        const Indices::const_iterator found = indices.find(child);
        return found == indices.end() ? wxNOT_FOUND : found->second;
    }

    wxRichTextBuffer& m_buffer;
    std::unordered_map<const wxRichTextCompositeObject*, Indices> m_indices;
};

/**
    The undo step of one container's markers, stored once they are in place:
    undo takes the step's tags out of the container's paragraphs and redo
    puts copies back. The engine's insertion actions would renumber the
    container once per tag. The container is found again by its address,
    its paragraphs by their places in it.
*/
class SentenceMarkersCommand : public wxCommand
{
public:
    SentenceMarkersCommand(wxRichTextCtrl* ctrl, const wxRichTextObjectAddress& container,
                           std::vector<ParagraphTags> paragraphs)
        : wxCommand(true, _("Add Spans")), m_ctrl(ctrl), m_container(container), m_paragraphs(std::move(paragraphs))
    {
    }

    bool Do() override { return Change(PlaceTags); }
    bool Undo() override { return Change(RemoveTags); }

private:
    bool Change(void (*change)(wxRichTextParagraph*, const TagPlacements&))
    {
        wxRichTextBuffer& buffer = m_ctrl->GetBuffer();
        auto* container = dynamic_cast<wxRichTextParagraphLayoutBox*>(m_container.GetObject(&buffer));
        if (!container)
            return false;

        wxRichTextObjectList::compatibility_iterator node = container->GetChildren().GetFirst();
        size_t index = 0;
        for (const ParagraphTags& paragraph : m_paragraphs)
        {
            for (; node && index < paragraph.index; node = node->GetNext())
                index++;
            if (auto* para = node ? dynamic_cast<wxRichTextParagraph*>(node->GetData()) : nullptr)
                change(para, paragraph.placements);
        }
        container->UpdateRanges();
        container->InvalidateHierarchy(wxRICHTEXT_ALL);
        buffer.Modify(true);

        // The positions under the selection and the caret have moved.
        if (m_ctrl->GetSelection().GetContainer() == container)
            m_ctrl->SelectNone();
        if (m_ctrl->GetFocusObject() == container && m_ctrl->GetCaretPosition() > m_ctrl->GetLastPosition())
            m_ctrl->SetCaretPosition(m_ctrl->GetLastPosition());
        if (!m_ctrl->IsFrozen())
        {
            m_ctrl->LayoutContent();
            m_ctrl->Refresh();
        }
        return true;
    }

    wxRichTextCtrl* m_ctrl;
    const wxRichTextObjectAddress m_container;
    const std::vector<ParagraphTags> m_paragraphs;
};

/// Records one tag inserted at `pos` of the container, as InsertObjectWithUndo
/// would, in the caller's batch; the tag is already in place.
void SubmitTagInsertion(wxRichTextCtrl* ctrl, const wxRichTextObjectAddress& container, long pos,
                        const wxRichTextField& tag)
{
    wxRichTextBuffer& buffer = ctrl->GetBuffer();
    // Made on the buffer and then pointed at the container, whose address is
    // worked out once rather than once per tag.
    auto* action =
        new wxRichTextAction(nullptr, _("Insert Object"), wxRICHTEXT_CMD_INSERT, &buffer, &buffer, ctrl, true);
    action->SetContainerAddress(container);
    wxRichTextParagraphLayoutBox& piece = action->GetNewParagraphs();
    auto* para = new wxRichTextParagraph(&piece);
    para->AppendChild(tag.Clone());
    piece.AppendChild(para);
    piece.UpdateRanges();
    piece.SetPartialParagraph(true);
    action->SetPosition(pos);
    action->SetRange(wxRichTextRange(pos, pos));
    buffer.SubmitAction(action);
}

/** Records a container's tags in the caller's batch one insertion at a time,
    at the positions each had when inserted after those before it: closing
    tag before opening tag, sentence by sentence. */
void SubmitOneByOne(wxRichTextCtrl* ctrl, const wxRichTextObjectAddress& container,
                    const std::vector<ParagraphTags>& paragraphs)
{
    long before = 0; // tags already in
    for (const ParagraphTags& paragraph : paragraphs)
    {
        const TagPlacements& tags = paragraph.placements;
        for (size_t k = 0; k + 1 < tags.size(); k += 2, before += 2)
        {
            SubmitTagInsertion(ctrl, container, tags[k + 1].position + before, *tags[k + 1].tag);
            SubmitTagInsertion(ctrl, container, tags[k].position + before, *tags[k].tag);
        }
    }
}

} // namespace

void PlaceTags(wxRichTextParagraph* para, const TagPlacements& placements)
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
        wxRichTextObject* tag = placement.tag->Clone();
        tag->SetParent(para);
        if (node)
            children.Insert(node, tag);
        else
            children.Append(tag);
    }
}

void RemoveTags(wxRichTextParagraph* para, const TagPlacements& placements)
{
    std::unordered_set<wxString> ids;
    for (const TagPlacement& placement : placements)
        ids.insert(TagIdOf(placement.tag.get()));

    wxRichTextObjectList& children = para->GetChildren();
    for (wxRichTextObjectList::compatibility_iterator node = children.GetFirst(); node;)
    {
        wxRichTextObjectList::compatibility_iterator next = node->GetNext();
        wxRichTextObject* child = node->GetData();
        if (dynamic_cast<wxRichTextField*>(child) &&
            child->GetProperties().GetPropertyString(wxS("object-name")) == wxS("marker") &&
            ids.count(TagIdOf(child)) > 0)
        {
            children.Erase(node);
            delete child;
        }
        node = next;
    }
}

void RecordUndo(wxRichTextCtrl* ctrl, std::vector<ContainerTags>& placed)
{
    wxRichTextBuffer& buffer = ctrl->GetBuffer();
    if (buffer.SuppressingUndo())
        return;
    // The addresses are taken with every container's tags in place. That is
    // how the tree stands whenever a container's step runs: the steps of the
    // containers around it come before it, so they are undone after it and
    // redone before it.
    AddressBook addresses(buffer);
    for (ContainerTags& tags : placed)
    {
        wxRichTextObjectAddress address;
        if (tags.paragraphs.empty() || !addresses.Find(tags.container, address))
            continue;
        if (buffer.BatchingUndo())
            SubmitOneByOne(ctrl, address, tags.paragraphs);
        else
            buffer.GetCommandProcessor()->Store(
                new SentenceMarkersCommand(ctrl, address, std::move(tags.paragraphs)));
    }
}

} // namespace rtmarkers
