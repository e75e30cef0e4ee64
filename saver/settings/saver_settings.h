#pragma once
#include <windows.h>
#include "framework/cstring.h"
#include "framework/product_identity.h"
#include "saver/settings/setting_values.h"

// Every persisted option of the saver, named by its registry value, with its default: a value
// missing from the registry takes the one given here (the machine-dependent ones are in
// SettingsEnvironment).
struct SaverSettings {
    // Height, Weight, Italic, Underline, PitchAndFamily, CharSet and FaceName are stored.
    LOGFONTA TickerFont = {-24, 0, 0, 0, 400, 255, 0, 0, DEFAULT_CHARSET, 0, 0, 0,
                           VARIABLE_PITCH | FF_SWISS, "Arial"};
    CString PersonalMessage;
    int DateFormat = 0;
    int TimeFormat = 0;
    BOOL UseExtension = 0;
    BOOL UsePath = 0;
    BOOL UseMovement = 0;  // "No Movement": the ticker text stands still
    BOOL ShowDate = 1;
    BOOL ShowMillenniumCountDown = 0;
    BOOL ShowTime = 1;
    BOOL ShowElapsedTime = 0;
    BOOL ShowFileName = 1;
    BOOL ShowPersonalMessage = 0;
    BOOL ShowTicker = 1;
    COLORREF FontColor = 65535;
    int Change = CHANGE_AFTER_SECONDS;  // a ChangeMode
    int DirChangeMode = ORDER_ALPHABETICAL;  // a FolderOrder
    int ChangeTime = 30;
    BOOL Stretch = 0;
    int RandomSpeed = 30;
    int FloatSpeed = 100;
    int MaxWidth = 0;   // from the environment
    int MaxHeight = 0;  // from the environment
    int Movement = MOVEMENT_FLOAT;  // a MovementMode
    CString Files;
    CString CurrentFile;
    CString LastDir;
    CString Directory;
    int FileMode = SOURCE_FILE_LIST;  // a PictureSource
    BOOL EnableTransitionEffect = 1;
    BOOL AutoTransitionEffect = 1;
    int CurrentTransitionEffect = 3;  // Horizontals
    COLORREF BackColor = 0;
    int BackColorChange = 0;
    int LeaveTails = 0;
    // The full-screen run shows pictures on the monitors beside the primary too; off, they
    // are only covered in the background colour.
    BOOL PicturesOnEveryMonitor = 1;
    int ListChangeMode = LIST_IN_ORDER;  // a ListOrder
    // Where the shuffled round of "random once" stands: the seed that orders it (0 before the
    // first round). Written by the slideshow alone, like `Current File`; never by the sheet.
    DWORD RoundSeed = 0;
    // "Use My Photos": the photo folders (each full path followed by "|", as `Files`), whether
    // their subfolders count too, and whether the full-screen run brings new photos in.
    CString PhotoFolders;
    BOOL PhotoSubfolders = 1;
    BOOL PhotosWhileRunning = 1;
};

// The value that records the picture shown last.
extern const char kCurrentFileValue[];
// The value that records the seed of the shuffled round.
extern const char kRoundSeedValue[];
// The photo folders and the subfolder choice, which Bring In Now also writes alone, since the
// import reads them from the registry.
extern const char kPhotoFoldersValue[];
extern const char kPhotoSubfoldersValue[];
// A value the saver no longer reads and removes where it finds it: a folder's listing, too
// large for the registry, which the slideshow keeps in a file instead.
extern const char kFolderListingValue[];

// Where settings are read from and written to; the application's registry profile in
// the program, a map in tests.
class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    virtual int GetInt(const char* name, int defaultValue) = 0;
    virtual CString GetString(const char* name, const char* defaultValue) = 0;
    virtual void WriteInt(const char* name, int value) = 0;
    virtual void WriteString(const char* name, const char* value) = 0;
};

// Defaults that depend on the machine: the desktop size (MaxWidth and MaxHeight default to
// eight tenths of it) and the default personal message.
struct SettingsEnvironment {
    int desktopWidth;
    int desktopHeight;
    CString personalMessage;
};

// Reads every value in table order, then the round's seed; a missing value takes its default.
void LoadSaverSettings(SaverSettings& settings, ProfileStore& store, const SettingsEnvironment& environment);
// Writes every value in table order (the round's seed is the slideshow's to write).
void SaveSaverSettings(const SaverSettings& settings, ProfileStore& store);
// Names of the values in table order.
int SettingsValueCount();
const char* SettingsValueName(int index);
