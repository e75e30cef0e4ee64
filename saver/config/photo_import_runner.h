#pragma once
#include <windows.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "saver/core/import_progress.h"
#include "saver/core/photo_import_process.h"

// Runs one import of My Photos for a window (the Files page): starts the photo tool with a
// pipe for its progress lines, reads them on a thread of its own and posts `message` to the
// window whenever events are waiting; the window takes them with TakeEvents on its own
// thread. When the import has ended, the last post comes after its events and Ended() is
// true. Destroying the runner ends the import.
class PhotoImportRunner {
public:
    explicit PhotoImportRunner(UINT message) : m_message(message) {}
    ~PhotoImportRunner();
    PhotoImportRunner(const PhotoImportRunner&) = delete;
    PhotoImportRunner& operator=(const PhotoImportRunner&) = delete;

    // Starts `tool` for `window`; false when it could not be started.
    bool Start(const std::string& tool, HWND window);
    // Ends the import now; its end is posted as any end is.
    void Stop();
    bool Running() const;

    struct Taken {
        std::vector<ImportProgress> events;
        bool ended = false;
        DWORD exitCode = 0;
    };
    Taken TakeEvents();

private:
    void ReadLines(HANDLE pipe);
    void Finish();

    HWND m_window = nullptr;
    UINT m_message;
    PhotoImportProcess m_process;
    std::thread m_reader;
    mutable std::mutex m_lock;
    std::vector<ImportProgress> m_events;
    bool m_running = false;
    bool m_ended = false;
    DWORD m_exitCode = 0;
};

// Cuts the complete lines off the front of `pending` (each without its line end) into
// `lines`; a line longer than `maxLine` is dropped whole, so no line from the pipe can take
// more memory than that.
void TakeCompleteLines(std::string& pending, std::vector<std::string>& lines, size_t maxLine, bool& dropping);
