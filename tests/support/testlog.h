// A log target that collects what the code under test logs.
#pragma once

#include <wx/log.h>
#include <wx/string.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace kovel::test {

/// While it exists, every message logged goes to this object instead of the
/// previous target, so tests can check the messages and no log window opens;
/// the previous target is put back when it goes out of scope.
class CapturedLog : public wxLog
{
public:
    using Record = std::pair<wxLogLevel, wxString>;

    CapturedLog();
    ~CapturedLog() override;
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    /// Every message in the order logged, with its level.
    const std::vector<Record>& Records() const { return m_records; }
    bool Empty() const { return m_records.empty(); }

    /// True when a message of any level contains @a part.
    bool Contains(const wxString& part) const;
    /// True when a message of @a level contains @a part.
    bool Has(wxLogLevel level, const wxString& part) const;
    /// How many messages of exactly @a level were logged.
    size_t Count(wxLogLevel level) const;
    /// The errors and warnings, in order.
    std::vector<wxString> Errors() const;
    /// Every message, one a line: for the failure message of a check.
    wxString All() const;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    wxLog* m_previous;
    std::vector<Record> m_records;
};

} // namespace kovel::test
