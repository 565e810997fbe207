// Covers components/src/richtextutils/richtexteditorcustomfunctionality.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtexteditorcustomfunctionality.h"

namespace {

// Answers a fixed set of settings and records its deletion.
class FakeFunctionality : public wxRichTextEditorCustomFunctionality
{
public:
    explicit FakeFunctionality(bool* deleted) : m_deleted(deleted) {}
    ~FakeFunctionality() override { *m_deleted = true; }

    wxVariant GetProperty(const wxString& name) const override
    {
        if (name == wxS("ExternalImageFolder"))
            return wxVariant(wxS("/images"));
        if (name == wxS("SaveToExternalSVG"))
            return wxVariant(true);
        if (name == wxS("BitmapQuality"))
            return wxVariant(85L);
        if (name == wxS("Scale"))
            return wxVariant(1.5);
        return wxVariant();
    }

private:
    bool* m_deleted;
};

TEST(RichTextEditorCustomFunctionality, TypedSettingsGiveDefaultsForOtherTypes)
{
    bool deleted = false;
    FakeFunctionality fake(&deleted);
    EXPECT_EQ(wxS("/images"), fake.GetPropertyString(wxS("ExternalImageFolder")));
    EXPECT_EQ(0, fake.GetPropertyInt(wxS("ExternalImageFolder"))) << "a string is not a number";
    EXPECT_TRUE(fake.GetPropertyBool(wxS("SaveToExternalSVG")));
    EXPECT_FALSE(fake.GetPropertyBool(wxS("BitmapQuality")));
    EXPECT_EQ(85, fake.GetPropertyInt(wxS("BitmapQuality")));
    EXPECT_EQ("", fake.GetPropertyString(wxS("BitmapQuality")));
    EXPECT_DOUBLE_EQ(1.5, fake.GetPropertyDouble(wxS("Scale")));
    EXPECT_DOUBLE_EQ(0.0, fake.GetPropertyDouble(wxS("BitmapQuality")));
    EXPECT_EQ(0, fake.GetPropertyInt(wxS("Unknown")));

    wxString error;
    EXPECT_FALSE(fake.HasSVGToPNGConversionCapability());
    EXPECT_FALSE(fake.ConvertSVGToPNG(wxS("a.svg"), wxS("a.png"), wxSize(10, 10), nullptr, error));
}

TEST(RichTextEditorCustomFunctionality, ModuleDeletesTheInstalledInstance)
{
    EXPECT_NE(nullptr, wxClassInfo::FindClass(wxS("wxRichTextEditorCustomFunctionalityModule")));
    wxRichTextEditorCustomFunctionalityModule module;
    EXPECT_TRUE(module.Init());
    module.Exit(); // nothing installed: nothing to do
    EXPECT_EQ(nullptr, wxRichTextEditorCustomFunctionality::Get());

    bool deleted = false;
    wxRichTextEditorCustomFunctionality::Set(new FakeFunctionality(&deleted));
    ASSERT_NE(nullptr, wxRichTextEditorCustomFunctionality::Get());
    EXPECT_EQ(85, wxRichTextEditorCustomFunctionality::Get()->GetPropertyInt(wxS("BitmapQuality")));
    module.Exit();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(nullptr, wxRichTextEditorCustomFunctionality::Get());
}

} // namespace
