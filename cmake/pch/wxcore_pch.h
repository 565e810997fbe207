// Precompiled toolkit headers for components that draw or open windows.
#include "wxbase_pch.h"
#include <wx/wx.h>
#include <wx/image.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
