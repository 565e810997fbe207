// Covers components/src/richtextutils/richtextclipboard.cpp
#include <gtest/gtest.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"
#include "richtextutils/richtextclipboard.h"

TEST(RichTextClipboardTest, HoldsACopyOfTheSheet)
{
    EXPECT_EQ(wxRichTextClipboard::Get(), nullptr);
    {
        wxRichTextClipboard clipboard;
        EXPECT_EQ(wxRichTextClipboard::Get(), &clipboard);
        EXPECT_FALSE(clipboard.IsOK());

        wxRichTextBuffer buffer;
        buffer.AddParagraphs(wxS("text"));
        buffer.GetChild(0)->GetAttributes().SetParagraphStyleName(wxS("Quote"));
        wxRichTextStyleSheet target;
        EXPECT_FALSE(clipboard.UpdateStyles(buffer, &target, nullptr));
        EXPECT_EQ(buffer.GetChild(0)->GetAttributes().GetParagraphStyleName(), wxS("Quote"));
        EXPECT_EQ(target.GetParagraphStyleCount(), 0u);

        wxRichTextStyleSheet source;
        source.AddStyle(new wxRichTextParagraphStyleDefinition(wxS("Quote")));
        EXPECT_TRUE(clipboard.CopyStyleSheet(&source));
        ASSERT_TRUE(clipboard.IsOK());
        EXPECT_NE(clipboard.GetStyleSheet(), &source);
        EXPECT_TRUE(clipboard.CopyStyleSheet(clipboard.GetStyleSheet()));
        EXPECT_EQ(clipboard.GetStyleSheet()->GetParagraphStyleCount(), 1u);

        clipboard.UpdateStyles(buffer, &target, nullptr);

        EXPECT_TRUE(clipboard.CopyStyleSheet(nullptr));
        EXPECT_FALSE(clipboard.IsOK());
    }
    EXPECT_EQ(wxRichTextClipboard::Get(), nullptr);
}
