// High-resolution scaling switches and factors.
#include "uiutils/hidpi.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/window.h>

#include <cmath>

bool HiDPI::sm_usingScaling = true;
int HiDPI::sm_retinaBitmapMode = 0;

double HiDPI::GetContentScaleFactorXY(const wxWindow* WXUNUSED(window))
{
    // GTK lays windows out in device-independent units and draws them at the
    // display's density itself: our own dimensions need no scaling.
    return 1.0;
}

double HiDPI::GetBitmapScale(const wxWindow* window)
{
    if (!UsingScaling())
        return 1.0;
    if (sm_retinaBitmapMode == 1)
        return 1.0;
    if (sm_retinaBitmapMode == 2)
        return 2.0;

    if (window)
        return window->GetContentScaleFactor();
    if (wxTheApp && wxTheApp->GetTopWindow())
        return wxTheApp->GetTopWindow()->GetContentScaleFactor();
    if (wxDisplay::GetCount() > 0)
        return wxDisplay(0u).GetScaleFactor();
    return 1.0;
}

int HiDPI::Scale(int value, const wxWindow* window)
{
    return static_cast<int>(std::lround(value * GetContentScaleFactorXY(window)));
}

wxSize HiDPI::Scale(const wxSize& size, const wxWindow* window)
{
    if (size == wxDefaultSize)
        return size;
    return wxSize(Scale(size.x, window), Scale(size.y, window));
}
