// Covers components/src/datautils/stringtablepanel.cpp
#include "datautils/stringtablepanel.h"

#include "datautils/stringtable.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <vector>

namespace {

std::vector<wxTextCtrl*> Fields(wxWindow* panel)
{
    std::vector<wxTextCtrl*> fields;
    for (wxWindow* child : panel->GetChildren())
        if (auto* field = dynamic_cast<wxTextCtrl*>(child))
            fields.push_back(field);
    return fields;
}

std::vector<wxString> Labels(wxWindow* panel)
{
    std::vector<wxString> labels;
    for (wxWindow* child : panel->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child))
            labels.push_back(label->GetLabel());
    return labels;
}

class StringTablePanelTest : public testing::Test
{
protected:
    void SetUp() override { m_frame = new wxFrame(nullptr, wxID_ANY, wxS("String tables")); }
    void TearDown() override { m_frame->Destroy(); }

    wxFrame* m_frame = nullptr;
};

TEST_F(StringTablePanelTest, ShowsOneLabelledFieldPerEntryAndTransfersValues)
{
    wxStringTable table(wxS("Headings"));
    table.AddString(wxS("Contents"), wxS("Inhalt"));
    table.AddString(wxS("Index"), wxS(""));

    auto* panel = new wxStringTablePanel(&table, m_frame);
    EXPECT_EQ(panel->GetName(), wxS("panel"));
    EXPECT_EQ(panel->GetTable(), &table);
    EXPECT_EQ(Labels(panel), (std::vector<wxString>{wxS("Contents"), wxS("Index")}));

    const std::vector<wxTextCtrl*> fields = Fields(panel);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0]->GetValue(), wxS("Inhalt"));
    EXPECT_EQ(fields[1]->GetValue(), wxS(""));

    fields[1]->ChangeValue(wxS("Register"));
    ASSERT_TRUE(panel->TransferDataFromWindow());
    EXPECT_EQ(table.GetString(wxS("Index")), wxS("Register"));
    EXPECT_EQ(table.GetString(wxS("Contents")), wxS("Inhalt"));
}

TEST_F(StringTablePanelTest, RebuildingShowsOnlyTheNewTable)
{
    auto table = std::make_unique<wxStringTable>(wxS("Old"));
    table->AddString(wxS("a"), wxS("1"));
    table->AddString(wxS("b"), wxS("2"));
    auto* panel = new wxStringTablePanel(table.get(), m_frame);

    wxStringTable other(wxS("New"));
    other.AddString(wxS("c"), wxS("3"));
    panel->RebuildTable(&other);
    // Before the fix the old fields stayed, bound to the old table, which a
    // later transfer would write into after it was gone.
    table.reset();
    EXPECT_EQ(panel->GetTable(), &other);
    EXPECT_EQ(Labels(panel), (std::vector<wxString>{wxS("c")}));
    ASSERT_TRUE(panel->TransferDataToWindow());
    ASSERT_EQ(Fields(panel).size(), 1u);
    EXPECT_EQ(Fields(panel)[0]->GetValue(), wxS("3"));
    ASSERT_TRUE(panel->TransferDataFromWindow());

    // No table or an empty one: no fields.
    wxStringTable empty;
    panel->RebuildTable(&empty);
    EXPECT_TRUE(Fields(panel).empty());
}

TEST_F(StringTablePanelTest, CreatableByNameWithoutATable)
{
    wxObject* object = wxCreateDynamicObject(wxS("wxStringTablePanel"));
    ASSERT_NE(object, nullptr);
    auto* panel = dynamic_cast<wxStringTablePanel*>(object);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTable(), nullptr);
    ASSERT_TRUE(panel->Create(nullptr, m_frame));
    EXPECT_TRUE(Fields(panel).empty());
    panel->ShowTable();
}

} // namespace
