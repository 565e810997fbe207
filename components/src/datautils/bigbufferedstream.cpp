#include "datautils/bigbufferedstream.h"

std::vector<wxBigStreamBuffer*> wxBigBufferedOutputStream::sm_buffers;
int wxBigBufferedOutputStream::sm_stackPtr = -1;
int wxBigBufferedOutputStream::sm_bufferSize = 10000000;

wxBigStreamBuffer::wxBigStreamBuffer(wxStreamBase& stream, wxStreamBuffer::BufMode mode)
    : wxStreamBuffer(stream, mode)
{
}

void wxBigStreamBuffer::Allocate(size_t size)
{
    SetBufferIO(size);
    m_size = size;
}

void wxBigStreamBuffer::SetNewStream(wxStreamBase& stream)
{
    m_stream = &stream;
    m_buffer_end = m_buffer_start + m_size;
    ResetBuffer();
}

wxBigBufferedOutputStream::wxBigBufferedOutputStream(wxOutputStream& stream)
    : wxBufferedOutputStream(stream, static_cast<wxStreamBuffer*>(nullptr)),
      m_level(sm_stackPtr + 1),
      m_attached(true)
{
    // The shared buffer must write through this filter (its stream is the
    // filter, which forwards to the target), and the filter can only be named
    // once it exists: so the base starts with its small default buffer, which
    // is swapped for the shared one here.
    SetOutputStreamBuffer(AllocateBuffer(*this, m_level));
    ++sm_stackPtr;
}

wxBigBufferedOutputStream::~wxBigBufferedOutputStream()
{
    wxASSERT_MSG(m_level == sm_stackPtr,
                 "big buffered streams must be destroyed in reverse order of creation");
    Sync();
    // The base destructor deletes whatever buffer it holds: give it an empty
    // one of its own so that the shared buffer survives for the next stream.
    m_attached = false;
    m_o_streambuf = new wxStreamBuffer(*this, wxStreamBuffer::write);
    --sm_stackPtr;
}

void wxBigBufferedOutputStream::Sync()
{
    if (m_attached)
        wxBufferedOutputStream::Sync();
}

wxStreamBuffer* wxBigBufferedOutputStream::AllocateBuffer(wxStreamBase& stream, int level)
{
    wxCHECK_MSG(level >= 0, nullptr, "negative buffer level");
    const size_t index = static_cast<size_t>(level);
    if (index >= sm_buffers.size())
        sm_buffers.resize(index + 1, nullptr);

    wxBigStreamBuffer*& buffer = sm_buffers[index];
    if (!buffer)
    {
        buffer = new wxBigStreamBuffer(stream, wxStreamBuffer::write);
        buffer->Allocate(static_cast<size_t>(sm_bufferSize));
    }
    else
    {
        buffer->SetNewStream(stream);
    }
    return buffer;
}

void wxBigBufferedOutputStream::ClearAllBuffers()
{
    if (sm_stackPtr != -1)
        return;
    for (wxBigStreamBuffer* buffer : sm_buffers)
        delete buffer;
    sm_buffers.clear();
}
