#pragma once
#include <ctime>
#include <cstdint>
#include "framework/cstring.h"

// A span of whole seconds, signed. Its parts follow truncating integer division.
class CTimeSpan {
public:
    CTimeSpan() = default;
    explicit CTimeSpan(int64_t seconds) : m_seconds(seconds) {}
    CTimeSpan(long days, int hours, int minutes, int seconds)
        : m_seconds(((static_cast<int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}

    int64_t GetTotalSeconds() const { return m_seconds; }
    int64_t GetDays() const { return m_seconds / 86400; }
    int64_t GetTotalHours() const { return m_seconds / 3600; }
    int64_t GetTotalMinutes() const { return m_seconds / 60; }
    int GetHours() const { return static_cast<int>(GetTotalHours() - GetDays() * 24); }
    int GetMinutes() const { return static_cast<int>(GetTotalMinutes() - GetTotalHours() * 60); }
    int GetSeconds() const { return static_cast<int>(m_seconds % 60); }

    // %D = days, %H/%M/%S = hours of the day, minutes of the hour, seconds as at least two
    // digits; %% is a percent sign; every other character stands for itself.
    CString Format(const char* format) const;

    friend bool operator==(CTimeSpan a, CTimeSpan b) { return a.m_seconds == b.m_seconds; }

private:
    int64_t m_seconds = 0;
};

// A moment in whole seconds; broken down in local time.
class CTime {
public:
    CTime() = default;
    explicit CTime(time_t moment) : m_time(moment) {}
    // Local time; daylight saving decided by the system for that date. Invalid dates give -1.
    CTime(int year, int month, int day, int hour, int minute, int second);

    static CTime GetCurrentTime() { return CTime(std::time(nullptr)); }
    time_t GetTime() const { return m_time; }

    // FALSE when the moment cannot be represented in local time.
    bool GetLocalTm(struct tm* out) const;
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;  // 1 = Sunday

    // strftime of the local time; empty when the time is not representable or the
    // result is longer than 127 characters.
    CString Format(const char* format) const;

    friend CTimeSpan operator-(CTime a, CTime b) { return CTimeSpan(static_cast<int64_t>(a.m_time) - static_cast<int64_t>(b.m_time)); }
    friend CTime operator+(CTime a, CTimeSpan b) { return CTime(static_cast<time_t>(a.m_time + b.GetTotalSeconds())); }
    friend bool operator==(CTime a, CTime b) { return a.m_time == b.m_time; }

private:
    time_t m_time = 0;
};
