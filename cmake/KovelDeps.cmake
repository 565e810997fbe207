# Imported targets for the libraries Kovel uses beyond wxWidgets, found
# through pkg-config: PkgConfig::sqlite3, PkgConfig::wxsqlite3 and so on.

find_package(PkgConfig REQUIRED)
pkg_check_modules(sqlite3 REQUIRED IMPORTED_TARGET GLOBAL sqlite3)
pkg_check_modules(wxsqlite3 REQUIRED IMPORTED_TARGET GLOBAL wxsqlite3-3.2)
