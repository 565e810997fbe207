#include "richtextutils/richtextimageblockconv.h"

#include "imageutils/imageblock.h"
#include "richtext/richtextimageblock.h"

#include <cstring>

namespace
{

// Both block kinds share these accessors; the type travels as the toolkit's
// bitmap type number.
void SetType(wxImageBlock& block, int type)
{
    block.SetImageType(type);
}

void SetType(wxRichTextImageBlock& block, int type)
{
    block.SetImageType(static_cast<wxBitmapType>(type));
}

void Detach(wxImageBlock& block)
{
    block.Null();
    block.SetImageType(wxBITMAP_TYPE_ANY);
}

void Detach(wxRichTextImageBlock& block)
{
    wxRichTextImageBlockNull(block);
}

template <typename From, typename To> bool Move(From& from, To& to, bool clearSource)
{
    if (!from.GetData())
        return false;
    // The destination's own bytes would otherwise be lost.
    if (to.GetData() != from.GetData())
        to.Clear();
    to.SetData(from.GetData());
    to.SetDataSize(from.GetDataSize());
    SetType(to, int(from.GetImageType()));
    if (clearSource)
        Detach(from);
    return true;
}

template <typename From, typename To> bool CopyBytes(const From& from, To& to)
{
    if (!from.GetData() || from.GetDataSize() == 0)
        return false;
    const size_t size = from.GetDataSize();
    unsigned char* bytes = new unsigned char[size];
    std::memcpy(bytes, from.GetData(), size);
    to.Clear();
    to.SetData(bytes);
    to.SetDataSize(size);
    SetType(to, int(from.GetImageType()));
    return true;
}

} // namespace

bool wxRichTextConvertToImageBlock(wxRichTextImageBlock& from, wxImageBlock& to, bool clearSource)
{
    return Move(from, to, clearSource);
}

bool wxRichTextConvertFromImageBlock(wxImageBlock& from, wxRichTextImageBlock& to, bool clearSource)
{
    return Move(from, to, clearSource);
}

bool wxRichTextCopyFromImageBlock(const wxImageBlock& from, wxRichTextImageBlock& to)
{
    return CopyBytes(from, to);
}

bool wxRichTextCopyToImageBlock(const wxRichTextImageBlock& from, wxImageBlock& to)
{
    return CopyBytes(from, to);
}

bool wxRichTextImageBlockNull(wxRichTextImageBlock& block)
{
    block.SetData(nullptr);
    block.SetDataSize(0);
    block.SetImageType(wxBITMAP_TYPE_ANY);
    return true;
}
