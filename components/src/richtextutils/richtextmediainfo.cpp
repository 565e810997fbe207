#include "richtextutils/richtextmediainfo.h"

#include "richtextutils/richtextspecial.h"
#include "richtextutils/richtextutilities.h"

#include <wx/filename.h>

wxRichTextMediaInfo::wxRichTextMediaInfo(const wxRichTextSpecialObject& special)
    : wxRichTextImageInfo(special)
{
    CopyFrom(special);
}

void wxRichTextMediaInfo::Init()
{
    m_fileName.clear();
    m_posterFileName.clear();
    m_showControls = true;
    m_mediaTitle.clear();
    m_mediaKind = wxS("Video");
    m_mediaType.clear();
    m_tracks.clear();
    m_attributes = wxRichTextAttr();
}

bool wxRichTextMediaInfo::operator==(const wxRichTextMediaInfo& info) const
{
    return Eq(info) && m_fileName == info.m_fileName && m_posterFileName == info.m_posterFileName &&
           m_showControls == info.m_showControls && m_mediaTitle == info.m_mediaTitle &&
           m_mediaKind == info.m_mediaKind && m_mediaType == info.m_mediaType &&
           m_tracks == info.m_tracks && m_attributes == info.m_attributes;
}

void wxRichTextMediaInfo::ReadMediaFields(const std::function<wxString(const wxString&)>& get)
{
    m_mediaKind = get(wxS("MediaKind"));
    m_mediaType = get(wxS("MediaType"));
    m_fileName = get(wxS("FileName"));
    m_posterFileName = get(wxS("PosterFileName"));
    m_showControls = get(wxS("ShowControls")) == wxS("yes");
    m_mediaTitle = get(wxS("Title"));
    m_tracks = get(wxS("Tracks"));

    // Older objects kept their size and paddings as texts with units.
    const wxString attributes = get(wxS("Attributes"));
    if (!attributes.empty())
        m_attributes = RichTextUtilities::HexStringToAttributes(attributes);
    else if (HasOldDimensions())
    {
        ConvertToStandardAttributes(*this, m_attributes);
        EmptyOldDimensions();
    }
}

void wxRichTextMediaInfo::CopyFrom(const wxRichTextSpecialObject& special)
{
    wxRichTextImageInfo::CopyFrom(special);
    ReadMediaFields([&special](const wxString& name) { return special.GetProperty(name); });
}

void wxRichTextMediaInfo::CopyTo(wxRichTextSpecialObject& special) const
{
    wxRichTextImageInfo::CopyTo(special);
    special.SetProperty(wxS("MediaKind"), m_mediaKind);
    special.SetProperty(wxS("MediaType"), m_mediaType);
    special.SetProperty(wxS("FileName"), m_fileName);
    special.SetProperty(wxS("PosterFileName"), m_posterFileName);
    special.SetProperty(wxS("ShowControls"), m_showControls ? wxS("yes") : wxS("no"));
    special.SetProperty(wxS("Tracks"), m_tracks);
    special.SetProperty(wxS("Title"), m_mediaTitle);
    special.SetProperty(wxS("Attributes"), RichTextUtilities::AttributesToHexString(m_attributes));
}

bool wxRichTextMediaInfo::PropertiesToInfo(const wxRichTextProperties& props, wxRichTextMediaInfo& info,
                                           wxRichTextObject* obj)
{
    wxRichTextImageInfo::PropertiesToInfo(props, info, obj);
    info.ReadMediaFields([&props](const wxString& name) {
        return props.HasProperty(name) ? props.GetPropertyString(name) : wxString();
    });
    return true;
}

bool wxRichTextMediaInfo::InfoToProperties(const wxRichTextMediaInfo& info, wxRichTextProperties& props,
                                           wxRichTextObject* obj)
{
    wxRichTextImageInfo::InfoToProperties(info, props, obj);
    props.SetProperty(wxS("FileName"), info.m_fileName);
    props.SetProperty(wxS("MediaKind"), info.m_mediaKind);
    props.SetProperty(wxS("MediaType"), info.m_mediaType);
    props.SetProperty(wxS("PosterFileName"), info.m_posterFileName);
    props.SetProperty(wxS("ShowControls"), info.m_showControls ? wxS("yes") : wxS("no"));
    props.SetProperty(wxS("Title"), info.m_mediaTitle);
    props.SetProperty(wxS("Tracks"), info.m_tracks);
    props.SetProperty(wxS("Attributes"), RichTextUtilities::AttributesToHexString(info.m_attributes));
    props.SetProperty(wxS("FieldObjectNameOverride"), info.m_mediaKind.Lower());
    props.SetProperty(wxS("FieldValueLabel"), wxFileName(info.m_fileName).GetFullName());
    return true;
}
