// Covers components/src/richtextutils/richtextdocument.cpp

#include <gtest/gtest.h>

#include "richtextdocumenttestsupport.h"

namespace {

using rtdoc::TestRichTextDocument;

/// A style sheet that counts its deletions.
class CountedSheet : public wxRichTextStyleSheet
{
public:
    explicit CountedSheet(int& deletions) : m_deletions(deletions) {}
    ~CountedSheet() override { ++m_deletions; }

private:
    int& m_deletions;
};

TEST(RichTextDocumentTest, InvalidatingAValidCacheFreesItsSheetAndEmptiesIt)
{
    int deletions = 0;
    TestRichTextDocument doc;
    doc.GetCacheBuffer().AddParagraph(wxS("cached text"));
    doc.GetCacheBuffer().SetStyleSheet(new CountedSheet(deletions));
    doc.SetCacheBufferValid(true);

    doc.InvalidateCacheBuffer();

    EXPECT_FALSE(doc.GetCacheBufferValid());
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(doc.GetCacheBuffer().GetStyleSheet(), nullptr);
    EXPECT_EQ(doc.GetCacheBuffer().GetChildCount(), 0u);

    // A second call finds nothing to do.
    doc.InvalidateCacheBuffer();
    EXPECT_EQ(deletions, 1);
}

TEST(RichTextDocumentTest, AnInvalidCacheIsLeftAlone)
{
    int deletions = 0;
    TestRichTextDocument doc;
    EXPECT_FALSE(doc.GetCacheBufferValid());
    doc.GetCacheBuffer().AddParagraph(wxS("kept"));
    const size_t children = doc.GetCacheBuffer().GetChildCount();
    CountedSheet sheet(deletions);
    doc.GetCacheBuffer().SetStyleSheet(&sheet);

    doc.InvalidateCacheBuffer();

    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(doc.GetCacheBuffer().GetStyleSheet(), &sheet);
    EXPECT_EQ(doc.GetCacheBuffer().GetChildCount(), children);
    doc.GetCacheBuffer().SetStyleSheet(nullptr);
}

TEST(RichTextDocumentTest, ASheetTheBufferOwnsIsFreedOnceByTheBuffer)
{
    int deletions = 0;
    {
        TestRichTextDocument doc;
        doc.GetCacheBuffer().SetStyleSheetAndNotify(new CountedSheet(deletions));
        doc.SetCacheBufferValid(true);

        doc.InvalidateCacheBuffer();

        EXPECT_FALSE(doc.GetCacheBufferValid());
        EXPECT_EQ(doc.GetCacheBuffer().GetStyleSheet(), nullptr);
        EXPECT_EQ(deletions, 0);
    }
    EXPECT_EQ(deletions, 1);
}

TEST(RichTextDocumentTest, DestroyingTheDocumentFreesAValidCachesSheet)
{
    int deletions = 0;
    {
        TestRichTextDocument doc;
        doc.GetCacheBuffer().SetStyleSheet(new CountedSheet(deletions));
        doc.SetCacheBufferValid(true);
        doc.SetCurrentStyleSheetName(wxS("Body"));
        EXPECT_EQ(doc.GetCurrentStyleSheetName(), wxS("Body"));
    }
    EXPECT_EQ(deletions, 1);
}

} // namespace
