#include "tests/app/two_monitors.h"

#include "saver/app/monitor_covers.h"
#include "tests/support/process.h"

namespace {
constexpr char kXrandr[] = "Z:\\usr\\bin\\xrandr";

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Wine starts a Unix program without giving back a process handle, so the caller waits
// for the layout itself.
bool StartXrandr(const std::string& arguments) {
    ChildProcess xrandr;
    return xrandr.Start(kXrandr, arguments);
}

struct Expected {
    std::vector<RECT> monitors;
};

bool LayoutIs(void* context) {
    const std::vector<RECT> now = Monitors();
    const std::vector<RECT>& wanted = static_cast<Expected*>(context)->monitors;
    if (now.size() != wanted.size()) return false;
    for (size_t i = 0; i < now.size(); ++i) {
        if (!SameRect(now[i], wanted[i])) return false;
    }
    return true;
}
}  // namespace

std::vector<RECT> Monitors() {
    MONITORINFO primary = {};
    primary.cbSize = sizeof(primary);
    ::GetMonitorInfoA(::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary);
    std::vector<RECT> monitors = {primary.rcMonitor};
    for (const RECT& monitor : MonitorsBesidePrimary()) monitors.push_back(monitor);
    return monitors;
}

RECT SecondMonitorRect(SecondMonitor placement) {
    return placement == SecondMonitor::LeftOf ? RECT{-800, 0, 0, 600} : RECT{1024, 0, 1824, 600};
}

bool PlaceSecondMonitor(SecondMonitor placement) {
    // The display's start added the 800x600 mode to the second output.
    const char* side = placement == SecondMonitor::LeftOf ? "--left-of" : "--right-of";
    const std::string place = placement == SecondMonitor::Off
                                  ? std::string("--output DUMMY1 --off")
                                  : std::string("--output DUMMY1 --mode 800x600 ") + side + " DUMMY0";
    Expected expected;
    expected.monitors.push_back(RECT{0, 0, 1024, 768});
    if (placement != SecondMonitor::Off) expected.monitors.push_back(SecondMonitorRect(placement));
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Wine may keep a stale layout until a client makes the X server look at its
        // outputs, which xrandr's plain query does.
        if (attempt > 0) {
            if (!StartXrandr("")) return false;
            PumpMessagesFor(1000);
        }
        if (!StartXrandr(place)) return false;
        if (WaitUntil(4000, LayoutIs, &expected)) return true;
    }
    return false;
}

void SendMouseMoveToVirtual(int x, int y) {
    const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN), top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = ::GetSystemMetrics(SM_CXVIRTUALSCREEN), height = ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Absolute coordinates are 0..65535 across the virtual screen; aim at the pixel's centre.
    input.mi.dx = static_cast<LONG>(((x - left) * 65536LL + 32768) / width);
    input.mi.dy = static_cast<LONG>(((y - top) * 65536LL + 32768) / height);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    ::SendInput(1, &input, sizeof(INPUT));
}
