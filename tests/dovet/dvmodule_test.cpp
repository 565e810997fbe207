// Covers components/src/dovet/dvmodule.cpp
#include "dovet/dvmodule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records what happens to it in a shared journal.
class JournalModule : public dvModule
{
public:
    JournalModule(std::vector<wxString>& journal, const wxString& name, int priority, bool initOk = true)
        : m_journal(journal), m_name(name), m_initOk(initOk)
    {
        SetPriority(priority);
    }
    ~JournalModule() override { m_journal.push_back(m_name + wxS(" deleted")); }

    bool OnInit() override
    {
        m_journal.push_back(m_name + wxS(" init"));
        return m_initOk;
    }
    bool OnInitUI() override { return true; }
    bool OnExit() override
    {
        m_journal.push_back(m_name + wxS(" exit"));
        return true;
    }

    const wxString& Name() const { return m_name; }

private:
    std::vector<wxString>& m_journal;
    wxString m_name;
    bool m_initOk;
};

// Found by RegisterModules through the class registry.
class CreatableModule : public dvModule
{
public:
    bool OnInit() override { return true; }
    bool OnInitUI() override { return true; }
    bool OnExit() override { return true; }

private:
    wxDECLARE_DYNAMIC_CLASS(CreatableModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(CreatableModule, dvModule);

std::vector<wxString> Names(const dvModuleList& modules)
{
    std::vector<wxString> names;
    for (dvModule* module : modules)
    {
        auto* journal = dynamic_cast<JournalModule*>(module);
        names.push_back(journal ? journal->Name() : wxString(module->GetClassInfo()->GetClassName()));
    }
    return names;
}

class DvModuleTest : public ::testing::Test
{
protected:
    void TearDown() override { dvModule::CleanUpModules(); }
    std::vector<wxString> journal;
};

TEST_F(DvModuleTest, HigherPriorityFirstAndNewestFirstAmongEquals)
{
    ASSERT_TRUE(dvModule::GetModules().empty());
    auto* first = new JournalModule(journal, wxS("first50"), 50);
    auto* high = new JournalModule(journal, wxS("high70"), 70);
    auto* second = new JournalModule(journal, wxS("second50"), 50);
    dvModule::RegisterModule(first);
    dvModule::RegisterModule(high);
    dvModule::RegisterModule(second);
    dvModule::RegisterModule(first); // already listed: keeps its place
    EXPECT_EQ(Names(dvModule::GetModules()),
              (std::vector<wxString>{wxS("high70"), wxS("second50"), wxS("first50")}));

    // Deleted by hand, a module leaves no dangling entry.
    delete second;
    EXPECT_EQ(Names(dvModule::GetModules()), (std::vector<wxString>{wxS("high70"), wxS("first50")}));
    EXPECT_FALSE(dvModule::UnregisterModule(second));
    EXPECT_TRUE(dvModule::UnregisterModule(first));
    delete first;
}

TEST_F(DvModuleTest, FailingInitRollsBackTheEarlierModulesNearestFirst)
{
    for (int i = 1; i <= 4; ++i)
        dvModule::RegisterModule(new JournalModule(journal, wxString::Format(wxS("m%d"), i), 100 - i, i != 3));
    EXPECT_FALSE(dvModule::InitializeModules());
    EXPECT_EQ(journal, (std::vector<wxString>{wxS("m1 init"), wxS("m2 init"), wxS("m3 init"), wxS("m2 exit"),
                                             wxS("m1 exit")}));
}

TEST_F(DvModuleTest, CleanUpExitsEveryModuleThenDeletesThem)
{
    dvModule::RegisterModule(new JournalModule(journal, wxS("a"), 60));
    dvModule::RegisterModule(new JournalModule(journal, wxS("b"), 40));
    EXPECT_TRUE(dvModule::InitializeModules());
    journal.clear();
    dvModule::CleanUpModules();
    EXPECT_EQ(journal, (std::vector<wxString>{wxS("a exit"), wxS("b exit"), wxS("a deleted"), wxS("b deleted")}));
    EXPECT_TRUE(dvModule::GetModules().empty());
}

TEST_F(DvModuleTest, FindModuleMatchesDerivedClassesAndRegisterModulesCreatesByName)
{
    EXPECT_EQ(dvModule::FindModule(wxCLASSINFO(dvModule)), nullptr);
    dvModule::RegisterModules();
    dvModule* created = dvModule::FindModule(wxCLASSINFO(CreatableModule));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(dvModule::FindModule(wxCLASSINFO(dvModule)), created); // the base finds the first derived one
    EXPECT_EQ(created->GetPriority(), 50);

    // The base class answers every hook with its default.
    EXPECT_TRUE(created->OnProjectOpenPre(nullptr, wxS("x")));
    EXPECT_FALSE(created->ProjectRecogniseAttribute(nullptr, wxVariant(1L, wxS("x"))));
    EXPECT_FALSE(created->OnFileReadOnly(nullptr, wxS("x")));
    EXPECT_TRUE(created->OnChangeReadOnly(nullptr, true));
}

} // namespace
