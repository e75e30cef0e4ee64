#pragma once
#include <windows.h>

#include <string>

// A copy of the stand-in photo tool (tests/support/fake_photo_tool) in a scratch folder of
// its own, recorded in the saver's settings as the installed tools' folder, so that the
// saver and its settings start it in place of the real import. `script` is what it plays
// (see the stand-in); empty, it waits until it is ended.
class FakePhotoTool {
public:
    FakePhotoTool(const std::string& name, const std::string& script);

    const std::string& Folder() const { return m_folder; }
    // Whether it was started, waiting up to `milliseconds` for it.
    bool WaitForStart(DWORD milliseconds) const;
    // What it recorded at its start: the command line after its name, its priority class, and
    // whether it got the one-import mutex.
    std::string Arguments() const;
    DWORD PriorityClass() const;
    bool HeldTheImportMutex() const;

private:
    std::string Line(int index) const;
    std::string m_folder;
};

// Whether an import holds the one-import mutex now, waiting up to `milliseconds` for it to
// become `running`.
bool WaitForImportRunning(bool running, DWORD milliseconds);
