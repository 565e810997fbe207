// Covers components/src/datautils/variantobjectset.cpp
#include "datautils/datastreamhelper.h"
#include "datautils/variantobjectset.h"

#include "testbytes.h"

#include <gtest/gtest.h>
#include <wx/datstrm.h>
#include <wx/mstream.h>

#include <string>
#include <vector>

// The "objectset" handler lives in its own object file that nothing here
// refers to; these tests read and write through the registry only, so they
// also show that the handler is linked and registered at start-up.

namespace {

using Bytes = std::vector<unsigned char>;
using kovel::test::BytesOf;

Bytes WriteRecord(const wxVariant& variant, bool* ok = nullptr)
{
    wxMemoryOutputStream out;
    wxDataOutputStream data(out);
    const bool written = wxVariantHandlers::Write(variant, out, data);
    if (ok)
        *ok = written;
    return BytesOf(out);
}

bool ReadRecord(const Bytes& bytes, wxVariant& variant, wxFileOffset* consumed = nullptr)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStream data(in);
    const bool ok = wxVariantHandlers::Read(variant, in, data);
    if (consumed)
        *consumed = in.TellI();
    return ok;
}

void Append(Bytes& bytes, std::initializer_list<unsigned char> more)
{
    bytes.insert(bytes.end(), more);
}

void AppendString(Bytes& bytes, const std::string& text)
{
    const size_t n = text.size();
    Append(bytes, {static_cast<unsigned char>(n), 0, 0, 0});
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Counts what is written and keeps the first two bytes.
class CountingOutputStream : public wxOutputStream
{
public:
    size_t total = 0;
    Bytes head;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        const unsigned char* bytes = static_cast<const unsigned char*>(buffer);
        for (size_t i = 0; i < size && head.size() < 2; i++)
            head.push_back(bytes[i]);
        total += size;
        return size;
    }
};

// An object as the editor makes it: an unnamed list of named properties.
wxVariant* NewObject(const wxString& name, long number)
{
    wxVariant* object = new wxVariant;
    object->NullList();
    object->Append(wxVariant(name, wxS("Name")));
    object->Append(wxVariant(number, wxS("Number")));
    return object;
}

wxVariant SetOf(std::initializer_list<const char*> names)
{
    wxVariant set = wxCreateVariantObjectSetVariant();
    long n = 0;
    for (const char* name : names)
        wxGetVariantObjectSetData(set)->AddObject(NewObject(name, ++n));
    return set;
}

wxVariant TitledObject()
{
    wxVariant object;
    object.NullList();
    object.Append(wxVariant(wxS("T"), wxS("Title")));
    object.Append(wxVariant(wxS("n"), wxS("Name")));
    return object;
}

} // namespace

TEST(VariantObjectSet, HandlerIsRegisteredAtStartUp)
{
    EXPECT_NE(wxVariantHandlers::FindHandlerByType(wxS("objectset")), nullptr);
    EXPECT_NE(wxClassInfo::FindClass(wxS("wxObjectSetVariantHandlerModule")), nullptr);

    const wxVariant empty = wxVariantHandlers::GetDefaultValue(wxS("objectset"));
    ASSERT_TRUE(wxIsVariantObjectSetData(empty));
    EXPECT_EQ(wxGetVariantObjectSetData(empty)->GetCount(), 0u);
    EXPECT_TRUE(empty.GetName().empty());
}

TEST(VariantObjectSet, RecordRoundTripsObjectsAndProperties)
{
    wxVariant set = SetOf({"a", "b"});
    set.SetName(wxS("rows"));

    wxMemoryOutputStream out;
    wxDataOutputStream outData(out);
    wxDataStreamHelper writer(out, outData);
    ASSERT_TRUE(writer.Write(set));
    ASSERT_TRUE(writer.Write(wxS("after"), wxS("next")));
    ASSERT_TRUE(writer.WriteEnd());

    const Bytes bytes = BytesOf(out);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStream inData(in);
    wxDataStreamHelper reader(in, inData);

    wxVariant read(wxS("left over"), wxS("old"));
    ASSERT_TRUE(reader.Read(read));
    EXPECT_EQ(read.GetName(), wxS("rows"));
    wxVariantObjectSetData* data = wxGetVariantObjectSetData(read);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->GetCount(), 2u);
    for (size_t i = 0; i < 2; i++)
    {
        const wxVariant& object = *data->GetObject(i);
        EXPECT_EQ(object.GetType(), wxS("list"));
        EXPECT_TRUE(object.GetName().empty());
        ASSERT_EQ(object.GetCount(), 2u);
        EXPECT_EQ(object[0].GetName(), wxS("Name"));
        EXPECT_EQ(object[0].GetType(), wxS("string"));
        EXPECT_EQ(object[0].GetString(), i == 0 ? wxS("a") : wxS("b"));
        EXPECT_EQ(object[1].GetName(), wxS("Number"));
        EXPECT_EQ(object[1].GetType(), wxS("long"));
        EXPECT_EQ(object[1].GetLong(), static_cast<long>(i + 1));
    }

    // The record was consumed exactly: the next one reads as written.
    ASSERT_TRUE(reader.Read(read));
    EXPECT_EQ(read.GetName(), wxS("next"));
    EXPECT_FALSE(reader.Read(read));
}

TEST(VariantObjectSet, RecordBytes)
{
    wxVariant set = wxCreateVariantObjectSetVariant();
    wxVariant* object = new wxVariant;
    object->NullList();
    object->Append(wxVariant(wxS("a"), wxS("Name")));
    wxGetVariantObjectSetData(set)->AddObject(object);

    Bytes expected;
    AppendString(expected, "objectset");
    AppendString(expected, "");
    Append(expected, {0x01, 0x00}); // one object
    AppendString(expected, "list");
    AppendString(expected, "");
    Append(expected, {0x01, 0x00}); // one property
    AppendString(expected, "string");
    AppendString(expected, "Name");
    AppendString(expected, "a");
    EXPECT_EQ(WriteRecord(set), expected);

    Bytes empty;
    AppendString(empty, "objectset");
    AppendString(empty, "e");
    Append(empty, {0x00, 0x00});
    wxVariant emptySet = wxCreateVariantObjectSetVariant();
    emptySet.SetName(wxS("e"));
    EXPECT_EQ(WriteRecord(emptySet), empty);
}

TEST(VariantObjectSet, DamagedRecordsFailAndKeepTheValue)
{
    const Bytes good = WriteRecord(SetOf({"a", "b"}));
    wxVariant read;
    ASSERT_TRUE(ReadRecord(good, read));

    // Every cut, from inside the type name to the last byte of the last
    // property, fails; the value held before stays.
    for (size_t cut = 0; cut < good.size(); cut++)
    {
        SCOPED_TRACE(cut);
        wxVariant previous = SetOf({"x"});
        wxVariant target = previous;
        EXPECT_FALSE(ReadRecord(Bytes(good.begin(), good.begin() + cut), target));
        ASSERT_TRUE(wxIsVariantObjectSetData(target));
        EXPECT_EQ(wxGetVariantObjectSetData(target)->GetCount(), 1u);
        EXPECT_EQ(wxGetVariantObjectSetData(target), wxGetVariantObjectSetData(previous));
    }

    // A count larger than the objects that follow.
    Bytes overCounted;
    AppendString(overCounted, "objectset");
    AppendString(overCounted, "");
    Append(overCounted, {0x05, 0x00});
    AppendString(overCounted, "long");
    AppendString(overCounted, "n");
    Append(overCounted, {1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(ReadRecord(overCounted, read));

    // An object of a type no handler claims.
    Bytes unknown;
    AppendString(unknown, "objectset");
    AppendString(unknown, "");
    Append(unknown, {0x01, 0x00});
    AppendString(unknown, "longlong");
    AppendString(unknown, "n");
    Append(unknown, {1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(ReadRecord(unknown, read));
}

TEST(VariantObjectSet, ReadingIntoASharedSetLeavesTheOtherAlone)
{
    const Bytes record = WriteRecord(SetOf({"a", "b", "c"}));
    wxVariant other = SetOf({"x"});
    wxVariant target = other; // shares the set

    ASSERT_TRUE(ReadRecord(record, target));
    EXPECT_EQ(wxGetVariantObjectSetData(target)->GetCount(), 3u);
    ASSERT_EQ(wxGetVariantObjectSetData(other)->GetCount(), 1u);
    EXPECT_EQ(wxVariantFindPropertyString(*wxGetVariantObjectSetData(other)->GetObject(0), wxS("Name")), wxS("x"));
}

TEST(VariantObjectSet, MoreObjectsThanTheCountHoldsAreRefused)
{
    wxVariant set = wxCreateVariantObjectSetVariant();
    wxVariantObjectSetData* data = wxGetVariantObjectSetData(set);
    for (long i = 0; i < 65535; i++)
        data->AddObject(new wxVariant(i));

    // The largest set the count can hold is written in full (the value alone,
    // into a stream that only counts, to keep this quick).
    wxVariantHandler* handler = wxVariantHandlers::FindHandlerByType(wxS("objectset"));
    ASSERT_NE(handler, nullptr);
    CountingOutputStream counter;
    wxDataOutputStream counterData(counter);
    EXPECT_TRUE(handler->WriteValue(set, counter, counterData));
    EXPECT_EQ(counter.head, Bytes({0xFF, 0xFF}));
    EXPECT_EQ(counter.total, 2u + 65535u * (4 + 4 + 4 + 8));

    bool ok = false;
    data->AddObject(new wxVariant(65535L));
    const Bytes refused = WriteRecord(set, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(refused.empty());

    // An object that cannot be written fails the whole record.
    wxVariant bad = wxCreateVariantObjectSetVariant();
    wxGetVariantObjectSetData(bad)->AddObject(new wxVariant(wxLongLong(5)));
    EXPECT_TRUE(WriteRecord(bad, &ok).empty());
    EXPECT_FALSE(ok);
}

TEST(VariantObjectSet, SetOperations)
{
    wxVariant set = SetOf({"a", "b", "b"});
    wxVariantObjectSetData* data = wxGetVariantObjectSetData(set);

    EXPECT_EQ(data->FindObject(wxS("Name"), wxS("b")), data->GetObject(1));
    EXPECT_EQ(data->FindObject(wxS("Name"), wxS("B")), nullptr);
    EXPECT_EQ(data->FindObject(wxS("Number"), wxS("3")), data->GetObject(2)); // taken as a string
    EXPECT_EQ(data->FindObject(wxS("Missing"), wxS("")), nullptr);
    EXPECT_EQ(data->GetObject(3), nullptr);

    EXPECT_FALSE(data->DeleteObject(3));
    EXPECT_TRUE(data->DeleteObject(0));
    EXPECT_EQ(data->GetCount(), 2u);
    EXPECT_EQ(wxVariantFindPropertyString(*data->GetObject(0), wxS("Number")), wxS("2"));

    // Equality counts objects only.
    wxVariant two = SetOf({"p", "q"});
    EXPECT_TRUE(set == two);
    EXPECT_FALSE(set == SetOf({"a"}));
    EXPECT_FALSE(set == wxVariant(wxS("objectset")));

    wxString text;
    EXPECT_FALSE(data->Write(text));
    EXPECT_FALSE(data->Read(text));

    data->Clear();
    EXPECT_EQ(data->GetCount(), 0u);
}

TEST(VariantObjectSet, CopiesAreIndependentAllTheWayDown)
{
    wxVariant original = SetOf({"a", "b"});
    wxVariant copy = original;
    wxVariantAllocExclusive(copy);
    ASSERT_NE(wxGetVariantObjectSetData(copy), wxGetVariantObjectSetData(original));

    // A property changed in place in the copy does not show in the original.
    wxVariantSetProperty(*wxGetVariantObjectSetData(copy)->GetObject(0), wxS("Name"), wxS("changed"));
    wxVariantSetProperty(*wxGetVariantObjectSetData(copy)->GetObject(1), wxS("Extra"), wxS("new"));
    EXPECT_EQ(wxVariantFindPropertyString(*wxGetVariantObjectSetData(original)->GetObject(0), wxS("Name")),
              wxS("a"));
    EXPECT_EQ(wxGetVariantObjectSetData(original)->GetObject(1)->GetCount(), 2u);
    EXPECT_EQ(wxVariantFindPropertyString(*wxGetVariantObjectSetData(copy)->GetObject(0), wxS("Name")),
              wxS("changed"));
}

TEST(VariantObjectSet, PropertyFunctions)
{
    wxVariant object = TitledObject();

    wxVariantSetProperty(object, wxS("Name"), wxVariant(7L, wxS("ignored")));
    EXPECT_EQ(object.GetCount(), 2u);
    EXPECT_EQ(object[1].GetName(), wxS("Name"));
    EXPECT_EQ(object[1].GetLong(), 7);

    wxVariantSetProperty(object, wxS("Colour"), wxS("red"));
    ASSERT_EQ(object.GetCount(), 3u);
    EXPECT_EQ(object[2].GetName(), wxS("Colour"));
    EXPECT_EQ(object[2].GetString(), wxS("red"));

    wxVariantSetProperty(object, 0, wxS("new title"));
    EXPECT_EQ(object[0].GetName(), wxS("Title"));
    EXPECT_EQ(object[0].GetString(), wxS("new title"));
    wxVariantSetProperty(object, 3, wxS("out of range"));
    wxVariantSetProperty(object, -1, wxS("out of range"));
    EXPECT_EQ(object.GetCount(), 3u);

    EXPECT_EQ(wxVariantGetPropertyPtr(object, 2), &object[2]);
    EXPECT_EQ(wxVariantGetPropertyPtr(object, -1), nullptr);
    EXPECT_EQ(wxVariantGetPropertyPtr(object, 3), nullptr);
    EXPECT_EQ(wxVariantFindPropertyPtr(object, wxS("Colour")), &object[2]);
    EXPECT_EQ(wxVariantFindPropertyPtr(object, wxS("colour")), nullptr);
    EXPECT_EQ(wxVariantGetProperty(object, 0).GetString(), wxS("new title"));
    EXPECT_TRUE(wxVariantGetProperty(object, 9).IsNull());
    EXPECT_EQ(wxVariantFindProperty(object, wxS("Name")).GetLong(), 7);
    EXPECT_TRUE(wxVariantFindProperty(object, wxS("None")).IsNull());
    EXPECT_EQ(wxVariantFindPropertyString(object, wxS("Name")), wxS("7"));
    EXPECT_EQ(wxVariantFindPropertyString(object, wxS("None")), wxS(""));

    // A variant that is not a list has no properties.
    wxVariant notAList(wxS("text"), wxS("Name"));
    wxVariantSetProperty(notAList, wxS("Name"), wxS("x"));
    EXPECT_EQ(notAList.GetString(), wxS("text"));
    EXPECT_EQ(wxVariantFindPropertyPtr(notAList, wxS("Name")), nullptr);
    EXPECT_EQ(wxVariantGetPropertyPtr(wxVariant(), 0), nullptr);
}

TEST(VariantObjectSetAccessor, ReadsWithoutASet)
{
    wxVariant none;
    wxVariantObjectSetAccessor accessor(none);
    EXPECT_FALSE(accessor.IsValid());
    EXPECT_EQ(accessor.GetCount(), 0u);
    EXPECT_EQ(accessor.GetVariant(0), nullptr);
    EXPECT_EQ(accessor.FindVariant(wxS("Name"), wxS("a")), nullptr);
    EXPECT_EQ(accessor.GetPropertyIndex(0, wxS("Name")), -1);
    EXPECT_FALSE(accessor.DeleteVariant(0));
    EXPECT_FALSE(accessor.SetProperty(0, wxS("Name"), wxS("a")));
    EXPECT_TRUE(accessor.Clear());
    EXPECT_TRUE(none.IsNull());

    EXPECT_TRUE(accessor.MakeObjectSet());
    EXPECT_TRUE(accessor.IsValid());

    // A variant of another type becomes a set only when the set is changed.
    wxVariant text(wxS("x"), wxS("keep"));
    wxVariantObjectSetAccessor onText(text);
    EXPECT_TRUE(onText.MakeObjectSet());
    EXPECT_FALSE(onText.IsValid());
    onText.AddVariant(NewObject(wxS("a"), 1));
    EXPECT_TRUE(onText.IsValid());
    EXPECT_EQ(onText.GetCount(), 1u);
    EXPECT_EQ(text.GetName(), wxS("keep"));
}

TEST(VariantObjectSetAccessor, ObjectsAndIndexes)
{
    wxVariant set = SetOf({"a", "b", "c"});
    wxVariantObjectSetAccessor accessor(set);

    EXPECT_EQ(accessor.FindVariantIndex(accessor.GetVariant(2)), 2);
    wxVariant stranger = *accessor.GetVariant(2);
    EXPECT_EQ(accessor.FindVariantIndex(&stranger), -1);
    EXPECT_EQ(accessor.FindVariant(wxS("Number"), wxVariant(2L)), accessor.GetVariant(1));

    const wxVariantObjectSetAccessor& constAccessor = accessor;
    EXPECT_EQ(constAccessor.GetVariant(0).GetCount(), 2u);
    EXPECT_TRUE(constAccessor.GetVariant(7).IsNull());

    wxVariant* added = NewObject(wxS("d"), 4);
    accessor.InsertVariant(added, 0);
    EXPECT_EQ(accessor.FindVariantIndex(added), 3);

    accessor.SetVariant(0, TitledObject());
    EXPECT_EQ(accessor.GetPropertyIndex(0, wxS("Name")), 1);
    EXPECT_EQ(accessor.GetPropertyIndex(0, wxS("Missing")), -1);
    EXPECT_EQ(accessor.GetProperty(0, 0)->GetString(), wxS("T"));
    EXPECT_EQ(accessor.FindProperty(0, wxS("Name"))->GetString(), wxS("n"));
    EXPECT_EQ(accessor.GetProperty(0, 2), nullptr);
    EXPECT_EQ(accessor.GetProperty(9, 0), nullptr);

    EXPECT_TRUE(accessor.SetProperty(0, 1, wxVariant(wxS("unnamed"))));
    EXPECT_EQ(accessor.GetProperty(0, 1)->GetName(), wxS("Name"));
    EXPECT_EQ(accessor.GetProperty(0, 1)->GetString(), wxS("unnamed"));
    EXPECT_FALSE(accessor.SetProperty(0, 5, wxS("x")));
    EXPECT_TRUE(accessor.SetProperty(0, wxS("Added"), wxS("y")));
    EXPECT_EQ(accessor.GetPropertyIndex(0, wxS("Added")), 2);
    EXPECT_FALSE(accessor.SetProperty(9, wxS("Added"), wxS("y")));

    EXPECT_FALSE(accessor.DeleteVariant(5));
    EXPECT_EQ(accessor.GetCount(), 4u);
    EXPECT_TRUE(accessor.DeleteVariant(1));
    EXPECT_EQ(accessor.GetCount(), 3u);
    EXPECT_EQ(wxVariantFindPropertyString(*accessor.GetVariant(1), wxS("Name")), wxS("c"));
}

TEST(VariantObjectSetAccessor, ChangesCopyASharedSetFirst)
{
    wxVariant original = SetOf({"a", "b"});
    wxVariant copy = original;
    wxVariantObjectSetAccessor accessor(copy);

    // A change that cannot happen leaves the set shared.
    EXPECT_FALSE(accessor.DeleteVariant(5));
    EXPECT_FALSE(accessor.SetProperty(0, 9, wxS("x")));
    EXPECT_EQ(wxGetVariantObjectSetData(copy), wxGetVariantObjectSetData(original));

    EXPECT_TRUE(accessor.SetProperty(0, wxS("Name"), wxS("changed")));
    EXPECT_NE(wxGetVariantObjectSetData(copy), wxGetVariantObjectSetData(original));
    accessor.AddVariant(NewObject(wxS("c"), 3));
    EXPECT_TRUE(accessor.DeleteVariant(1));

    wxVariantObjectSetAccessor originalAccessor(original);
    ASSERT_EQ(originalAccessor.GetCount(), 2u);
    EXPECT_EQ(wxVariantFindPropertyString(*originalAccessor.GetVariant(0), wxS("Name")), wxS("a"));
    EXPECT_EQ(wxVariantFindPropertyString(*originalAccessor.GetVariant(1), wxS("Name")), wxS("b"));
    EXPECT_EQ(wxVariantFindPropertyString(*accessor.GetVariant(0), wxS("Name")), wxS("changed"));
    EXPECT_EQ(wxVariantFindPropertyString(*accessor.GetVariant(1), wxS("Name")), wxS("c"));

    // Copy shares; Clear works in place on whatever set the variant holds.
    wxVariant shared = accessor.Copy();
    EXPECT_EQ(wxGetVariantObjectSetData(shared), accessor.GetData());
    EXPECT_TRUE(accessor.Clear());
    EXPECT_EQ(wxGetVariantObjectSetData(shared)->GetCount(), 0u);
    EXPECT_EQ(originalAccessor.GetCount(), 2u);
}
