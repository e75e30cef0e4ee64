/*
 * Formats clock values into text. Date and time pick a format from a table by index, while the
 * elapsed time and the countdown share one span routine and differ in label and separator.
 */
#include "saver/ticker/ticker_formats.h"

namespace {

const char* const kDateFormats[] = {
    "%b.%#d,%Y", "%B %#d, %Y", "%A, %B %#d, %Y", "%a. %b.%#d,%Y", "%#m/%#d/%y", "%a %#m/%#d/%y",
};

const char* const kTimeFormats[] = {
    "%#I:%M %p",
    "%H:%M",
    "%#I:%M:%S %p",
    "%H:%M:%S",
};

template <size_t N>
const char* FormatAt(const char* const (&formats)[N], int index) {
    // The bound comes from the array type, so it follows the table when a format is added.
    if (index < 0 || static_cast<size_t>(index) >= N)
        return nullptr;
    return formats[index];
}

// The span's parts that it reaches, each followed by `separator`, then the seconds.
CString SpanText(const CTimeSpan& span, const char* separator) {
    CString text;
    if (span.GetDays() > 0)
        text += span.Format("%Dd") + separator;
    // Totals are tested, not components, so 1 day and 5 minutes still shows its zero hours:
    // GetTotalHours() is 24.
    if (span.GetTotalHours() > 0)
        text += span.Format("%Hh") + separator;
    if (span.GetTotalMinutes() > 0)
        text += span.Format("%Mm") + separator;
    return text + span.Format("%Ss");
}

}  // namespace

CString FormatDateText(const CTime& now, int index) {
    const char* format = FormatAt(kDateFormats, index);
    return format ? now.Format(format) : CString();
}

CString FormatTimeText(const CTime& now, int index) {
    const char* format = FormatAt(kTimeFormats, index);
    if (!format)
        return CString();
    const CString text = now.Format(format);
    return index == 0 ? WithoutLeadingZero(text) : text;
}

CString WithoutLeadingZero(const CString& text) {
    // Drops one zero at most: "09:05 AM" becomes "9:05 AM".
    if (!text.IsEmpty() && text[0] == '0')
        return text.Mid(1);
    return text;
}

CString FormatElapsedText(const CTime& start, const CTime& now) {
    return ElapsedSpanText(now - start);
}

CString ElapsedSpanText(const CTimeSpan& span) {
    return "Gone for: " + SpanText(span, "");
}

CString FormatCountdownText(const CTime& now) {
    return CountdownSpanText(MillenniumStart() - now);
}

CString CountdownSpanText(const CTimeSpan& toTarget) {
    // A span of exactly 0 still counts as a countdown; the greeting starts one second later.
    if (toTarget.GetTotalSeconds() < 0)
        return "The New Millennium is here! Don't wait for the next! :-)";
    return "Millennium Countdown: " + SpanText(toTarget, ":");
}

CTime MillenniumStart() {
    return CTime(2000, 1, 1, 0, 0, 0);
}
