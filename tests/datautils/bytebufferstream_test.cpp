// Covers components/src/datautils/bytebufferstream.cpp
#include "datautils/bytebufferstream.h"

#include <gtest/gtest.h>
#include <wx/datstrm.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::string Pattern(size_t size, unsigned seed)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + seed * 7 + (i >> 8)) & 0xFF);
    return bytes;
}

} // namespace

TEST(ByteBufferOutputStream, CollectsEveryWriteInOrder)
{
    wxByteBufferOutputStream out;
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_EQ(out.GetSize(), 0u);
    EXPECT_EQ(out.GetLength(), 0);
    EXPECT_NE(out.GetBytes(), nullptr);

    // Raw writes, an empty write, and a data stream's records.
    out.Write("ab", 2);
    EXPECT_EQ(out.LastWrite(), 2u);
    out.Write("", 0);
    const std::string zeros("\0\0\0", 3);
    out.Write(zeros.data(), zeros.size());
    wxDataOutputStream data(out, wxConvUTF8);
    data.Write32(0x01020304);
    data.WriteString(wxString::FromUTF8("\xC3\xA9t\xC3\xA9"));
    data.WriteDouble(1.0);
    EXPECT_TRUE(out.IsOk());

    const std::string expected = std::string("ab") + zeros + std::string("\x04\x03\x02\x01", 4) +
                                 std::string("\x05\0\0\0", 4) + "\xC3\xA9t\xC3\xA9" +
                                 std::string("\x3F\xFF\x80\0\0\0\0\0\0\0", 10);
    EXPECT_EQ(out.GetString(), expected);
    EXPECT_EQ(out.GetSize(), expected.size());
    EXPECT_EQ(out.GetLength(), wxFileOffset(expected.size()));
    EXPECT_EQ(out.TellO(), wxFileOffset(expected.size()));
    EXPECT_EQ(std::memcmp(out.GetBytes(), expected.data(), expected.size()), 0);

    // Sequential only: a seek is refused and changes nothing.
    EXPECT_EQ(out.SeekO(0), wxInvalidOffset);
    EXPECT_EQ(out.GetString(), expected);
}

TEST(ByteBufferOutputStream, TakingTheBytesLeavesAnEmptyStreamForTheNextBlock)
{
    wxByteBufferOutputStream out(16);
    const std::string first = Pattern(1000, 1);
    out.Write(first.data(), first.size());
    const unsigned char* where = out.GetBytes();

    const std::string taken = out.TakeBytes();
    EXPECT_EQ(taken, first);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(taken.data()), where); // handed over, not copied
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_EQ(out.TellO(), 0);
    EXPECT_TRUE(out.IsOk());

    out.Write("next", 4);
    EXPECT_EQ(out.GetString(), "next");
    EXPECT_EQ(taken, first);

    out.Clear();
    EXPECT_EQ(out.GetSize(), 0u);
    EXPECT_EQ(out.TakeBytes(), std::string());
}

// Many small writes into a block of several megabytes: the bytes are right,
// and the block moved only a logarithmic number of times. Growing by each
// write's size (one move per write) is what made large saves quadratic.
TEST(ByteBufferOutputStream, MultiMegabyteBlockGrowsGeometrically)
{
    const size_t total = 12 * 1024 * 1024;
    const std::string source = Pattern(total, 3);
    wxByteBufferOutputStream out;
    const size_t chunks[] = {1, 7, 13, 64, 4096};
    size_t offset = 0;
    size_t writes = 0;
    size_t moves = 0;
    const unsigned char* last = out.GetBytes();
    while (offset < total)
    {
        const size_t size = std::min(chunks[writes % 5], total - offset);
        out.Write(source.data() + offset, size);
        ASSERT_EQ(out.LastWrite(), size);
        offset += size;
        ++writes;
        if (out.GetBytes() != last)
        {
            ++moves;
            last = out.GetBytes();
        }
    }
    EXPECT_GT(writes, 10000u);
    EXPECT_LT(moves, 64u);
    ASSERT_EQ(out.GetSize(), total);
    EXPECT_TRUE(out.GetString() == source);
}
