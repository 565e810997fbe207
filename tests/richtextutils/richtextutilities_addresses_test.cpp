// Covers components/src/richtextutils/richtextutilities_addresses.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextutilities.h"

#include "richtext/richtextaction.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtexttable.h"

#include "../richtext/richtexttabletestsupport.h"

#include <wx/sstream.h>

namespace
{

// A buffer whose first paragraph holds a 2 x 2 table at index 0.
struct NestedDoc
{
    wxRichTextBuffer buffer;
    wxRichTextParagraph* top = nullptr;
    wxRichTextTable* table = nullptr;

    NestedDoc()
    {
        buffer.AddParagraph(wxS("x"));
        buffer.AddParagraph(wxS("second"));
        top = dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(0));
        table = rttable::MakeNamedTable(2, 2).release();
        top->GetChildren().Insert(static_cast<size_t>(0), table);
        table->SetParent(top);
        buffer.UpdateRanges();
    }

    wxRichTextParagraph* CellParagraph(int row, int col) const
    {
        auto* cell = dynamic_cast<wxRichTextCompositeObject*>(table->GetCell(row, col));
        return dynamic_cast<wxRichTextParagraph*>(cell->GetChild(0));
    }
};

TEST(RichTextAddressesTest, SubParagraphAddressRoundTripsThroughTableCells)
{
    NestedDoc doc;
    wxRichTextParagraph* inner = doc.CellParagraph(0, 1);
    ASSERT_TRUE(inner);

    EXPECT_EQ(RichTextUtilities::CreateSubParagraphAddress(doc.top, inner), wxS("0.1.0"));
    EXPECT_EQ(RichTextUtilities::CreateSubParagraphAddress(inner), wxS("0.1.0"));
    EXPECT_EQ(RichTextUtilities::CreateSubParagraphAddress(inner->GetChild(0)), wxS("0.1.0"));
    EXPECT_EQ(RichTextUtilities::GetSubParagraphFromAddress(doc.top, wxS("0.1.0")), inner);
    EXPECT_EQ(RichTextUtilities::GetSubParagraphFromAddress(doc.top, wxS(" 0 . 1 . 0 ")), inner);

    // A top-level paragraph is its own empty address.
    EXPECT_EQ(RichTextUtilities::CreateSubParagraphAddress(doc.top, doc.top), wxString());
    EXPECT_EQ(RichTextUtilities::CreateSubParagraphAddress(doc.top), wxString());
    EXPECT_EQ(RichTextUtilities::GetSubParagraphFromAddress(doc.top, wxString()), doc.top);

    // A paragraph that is not below the given top has no address there.
    auto* other = dynamic_cast<wxRichTextParagraph*>(doc.buffer.GetChild(1));
    EXPECT_EQ(RichTextUtilities::CreateSubParagraphAddress(other, inner), wxString());
    EXPECT_EQ(RichTextUtilities::CreateSubParagraphAddress(nullptr), wxString());
}

TEST(RichTextAddressesTest, DamagedAddressesGiveNull)
{
    NestedDoc doc;
    const char* damaged[] = {"5", "-1", "0.9", "0.1.0.0", "0.1.-1", "a.b", "0..0", "0.", ".",
                             "99999999999999999999", "0.1.0.0.0.0.0"};
    for (const char* address : damaged)
        EXPECT_EQ(RichTextUtilities::GetSubParagraphFromAddress(doc.top, wxString(address)), nullptr)
            << address;
    // A table is not a paragraph.
    EXPECT_EQ(RichTextUtilities::GetSubParagraphFromAddress(doc.top, wxS("0")), nullptr);
    EXPECT_EQ(RichTextUtilities::GetSubParagraphFromAddress(nullptr, wxS("0")), nullptr);
}

TEST(RichTextAddressesTest, AddressTextFormRoundTrips)
{
    wxRichTextObjectAddress address;
    address.GetAddress().Add(2);
    address.GetAddress().Add(0);
    address.GetAddress().Add(5);
    EXPECT_EQ(RichTextUtilities::CreateStringFromAddress(address), wxS("2.0.5"));
    EXPECT_EQ(RichTextUtilities::CreateAddressFromString(wxS("2.0.5")).GetAddress(), address.GetAddress());

    EXPECT_EQ(RichTextUtilities::CreateStringFromAddress(wxRichTextObjectAddress()), wxString());
    EXPECT_TRUE(RichTextUtilities::CreateAddressFromString(wxString()).GetAddress().IsEmpty());

    const wxArrayInt junk = RichTextUtilities::CreateAddressFromString(wxS(" 3 .x.99999999999999")).GetAddress();
    ASSERT_EQ(junk.GetCount(), 3u);
    EXPECT_EQ(junk[0], 3);
    EXPECT_EQ(junk[1], 0);
    EXPECT_EQ(junk[2], 0);
}

TEST(RichTextAddressesTest, OverallAddressJoinsInnerPositionAndOuter)
{
    NestedDoc doc;
    wxRichTextParagraph* inner = doc.CellParagraph(1, 0);
    // Paragraph 0 of the buffer, table 0, cell 2 (row 1, column 0), paragraph 0.
    EXPECT_EQ(RichTextUtilities::CreateOverallAddress(inner, doc.buffer, nullptr, 7, 3),
              wxS("0.0.2.0.7.3"));

    NestedDoc outerDoc;
    EXPECT_EQ(RichTextUtilities::CreateOverallAddress(inner, doc.buffer, outerDoc.CellParagraph(0, 1), 4, 1),
              wxS("0.0.2.0.4.1.0.0.1.0"));
}

} // namespace
