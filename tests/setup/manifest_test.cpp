#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "tests/support/wine_paths.h"

// This test program carries the saver's resources, manifest included, so the system
// treats it as it treats the saver.

namespace {

std::string ManifestOf(const std::string& program) {
    // Mapped as data, the program does not run, so Setup can be examined without a prompt for
    // administrator rights.
    HMODULE module =
        ::LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) return "";
    std::string text;
    // Resource type 24 is RT_MANIFEST, and a program's own manifest has the id 1.
    if (HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
        const char* data = static_cast<const char*>(::LockResource(::LoadResource(module, found)));
        // Resource data has no terminating null, so its length must come from SizeofResource. The
        // copy has to be made before FreeLibrary, which unmaps the data.
        if (data) text.assign(data, ::SizeofResource(module, found));
    }
    ::FreeLibrary(module);
    return text;
}

// The fixed file and product versions of a program's version resource, as "a.b.c.d".
std::string VersionsOf(const std::string& program) {
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(program.c_str(), &ignored);
    if (size == 0) return "";
    std::string block(size, '\0');
    if (!::GetFileVersionInfoA(program.c_str(), 0, size, block.data())) return "";
    // Will point into `block`, which must therefore outlive its use.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!::VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length) || !fixed) return "";
    auto text = [](DWORD high, DWORD low) {
        return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." + std::to_string(HIWORD(low)) +
               "." + std::to_string(LOWORD(low));
    };
    return text(fixed->dwFileVersionMS, fixed->dwFileVersionLS) + " " +
           text(fixed->dwProductVersionMS, fixed->dwProductVersionLS);
}

// Whether dialog template `id` of `module` holds `text` (templates store UTF-16 text).
bool DialogHolds(HMODULE module, int id, const std::string& text) {
    // Resource type 5 is RT_DIALOG.
    HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));
    if (!found) return false;
    const char* data = static_cast<const char*>(::LockResource(::LoadResource(module, found)));
    if (!data) return false;
    std::string wide;
    // Adding a zero byte after each character gives its UTF-16 form for ASCII text, so 'V' becomes
    // the bytes 56 00. Other characters would need a real conversion.
    for (char ch : text) wide += std::string{ch, '\0'};
    return std::string(data, ::SizeofResource(module, found)).find(wide) != std::string::npos;
}

std::string ThisProgram() {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

// A literal search: spacing, quotes and letter case in the manifest must match exactly.
bool Declares(const std::string& manifest, const std::string& text) { return manifest.find(text) != std::string::npos; }

// Windows 7 and Windows 10 (which Windows 11 shares).
const char kWindows7[] = "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}";
const char kWindows10[] = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}";

TEST(SaverManifest, TheSaverLoadsTheSideBySideCommonControlsSix) {
    // The bare name matters: the loader then consults the process's manifest to choose between the
    // system folder's copy and the side-by-side one.
    HMODULE controls = ::LoadLibraryA("comctl32.dll");
    ASSERT_NE(controls, nullptr);
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(controls, path, MAX_PATH);
    ::FreeLibrary(controls);
    std::string lower = path;
    // The spelling of the path may vary in letter case, so it is compared in lower case.
    for (char& ch : lower) ch = static_cast<char>(::tolower(static_cast<unsigned char>(ch)));
    EXPECT_NE(lower.find("\\winsxs\\"), std::string::npos) << path;
    EXPECT_NE(lower.find("microsoft.windows.common-controls_6595b64144ccf1df_6.0."), std::string::npos) << path;
}

TEST(SaverManifest, TheSaverDeclaresPerMonitorDpiAwarenessAndItsWindowsVersions) {
    const std::string manifest = ManifestOf(ThisProgram());
    ASSERT_FALSE(manifest.empty());
    // The leading '>' and the closing tag pin down the element's whole value, so an extra or
    // missing entry fails the test.
    EXPECT_TRUE(Declares(manifest, ">PerMonitorV2, PerMonitor</dpiAwareness>"));
    EXPECT_TRUE(Declares(manifest, ">true/pm</dpiAware>"));
    EXPECT_TRUE(Declares(manifest, "level=\"asInvoker\""));
    EXPECT_TRUE(Declares(manifest, kWindows7));
    EXPECT_TRUE(Declares(manifest, kWindows10));
}

TEST(SetupManifest, SetupAsksForAdministratorRightsAndDeclaresItsWindowsVersions) {
    const std::string manifest = ManifestOf(BinaryPath("setup/Setup.exe"));
    ASSERT_FALSE(manifest.empty());
    EXPECT_TRUE(Declares(manifest, "level=\"requireAdministrator\""));
    EXPECT_TRUE(Declares(manifest, kWindows7));
    EXPECT_TRUE(Declares(manifest, kWindows10));
}

// Names in any script: every program takes and gives UTF-8 through the "A" calls, and the
// saver (whose manifest this program carries) runs in it.
TEST(ProgramManifests, EveryProgramRunsInUtf8) {
    EXPECT_EQ(::GetACP(), static_cast<UINT>(CP_UTF8));
    for (const char* program : {"saver/Images.scr", "setup/Setup.exe", "tools/pixtool.exe"}) {
        const std::string manifest = ManifestOf(BinaryPath(program));
        EXPECT_TRUE(Declares(manifest, ">UTF-8</activeCodePage>")) << program;
    }
}

TEST(ProgramVersions, BothProgramsAndTheAboutPageSayTwoPointFifty) {
    const std::string programs[] = {BinaryPath("saver/Images.scr"), BinaryPath("setup/Setup.exe")};
    for (const std::string& program : programs) {
        SCOPED_TRACE(program);
        EXPECT_EQ(VersionsOf(program), "2.5.0.0 2.5.0.0");
        const std::string manifest = ManifestOf(program);
        const size_t identity = manifest.find("<assemblyIdentity");
        ASSERT_NE(identity, std::string::npos);
        EXPECT_EQ(manifest.find("version=\"2.5.0.0\"", identity), manifest.find("version=", identity));
    }
    // Looks in the running test program, which carries the saver's dialogs as well; the two spaces
    // are part of the text.
    EXPECT_TRUE(DialogHolds(::GetModuleHandleA(nullptr), 100, "Velorin Screen Saver  Version 2.50"));
}

}  // namespace
