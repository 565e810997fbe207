// Tests of numbers written and read under a locale whose decimal separator
// is a comma. The install script makes the locale on every test machine.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace kovel::test {

/// Switches LC_NUMERIC to German (decimal comma) for its lifetime and puts
/// the previous setting back after.
class CommaDecimalLocale
{
public:
    CommaDecimalLocale()
    {
        const char* previous = std::setlocale(LC_NUMERIC, nullptr);
        m_previous = previous ? previous : "C";
        m_active = std::setlocale(LC_NUMERIC, Name()) != nullptr;
    }
    ~CommaDecimalLocale() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    static const char* Name() { return "de_DE.UTF-8"; }
    bool Active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};

} // namespace kovel::test

/// Starts a test under the comma-decimal locale, or fails it naming the
/// missing locale: such a test must never pass by being skipped.
#define KOVEL_UNDER_COMMA_DECIMAL_LOCALE(var)                                                         \
    kovel::test::CommaDecimalLocale var;                                                              \
    ASSERT_TRUE(var.Active()) << "the locale " << kovel::test::CommaDecimalLocale::Name()             \
                              << " is missing (scripts/install-deps.sh makes it); by hand: localedef " \
                                 "-i de_DE -f UTF-8 "                                                  \
                              << kovel::test::CommaDecimalLocale::Name()
