#include "saver/app/photos_while_running.h"

#include "framework/photo_tool_location.h"
#include "saver/core/my_photos.h"

namespace {
// Long enough for the first picture to be drawn, its transition included.
constexpr UINT kStartDelayMs = 1000;
// The one scheduled start of the process: a thread timer carries no object of its own.
PhotosWhileRunning* g_scheduled = nullptr;
}  // namespace

PowerSource CurrentPowerSource() {
    SYSTEM_POWER_STATUS status = {};
    return ::GetSystemPowerStatus(&status) ? PowerSourceOfLineStatus(status.ACLineStatus) : PowerSource::Unknown;
}

PhotosWhileRunning::~PhotosWhileRunning() { End(); }

void PhotosWhileRunning::StartSoon(RunMode mode, const SaverSettings& settings) {
    const BackgroundImportState state = {mode, settings.FileMode, settings.PhotosWhileRunning, CurrentPowerSource(),
                                         PhotoImportRunning()};
    if (!ShouldImportWhileRunning(state) || m_timer) return;
    m_timer = ::SetTimer(nullptr, 0, kStartDelayMs, OnStartTimer);
    if (m_timer) g_scheduled = this;
}

void CALLBACK PhotosWhileRunning::OnStartTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    PhotosWhileRunning* scheduled = g_scheduled;
    g_scheduled = nullptr;
    if (!scheduled || scheduled->m_timer != timer) return;
    scheduled->m_timer = 0;
    scheduled->StartNow();
}

void PhotosWhileRunning::StartNow() {
    // Another import may have begun meanwhile (the settings' Bring In Now); the import would
    // stop at once, but there is no need to start it.
    if (PhotoImportRunning()) return;
    m_import.Start(PhotoToolPath().str(), PhotoImportProcess::Priority::Background, false);
}

void PhotosWhileRunning::End() {
    if (m_timer) {
        ::KillTimer(nullptr, m_timer);
        m_timer = 0;
        g_scheduled = nullptr;
    }
    m_import.Stop();
}
