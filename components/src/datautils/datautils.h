// DataUtilities: static helpers for strings, arrays, numbers, colours, fonts,
// dates, identifiers and accent folding.
//
// Every function is static, keeps no state of its own (apart from the accent
// table and the Roman numeral tables, built once on first use), never throws,
// and reports a failed search as -1 and unreadable input as 0, false or an
// empty value. Several of them fix the text form of values kept in settings,
// project data and document streams, so their exact output matters.
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/dynarray.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/hashmap.h>
#include <wx/string.h>

/// A general string-to-string hash map, used wherever text is mapped to text.
WX_DECLARE_STRING_HASH_MAP(wxString, wxGeneralPurposeStringHashMap);

class DataUtilities
{
public:
    // ---- White space ------------------------------------------------------

    /** Strips tab, LF, CR, space and no-break space from the chosen ends
        (mode bits: 1 start, 2 end). When @a lineEndsOnly is true only LF and
        CR are stripped. Mode 0 or an empty text returns the text unchanged. */
    static wxString StripWhitespace(const wxString& text, int mode = 3, bool lineEndsOnly = false);

    /** Strips white space (as StripWhitespace) in place and returns what was
        removed: the leading run, the trailing run, or (mode 3) the trailing run
        followed by the leading run. */
    static wxString GetAndStripWhitespace(wxString& text, int mode = 3);

    /** Replaces tab, LF, CR, code 29 and no-break space by a space; the length
        is kept. */
    static wxString NormaliseWhitespace(const wxString& text);

    /** True for tab, LF, space, no-break space, six-per-em, thin and narrow
        no-break spaces. CR is not white space here. */
    static bool Iswhitespace(wchar_t ch);

    // ---- Matching ---------------------------------------------------------

    /** Looks for @a word in @a text, optionally as a whole word and optionally
        ignoring case. @a pos, when given, receives the match position (-1 when
        there is none). */
    static bool MatchString(const wxString& text, const wxString& word, bool wholeWord,
                            bool caseSensitive, int* pos = nullptr);

    /** Case-sensitive form of MatchString. */
    static bool MatchString(const wxString& text, const wxString& word, bool wholeWord,
                            int* pos = nullptr);

    /** Matches the whole of @a text against @a pattern, case-sensitively:
        "*" any run, "?" one character, "\*" and "\?" a literal "*" or "?". */
    static bool MatchesWild(const wxString& pattern, const wxString& text);

    // ---- Splitting and joining -------------------------------------------

    /** Splits at any character of @a separators (tokenizer default mode) and
        trims each item. White-space separators collapse; other separators
        give empty items between adjacent separators and before a leading
        one, but none after trailing ones. */
    static wxArrayString StringToArray(const wxString& text, const wxString& separators);

    /** Joins the items, putting the separator before an item only when the
        text so far is not empty. */
    static wxString ArrayToString(const wxArrayString& array, const wxString& separator);

    /** Splits at each occurrence of the whole @a separator; items are not
        trimmed; a trailing separator gives no final empty item. */
    static wxArrayString SplitString(const wxString& text, const wxString& separator);

    /** Splits at line feeds; carriage returns stay inside the lines. */
    static wxArrayString StringToLines(const wxString& text);

    /** Index of the first item that occurs anywhere in @a text, or -1. */
    static int ArrayElementsInString(const wxString& text, const wxArrayString& array,
                                     bool ignoreCase = false);

    /** Appends every item of @a from to @a to. */
    static void AppendArray(wxArrayString& to, const wxArrayString& from);

    /** Appends each item of @a from that @a to does not yet hold (case-sensitive). */
    static void MergeArrays(wxArrayString& to, const wxArrayString& from);

    /** Keeps the first occurrence of each value, in list order. */
    static void RemoveDuplicates(wxArrayString& array);

    /** The items in reverse order. */
    static wxArrayString ReverseArray(const wxArrayString& array);

    /** Index of the first item equal to @a text ignoring case, or -1. */
    static int FindCaseInsensitive(const wxArrayString& array, const wxString& text);

    // ---- Escaping ---------------------------------------------------------

    /** In place: "&" to "&amp;", then "<" to "&lt;" and ">" to "&gt;". */
    static void ConvertTextToHTML(wxString& text);

    /** An HTML-escaped copy (see ConvertTextToHTML). */
    static wxString TextToHTML(const wxString& text);

    /** Escapes text for a web address: alphanumerics up to 255 are copied,
        other codes up to 255 become "%XX", and characters above 255 become
        their percent-encoded UTF-8 bytes. */
    static wxString EscapeText(const wxString& text);

    /** Escapes the reserved characters of a web-search address ("%" first);
        spaces and other characters are left alone. */
    static wxString EscapeText2(const wxString& text);

    // ---- Small predicates and edits --------------------------------------

    /** Number of occurrences of @a ch. */
    static int Freq(const wxString& text, wchar_t ch);

    /** True when every character is a decimal digit (true for empty text). */
    static bool IsAllDigits(const wxString& text);

    /** True when every character is a letter (true for empty text). */
    static bool IsAllAlpha(const wxString& text);

    /** In place, removes leading "0" characters. */
    static void TrimLeadingZeroes(wxString& text);

    /** First position at or after @a start where @a search occurs, or -1. */
    static int FindFrom(const wxString& text, int start, const wxString& search);

    /** Upper-cases each letter at the start or after a space, "-" or "/",
        lower-cases every other letter. */
    static wxString MakeTitleCase(const wxString& text);

    /** In place, removes every character with code 29. */
    static void RemoveBadCharacters(wxString& text);

    /** Text before the first @a ch, or the whole text when it is absent. */
    static wxString BeforeFirstIfPresent(const wxString& text, const wchar_t& ch);
    /** Text before the last @a ch, or the whole text when it is absent. */
    static wxString BeforeLastIfPresent(const wxString& text, const wchar_t& ch);
    /** Text after the first @a ch, or the whole text when it is absent. */
    static wxString AfterFirstIfPresent(const wxString& text, const wchar_t& ch);
    /** Text after the last @a ch, or the whole text when it is absent. */
    static wxString AfterLastIfPresent(const wxString& text, const wchar_t& ch);

    /** Upper-case initials of the space-separated parts of a name, keeping
        only alphanumeric initials ('jane q. public' gives 'JQP'). */
    static wxString GetInitialsForName(const wxString& name);

    // ---- Accent folding and sortable text --------------------------------

    /** Folds accented and special Latin letters to Basic Latin through the
        accent table. When @a keepLength is true, characters whose replacement
        has more than one letter are copied unchanged. */
    static wxString RemoveAccents(const wxString& text, bool keepLength = false);

    /** Fills the accent table; RemoveAccents calls it when the table is empty. */
    static void InitializeRemoveAccents();

    /** Removes commas, semicolons, straight and curly quotation marks and
        guillemets from a sort key. */
    static wxString RemoveUnwantedCharactersForSorting(const wxString& text);

    /** One-character text to its folded replacement. */
    static wxGeneralPurposeStringHashMap sm_accentNormalizerHashMap;

    // ---- Numbers ----------------------------------------------------------

    /** Reads a decimal number with "." or "," as separator, whatever the
        locale. No exponent form. */
    static double LocaleIndependentStringToDouble(const wxString& text);

    /** A copy with every "," replaced by ".". */
    static wxString NormalizeDecimal(const wxString& text);

    /** Rounds half up to @a places decimal places (0 or less: whole number). */
    static double Round(double value, int places);

    /** Rounds halves away from zero. */
    static int RoundToInt(float value);
    /** Rounds halves away from zero. */
    static int RoundToInt(double value);

    /** True when @a a and @a b differ by at most @a tolerance. */
    static bool ApproxEq(int a, int b, int tolerance);

    /** Same count and values in the same order. */
    static bool Eq(const wxArrayInt& a, const wxArrayInt& b);

    /** Each value formatted with "%d". */
    static wxArrayString IntegerArrayToStringArray(const wxArrayInt& array);

    /** Each text read with wxAtoi. */
    static wxArrayInt StringArrayToIntegerArray(const wxArrayString& array);

    /** wxAtol of the text. */
    static long StringToLong(const wxString& text);

    /** "true", "yes" and "1" (any case) are true; everything else false. */
    static bool StringToBool(const wxString& text);

    // ---- Hexadecimal ------------------------------------------------------

    /** Writes exactly two upper-case hex digits (no terminator) for a value in
        0..255. */
    static void DecToHex(int value, char* buf);

    /** Four upper-case hex digits for a value in 0..65535. */
    static wxString DecToHex4(int value);

    /** Reads one (1-2 characters) or two (3-4 characters) upper-case hex
        bytes; other lengths give 0. */
    static int HexToDec(const wxString& text);

    // ---- Letters and numerals --------------------------------------------

    /** 1..26 give 'a'..'z'; anything else an empty text. */
    static wxString ConvertNumberToLetter(int n);

    /** Upper-case Roman numerals; 0 and negatives give "0"; -1 empties the
        cached tables and gives an empty text. */
    static wxString ConvertNumberToRomanNumeral(int n);

    // ---- Identifiers ------------------------------------------------------

    /** A random (version 4) lower-case identifier of 36 characters. */
    static wxString GenerateUUID();

    /** True when every character is "-", a digit or a letter (true for empty). */
    static bool IsValidUUID(const wxString& uuid);

    /** @a groups groups of four upper-case random hex digits. */
    static wxString GenerateRandomHexNumber(int groups);

    // ---- Rectangles and sizes --------------------------------------------

    /** Point within the rectangle, edges inclusive. */
    static bool PtInRect(const wxRect& rect, const wxPoint& pt);

    /** True when all four corners of @a inner lie within @a outer. */
    static bool WhollyContains(const wxRect& outer, const wxRect& inner);

    /** The smallest rectangle holding both. */
    static wxRect CombineRectangles(const wxRect& r1, const wxRect& r2);

    /** Scales @a size down to fit within @a maxSize, keeping its aspect. */
    static wxSize ScaleSizeToFit(const wxSize& size, const wxSize& maxSize);

    // ---- Colours ----------------------------------------------------------

    /** Six upper-case hex digits, red, green, blue, without "#". */
    static wxString ColourToHexString(const wxColour& colour);

    /** Reads a text written by ColourToHexString; a pair that is not upper-case
        hex gives the channel value 255. */
    static wxColour HexStringToColour(const wxString& hex);

    /** The system window background colour as "#RRGGBB". */
    static wxString GetHtmlSystemBackgroundColour();

    /** The system window text colour as "#RRGGBB". */
    static wxString GetHtmlSystemTextColour();

    /** bgcolor="..." text="..." attributes for an HTML body element. */
    static wxString GetHtmlSystemBodyColours();

    // ---- Fonts -------------------------------------------------------------

    /** "size,family,style,weight,underline,face". */
    static wxString FontToString(const wxFont& font);

    /** Reads a text written by FontToString; missing items take the defaults
        12, swiss, normal, 400, not underlined, no face name. */
    static wxFont StringToFont(const wxString& text);

    /** Legacy weight codes 90/91/92 to 400/300/700; others unchanged. */
    static int ConvertBoldToCurrentValue(int weight);

    /** Numeric weights to legacy codes 90 (normal), 91 (light), 92 (bold). */
    static int ConvertBoldToStandardValue(int weight);

    // ---- Dates -------------------------------------------------------------

    /** "YYYY-MM-DD HH:MM:SS", local time. */
    static wxString FormatISODateTime(const wxDateTime& dt);

    /** "YYYY-MM-DDTHH:MM:SS", local time. */
    static wxString FormatISODateTTime(const wxDateTime& dt);

    /** "YYYY-MM-DDTHH:MM:SSZ", in UTC. */
    static wxString FormatISODateTimeUTC(const wxDateTime& dt);

    // ---- Operating system and diagnostics --------------------------------

    /** The toolkit's description of the operating system. */
    static wxString GetOsDescription();

    /** Names Windows versions readably and cuts the text at " (build". */
    static wxString GetMoreHelpfulOSVersion(const wxString& description);

    /** Diagnostic hook: does nothing and returns true. */
    static bool HeapCheck();
};
