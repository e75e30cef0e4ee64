#include "saver/config/photo_import_runner.h"

namespace {
// Far more than any line of a path and a reason.
constexpr size_t kMaxProgressLine = 64 * 1024;
}

void TakeCompleteLines(std::string& pending, std::vector<std::string>& lines, size_t maxLine, bool& dropping) {
    size_t start = 0;
    for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
        if (!dropping && end - start <= maxLine) lines.push_back(pending.substr(start, end - start));
        dropping = false;
    }
    pending.erase(0, start);
    if (pending.size() > maxLine) {
        // The rest of this line goes unread, up to its end.
        pending.clear();
        dropping = true;
    }
}

PhotoImportRunner::~PhotoImportRunner() {
    m_process.Stop();
    if (m_reader.joinable()) m_reader.join();
}

bool PhotoImportRunner::Start(const std::string& tool, HWND window) {
    if (Running()) return false;
    if (m_reader.joinable()) m_reader.join();
    m_window = window;
    if (!m_process.Start(tool, PhotoImportProcess::Priority::Normal, true)) return false;
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_events.clear();
        m_running = true;
        m_ended = false;
        m_exitCode = 0;
    }
    m_reader = std::thread(&PhotoImportRunner::ReadLines, this, m_process.ProgressPipe());
    return true;
}

void PhotoImportRunner::Stop() { m_process.Stop(); }

bool PhotoImportRunner::Running() const {
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_running;
}

PhotoImportRunner::Taken PhotoImportRunner::TakeEvents() {
    const std::lock_guard<std::mutex> hold(m_lock);
    Taken taken;
    taken.events.swap(m_events);
    taken.ended = m_ended;
    taken.exitCode = m_exitCode;
    if (m_ended) m_ended = false;
    return taken;
}

void PhotoImportRunner::ReadLines(HANDLE pipe) {
    std::string pending;
    bool dropping = false;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(pipe, buffer, sizeof(buffer), &got, nullptr) && got > 0) {
        pending.append(buffer, got);
        std::vector<std::string> lines;
        TakeCompleteLines(pending, lines, kMaxProgressLine, dropping);
        std::vector<ImportProgress> events;
        for (const std::string& line : lines) {
            ImportProgress event;
            // Lines of another form (a message of the tool's own) are no events.
            if (ParseImportProgress(line, &event)) events.push_back(std::move(event));
        }
        if (events.empty()) continue;
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            for (ImportProgress& event : events) m_events.push_back(std::move(event));
        }
        ::PostMessageA(m_window, m_message, 0, 0);
    }
    Finish();
}

void PhotoImportRunner::Finish() {
    ::WaitForSingleObject(m_process.Process(), INFINITE);
    DWORD code = 1;
    ::GetExitCodeProcess(m_process.Process(), &code);
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_running = false;
        m_ended = true;
        m_exitCode = code;
    }
    ::PostMessageA(m_window, m_message, 0, 0);
}
