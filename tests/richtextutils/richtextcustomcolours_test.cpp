// Covers components/src/richtextutils/richtextcustomcolours.cpp and richtextpapersize.cpp
#include <gtest/gtest.h>

#include <wx/memconf.h>

#include "richtext/richtextformatdlg.h"
#include "richtextutils/richtextcustomcolours.h"
#include "richtextutils/richtextpapersize.h"

TEST(RichTextCustomColoursTest, SavesAndLoadsThroughTheConfiguration)
{
    wxRichTextCustomColours::SetConfig(nullptr);
    EXPECT_FALSE(wxRichTextCustomColours::Save());
    EXPECT_FALSE(wxRichTextCustomColours::Load());

    wxMemoryConfig config;
    wxRichTextCustomColours::SetConfig(&config);
    wxColourData data;
    data.SetCustomColour(0, wxColour(0x12, 0xAB, 0xEF));
    data.SetCustomColour(15, wxColour(1, 2, 3));
    wxRichTextCustomColours::SetColourData(data);
    EXPECT_TRUE(wxRichTextCustomColours::Save());
    EXPECT_EQ(config.Read(wxS("/CustomColours/Colour1"), wxEmptyString), wxS("#12ABEF"));
    EXPECT_EQ(config.Read(wxS("/CustomColours/Colour16"), wxEmptyString), wxS("#010203"));

    config.Write(wxS("/CustomColours/Colour2"), wxS("not a colour"));
    wxRichTextCustomColours::SetColourData(wxColourData());
    EXPECT_TRUE(wxRichTextCustomColours::Load());
    EXPECT_EQ(wxRichTextCustomColours::GetColourData().GetCustomColour(0), wxColour(0x12, 0xAB, 0xEF));
    EXPECT_EQ(wxRichTextCustomColours::GetColourData().GetCustomColour(15), wxColour(1, 2, 3));
    wxRichTextCustomColours::SetConfig(nullptr);
}

TEST(RichTextCustomColoursTest, DialogBorrowsTheSharedColours)
{
    wxColourData data;
    data.SetCustomColour(3, wxColour(9, 9, 9));
    wxRichTextCustomColours::SetColourData(data);
    wxRichTextFormattingDialog dialog;
    {
        wxRichTextCustomColours colours(&dialog);
        EXPECT_EQ(wxRichTextFormattingDialog::GetColourData().GetCustomColour(3), wxColour(9, 9, 9));
        wxRichTextFormattingDialog::GetColourData().SetCustomColour(4, wxColour(7, 7, 7));
    }
    EXPECT_EQ(wxRichTextCustomColours::GetColourData().GetCustomColour(4), wxColour(7, 7, 7));
}

TEST(RichTextCustomColoursTest, StripsShortcuts)
{
    EXPECT_EQ(wxStripShortcut(wxS("&Open...\tCtrl+O")), wxS("&Open..."));
    EXPECT_EQ(wxStripShortcut(wxS("Close")), wxS("Close"));
}

TEST(RichTextPaperUtilitiesTest, PrefersCustomPapersAndFiltersNonBookSizes)
{
    wxPrintPaperDatabase custom;
    custom.AddPaperType(wxPAPER_NONE, wxS("Royal"), 1560, 2340);
    custom.AddPaperType(wxPAPER_NONE, wxS("A4 210 x 297 mm"), 2000, 2000);
    wxRichTextPaperUtilities::SetCustomPaperDatabase(&custom);

    wxPrintPaperType* royal = wxRichTextPaperUtilities::FindPaperType(wxS("Royal"), false);
    ASSERT_TRUE(royal);
    EXPECT_EQ(royal->GetWidth(), 1560);
    EXPECT_EQ(wxRichTextPaperUtilities::FindPaperType(wxS("A4 210 x 297 mm"), true)->GetWidth(), 2000);
    EXPECT_EQ(wxRichTextPaperUtilities::FindPaperType(wxPAPER_LETTER, false), nullptr);
    EXPECT_NE(wxRichTextPaperUtilities::FindPaperType(wxPAPER_LETTER, true), nullptr);

    wxArrayString names;
    wxArrayInt ids;
    EXPECT_TRUE(wxRichTextPaperUtilities::EnumerateNames(names, ids, true));
    ASSERT_EQ(names.GetCount(), ids.GetCount());
    EXPECT_EQ(names[0], wxS("Royal"));
    EXPECT_EQ(names.Index(wxS("A4 210 x 297 mm")), 1); // listed once

    wxArrayString few;
    wxArrayInt fewIds;
    few.Add(wxS("Royal"));
    few.Add(wxS("Japanese POSTCARD"));
    few.Add(wxS("Envelope #10"));
    few.Add(wxS("Demy"));
    fewIds.Add(1);
    fewIds.Add(2);
    fewIds.Add(3);
    fewIds.Add(4);
    EXPECT_TRUE(wxRichTextPaperUtilities::FilterOutNonBookSizes(few, fewIds));
    ASSERT_EQ(few.GetCount(), 2u);
    EXPECT_EQ(few[1], wxS("Demy"));
    EXPECT_EQ(fewIds[1], 4);
    wxRichTextPaperUtilities::SetCustomPaperDatabase(nullptr);
}
