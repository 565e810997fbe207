// Covers components/richtext/src/richtext/richtextxmlvalues.cpp
#include "richtext/richtextxmlhelper.h"

#include <climits>

#include <gtest/gtest.h>

TEST(RichTextXMLValues, Colours)
{
    EXPECT_EQ(wxRichTextXMLHelper::ColourToHexString(wxColour(1, 171, 255)), wxS("01ABFF"));
    EXPECT_EQ(wxRichTextXMLHelper::MakeString(wxColour(1, 171, 255)), wxS("#01ABFF"));
    EXPECT_EQ(wxRichTextXMLHelper::HexStringToColour(wxS("01abFF")), wxColour(1, 171, 255));
    EXPECT_FALSE(wxRichTextXMLHelper::HexStringToColour(wxS("12345")).IsOk());
    EXPECT_FALSE(wxRichTextXMLHelper::HexStringToColour(wxS("GG0000")).IsOk());

    EXPECT_EQ(wxRichTextXMLHelper::ColourStringToLong(wxEmptyString), 0);
    EXPECT_EQ(wxRichTextXMLHelper::ColourStringToLong(wxS("#0000FF")), 0xFF0000);
    EXPECT_EQ(wxRichTextXMLHelper::ColourStringToLong(wxS("#102030")), 0x302010);
    EXPECT_EQ(wxRichTextXMLHelper::ColourStringToLong(wxS("not a colour")), 0);
}

TEST(RichTextXMLValues, NumbersAndDimensions)
{
    struct IntCase
    {
        const char* text;
        int value;
    };
    const IntCase ints[] = { { " 12abc", 12 }, { "-7", -7 },          { "+5", 5 },
                             { "abc", 0 },     { "", 0 },             { "99999999999", INT_MAX },
                             { "-99999999999", INT_MIN }, { "\t\n 3", 3 } };
    for (const IntCase& c : ints)
        EXPECT_EQ(wxRichTextXMLHelper::ParseInt(wxString::FromAscii(c.text)), c.value) << c.text;

    EXPECT_EQ(wxRichTextXMLHelper::MakeString(-3), wxS("-3"));
    EXPECT_EQ(wxRichTextXMLHelper::MakeString(123456789012L), wxS("123456789012"));

    wxTextAttrDimension dim = wxRichTextXMLHelper::ParseDimension(wxS("5,4097"));
    EXPECT_TRUE(dim.IsValid());
    EXPECT_EQ(dim.GetValue(), 5);
    EXPECT_EQ(dim.GetUnits(), wxTEXT_ATTR_UNITS_TENTHS_MM);
    // The flags word replaces everything, validity included.
    EXPECT_FALSE(wxRichTextXMLHelper::ParseDimension(wxS("0,0")).IsValid());
    EXPECT_FALSE(wxRichTextXMLHelper::ParseDimension(wxEmptyString).IsValid());
    EXPECT_FALSE(wxRichTextXMLHelper::ParseDimension(wxS("7")).IsValid());
    dim = wxRichTextXMLHelper::ParseDimension(wxS("-3,70000"));
    EXPECT_EQ(dim.GetValue(), -3);
    EXPECT_EQ(dim.GetFlags(), 70000 & 0xFFFF);
}

TEST(RichTextXMLValues, FaceNamesAndCharacterCodes)
{
    struct FaceCase
    {
        const wxChar* from;
        const wxChar* to;
        bool changed;
    };
    const FaceCase faces[] = { { wxS("Times New Roman"), wxS("Times"), true },
                               { wxS("Arial"), wxS("Helvetica"), true },
                               { wxS("Courier New"), wxS("Courier"), true },
                               { wxS("arial"), wxS("arial"), false },
                               { wxS("Georgia"), wxS("Georgia"), false } };
    for (const FaceCase& c : faces)
    {
        wxString face(c.from);
        EXPECT_EQ(wxRichTextXMLHelper::RichTextFixFaceName(face), c.changed);
        EXPECT_EQ(face, c.to);
    }

    EXPECT_EQ(wxRichTextXMLHelper::CharacterFromCode(65), wxS("A"));
    EXPECT_EQ(wxRichTextXMLHelper::CharacterFromCode(0x1F600), wxString(wxUniChar(0x1F600)));
    for (int bad : { 0, -1, 0xD800, 0xDFFF, 0x110000, INT_MAX })
        EXPECT_EQ(wxRichTextXMLHelper::CharacterFromCode(bad), wxString(wxUniChar(0xFFFD))) << bad;
}
