#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTIMAGEBLOCKCONV_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTIMAGEBLOCKCONV_H

// Moving or copying image bytes between the rich-text image block and the
// foundation's general image block.

class wxImageBlock;
class wxRichTextImageBlock;

// Hand the source's bytes, size and type to the destination (whose own
// earlier bytes are released). With `clearSource` the source is left empty
// with type "any"; without it both blocks point at the same bytes and the
// caller must detach one (wxRichTextImageBlockNull) before either goes.
// False, changing nothing, when the source holds no bytes.
bool wxRichTextConvertToImageBlock(wxRichTextImageBlock& from, wxImageBlock& to, bool clearSource);
bool wxRichTextConvertFromImageBlock(wxImageBlock& from, wxRichTextImageBlock& to, bool clearSource);

// Give the destination its own copy of the source's bytes and type. False,
// changing nothing, when the source holds no bytes or zero bytes.
bool wxRichTextCopyFromImageBlock(const wxImageBlock& from, wxRichTextImageBlock& to);
bool wxRichTextCopyToImageBlock(const wxRichTextImageBlock& from, wxImageBlock& to);

// Detaches the block from its bytes without releasing them: no data, size
// 0, type "any". Always true.
bool wxRichTextImageBlockNull(wxRichTextImageBlock& block);

#endif
