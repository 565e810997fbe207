// Covers components/src/dovet/dvvalconfig.cpp
#include "dovet/dvvalconfig.h"

#include "testfiles.h"
#include "testlog.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using kovel::test::TempDir;
using kovel::test::WriteFileBytes;

const wxString kKey = wxS("EpubImport/Option");

// One control class bound with one kind: how to make it, how to read what it
// shows as text, and one user edit with the text that edit must store.
struct ControlCase
{
    const char* name;
    int kind;
    std::function<wxWindow*(wxWindow* parent)> make;
    std::function<wxString(wxWindow*)> shown;
    const char* stored;  // the key's text before the transfer to the window
    const char* expectShown;
    std::function<void(wxWindow*)> edit;
    const char* expectStored;  // the key's text after the transfer back
};

wxArrayString Items()
{
    wxArrayString items;
    items.Add(wxS("alpha"));
    items.Add(wxS("beta"));
    items.Add(wxS("gamma"));
    return items;
}

wxString Number(long n)
{
    return wxString::Format("%ld", n);
}

template <class Control>
Control* As(wxWindow* window)
{
    return static_cast<Control*>(window);
}

wxString CheckedText(bool checked)
{
    return checked ? wxS("checked") : wxS("unchecked");
}

std::vector<ControlCase> ControlCases()
{
    return {
        {"check box, bool", wxCONFIG_VALIDATOR_BOOL,
         [](wxWindow* p) { return new wxCheckBox(p, wxID_ANY, wxS("Cover")); },
         [](wxWindow* w) { return CheckedText(As<wxCheckBox>(w)->GetValue()); }, "1", "checked",
         [](wxWindow* w) { As<wxCheckBox>(w)->SetValue(false); }, "0"},
        // The bound button comes second in its group, so it starts unchecked:
        // GTK cannot uncheck a radio button directly, only check another.
        {"radio button, bool", wxCONFIG_VALIDATOR_BOOL,
         [](wxWindow* p) {
             new wxRadioButton(p, wxID_ANY, wxS("Off"), wxDefaultPosition, wxDefaultSize,
                               wxRB_GROUP);
             return new wxRadioButton(p, wxID_ANY, wxS("On"));
         },
         [](wxWindow* w) { return CheckedText(As<wxRadioButton>(w)->GetValue()); }, "1",
         "checked",
         [](wxWindow* w) {
             As<wxRadioButton>(w->GetParent()->GetChildren()[0])->SetValue(true);
         },
         "0"},
        {"gauge, long", wxCONFIG_VALIDATOR_LONG,
         [](wxWindow* p) { return new wxGauge(p, wxID_ANY, 100); },
         [](wxWindow* w) { return Number(As<wxGauge>(w)->GetValue()); }, "40", "40",
         [](wxWindow* w) { As<wxGauge>(w)->SetValue(70); }, "70"},
        {"radio box, long", wxCONFIG_VALIDATOR_LONG,
         [](wxWindow* p) {
             return new wxRadioBox(p, wxID_ANY, wxS("Size"), wxDefaultPosition, wxDefaultSize,
                                   Items());
         },
         [](wxWindow* w) { return Number(As<wxRadioBox>(w)->GetSelection()); }, "2", "2",
         [](wxWindow* w) { As<wxRadioBox>(w)->SetSelection(1); }, "1"},
        {"scroll bar, long", wxCONFIG_VALIDATOR_LONG,
         [](wxWindow* p) {
             auto* bar = new wxScrollBar(p, wxID_ANY);
             bar->SetScrollbar(0, 10, 100, 10);
             return bar;
         },
         [](wxWindow* w) { return Number(As<wxScrollBar>(w)->GetThumbPosition()); }, "30", "30",
         [](wxWindow* w) { As<wxScrollBar>(w)->SetThumbPosition(55); }, "55"},
        {"spin control, long", wxCONFIG_VALIDATOR_LONG,
         [](wxWindow* p) {
             return new wxSpinCtrl(p, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxSP_ARROW_KEYS, -10, 100, 5);
         },
         [](wxWindow* w) { return Number(As<wxSpinCtrl>(w)->GetValue()); }, "-3", "-3",
         [](wxWindow* w) { As<wxSpinCtrl>(w)->SetValue(42); }, "42"},
        {"spin button, long", wxCONFIG_VALIDATOR_LONG,
         [](wxWindow* p) {
             auto* spin = new wxSpinButton(p, wxID_ANY);
             spin->SetRange(0, 100);
             return spin;
         },
         [](wxWindow* w) { return Number(As<wxSpinButton>(w)->GetValue()); }, "12", "12",
         [](wxWindow* w) { As<wxSpinButton>(w)->SetValue(99); }, "99"},
        {"slider, long", wxCONFIG_VALIDATOR_LONG,
         [](wxWindow* p) { return new wxSlider(p, wxID_ANY, 0, 0, 50); },
         [](wxWindow* w) { return Number(As<wxSlider>(w)->GetValue()); }, "25", "25",
         [](wxWindow* w) { As<wxSlider>(w)->SetValue(3); }, "3"},
        {"button, string", wxCONFIG_VALIDATOR_STRING,
         [](wxWindow* p) { return new wxButton(p, wxID_ANY, wxS("Old")); },
         [](wxWindow* w) { return As<wxButton>(w)->GetLabel(); }, "Browse", "Browse",
         [](wxWindow* w) { As<wxButton>(w)->SetLabel(wxS("Choose")); }, "Choose"},
        {"combo box, long", wxCONFIG_VALIDATOR_LONG,
         [](wxWindow* p) {
             return new wxComboBox(p, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   Items());
         },
         [](wxWindow* w) { return Number(As<wxComboBox>(w)->GetSelection()); }, "1", "1",
         [](wxWindow* w) { As<wxComboBox>(w)->SetSelection(2); }, "2"},
        {"combo box, string", wxCONFIG_VALIDATOR_STRING,
         [](wxWindow* p) {
             return new wxComboBox(p, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   Items());
         },
         [](wxWindow* w) {
             auto* combo = As<wxComboBox>(w);
             return combo->GetValue() + wxS("@") + Number(combo->GetSelection());
         },
         "beta", "beta@1", [](wxWindow* w) { As<wxComboBox>(w)->SetValue(wxS("typed")); },
         "typed"},
        {"choice, long", wxCONFIG_VALIDATOR_LONG,
         [](wxWindow* p) {
             return new wxChoice(p, wxID_ANY, wxDefaultPosition, wxDefaultSize, Items());
         },
         [](wxWindow* w) { return Number(As<wxChoice>(w)->GetSelection()); }, "2", "2",
         [](wxWindow* w) { As<wxChoice>(w)->SetSelection(0); }, "0"},
        {"choice, string", wxCONFIG_VALIDATOR_STRING,
         [](wxWindow* p) {
             return new wxChoice(p, wxID_ANY, wxDefaultPosition, wxDefaultSize, Items());
         },
         [](wxWindow* w) { return As<wxChoice>(w)->GetStringSelection(); }, "gamma", "gamma",
         [](wxWindow* w) { As<wxChoice>(w)->SetSelection(1); }, "beta"},
        {"static text, string", wxCONFIG_VALIDATOR_STRING,
         [](wxWindow* p) { return new wxStaticText(p, wxID_ANY, wxS("old")); },
         [](wxWindow* w) { return As<wxStaticText>(w)->GetLabel(); }, "Stored label",
         "Stored label", [](wxWindow* w) { As<wxStaticText>(w)->SetLabel(wxS("New")); }, "New"},
        {"text control, long", wxCONFIG_VALIDATOR_LONG,
         [](wxWindow* p) { return new wxTextCtrl(p, wxID_ANY); },
         [](wxWindow* w) { return As<wxTextCtrl>(w)->GetValue(); }, "-17", "-17",
         [](wxWindow* w) { As<wxTextCtrl>(w)->SetValue(wxS(" 34 pages")); }, "34"},
        {"text control, string", wxCONFIG_VALIDATOR_STRING,
         [](wxWindow* p) { return new wxTextCtrl(p, wxID_ANY); },
         [](wxWindow* w) { return As<wxTextCtrl>(w)->GetValue(); }, "Ünïcode text",
         "Ünïcode text",
         [](wxWindow* w) { As<wxTextCtrl>(w)->SetValue(wxString::FromUTF8("Ça va")); },
         "Ça va"},
    };
}

// A panel on a real frame with a configuration in a file of a fresh folder.
// Transfers go through the panel, as a dialog's own transfer does.
class ConfigValidatorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("Options"));
        m_panel = new wxPanel(m_frame);
        OpenConfig();
    }
    void TearDown() override { m_frame->Destroy(); }

    void OpenConfig()
    {
        m_config = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString,
                                                  m_dir.File(wxS("settings.cnf")), wxEmptyString,
                                                  wxCONFIG_USE_LOCAL_FILE);
    }
    // Writes the file and reads it back in a new configuration object, so that
    // what a test sees is what a later run of the program would see.
    void ReopenConfig()
    {
        ASSERT_TRUE(m_config->Flush());
        OpenConfig();
    }
    // Starts from a settings file written by hand, as a user might edit it.
    void UseSettingsFile(const std::string& text)
    {
        ASSERT_TRUE(WriteFileBytes(m_dir.File(wxS("settings.cnf")), text));
        OpenConfig();
    }
    wxString Stored(const wxString& key = kKey) const
    {
        return m_config->Read(key, wxS("<missing>"));
    }
    void Bind(wxWindow* control, int kind, const wxString& key = kKey)
    {
        control->SetValidator(wxConfigValidator(key, kind, m_config.get()));
    }

    TempDir m_dir;
    std::unique_ptr<wxFileConfig> m_config;
    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
};

TEST_F(ConfigValidatorTest, EachControlShowsTheStoredValueAndStoresTheEditedOne)
{
    for (const ControlCase& c : ControlCases())
    {
        SCOPED_TRACE(c.name);
        m_panel->DestroyChildren();
        m_config->DeleteAll();
        ASSERT_TRUE(m_config->Write(kKey, wxString::FromUTF8(c.stored)));
        ReopenConfig();

        wxWindow* control = c.make(m_panel);
        Bind(control, c.kind);
        ASSERT_TRUE(m_panel->TransferDataToWindow());
        EXPECT_EQ(c.shown(control), wxString::FromUTF8(c.expectShown));

        c.edit(control);
        ASSERT_TRUE(m_panel->TransferDataFromWindow());
        ReopenConfig();
        EXPECT_EQ(Stored(), wxString::FromUTF8(c.expectStored));
    }
}

TEST_F(ConfigValidatorTest, MissingKeyGivesFalseZeroOrEmptyText)
{
    auto* box = new wxCheckBox(m_panel, wxID_ANY, wxS("Cover"));
    box->SetValue(true);
    Bind(box, wxCONFIG_VALIDATOR_BOOL, wxS("Missing/Bool"));
    auto* gauge = new wxGauge(m_panel, wxID_ANY, 100);
    gauge->SetValue(60);
    Bind(gauge, wxCONFIG_VALIDATOR_LONG, wxS("Missing/Gauge"));
    auto* number = new wxTextCtrl(m_panel, wxID_ANY, wxS("9"));
    Bind(number, wxCONFIG_VALIDATOR_LONG, wxS("Missing/Number"));
    auto* text = new wxTextCtrl(m_panel, wxID_ANY, wxS("old"));
    Bind(text, wxCONFIG_VALIDATOR_STRING, wxS("Missing/Text"));
    auto* button = new wxButton(m_panel, wxID_ANY, wxS("Label"));
    Bind(button, wxCONFIG_VALIDATOR_STRING, wxS("Missing/Button"));
    auto* combo = new wxComboBox(m_panel, wxID_ANY, wxS("beta"), wxDefaultPosition,
                                 wxDefaultSize, Items());
    Bind(combo, wxCONFIG_VALIDATOR_STRING, wxS("Missing/Combo"));
    auto* choice = new wxChoice(m_panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, Items());
    choice->SetSelection(1);
    Bind(choice, wxCONFIG_VALIDATOR_STRING, wxS("Missing/Choice"));

    ASSERT_TRUE(m_panel->TransferDataToWindow());
    EXPECT_FALSE(box->GetValue());
    EXPECT_EQ(gauge->GetValue(), 0);
    EXPECT_EQ(number->GetValue(), wxS("0"));
    EXPECT_EQ(text->GetValue(), wxS(""));
    EXPECT_EQ(button->GetLabel(), wxS(""));
    EXPECT_EQ(combo->GetValue(), wxS(""));
    // No item is called "", so the choice keeps what it showed.
    EXPECT_EQ(choice->GetSelection(), 1);
    // Reading records no defaults in the file.
    EXPECT_EQ(Stored(wxS("Missing/Bool")), wxS("<missing>"));
    EXPECT_EQ(Stored(wxS("Missing/Text")), wxS("<missing>"));
}

// Values a user could leave in an edited settings file. None may crash or
// trip an assertion; each control shows its default or the nearest value it
// can show.
TEST_F(ConfigValidatorTest, UnreadableOrOutOfRangeValuesGiveDefaults)
{
    UseSettingsFile("[Bad]\n"
                    "Word=abc\n"
                    "Trailing=12abc\n"
                    "Huge=99999999999999\n"
                    "Negative=-5\n"
                    "Seven=7\n"
                    "Yes=yes\n");

    auto* box = new wxCheckBox(m_panel, wxID_ANY, wxS("Cover"));
    box->SetValue(true);
    Bind(box, wxCONFIG_VALIDATOR_BOOL, wxS("Bad/Yes"));
    auto* word = new wxTextCtrl(m_panel, wxID_ANY, wxS("9"));
    Bind(word, wxCONFIG_VALIDATOR_LONG, wxS("Bad/Word"));
    auto* trailing = new wxTextCtrl(m_panel, wxID_ANY, wxS("9"));
    Bind(trailing, wxCONFIG_VALIDATOR_LONG, wxS("Bad/Trailing"));
    auto* gauge = new wxGauge(m_panel, wxID_ANY, 100);
    Bind(gauge, wxCONFIG_VALIDATOR_LONG, wxS("Bad/Huge"));
    auto* spin = new wxSpinCtrl(m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxDefaultSize, wxSP_ARROW_KEYS, 1, 10, 5);
    Bind(spin, wxCONFIG_VALIDATOR_LONG, wxS("Bad/Negative"));
    auto* slider = new wxSlider(m_panel, wxID_ANY, 2, 0, 50);
    Bind(slider, wxCONFIG_VALIDATOR_LONG, wxS("Bad/Huge"));
    auto* radioBox = new wxRadioBox(m_panel, wxID_ANY, wxS("Size"), wxDefaultPosition,
                                    wxDefaultSize, Items());
    radioBox->SetSelection(1);
    Bind(radioBox, wxCONFIG_VALIDATOR_LONG, wxS("Bad/Seven"));
    auto* choice = new wxChoice(m_panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, Items());
    choice->SetSelection(2);
    Bind(choice, wxCONFIG_VALIDATOR_LONG, wxS("Bad/Negative"));
    auto* combo = new wxComboBox(m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 wxDefaultSize, Items());
    combo->SetSelection(0);
    Bind(combo, wxCONFIG_VALIDATOR_LONG, wxS("Bad/Seven"));
    auto* radio = new wxCheckBox(m_panel, wxID_ANY, wxS("Truncated"));
    radio->SetValue(true);
    // 99999999999999 truncated to 32 bits is not 1, but no truncation may
    // make a huge number stand for a small one.
    radio->SetValidator(wxConfigValidator(wxS("Bad/Huge"), wxCONFIG_VALIDATOR_RADIO,
                                          static_cast<int>(99999999999999 & 0xffffffff),
                                          m_config.get()));

    ASSERT_TRUE(m_panel->TransferDataToWindow());
    EXPECT_FALSE(box->GetValue());
    EXPECT_EQ(word->GetValue(), wxS("0"));
    EXPECT_EQ(trailing->GetValue(), wxS("0"));
    EXPECT_EQ(gauge->GetValue(), 100);
    EXPECT_EQ(spin->GetValue(), 1);
    EXPECT_EQ(slider->GetValue(), 50);
    EXPECT_EQ(radioBox->GetSelection(), 1);
    EXPECT_EQ(choice->GetSelection(), 2);
    EXPECT_EQ(combo->GetSelection(), 0);
    EXPECT_FALSE(radio->GetValue());
}

TEST_F(ConfigValidatorTest, TextControlStoresOnlyALeadingDecimalInteger)
{
    struct Case
    {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {{"42", "42"},  {"  -8 px", "-8"}, {"+5", "5"},
                          {"pages", "0"}, {"", "0"},         {"0x1F", "0"}};
    auto* text = new wxTextCtrl(m_panel, wxID_ANY);
    Bind(text, wxCONFIG_VALIDATOR_LONG);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        text->SetValue(wxString::FromUTF8(c.typed));
        ASSERT_TRUE(m_panel->TransferDataFromWindow());
        EXPECT_EQ(Stored(), wxString::FromUTF8(c.stored));
    }
}

TEST_F(ConfigValidatorTest, RadioGroupShowsAndStoresTheNumberOfTheCheckedButton)
{
    std::vector<wxRadioButton*> buttons;
    for (int value = 0; value < 3; ++value)
    {
        buttons.push_back(new wxRadioButton(m_panel, wxID_ANY, Number(value), wxDefaultPosition,
                                            wxDefaultSize, value == 0 ? wxRB_GROUP : 0));
        buttons.back()->SetValidator(
            wxConfigValidator(kKey, wxCONFIG_VALIDATOR_RADIO, value, m_config.get()));
    }

    ASSERT_TRUE(m_panel->TransferDataToWindow());
    EXPECT_TRUE(buttons[0]->GetValue()) << "a missing key reads as 0";

    ASSERT_TRUE(m_config->Write(kKey, 2L));
    ASSERT_TRUE(m_panel->TransferDataToWindow());
    EXPECT_FALSE(buttons[0]->GetValue());
    EXPECT_FALSE(buttons[1]->GetValue());
    EXPECT_TRUE(buttons[2]->GetValue());

    buttons[1]->SetValue(true);
    ASSERT_TRUE(m_panel->TransferDataFromWindow());
    ReopenConfig();
    EXPECT_EQ(Stored(), wxS("1"));
}

TEST_F(ConfigValidatorTest, UncheckedRadioKindWritesNothing)
{
    auto* box = new wxCheckBox(m_panel, wxID_ANY, wxS("Fourth"));
    box->SetValidator(wxConfigValidator(kKey, wxCONFIG_VALIDATOR_RADIO, 4, m_config.get()));
    ASSERT_TRUE(m_config->Write(kKey, 3L));

    box->SetValue(false);
    EXPECT_TRUE(box->GetValidator()->TransferFromWindow());
    EXPECT_EQ(Stored(), wxS("3"));

    box->SetValue(true);
    EXPECT_TRUE(box->GetValidator()->TransferFromWindow());
    EXPECT_EQ(Stored(), wxS("4"));
}

TEST_F(ConfigValidatorTest, UnsupportedPairingsFailAndStopTheTransfer)
{
    struct Case
    {
        const char* name;
        int kind;
        std::function<wxWindow*(wxWindow*)> make;
    };
    const Case cases[] = {
        {"check box as long", wxCONFIG_VALIDATOR_LONG,
         [](wxWindow* p) { return new wxCheckBox(p, wxID_ANY, wxS("x")); }},
        {"text control as bool", wxCONFIG_VALIDATOR_BOOL,
         [](wxWindow* p) { return new wxTextCtrl(p, wxID_ANY); }},
        {"choice as radio", wxCONFIG_VALIDATOR_RADIO,
         [](wxWindow* p) {
             return new wxChoice(p, wxID_ANY, wxDefaultPosition, wxDefaultSize, Items());
         }},
        {"gauge as string", wxCONFIG_VALIDATOR_STRING,
         [](wxWindow* p) { return new wxGauge(p, wxID_ANY, 10); }},
        {"unknown kind 4", 4, [](wxWindow* p) { return new wxTextCtrl(p, wxID_ANY); }},
        {"list box, no row of its own", wxCONFIG_VALIDATOR_LONG,
         [](wxWindow* p) {
             return new wxListBox(p, wxID_ANY, wxDefaultPosition, wxDefaultSize, Items());
         }},
    };
    ASSERT_TRUE(m_config->Write(kKey, wxS("1")));
    kovel::test::CapturedLog log;  // the toolkit warns of each failed transfer
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_panel->DestroyChildren();
        Bind(c.make(m_panel), c.kind);
        EXPECT_FALSE(m_panel->TransferDataToWindow());
        EXPECT_FALSE(m_panel->TransferDataFromWindow());
        EXPECT_EQ(Stored(), wxS("1"));
    }
}

TEST_F(ConfigValidatorTest, ValidatorWithoutWindowOrConfigurationMovesNothing)
{
    wxConfigValidator unbound(kKey, wxCONFIG_VALIDATOR_STRING, m_config.get());
    EXPECT_FALSE(unbound.TransferToWindow());
    EXPECT_FALSE(unbound.TransferFromWindow());

    auto* text = new wxTextCtrl(m_panel, wxID_ANY, wxS("kept"));
    text->SetValidator(wxConfigValidator(kKey, wxCONFIG_VALIDATOR_STRING, nullptr));
    kovel::test::CapturedLog log;
    EXPECT_FALSE(m_panel->TransferDataToWindow());
    EXPECT_EQ(text->GetValue(), wxS("kept"));
    EXPECT_TRUE(m_panel->Validate());
}

TEST_F(ConfigValidatorTest, CopiesCarryEveryFieldAndInitializeClearsThem)
{
    wxConfigValidator original(kKey, wxCONFIG_VALIDATOR_RADIO, 7, m_config.get());
    auto* box = new wxCheckBox(m_panel, wxID_ANY, wxS("x"));
    box->SetValidator(original);

    auto* clone = dynamic_cast<wxConfigValidator*>(box->GetValidator());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetKey(), kKey);
    EXPECT_EQ(clone->GetKind(), wxCONFIG_VALIDATOR_RADIO);
    EXPECT_EQ(clone->GetRadioValue(), 7);
    EXPECT_EQ(clone->GetConfig(), m_config.get());
    EXPECT_EQ(clone->GetWindow(), box);

    std::unique_ptr<wxObject> second(clone->Clone());
    EXPECT_EQ(static_cast<wxConfigValidator*>(second.get())->GetWindow(), box);

    clone->Initialize();
    EXPECT_EQ(clone->GetKey(), wxS(""));
    EXPECT_EQ(clone->GetKind(), 0);
    EXPECT_EQ(clone->GetRadioValue(), 0);
    EXPECT_EQ(clone->GetConfig(), nullptr);

    const wxClassInfo* info = wxCLASSINFO(wxConfigValidator);
    EXPECT_EQ(wxString(info->GetClassName()), wxS("wxConfigValidator"));
    EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxValidator)));
    EXPECT_FALSE(info->IsDynamic()) << "registered without a creation function";
}

} // namespace
