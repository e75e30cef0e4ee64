/*
 * Formats time spans and converts between calendar fields and time_t in local time. The field
 * getters and CTime::Format all go through GetLocalTm, so each call does its own conversion and
 * has its own fallback when that fails. Span formatting is a small parser of its own and does not
 * use strftime.
 */
#include "framework/ctime.h"

#include <cstdio>
#include <string>

// With "%D %H:%M:%S", 90061 seconds give "1 01:01:01". A lone percent sign at the end and unknown
// codes are copied as they stand.
CString CTimeSpan::Format(const char* format) const {
    CString result;
    char number[32];
    for (const char* p = format; p && *p; ++p) {
        if (*p != '%' || p[1] == '\0') { result += *p; continue; }
        ++p;
        switch (*p) {
        case 'D': std::snprintf(number, sizeof(number), "%lld", static_cast<long long>(GetDays())); result += number; break;
        case 'H': std::snprintf(number, sizeof(number), "%02d", GetHours()); result += number; break;
        case 'M': std::snprintf(number, sizeof(number), "%02d", GetMinutes()); result += number; break;
        case 'S': std::snprintf(number, sizeof(number), "%02d", GetSeconds()); result += number; break;
        case '%': result += '%'; break;
        default: result += '%'; result += *p; break;
        }
    }
    return result;
}

CTime::CTime(int year, int month, int day, int hour, int minute, int second) {
    struct tm parts = {};
    // The tm structure counts years from 1900 and months from 0, so March 2024 is stored as 124
    // and 2.
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    m_time = std::mktime(&parts);
}

bool CTime::GetLocalTm(struct tm* out) const {
#ifdef _WIN32
    return localtime_s(out, &m_time) == 0;
#else
    return localtime_r(&m_time, out) != nullptr;
#endif
}

namespace {
// The offset undoes the tm base, as in 124 + 1900 = 2024; a failed conversion gives plain 0
// without it.
int LocalField(const CTime& t, int tm::*field, int offset) {
    struct tm parts = {};
    return t.GetLocalTm(&parts) ? parts.*field + offset : 0;
}
}

int CTime::GetYear() const { return LocalField(*this, &tm::tm_year, 1900); }
int CTime::GetMonth() const { return LocalField(*this, &tm::tm_mon, 1); }
int CTime::GetDay() const { return LocalField(*this, &tm::tm_mday, 0); }
int CTime::GetHour() const { return LocalField(*this, &tm::tm_hour, 0); }
int CTime::GetMinute() const { return LocalField(*this, &tm::tm_min, 0); }
int CTime::GetSecond() const { return LocalField(*this, &tm::tm_sec, 0); }
int CTime::GetDayOfWeek() const { return LocalField(*this, &tm::tm_wday, 1); }

CString CTime::Format(const char* format) const {
    struct tm parts = {};
    if (!GetLocalTm(&parts)) return CString();
#ifndef _WIN32
    // The Windows runtime's "%#" (no leading zero) is spelled "%-" by the C library of the
    // native test build.
    std::string native;
    // Taking two characters at a time keeps "%%#" intact, while "%#d" becomes "%-d".
    for (const char* p = format; p && *p; ++p) {
        native += *p;
        if (*p != '%' || !p[1]) continue;
        ++p;
        native += *p == '#' ? '-' : *p;
    }
    format = native.c_str();
#endif
    char buffer[128];
    const size_t length = std::strftime(buffer, sizeof(buffer), format, &parts);
    // On a length of 0 the buffer contents are unspecified, so they are not read.
    return length == 0 ? CString() : CString(buffer, static_cast<int>(length));
}
