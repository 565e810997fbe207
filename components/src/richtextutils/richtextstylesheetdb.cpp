// The style-sheet database: owned sheets, their style shortcuts and the
// stream that carries both.
#include "richtextutils/richtextstylesheetdb.h"

#include "datautils/datainputstreamex.h"
#include "datautils/datastreamhelper.h"
#include "richtext/richtextstyles.h"
#include "richtextutils/faststylesheet.h"
#include "richtextutils/richtextrecords.h"
#include "richtextutils/richtextutilities.h"

#include <wx/datstrm.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <algorithm>

wxIMPLEMENT_CLASS(wxStyleSheetDatabase, wxObject);

namespace {

const wxString ParagraphCategory = wxS("Styles/Paragraph Styles");
const wxString CharacterCategory = wxS("Styles/Character Styles");

// The file check: a stream of at least one sheet has the type name of its
// first record, "string", at bytes 8 to 13.
const size_t HeaderSize = 20;

void WriteKey(wxDataStreamHelper& helper, const wxString& which, const wxStyleShortcutKey& key)
{
    helper.Write(long(key.flags), wxS("shortcut-") + which + wxS("-flags"));
    helper.Write(long(key.keyCode), wxS("shortcut-") + which + wxS("-code"));
    helper.Write(key.enabled, wxS("shortcut-") + which + wxS("-enabled"));
}

void SaveShortcuts(const wxStyleShortcutArray& shortcuts, wxOutputStream& stream, wxDataOutputStream& dataStream)
{
    wxDataStreamHelper helper(stream, dataStream);
    helper.Write(long(shortcuts.size()), wxS("shortcuts-count"));
    helper.WriteEnd();
    for (const wxStyleShortcut& s : shortcuts)
    {
        helper.Write(s.name, wxS("shortcut-name"));
        helper.Write(s.category, wxS("shortcut-category"));
        helper.Write(s.favourite, wxS("shortcut-favourite"));
        WriteKey(helper, wxS("primary"), s.primary);
        WriteKey(helper, wxS("secondary"), s.secondary);
        helper.WriteEnd();
    }
}

// Reads one block of named records up to its end record, handing each to
// apply. False when the block is damaged or cut short.
template <typename Apply>
bool ReadBlock(wxInputStream& stream, wxDataInputStreamEx& dataStream, Apply apply)
{
    wxVariant record;
    bool ok = false;
    while (RichTextUtilities::ReadAttributeValue(record, stream, dataStream, true, true, &ok))
        apply(record);
    return ok;
}

void ApplyKey(wxStyleShortcutKey& key, const wxString& field, const wxVariant& record)
{
    if (field == wxS("flags"))
        key.flags = int(record.GetLong());
    else if (field == wxS("code"))
        key.keyCode = int(record.GetLong());
    else if (field == wxS("enabled"))
        key.enabled = record.GetBool();
}

void ApplyShortcutRecord(wxStyleShortcut& s, const wxVariant& record)
{
    const wxString& name = record.GetName();
    const wxString type = record.GetType();
    if (name == wxS("shortcut-name") && type == wxS("string"))
        s.name = record.GetString();
    else if (name == wxS("shortcut-category") && type == wxS("string"))
        s.category = record.GetString();
    else if (name == wxS("shortcut-favourite") && type == wxS("bool"))
        s.favourite = record.GetBool();
    else if (name.StartsWith(wxS("shortcut-primary-")) && (type == wxS("long") || type == wxS("bool")))
        ApplyKey(s.primary, name.AfterLast(wxS('-')), record);
    else if (name.StartsWith(wxS("shortcut-secondary-")) && (type == wxS("long") || type == wxS("bool")))
        ApplyKey(s.secondary, name.AfterLast(wxS('-')), record);
}

bool LoadShortcuts(wxStyleShortcutArray& shortcuts, wxInputStream& stream, wxDataInputStreamEx& dataStream)
{
    long count = -1;
    const bool countOk = ReadBlock(stream, dataStream, [&count](const wxVariant& record) {
        if (record.GetName() == wxS("shortcuts-count") && record.GetType() == wxS("long"))
            count = record.GetLong();
    });
    if (!countOk || count < 0)
        return false;
    // No reservation: a damaged count fails at the first missing block.
    for (long i = 0; i < count; ++i)
    {
        wxStyleShortcut s;
        if (!ReadBlock(stream, dataStream, [&s](const wxVariant& record) { ApplyShortcutRecord(s, record); }))
            return false;
        shortcuts.push_back(s);
    }
    return true;
}

bool HasShortcut(const wxStyleShortcutArray& shortcuts, const wxString& category, const wxString& name)
{
    return std::any_of(shortcuts.begin(), shortcuts.end(), [&](const wxStyleShortcut& s) {
        return s.category == category && s.name == name;
    });
}

} // namespace

wxStyleSheetDatabase::~wxStyleSheetDatabase()
{
    Clear();
}

bool wxStyleSheetDatabase::operator==(const wxStyleSheetDatabase& db) const
{
    if (m_styleSheets.size() != db.m_styleSheets.size())
        return false;
    for (size_t i = 0; i < m_styleSheets.size(); ++i)
        if (!RichTextUtilities::StyleSheetEq(m_styleSheets[i], db.m_styleSheets[i]))
            return false;
    return true;
}

void wxStyleSheetDatabase::Clear()
{
    for (wxRichTextStyleSheet* sheet : m_styleSheets)
        delete sheet;
    m_styleSheets.clear();
}

void wxStyleSheetDatabase::Copy(const wxStyleSheetDatabase& db)
{
    if (&db == this)
        return;
    Clear();
    for (const wxRichTextStyleSheet* sheet : db.m_styleSheets)
        Add(*sheet);
}

wxRichTextStyleSheet* wxStyleSheetDatabase::FindStyleSheet(const wxString& name) const
{
    const int index = GetStyleSheetIndex(name);
    return index < 0 ? nullptr : m_styleSheets[index];
}

int wxStyleSheetDatabase::GetStyleSheetIndex(const wxString& name) const
{
    for (size_t i = 0; i < m_styleSheets.size(); ++i)
        if (m_styleSheets[i]->GetName() == name)
            return int(i);
    return -1;
}

wxRichTextStyleSheet* wxStyleSheetDatabase::Add(const wxRichTextStyleSheet& sheet)
{
    wxRichTextStyleSheet* copy = new wxRichTextStyleSheet(sheet);
    m_styleSheets.push_back(copy);
    return copy;
}

bool wxStyleSheetDatabase::Delete(int index)
{
    if (index >= 0 && size_t(index) < m_styleSheets.size())
    {
        delete m_styleSheets[index];
        m_styleSheets.erase(m_styleSheets.begin() + index);
    }
    return true;
}

void wxStyleSheetDatabase::Swap(wxStyleSheetDatabase& db)
{
    m_styleSheets.swap(db.m_styleSheets);
    m_shortcuts.swap(db.m_shortcuts);
}

bool wxStyleSheetDatabase::Save(wxOutputStream& stream) const
{
    wxDataOutputStream dataStream(stream, wxConvUTF8);
    dataStream.Write32(wxUint32(m_styleSheets.size()));
    const bool haveShortcuts = !m_shortcuts.empty() && !m_styleSheets.empty();
    for (wxRichTextStyleSheet* sheet : m_styleSheets)
    {
        wxDataStreamHelper helper(stream, dataStream);
        helper.Write(wxS("string"), wxS("dummy"));
        helper.Write(haveShortcuts, wxS("have-shortcuts"));
        helper.WriteEnd();
        kwWriteRichTextStyleSheet(sheet, stream, dataStream);
    }
    if (haveShortcuts)
        SaveShortcuts(m_shortcuts, stream, dataStream);
    return true;
}

bool wxStyleSheetDatabase::Load(wxInputStream& stream, wxStringTable* fontTable)
{
    // Read into a scratch database so that a damaged stream loses nothing.
    wxStyleSheetDatabase loaded;
    wxDataInputStreamEx dataStream(stream, wxConvUTF8);
    wxInt32 count = 0;
    if (!wxReadRecordI32(stream, count) || count < 0 || count > MaxSheets)
        return false;

    bool haveShortcuts = false;
    for (wxInt32 i = 0; i < count; ++i)
    {
        const bool blockOk = ReadBlock(stream, dataStream, [&haveShortcuts](const wxVariant& record) {
            if (record.GetName() == wxS("have-shortcuts") && record.GetType() == wxS("bool"))
                haveShortcuts = record.GetBool();
        });
        if (!blockOk)
            return false;
        wxRichTextStyleSheet sheet;
        if (!RichTextUtilities::ReadRichTextStyleSheet(&sheet, stream, dataStream, true, false, fontTable))
            return false;
        if (sheet.GetName().empty())
            sheet.SetName(_("Unnamed style sheet"));
        loaded.Add(sheet);
    }
    if (haveShortcuts && !LoadShortcuts(loaded.m_shortcuts, stream, dataStream))
        return false;

    Swap(loaded);
    return true;
}

bool wxStyleSheetDatabase::Save(const wxString& filename) const
{
    wxLogNull quiet; // the callers report a failed save
    wxTempFileOutputStream file(filename);
    if (!file.IsOk())
        return false;
    Save(file);
    return file.GetLastError() == wxSTREAM_NO_ERROR && file.Commit();
}

bool wxStyleSheetDatabase::Load(const wxString& filename, wxStringTable* fontTable)
{
    wxLogNull quiet; // the callers report a failed load
    wxFileInputStream file(filename);
    if (!file.IsOk() || file.GetLength() < wxFileOffset(HeaderSize))
        return false;
    char header[HeaderSize];
    if (!wxReadRecordBytes(file, header, HeaderSize) || std::string(header + 8, 6) != "string")
        return false;
    if (file.SeekI(0) != 0)
        return false;
    return Load(file, fontTable);
}

void wxStyleSheetDatabase::AssignStyleShortcuts(const wxStyleShortcutArray& shortcuts)
{
    m_shortcuts.clear();
    for (wxRichTextStyleSheet* sheet : m_styleSheets)
    {
        const wxRichTextFastStyleSheet fast(sheet);
        for (const wxStyleShortcut& s : shortcuts)
        {
            if (!s.IsUsed())
                continue;
            const bool wanted = (s.category == ParagraphCategory && fast.FindParagraphStyle(s.name, false)) ||
                                (s.category == CharacterCategory && fast.FindCharacterStyle(s.name, false));
            if (wanted && !HasShortcut(m_shortcuts, s.category, s.name))
                m_shortcuts.push_back(s);
        }
    }
}
