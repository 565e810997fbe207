// The "image" value type of variants and of the named-value record stream:
// a picture kept as its encoded bytes, decoded on demand.
#pragma once

#include "datautils/varianthandlers.h"
#include "datautils/variantproperties.h"
#include "imageutils/imageblock.h"

#include <wx/image.h>
#include <wx/module.h>
#include <wx/variant.h>

/// Variant data of type "image": the image block is the persistent form;
/// the decoded image may stay empty until MakeImage makes it.
class wxPictureVariantData : public wxClonableVariantData
{
public:
    wxPictureVariantData() {}
    wxPictureVariantData(const wxPictureVariantData& data);

    wxImageBlock& GetImageBlock() { return m_imageBlock; }
    const wxImageBlock& GetImageBlock() const { return m_imageBlock; }
    wxImage& GetImage() { return m_image; }
    const wxImage& GetImage() const { return m_image; }

    /// Keeps the image and encodes the block from it in imageType (JPEG
    /// quality 80).
    void SetImage(const wxImage& image, int imageType);

    /// Replaces the block; the decoded image stays as it is.
    void SetImageBlock(const wxImageBlock& block);

    /// Decodes the block into the image unless the image is already valid
    /// and force is false. False when the block cannot be decoded; nothing is
    /// reported to the user.
    bool MakeImage(bool force);

    /// Equal to another "image" value whose block holds the same number of
    /// bytes; the bytes themselves are not compared.
    bool Eq(wxVariantData& data) const override;

    // Pictures have no text form.
    bool Write(wxString& WXUNUSED(str)) const override { return false; }
    bool Read(wxString& WXUNUSED(str)) override { return false; }

    wxString GetType() const override { return wxT("image"); }
    wxPictureVariantData* Clone() const override { return new wxPictureVariantData(*this); }

private:
    wxImageBlock m_imageBlock;
    wxImage m_image;
};

/// An "image" variant with an empty block, named name.
wxVariant wxCreateImageVariant(const wxString& name = wxEmptyString);
/// An "image" variant holding image encoded in imageType.
wxVariant wxCreateImageVariant(const wxImage& image, const wxString& name, int imageType);
/// An "image" variant holding a copy of block.
wxVariant wxCreateImageVariant(const wxImageBlock& block, const wxString& name);

/// True when the variant's type name is "image".
bool wxIsImageVariant(const wxVariant& variant);

/// The variant's picture data; null when it holds none.
wxPictureVariantData* wxGetImageVariantData(const wxVariant& variant);

/// Record-stream handler of "image" values: the image block's stream form
/// (int32 image type, u32 byte count, the bytes).
///
/// The handler and its module live in their own object file. It is anchored
/// from the image block code, so every program that uses image blocks or
/// image values can read image records; its registration does not depend on
/// anything referring to the handler itself.
class wxPictureVariantHandler : public wxVariantHandler
{
public:
    wxPictureVariantHandler() : wxVariantHandler(wxEmptyString) {}

    /// Reads a block into fresh picture data, so that a variant sharing the
    /// old data with another keeps the other's value, and no decoded image of
    /// an earlier record lingers. A damaged block leaves the variant's value
    /// unchanged and gives false.
    bool ReadValue(const wxString& type, wxVariant& variant, wxInputStream& stream,
                   wxDataInputStream& dataStream) override;
    bool WriteValue(const wxVariant& variant, wxOutputStream& stream, wxDataOutputStream& dataStream) override;
    bool CanHandle(const wxString& type) override;
    wxVariant GetDefaultValue(const wxString& type) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxPictureVariantHandler);
};

/// Adds the "image" handler to the registry at start-up; the registry
/// deletes it at shut-down.
class wxPictureVariantHandlerModule : public wxModule
{
public:
    wxPictureVariantHandlerModule() {}
    bool OnInit() override;
    void OnExit() override {}

private:
    wxDECLARE_DYNAMIC_CLASS(wxPictureVariantHandlerModule);
};
