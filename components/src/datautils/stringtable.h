// String tables: named, ordered lists of name and value entries, and the
// collections of them that the application and each book project keep.
#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/hashmap.h>
#include <wx/object.h>
#include <wx/string.h>

#include <unordered_map>

class WXDLLIMPEXP_FWD_BASE wxInputStream;
class WXDLLIMPEXP_FWD_BASE wxOutputStream;

/**
    A named table of entries, each a name and a string value, in the order
    they were added. Names are unique within a table and compared exactly
    (case-sensitive). Book text refers to an entry as "%name%".
*/
class wxStringTable : public wxObject
{
public:
    explicit wxStringTable(const wxString& tableName = wxEmptyString);

    /// Replaces the value of a present name in place, or appends the entry.
    void AddString(const wxString& name, const wxString& value);

    /// The same as AddString.
    void SetString(const wxString& name, const wxString& value) { AddString(name, value); }

    /// Replaces the value at the index.
    void SetString(size_t index, const wxString& value);

    /// Renames the entry at the index; callers refuse names already used.
    void SetName(size_t index, const wxString& name);

    /// Removes the entry with that name, if there is one.
    void RemoveString(const wxString& name);

    /// Removes the entry at the index.
    void RemoveString(int index);

    /// The index of the entry (the first one, should a rename have made two
    /// of that name), or wxNOT_FOUND. Takes the same time however large the
    /// table is.
    int FindString(const wxString& name) const;

    /**
        The value of the named entry; the name itself when there is no such
        entry, or when the value is empty and @a useNameIfEmpty is set.
    */
    wxString GetString(const wxString& name, bool useNameIfEmpty = false) const;

    /// The value at the index; its name when the value is empty and @a useNameIfEmpty is set.
    wxString GetString(size_t index, bool useNameIfEmpty = false) const;

    /// The value at the index as stored.
    wxString GetStringRaw(size_t index) const;

    /// The stored value itself, for binding to a control; null for a bad index.
    wxString* GetStringPtr(size_t index);

    /// The name at the index.
    wxString GetName(size_t index) const;

    size_t GetCount() const { return m_names.GetCount(); }

    const wxString& GetTableName() const { return m_tableName; }
    void SetTableName(const wxString& name) { m_tableName = name; }

    /// Whether the table is sorted by name after it is read from a collection stream.
    bool GetSortable() const { return m_sortable; }
    void SetSortable(bool sortable) { m_sortable = sortable; }

    /// Removes all entries; the table name and the sortable flag stay.
    void Clear();

    /// Empties every value; the names stay.
    void ClearValues();

    /**
        Adds the entries of @a other in its order: new names are appended,
        present ones get the other value only when @a overwrite is set.
        Always true.
    */
    bool Merge(const wxStringTable& other, bool overwrite);

    /// Orders the entries by name, by plain character codes. Always true.
    bool Sort();

    /// Same entries in the same order; table names and sortable flags take no part.
    bool operator==(const wxStringTable& other) const;
    bool operator!=(const wxStringTable& other) const { return !(*this == other); }

    /**
        Reads a ".stringtable" file: existing values are emptied, the table
        name is read, then the entries "String0_Name", "String0_Value" and on
        until the first missing name, each set with SetString. False when there
        is no such file.
    */
    bool LoadFile(const wxString& path);

    /// Writes the ".stringtable" form, replacing the file only once it is complete.
    bool SaveFile(const wxString& path) const;

    /**
        Reads delimited text in the named character set: each line holding
        @a separator gives an entry (both sides trimmed); with a separator of
        one line feed, lines pair up as name and value. Existing values are
        emptied first. False when the file cannot be read or the character set
        is unknown.
    */
    bool ImportFile(const wxString& path, const wxString& separator, const wxString& encoding);

    /**
        Writes each entry as name, separator, value and a line end in the
        named character set. False when the character set is unknown, cannot
        hold the text, or the file cannot be written.
    */
    bool ExportFile(const wxString& path, const wxString& separator, const wxString& encoding) const;

private:
    /// Appends an entry whose name is not present yet.
    void Append(const wxString& name, const wxString& value);

    /// Makes the name index again from the names.
    void RebuildIndex();

    wxArrayString m_names;
    wxArrayString m_values;
    wxString m_tableName;
    bool m_sortable;

    /// Each name's index in m_names (its first, where names repeat), so that
    /// adding and reading entries by name don't search the table; kept in
    /// step with m_names by every change. Not part of any stored form.
    std::unordered_map<wxString, size_t, wxStringHash, wxStringEqual> m_indexOfName;
    /// Whether some name occurs more than once (only SetName can do that):
    /// then a rename or removal must look for the name's next occurrence.
    bool m_hasRepeatedNames = false;
};

WX_DECLARE_OBJARRAY(wxStringTable, wxStringTableArray);

/**
    An ordered collection of string tables, stored in the named-value record
    stream: an int32 table count, then per table a block of records ("_name",
    "_sortable", then one string record per entry) closed by the end record.
*/
class wxStringTables : public wxObject
{
public:
    wxStringTables() : m_modified(false) {}
    wxStringTables(const wxStringTables& other);
    wxStringTables& operator=(const wxStringTables& other);

    size_t GetCount() const { return m_tables.GetCount(); }
    wxStringTable* GetTable(size_t index);
    const wxStringTable* GetTable(size_t index) const;

    /// Appends a copy of the table and returns the stored copy.
    wxStringTable* Add(const wxStringTable& table);

    /// Destroys and removes the table at the index; past the end changes nothing. Always true.
    bool Delete(size_t index);

    /// The first table with exactly that name, or null.
    wxStringTable* FindTable(const wxString& name);
    int FindTableIndex(const wxString& name) const;

    wxArrayString GetTableNames() const;

    /// The same tables in the same order; the modified flag takes no part.
    bool operator==(const wxStringTables& other) const;
    bool operator!=(const wxStringTables& other) const { return !(*this == other); }

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    /// Writes the collection stream and clears the modified flag; false when a write fails.
    bool Save(wxOutputStream& stream);

    /**
        Replaces the collection with the one in the stream and clears the
        modified flag. Sortable tables are sorted. A damaged or truncated
        stream, or a negative count, gives false and leaves the collection and
        its modified flag as they were.
    */
    bool Load(wxInputStream& stream);

    /// Saves to a file, replacing it only once the new one is complete.
    bool Save(const wxString& path);

    /// Loads from a file; false when it cannot be opened or is damaged.
    bool Load(const wxString& path);

private:
    wxStringTableArray m_tables;
    bool m_modified;

    wxDECLARE_CLASS(wxStringTables);
};
