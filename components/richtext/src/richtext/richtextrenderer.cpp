// Run-time class information of the renderer base. Concrete renderers live
// beside it.
#include "richtext/richtextrenderer.h"

wxIMPLEMENT_ABSTRACT_CLASS(wxRichTextRenderer, wxObject);
