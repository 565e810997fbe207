// Flag values shared across the rich-text object tree: hit-test results and
// options, drawing and layout styles, measuring, style-setting, property and
// insertion flags.
#pragma once

// Hit-test results (bit values) and hit-test option flags.
enum
{
    wxRICHTEXT_HITTEST_NONE = 0x01,                ///< nothing hit
    wxRICHTEXT_HITTEST_BEFORE = 0x02,              ///< left half of the character
    wxRICHTEXT_HITTEST_AFTER = 0x04,               ///< right half of the character
    wxRICHTEXT_HITTEST_ON = 0x08,                  ///< on an object without text
    wxRICHTEXT_HITTEST_OUTSIDE = 0x10,             ///< beside the line's text
    wxRICHTEXT_HITTEST_NO_NESTED_OBJECTS = 0x20,   ///< don't descend into nested boxes
    wxRICHTEXT_HITTEST_NO_FLOATING_OBJECTS = 0x40, ///< ignore floating objects
    wxRICHTEXT_HITTEST_HONOUR_ATOMIC = 0x80        ///< don't test inside atomic boxes
};

// Drawing flags (the style argument of Draw).
enum
{
    wxRICHTEXT_DRAW_IGNORE_CACHE = 0x01, ///< draw whatever the visible rectangle
    wxRICHTEXT_DRAW_SELECTED = 0x02,
    wxRICHTEXT_DRAW_PRINT = 0x04,
    wxRICHTEXT_DRAW_GUIDELINES = 0x08
};

// Layout style flags (the style argument of Layout).
enum
{
    wxRICHTEXT_FIXED_WIDTH = 0x01,
    wxRICHTEXT_FIXED_HEIGHT = 0x02,
    wxRICHTEXT_VARIABLE_WIDTH = 0x04,
    wxRICHTEXT_VARIABLE_HEIGHT = 0x08,
    wxRICHTEXT_LAYOUT_SPECIFIED_RECT = 0x10 ///< the rectangle is only the visible part
};

// Measuring flags of every GetRangeSize.
enum
{
    wxRICHTEXT_FORMATTED = 0x01,
    wxRICHTEXT_UNFORMATTED = 0x02, ///< one unbroken line
    wxRICHTEXT_CACHE_SIZE = 0x04,  ///< store the sizes of whole children
    wxRICHTEXT_HEIGHT_ONLY = 0x08  ///< cached sizes may stand in for measuring
};

// Style-setting flags (SetStyle and the list operations).
enum
{
    wxRICHTEXT_SETSTYLE_NONE = 0x00,
    wxRICHTEXT_SETSTYLE_WITH_UNDO = 0x01,
    wxRICHTEXT_SETSTYLE_OPTIMIZE = 0x02,
    wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY = 0x04,
    wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY = 0x08,
    wxRICHTEXT_SETSTYLE_RENUMBER = 0x10,
    wxRICHTEXT_SETSTYLE_SPECIFY_LEVEL = 0x20,
    wxRICHTEXT_SETSTYLE_RESET = 0x40,
    wxRICHTEXT_SETSTYLE_REMOVE = 0x80
};

// Property-setting flags (SetProperties).
enum
{
    wxRICHTEXT_SETPROPERTIES_NONE = 0x00,
    wxRICHTEXT_SETPROPERTIES_WITH_UNDO = 0x01,
    wxRICHTEXT_SETPROPERTIES_PARAGRAPHS_ONLY = 0x02,
    wxRICHTEXT_SETPROPERTIES_CHARACTERS_ONLY = 0x04,
    wxRICHTEXT_SETPROPERTIES_RESET = 0x08,
    wxRICHTEXT_SETPROPERTIES_REMOVE = 0x10
};

// Insertion flags of the undoable insertions.
enum
{
    wxRICHTEXT_INSERT_NONE = 0x00,
    wxRICHTEXT_INSERT_FLAG_PREVIOUS_PARAGRAPH_STYLE = 0x01,
    wxRICHTEXT_INSERT_FLAG_INTERACTIVE = 0x02
};
