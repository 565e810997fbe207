// Covers components/src/richtextutils/richtextbookmarkname.cpp
#include <gtest/gtest.h>

#include "richtextutils/richtextbookmarkname.h"

TEST(RichTextBookmarkNameTest, MakesNamesValid)
{
    struct Case
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"1 Caf\xC3\xA9  & more", "a_1_Cafe____more"},
        {"Chapter \"One\" it's", "Chapter__One__it_s"},
        {"Tom &amp; Jerry", "Tom___Jerry"},
        {"?!.", "a____"},
        {"x\"><script>", "x___script_"},
        {"\xD0\x93\xD0\xBB\xD0\xB0\xD0\xB2\xD0\xB0-2", "\xD0\x93\xD0\xBB\xD0\xB0\xD0\xB2\xD0\xB0-2"},
    };
    for (const Case& c : cases)
    {
        wxString name = wxString::FromUTF8(c.in);
        EXPECT_TRUE(wxMakeBookmarkValid(name));
        EXPECT_EQ(name, wxString::FromUTF8(c.out)) << c.in;
        wxString message;
        EXPECT_TRUE(wxRichTextBookmarkIsValid(name, message)) << c.in;
    }
    wxString empty;
    EXPECT_FALSE(wxMakeBookmarkValid(empty));
    EXPECT_TRUE(empty.empty());
}

TEST(RichTextBookmarkNameTest, ChecksTypedNames)
{
    wxString message = wxS("untouched");
    EXPECT_TRUE(wxRichTextBookmarkIsValid(wxEmptyString, message));
    EXPECT_TRUE(wxRichTextBookmarkIsValid(wxS("2nd-part_b"), message));
    EXPECT_EQ(message, wxS("untouched"));
    EXPECT_FALSE(wxRichTextBookmarkIsValid(wxS("two words"), message));
    EXPECT_EQ(message, wxS("Sorry, ' ' is not allowed."));
    EXPECT_FALSE(wxRichTextBookmarkIsValid(wxS("a#b"), message));
    EXPECT_EQ(message, wxS("Sorry, '#' is not allowed."));
}
