#pragma once
#include "framework/ctime.h"

// The texts of the ticker's date, time, elapsed-time and countdown items for a given clock.

// The local date of `now` in date format `index` (0 to 5); empty for any other index.
CString FormatDateText(const CTime& now, int index);

// The local time of `now` in time format `index` (0 to 3); empty for any other index.
CString FormatTimeText(const CTime& now, int index);

// Format 0 must not show a leading zero even where the C runtime ignores "%#I".
CString WithoutLeadingZero(const CString& text);

// "Gone for: " with the days, hours and minutes when the span reaches them, and the seconds.
CString FormatElapsedText(const CTime& start, const CTime& now);
CString ElapsedSpanText(const CTimeSpan& span);

// The countdown to local midnight at the start of 1 January 2000, or the greeting once that
// instant has passed.
CString FormatCountdownText(const CTime& now);
CString CountdownSpanText(const CTimeSpan& toTarget);
CTime MillenniumStart();
