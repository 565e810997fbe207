#include "testbytes.h"

#include <algorithm>
#include <cstring>

namespace kovel::test {

ByteVector BytesOf(const wxMemoryOutputStream& out)
{
    ByteVector bytes(static_cast<size_t>(out.GetLength()));
    if (!bytes.empty())
        out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::string ByteStringOf(const wxMemoryOutputStream& out)
{
    std::string bytes(static_cast<size_t>(out.GetLength()), '\0');
    if (!bytes.empty())
        out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

std::string Hex(const void* data, size_t size)
{
    static const char digits[] = "0123456789ABCDEF";
    const unsigned char* p = static_cast<const unsigned char*>(data);
    std::string out;
    for (size_t i = 0; i < size; ++i)
    {
        if (i)
            out += ' ';
        out += digits[p[i] >> 4];
        out += digits[p[i] & 15];
    }
    return out;
}

std::string Hex(const ByteVector& bytes)
{
    return Hex(bytes.data(), bytes.size());
}

ByteVector FromHex(const std::string& hex)
{
    ByteVector bytes;
    for (size_t i = 0; i < hex.size(); i += 3)
        bytes.push_back(static_cast<unsigned char>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

size_t UnsizedInputStream::OnSysRead(void* buffer, size_t size)
{
    const size_t n = std::min(size, m_bytes.size() - m_pos);
    if (n == 0)
    {
        m_lasterror = wxSTREAM_EOF;
        return 0;
    }
    memcpy(buffer, m_bytes.data() + m_pos, n);
    m_pos += n;
    return n;
}

} // namespace kovel::test
