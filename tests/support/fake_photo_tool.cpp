#include "tests/support/fake_photo_tool.h"

#include <fstream>
#include <sstream>

#include "framework/file_checks.h"
#include "framework/photo_tool_location.h"
#include "saver/core/my_photos.h"
#include "tests/support/process.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/wine_paths.h"

FakePhotoTool::FakePhotoTool(const std::string& name, const std::string& script) : m_folder(ScratchDir(name)) {
    const std::string tool = m_folder + "\\" + kPhotoToolProgram;
    ::CopyFileA(BinaryPath("tests/fake_photo_tool/pixtool.exe").c_str(), tool.c_str(), FALSE);
    if (!script.empty()) std::ofstream(m_folder + "\\script.txt", std::ios::binary) << script;
    WriteSaverString(kToolsFolderValue, m_folder);
}

bool FakePhotoTool::WaitForStart(DWORD milliseconds) const {
    const DWORD start = ::GetTickCount();
    while (!FileExists(m_folder + "\\started.txt")) {
        if (::GetTickCount() - start >= milliseconds) return false;
        PumpMessagesFor(50);
    }
    return true;
}

std::string FakePhotoTool::Line(int index) const {
    std::ifstream in(m_folder + "\\started.txt", std::ios::binary);
    std::string line;
    for (int i = 0; i <= index && std::getline(in, line); ++i) {}
    return line;
}

std::string FakePhotoTool::Arguments() const { return Line(0); }
DWORD FakePhotoTool::PriorityClass() const { return static_cast<DWORD>(std::stoul("0" + Line(1))); }
bool FakePhotoTool::HeldTheImportMutex() const { return Line(2) == "held"; }

bool WaitForImportRunning(bool running, DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    while (PhotoImportRunning() != running) {
        if (::GetTickCount() - start >= milliseconds) return false;
        PumpMessagesFor(50);
    }
    return true;
}
