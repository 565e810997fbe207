// Image blocks to and from plain bytes, for the image block and picture
// value tests.
#pragma once

#include "imageutils/imageblock.h"

#include "testbytes.h"

#include <algorithm>

namespace kovel::test {

/// A block holding a copy of @a bytes, marked as @a imageType.
inline wxImageBlock BlockOf(const ByteVector& bytes, int imageType)
{
    wxImageBlock block;
    unsigned char* data = new unsigned char[bytes.size()];
    std::copy(bytes.begin(), bytes.end(), data);
    block.SetData(data);
    block.SetDataSize(bytes.size());
    block.SetImageType(imageType);
    return block;
}

/// The bytes a block holds; none when it has no data.
inline ByteVector BytesOf(const wxImageBlock& block)
{
    if (!block.GetData())
        return ByteVector();
    return ByteVector(block.GetData(), block.GetData() + block.GetDataSize());
}

} // namespace kovel::test
