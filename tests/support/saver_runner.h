#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/support/process.h"

// Runs the saver program from a scratch folder of its own, optionally beside the
// stand-in system modules, and as Windows 95 when asked.
class SaverRunner {
public:
    struct Options {
        bool windows95 = false;
        bool passwordModule = false;
        bool mprModule = false;
    };
    SaverRunner(const std::string& folderName, const Options& options);
    ~SaverRunner();

    bool Start(const std::string& arguments);
    ChildProcess& Process() { return m_process; }
    // The full-screen window of this run, waiting up to `milliseconds` for it.
    HWND WaitForFullScreenWindow(DWORD milliseconds);
    bool WaitForExit(DWORD milliseconds, DWORD* exitCode = nullptr) { return m_process.Wait(milliseconds, exitCode); }

private:
    std::string m_folder;
    std::string m_program;
    ChildProcess m_process;
};

// Real input through the system's input queue.
void SendMouseMoveTo(int x, int y);
void SendKey(WORD key);
void SendKeyWithAlt(WORD key);
void SendLeftClick();
// Values the stand-in modules read and record (HKCU\Software\Pix Test Modules).
void ResetTestModules();
DWORD TestModuleDword(const char* name);
std::string TestModuleString(const char* name);
void SetTestModuleDword(const char* name, DWORD value);
// Whether the system is told a password-protected saver runs.
bool SystemSaysSaverRunning();
void SetScreenSaveUsePassword(bool present, DWORD value);

// A full-screen run over three pictures that need not load, without transitions; the
// stand-in modules' records and the system password setting are reset around each test.
class SaverRunTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the saver with "/s" and lets its window settle; nullptr when none appeared.
    HWND StartSaver(SaverRunner& runner);
};
