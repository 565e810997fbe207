// Byte helpers for tests of binary formats: what a memory stream holds, hex
// dumps for readable failures, and an input stream that hides its length.
#pragma once

#include <wx/mstream.h>
#include <wx/stream.h>

#include <cstddef>
#include <string>
#include <vector>

namespace kovel::test {

using ByteVector = std::vector<unsigned char>;

/// Everything written to the stream so far.
ByteVector BytesOf(const wxMemoryOutputStream& out);
/// The same bytes as a string, for comparing with string literals.
std::string ByteStringOf(const wxMemoryOutputStream& out);

/// Upper-case hex bytes separated by spaces: "3F FF 80".
std::string Hex(const void* data, size_t size);
std::string Hex(const ByteVector& bytes);
/// The bytes of a dump in the form Hex writes.
ByteVector FromHex(const std::string& hex);

/// An input stream over fixed bytes that cannot tell its length or seek, as
/// a pipe or a decompressing stream cannot.
class UnsizedInputStream : public wxInputStream
{
public:
    explicit UnsizedInputStream(const ByteVector& bytes) : m_bytes(bytes) {}

protected:
    size_t OnSysRead(void* buffer, size_t size) override;

private:
    ByteVector m_bytes;
    size_t m_pos = 0;
};

} // namespace kovel::test
