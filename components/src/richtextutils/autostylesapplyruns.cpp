// Applying formatting through automatic styles: the runs of one paragraph.
// What the request adds to a run becomes an automatic character style, and
// the run's link (a plain URL, a container URL with its parts, or the link
// inside a special object) is carried through, replaced or removed.

#include "richtextutils/autostylesapplyinternal.h"

#include "richtextutils/richtextspecial.h"
#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

namespace kovel
{
namespace autostylesapply
{

namespace
{

const wxString CustomPropertyGroups = wxS("speechproperties,importantproperties");
const wxString URLProperty = wxS("URL");

void ClearURL(wxRichTextAttr& attr)
{
    attr.SetURL(wxEmptyString);
    attr.RemoveFlag(wxTEXT_ATTR_URL);
}

// Splits runs at the ends of the range so that the change stops exactly
// there; false when either end has no object.
bool FindRunsInRange(wxRichTextParagraph& para, const wxRichTextRange& range, wxRichTextObject*& first,
                     wxRichTextObject*& last)
{
    const wxRichTextRange paraRange = para.GetRange();
    wxRichTextRange limited(range);
    limited.LimitTo(paraRange);

    first = limited.GetStart() == paraRange.GetStart() ? para.GetChildren().GetFirst()->GetData()
                                                       : para.SplitAt(range.GetStart());

    long splitPoint = limited.GetEnd();
    if (splitPoint != paraRange.GetEnd())
        splitPoint++;
    last = nullptr;
    if (splitPoint == paraRange.GetEnd())
        last = para.GetChildren().GetLast()->GetData();
    else
        para.SplitAt(splitPoint, &last);
    return first && last;
}

// The link inside a special object's "URL" property takes the new link: as
// its bookmark part when the new link names a bookmark.
void SetSpecialObjectLink(StyleRequest& request, wxRichTextSpecialObject& special, const wxString& newLink)
{
    if (request.clearLinks)
    {
        special.SetProperty(URLProperty, wxEmptyString);
        return;
    }
    wxRichTextURLParser parser(special.GetProperty(URLProperty));
    if (newLink.Contains(wxS("bookmark:")))
        parser.SetBookmark(newLink);
    else
        parser.SetURL(newLink);
    special.SetProperty(URLProperty, parser.CreateContainerURL());
}

void UpdateLink(StyleRequest& request, wxRichTextObject& run, const wxString& previousLink, const wxString& newLink)
{
    wxRichTextAttr& attr = run.GetAttributes();
    if (previousLink.empty() && newLink.empty() && !request.remove)
        return;

    if (wxRichTextSpecialObject::IsSpecialObject(previousLink) && !wxRichTextSpecialObject::IsSpecialObject(newLink))
    {
        wxRichTextSpecialObject special(previousLink);
        SetSpecialObjectLink(request, special, newLink);
        attr.SetURL(special.CreateURL());
    }
    else if (wxRichTextSpecialObject::IsSpecialObject(&run, wxEmptyString))
    {
        wxRichTextSpecialObject special(&run, wxEmptyString);
        SetSpecialObjectLink(request, special, newLink);
        special.TransferTo(run.GetProperties());
    }
    else if (request.remove && request.attr.HasURL())
    {
        wxRichTextURLParser parser;
        if (!previousLink.empty())
            parser.Parse(previousLink);
        if (!request.keepBookmark)
            parser.SetBookmark(wxEmptyString);
        if (!request.keepLink)
            parser.SetURL(wxEmptyString);
        if (parser.HasBookmark() || parser.HasURL())
            attr.SetURL(parser.CreateContainerURL());
        else
            ClearURL(attr);
    }
    else if (request.clearLinks && !newLink.empty())
        ClearURL(attr);
    else if (!newLink.empty())
        attr.SetURL(newLink);
}

wxString WithCharacterStylePart(const wxString& link, const wxString& styleName)
{
    wxRichTextURLParser parser(link);
    parser.SetCharacterStyle(styleName);
    return parser.CreateContainerURL();
}

void SetCharacterStyle(StyleRequest& request, wxRichTextObject& run, wxRichTextCharacterStyleDefinition* def)
{
    wxRichTextAttr attr = def->GetStyleMergedWithBase(request.sheet);
    attr.SetCharacterStyleName(def->GetName());
    run.SetAttributes(attr);
}

// A run whose automatic style exists: the request merges into a new
// automatic style on the same base, or the run returns to the base.
void RestyleAutomatic(StyleRequest& request, wxRichTextParagraph& para, wxRichTextObject& run,
                      wxRichTextCharacterStyleDefinition* currentDef, const wxRichTextAttr& runRequest)
{
    wxRichTextStyleSheet* sheet = request.sheet;
    const wxString baseName = currentDef->GetBaseStyle();
    wxRichTextCharacterStyleDefinition* baseDef =
        baseName.empty() ? nullptr : sheet->FindCharacterStyle(baseName, true);

    wxRichTextAttr start = request.remove    ? currentDef->GetStyleMergedWithBase(sheet)
                           : request.replace ? wxRichTextAttr()
                                             : currentDef->GetStyle();
    if (start == runRequest)
        return;

    bool created = false;
    wxRichTextCharacterStyleDefinition* def = nullptr;
    if (request.remove)
        def = request.helper->FindOrCreateAutoCharacterStyle(runRequest, wxEmptyString, created, wxEmptyString, false);
    else
    {
        wxRichTextAttr base = request.inheritedAttr;
        wxRichTextApplyStyle(base, para.GetAttributes());
        base.GetTextBoxAttr().Reset();
        if (baseDef)
            wxRichTextApplyStyle(base, baseDef->GetStyleMergedWithBase(sheet));

        wxRichTextApplyStyle(start, runRequest);
        if (wxTextAttrEqPartialNoBoxAttr(base, start,
                                         start.GetFlags() & wxAUTOSTYLES_CHARACTER_ATTRIBUTES_NO_STYLE_NAME))
        {
            if (baseDef)
                SetCharacterStyle(request, run, baseDef);
            else if (!baseName.empty())
                run.GetAttributes().SetCharacterStyleName(baseName);
            else
                run.SetAttributes(wxTextAttr());
            return;
        }
        def = request.helper->FindOrCreateAutoCharacterStyle(start, baseName, created, wxEmptyString, false);
    }

    if (def)
        SetCharacterStyle(request, run, def);
    request.sheetChanged |= created;
}

// Any other run: what the request adds becomes an automatic style, based on
// the run's named style when it merges into it.
void RestyleOther(StyleRequest& request, wxRichTextParagraph& para, wxRichTextObject& run, wxString currentName,
                  wxRichTextCharacterStyleDefinition* currentDef, wxRichTextAttr runRequest)
{
    wxRichTextAttr& attr = run.GetAttributes();
    if (!currentDef)
    {
        attr.SetCharacterStyleName(wxEmptyString);
        attr.RemoveFlag(wxTEXT_ATTR_CHARACTER_STYLE_NAME);
        currentName.clear();
    }

    wxRichTextAttr shown = request.inheritedAttr;
    wxRichTextApplyStyle(shown, para.GetAttributes());
    wxRichTextApplyStyle(shown, currentDef ? currentDef->GetStyleMergedWithBase(request.sheet) : attr);

    const bool merge = !request.replace && !request.remove;
    if (merge &&
        wxTextAttrEqPartialNoBoxAttr(shown, runRequest,
                                     request.attr.GetFlags() & wxAUTOSTYLES_CHARACTER_ATTRIBUTES_NO_STYLE_NAME))
        return;

    bool created = false;
    wxRichTextCharacterStyleDefinition* def = nullptr;
    if (merge && !currentName.empty())
        def = request.helper->FindOrCreateAutoCharacterStyle(runRequest, currentName, created, wxEmptyString,
                                                             false);
    else
    {
        wxRichTextAttr full = runRequest;
        if (merge)
        {
            runRequest.GetTextBoxAttr() = attr.GetTextBoxAttr();
            full = attr;
            wxRichTextApplyStyle(full, runRequest);
        }
        // A character style holds character formatting only; the run keeps
        // its own box attributes whatever its style.
        full.GetTextBoxAttr().Reset();
        def = request.helper->FindOrCreateAutoCharacterStyle(full, wxEmptyString, created, wxEmptyString, false);
    }

    if (def)
        SetCharacterStyle(request, run, def);
    request.sheetChanged |= created;
}

void FormatRun(StyleRequest& request, wxRichTextParagraph& para, wxRichTextObject& run)
{
    wxRichTextStyleSheet* sheet = request.sheet;
    wxRichTextAttr& attr = run.GetAttributes();
    const wxString runName = attr.HasCharacterStyleName() ? attr.GetCharacterStyleName() : wxString();
    const bool automatic = !runName.empty() && wxAutomaticStylesHelper::IsAutomaticStyle(runName);
    if (request.automaticOnly && !automatic)
        return;

    if (request.replace)
        RichTextUtilities::RemoveCustomProperties(&run, CustomPropertyGroups);

    const wxTextBoxAttr savedBox = attr.GetTextBoxAttr();
    if (!request.remove && dynamic_cast<wxRichTextBox*>(&run))
        return;

    const wxString previousLink = attr.HasURL() ? attr.GetURL() : wxString();
    wxString newLink;
    if (request.attr.HasURL())
        newLink = request.remove ? wxString() : request.attr.GetURL();
    else if (attr.HasURL())
        newLink = attr.GetURL();
    else if (wxRichTextSpecialObject::IsSpecialObject(&run, wxEmptyString))
        newLink = wxRichTextSpecialObject::GetActualURL(&run);
    if (attr.HasURL())
        ClearURL(attr);

    wxRichTextAttr runRequest = request.characterAttr;
    if (request.remove)
    {
        runRequest = attr;
        wxRichTextRemoveStyle(runRequest, request.characterAttr);
    }
    else if (request.replace && !newLink.empty())
    {
        wxRichTextURLParser parser(newLink);
        if (parser.HasCharacterStyle())
            newLink = WithCharacterStylePart(newLink, wxEmptyString);
    }

    const wxString namedStyle =
        request.characterAttr.HasCharacterStyleName() ? request.characterAttr.GetCharacterStyleName() : wxString();
    if (!request.remove && !namedStyle.empty())
    {
        if (wxRichTextCharacterStyleDefinition* def = sheet->FindCharacterStyle(namedStyle, true))
        {
            SetCharacterStyle(request, run, def);
            if (!newLink.empty() && !wxAutomaticStylesHelper::IsAutomaticStyle(namedStyle))
                newLink = WithCharacterStylePart(newLink, namedStyle);
        }
    }
    else if (runRequest == attr)
    {
        // Nothing to change.
    }
    else if ((runRequest.GetFlags() & ~wxTEXT_ATTR_CHARACTER_STYLE_NAME) == 0)
    {
        if (request.replace || request.remove)
        {
            wxRichTextCharacterStyleDefinition* def = automatic ? sheet->FindCharacterStyle(runName, true) : nullptr;
            if (request.automaticOnly && request.replace && def && !def->GetBaseStyle().empty())
            {
                wxRichTextCharacterStyleDefinition* baseDef = sheet->FindCharacterStyle(def->GetBaseStyle(), true);
                if (baseDef)
                    SetCharacterStyle(request, run, baseDef);
                else
                    run.SetAttributes(wxTextAttr());
            }
            else
                run.SetAttributes(wxTextAttr());
        }
    }
    else
    {
        wxRichTextCharacterStyleDefinition* currentDef =
            runName.empty() ? nullptr : sheet->FindCharacterStyle(runName, true);
        if (automatic && currentDef)
            RestyleAutomatic(request, para, run, currentDef, runRequest);
        else
            RestyleOther(request, para, run, runName, currentDef, runRequest);
    }

    UpdateLink(request, run, previousLink, newLink);
    run.GetAttributes().GetTextBoxAttr() = savedBox;
}

} // namespace

void FormatRuns(StyleRequest& request, wxRichTextParagraph& para)
{
    wxRichTextObject* first = nullptr;
    wxRichTextObject* last = nullptr;
    if (!FindRunsInRange(para, request.range, first, last))
        return;

    for (wxRichTextObjectList::compatibility_iterator node = para.GetChildren().Find(first); node;
         node = node->GetNext())
    {
        wxRichTextObject* run = node->GetData();
        FormatRun(request, para, *run);
        if (run == last)
            break;
    }
}

} // namespace autostylesapply
} // namespace kovel
