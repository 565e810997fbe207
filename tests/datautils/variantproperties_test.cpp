// Covers components/src/datautils/variantproperties.cpp
#include "datautils/variantproperties.h"

#include "teststrings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kovel::test::ToArray;

// Clonable data with a counter of the clones made.
class CountedData : public wxClonableVariantData
{
public:
    explicit CountedData(const wxString& value) : m_value(value) {}
    wxClonableVariantData* Clone() const override
    {
        ++s_clones;
        return new CountedData(m_value);
    }
    bool Eq(wxVariantData& other) const override
    {
        CountedData* o = dynamic_cast<CountedData*>(&other);
        return o && o->m_value == m_value;
    }
    wxString GetType() const override { return "counted"; }

    wxString m_value;
    static int s_clones;
};
int CountedData::s_clones = 0;

// A payload holding a string, counting how many payloads are alive.
class TextPayload : public wxVariantRefData
{
public:
    TextPayload() { ++s_alive; }
    ~TextPayload() override { --s_alive; }
    void CopyTo(wxVariantRefData& target) const override { static_cast<TextPayload&>(target).m_text = m_text; }
    bool Eq(wxVariantData& other) const override { return &other == this; }
    wxString GetType() const override { return "text"; }
    bool Write(wxString& str) const override
    {
        str = m_text;
        return true;
    }
    bool Read(wxString& str) override
    {
        m_text = str;
        return true;
    }

    wxString m_text;
    static int s_alive;
};
int TextPayload::s_alive = 0;

class TextData : public wxRefCountingVariantData
{
public:
    wxVariantRefData* CreateVariantRefData() const override { return new TextPayload; }
};

// Variant data is released through its reference count, never deleted.
struct ReleaseData
{
    void operator()(wxVariantData* data) const { data->DecRef(); }
};
using TextDataPtr = std::unique_ptr<TextData, ReleaseData>;

} // namespace

TEST(VariantProperties, EqualityIgnoresOrder)
{
    wxVariantProperties a, b;
    a.SetProperty("x", 1L);
    a.SetProperty("y", wxString("why"));
    b.SetProperty("y", wxString("why"));
    b.SetProperty("x", 1L);
    EXPECT_TRUE(a == b);

    b.SetProperty("z", true);
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(b == a);

    wxVariantProperties c = a;
    c.SetProperty("x", 2L);
    EXPECT_FALSE(a == c);
    c.SetProperty("x", wxString("1"));
    EXPECT_FALSE(a == c); // same text, other type
}

TEST(VariantProperties, AbsentPropertiesGiveEmptyValues)
{
    wxVariantProperties props;
    EXPECT_EQ(props.Find("none"), wxNOT_FOUND);
    EXPECT_TRUE(props.GetProperty("none").IsNull());
    EXPECT_EQ(props.GetPropertyLong("none"), 0);
    EXPECT_EQ(props.GetPropertyString("none"), "");
    EXPECT_FALSE(props.GetPropertyBool("none"));
    EXPECT_EQ(props.GetPropertyDouble("none"), 0.0);
}

TEST(VariantProperties, TypedGettersConvert)
{
    wxVariantProperties props;
    props.SetProperty("n", wxString("42"));
    props.SetProperty("d", 2.5);
    props.SetProperty("b", true);
    props.SetProperty("word", wxString("abc"));
    EXPECT_EQ(props.GetPropertyLong("n"), 42);
    EXPECT_EQ(props.GetPropertyString("d"), "2.5");
    EXPECT_EQ(props.GetPropertyDouble("d"), 2.5);
    EXPECT_TRUE(props.GetPropertyBool("b"));
    // A value that does not convert gives the empty value, without an assertion.
    EXPECT_EQ(props.GetPropertyLong("word"), 0);
}

TEST(VariantProperties, SetPropertyReplacesInPlace)
{
    wxVariantProperties props;
    props.SetProperty("a", 1L);
    props.SetProperty("b", 2L);
    props.SetProperty("c", 3L);
    props.SetProperty("b", wxVariant(wxString("two"), "ignored"));
    props.SetProperty(wxVariant(30L, "c"));

    EXPECT_EQ(props.GetPropertyNames(), (ToArray({"a", "b", "c"})));
    EXPECT_EQ(props.GetProperty("b").GetType(), "string");
    EXPECT_EQ(props.GetProperty("b").GetName(), "b");
    EXPECT_EQ(props.GetPropertyString("b"), "two");
    EXPECT_EQ(props.GetPropertyLong("c"), 30);
    EXPECT_EQ(props.Find("c"), 2);
}

TEST(VariantProperties, FindOrCreateAddsAnEmptyString)
{
    wxVariantProperties props;
    wxVariant* x = props.FindOrCreateProperty("x");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(props.GetCount(), 1u);
    EXPECT_EQ(x->GetName(), "x");
    EXPECT_EQ(x->GetType(), "string");
    EXPECT_EQ(x->GetString(), "");
    *x = 5L;
    EXPECT_EQ(props.FindOrCreateProperty("x"), &props[0]);
    EXPECT_EQ(props.GetPropertyLong("x"), 5);
    EXPECT_EQ(props.GetCount(), 1u);
}

TEST(VariantProperties, CreatedByClassName)
{
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("wxVariantProperties"));
    EXPECT_TRUE(wxDynamicCast(object.get(), wxVariantProperties));
}

TEST(VariantAllocExclusive, SharedPlainValuesGetTheirOwnData)
{
    const wxVariant values[] = {
        wxVariant(wxString("s"), "n1"),   wxVariant(4L, "n2"),
        wxVariant(true, "n3"),            wxVariant(1.5, "n4"),
        wxVariant(wxUniChar('q'), "n5"),  wxVariant(ToArray({"a"}), "n6"),
        wxVariant(wxDateTime(1, wxDateTime::Feb, 2003), "n7"),
    };
    for (const wxVariant& value : values)
    {
        wxVariant a = value;
        wxVariant b = a;
        ASSERT_EQ(a.GetData(), b.GetData());
        wxVariantAllocExclusive(b);
        EXPECT_NE(a.GetData(), b.GetData()) << value.GetType();
        EXPECT_TRUE(a == b) << value.GetType();
        EXPECT_EQ(b.GetName(), value.GetName());
        EXPECT_EQ(b.GetType(), value.GetType());
    }

    wxVariant a(wxString("before"), "s");
    wxVariant b = a;
    wxVariantAllocExclusive(b);
    b = wxString("after");
    EXPECT_EQ(a.GetString(), "before");
}

TEST(VariantAllocExclusive, UnsharedAndOtherTypesStayAsTheyAre)
{
    wxVariant alone(wxString("s"), "n");
    wxVariantData* data = alone.GetData();
    wxVariantAllocExclusive(alone);
    EXPECT_EQ(alone.GetData(), data);

    wxVariant list;
    list.NullList();
    wxVariant shared = list;
    wxVariantAllocExclusive(shared);
    EXPECT_EQ(shared.GetData(), list.GetData());

    wxVariant null;
    wxVariantAllocExclusive(null);
    EXPECT_TRUE(null.IsNull());
}

TEST(VariantAllocExclusive, ClonableDataIsCloned)
{
    wxVariant a(new CountedData("v"), "c");
    wxVariant b = a;
    const int clones = CountedData::s_clones;
    wxVariantAllocExclusive(b);
    EXPECT_EQ(CountedData::s_clones, clones + 1);
    EXPECT_NE(a.GetData(), b.GetData());
    EXPECT_TRUE(a == b);
    EXPECT_EQ(b.GetName(), "c");
}

TEST(RefCountingVariantData, PayloadIsSharedAndFreedWithItsLastUser)
{
    const int alive = TextPayload::s_alive;
    {
        TextDataPtr first(new TextData);
        EXPECT_EQ(first->GetType(), "null");
        wxString text;
        EXPECT_FALSE(first->Write(text));

        first->AllocExclusive();
        ASSERT_NE(first->GetVariantRefData(), nullptr);
        EXPECT_EQ(TextPayload::s_alive, alive + 1);
        wxString hello("hello");
        EXPECT_TRUE(first->Read(hello));
        EXPECT_EQ(first->GetType(), "text");

        TextDataPtr second(new TextData);
        first->Copy(*second);
        EXPECT_EQ(second->GetVariantRefData(), first->GetVariantRefData());
        EXPECT_EQ(first->GetVariantRefData()->GetCount(), 2);
        EXPECT_TRUE(first->Eq(*second));
        EXPECT_TRUE(second->Write(text));
        EXPECT_EQ(text, "hello");

        // Making the second exclusive copies the content into a new payload.
        second->AllocExclusive();
        EXPECT_NE(second->GetVariantRefData(), first->GetVariantRefData());
        EXPECT_EQ(first->GetVariantRefData()->GetCount(), 1);
        EXPECT_EQ(TextPayload::s_alive, alive + 2);
        EXPECT_FALSE(first->Eq(*second));
        EXPECT_TRUE(second->Write(text));
        EXPECT_EQ(text, "hello");

        // Sharing again lets go of the second payload.
        second->Ref(*first);
        EXPECT_EQ(TextPayload::s_alive, alive + 1);
        second->Unref();
        EXPECT_EQ(second->GetVariantRefData(), nullptr);
        EXPECT_EQ(TextPayload::s_alive, alive + 1);
    }
    EXPECT_EQ(TextPayload::s_alive, alive);
}

TEST(RefCountingVariantData, LivesInsideVariants)
{
    const int alive = TextPayload::s_alive;
    {
        TextData* data = new TextData;
        data->AllocExclusive();
        wxVariant a(data, "t");
        EXPECT_EQ(a.GetType(), "text");
        wxVariant b = a;
        EXPECT_TRUE(a == b);
    }
    EXPECT_EQ(TextPayload::s_alive, alive);
}
