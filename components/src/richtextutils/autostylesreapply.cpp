// Re-applying style sheets and box styles.

#include "richtextutils/autostyles.h"

// Still to come: until then these change nothing and report failure, so
// that no caller takes an untouched buffer for a formatted one.

bool wxAutomaticStylesHelper::SetBoxStyle(const wxRichTextRange&, wxRichTextBoxStyleDefinition*, int)
{
    return false;
}

bool wxAutomaticStylesHelper::ApplyBoxStyle(wxRichTextBoxStyleDefinition*)
{
    return false;
}

bool wxAutomaticStylesHelper::ApplyStyleSheet(wxRichTextStyleSheet*)
{
    return false;
}

bool wxAutomaticStylesHelper::ApplyStyleSheet(wxRichTextStyleSheet*, wxRichTextParagraphLayoutBox&,
                                              wxRichTextFastStyleSheet&, wxRichTextFontTable&,
                                              int& count)
{
    count = 0;
    return false;
}
