#include "datautils/stringtable.h"

#include "datautils/datainputstreamex.h"
#include "datautils/datastreamhelper.h"

#include <wx/arrimpl.cpp>
#include <wx/datstrm.h>
#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/strconv.h>
#include <wx/textbuf.h>
#include <wx/textfile.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

WX_DEFINE_OBJARRAY(wxStringTableArray);

wxIMPLEMENT_CLASS(wxStringTables, wxObject);

// ----------------------------------------------------------------------------
// wxStringTable
// ----------------------------------------------------------------------------

wxStringTable::wxStringTable(const wxString& tableName) : m_tableName(tableName), m_sortable(true)
{
}

void wxStringTable::AddString(const wxString& name, const wxString& value)
{
    const int index = FindString(name);
    if (index == wxNOT_FOUND)
        Append(name, value);
    else
        m_values[index] = value;
}

void wxStringTable::Append(const wxString& name, const wxString& value)
{
    m_indexOfName.emplace(name, m_names.GetCount());
    m_names.Add(name);
    m_values.Add(value);
}

void wxStringTable::RebuildIndex()
{
    m_indexOfName.clear();
    m_indexOfName.reserve(m_names.GetCount());
    m_hasRepeatedNames = false;
    for (size_t i = 0; i < m_names.GetCount(); i++)
    {
        if (!m_indexOfName.emplace(m_names[i], i).second)
            m_hasRepeatedNames = true;
    }
}

void wxStringTable::SetString(size_t index, const wxString& value)
{
    if (index < m_values.GetCount())
        m_values[index] = value;
}

void wxStringTable::SetName(size_t index, const wxString& name)
{
    if (index >= m_names.GetCount() || m_names[index] == name)
        return;
    if (m_hasRepeatedNames)
    {
        // The old name may occur again further on, and must then be found there.
        m_names[index] = name;
        RebuildIndex();
        return;
    }
    m_indexOfName.erase(m_names[index]);
    m_names[index] = name;
    const auto placed = m_indexOfName.emplace(name, index);
    if (!placed.second)
    {
        // A name already in use: a search from the start finds the first one.
        m_hasRepeatedNames = true;
        placed.first->second = std::min(placed.first->second, index);
    }
}

void wxStringTable::RemoveString(const wxString& name)
{
    const int index = FindString(name);
    if (index != wxNOT_FOUND)
        RemoveString(index);
}

void wxStringTable::RemoveString(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_names.GetCount())
        return;
    const wxString name = m_names[index];
    m_names.RemoveAt(index);
    m_values.RemoveAt(index);
    if (m_hasRepeatedNames)
    {
        RebuildIndex();
        return;
    }
    m_indexOfName.erase(name);
    // The entries after it have moved up by one, as in the arrays.
    for (size_t i = index; i < m_names.GetCount(); i++)
        m_indexOfName.find(m_names[i])->second = i;
}

int wxStringTable::FindString(const wxString& name) const
{
    const auto found = m_indexOfName.find(name);
    return found == m_indexOfName.end() ? wxNOT_FOUND : static_cast<int>(found->second);
}

wxString wxStringTable::GetString(const wxString& name, bool useNameIfEmpty) const
{
    const int index = FindString(name);
    if (index == wxNOT_FOUND)
        return name;
    if (useNameIfEmpty && m_values[index].empty())
        return name;
    return m_values[index];
}

wxString wxStringTable::GetString(size_t index, bool useNameIfEmpty) const
{
    if (index >= m_values.GetCount())
        return wxString();
    if (useNameIfEmpty && m_values[index].empty())
        return m_names[index];
    return m_values[index];
}

wxString wxStringTable::GetStringRaw(size_t index) const
{
    if (index >= m_values.GetCount())
        return wxString();
    return m_values[index];
}

wxString* wxStringTable::GetStringPtr(size_t index)
{
    if (index >= m_values.GetCount())
        return nullptr;
    return &m_values[index];
}

wxString wxStringTable::GetName(size_t index) const
{
    if (index >= m_names.GetCount())
        return wxString();
    return m_names[index];
}

void wxStringTable::Clear()
{
    m_names.Clear();
    m_values.Clear();
    m_indexOfName.clear();
    m_hasRepeatedNames = false;
}

void wxStringTable::ClearValues()
{
    for (size_t i = 0; i < m_values.GetCount(); i++)
        m_values[i].clear();
}

bool wxStringTable::Merge(const wxStringTable& other, bool overwrite)
{
    for (size_t i = 0; i < other.GetCount(); i++)
    {
        const int index = FindString(other.m_names[i]);
        if (index == wxNOT_FOUND)
            Append(other.m_names[i], other.m_values[i]);
        else if (overwrite)
            m_values[index] = other.m_values[i];
    }
    return true;
}

bool wxStringTable::Sort()
{
    std::vector<size_t> order(m_names.GetCount());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return m_names[a].compare(m_names[b]) < 0; });

    wxArrayString names, values;
    names.Alloc(order.size());
    values.Alloc(order.size());
    for (size_t i : order)
    {
        names.Add(m_names[i]);
        values.Add(m_values[i]);
    }
    m_names.swap(names);
    m_values.swap(values);
    RebuildIndex();
    return true;
}

bool wxStringTable::operator==(const wxStringTable& other) const
{
    return m_names == other.m_names && m_values == other.m_values;
}

// The ".stringtable" form: an INI file with the table name in "Table" and
// numbered name and value keys in "Strings".

bool wxStringTable::LoadFile(const wxString& path)
{
    if (!wxFileExists(path))
        return false;

    wxFileName file(path);
    file.MakeAbsolute();
    wxFileConfig config(wxEmptyString, wxEmptyString, file.GetFullPath(), wxEmptyString,
                        wxCONFIG_USE_LOCAL_FILE, wxConvAuto());
    // Values come back exactly as written: expanding "$NAME" would change
    // texts that hold a dollar sign, and would put the reader's environment
    // (such as a home folder) into a book made from a shared table.
    config.SetExpandEnvVars(false);

    ClearValues();
    config.Read(wxT("Table/TableName"), &m_tableName);

    config.SetPath(wxT("/Strings"));
    for (int i = 0;; i++)
    {
        wxString name;
        if (!config.Read(wxString::Format(wxT("String%d_Name"), i), &name))
            break;
        wxString value;
        config.Read(wxString::Format(wxT("String%d_Value"), i), &value);
        SetString(name, value);
    }
    return true;
}

bool wxStringTable::SaveFile(const wxString& path) const
{
    // The configuration starts empty, so no key of an earlier table survives,
    // and the file is replaced only once the new one is written.
    wxMemoryInputStream empty("", 0);
    wxFileConfig config(empty, wxConvUTF8);
    config.Write(wxT("Table/TableName"), m_tableName);
    config.SetPath(wxT("/Strings"));
    for (size_t i = 0; i < GetCount(); i++)
    {
        config.Write(wxString::Format(wxT("String%d_Name"), static_cast<int>(i)), m_names[i]);
        config.Write(wxString::Format(wxT("String%d_Value"), static_cast<int>(i)), m_values[i]);
    }

    wxLogNull quiet;
    wxTempFileOutputStream output(path);
    if (!output.IsOk())
        return false;
    if (!config.Save(output, wxConvUTF8) || !output.IsOk())
    {
        output.Discard();
        return false;
    }
    return output.Commit();
}

// Delimited text.

bool wxStringTable::ImportFile(const wxString& path, const wxString& separator, const wxString& encoding)
{
    if (separator.empty())
        return false;
    wxCSConv conv(encoding);
    if (!conv.IsOk())
        return false;

    wxLogNull quiet;
    wxTextFile file;
    if (!file.Open(path, conv))
        return false;

    ClearValues();
    const size_t count = file.GetLineCount();
    if (separator == wxT("\n"))
    {
        for (size_t i = 0; i + 1 < count; i += 2)
        {
            wxString name = file.GetLine(i);
            wxString value = file.GetLine(i + 1);
            SetString(name.Trim(true).Trim(false), value.Trim(true).Trim(false));
        }
        return true;
    }

    for (size_t i = 0; i < count; i++)
    {
        const wxString& line = file.GetLine(i);
        const int at = line.Find(separator);
        if (at == wxNOT_FOUND)
            continue;
        wxString name = line.Left(at);
        wxString value = line.Mid(at + separator.length());
        SetString(name.Trim(true).Trim(false), value.Trim(true).Trim(false));
    }
    return true;
}

bool wxStringTable::ExportFile(const wxString& path, const wxString& separator, const wxString& encoding) const
{
    wxCSConv conv(encoding);
    if (!conv.IsOk())
        return false;

    wxString text;
    for (size_t i = 0; i < GetCount(); i++)
        text << m_names[i] << separator << m_values[i] << wxT("\n");
    text = wxTextBuffer::Translate(text, wxTextBuffer::typeDefault);

    // A text the character set cannot hold is refused rather than written
    // with characters silently dropped.
    const wxCharBuffer bytes = text.mb_str(conv);
    const size_t length = bytes.length();
    if (!text.empty() && length == 0)
        return false;

    wxLogNull quiet;
    wxTempFileOutputStream output(path);
    if (!output.IsOk())
        return false;
    if (length > 0)
    {
        output.Write(bytes.data(), length);
        if (output.LastWrite() != length)
        {
            output.Discard();
            return false;
        }
    }
    return output.Commit();
}

// ----------------------------------------------------------------------------
// wxStringTables
// ----------------------------------------------------------------------------

wxStringTables::wxStringTables(const wxStringTables& other)
    : wxObject(), m_tables(other.m_tables), m_modified(other.m_modified)
{
}

wxStringTables& wxStringTables::operator=(const wxStringTables& other)
{
    if (this != &other)
    {
        m_tables = other.m_tables;
        m_modified = other.m_modified;
    }
    return *this;
}

wxStringTable* wxStringTables::GetTable(size_t index)
{
    if (index >= m_tables.GetCount())
        return nullptr;
    return &m_tables[index];
}

const wxStringTable* wxStringTables::GetTable(size_t index) const
{
    if (index >= m_tables.GetCount())
        return nullptr;
    return &m_tables[index];
}

wxStringTable* wxStringTables::Add(const wxStringTable& table)
{
    m_tables.Add(table);
    return &m_tables.Last();
}

bool wxStringTables::Delete(size_t index)
{
    if (index < m_tables.GetCount())
        m_tables.RemoveAt(index);
    return true;
}

wxStringTable* wxStringTables::FindTable(const wxString& name)
{
    const int index = FindTableIndex(name);
    return index == wxNOT_FOUND ? nullptr : &m_tables[index];
}

int wxStringTables::FindTableIndex(const wxString& name) const
{
    for (size_t i = 0; i < m_tables.GetCount(); i++)
    {
        if (m_tables[i].GetTableName() == name)
            return static_cast<int>(i);
    }
    return wxNOT_FOUND;
}

wxArrayString wxStringTables::GetTableNames() const
{
    wxArrayString names;
    for (size_t i = 0; i < m_tables.GetCount(); i++)
        names.Add(m_tables[i].GetTableName());
    return names;
}

bool wxStringTables::operator==(const wxStringTables& other) const
{
    if (m_tables.GetCount() != other.m_tables.GetCount())
        return false;
    for (size_t i = 0; i < m_tables.GetCount(); i++)
    {
        if (!(m_tables[i] == other.m_tables[i]))
            return false;
    }
    return true;
}

bool wxStringTables::Save(wxOutputStream& stream)
{
    m_modified = false;

    wxDataOutputStream data(stream, wxConvUTF8);
    wxDataStreamHelper helper(stream, data);
    data.Write32(static_cast<wxUint32>(m_tables.GetCount()));
    bool ok = stream.IsOk();
    for (size_t i = 0; ok && i < m_tables.GetCount(); i++)
    {
        const wxStringTable& table = m_tables[i];
        ok = helper.Write(table.GetTableName(), wxT("_name")) &&
             helper.Write(table.GetSortable(), wxT("_sortable"));
        for (size_t j = 0; ok && j < table.GetCount(); j++)
            ok = helper.Write(table.GetStringRaw(j), table.GetName(j));
        ok = ok && helper.WriteEnd();
    }
    return ok && stream.IsOk();
}

bool wxStringTables::Load(wxInputStream& stream)
{
    wxDataInputStreamEx data(stream, wxConvUTF8);
    wxDataStreamHelper helper(stream, data);

    wxInt32 count = 0;
    if (!wxReadRecordI32(stream, count) || count < 0)
        return false;

    // Read aside and put in place only when every table arrived: a damaged
    // stream must not leave part of a collection that the next save would
    // then make permanent. The count cannot be checked against anything;
    // every table needs at least its end record, so a count beyond what the
    // stream holds stops at the stream's end instead of making empty tables.
    std::vector<std::unique_ptr<wxStringTable>> tables;
    for (wxInt32 i = 0; i < count; i++)
    {
        auto table = std::make_unique<wxStringTable>();
        for (;;)
        {
            wxVariant record;
            if (!helper.Read(record))
            {
                if (!wxDataStreamHelper::IsEndRecord(record))
                    return false; // truncated, damaged or of an unknown type
                break;
            }
            const wxString& name = record.GetName();
            if (name == wxT("_name"))
                table->SetTableName(record.MakeString());
            else if (name == wxT("_sortable"))
            {
                bool sortable = true;
                if (record.Convert(&sortable))
                    table->SetSortable(sortable);
            }
            else
                table->AddString(name, record.MakeString());
        }
        if (table->GetSortable())
            table->Sort();
        tables.push_back(std::move(table));
    }

    m_tables.Clear();
    for (std::unique_ptr<wxStringTable>& table : tables)
        m_tables.Add(table.release()); // the array takes ownership
    m_modified = false;
    return true;
}

bool wxStringTables::Save(const wxString& path)
{
    wxLogNull quiet;
    wxTempFileOutputStream output(path);
    if (!output.IsOk())
        return false;
    if (!Save(output))
    {
        output.Discard();
        return false;
    }
    return output.Commit();
}

bool wxStringTables::Load(const wxString& path)
{
    wxLogNull quiet;
    wxFileInputStream input(path);
    if (!input.IsOk())
        return false;
    return Load(input);
}
