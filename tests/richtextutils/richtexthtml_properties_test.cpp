// Covers components/src/richtextutils/richtexthtml_properties.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtexthtml_properties.h"
#include "richtextutils/richtextobjpropertiespage.h"

TEST(RichTextHTMLPropertiesTest, GroupPatternsMatchWholeNames)
{
    const struct
    {
        const char* patterns;
        const char* group;
        bool matches;
    } cases[] = {
        {"", "anything", true},
        {"speechproperties", "speechproperties", true},
        {"speechproperties", "speechpropertiesx", false},
        {"speechproperties", "SpeechProperties", false},
        {"inputattributes*", "inputattributeslist", true},
        {"inputattributes*", "inputattributes", true},
        {"controlattributes*", "controlattributesform", true},
        {"attr?", "attrs", true},
        {"attr?", "attr", false},
        {"formattributes,speech*", "speechattributes", true},
    };
    for (const auto& c : cases)
    {
        const wxArrayString patterns = wxSplit(wxString(c.patterns), ',', '\0');
        EXPECT_EQ(wxRichTextHTMLPropertyDescriptionRegistry::MatchesGroup(patterns, c.group), c.matches)
            << c.patterns << " / " << c.group;
    }
}

TEST(RichTextHTMLPropertiesTest, RegistriesAreCurrentWhileTheyLive)
{
    EXPECT_EQ(wxRichTextHTMLTagDescriptionRegistry::Get(), nullptr);
    {
        wxRichTextHTMLTagDescriptionRegistry tags;
        EXPECT_EQ(wxRichTextHTMLTagDescriptionRegistry::Get(), &tags);
        tags.AddDescription(wxRichTextHTMLTagDescription(wxS("div"), wxS("div")));
        tags.AddDescription(wxRichTextHTMLTagDescription(wxS("span"), wxS("speech")));
        EXPECT_EQ(tags.Find(wxS("speech")), 1);
        EXPECT_EQ(tags.Find(wxS("Div")), -1);
        ASSERT_NE(tags.FindDescriptionByName(wxS("speech")), nullptr);
        EXPECT_EQ(tags.FindDescriptionByName(wxS("speech"))->GetHTMLName(), wxS("span"));
        EXPECT_TRUE(tags.FindDescriptionByName(wxS("div"))->GetNeedsEndTag());
    }
    EXPECT_EQ(wxRichTextHTMLTagDescriptionRegistry::Get(), nullptr);

    wxRichTextHTMLPropertyDescriptionRegistry properties;
    properties.AddDescription({wxS("Id"), HTMLPropertySpecial, wxS("id"), wxS("importantattributes")});
    properties.AddDescription({wxS("Id"), HTMLPropertyAttribute, wxS("xml:id"), wxS("other")});
    EXPECT_EQ(wxRichTextHTMLPropertyDescriptionRegistry::Get(), &properties);
    EXPECT_EQ(properties.GetCount(), 2u);
    ASSERT_NE(properties.FindDescriptionByName(wxS("Id")), nullptr);
    EXPECT_EQ(properties.FindDescriptionByName(wxS("Id"))->GetHTMLName(), wxS("id"));
    EXPECT_EQ(properties.FindDescriptionByName(wxS("id")), nullptr);
}

TEST(RichTextHTMLPropertiesTest, ObjectDataCollectsDescribedPropertiesOfItsGroupsAndKinds)
{
    wxRichTextHTMLPropertyDescriptionRegistry registry;
    registry.AddDescription({wxS("Voice rate"), HTMLPropertyCSS, wxS("voice-rate"), wxS("speechproperties")});
    registry.AddDescription({wxS("Alias"), HTMLPropertyCSS, wxString(), wxS("speechproperties")});
    registry.AddDescription({wxS("Phoneme"), HTMLPropertyAttribute, wxS("ssml:ph"), wxS("speechattributes")});
    registry.AddDescription({wxS("Id"), HTMLPropertySpecial, wxS("id"), wxS("importantattributes")});

    wxRichTextProperties props;
    props.SetProperty(wxS("Voice rate"), wxS("slow"));
    props.SetProperty(wxS("Phoneme"), wxS("t@"));
    props.SetProperty(wxS("Unknown"), wxS("u"));

    wxRichTextObjectPropertiesData data;
    data.SetPropertyGroups(wxSplit(wxS("speech*"), ',', '\0'));
    data.CopyFromProperties(props, 15);
    // Registry order; properties the object lacks come with an empty value.
    EXPECT_EQ(wxJoin(data.GetProperties().GetPropertyNames(), '|'), wxS("Voice rate|Alias|Phoneme"));
    EXPECT_EQ(data.GetProperties().GetPropertyString(wxS("Voice rate")), wxS("slow"));
    EXPECT_EQ(data.GetProperties().GetPropertyString(wxS("Alias")), wxString());

    data.Clear();
    data.CopyFromProperties(props, HTMLPropertyAttribute);
    EXPECT_EQ(wxJoin(data.GetProperties().GetPropertyNames(), '|'), wxS("Phoneme"));
    EXPECT_EQ(wxJoin(data.GetPropertyGroups(), '|'), wxS("speech*"));
}
