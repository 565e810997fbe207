// Covers components/src/richtextutils/richtextutilities_hexattr.cpp

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include "datautils/kwattributes.h"
#include "richtextutils/richtextadvancedattr.h"
#include "richtextutils/richtextbinarystorage.h"
#include "richtextutils/richtextutilities.h"

namespace {

bool IsUpperHex(const wxString& text)
{
    for (wxUniChar c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

// The hex text of the named-value end record.
wxString EndRecordHex()
{
    wxMemoryOutputStream out;
    wxDataOutputStream data(out, wxConvUTF8);
    wxWriteAttributeEnd(out, data);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    wxString hex;
    for (unsigned char b : bytes)
        hex += wxString::Format(wxS("%02X"), b);
    return hex;
}

TEST(RichTextHexAttrTest, DefaultAttributesAreTheEmptyString)
{
    EXPECT_EQ(RichTextUtilities::AttributesToHexString(wxRichTextAttr()), "");
    EXPECT_TRUE(RichTextUtilities::HexStringToAttributes(wxString()).IsDefault());
    EXPECT_EQ(RichTextUtilities::AdvancedAttributesToHexString(wxRichTextAdvancedAttr()), "");
    EXPECT_TRUE(RichTextUtilities::HexStringToAdvancedAttributes(wxString()).IsDefault());
}

TEST(RichTextHexAttrTest, TextColourRoundTrip)
{
    wxRichTextAttr attr;
    attr.SetTextColour(wxColour(0x80, 0x10, 0xFF));
    const wxString hex = RichTextUtilities::AttributesToHexString(attr);
    EXPECT_EQ(hex.length() % 2, 0u);
    EXPECT_TRUE(IsUpperHex(hex)) << hex;
    EXPECT_TRUE(hex.EndsWith(EndRecordHex()));
    EXPECT_EQ(RichTextUtilities::HexStringToAttributes(hex), attr);

    // Either case, and a stray last digit, give the same attributes.
    EXPECT_EQ(RichTextUtilities::HexStringToAttributes(hex.Lower()), attr);
    EXPECT_EQ(RichTextUtilities::HexStringToAttributes(hex + wxS("7")), attr);
}

TEST(RichTextHexAttrTest, CharacterParagraphAndBoxAttributesRoundTrip)
{
    wxRichTextAttr attr;
    attr.SetFontFaceName(wxString::FromUTF8("Z\xC3\xBCrich Sans"));
    attr.SetFontPointSize(14);
    attr.SetFontStyle(wxFONTSTYLE_ITALIC);
    attr.SetFontUnderlined(true);
    attr.SetParagraphStyleName(wxS("Heading 1 + Bold"));
    attr.SetLeftIndent(100, -50);
    attr.SetRightIndent(30);
    attr.SetLineSpacing(15);
    attr.SetBulletStyle(0x200);
    attr.SetBulletName(wxS("standard/circle"));
    attr.SetOutlineLevel(3);
    attr.SetTextEffects(wxTEXT_ATTR_EFFECT_SMALL_CAPITALS);
    attr.SetTextEffectFlags(wxTEXT_ATTR_EFFECT_SMALL_CAPITALS);
    wxTextBoxAttr& box = attr.GetTextBoxAttr();
    box.GetWidth().SetValue(50, wxTEXT_ATTR_UNITS_PERCENTAGE);
    box.GetPadding().GetBottom().SetValue(4, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetOutline().GetLeft().SetStyle(2);
    box.SetClearMode(wxTEXT_BOX_ATTR_CLEAR_BOTH);
    box.SetBoxStyleName(wxS("Frame"));

    EXPECT_EQ(RichTextUtilities::HexStringToAttributes(RichTextUtilities::AttributesToHexString(attr)), attr);
}

TEST(RichTextHexAttrTest, DamagedHexGivesWhatWasReadBeforeTheDamage)
{
    wxRichTextAttr attr;
    attr.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    attr.SetURL(wxS("http://example.org/long/enough/to/cut"));
    const wxString hex = RichTextUtilities::AttributesToHexString(attr);
    for (size_t cut = 0; cut < hex.length(); cut += 3)
        RichTextUtilities::HexStringToAttributes(hex.Left(cut));
    EXPECT_TRUE(RichTextUtilities::HexStringToAttributes(wxS("not hex at all, but text")).GetURL().empty());
}

TEST(RichTextHexAttrTest, AdvancedAttributes)
{
    wxRichTextAdvancedAttr off;
    off.SetDropCapsWordCount(3); // values without the flag are not kept
    EXPECT_EQ(RichTextUtilities::AdvancedAttributesToHexString(off), "");

    wxRichTextAdvancedAttr dropCaps;
    dropCaps.SetDropCapsEnabled(true);
    dropCaps.SetDropCapsLineCount(3);
    dropCaps.SetDropCapsCharStyle(wxS("Initial"));
    dropCaps.SetDropCapsSpaceToText(wxS("1em"));
    const wxString hex = RichTextUtilities::AdvancedAttributesToHexString(dropCaps);
    EXPECT_TRUE(IsUpperHex(hex));
    EXPECT_EQ(RichTextUtilities::HexStringToAdvancedAttributes(hex), dropCaps);
}

TEST(RichTextHexAttrTest, StorageHexCodec)
{
    wxRichTextBinaryStorage storage;
    EXPECT_TRUE(storage.FromHexString(wxS("00ff7Fa")));
    ASSERT_EQ(storage.GetSize(), 3);
    EXPECT_EQ(storage.GetData()[0], 0x00);
    EXPECT_EQ(storage.GetData()[1], 0xFF);
    EXPECT_EQ(storage.GetData()[2], 0x7F);
    EXPECT_EQ(storage.ToHexString(), "00FF7F");

    // Longer than one conversion slice.
    wxString longHex;
    for (int i = 0; i < 700; i++)
        longHex += wxString::Format(wxS("%02X"), i & 0xFF);
    ASSERT_TRUE(storage.FromHexString(longHex));
    EXPECT_EQ(storage.ToHexString(), longHex);

    EXPECT_TRUE(storage.FromHexString(wxS("A")));
    EXPECT_FALSE(storage.IsOk());
    EXPECT_EQ(storage.ToHexString(), "");
    wxRichTextAttr untouched;
    untouched.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_FALSE(storage.ToAttr(untouched));
    EXPECT_EQ(untouched.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
}

} // namespace
