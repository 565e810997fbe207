// Shared by the table functions of RichTextUtilities: the grid check that
// every one of them makes before touching a table, and table cloning.
#pragma once

#include <memory>

class wxRichTextTable;

namespace rttables
{

/// At least one row and column, and exactly row count x column count cells.
bool GridIsSound(const wxRichTextTable* table);

/// A clone of table as a table, or null.
std::unique_ptr<wxRichTextTable> CloneTable(const wxRichTextTable* table);

} // namespace rttables
