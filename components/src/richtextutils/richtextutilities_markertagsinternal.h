// Shared by the sentence markers and their undo steps: the tags one call
// puts into the paragraphs, putting them in and taking them out again, and
// recording that as undo steps.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "richtext/richtextfield.h"

class wxRichTextCtrl;
class wxRichTextParagraph;
class wxRichTextParagraphLayoutBox;

namespace rtmarkers
{

/// A tag for a paragraph and where it goes: at a position counted as the
/// paragraph stood before any tag went in. The paragraph gets a copy.
struct TagPlacement
{
    long position;
    std::unique_ptr<wxRichTextField> tag;
};
using TagPlacements = std::vector<TagPlacement>;

/// The tags of one paragraph, known by its place among its container's children.
struct ParagraphTags
{
    size_t index;
    TagPlacements placements;
};

/// The tags of one container's paragraphs, in the paragraphs' order.
struct ContainerTags
{
    wxRichTextParagraphLayoutBox* container;
    std::vector<ParagraphTags> paragraphs;
};

/** Puts copies of the tags, in position order, into the paragraph in one
    walk over its children: each before the first child that starts at its
    position, splitting a text run that spans it, or at the end. That is
    where inserting them one at a time, renumbering in between, would put
    them. The ranges are left for the caller to renumber. */
void PlaceTags(wxRichTextParagraph* para, const TagPlacements& placements);

/** Takes out of the paragraph the copies that PlaceTags put in, known by
    their tag identifiers; one that is no longer there is passed over. The
    ranges are left for the caller to renumber. */
void RemoveTags(wxRichTextParagraph* para, const TagPlacements& placements);

/** Records the tags of a call, already placed and numbered, for undo: a step
    "Add Spans" of its own for each container, or inside a batch the caller
    opened, that batch; nothing while undo is suppressed. */
void RecordUndo(wxRichTextCtrl* ctrl, std::vector<ContainerTags>& placed);

} // namespace rtmarkers
