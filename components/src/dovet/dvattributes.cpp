#include "dovet/dvattributes.h"

#include "datautils/kwattributes.h"

bool dvWriteAttributeValue(const wxVariant& variant, wxDataOutputStream& stream)
{
    return kwWriteAttributeValue(variant, stream);
}

bool dvWriteAttributeEnd(wxDataOutputStream& stream)
{
    return kwWriteAttributeEnd(stream);
}

bool dvReadAttributeValue(wxVariant& variant, dvDataInputStream& stream, bool utf8, bool* ok)
{
    return kwReadAttributeValue(variant, stream, utf8, ok);
}

bool dvReadAttributeValue(wxVariant& variant, wxDataInputStream& stream)
{
    return kwReadAttributeValue(variant, stream);
}

bool dvVariantToLong(const wxVariant& variant, long& value)
{
    if (variant.GetType() == wxS("long"))
    {
        value = variant.GetLong();
        return true;
    }
    if (variant.GetType() == wxS("bool"))
    {
        value = variant.GetBool() ? 1 : 0;
        return true;
    }
    // The toolkit's own conversion turns any text into 0 and calls it a
    // success.
    if (variant.GetType() == wxS("string"))
        return variant.GetString().ToLong(&value);
    return !variant.IsNull() && variant.Convert(&value);
}

bool dvSaveAttributeValue(const wxVariant& variant, wxConfigBase& config)
{
    const wxString type = variant.GetType();
    const wxString& name = variant.GetName();
    if (type == wxS("string"))
        return config.Write(name, variant.GetString());
    if (type == wxS("long"))
        return config.Write(name, variant.GetLong());
    if (type == wxS("bool"))
        return config.Write(name, variant.GetBool());
    if (type == wxS("double"))
        return config.Write(name, variant.GetDouble());
    return false;
}

bool dvLoadAttributeValues(dvVariantArray& attributes, wxConfigBase& config)
{
    wxString name;
    long cookie = 0;
    for (bool more = config.GetFirstEntry(name, cookie); more; more = config.GetNextEntry(name, cookie))
    {
        switch (config.GetEntryType(name))
        {
            case wxConfigBase::Type_String:
            {
                wxString value;
                if (!config.Read(name, &value))
                    return false;
                attributes.Add(wxVariant(value, name));
                break;
            }
            case wxConfigBase::Type_Boolean:
            {
                bool value = false;
                if (!config.Read(name, &value))
                    return false;
                attributes.Add(wxVariant(value, name));
                break;
            }
            case wxConfigBase::Type_Integer:
            {
                long value = 0;
                if (!config.Read(name, &value))
                    return false;
                attributes.Add(wxVariant(value, name));
                break;
            }
            case wxConfigBase::Type_Float:
            {
                double value = 0.0;
                if (!config.Read(name, &value))
                    return false;
                attributes.Add(wxVariant(value, name));
                break;
            }
            default:
                return false;
        }
    }
    return true;
}
