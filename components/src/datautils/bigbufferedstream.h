// An output stream filter with a large buffer that is allocated once per
// nesting level and reused by every later stream of that level.
#pragma once

#include <wx/stream.h>

#include <vector>

/// A write-mode stream buffer that owns its storage and can be handed from one
/// stream to the next.
class wxBigStreamBuffer : public wxStreamBuffer
{
public:
    wxBigStreamBuffer(wxStreamBase& stream, wxStreamBuffer::BufMode mode);

    /// Gives the buffer its own storage of the size.
    void Allocate(size_t size);

    /// Points the buffer at another stream and empties it: bytes left over
    /// from the previous stream are discarded.
    void SetNewStream(wxStreamBase& stream);

private:
    size_t m_size = 0;
};

/// Buffered output with a 10,000,000-byte buffer, for writers that produce
/// many large files one after another (section pages, exports, binary
/// storage): each nesting level allocates its buffer once and keeps it until
/// ClearAllBuffers at application exit.
///
/// A stream created while another is alive takes the next level's buffer, so
/// nested writers never share one. Streams must be destroyed in the reverse
/// order of their creation. GUI thread only: the buffers and the level
/// counter are process-wide and unguarded.
class wxBigBufferedOutputStream : public wxBufferedOutputStream
{
public:
    explicit wxBigBufferedOutputStream(wxOutputStream& stream);
    ~wxBigBufferedOutputStream() override;

    /// Flushes the buffered bytes to the target while the shared buffer is
    /// attached; does nothing once it is detached.
    void Sync() override;

    void Init() {}

    /// The shared buffer of a level, attached to the stream: made on first use
    /// of the level, reused (and emptied) afterwards.
    static wxStreamBuffer* AllocateBuffer(wxStreamBase& stream, int level);

    /// Frees every shared buffer, but only when no stream is alive.
    static void ClearAllBuffers();

    /// The nesting level of the innermost live stream; -1 when none is alive.
    static int GetStackPtr() { return sm_stackPtr; }
    /// How many levels have a buffer.
    static size_t GetBufferCount() { return sm_buffers.size(); }

    static int sm_bufferSize;

private:
    static std::vector<wxBigStreamBuffer*> sm_buffers;
    static int sm_stackPtr;

    int m_level;
    bool m_attached;

    wxDECLARE_NO_COPY_CLASS(wxBigBufferedOutputStream);
};
