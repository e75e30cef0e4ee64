#include "saver/app/background_import.h"

#include "saver/settings/setting_values.h"

PowerSource PowerSourceOfLineStatus(BYTE acLineStatus) {
    switch (acLineStatus) {
    case 0:
        return PowerSource::Battery;
    case 1:
        return PowerSource::Mains;
    default:
        return PowerSource::Unknown;
    }
}

bool ShouldImportWhileRunning(const BackgroundImportState& state) {
    return state.mode == RunMode::FullScreen && state.fileMode == SOURCE_MY_PHOTOS && state.photosWhileRunning &&
           state.power != PowerSource::Battery && !state.importRunning;
}
