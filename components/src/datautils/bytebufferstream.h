// An output stream that collects what is written into one growing block of
// bytes in memory.
#pragma once

#include <wx/stream.h>

#include <cstddef>
#include <string>

/// Collects the bytes written to it in memory, for building a whole record,
/// document, index or blob before it is stored. The block grows
/// geometrically, so many small writes cost linear time in all; a
/// wxMemoryOutputStream grows by exactly what each write needs, which costs
/// one reallocation and copy per write and is quadratic for a large block.
///
/// The stream is write-only and sequential: it cannot seek. GUI code and
/// worker threads may each use their own; one object is not for sharing.
class wxByteBufferOutputStream : public wxOutputStream
{
public:
    wxByteBufferOutputStream() = default;

    /// Starts with room for @a reserve bytes (a hint; the block still grows
    /// beyond it as needed).
    explicit wxByteBufferOutputStream(size_t reserve);

    wxByteBufferOutputStream(const wxByteBufferOutputStream&) = delete;
    wxByteBufferOutputStream& operator=(const wxByteBufferOutputStream&) = delete;

    /// The bytes written so far; valid until the next write or TakeBytes.
    /// Never null, also when nothing has been written.
    const unsigned char* GetBytes() const
    {
        return reinterpret_cast<const unsigned char*>(m_bytes.data());
    }

    /// The bytes written so far as a string of bytes (not text).
    const std::string& GetString() const { return m_bytes; }

    /// How many bytes have been written.
    size_t GetSize() const override { return m_bytes.size(); }
    wxFileOffset GetLength() const override { return static_cast<wxFileOffset>(m_bytes.size()); }
    bool IsEmpty() const { return m_bytes.empty(); }

    /// Hands over the bytes without copying them and leaves the stream empty,
    /// ready to collect a new block.
    std::string TakeBytes();

    /// Makes room for at least @a size bytes in all.
    void Reserve(size_t size) { m_bytes.reserve(size); }

    /// Forgets the bytes written and keeps the room they took.
    void Clear() { m_bytes.clear(); }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;
    wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(m_bytes.size()); }

private:
    std::string m_bytes;
};
