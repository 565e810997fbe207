// Covers components/src/richtextutils/richtextmediainfo.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextmediainfo.h"
#include "richtextutils/richtextspecial.h"

namespace {

TEST(RichTextMediaInfoTest, SpecialObjectRoundTrip)
{
    wxRichTextMediaInfo info;
    EXPECT_EQ("Video", info.GetMediaKind());
    EXPECT_TRUE(info.GetShowControls());

    wxRichTextSpecialObject special(wxS("object:type='media-object';MediaKind='Audio';"
                                        "FileName='clips/song.mp3';ShowControls='no';Title='Song';"
                                        "Width='50%';Alt='music'"));
    wxRichTextMediaInfo read(special);
    EXPECT_EQ("Audio", read.GetMediaKind());
    EXPECT_EQ("clips/song.mp3", read.GetFilename());
    EXPECT_FALSE(read.GetShowControls());
    EXPECT_EQ("Song", read.GetTitle());
    EXPECT_EQ("music", read.GetAltText());
    // The old text dimension became a box attribute.
    EXPECT_EQ(50, read.GetAttributes().GetTextBoxAttr().GetWidth().GetValue());
    EXPECT_FALSE(read.HasOldDimensions());

    wxRichTextSpecialObject written;
    read.CopyTo(written);
    EXPECT_EQ("no", written.GetProperty(wxS("ShowControls")));
    EXPECT_FALSE(written.GetProperty(wxS("Attributes")).empty());
    wxRichTextMediaInfo again(written);
    EXPECT_TRUE(again == read);
}

TEST(RichTextMediaInfoTest, PropertyListFormSetsFieldLabels)
{
    wxRichTextSpecialObject special(wxS("object:type='media-object';MediaKind='Video';"
                                        "FileName='media/intro.webm';ShowControls='yes'"));
    wxRichTextMediaInfo info(special);
    wxRichTextProperties props;
    ASSERT_TRUE(wxRichTextMediaInfo::InfoToProperties(info, props, nullptr));
    EXPECT_EQ("video", props.GetPropertyString(wxS("FieldObjectNameOverride")));
    EXPECT_EQ("intro.webm", props.GetPropertyString(wxS("FieldValueLabel")));

    wxRichTextMediaInfo back;
    ASSERT_TRUE(wxRichTextMediaInfo::PropertiesToInfo(props, back, nullptr));
    EXPECT_EQ("media/intro.webm", back.GetFilename());
    EXPECT_TRUE(back.GetShowControls());
}

} // namespace
