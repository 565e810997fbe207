#include "richtextutils/richtextdateformatter.h"

#include "datautils/datautils.h"
#include "richtext/richtextxmlhelper.h"

namespace
{

enum Value
{
    WeekdayName,
    WeekdayAbbrev,
    MonthName,
    MonthAbbrev,
    Month,
    Year,
    Day,
    Hour,
    Minute,
    Second,
    AmPm
};

enum Padding
{
    NoPadding,
    ZeroPadded,
    SpacePadded
};

struct Keyword
{
    const wchar_t* keyword;
    Value value;
    Padding padding;
    // The OpenDocument element after "number:" and its attributes.
    const wchar_t* odtElement;
    const wchar_t* odtAttributes;
};

const wchar_t* const LongStyle = L" number:style=\"long\"";

// In the order that FormatDate replaces them and that the dialog lists them.
const Keyword Keywords[] = {
    {L"$weekday$", WeekdayName, NoPadding, L"day-of-week", LongStyle},
    {L"$weekday-abbrev$", WeekdayAbbrev, NoPadding, L"day-of-week", L""},
    {L"$month-name$", MonthName, NoPadding, L"month", L" number:style=\"long\" number:textual=\"true\""},
    {L"$month-name-abbrev$", MonthAbbrev, NoPadding, L"month", L" number:textual=\"true\""},
    {L"$month-number$", Month, NoPadding, L"month", L""},
    {L"$month-number-zero-padded$", Month, ZeroPadded, L"month", LongStyle},
    {L"$month-number-space-padded$", Month, SpacePadded, L"month", L""},
    {L"$year$", Year, NoPadding, L"year", LongStyle},
    {L"$day$", Day, NoPadding, L"day", L""},
    {L"$day-zero-padded$", Day, ZeroPadded, L"day", LongStyle},
    {L"$day-space-padded$", Day, SpacePadded, L"day", L""},
    {L"$hour$", Hour, NoPadding, L"hours", L""},
    {L"$hour-zero-padded$", Hour, ZeroPadded, L"hours", LongStyle},
    {L"$hour-space-padded$", Hour, SpacePadded, L"hours", L""},
    {L"$minute$", Minute, NoPadding, L"minutes", L""},
    {L"$minute-zero-padded$", Minute, ZeroPadded, L"minutes", LongStyle},
    {L"$minute-space-padded$", Minute, SpacePadded, L"minutes", L""},
    {L"$second$", Second, NoPadding, L"seconds", L""},
    {L"$second-zero-padded$", Second, ZeroPadded, L"seconds", LongStyle},
    {L"$second-space-padded$", Second, SpacePadded, L"seconds", L""},
    {L"$am-pm$", AmPm, NoPadding, L"am-pm", L""},
};

const wchar_t* const DateMarkers[] = {L"$year", L"$day", L"$month", L"$weekday"};
const wchar_t* const TimeMarkers[] = {L"$hour", L"$minute", L"$second", L"$am-pm"};

wxString FormatNumber(int number, Padding padding)
{
    switch (padding)
    {
    case ZeroPadded:
        return wxString::Format(wxS("%02d"), number);
    case SpacePadded:
        return wxString::Format(wxS("%2d"), number);
    case NoPadding:
        break;
    }
    return wxString::Format(wxS("%d"), number);
}

// The lowest index at which one of the markers occurs, or -1.
template <size_t N>
int FirstOccurrence(const wxString& format, const wchar_t* const (&markers)[N])
{
    int first = -1;
    for (const wchar_t* marker : markers)
    {
        const int at = format.Find(marker);
        if (at != wxNOT_FOUND && (first == -1 || at < first))
            first = at;
    }
    return first;
}

template <size_t N>
bool ContainsAny(const wxString& format, const wchar_t* const (&markers)[N])
{
    return FirstOccurrence(format, markers) != -1;
}

} // namespace

void wxRichTextDateFormatter::GetPermmissableKeywords(wxArrayString& keywords)
{
    for (const Keyword& k : Keywords)
        keywords.Add(k.keyword);
}

void wxRichTextDateFormatter::GetDefaultSelections(wxArrayString& formats, wxArrayString& samples)
{
    static const wchar_t* const Presets[][2] = {
        {L"$year$-$month-number-zero-padded$-$day-zero-padded$", L"2012-02-25"},
        {L"$year$/$month-number-zero-padded$/$day-zero-padded$", L"2012/02/25"},
        {L"$year$", L"2012"},
        {L"$year$-$month-number-zero-padded$", L"2012-02"},
        {L"$day$ $month-name$ $year$", L"23 March 2012"},
        {L"$weekday$, $day$ $month-name$ $year$", L"Wed, 23 March 2012"},
        {L"$year$-$month-number-zero-padded$-$day-zero-padded$ $hour-zero-padded$:$minute-zero-padded$",
         L"2012-02-25 22:10"},
        {L"$year$-$month-number-zero-padded$-$day-zero-padded$ $hour-zero-padded$:$minute-zero-padded$ $am-pm$",
         L"2012-02-25 10:10 PM"},
    };
    for (const auto& preset : Presets)
    {
        formats.Add(preset[0]);
        samples.Add(preset[1]);
    }
}

wxString wxRichTextDateFormatter::FormatDate(const wxDateTime& date, const wxString& format)
{
    if (format.empty() || !date.IsValid())
        return format;

    const wxDateTime::Tm tm = date.GetTm(wxDateTime::Local);
    const bool twelveHour = format.Find(wxS("$am-pm$")) != wxNOT_FOUND;
    int hour = tm.hour;
    if (twelveHour && hour > 12)
        hour -= 12;

    wxString result(format);
    for (const Keyword& k : Keywords)
    {
        if (result.Find(k.keyword) == wxNOT_FOUND)
            continue;
        wxString value;
        switch (k.value)
        {
        case WeekdayName:
            value = date.Format(wxS("%A"), wxDateTime::Local);
            break;
        case WeekdayAbbrev:
            value = date.Format(wxS("%a"), wxDateTime::Local);
            break;
        case MonthName:
            value = date.Format(wxS("%B"), wxDateTime::Local);
            break;
        case MonthAbbrev:
            value = date.Format(wxS("%b"), wxDateTime::Local);
            break;
        case Month:
            value = FormatNumber(int(tm.mon) + 1, k.padding);
            break;
        case Year:
            value = FormatNumber(tm.year, k.padding);
            break;
        case Day:
            value = FormatNumber(tm.mday, k.padding);
            break;
        case Hour:
            value = FormatNumber(hour, k.padding);
            break;
        case Minute:
            value = FormatNumber(tm.min, k.padding);
            break;
        case Second:
            value = FormatNumber(tm.sec, k.padding);
            break;
        case AmPm:
            value = tm.hour < 12 ? wxS("AM") : wxS("PM");
            break;
        }
        result.Replace(k.keyword, value);
    }
    return result;
}

bool wxRichTextDateFormatter::ContainsDate(const wxString& format)
{
    return ContainsAny(format, DateMarkers);
}

bool wxRichTextDateFormatter::ContainsTime(const wxString& format)
{
    // "$am-pm" alone does not make a time.
    static const wchar_t* const Markers[] = {L"$hour", L"$minute", L"$second"};
    return ContainsAny(format, Markers);
}

bool wxRichTextDateFormatter::SplitDateTime(const wxString& format, wxString& datePart, wxString& timePart,
                                            wxString& separator)
{
    const int firstDate = FirstOccurrence(format, DateMarkers);
    const int firstTime = FirstOccurrence(format, TimeMarkers);
    separator.clear();

    if (firstTime == -1)
    {
        datePart = format;
        timePart.clear();
    }
    else if (firstDate == -1)
    {
        timePart = format;
        datePart.clear();
    }
    else if (firstTime >= firstDate)
    {
        datePart = format.Left(size_t(firstTime));
        timePart = format.Mid(size_t(firstTime));
    }
    else
    {
        timePart = format.Left(size_t(firstDate));
        datePart = format.Mid(size_t(firstDate));
    }
    return true;
}

bool wxRichTextDateFormatter::ParseSpec(const wxString& format, wxArrayString& tokens)
{
    wxString token;
    bool inKeyword = false;
    for (wxString::const_iterator it = format.begin(); it != format.end(); ++it)
    {
        const wxUniChar ch = *it;
        if (!inKeyword)
        {
            if (ch == wxS('$'))
            {
                if (!token.empty())
                    tokens.Add(token);
                token = ch;
                inKeyword = true;
            }
            else
                token += ch;
        }
        else
        {
            token += ch;
            if (ch == wxS('$'))
            {
                tokens.Add(token);
                token.clear();
                inKeyword = false;
            }
        }
    }
    if (!token.empty())
        tokens.Add(token);
    return true;
}

wxString wxRichTextDateFormatter::CreateODTStyle(const wxString& format, const wxString& styleKind,
                                                 const wxString& styleName)
{
    wxString xml;
    xml << wxS("<number:") << styleKind << wxS(" style:name=\"") << wxRichTextXMLHelper::AttributeToXML(styleName)
        << wxS("\">");

    wxArrayString tokens;
    ParseSpec(format, tokens);
    for (const wxString& token : tokens)
    {
        const Keyword* found = nullptr;
        for (const Keyword& k : Keywords)
        {
            if (token == k.keyword)
            {
                found = &k;
                break;
            }
        }
        if (found)
            xml << wxS("<number:") << found->odtElement << found->odtAttributes << wxS("/>");
        else
        {
            // Characters that XML cannot carry are dropped, not written.
            const wxString text = wxRichTextXMLHelper::MakeValidXMLText(token);
            if (!text.empty())
                xml << wxS("<number:text>") << DataUtilities::TextToHTML(text) << wxS("</number:text>");
        }
    }

    xml << wxS("</number:") << styleKind << wxS(">");
    return xml;
}
