// Covers components/richtext/src/richtext/richtextbufferdataobject.cpp
#include "richtext/richtextbufferdataobject.h"
#include "richtext/richtextbuffer.h"

#include "richtextedittestsupport.h"
#include "testlog.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using rbtest::FakeXmlHandler;
using rbtest::Paragraphs;
using rbtest::SetParagraphs;

namespace {

class DataObject : public ::testing::Test
{
protected:
    void SetUp() override { FakeXmlHandler::Register(); }
    void TearDown() override { FakeXmlHandler::Unregister(); }

    static wxRichTextBuffer* MakeBuffer(std::initializer_list<wxString> texts)
    {
        wxRichTextBuffer* buffer = new wxRichTextBuffer;
        SetParagraphs(*buffer, texts);
        return buffer;
    }
};

} // namespace

TEST_F(DataObject, SizeMatchesTheBytesWritten)
{
    wxRichTextBufferDataObject data(MakeBuffer({wxString::FromUTF8("caf\xC3\xA9"), wxS("two")}));
    EXPECT_EQ(data.GetPreferredFormat(wxDataObject::Get).GetId(), wxS("wxRichText"));
    EXPECT_EQ(data.GetPreferredFormat(wxDataObject::Set).GetId(), wxS("wxRichText"));

    const std::string expected = "<richtext>caf\xC3\xA9\ntwo</richtext>";
    const size_t size = data.GetDataSize();
    ASSERT_EQ(size, expected.size() + 1);

    std::string bytes(size + 4, '#');
    ASSERT_TRUE(data.GetDataHere(&bytes[0]));
    EXPECT_EQ(bytes.substr(0, size - 1), expected);
    EXPECT_EQ(bytes[size - 1], '\0');
    EXPECT_EQ(bytes[size], '#'); // nothing beyond the size
    EXPECT_FALSE(data.GetDataHere(nullptr));
}

TEST_F(DataObject, SetDataLoadsABufferWithItsStyleSheet)
{
    const char xml[] = "<richtext sheet=\"Book\">alpha\nbeta</richtext>";
    wxRichTextBufferDataObject data;
    ASSERT_TRUE(data.SetData(sizeof(xml), xml));

    std::unique_ptr<wxRichTextBuffer> buffer(data.GetRichTextBuffer());
    ASSERT_TRUE(buffer);
    EXPECT_EQ(Paragraphs(*buffer), wxS("alpha|beta"));
    ASSERT_NE(buffer->GetStyleSheet(), nullptr);
    EXPECT_EQ(buffer->GetStyleSheet()->GetName(), wxS("Book"));

    // Handed out: the data object holds nothing and offers no data.
    EXPECT_EQ(data.GetRichTextBuffer(), nullptr);
    EXPECT_EQ(data.GetDataSize(), 0u);
}

TEST_F(DataObject, SetDataReadsNoFurtherThanItsLength)
{
    // No zero byte within the length: the text ends where the data does.
    const std::string xml = "<richtext>short</richtext>";
    std::unique_ptr<char[]> exact(new char[xml.size()]);
    memcpy(exact.get(), xml.data(), xml.size());

    wxRichTextBufferDataObject data;
    ASSERT_TRUE(data.SetData(xml.size(), exact.get()));
    std::unique_ptr<wxRichTextBuffer> buffer(data.GetRichTextBuffer());
    EXPECT_EQ(Paragraphs(*buffer), wxS("short"));

    // Text after a zero byte is not part of the data.
    const char withTail[] = "<richtext>a</richtext>\0garbage";
    ASSERT_TRUE(data.SetData(sizeof(withTail), withTail));
}

TEST_F(DataObject, TextThatIsNotRichTextIsRefused)
{
    kovel::test::CapturedLog log;
    wxRichTextBufferDataObject data(MakeBuffer({wxS("held")}));
    const char text[] = "just some text";
    EXPECT_FALSE(data.SetData(sizeof(text), text));
    EXPECT_EQ(data.GetRichTextBuffer(), nullptr);
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("Could not read the buffer from an XML stream.")));
    EXPECT_FALSE(data.SetData(0, nullptr));
}

TEST(RichTextBufferDataObject, WithoutAnXmlHandlerThereIsNoData)
{
    // Start-up registers the XML handler: hold the registered handlers aside.
    struct HandlersAside
    {
        HandlersAside() : saved(wxRichTextBuffer::GetHandlers()) { wxRichTextBuffer::GetHandlers().Clear(); }
        ~HandlersAside() { wxRichTextBuffer::GetHandlers() = saved; }
        wxList saved;
    } aside;

    kovel::test::CapturedLog log;
    wxRichTextBufferDataObject data(new wxRichTextBuffer);
    EXPECT_EQ(data.GetDataSize(), 0u);
    char byte = 'x';
    EXPECT_FALSE(data.GetDataHere(&byte));
    EXPECT_TRUE(log.Has(wxLOG_Error, wxS("You may have forgotten to add the XML file handler.")));

    wxRichTextBufferDataObject empty;
    EXPECT_EQ(empty.GetDataSize(), 0u);
}
