/*
 * Opens, keeps and closes the windows over the monitors other than the primary. Cover stores the
 * choices and calls Follow, which lists the monitors, asks PlanCoverChanges for the difference
 * from m_covers, closes the outdated windows and opens the new ones. Later display changes need
 * only Follow, which does nothing until Cover has supplied the primary's window.
 */
#include "saver/app/monitor_covers.h"

#include "saver/app/cover_plan.h"
#include "saver/app/monitor_windows.h"

namespace {
BOOL CALLBACK AddIfBesidePrimary(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfoA(monitor, &info) && !(info.dwFlags & MONITORINFOF_PRIMARY))
        reinterpret_cast<std::vector<RECT>*>(list)->push_back(info.rcMonitor);
    // TRUE continues the enumeration, so a monitor whose information cannot be read is merely
    // skipped.
    return TRUE;
}
}  // namespace

std::vector<RECT> MonitorsBesidePrimary() {
    std::vector<RECT> monitors;
    ::EnumDisplayMonitors(nullptr, nullptr, AddIfBesidePrimary, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

void MonitorCovers::Cover(HWND primary, BOOL pictures, COLORREF background) {
    m_hPrimary = primary;
    m_bPictures = pictures;
    m_background = background;
    Follow();
}

void MonitorCovers::Follow() {
    if (!m_hPrimary) return;
    const std::vector<RECT> monitors = MonitorsBesidePrimary();
    std::vector<RECT> covered;
    for (const Covered& cover : m_covers) covered.push_back(cover.monitor);
    const CoverChanges changes = PlanCoverChanges(covered, monitors);

    std::vector<Covered> kept;
    size_t next = 0;
    for (size_t i = 0; i < m_covers.size(); ++i) {
        // The close list is ascending, so one cursor is enough: with close {1, 2} and three
        // covers, index 0 is kept and next steps past 1 and 2.
        if (next < changes.close.size() && changes.close[next] == i) {
            ++next;
            // Destroying the primary's window takes the windows it owns with it, so a stored
            // handle may already be dead.
            if (::IsWindow(m_covers[i].window)) ::DestroyWindow(m_covers[i].window);
        } else {
            kept.push_back(m_covers[i]);
        }
    }
    m_covers = kept;
    const int count = static_cast<int>(monitors.size()) + 1;
    for (const RECT& monitor : changes.open) {
        HWND window = Open(monitor, static_cast<int>(m_covers.size()) + 1, count);
        // A window that failed to open is not recorded, so the next Follow finds its monitor
        // uncovered and tries again.
        if (window) m_covers.push_back({monitor, window});
    }
}

HWND MonitorCovers::Open(const RECT& monitor, int position, int count) const {
    CWnd* window = nullptr;
    if (m_bPictures) {
        SIZE primary = {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
        auto* show = new CMonitorShowWnd(m_hPrimary);
        show->ShowBesidePrimary(primary, position, count);
        if (!show->CreateShowWindow(WS_EX_TOPMOST, WS_POPUP, monitor, m_hPrimary)) {
            delete show;  // never created, so it never reached its self-deletion
            return nullptr;
        }
        window = show;
    } else {
        auto* blank = new CBlankMonitorWnd(m_hPrimary, m_background);
        if (!blank->CreateBlank(monitor)) {
            delete blank;
            return nullptr;
        }
        window = blank;
    }
    // Shown without taking the activation from the primary's window, which keeps the keyboard.
    HWND handle = window->m_hWnd;
    ::ShowWindow(handle, SW_SHOWNA);
    return handle;
}

void MonitorCovers::CloseAll() {
    for (const Covered& cover : m_covers) {
        if (::IsWindow(cover.window)) ::DestroyWindow(cover.window);
    }
    m_covers.clear();
}
