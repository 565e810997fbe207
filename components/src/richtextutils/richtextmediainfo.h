#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTMEDIAINFO_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTMEDIAINFO_H

// The values of a media object (an audio or video clip or an image placed
// as a "media-object" special object): its files, poster, kind, types,
// tracks, title, controls flag and box attributes, on top of the picture
// properties every picture has.

#include "richtextutils/richtextimageinfo.h"

#include <functional>

class wxRichTextMediaInfo : public wxRichTextImageInfo
{
public:
    wxRichTextMediaInfo() { Init(); }
    explicit wxRichTextMediaInfo(const wxRichTextSpecialObject& special);

    void Init();
    bool operator==(const wxRichTextMediaInfo& info) const;

    // Between the record and a special object's properties.
    void CopyFrom(const wxRichTextSpecialObject& special);
    void CopyTo(wxRichTextSpecialObject& special) const;

    // Between the record and an object's property list.
    static bool PropertiesToInfo(const wxRichTextProperties& props, wxRichTextMediaInfo& info,
                                 wxRichTextObject* obj);
    static bool InfoToProperties(const wxRichTextMediaInfo& info, wxRichTextProperties& props,
                                 wxRichTextObject* obj);

    const wxString& GetMediaKind() const { return m_mediaKind; }
    const wxString& GetMediaType() const { return m_mediaType; }
    const wxString& GetFilename() const { return m_fileName; }
    const wxString& GetPosterFilename() const { return m_posterFileName; }
    bool GetShowControls() const { return m_showControls; }
    // The media title, which is what "Title" holds for a media object.
    const wxString& GetTitle() const { return m_mediaTitle; }
    const wxString& GetTracks() const { return m_tracks; }
    const wxRichTextAttr& GetAttributes() const { return m_attributes; }
    void SetAttributes(const wxRichTextAttr& attr) { m_attributes = attr; }

private:
    // The media fields, from whichever form `get` reads.
    void ReadMediaFields(const std::function<wxString(const wxString&)>& get);

    wxString m_fileName;
    wxString m_posterFileName;
    bool m_showControls = true;
    wxString m_mediaTitle;
    wxString m_mediaKind;
    wxString m_mediaType;
    wxString m_tracks;
    wxRichTextAttr m_attributes;
};

#endif
