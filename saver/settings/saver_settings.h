#pragma once
#include <windows.h>
#include "framework/cstring.h"
#include "framework/product_identity.h"

// Every persisted option of the saver, named by its registry value.
struct SaverSettings {
    LOGFONTA TickerFont = {};  // Height, Weight, Italic, Underline, PitchAndFamily, CharSet, FaceName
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
    int Change = 1;         // 0 never, 1 after ChangeTime seconds, 2 at each run
    int DirChangeMode = 0;  // 0 alphabetical, 1 random
    int ChangeTime = 30;
    BOOL Stretch = 0;
    int RandomSpeed = 30;
    int FloatSpeed = 100;
    int MaxWidth = 0;
    int MaxHeight = 0;
    int Movement = 0;  // 0 Float, 1 Random Positions, 2 Centered
    CString Files;
    CString CurrentFile;
    CString LastDir;
    CString Directory;
    int FileMode = 0;  // 0 the Files list, 1 the pictures of Directory
    BOOL EnableTransitionEffect = 1;
    BOOL AutoTransitionEffect = 1;
    int CurrentTransitionEffect = 3;
    COLORREF BackColor = 0;
    int BackColorChange = 0;
    int LeaveTails = 0;
};

// The value that records the picture shown last.
extern const char kCurrentFileValue[];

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

// Defaults that depend on the machine: the desktop size and the default personal message.
struct SettingsEnvironment {
    int desktopWidth;
    int desktopHeight;
    CString personalMessage;
};

// Reads every value in table order; a missing value takes its default.
void LoadSaverSettings(SaverSettings& settings, ProfileStore& store, const SettingsEnvironment& environment);
// Writes every value in table order.
void SaveSaverSettings(const SaverSettings& settings, ProfileStore& store);
// Names of the 41 values in table order.
int SettingsValueCount();
const char* SettingsValueName(int index);
