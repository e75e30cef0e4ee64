/*
 * Joins the switched-on items into one string and estimates its width in pixels. The items go
 * through a builder whose text so far decides whether a dash is needed, so the order of the calls
 * is the order on screen.
 */
#include "saver/ticker/ticker_line.h"

#include "saver/ticker/ticker_formats.h"

namespace {

// Far beyond any screen, and small enough that a few of them add up within an int.
constexpr long long MAX_TICKER_TEXT_WIDTH = 1 << 28;

class LineBuilder {
public:
    // Puts no dash in front whatever the line holds, so it has to come before Add.
    void AddFirst(const CString& item) { m_line += item + " "; }
    void Add(const CString& item) {
        // Without a date the time opens the line with no dash; after a date the line reads "date -
        // time ".
        if (!m_line.IsEmpty())
            m_line += "- ";
        m_line += item + " ";
    }
    CString Finish(BOOL still) {
        if (!still)
            m_line += "          ";
        return m_line;
    }

private:
    CString m_line;
};

}  // namespace

CString ShortenFileName(const CString& path, BOOL usePath, BOOL useExtension) {
    CString name = path;
    // With both flags off, C:\Pics\a.jpg becomes C:\Pics\a and then a.
    if (!useExtension) {
        const int dot = name.ReverseFind('.');
        if (dot >= 0)
            name = name.Left(dot);
    }
    if (!usePath) {
        const int slash = name.ReverseFind('\\');
        if (slash >= 0)
            name = name.Mid(slash + 1);
    }
    return name;
}

CString ComposeTickerLine(const SaverSettings& settings, const CTime& now, const CTime& start, BOOL still) {
    LineBuilder line;
    if (settings.ShowDate)
        line.AddFirst(FormatDateText(now, settings.DateFormat));
    if (settings.ShowTime)
        line.Add(FormatTimeText(now, settings.TimeFormat));
    if (settings.ShowFileName)
        line.Add(ShortenFileName(settings.CurrentFile, settings.UsePath, settings.UseExtension));
    if (settings.ShowElapsedTime)
        line.Add(FormatElapsedText(start, now));
    if (settings.ShowMillenniumCountDown)
        line.Add(FormatCountdownText(now));
    if (settings.ShowPersonalMessage && !settings.PersonalMessage.IsEmpty())
        line.Add(settings.PersonalMessage);
    return line.Finish(still);
}

int EstimateTickerTextWidth(int characters, int charWidth) {
    // The product is 64-bit so that it cannot overflow before the bound is applied.
    const long long width = static_cast<long long>(characters) * charWidth;
    if (width < 0)
        return 0;
    return static_cast<int>(width < MAX_TICKER_TEXT_WIDTH ? width : MAX_TICKER_TEXT_WIDTH);
}
