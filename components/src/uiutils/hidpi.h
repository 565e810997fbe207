// High-resolution scaling: the process-wide scaling switches and the factors
// by which window dimensions and bitmaps are scaled.
//
// On GTK the system already lays windows out in device-independent units, so
// window dimensions are never scaled here (Scale returns its argument); only
// bitmaps are made with more pixels on a high-resolution display.
#pragma once

#include <wx/gdicmn.h>

class WXDLLIMPEXP_FWD_CORE wxWindow;

class HiDPI
{
public:
    /// Whether high-resolution handling is on. Off makes every scale factor 1.0.
    static bool UsingScaling() { return sm_usingScaling; }
    static void SetUsingScaling(bool usingScaling) { sm_usingScaling = usingScaling; }

    /// 0 follows the display, 1 always makes plain bitmaps, 2 always makes
    /// double-resolution bitmaps.
    static int GetRetinaBitmapMode() { return sm_retinaBitmapMode; }
    static void SetRetinaBitmapMode(int mode) { sm_retinaBitmapMode = mode; }

    /// The factor by which logical sizes are multiplied to give window pixels:
    /// always 1.0 here, since the system scales windows itself.
    static double GetContentScaleFactorXY(const wxWindow* window = nullptr);

    /// The factor by which bitmaps shown in the window are made: 1.0 with
    /// scaling off or in bitmap mode 1, 2.0 in mode 2, otherwise the content
    /// scale factor of the window, of the application's top window when no
    /// window is given, or of the main screen.
    static double GetBitmapScale(const wxWindow* window = nullptr);

    /// A window dimension in pixels for the window: unchanged here.
    static int Scale(int value, const wxWindow* window = nullptr);

    /// Both dimensions through Scale(int); the default size stays as it is.
    static wxSize Scale(const wxSize& size, const wxWindow* window = nullptr);

private:
    static bool sm_usingScaling;
    static int sm_retinaBitmapMode;
};
