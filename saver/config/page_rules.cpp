#include "saver/config/page_rules.h"

#include "saver/resources/config_ids.h"
#include "saver/settings/setting_values.h"

std::vector<ControlRule> FilesPageRules(int changeMode, int fileMode, int listCount) {
    const BOOL directoryMode = fileMode == SOURCE_DIRECTORY;
    // My Photos shows a folder's pictures, in the orders of a directory.
    const BOOL folderMode = directoryMode || fileMode == SOURCE_MY_PHOTOS;
    const BOOL listMode = !folderMode;
    const BOOL seconds = changeMode == CHANGE_AFTER_SECONDS;
    const BOOL cycles = changeMode != CHANGE_NEVER;
    return {
        {IDC_REMOVE_SELECTED, listCount > 0, listMode},
        {IDC_CHANGE_SECONDS, seconds, TRUE},
        {IDC_SECONDS_SPIN, seconds, TRUE},
        {IDC_SECONDS_LABEL, seconds, TRUE},
        {IDC_CYCLE_GROUP, cycles, folderMode},
        {IDC_CYCLE_ALPHABETICAL, cycles, folderMode},
        {IDC_CYCLE_RANDOM, cycles, folderMode},
        {IDC_CYCLE_ONCE, cycles, folderMode},
        {IDC_LIST_IN_ORDER, cycles, listMode},
        {IDC_LIST_RANDOM_ONCE, cycles, listMode},
        {IDC_DIRECTORY_NOTE, TRUE, directoryMode},
        {IDC_DIRECTORY, TRUE, directoryMode},
        {IDC_SELECT_DIRECTORY, TRUE, directoryMode},
        {IDC_FILE_LIST, TRUE, listMode},
        {IDC_FILE_LIST_NOTE, TRUE, listMode},
        {IDC_ADD_FILE, TRUE, listMode},
        {IDC_REMOVE_ALL, TRUE, listMode},
    };
}

std::vector<ControlRule> MyPhotosRules(const MyPhotosView& view) {
    const BOOL shown = view.shown;
    const BOOL idle = !view.importing;
    return {
        {IDC_PHOTO_FOLDERS, TRUE, shown},
        {IDC_ADD_PHOTO_FOLDER, idle, shown},
        {IDC_REMOVE_PHOTO_FOLDER, idle && view.folderSelected, shown},
        {IDC_PHOTO_SUBFOLDERS, idle, shown},
        {IDC_PHOTOS_WHILE_RUNNING, TRUE, shown},
        {IDC_PHOTOS_STATUS, TRUE, shown},
        {IDC_BRING_IN_NOW, view.folderCount > 0 || view.picturesShown, shown && idle},
        {IDC_CANCEL_IMPORT, TRUE, shown && view.importing},
        {IDC_IMPORT_PROGRESS, TRUE, shown && view.importing},
        {IDC_IMPORT_PHOTO, TRUE, shown && (view.importing || view.hasOutcome)},
        {IDC_SHOW_FAILURES, view.failures > 0, shown && idle && view.failures > 0},
        {IDC_PHOTOS_HINT, TRUE, shown},
    };
}

std::vector<ControlRule> TickerPageRules(const TickerChoices& c) {
    const BOOL on = c.showTicker != 0;
    // A detail needs both the ticker and its own option: with showTicker 0 and showDate 1 the date
    // format is disabled. The choices themselves are not altered, so the format is enabled again
    // once the ticker is back on.
    auto when = [on](BOOL condition) { return on && condition; };
    return {
        {IDC_DATE_FORMAT_LABEL, when(c.showDate), TRUE},
        {IDC_MESSAGE_LABEL, when(c.showPersonalMessage), TRUE},
        {IDC_TIME_FORMAT_LABEL, when(c.showTime), TRUE},
        {IDC_SELECT_FONT, on, TRUE},
        {IDC_NO_MOVEMENT, on, TRUE},
        {IDC_SHOW_DATE, on, TRUE},
        {IDC_DATE_FORMAT, when(c.showDate), TRUE},
        {IDC_SHOW_TIME, on, TRUE},
        {IDC_TIME_FORMAT, when(c.showTime), TRUE},
        {IDC_SHOW_ELAPSED, on, TRUE},
        {IDC_SHOW_FILE_NAME, on, TRUE},
        {IDC_INCLUDE_PATH, when(c.showFileName), TRUE},
        {IDC_INCLUDE_EXTENSION, when(c.showFileName), TRUE},
        {IDC_SHOW_MESSAGE, on, TRUE},
        {IDC_PERSONAL_MESSAGE, when(c.showPersonalMessage), TRUE},
        {IDC_SHOW_COUNTDOWN, on, TRUE},
        {IDC_SELECT_FONT_COLOR, on, TRUE},
    };
}

std::vector<ControlRule> TransitionsPageRules(BOOL enableTransition, BOOL autoTransition) {
    // An effect can be picked by hand only while transitions are on and not chosen automatically;
    // the automatic option itself depends on the first condition alone.
    const BOOL choosable = enableTransition && !autoTransition;
    return {
        {IDC_AUTO_TRANSITION, enableTransition != 0, TRUE},
        {IDC_TRANSITION_LABEL, choosable, TRUE},
        {IDC_TRANSITION_EFFECT, choosable, TRUE},
    };
}

std::vector<ControlRule> ImagePageRules(int movement) {
    // Any movement but the centered one has a speed. The speed controls are then merely disabled,
    // never hidden.
    const BOOL moves = movement != MOVEMENT_CENTERED;
    return {{IDC_SPEED_LABEL, moves, TRUE}, {IDC_SPEED_SLIDER, moves, TRUE}, {IDC_SPEED, moves, TRUE}};
}
