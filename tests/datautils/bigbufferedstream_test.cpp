// Covers components/src/datautils/bigbufferedstream.cpp
#include "datautils/bigbufferedstream.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <string>

namespace {

std::string Contents(const wxMemoryOutputStream& out)
{
    const wxStreamBuffer* buffer = out.GetOutputStreamBuffer();
    return std::string(static_cast<const char*>(buffer->GetBufferStart()), buffer->GetIntPosition());
}

class BigBufferedOutputStream : public testing::Test
{
protected:
    void SetUp() override { wxBigBufferedOutputStream::ClearAllBuffers(); }
    void TearDown() override
    {
        EXPECT_EQ(wxBigBufferedOutputStream::GetStackPtr(), -1);
        wxBigBufferedOutputStream::ClearAllBuffers();
    }
};

TEST_F(BigBufferedOutputStream, BytesReachTheTargetOnSyncAndAtTheEnd)
{
    wxMemoryOutputStream target;
    {
        wxBigBufferedOutputStream out(target);
        out.Write("hello ", 6);
        EXPECT_EQ(Contents(target), ""); // still in the big buffer
        out.Sync();
        EXPECT_EQ(Contents(target), "hello ");
        out.Write("world", 5);
    }
    EXPECT_EQ(Contents(target), "hello world");
}

TEST_F(BigBufferedOutputStream, OutputLargerThanTheBufferArrivesWhole)
{
    const int saved = wxBigBufferedOutputStream::sm_bufferSize;
    wxBigBufferedOutputStream::sm_bufferSize = 64;
    std::string expected;
    wxMemoryOutputStream target;
    {
        wxBigBufferedOutputStream out(target);
        for (int i = 0; i < 100; ++i)
        {
            const std::string line = "line " + std::to_string(i) + "\n";
            expected += line;
            out.Write(line.data(), line.size());
        }
    }
    wxBigBufferedOutputStream::sm_bufferSize = saved;
    EXPECT_EQ(Contents(target), expected);
}

TEST_F(BigBufferedOutputStream, NestedStreamsUseDifferentBuffersAndLaterOnesReuseThem)
{
    wxMemoryOutputStream outerTarget, innerTarget, laterTarget;
    const wxStreamBuffer* outerBuffer = nullptr;
    {
        wxBigBufferedOutputStream outer(outerTarget);
        EXPECT_EQ(wxBigBufferedOutputStream::GetStackPtr(), 0);
        outer.Write("outer", 5);
        outerBuffer = outer.GetOutputStreamBuffer();
        {
            wxBigBufferedOutputStream inner(innerTarget);
            EXPECT_EQ(wxBigBufferedOutputStream::GetStackPtr(), 1);
            EXPECT_NE(inner.GetOutputStreamBuffer(), outerBuffer);
            inner.Write("inner", 5);
        }
        outer.Write("!", 1);
    }
    EXPECT_EQ(Contents(outerTarget), "outer!");
    EXPECT_EQ(Contents(innerTarget), "inner");
    EXPECT_EQ(wxBigBufferedOutputStream::GetBufferCount(), 2u);

    {
        wxBigBufferedOutputStream later(laterTarget);
        EXPECT_EQ(later.GetOutputStreamBuffer(), outerBuffer);
        EXPECT_EQ(later.GetOutputStreamBuffer()->GetIntPosition(), 0u);
        later.Write("later", 5);
    }
    EXPECT_EQ(Contents(laterTarget), "later");
    EXPECT_EQ(Contents(outerTarget), "outer!");
    EXPECT_EQ(wxBigBufferedOutputStream::GetBufferCount(), 2u);
}

TEST_F(BigBufferedOutputStream, ClearAllBuffersWaitsForLiveStreams)
{
    wxMemoryOutputStream target;
    {
        wxBigBufferedOutputStream out(target);
        out.Write("kept", 4);
        wxBigBufferedOutputStream::ClearAllBuffers();
        EXPECT_EQ(wxBigBufferedOutputStream::GetBufferCount(), 1u);
    }
    EXPECT_EQ(Contents(target), "kept");
    wxBigBufferedOutputStream::ClearAllBuffers();
    EXPECT_EQ(wxBigBufferedOutputStream::GetBufferCount(), 0u);
}

} // namespace
