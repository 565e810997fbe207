// Covers components/src/richtextutils/richtextadvancedattr.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextadvancedattr.h"

#include "richtext/richtextproperties.h"

namespace
{
wxRichTextAdvancedAttr DropCaps(int lines, const wxString& charStyle = wxString())
{
    wxRichTextAdvancedAttr attr;
    attr.SetDropCapsEnabled(true);
    attr.SetDropCapsLineCount(lines);
    attr.SetDropCapsCharStyle(charStyle);
    return attr;
}
} // namespace

TEST(RichTextAdvancedAttr, DefaultRecordWritesNothingAndRemovesStaleProperties)
{
    wxRichTextProperties props;
    DropCaps(3).CopyTo(props);
    props.SetProperty("Other", "kept");
    ASSERT_EQ(10u, props.GetCount());

    wxRichTextAdvancedAttr().CopyTo(props);
    EXPECT_EQ(1u, props.GetCount());
    EXPECT_TRUE(props.HasProperty("Other"));

    wxRichTextAdvancedAttr read = DropCaps(5);
    read.CopyFrom(props);
    EXPECT_TRUE(read.IsDefault());
    EXPECT_TRUE(read == wxRichTextAdvancedAttr());
}

TEST(RichTextAdvancedAttr, PropertyRoundTripKeepsEveryValue)
{
    wxRichTextAdvancedAttr attr;
    attr.SetDropCapsEnabled(true);
    attr.SetDropCapsMode(wxRichTextAdvancedAttr::DropCapsModeSmallCapitals);
    attr.SetDropCapsWordCount(2);
    attr.SetDropCapsLineCount(4);
    attr.SetDropCapsCharCount(3);
    attr.SetDropCapsSpaceToText("1em");
    attr.SetDropCapsCharStyle("Initial");
    attr.SetDropCapsCustomCSS("color: red;");

    wxRichTextProperties props;
    attr.CopyTo(props);
    EXPECT_EQ(1, props.GetPropertyLong("AdvancedAttributes"));
    EXPECT_EQ("bool", props.GetProperty("DropCapsEnabled").GetType());
    EXPECT_EQ("long", props.GetProperty("DropCapsCharCount").GetType());

    wxRichTextAdvancedAttr read;
    read.CopyFrom(props);
    EXPECT_TRUE(read == attr);
    EXPECT_EQ(1, read.GetDropCapsMode());
    EXPECT_EQ(3, read.GetDropCapsCharCount());
    EXPECT_TRUE(read.IsParagraphStyle());
    EXPECT_FALSE(read.IsCharacterStyle());
    EXPECT_FALSE(read.IsBoxStyle());

    // Stored forms from elsewhere: a floating character count, a missing value.
    props.SetProperty("DropCapsCharCount", 2.9);
    props.Remove("DropCapsLineCount");
    read.CopyFrom(props);
    EXPECT_EQ(2, read.GetDropCapsCharCount());
    EXPECT_EQ(0, read.GetDropCapsLineCount());

    // Without the flags the drop-caps properties are not read at all.
    props.Remove("AdvancedAttributes");
    read.CopyFrom(props);
    EXPECT_TRUE(read == wxRichTextAdvancedAttr());
}

TEST(RichTextAdvancedAttr, ApplySkipsValuesEqualToTheComparison)
{
    wxRichTextAdvancedAttr target;
    target.Apply(wxRichTextAdvancedAttr());
    EXPECT_TRUE(target.IsDefault()) << "a style without drop caps applies nothing";

    const wxRichTextAdvancedAttr three = DropCaps(3);
    target.Apply(three, &three);
    EXPECT_TRUE(target.IsDefault()) << "equal to the comparison: skipped";

    target.Apply(three, nullptr);
    EXPECT_TRUE(target == three);

    target.Apply(DropCaps(2), &three);
    EXPECT_EQ(2, target.GetDropCapsLineCount());
}

TEST(RichTextAdvancedAttr, EqPartialAndRemoveStyle)
{
    const wxRichTextAdvancedAttr none;
    const wxRichTextAdvancedAttr three = DropCaps(3);
    EXPECT_TRUE(none.EqPartial(three, true));
    EXPECT_FALSE(none.EqPartial(three, false));
    EXPECT_TRUE(three.EqPartial(none, false));
    EXPECT_TRUE(three.EqPartial(DropCaps(3), false));
    EXPECT_FALSE(three.EqPartial(DropCaps(4), true));

    wxRichTextAdvancedAttr attr = three;
    attr.RemoveStyle(none);
    EXPECT_TRUE(attr == three);
    attr.RemoveStyle(DropCaps(9));
    EXPECT_TRUE(attr == none);
}

TEST(RichTextAdvancedAttr, CollectingCommonAttributes)
{
    struct Case
    {
        const char* what;
        std::vector<wxRichTextAdvancedAttr> records;
        bool commonDropCaps;
        bool clashing;
        bool absent;
    };
    const Case cases[] = {
        {"all equal", {DropCaps(3), DropCaps(3)}, true, false, false},
        {"values differ", {DropCaps(3), DropCaps(2)}, false, true, false},
        {"one without", {DropCaps(3), wxRichTextAdvancedAttr()}, false, false, true},
        {"without first", {wxRichTextAdvancedAttr(), DropCaps(3)}, false, false, true},
    };
    for (const Case& c : cases)
    {
        wxRichTextAdvancedAttr common, clashing, absent;
        for (const wxRichTextAdvancedAttr& record : c.records)
            common.CollectCommonAttributes(record, clashing, absent);
        EXPECT_EQ(c.commonDropCaps, common.HasDropCaps()) << c.what;
        EXPECT_EQ(c.clashing, clashing.HasDropCaps()) << c.what;
        EXPECT_EQ(c.absent, absent.HasDropCaps()) << c.what;
    }
}

TEST(RichTextAdvancedAttr, PropertyNamesAreRecognisedExactly)
{
    for (const char* name :
         {"AdvancedAttributes", "DropCapsEnabled", "DropCapsMode", "DropCapsWordCount", "DropCapsLineCount",
          "DropCapsCharCount", "DropCapsSpaceToText", "DropCapsCharStyle", "DropCapsCustomCSS"})
        EXPECT_TRUE(wxRichTextAdvancedAttr::IsAdvancedAttrProperty(name)) << name;
    EXPECT_FALSE(wxRichTextAdvancedAttr::IsAdvancedAttrProperty("dropcapsenabled"));
    EXPECT_FALSE(wxRichTextAdvancedAttr::IsAdvancedAttrProperty("DropCaps"));
}
