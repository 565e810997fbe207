// Attribute hex strings: a whole set of formatting kept as one string in
// settings and object properties. The string is the hexadecimal text of the
// named-value attribute records of the set; the empty string stands for
// default attributes.

#include "richtextutils/richtextutilities.h"

#include "richtextutils/richtextadvancedattr.h"
#include "richtextutils/richtextbinarystorage.h"

wxString RichTextUtilities::AttributesToHexString(const wxRichTextAttr& attr)
{
    if (attr.IsDefault())
        return wxString();
    wxRichTextBinaryStorage storage;
    if (!storage.FromAttr(attr))
        return wxString();
    return storage.ToHexString();
}

wxRichTextAttr RichTextUtilities::HexStringToAttributes(const wxString& hex)
{
    wxRichTextAttr attr;
    if (hex.empty())
        return attr;
    wxRichTextBinaryStorage storage;
    storage.FromHexString(hex);
    storage.ToAttr(attr);
    return attr;
}

wxString RichTextUtilities::AdvancedAttributesToHexString(const wxRichTextAdvancedAttr& attr)
{
    if (attr.IsDefault())
        return wxString();
    wxRichTextBinaryStorage storage;
    if (!storage.FromAdvancedAttr(attr))
        return wxString();
    return storage.ToHexString();
}

wxRichTextAdvancedAttr RichTextUtilities::HexStringToAdvancedAttributes(const wxString& hex)
{
    wxRichTextAdvancedAttr attr;
    if (hex.empty())
        return attr;
    wxRichTextBinaryStorage storage;
    storage.FromHexString(hex);
    storage.ToAdvancedAttr(attr);
    return attr;
}
