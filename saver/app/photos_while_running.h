#pragma once
#include <windows.h>

#include "saver/app/background_import.h"
#include "saver/core/photo_import_process.h"
#include "saver/settings/saver_settings.h"

// Brings new photos into My Photos while the saver runs: starts the import a moment after
// the run's first picture is up (the start-up never waits for it) and ends it when the run
// ends (and with the process, whichever way it ends).
class PhotosWhileRunning {
public:
    PhotosWhileRunning() = default;
    ~PhotosWhileRunning();
    PhotosWhileRunning(const PhotosWhileRunning&) = delete;
    PhotosWhileRunning& operator=(const PhotosWhileRunning&) = delete;

    // Schedules the import on this thread's message loop when the run should bring photos in.
    void StartSoon(RunMode mode, const SaverSettings& settings);
    // Ends the import if it runs, and a start still to come.
    void End();

private:
    static void CALLBACK OnStartTimer(HWND, UINT, UINT_PTR timer, DWORD);
    void StartNow();

    PhotoImportProcess m_import;
    UINT_PTR m_timer = 0;
};

// The computer's power source now; unknown when the system cannot tell.
PowerSource CurrentPowerSource();
