// Removing unused automatic styles and transferring them between sheets.

#include "richtextutils/autostyles.h"

// Still to come: until then these change nothing and report failure, so
// that no caller takes an untouched buffer for a formatted one.

bool wxAutomaticStylesHelper::TransferStyles(wxRichTextStyleSheet*)
{
    return false;
}

bool wxAutomaticStylesHelper::TransferStyles(wxRichTextParagraphLayoutBox&, wxArrayString&,
                                             wxArrayString&, wxArrayString&, wxArrayString&,
                                             wxRichTextFastStyleSheet&, wxRichTextFastStyleSheet&)
{
    return false;
}

bool wxAutomaticStylesHelper::RemoveUnusedStyles(wxList&, wxRichTextStyleSheet*)
{
    return false;
}

bool wxAutomaticStylesHelper::RemoveUnusedStyles(wxRichTextBuffer*, wxRichTextStyleSheet*)
{
    return false;
}

void wxAutomaticStylesHelper::RemoveUnusedStylesHelper(wxRichTextParagraphLayoutBox*,
                                                       wxRichTextFastStyleSheet&, wxArrayString&,
                                                       wxArrayInt&, wxArrayString&, wxArrayInt&)
{
}
