#pragma once
#include <windows.h>

#include "saver/app/run_mode.h"

// Whether a run of the saver brings new photos in by itself: only the full-screen run, with
// My Photos shown and its "while the saver runs" choice on, on mains power (a battery is
// spared; a computer that cannot tell counts as a desktop on mains), and never beside
// another import on the computer.

enum class PowerSource { Mains, Battery, Unknown };

// The power source as GetSystemPowerStatus's AC line status gives it (0 battery, 1 mains,
// anything else unknown).
PowerSource PowerSourceOfLineStatus(BYTE acLineStatus);

struct BackgroundImportState {
    RunMode mode;
    int fileMode;  // a PictureSource
    BOOL photosWhileRunning;
    PowerSource power;
    bool importRunning;
};

bool ShouldImportWhileRunning(const BackgroundImportState& state);
