// Covers components/src/uiutils/hidpi.cpp
#include "uiutils/hidpi.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

namespace {

// Restores the process-wide scaling switches a test changes.
class HiDPITest : public testing::Test
{
protected:
    void TearDown() override
    {
        HiDPI::SetUsingScaling(m_usingScaling);
        HiDPI::SetRetinaBitmapMode(m_mode);
    }

    bool m_usingScaling = HiDPI::UsingScaling();
    int m_mode = HiDPI::GetRetinaBitmapMode();
};

} // namespace

TEST_F(HiDPITest, WindowDimensionsAreNotScaled)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, wxS("scale"));
    EXPECT_DOUBLE_EQ(1.0, HiDPI::GetContentScaleFactorXY());
    EXPECT_DOUBLE_EQ(1.0, HiDPI::GetContentScaleFactorXY(frame));
    for (int value : {0, 1, 7, -1, 350})
        EXPECT_EQ(value, HiDPI::Scale(value, frame));
    EXPECT_EQ(wxSize(25, 80), HiDPI::Scale(wxSize(25, 80)));
    EXPECT_EQ(wxDefaultSize, HiDPI::Scale(wxDefaultSize, frame));
    frame->Destroy();
}

TEST_F(HiDPITest, BitmapScaleFollowsSwitchesThenTheWindow)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, wxS("scale"));

    HiDPI::SetUsingScaling(true);
    HiDPI::SetRetinaBitmapMode(2);
    EXPECT_DOUBLE_EQ(2.0, HiDPI::GetBitmapScale(frame));
    EXPECT_DOUBLE_EQ(2.0, HiDPI::GetBitmapScale());
    HiDPI::SetRetinaBitmapMode(1);
    EXPECT_DOUBLE_EQ(1.0, HiDPI::GetBitmapScale(frame));

    HiDPI::SetRetinaBitmapMode(0);
    EXPECT_DOUBLE_EQ(frame->GetContentScaleFactor(), HiDPI::GetBitmapScale(frame));
    EXPECT_GE(HiDPI::GetBitmapScale(), 1.0);

    // Off wins over every mode.
    HiDPI::SetUsingScaling(false);
    HiDPI::SetRetinaBitmapMode(2);
    EXPECT_DOUBLE_EQ(1.0, HiDPI::GetBitmapScale(frame));
    EXPECT_FALSE(HiDPI::UsingScaling());

    frame->Destroy();
}
