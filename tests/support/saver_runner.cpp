#include "tests/support/saver_runner.h"

#include <vector>

#include "framework/product_identity.h"
#include "tests/app/test_modules/test_record.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/wine_paths.h"

namespace {
const std::string kAppDefaults = "Software\\Wine\\AppDefaults\\Images.scr";

// An empty subkey addresses the program's own key. The length passed to RegSetValueExA counts the
// terminating zero, as REG_SZ data requires.
void SetAppDefault(const std::string& subkey, const char* name, const char* value) {
    HKEY key = nullptr;
    ::RegCreateKeyExA(HKEY_CURRENT_USER, (kAppDefaults + subkey).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                      nullptr);
    ::RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), static_cast<DWORD>(lstrlenA(value) + 1));
    ::RegCloseKey(key);
}

// What Wine tells the saver program: Windows 95 as its platform, and the stand-in
// MPR.DLL beside it in place of Wine's own.
void SetWineAppDefaults(bool windows95, bool nativeMpr) {
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kAppDefaults.c_str());
    ::RegDeleteKeyA(HKEY_CURRENT_USER, kAppDefaults.c_str());
    // The old tree was deleted just above, so a flag that is false leaves no value behind, and
    // calling with both false simply clears the settings.
    if (windows95) SetAppDefault("", "Version", "win95");
    if (nativeMpr) SetAppDefault("\\DllOverrides", "mpr", "native");
}

// All events go in with one SendInput call, so that other input cannot slip between a press and
// its release.
void SendInputs(std::vector<INPUT> inputs) {
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT KeyInput(WORD key, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}
}

// ScratchDir empties the folder first, so a module copied for an earlier run of the same name is
// not found beside the program when its option is off now.
SaverRunner::SaverRunner(const std::string& folderName, const Options& options) {
    m_folder = ScratchDir(folderName);
    m_program = m_folder + "\\Images.scr";
    ::CopyFileA(SaverProgram().c_str(), m_program.c_str(), FALSE);
    if (options.passwordModule)
        ::CopyFileA(BinaryPath("tests/app/PASSWORD.CPL").c_str(), (m_folder + "\\PASSWORD.CPL").c_str(), FALSE);
    if (options.mprModule)
        ::CopyFileA(BinaryPath("tests/app/MPR.DLL").c_str(), (m_folder + "\\MPR.DLL").c_str(), FALSE);
    SetWineAppDefaults(options.windows95, options.mprModule);
}

// The Wine settings live in the registry and would outlast this object, so they are removed along
// with the child.
SaverRunner::~SaverRunner() {
    m_process.Terminate();
    SetWineAppDefaults(false, false);
}

bool SaverRunner::Start(const std::string& arguments) { return m_process.Start(m_program, arguments); }

HWND SaverRunner::WaitForFullScreenWindow(DWORD milliseconds) {
    // The elapsed time is an unsigned difference from this start, which stays right when the tick
    // count wraps to zero.
    const DWORD start = ::GetTickCount();
    do {
        for (HWND window : WindowsOfProcess(m_process.Id())) {
            char title[64] = {};
            ::GetWindowTextA(window, title, sizeof(title));
            // A window that exists but is not yet visible does not count and is looked at again in
            // the next round.
            if (std::string(title) == kFullScreenTitle && ::IsWindowVisible(window)) return window;
        }
        // Messages of the test process are handled between polls. The condition is tested after
        // the first look, so even a wait of 0 checks the windows once.
        PumpMessagesFor(50);
    } while (::GetTickCount() - start < milliseconds);
    return nullptr;
}

void SendMouseMoveTo(int x, int y) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // With a width of 1024, x = 300 gives (300 * 65536 + 32768) / 1024 = 19232, which maps back to
    // 300.5, the middle of pixel 300. The 64-bit factor keeps the product from overflowing.
    const int width = ::GetSystemMetrics(SM_CXSCREEN), height = ::GetSystemMetrics(SM_CYSCREEN);
    // Absolute coordinates are 0..65535 across the screen; aim at the pixel's centre.
    input.mi.dx = static_cast<LONG>((x * 65536LL + 32768) / width);
    input.mi.dy = static_cast<LONG>((y * 65536LL + 32768) / height);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInputs({input});
}

void SendKey(WORD key) { SendInputs({KeyInput(key, false), KeyInput(key, true)}); }

// Alt goes down first and comes up last, so the key is both pressed and released while Alt is
// held.
void SendKeyWithAlt(WORD key) {
    SendInputs({KeyInput(VK_MENU, false), KeyInput(key, false), KeyInput(key, true), KeyInput(VK_MENU, true)});
}

void SendLeftClick() {
    INPUT down = {}, up = {};
    down.type = up.type = INPUT_MOUSE;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInputs({down, up});
}

void ResetTestModules() { ::RegDeleteTreeA(HKEY_CURRENT_USER, kTestModulesKey); }
DWORD TestModuleDword(const char* name) { return ReadTestDword(name, 0); }
void SetTestModuleDword(const char* name, DWORD value) { WriteTestDword(name, value); }

std::string TestModuleString(const char* name) {
    HKEY key = nullptr;
    char value[1024] = {};
    // One byte is held back from the query, so the zeroed buffer stays terminated even if the
    // stored text has no terminating zero. A missing key and a missing value both read as empty
    // text.
    DWORD size = sizeof(value) - 1;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kTestModulesKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return "";
    ::RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
    ::RegCloseKey(key);
    return value;
}

bool SystemSaysSaverRunning() {
    BOOL running = FALSE;
    ::SystemParametersInfoA(SPI_GETSCREENSAVERRUNNING, 0, &running, 0);
    return running != FALSE;
}

// With `present` false the value is deleted and `value` is ignored, so a test can tell a missing
// setting from one that is 0.
void SetScreenSaveUsePassword(bool present, DWORD value) {
    HKEY key = nullptr;
    ::RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    if (present) ::RegSetValueExA(key, "ScreenSaveUsePassword", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    else ::RegDeleteValueA(key, "ScreenSaveUsePassword");
    ::RegCloseKey(key);
}

void SaverRunTest::SetUp() {
    DeleteSaverKey();
    ResetTestModules();
    // Each path in the list, the last one included, is followed by a bar.
    WriteSaverString("Files", "C:\\nowhere\\one.pix|C:\\nowhere\\two.pix|C:\\nowhere\\three.pix|");
    WriteSaverDword("EnableTransitionEffect", 0);
}

void SaverRunTest::TearDown() {
    // This value lies under the desktop's key, outside the saver's own, so DeleteSaverKey would
    // not remove it.
    SetScreenSaveUsePassword(false, 0);
    DeleteSaverKey();
    ResetTestModules();
}

HWND SaverRunTest::StartSaver(SaverRunner& runner) {
    // The pointer is placed before the saver starts, so a test knows where it stood when the
    // window came up.
    SendMouseMoveTo(300, 300);
    // EXPECT is used because ASSERT needs a function returning void; a failed start still goes
    // through the wait below and is reported.
    EXPECT_TRUE(runner.Start("/s"));
    HWND window = runner.WaitForFullScreenWindow(10000);
    PumpMessagesFor(700);
    return window;
}
