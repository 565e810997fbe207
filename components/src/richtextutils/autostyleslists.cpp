// List formatting through automatic styles.

#include "richtextutils/autostyles.h"

// Still to come: until then these change nothing and report failure, so
// that no caller takes an untouched buffer for a formatted one.

bool wxAutomaticStylesHelper::SetListStyle(const wxRichTextRange&, wxRichTextListStyleDefinition*,
                                           int, int, int)
{
    return false;
}

bool wxAutomaticStylesHelper::SetListStyle(const wxRichTextRange&, const wxString&, int, int, int)
{
    return false;
}

bool wxAutomaticStylesHelper::ClearListStyle(const wxRichTextRange&, int)
{
    return false;
}

bool wxAutomaticStylesHelper::NumberList(const wxRichTextRange&, wxRichTextListStyleDefinition*,
                                         int, int, int)
{
    return false;
}

bool wxAutomaticStylesHelper::NumberList(const wxRichTextRange&, const wxString&, int, int, int)
{
    return false;
}

bool wxAutomaticStylesHelper::PromoteList(int, const wxRichTextRange&,
                                          wxRichTextListStyleDefinition*, int, int)
{
    return false;
}

bool wxAutomaticStylesHelper::PromoteList(int, const wxRichTextRange&, const wxString&, int, int)
{
    return false;
}

bool wxAutomaticStylesHelper::DoNumberList(const wxRichTextRange&, const wxRichTextRange&, int,
                                           wxRichTextListStyleDefinition*, int, int, int)
{
    return false;
}

bool wxAutomaticStylesHelper::DoListify(const wxRichTextRange&, const wxString&, const wxString&,
                                        int, bool)
{
    return false;
}

bool wxAutomaticStylesHelper::Listify(const wxRichTextRange&, const wxString&, const wxString&,
                                      int, bool)
{
    return false;
}

wxRichTextListStyleDefinition* wxAutomaticStylesHelper::FindOrCreateListStyle(wxRichTextStyleSheet*,
                                                                              wxRichTextAttr&,
                                                                              bool& created)
{
    created = false;
    return nullptr;
}

wxRichTextRange wxAutomaticStylesHelper::FindRangeForList(long, bool& hasNumber)
{
    hasNumber = false;
    return wxRichTextRange(-1, -1);
}
