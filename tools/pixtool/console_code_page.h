#pragma once
#include <windows.h>

// While it lives, a console that shows pixtool's output reads it as UTF-8, the code page of
// every name pixtool prints; the console's own code page comes back at the end.
class ConsoleUtf8Output {
public:
    ConsoleUtf8Output();
    ~ConsoleUtf8Output();
    ConsoleUtf8Output(const ConsoleUtf8Output&) = delete;
    ConsoleUtf8Output& operator=(const ConsoleUtf8Output&) = delete;

private:
    UINT m_previous = 0;  // 0 when the code page was left alone
};
