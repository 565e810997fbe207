// Covers components/src/dovet/dvattributes.cpp
#include "datautils/kwattributes.h"
#include "dovet/dvattributes.h"

#include "testbytes.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include <map>
#include <string>
#include <vector>

namespace {

using kovel::test::ByteVector;
using kovel::test::BytesOf;

// A store that records the types of its entries, as the registry-backed
// stores of other platforms do; wxFileConfig reports every entry as a string.
class TypedConfig : public wxFileConfig
{
public:
    // Built from an empty stream, the store lives in memory only.
    explicit TypedConfig(wxInputStream& empty) : wxFileConfig(empty) {}
    std::map<wxString, EntryType> types;

    EntryType GetEntryType(const wxString& name) const override
    {
        auto it = types.find(name);
        return it == types.end() ? wxFileConfig::GetEntryType(name) : it->second;
    }
};

const wxVariant* FindAttribute(const dvVariantArray& attributes, const wxString& name)
{
    for (size_t i = 0; i < attributes.GetCount(); ++i)
        if (attributes[i].GetName() == name)
            return &attributes[i];
    return nullptr;
}

} // namespace

TEST(DvAttributes, RecordsAreThoseOfTheKwFunctions)
{
    wxVariant list;
    list.NullList();
    const wxVariant values[] = {
        wxVariant(wxString::FromUTF8("T\xC3\xADtulo"), "title"),
        wxVariant(long(-5000000000LL), "id"),
        wxVariant(true, "locked"),
        wxVariant(2.75, "zoom"),
        list,
    };
    wxMemoryOutputStream dvOut, kwOut;
    wxDataOutputStream dvData(dvOut), kwData(kwOut);
    for (const wxVariant& v : values)
        EXPECT_EQ(dvWriteAttributeValue(v, dvData), kwWriteAttributeValue(v, kwData)) << v.GetType();
    EXPECT_TRUE(dvWriteAttributeEnd(dvData));
    EXPECT_TRUE(kwWriteAttributeEnd(kwData));
    EXPECT_EQ(BytesOf(dvOut), BytesOf(kwOut));
}

TEST(DvAttributes, ReaderLoopTellsTheEndFromDamage)
{
    wxMemoryOutputStream out;
    wxDataOutputStream data(out);
    dvWriteAttributeValue(wxVariant(wxString("Notes"), "title"), data);
    dvWriteAttributeValue(wxVariant(12L, "id"), data);
    dvWriteAttributeEnd(data);
    const ByteVector bytes = BytesOf(out);

    {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        dvDataInputStream stream(in);
        wxVariant v;
        bool ok = false;
        std::vector<std::string> names;
        while (dvReadAttributeValue(v, stream, true, &ok))
            names.push_back(v.GetName().ToStdString());
        EXPECT_TRUE(ok);
        EXPECT_EQ(names, (std::vector<std::string>{"title", "id"}));
        EXPECT_EQ(v.GetName(), "END");
        EXPECT_EQ(v.GetType(), "string");
        EXPECT_EQ(v.GetString(), "END");
    }
    {
        // The same block cut short in its last record.
        wxMemoryInputStream in(bytes.data(), bytes.size() - 2);
        dvDataInputStream stream(in);
        wxVariant v;
        bool ok = true;
        while (dvReadAttributeValue(v, stream, true, &ok))
        {
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(v.GetName(), "id");
    }
    {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxDataInputStream stream(in);
        wxVariant v;
        EXPECT_TRUE(dvReadAttributeValue(v, stream));
        EXPECT_EQ(v.GetString(), "Notes");
        EXPECT_TRUE(dvReadAttributeValue(v, stream));
        EXPECT_EQ(v.GetLong(), 12);
        EXPECT_FALSE(dvReadAttributeValue(v, stream));
    }
}

TEST(DvAttributes, DataInputStreamReadsBothStringForms)
{
    const unsigned char bytes[] = {3, 0, 0, 0, 'c', 'a', 0xE9, 2, 0, 0, 0, 0xC3, 0xA9};
    wxMemoryInputStream in(bytes, sizeof bytes);
    dvDataInputStream stream(in);
    EXPECT_EQ(stream.ReadStringEx(false), wxString::FromUTF8("ca\xC3\xA9"));
    EXPECT_EQ(stream.ReadStringEx(true), wxString::FromUTF8("\xC3\xA9"));
    EXPECT_TRUE(in.IsOk());
    EXPECT_EQ(stream.ReadStringEx(false), "");
    EXPECT_FALSE(in.IsOk());
}

TEST(DvAttributes, ConfigurationStoreRoundTrip)
{
    kovel::test::TempDir dir;
    const wxString path = dir.File("attributes.cnf");
    {
        wxFileConfig config(wxString(), wxString(), path, wxString(), wxCONFIG_USE_LOCAL_FILE);
        config.SetPath("/Project");
        EXPECT_TRUE(dvSaveAttributeValue(wxVariant(wxString("My Book"), "title"), config));
        EXPECT_TRUE(dvSaveAttributeValue(wxVariant(42L, "id"), config));
        EXPECT_TRUE(dvSaveAttributeValue(wxVariant(true, "locked"), config));
        EXPECT_TRUE(dvSaveAttributeValue(wxVariant(1.5, "zoom"), config));
        wxVariant list;
        list.NullList();
        list.SetName("children");
        EXPECT_FALSE(dvSaveAttributeValue(list, config));
        EXPECT_FALSE(config.HasEntry("children"));
        config.Write("/Project/Sub/inner", "not visited");
        ASSERT_TRUE(config.Flush());
    }

    wxFileConfig config(wxString(), wxString(), path, wxString(), wxCONFIG_USE_LOCAL_FILE);
    config.SetPath("/Project");
    dvVariantArray attributes;
    ASSERT_TRUE(dvLoadAttributeValues(attributes, config));
    ASSERT_EQ(attributes.GetCount(), 4u);
    const wxVariant* title = FindAttribute(attributes, "title");
    const wxVariant* id = FindAttribute(attributes, "id");
    const wxVariant* locked = FindAttribute(attributes, "locked");
    const wxVariant* zoom = FindAttribute(attributes, "zoom");
    ASSERT_TRUE(title && id && locked && zoom);
    EXPECT_EQ(title->GetString(), "My Book");

    // The file store keeps no types: a long comes back as the text "42", and
    // readers take it with the toolkit's conversion.
    EXPECT_EQ(id->GetType(), "string");
    EXPECT_EQ(id->GetString(), "42");
    long idValue = 0;
    EXPECT_TRUE(id->Convert(&idValue));
    EXPECT_EQ(idValue, 42);
    bool lockedValue = false;
    EXPECT_TRUE(locked->Convert(&lockedValue));
    EXPECT_TRUE(lockedValue);
    double zoomValue = 0;
    EXPECT_TRUE(zoom->Convert(&zoomValue));
    EXPECT_EQ(zoomValue, 1.5);

    config.SetPath("/Nothing");
    dvVariantArray none;
    EXPECT_TRUE(dvLoadAttributeValues(none, config));
    EXPECT_EQ(none.GetCount(), 0u);
}

TEST(DvAttributes, TypedStoreEntriesLoadWithTheirTypes)
{
    wxStringInputStream empty(wxString{});
    TypedConfig config(empty);
    config.Write("name", "x");
    config.Write("count", 7L);
    config.Write("flag", true);
    config.Write("ratio", 0.5);
    config.types = {{"count", wxConfigBase::Type_Integer},
                    {"flag", wxConfigBase::Type_Boolean},
                    {"ratio", wxConfigBase::Type_Float}};

    dvVariantArray attributes;
    EXPECT_TRUE(dvLoadAttributeValues(attributes, config));
    ASSERT_EQ(attributes.GetCount(), 4u);
    EXPECT_EQ(FindAttribute(attributes, "name")->GetType(), "string");
    EXPECT_EQ(FindAttribute(attributes, "count")->GetType(), "long");
    EXPECT_EQ(FindAttribute(attributes, "count")->GetLong(), 7);
    EXPECT_EQ(FindAttribute(attributes, "flag")->GetType(), "bool");
    EXPECT_TRUE(FindAttribute(attributes, "flag")->GetBool());
    EXPECT_EQ(FindAttribute(attributes, "ratio")->GetType(), "double");
    EXPECT_EQ(FindAttribute(attributes, "ratio")->GetDouble(), 0.5);
}

TEST(DvAttributes, EntryOfUnknownTypeStopsTheLoad)
{
    wxStringInputStream empty(wxString{});
    TypedConfig config(empty);
    config.Write("a", "first");
    config.Write("b", "odd");
    config.types = {{"b", wxConfigBase::Type_Unknown}};

    dvVariantArray attributes;
    attributes.Add(wxVariant(1L, "already there"));
    EXPECT_FALSE(dvLoadAttributeValues(attributes, config));
    ASSERT_EQ(attributes.GetCount(), 2u);
    EXPECT_EQ(attributes[1].GetName(), "a");
}
