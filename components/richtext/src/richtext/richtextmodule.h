// wxRichTextModule: the engine's start-up and shutdown of its class-wide
// state (renderer, file handlers, default tabs, XML element names).
#pragma once

#include <wx/module.h>

/**
    Sets up the engine's class-wide state when the toolkit initialises its
    modules, before any rich text exists, and releases it at exit.

    The toolkit finds modules through their class information, which lives
    in this object file. In a static library the linker keeps the file only
    when something refers to it: the buffer's object file does, and an
    application may also call wxRichTextModuleInit() to make the dependency
    explicit.
*/
class wxRichTextModule : public wxModule
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextModule);

public:
    wxRichTextModule() = default;

    /** Installs the standard renderer, the plain-text and rich-text XML file
        handlers, the paragraphs' default tab stops and the nine XML element
        names. Safe to call again: nothing is registered twice. */
    bool OnInit() override;

    /** Deletes every file handler, drawing handler and field type, empties
        the XML element-name map, the Roman-numeral cache, the default tab
        stops and the control's font-name cache, and removes the renderer. */
    void OnExit() override;
};

/// Keeps the engine's module linked into a program built from the static
/// library; call it once from the application's start-up code. Does nothing
/// else: the toolkit runs the module itself.
void wxRichTextModuleInit();
