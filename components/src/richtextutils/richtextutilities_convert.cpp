// Converting documents written with the older object representation, where a
// special object's data was kept in the URL attribute of a text run or an
// image, to the current one.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/richtextfootnotes.h"
#include "richtextutils/richtextimageinfo.h"
#include "richtextutils/richtextiterator.h"
#include "richtextutils/richtextspecial.h"

#include "richtext/richtextfield.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextparagraphlayoutbox.h"

namespace
{
const char* const kImageProperties = "image-properties";

void ClearURL(wxRichTextAttr& attr)
{
    attr.SetURL(wxString());
    attr.RemoveFlag(wxTEXT_ATTR_URL);
}

// The plain link an object URL stood for replaces it; without one the URL goes.
void SetOrClearURL(wxRichTextAttr& attr, const wxString& url)
{
    if (url.empty())
        ClearURL(attr);
    else
        attr.SetURL(url);
}

int ConvertTextRun(wxRichTextPlainText* run)
{
    int count = 0;
    wxRichTextAttr& attr = run->GetAttributes();
    if (wxRichTextSpecialObject::IsSpecialObject(attr))
    {
        SetOrClearURL(attr, wxRichTextSpecialObject(attr.GetURL()).GetProperty(wxS("URL")));
        count++;
    }
    // A run marked as carrying image properties keeps no link at all.
    if (run->GetProperties().GetPropertyString(wxS("object-name")) == kImageProperties)
    {
        ClearURL(attr);
        count++;
    }
    return count;
}

// A footnote's own content is converted in its scratch buffer, and stored
// back only when that changed something.
int ConvertFootnote(wxRichTextImage* image, wxRichTextSpecialObject& special,
                    wxRichTextSpecialObjectTemplates* templates)
{
    wxRichTextFootnote note(true, special);
    if (RichTextUtilities::ConvertToRichText2(&note.GetParagraphs(), templates) == 0)
        return 0;
    note.CopyTo(special);
    special.Apply(image, true);
    return 1;
}

// The picture settings that an object URL held move into the image's
// properties and standard attributes; the URL keeps only its plain link.
int ConvertImageProperties(wxRichTextImage* image)
{
    wxRichTextAttr& attr = image->GetAttributes();
    if (!wxRichTextSpecialObject::IsSpecialObject(attr))
        return 0;
    wxRichTextImageInfo info;
    wxRichTextImageInfo::PropertiesToInfo(image->GetProperties(), info, image);
    const wxString url = attr.GetURL();
    info.CopyFrom(wxRichTextSpecialObject(url));
    wxRichTextImageInfo::InfoToProperties(info, image->GetProperties(), image);
    wxRichTextImageInfo::ConvertToStandardAttributes(info, image);
    SetOrClearURL(image->GetAttributes(), wxRichTextSpecialObject::GetActualURL(url));
    RichTextUtilities::SetId(image, info.GetId());
    return 1;
}

int ConvertImage(wxRichTextImage* image, wxRichTextSpecialObjectTemplates* templates)
{
    wxRichTextSpecialObject special(image, wxString());
    int count = 0;
    if (special.GetName() == wxS("footnote"))
        count += ConvertFootnote(image, special, templates);
    if (special.GetName() == kImageProperties)
        return count + ConvertImageProperties(image);
    const wxRichTextSpecialObjectTemplate* objectTemplate = templates->FindObjectTemplate(special.GetName());
    if (objectTemplate && objectTemplate->ConvertToField(image))
        count++;
    return count;
}
} // namespace

int RichTextUtilities::ConvertToRichText2(wxRichTextParagraphLayoutBox* container,
                                          wxRichTextSpecialObjectTemplates* templates)
{
    if (!container)
        return 0;
    if (!templates)
        templates = wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates();

    int count = 0;
    wxRichTextIterator it(container, wxRICHTEXT_ITERATE_INTO_CONTAINERS);
    for (it.FirstObject(); it.HasObject(); it.NextObject())
    {
        wxRichTextObject* obj = it.GetCurrentObject();
        if (dynamic_cast<wxRichTextField*>(obj))
            continue;
        if (wxRichTextPlainText* run = dynamic_cast<wxRichTextPlainText*>(obj))
            count += ConvertTextRun(run);
        else if (wxRichTextImage* image = dynamic_cast<wxRichTextImage*>(obj))
        {
            if (wxRichTextSpecialObject::IsSpecialObject(image))
                count += ConvertImage(image, templates);
        }
    }
    return count;
}
