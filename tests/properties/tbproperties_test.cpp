// Covers components/src/properties/tbproperties.cpp
#include "properties/tbproperties.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

tbProperty* Named(const wxString& name, const wxVariant& value, const wxString& group = wxEmptyString,
                  long style = 0)
{
    wxVariant named(value);
    named.SetName(name);
    return new tbProperty("help for " + name, named, "bool", group, wxEmptyString, style);
}

wxString Names(const tbProperties& props)
{
    return wxJoin(props.GetPropertyNames(), ',');
}

TEST(tbProperty, ConstructorsAndCategories)
{
    EXPECT_EQ("", tbPropertyCategory::sm_category);
    tbProperty outside("Help", wxVariant(1L, "Outside"), "integer");
    EXPECT_EQ("", outside.GetParentName());
    {
        tbPropertyCategory general("General");
        tbProperty a("Help", wxVariant(10L, "Width"), "integer");
        {
            tbPropertyCategory inner("Inner");
            EXPECT_EQ("Inner", tbProperty().GetParentName());
        }
        tbProperty b;
        EXPECT_EQ("General", a.GetParentName());
        EXPECT_EQ("General", b.GetParentName());
        // The name-and-text form belongs to no category.
        EXPECT_EQ("", tbProperty("Title", "x").GetParentName());
    }
    EXPECT_EQ("", tbPropertyCategory::sm_category);

    tbProperty declared("Help", wxVariant(true, "Bold"), "bool", "font-style", "weight", 4);
    EXPECT_EQ("Bold", declared.GetName());
    EXPECT_EQ("Bold", declared.GetTranslatedName());
    EXPECT_EQ("Bold", declared.GetDisplayName());
    EXPECT_EQ("Help", declared.GetDescription());
    EXPECT_EQ("bool", declared.GetEditorType());
    EXPECT_EQ("font-style", declared.GetGroupName());
    EXPECT_EQ("weight", declared.GetExclusivityGroupName());
    EXPECT_EQ(4, declared.GetStyleValue());
    EXPECT_TRUE(declared.IsShown());

    tbProperty text("Title", "My book");
    EXPECT_EQ("string", text.GetVariant().GetType());
    EXPECT_EQ("My book", text.GetValue());
    EXPECT_EQ(0, text.GetStyleValue());

    tbProperty empty;
    EXPECT_EQ("", empty.GetDisplayName());
    EXPECT_TRUE(empty.IsShown());
}

TEST(tbProperty, CopyAndEquality)
{
    tbProperty a("Help", wxVariant(3L, "Count"), "integer", "g", "x", 2);
    a.GetImplied().Add("Other");
    wxArrayString choices;
    choices.Add("one");
    a.SetChoices(choices);
    a.SetMinVersion("2.0");

    tbProperty b(a);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetChoices(), b.GetChoices());

    // The variant's name does not take part; the data and its type do.
    b.GetVariant().SetName("Renamed");
    EXPECT_TRUE(a == b);
    b.SetValue(wxVariant(3.0, "Count"));
    EXPECT_FALSE(a == b);

    struct Change { std::function<void(tbProperty&)> apply; const char* what; };
    const Change changes[] = {
        {[](tbProperty& p) { p.SetGroupName("other"); }, "group"},
        {[](tbProperty& p) { p.SetEditorType("float"); }, "editor"},
        {[](tbProperty& p) { p.SetDescription("other"); }, "description"},
        {[](tbProperty& p) { p.SetShown(false); }, "shown"},
        {[](tbProperty& p) { p.SetMaxVersion("9"); }, "max version"},
        {[](tbProperty& p) { p.GetImplied().Add("More"); }, "implied"},
        {[](tbProperty& p) { p.SetChoices(wxArrayString()); }, "choices"},
        {[](tbProperty& p) { p.SetValue(wxVariant(4L)); }, "value"},
    };
    for (const Change& change : changes)
    {
        tbProperty c;
        c = a;
        EXPECT_TRUE(c == a) << change.what;
        change.apply(c);
        EXPECT_FALSE(c == a) << change.what;
    }
}

TEST(tbProperty, SetValueWithAnUnnamedVariantKeepsTheName)
{
    tbProperty prop("Help", wxVariant(false, "Bold"), "bool");
    prop.SetValue(wxVariant(true));
    EXPECT_EQ("Bold", prop.GetName());
    EXPECT_TRUE(prop.GetVariant().GetBool());
    prop.SetValue(wxVariant(1L, "Renamed"));
    EXPECT_EQ("Renamed", prop.GetName());
    prop.SetValue("text");
    EXPECT_EQ("Renamed", prop.GetName());
    EXPECT_EQ("string", prop.GetVariant().GetType());
}

TEST(tbProperties, AddPropertyReplacesButKeepsTheValue)
{
    tbProperties props;
    props.AddProperty(Named("A", 1L));
    props.AddProperty(Named("B", 2L));
    props.AddProperty(Named("C", 3L));
    props.SetProperty("A", 42L);

    tbProperty* redeclared = props.AddProperty(new tbProperty("new help", wxVariant(0L, "A"), "integer"));
    EXPECT_EQ("B,C,A", Names(props));
    EXPECT_EQ(redeclared, props.FindProperty("A"));
    EXPECT_EQ("new help", redeclared->GetDescription());
    EXPECT_EQ(42, props.FindPropertyValueLong("A"));

    props.AddProperty(Named("D", 4L), "B");
    EXPECT_EQ("B,D,C,A", Names(props));
    props.AddProperty(Named("E", 5L), "A");
    props.AddProperty(Named("F", 6L), "nowhere");
    EXPECT_EQ("B,D,C,A,E,F", Names(props));
    // Re-declared after a property: taken out of its old place first.
    props.AddProperty(Named("B", 0L), "C");
    EXPECT_EQ("D,C,B,A,E,F", Names(props));
    EXPECT_EQ(2, props.FindPropertyValueLong("B"));

    // Adding the very same object again only moves it.
    tbProperty* d = props.FindProperty("D");
    EXPECT_EQ(d, props.AddProperty(d));
    EXPECT_EQ("C,B,A,E,F,D", Names(props));
    EXPECT_EQ(4, props.FindPropertyValueLong("D"));
    EXPECT_EQ(nullptr, props.AddProperty(nullptr));
}

TEST(tbProperties, LookupsAndDefaults)
{
    tbProperties props;
    props.AddProperty(Named("Flag", true));
    props.AddProperty(Named("Ratio", 1.5));
    props.AddProperty(new tbProperty("Text", "hello"));
    props.AddProperty(new tbProperty("Number", "17"));

    EXPECT_EQ(nullptr, props.FindProperty("flag"));
    EXPECT_TRUE(props.HasProperty("Flag"));
    EXPECT_EQ(nullptr, props.GetNth(-1));
    EXPECT_EQ(nullptr, props.GetNth(props.GetCount()));
    EXPECT_EQ(props.FindProperty("Ratio"), props.GetProperty(1));

    EXPECT_TRUE(props.FindPropertyValueBool("Flag"));
    EXPECT_EQ("1.5", props.FindPropertyValueString("Ratio"));
    EXPECT_DOUBLE_EQ(1.5, props.FindPropertyValueDouble("Ratio"));
    EXPECT_EQ(17, props.FindPropertyValueLong("Number"));
    // Values that do not convert give the empty value, without asserting.
    EXPECT_EQ(0, props.FindPropertyValueLong("Text"));
    EXPECT_FALSE(props.FindPropertyValueBool("Text"));

    EXPECT_EQ("", props.FindPropertyValueString("Missing"));
    EXPECT_FALSE(props.FindPropertyValueBool("Missing"));
    EXPECT_EQ(0, props.FindPropertyValueLong("Missing"));
    EXPECT_EQ(0.0, props.FindPropertyValueDouble("Missing"));
    wxVariant missing = props.FindPropertyValue("Missing");
    EXPECT_EQ("string", missing.GetType());
    EXPECT_EQ("", missing.GetString());
    EXPECT_EQ("hello", props.FindPropertyValue("Text").GetString());

    props.GetNth(0)->SetValue(wxVariant(false, "Flag"));
    wxVariant copy = props.FindPropertyValue("Flag");
    copy = true;
    EXPECT_FALSE(props.FindPropertyValueBool("Flag"));
}

TEST(tbProperties, FindByDisplayName)
{
    tbProperties props;
    props.AddProperty(Named("A", 1L));
    EXPECT_EQ(props.GetNth(0), props.FindPropertyByDisplayName("A"));
    EXPECT_EQ(nullptr, props.FindPropertyByDisplayName("B"));
}

TEST(tbProperties, SetPropertyCreatesAndAssigns)
{
    tbProperties props;
    props.SetProperty("Title", "Book");
    props.SetProperty("Count", 3);
    props.SetProperty("Wide", wxS("w"));
    props.SetProperty("Size", 2.5);
    props.SetProperty("On", true);
    EXPECT_EQ("Title,Count,Wide,Size,On", Names(props));
    EXPECT_EQ("string", props.FindProperty("Title")->GetVariant().GetType());
    EXPECT_EQ("long", props.FindProperty("Count")->GetVariant().GetType());
    EXPECT_EQ("string", props.FindProperty("Wide")->GetVariant().GetType());
    EXPECT_EQ("double", props.FindProperty("Size")->GetVariant().GetType());
    EXPECT_EQ("bool", props.FindProperty("On")->GetVariant().GetType());
    EXPECT_EQ("", props.FindProperty("Title")->GetParentName());

    // An unnamed variant, or one with another name, is stored under the key.
    // Before the fix the property was renamed and the next lookup created a
    // second "On".
    props.SetProperty("On", wxVariant(false));
    props.SetProperty("Count", wxVariant(9L, "Other"));
    EXPECT_EQ("Title,Count,Wide,Size,On", Names(props));
    EXPECT_FALSE(props.FindPropertyValueBool("On"));
    EXPECT_EQ(9, props.FindPropertyValueLong("Count"));

    tbProperty* created = props.FindOrCreateProperty("New");
    EXPECT_EQ(created, props.GetNth(5));
    EXPECT_EQ(created, props.FindOrCreateProperty("New"));
    EXPECT_EQ("", created->GetValue());
}

TEST(tbProperties, RemoveDeleteCopyAndAssign)
{
    tbProperties props;
    for (const char* name : {"A", "B", "C", "D"})
        props.AddProperty(Named(name, 1L));

    tbProperty* b = props.FindProperty("B");
    EXPECT_TRUE(props.RemoveProperty(b));
    EXPECT_FALSE(props.RemoveProperty(b));
    EXPECT_EQ("A,C,D", Names(props));
    delete b;

    EXPECT_TRUE(props.DeleteProperty("C"));
    EXPECT_FALSE(props.DeleteProperty("C"));
    EXPECT_TRUE(props.DeleteProperty(0));
    EXPECT_FALSE(props.DeleteProperty(5));
    EXPECT_FALSE(props.DeleteProperty(-1));
    tbProperty outsider;
    EXPECT_FALSE(props.DeleteProperty(&outsider));
    EXPECT_EQ("D", Names(props));

    tbProperties other;
    other.AddProperty(Named("X", 1L));
    other.AddProperty(Named("Y", 2L));
    props.Copy(other);
    EXPECT_EQ("D,X,Y", Names(props));
    EXPECT_NE(other.FindProperty("X"), props.FindProperty("X"));
    props.Copy(props);
    EXPECT_EQ("D,X,Y,D,X,Y", Names(props));

    props = other;
    EXPECT_EQ("X,Y", Names(props));
    EXPECT_TRUE(props == other);
    props.SetProperty("Y", 3L);
    EXPECT_FALSE(props == other);
    tbProperties copy(props);
    EXPECT_TRUE(copy == props);
    props = props;
    EXPECT_EQ("X,Y", Names(props));

    props.GetNth(0)->SetShown(false);
    props.RemoveHiddenProperties();
    EXPECT_EQ("Y", Names(props));
    props.Clear();
    EXPECT_EQ(0, props.GetCount());
    EXPECT_FALSE(props == other);
}

TEST(tbProperties, CombineStyles)
{
    tbProperties props;
    props.AddProperty(Named("wxCAPTION", true, "window-style", 1));
    props.AddProperty(Named("wxRESIZE_BORDER", false, "window-style", 2));
    props.AddProperty(Named("wxDIALOG_MODAL", true, "window-style", 4));
    props.AddProperty(Named("wxSYSTEM_MENU", true, "window-style", 8));
    props.AddProperty(Named("wxBOLD", true, "font-style", 16));
    props.FindProperty("wxSYSTEM_MENU")->SetMinVersion("3.0");

    EXPECT_EQ(1 | 4 | 8, props.CombineStyles("window-style", ""));
    EXPECT_EQ(1 | 4, props.CombineStyles("window-style", "2.9"));
    EXPECT_EQ(16, props.CombineStyles("font-style", "<Any>"));

    EXPECT_EQ("wxCAPTION|wxSYSTEM_MENU", props.CombineStylesString("window-style", ""));
    props.FindProperty("wxDIALOG_MODAL")->SetMaxVersion("9.0");
    EXPECT_EQ("wxCAPTION|wxDIALOG_MODAL|wxSYSTEM_MENU", props.CombineStylesString("window-style", ""));

    props.AddProperty(new tbProperty("Custom styles", "wxSTAY_ON_TOP"));
    EXPECT_EQ("wxCAPTION|wxDIALOG_MODAL|wxSYSTEM_MENU|wxSTAY_ON_TOP",
              props.CombineStylesString("window-style", ""));
    EXPECT_EQ("wxBOLD", props.CombineStylesString("font-style", ""));
    EXPECT_EQ("", props.CombineStylesString("none", ""));

    tbProperties onlyCustom;
    onlyCustom.AddProperty(new tbProperty("Custom styles", "wxSTAY_ON_TOP"));
    EXPECT_EQ("wxSTAY_ON_TOP", onlyCustom.CombineStylesString("window-style", ""));
}

TEST(tbVersion, ParseAndCompare)
{
    struct Case { const char* text; long major, minor, patch; };
    const Case cases[] = {
        {"2", 2, 0, 0},         {"3.x", 3, 0, 0},      {"1.2.3.4", 1, 2, 3},
        {"", 0, 0, 0},          {"x.x.x", 0, 0, 0},    {"10.20b.3rc1", 10, 20, 3},
        {"a.b", 0, 0, 0},       {".5", 0, 5, 0},       {"99999999999999999999999", LONG_MAX, 0, 0},
    };
    for (const Case& c : cases)
    {
        long major = -1, minor = -1, patch = -1;
        tbParseVersion(c.text, major, minor, patch);
        EXPECT_EQ(c.major, major) << c.text;
        EXPECT_EQ(c.minor, minor) << c.text;
        EXPECT_EQ(c.patch, patch) << c.text;
    }

    EXPECT_TRUE(tbVersionGe("3.1", "3.1.0"));
    EXPECT_TRUE(tbVersionEq("3.1", "3.1.0"));
    EXPECT_TRUE(tbVersionGt("3.10", "3.9"));
    EXPECT_FALSE(tbVersionGt("3.9", "3.10"));
    EXPECT_FALSE(tbVersionGt("3.1", "3.1"));
    EXPECT_TRUE(tbVersionGt(2, 0, 0, 1, 9, 9));
    EXPECT_TRUE(tbVersionGt(1, 2, 4, 1, 2, 3));
    EXPECT_FALSE(tbVersionGe(1, 2, 2, 1, 2, 3));
    EXPECT_TRUE(tbVersionEq(1, 2, 3, 1, 2, 3));
    EXPECT_TRUE(tbVersionAny(""));
    EXPECT_TRUE(tbVersionAny("<Any>"));
    EXPECT_FALSE(tbVersionAny("<any>"));
}

TEST(tbVersion, ApplicableToVersion)
{
    tbProperty prop;
    prop.SetMinVersion("2.0");
    prop.SetMaxVersion("2.5");
    EXPECT_TRUE(prop.IsApplicableToVersion("<Any>"));
    EXPECT_TRUE(prop.IsApplicableToVersion(""));
    EXPECT_TRUE(prop.IsApplicableToVersion("2.0"));
    EXPECT_TRUE(prop.IsApplicableToVersion("2.5"));
    EXPECT_FALSE(prop.IsApplicableToVersion("2.5.9"));
    EXPECT_FALSE(prop.IsApplicableToVersion("1.9.9"));
    prop.SetMaxVersion("");
    EXPECT_TRUE(prop.IsApplicableToVersion("10"));
    prop.SetMinVersion("");
    EXPECT_TRUE(prop.IsApplicableToVersion("0.1"));
}

} // namespace
