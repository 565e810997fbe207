#include "datautils/bytebufferstream.h"

#include <utility>

wxByteBufferOutputStream::wxByteBufferOutputStream(size_t reserve)
{
    m_bytes.reserve(reserve);
}

std::string wxByteBufferOutputStream::TakeBytes()
{
    std::string taken;
    taken.swap(m_bytes);
    return taken;
}

size_t wxByteBufferOutputStream::OnSysWrite(const void* buffer, size_t size)
{
    if (size == 0)
        return 0;
    // std::string grows geometrically on append: the amortised cost of a
    // byte stays constant however the block is written.
    m_bytes.append(static_cast<const char*>(buffer), size);
    return size;
}
