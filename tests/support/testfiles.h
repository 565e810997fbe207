// Small file helpers for tests: whole files as bytes, permission bits and
// folder listings.
#pragma once

#include <wx/string.h>

#include <set>
#include <string>

namespace kovel::test {

/// The bytes of a file; "<missing>" when it cannot be opened, so that a
/// missing file never passes for an expected empty one.
std::string ReadFileBytes(const wxString& path);

/// Writes @a bytes as the whole file; false when it could not be written.
bool WriteFileBytes(const wxString& path, const std::string& bytes);

/// The permission bits of a file or folder (mode & 07777), -1 when missing.
int ModeOf(const wxString& path);

/// The names of every entry of a folder, hidden ones included, without
/// following links: shows stray temporary files.
std::set<wxString> FolderEntries(const wxString& folder);

} // namespace kovel::test
