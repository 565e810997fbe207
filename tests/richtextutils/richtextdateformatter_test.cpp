// Covers components/src/richtextutils/richtextdateformatter.cpp
#include <gtest/gtest.h>

#include "richtextutils/richtextdateformatter.h"

namespace
{
wxDateTime Local(int day, wxDateTime::Month month, int year, int hour, int minute)
{
    return wxDateTime(wxDateTime::wxDateTime_t(day), month, year, wxDateTime::wxDateTime_t(hour),
                      wxDateTime::wxDateTime_t(minute));
}
} // namespace

TEST(RichTextDateFormatterTest, FormatsKeywords)
{
    wxArrayString formats, samples, keywords;
    wxRichTextDateFormatter::GetDefaultSelections(formats, samples);
    wxRichTextDateFormatter::GetPermmissableKeywords(keywords);
    ASSERT_EQ(formats.GetCount(), 8u);
    ASSERT_EQ(samples.GetCount(), 8u);
    EXPECT_EQ(keywords.GetCount(), 21u);
    EXPECT_EQ(keywords.Last(), wxS("$am-pm$"));

    const wxDateTime evening = Local(25, wxDateTime::Feb, 2012, 22, 10);
    const wxDateTime midnight = Local(25, wxDateTime::Feb, 2012, 0, 5);
    EXPECT_EQ(wxRichTextDateFormatter::FormatDate(evening, formats[7]), wxS("2012-02-25 10:10 PM"));
    EXPECT_EQ(wxRichTextDateFormatter::FormatDate(midnight, formats[7]), wxS("2012-02-25 00:05 AM"));
    EXPECT_EQ(wxRichTextDateFormatter::FormatDate(evening, formats[6]), wxS("2012-02-25 22:10"));
    EXPECT_EQ(wxRichTextDateFormatter::FormatDate(Local(23, wxDateTime::Mar, 2012, 9, 0), formats[4]),
              wxS("23 March 2012"));
    EXPECT_EQ(wxRichTextDateFormatter::FormatDate(Local(5, wxDateTime::Mar, 2012, 9, 7),
                                                  wxS("[$day-space-padded$|$month-number$|$minute-space-padded$]")),
              wxS("[ 5|3| 7]"));
    EXPECT_EQ(wxRichTextDateFormatter::FormatDate(evening, wxS("$unknown$ $year$")), wxS("$unknown$ 2012"));
    EXPECT_EQ(wxRichTextDateFormatter::FormatDate(evening, wxEmptyString), wxEmptyString);
}

TEST(RichTextDateFormatterTest, TellsDatesFromTimesAndSplits)
{
    EXPECT_TRUE(wxRichTextDateFormatter::ContainsDate(wxS("$weekday$")));
    EXPECT_FALSE(wxRichTextDateFormatter::ContainsTime(wxS("$year$")));
    EXPECT_TRUE(wxRichTextDateFormatter::ContainsTime(wxS("at $minute$")));

    wxString date, time, separator = wxS("x");
    wxRichTextDateFormatter::SplitDateTime(
        wxS("$year$-$month-number-zero-padded$-$day-zero-padded$ $hour-zero-padded$:$minute-zero-padded$"), date, time,
        separator);
    EXPECT_EQ(date, wxS("$year$-$month-number-zero-padded$-$day-zero-padded$ "));
    EXPECT_EQ(time, wxS("$hour-zero-padded$:$minute-zero-padded$"));
    EXPECT_TRUE(separator.empty());

    wxRichTextDateFormatter::SplitDateTime(wxS("$hour$ on $day$"), date, time, separator);
    EXPECT_EQ(time, wxS("$hour$ on "));
    EXPECT_EQ(date, wxS("$day$"));
    wxRichTextDateFormatter::SplitDateTime(wxS("$hour$"), date, time, separator);
    EXPECT_EQ(time, wxS("$hour$"));
    EXPECT_TRUE(date.empty());

    wxArrayString tokens;
    wxRichTextDateFormatter::ParseSpec(wxS("$day$. $mon"), tokens);
    ASSERT_EQ(tokens.GetCount(), 3u);
    EXPECT_EQ(tokens[0], wxS("$day$"));
    EXPECT_EQ(tokens[1], wxS(". "));
    EXPECT_EQ(tokens[2], wxS("$mon"));
}

TEST(RichTextDateFormatterTest, OdtStyleEscapesDocumentText)
{
    EXPECT_EQ(wxRichTextDateFormatter::CreateODTStyle(wxS("$year$"), wxS("date-style"), wxS("N1")),
              wxS("<number:date-style style:name=\"N1\"><number:year number:style=\"long\"/></number:date-style>"));
    EXPECT_EQ(wxRichTextDateFormatter::CreateODTStyle(wxS("$month-name$ $weekday-abbrev$"), wxS("date-style"),
                                                      wxS("N2")),
              wxS("<number:date-style style:name=\"N2\"><number:month number:style=\"long\" number:textual=\"true\"/>"
                  "<number:text> </number:text><number:day-of-week/></number:date-style>"));

    // A style name and literal text from a document cannot close the element.
    const wxString xml = wxRichTextDateFormatter::CreateODTStyle(wxS("</number:text><x/>&$bad$\x01"),
                                                                 wxS("time-style"), wxS("a\"><evil/>"));
    EXPECT_EQ(xml, wxS("<number:time-style style:name=\"a&quot;&gt;&lt;evil/&gt;\">"
                       "<number:text>&lt;/number:text&gt;&lt;x/&gt;&amp;</number:text>"
                       "<number:text>$bad$</number:text></number:time-style>"));
}
