#include "testlog.h"

#include <wx/arrstr.h>

namespace kovel::test {

CapturedLog::CapturedLog() : m_previous(wxLog::SetActiveTarget(this)) {}

CapturedLog::~CapturedLog()
{
    wxLog::SetActiveTarget(m_previous);
}

bool CapturedLog::Contains(const wxString& part) const
{
    for (const Record& record : m_records)
        if (record.second.Contains(part))
            return true;
    return false;
}

bool CapturedLog::Has(wxLogLevel level, const wxString& part) const
{
    for (const Record& record : m_records)
        if (record.first == level && record.second.Contains(part))
            return true;
    return false;
}

size_t CapturedLog::Count(wxLogLevel level) const
{
    size_t count = 0;
    for (const Record& record : m_records)
        count += record.first == level;
    return count;
}

std::vector<wxString> CapturedLog::Errors() const
{
    std::vector<wxString> errors;
    for (const Record& record : m_records)
        if (record.first <= wxLOG_Warning)
            errors.push_back(record.second);
    return errors;
}

wxString CapturedLog::All() const
{
    wxArrayString messages;
    for (const Record& record : m_records)
        messages.Add(record.second);
    return wxJoin(messages, '\n');
}

void CapturedLog::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    m_records.emplace_back(level, msg);
}

} // namespace kovel::test
