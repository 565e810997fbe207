// Covers components/richtext/src/richtext/richtextproperties.cpp
#include <gtest/gtest.h>

#include "richtext/richtextproperties.h"
#include "richtextxmltestsupport.h"
#include "testlocale.h"

TEST(RichTextProperties, SettingAnExistingNameReplacesInPlaceWithTheNewType)
{
    wxRichTextProperties props;
    props.SetProperty(wxS("colspan"), 2L);
    props.SetProperty(wxS("FieldType"), wxS("page"));
    props.SetProperty(wxS("colspan"), wxString(wxS("three")));

    ASSERT_EQ(props.GetCount(), 2u);
    EXPECT_EQ(props[0].GetName(), wxS("colspan"));
    EXPECT_EQ(props[0].GetType(), wxS("string"));
    EXPECT_EQ(props.GetPropertyString(wxS("colspan")), wxS("three"));
    const wxString expected[] = {wxS("colspan"), wxS("FieldType")};
    EXPECT_EQ(props.GetPropertyNames(), wxArrayString(2, expected));
}

TEST(RichTextProperties, TypedSettersAndGetters)
{
    wxRichTextProperties props;
    props.SetProperty(wxS("count"), 7);
    props.SetProperty(wxS("ratio"), 1.5);
    props.SetProperty(wxS("flag"), true);
    props.SetProperty(wxS("narrow"), "text");
    props.SetProperty(wxS("wide"), L"w\u00e9de");

    EXPECT_EQ(props.GetProperty(wxS("count")).GetType(), wxS("long"));
    EXPECT_EQ(props.GetPropertyLong(wxS("count")), 7);
    EXPECT_DOUBLE_EQ(props.GetPropertyDouble(wxS("ratio")), 1.5);
    EXPECT_TRUE(props.GetPropertyBool(wxS("flag")));
    // A narrow literal is a string, not a bool.
    EXPECT_EQ(props.GetProperty(wxS("narrow")).GetType(), wxS("string"));
    EXPECT_EQ(props.GetPropertyString(wxS("narrow")), wxS("text"));
    EXPECT_EQ(props.GetPropertyString(wxS("wide")), wxString::FromUTF8("w\xc3\xa9" "de"));
    EXPECT_EQ(props.GetPropertyString(wxS("count")), wxS("7"));
}

TEST(RichTextProperties, MissingOrUnconvertibleValuesReadAsEmpty)
{
    wxRichTextProperties props;
    EXPECT_TRUE(props.GetProperty(wxS("none")).IsNull());
    EXPECT_EQ(props.GetPropertyLong(wxS("none")), 0);
    EXPECT_EQ(props.GetPropertyString(wxS("none")), wxString());
    EXPECT_DOUBLE_EQ(props.GetPropertyDouble(wxS("none")), 0.0);
    EXPECT_FALSE(props.GetPropertyBool(wxS("none")));

    props.SetProperty(wxS("list"), wxVariant(wxArrayString()));
    EXPECT_EQ(props.GetPropertyLong(wxS("list")), 0);
}

TEST(RichTextProperties, NamesAreCaseSensitiveAndVariantsTakeTheGivenName)
{
    wxRichTextProperties props;
    props.SetProperty(wxS("Name"), wxVariant(1L, wxS("ignored")));
    props.SetProperty(wxS("name"), 2L);
    EXPECT_EQ(props.GetCount(), 2u);
    EXPECT_EQ(props.Find(wxS("Name")), 0);
    EXPECT_EQ(props.Find(wxS("ignored")), -1);
    EXPECT_EQ(props.GetPropertyLong(wxS("Name")), 1);

    EXPECT_TRUE(props.Remove(wxS("Name")));
    EXPECT_FALSE(props.Remove(wxS("Name")));
    EXPECT_FALSE(props.HasProperty(wxS("Name")));
    EXPECT_TRUE(props.HasProperty(wxS("name")));
}

TEST(RichTextProperties, FindOrCreateProperty)
{
    wxRichTextProperties props;
    wxVariant* created = props.FindOrCreateProperty(wxS("x"));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetType(), wxS("string"));
    EXPECT_TRUE(created->GetString().empty());
    *created = wxVariant(5L, wxS("x"));

    props.SetProperty(wxS("y"), 3L);
    wxVariant* existing = props.FindOrCreateProperty(wxS("y"));
    EXPECT_EQ(existing->GetLong(), 3);
    EXPECT_EQ(props.GetCount(), 2u);
    EXPECT_EQ(props.GetPropertyLong(wxS("x")), 5);
}

TEST(RichTextProperties, EqualityIgnoresOrderButNotTypesOrValues)
{
    wxRichTextProperties a, b;
    a.SetProperty(wxS("one"), 1L);
    a.SetProperty(wxS("two"), wxString(wxS("2")));
    b.SetProperty(wxS("two"), wxString(wxS("2")));
    b.SetProperty(wxS("one"), 1L);
    EXPECT_TRUE(a == b);

    // Same text, different type: different, and no assertion on the way.
    b.SetProperty(wxS("one"), wxString(wxS("1")));
    EXPECT_FALSE(a == b);

    b.SetProperty(wxS("one"), 1L);
    b.SetProperty(wxS("three"), 3L);
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(b == a);
}

TEST(RichTextProperties, MergeOverwritesInPlaceAndRemoveIgnoresAbsentNames)
{
    wxRichTextProperties props;
    props.SetProperty(wxS("a"), 1L);
    props.SetProperty(wxS("b"), 2L);

    wxRichTextProperties other;
    other.SetProperty(wxS("b"), 20L);
    other.SetProperty(wxS("c"), 30L);
    props.MergeProperties(other);
    ASSERT_EQ(props.GetCount(), 3u);
    EXPECT_EQ(props[1].GetName(), wxS("b"));
    EXPECT_EQ(props[1].GetLong(), 20);
    EXPECT_EQ(props[2].GetName(), wxS("c"));

    props.MergeProperties(props);
    EXPECT_EQ(props.GetCount(), 3u);

    wxRichTextProperties remove;
    remove.SetProperty(wxS("a"), 0L);
    remove.SetProperty(wxS("zzz"), 0L);
    props.RemoveProperties(remove);
    const wxString expected[] = {wxS("b"), wxS("c")};
    EXPECT_EQ(props.GetPropertyNames(), wxArrayString(2, expected));
}

TEST(RichTextProperties, CreatableByClassName)
{
    wxObject* obj = wxCreateDynamicObject(wxS("wxRichTextProperties"));
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(obj->IsKindOf(wxCLASSINFO(wxRichTextProperties)));
    delete obj;
}

TEST(RichTextSelection, ValidityRangesAndWithinSelection)
{
    wxRichTextSelection sel;
    EXPECT_FALSE(sel.IsValid());
    EXPECT_EQ(sel.GetRange(), wxRichTextRange(-2, -2));
    EXPECT_EQ(sel.GetRange(), wxRICHTEXT_ALL);

    sel.Add(wxRichTextRange(2, 5));
    EXPECT_FALSE(sel.IsValid()); // ranges but no container

    auto* container = reinterpret_cast<wxRichTextParagraphLayoutBox*>(&sel); // only compared, never used
    sel.SetContainer(container);
    EXPECT_TRUE(sel.IsValid());

    sel.Add(wxRichTextRange(10, 10));
    EXPECT_TRUE(sel.WithinSelection(5));
    EXPECT_TRUE(sel.WithinSelection(2));
    EXPECT_FALSE(sel.WithinSelection(6));
    EXPECT_TRUE(sel.WithinSelection(10));
    EXPECT_TRUE(wxRichTextSelection::WithinSelection(wxRichTextRange(3, 4), sel.GetRanges()));
    EXPECT_FALSE(wxRichTextSelection::WithinSelection(wxRichTextRange(4, 10), sel.GetRanges()));

    wxRichTextSelection copy(sel);
    EXPECT_TRUE(copy == sel);
    copy.SetRange(wxRichTextRange(2, 5));
    EXPECT_EQ(copy.GetCount(), 1u);
    EXPECT_EQ(copy.GetContainer(), container);
    EXPECT_FALSE(copy == sel);

    copy.Reset();
    EXPECT_EQ(copy.GetCount(), 0u);
    EXPECT_EQ(copy.GetContainer(), nullptr);
}

TEST(RichTextRange, ArithmeticAndForms)
{
    const wxRichTextRange r(5, 9);
    EXPECT_EQ(r.GetLength(), 5);
    EXPECT_EQ(wxRichTextRange(5, 4).GetLength(), 0);
    EXPECT_TRUE(r.Contains(5));
    EXPECT_TRUE(r.Contains(9));
    EXPECT_FALSE(r.Contains(10));
    EXPECT_TRUE(r.IsOutside(wxRichTextRange(10, 12)));
    EXPECT_FALSE(r.IsOutside(wxRichTextRange(9, 12)));
    EXPECT_TRUE(wxRichTextRange(6, 7).IsWithin(r));
    EXPECT_FALSE(wxRichTextRange(6, 10).IsWithin(r));

    EXPECT_EQ(wxRichTextRange(5, 10).ToInternal(), r);
    EXPECT_EQ(r.FromInternal(), wxRichTextRange(5, 10));

    wxRichTextRange clipped(0, 20);
    EXPECT_TRUE(clipped.LimitTo(r));
    EXPECT_EQ(clipped, r);
    wxRichTextRange inside(6, 7);
    inside.LimitTo(r);
    EXPECT_EQ(inside, wxRichTextRange(6, 7));
}

TEST(RichTextProperties, NumbersSurviveADocumentUnderADecimalCommaLocale)
{
    KOVEL_UNDER_COMMA_DECIMAL_LOCALE(locale);
    // The locale really reads a comma: otherwise this test proves nothing.
    ASSERT_EQ(wxString::Format(wxS("%.1f"), 1.5), wxS("1,5"));

    // Text as the document reader stores it.
    wxRichTextProperties props;
    props.SetProperty(wxS("scale"), wxS("1.5"));
    props.SetProperty(wxS("spaced"), wxS(" 0.25"));
    props.SetProperty(wxS("junk"), wxS("abc"));
    props.SetProperty(wxS("number"), 2.75);
    EXPECT_DOUBLE_EQ(props.GetPropertyDouble(wxS("scale")), 1.5);
    EXPECT_DOUBLE_EQ(props.GetPropertyDouble(wxS("spaced")), 0.25);
    EXPECT_DOUBLE_EQ(props.GetPropertyDouble(wxS("junk")), 0.0);
    EXPECT_DOUBLE_EQ(props.GetPropertyDouble(wxS("number")), 2.75);

    // Saved and loaded again in the same locale, a number keeps its value.
    wxRichTextBuffer buffer;
    buffer.AddParagraph(wxS("text"));
    buffer.GetChild(0)->GetProperties().SetProperty(wxS("scale"), 1.5);
    const std::string xml = rtxml::Save(buffer);
    EXPECT_NE(xml.find("value=\"1.5\""), std::string::npos) << xml;

    wxRichTextBuffer loaded;
    ASSERT_TRUE(rtxml::Load(loaded, xml));
    ASSERT_EQ(loaded.GetChildCount(), 1u);
    EXPECT_DOUBLE_EQ(loaded.GetChild(0)->GetProperties().GetPropertyDouble(wxS("scale")), 1.5);
}
