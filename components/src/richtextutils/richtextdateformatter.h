#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTDATEFORMATTER_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTDATEFORMATTER_H

// The keyword language of date fields. A format is plain text in which
// keywords stand between "$" signs ("$day$ $month-name$ $year$"); all other
// text is literal. The date field, the date-format dialog and the ODT
// writer share it.

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

class wxRichTextDateFormatter
{
public:
    wxRichTextDateFormatter() = delete;

    // Appends the 21 keywords, weekday first and "$am-pm$" last.
    static void GetPermmissableKeywords(wxArrayString& keywords);
    // Appends the preset formats and, in parallel, the sample text of each.
    static void GetDefaultSelections(wxArrayString& formats, wxArrayString& samples);

    // The format with every keyword replaced by its value for `date` in
    // local time; unknown keywords stay as they are. With "$am-pm$" in the
    // format, hours above 12 are shown less 12.
    static wxString FormatDate(const wxDateTime& date, const wxString& format);

    // The format shows a date ("$year", "$month", "$day", "$weekday") or a
    // time ("$hour", "$minute", "$second").
    static bool ContainsDate(const wxString& format);
    static bool ContainsTime(const wxString& format);

    // Splits the format where its first time keyword follows the date
    // keywords (or the reverse): literal text between the two stays with
    // the earlier part and `separator` is left empty. Always true.
    static bool SplitDateTime(const wxString& format, wxString& datePart, wxString& timePart,
                              wxString& separator);

    // One OpenDocument number style element, "<number:" + styleKind, named
    // `styleName`, holding one element per token. Names and literal text are
    // escaped, so that no document text can end the element early.
    static wxString CreateODTStyle(const wxString& format, const wxString& styleKind,
                                   const wxString& styleName);

    // Cuts the format into literal tokens and keyword tokens ("$...$"); an
    // unterminated keyword ends the list as it is. Always true.
    static bool ParseSpec(const wxString& format, wxArrayString& tokens);
};

#endif
