// Covers components/src/richtextutils/richtextrecords.cpp, richtextrecordsblocks.cpp and richtextrecordsread.cpp

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <wx/mstream.h>

#include "datautils/datainputstreamex.h"
#include "datautils/kwattributes.h"
#include "richtext/richtextstyles.h"
#include "richtextutils/richtextrecords.h"
#include "richtextutils/richtextutilities.h"

#include "richtextbinarytestsupport.h"

namespace {

// Records written in one form, then read back from the same bytes.
class RecordBytes
{
public:
    explicit RecordBytes(bool named) : m_named(named) {}

    wxMemoryOutputStream out;
    wxDataOutputStream data{out, wxConvUTF8};

    bool Named() const { return m_named; }

    std::string Bytes() const
    {
        std::string bytes(out.GetLength(), '\0');
        if (!bytes.empty())
            out.CopyTo(&bytes[0], bytes.size());
        return bytes;
    }

    // Every record of a block up to its end record, as name = value.
    std::vector<wxString> Names(const std::string& bytes) const
    {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxDataInputStreamEx dataIn(in, wxConvUTF8);
        std::vector<wxString> names;
        wxVariant record;
        while (RichTextUtilities::ReadAttributeValue(record, in, dataIn, true, m_named))
            names.push_back(record.GetName() + wxS("=") + record.MakeString());
        return names;
    }

private:
    bool m_named;
};

class RecordsFormTest : public ::testing::TestWithParam<bool>
{
};

wxRichTextStyleSheet* MakeSheet()
{
    auto* sheet = new wxRichTextStyleSheet;
    sheet->SetName(wxS("Sheet"));
    sheet->SetDescription(wxString::FromUTF8("Caf\xC3\xA9 styles"));
    sheet->GetProperties().SetProperty(wxS("Version"), 3L);

    auto* chr = new wxRichTextCharacterStyleDefinition(wxS("Strong"));
    chr->GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
    chr->GetStyle().SetTextColour(wxColour(0xAB, 0xCD, 0xEF));
    sheet->AddCharacterStyle(chr);

    auto* para = new wxRichTextParagraphStyleDefinition(wxS("Body"));
    para->SetBaseStyle(wxS("Normal"));
    para->SetNextStyle(wxS("Body"));
    para->GetStyle().SetLeftIndent(50, 20);
    para->GetStyle().SetParagraphSpacingAfter(40);
    wxArrayInt tabs;
    tabs.Add(100);
    tabs.Add(250);
    para->GetStyle().SetTabs(tabs);
    para->GetProperties().SetProperty(wxS("UniqueName"), wxS("body-1"));
    sheet->AddParagraphStyle(para);

    auto* list = new wxRichTextListStyleDefinition(wxS("Bullets"));
    for (int level = 0; level < 10; level++)
        list->SetAttributes(level, 60 * (level + 1), 60, 0x200, wxS("standard/circle"));
    sheet->AddListStyle(list);

    auto* box = new wxRichTextBoxStyleDefinition(wxS("Frame"));
    wxTextBoxAttr& boxAttr = box->GetStyle().GetTextBoxAttr();
    boxAttr.GetMargins().GetLeft().SetValue(10, wxTEXT_ATTR_UNITS_TENTHS_MM);
    boxAttr.GetBorder().GetTop().SetStyle(1);
    boxAttr.GetBorder().GetTop().SetColour(wxColour(1, 2, 3));
    boxAttr.GetBorder().GetTop().SetWidth(5, wxTEXT_ATTR_UNITS_PIXELS);
    boxAttr.SetVerticalAlignment(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_CENTRE);
    boxAttr.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_RIGHT);
    boxAttr.GetShadow().SetValid(true);
    boxAttr.GetShadow().SetColour(0x102030UL);
    boxAttr.GetShadow().GetOffsetX().SetValue(3, wxTEXT_ATTR_UNITS_PIXELS);
    sheet->AddBoxStyle(box);
    return sheet;
}

TEST_P(RecordsFormTest, StyleSheetReadsBackWhole)
{
    std::unique_ptr<wxRichTextStyleSheet> sheet(MakeSheet());
    RecordBytes w(GetParam());
    ASSERT_TRUE(RichTextUtilities::WriteRichTextStyleSheet(sheet.get(), w.out, w.data, w.Named()));
    const std::string bytes = w.Bytes();

    wxRichTextStyleSheet read;
    read.GetProperties().SetProperty(wxS("Stale"), 1L);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStreamEx data(in, wxConvUTF8);
    ASSERT_TRUE(RichTextUtilities::ReadRichTextStyleSheet(&read, in, data, true, w.Named(), nullptr));
    EXPECT_EQ(in.TellI(), wxFileOffset(bytes.size()));

    EXPECT_EQ(read.GetName(), "Sheet");
    EXPECT_EQ(read.GetDescription(), sheet->GetDescription());
    EXPECT_EQ(read.GetProperties().GetCount(), 1u);
    EXPECT_EQ(read.GetProperties().GetPropertyLong(wxS("Version")), 3);

    ASSERT_NE(read.FindCharacterStyle(wxS("Strong")), nullptr);
    EXPECT_EQ(read.FindCharacterStyle(wxS("Strong"))->GetStyle(), sheet->FindCharacterStyle(wxS("Strong"))->GetStyle());
    wxRichTextParagraphStyleDefinition* body = read.FindParagraphStyle(wxS("Body"));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetStyle(), sheet->FindParagraphStyle(wxS("Body"))->GetStyle());
    EXPECT_EQ(body->GetBaseStyle(), "Normal");
    EXPECT_EQ(body->GetNextStyle(), "Body");
    EXPECT_EQ(body->GetProperties().GetPropertyString(wxS("UniqueName")), "body-1");
    wxRichTextListStyleDefinition* list = read.FindListStyle(wxS("Bullets"));
    ASSERT_NE(list, nullptr);
    for (int level = 0; level < 10; level++)
        EXPECT_EQ(*list->GetLevelAttributes(level), *sheet->FindListStyle(wxS("Bullets"))->GetLevelAttributes(level));
    ASSERT_NE(read.FindBoxStyle(wxS("Frame")), nullptr);
    EXPECT_EQ(read.FindBoxStyle(wxS("Frame"))->GetStyle().GetTextBoxAttr(),
              sheet->FindBoxStyle(wxS("Frame"))->GetStyle().GetTextBoxAttr());
}

TEST_P(RecordsFormTest, EmptySheetWritesItsFourRecords)
{
    wxRichTextStyleSheet sheet;
    RecordBytes w(GetParam());
    RichTextUtilities::WriteRichTextStyleSheet(&sheet, w.out, w.data, w.Named());
    const std::vector<wxString> expected = {"sheet-name=", "sheet-description=", "sheet-style-count=0"};
    EXPECT_EQ(w.Names(w.Bytes()), expected);
}

TEST_P(RecordsFormTest, ListStyleWritesTenLevelBlocks)
{
    wxRichTextListStyleDefinition list(wxS("L"));
    RecordBytes w(GetParam());
    RichTextUtilities::WriteRichTextStyle(&list, w.out, w.data, w.Named());
    const std::string bytes = w.Bytes();

    // The records of the style block itself, each nested block skipped.
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStreamEx data(in, wxConvUTF8);
    wxVariant record;
    int levelBlocks = 0;
    while (RichTextUtilities::ReadAttributeValue(record, in, data, true, w.Named()))
    {
        if (record.GetName() == wxS("style-attributes"))
        {
            wxRichTextAttr attr;
            ASSERT_TRUE(RichTextUtilities::ReadRichTextAttributes(attr, in, data, true, w.Named(), nullptr));
        }
        else if (record.GetName() == wxS("style-level-count"))
        {
            EXPECT_EQ(record.GetLong(), 10);
            for (; levelBlocks < record.GetLong(); levelBlocks++)
            {
                wxRichTextAttr attr;
                ASSERT_TRUE(RichTextUtilities::ReadRichTextAttributes(attr, in, data, true, w.Named(), nullptr));
            }
        }
    }
    EXPECT_EQ(levelBlocks, 10);
    EXPECT_EQ(in.TellI(), wxFileOffset(bytes.size()));
}

TEST_P(RecordsFormTest, AttributeValuesAreNormalisedOnReading)
{
    wxRichTextAttr attr;
    attr.SetFontPointSize(1);
    attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    attr.SetFontStrikethrough(true);
    attr.SetURL(wxS("http://example.org"));

    RecordBytes w(GetParam());
    RichTextUtilities::WriteRichTextAttributes(attr, w.out, w.data, w.Named());
    RichTextUtilities::WriteAttributeEnd(w.out, w.data, w.Named());
    const std::string bytes = w.Bytes();

    // Bold travels as the old weight code 92.
    const std::vector<wxString> names = w.Names(bytes);
    EXPECT_NE(std::find(names.begin(), names.end(), wxString(wxS("attr-font-weight=92"))), names.end());

    wxRichTextAttr read;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStreamEx data(in, wxConvUTF8);
    ASSERT_TRUE(RichTextUtilities::ReadRichTextAttributes(read, in, data, true, w.Named(), nullptr));
    EXPECT_EQ(read.GetFontSize(), 2);
    EXPECT_EQ(read.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(read.HasFontStrikethrough());
    EXPECT_EQ(read.GetURL(), "http://example.org");
}

TEST_P(RecordsFormTest, TabPositionsAreConsumedWithoutTheTabsFlag)
{
    RecordBytes w(GetParam());
    AddAttribute(w.out, w.data, wxS("attr-flags"), int(wxTEXT_ATTR_ALIGNMENT), w.Named());
    AddAttribute(w.out, w.data, wxS("attr-tab-count"), 3, w.Named());
    for (int tab : {10, 20, 30})
        w.data.Write32(wxUint32(tab));
    AddAttribute(w.out, w.data, wxS("attr-alignment"), int(wxTEXT_ALIGNMENT_RIGHT), w.Named());
    RichTextUtilities::WriteAttributeEnd(w.out, w.data, w.Named());
    const std::string bytes = w.Bytes();

    wxRichTextAttr read;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStreamEx data(in, wxConvUTF8);
    ASSERT_TRUE(RichTextUtilities::ReadRichTextAttributes(read, in, data, true, w.Named(), nullptr));
    EXPECT_FALSE(read.HasTabs());
    EXPECT_EQ(read.GetAlignment(), wxTEXT_ALIGNMENT_RIGHT);
}

// Before the fix the values were cast to their enums unchecked, and the
// XML writer then read enum values that no enumerator has (the sanitizer
// build stops there).
TEST_P(RecordsFormTest, OutOfRangeEnumValuesLeaveTheAttributeUnset)
{
    struct Case
    {
        const char* record;
        long flag; // the attribute flag the record needs, 0 for box records
        int value;
        std::function<bool(const wxRichTextAttr&)> isSet;
    };
    const Case cases[] = {
        {"attr-font-weight", wxTEXT_ATTR_FONT_WEIGHT, 0, &wxRichTextAttr::HasFontWeight},
        {"attr-font-weight", wxTEXT_ATTR_FONT_WEIGHT, 1001, &wxRichTextAttr::HasFontWeight},
        {"attr-font-weight", wxTEXT_ATTR_FONT_WEIGHT, -700, &wxRichTextAttr::HasFontWeight},
        {"attr-font-style", wxTEXT_ATTR_FONT_ITALIC, 0, &wxRichTextAttr::HasFontItalic},
        {"attr-font-style", wxTEXT_ATTR_FONT_ITALIC, 91, &wxRichTextAttr::HasFontItalic},
        {"attr-font-style", wxTEXT_ATTR_FONT_ITALIC, 0x7FFFFFFF, &wxRichTextAttr::HasFontItalic},
        {"attr-alignment", wxTEXT_ATTR_ALIGNMENT, -1, &wxRichTextAttr::HasAlignment},
        {"attr-alignment", wxTEXT_ATTR_ALIGNMENT, 5, &wxRichTextAttr::HasAlignment},
        {"attr-alignment", wxTEXT_ATTR_ALIGNMENT, 1000, &wxRichTextAttr::HasAlignment},
        {"collapse-borders", 0, 2, [](const wxRichTextAttr& a) { return a.GetTextBoxAttr().HasCollapseBorders(); }},
        {"collapse-borders", 0, -1, [](const wxRichTextAttr& a) { return a.GetTextBoxAttr().HasCollapseBorders(); }},
        {"whitespace-mode", 0, 6, [](const wxRichTextAttr& a) { return a.GetTextBoxAttr().HasWhitespaceMode(); }},
        {"whitespace-mode", 0, 0x10000, [](const wxRichTextAttr& a) { return a.GetTextBoxAttr().HasWhitespaceMode(); }},
    };

    wxRichTextBuffer buffer;
    for (const Case& c : cases)
    {
        RecordBytes w(GetParam());
        AddAttribute(w.out, w.data, wxS("attr-flags"), int(c.flag | wxTEXT_ATTR_URL), w.Named());
        AddAttribute(w.out, w.data, wxString::FromAscii(c.record), c.value, w.Named());
        // A good record after the bad one is still read.
        AddAttribute(w.out, w.data, wxS("attr-url"), wxString(wxS("next")), w.Named());
        RichTextUtilities::WriteAttributeEnd(w.out, w.data, w.Named());
        const std::string bytes = w.Bytes();

        wxRichTextAttr read;
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxDataInputStreamEx data(in, wxConvUTF8);
        ASSERT_TRUE(RichTextUtilities::ReadRichTextAttributes(read, in, data, true, w.Named(), nullptr));
        EXPECT_FALSE(c.isSet(read)) << c.record << " = " << c.value;
        EXPECT_EQ(read.GetURL(), "next") << c.record;

        // The attributes on a run and on a text box, written out as XML.
        auto* box = new wxRichTextBox;
        box->SetAttributes(read);
        box->AddParagraph(wxS("in a box"));
        auto* para = new wxRichTextParagraph;
        para->AppendChild(new wxRichTextPlainText(wxS("run"), para, &read));
        para->AppendChild(box);
        buffer.AppendChild(para);
    }
    buffer.UpdateRanges();
    EXPECT_NE(rtbin::XmlOf(buffer).find("in a box"), std::string::npos);
}

TEST_P(RecordsFormTest, TruncatedBlocksFailWithoutCrashing)
{
    std::unique_ptr<wxRichTextStyleSheet> sheet(MakeSheet());
    RecordBytes w(GetParam());
    RichTextUtilities::WriteRichTextStyleSheet(sheet.get(), w.out, w.data, w.Named());
    const std::string bytes = w.Bytes();
    for (size_t cut = 0; cut < bytes.size(); cut++)
    {
        const std::string part = bytes.substr(0, cut);
        wxMemoryInputStream in(part.data(), part.size());
        wxDataInputStreamEx data(in, wxConvUTF8);
        wxRichTextStyleSheet read;
        ASSERT_FALSE(RichTextUtilities::ReadRichTextStyleSheet(&read, in, data, true, w.Named(), nullptr))
            << "cut at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, RecordsFormTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "NamedValue" : "Typed";
                         });

TEST(RichTextRecordsTest, DimensionStrings)
{
    const struct
    {
        const char* text;
        int value;
        bool valid;
        int flags;
    } cases[] = {
        {"10", 10, false, 0},
        {"10,4097", 10, true, 4097},
        {"-5,4098", -5, true, 4098},
        {"x,y", 0, false, 0},
        {"7,69632", 7, true, 4096}, // flags kept to 16 bits
    };
    for (const auto& c : cases)
    {
        const wxTextAttrDimension dim = wxRichTextParseDimension(c.text);
        EXPECT_EQ(dim.GetValue(), c.value) << c.text;
        EXPECT_EQ(dim.IsValid(), c.valid) << c.text;
        EXPECT_EQ(int(dim.GetFlags()), c.flags) << c.text;
    }

    wxRichTextAttr attr;
    wxVariant margin(wxS("10,4097"), wxS("margin-left"));
    wxMemoryInputStream none("", 0);
    wxDataInputStreamEx data(none, wxConvUTF8);
    ASSERT_TRUE(RichTextUtilities::RecognizeRichTextBoxAttribute(attr, margin, none, data));
    EXPECT_EQ(attr.GetTextBoxAttr().GetLeftMargin().GetValue(), 10);
    EXPECT_EQ(attr.GetTextBoxAttr().GetLeftMargin().GetUnits(), wxTEXT_ATTR_UNITS_TENTHS_MM);
    EXPECT_FALSE(RichTextUtilities::RecognizeRichTextBoxAttribute(attr, wxVariant(1L, wxS("unknown")), none, data));
}

TEST(RichTextRecordsTest, StyleBlockPropertiesAndUnknownRecords)
{
    RecordBytes w(true);
    AddAttribute(w.out, w.data, wxS("ignored-before-type"), wxString(wxS("x")), true);
    AddAttribute(w.out, w.data, wxS("style-type"), wxString(wxS("character")), true);
    AddAttribute(w.out, w.data, wxS("style-name"), wxString(wxS("C")), true);
    AddAttribute(w.out, w.data, wxS("property-font-scale"), wxString(wxS("1.5")), true);
    AddAttribute(w.out, w.data, wxS("odd-record"), 4, true);
    RichTextUtilities::WriteAttributeEnd(w.out, w.data, true);
    const std::string bytes = w.Bytes();

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStreamEx data(in, wxConvUTF8);
    std::unique_ptr<wxRichTextStyleDefinition> def(RichTextUtilities::ReadRichTextStyle(in, data, true, true, nullptr));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetName(), "C");
    EXPECT_EQ(def->GetProperties().GetPropertyString(wxS("font-scale")), "1.5");
    EXPECT_EQ(def->GetProperties().GetPropertyLong(wxS("odd-record")), 4);
    EXPECT_FALSE(def->GetProperties().HasProperty(wxS("ignored-before-type")));
}

TEST(RichTextRecordsTest, TypedStringsReadAsLatin1WithoutUtf8Flag)
{
    RecordBytes w(false);
    AddAttribute(w.out, w.data, wxS("attr-flags"), int(wxTEXT_ATTR_FONT_FACE), false);
    // A face name written by an older program: one byte per character.
    w.data.WriteString(wxS("attr-font-facename"));
    w.data.Write32(kwATTRIBUTE_STRING);
    w.data.Write32(4);
    w.out.Write("Caf\xE9", 4);
    RichTextUtilities::WriteAttributeEnd(w.out, w.data, false);
    const std::string bytes = w.Bytes();

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStreamEx data(in, wxConvUTF8);
    wxRichTextAttr read;
    ASSERT_TRUE(kwReadRichTextAttributes(read, in, data, false));
    EXPECT_EQ(read.GetFontFaceName(), wxString::FromUTF8("Caf\xC3\xA9"));
}

TEST(RichTextRecordsTest, ValuesOfTheWrongTypeAreDroppedNotAsserted)
{
    RecordBytes w(true);
    AddAttribute(w.out, w.data, wxS("attr-flags"), wxString(wxS("not a number")), true);
    wxWriteAttributeValue(wxVariant(wxArrayString(), wxS("attr-url")), w.out, w.data);
    RichTextUtilities::WriteAttributeEnd(w.out, w.data, true);
    const std::string bytes = w.Bytes();

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStreamEx data(in, wxConvUTF8);
    wxRichTextAttr read;
    EXPECT_TRUE(RichTextUtilities::ReadRichTextAttributes(read, in, data, true, true, nullptr));
    EXPECT_EQ(read.GetFlags(), 0);
}

} // namespace
