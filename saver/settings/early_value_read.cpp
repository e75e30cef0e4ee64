#include "saver/settings/early_value_read.h"

#include <utility>

#include "framework/app.h"

EarlyValueRead::EarlyValueRead(HKEY key, const char* name) : m_key(key), m_name(name) {
    if (!m_key) return;
    m_changed.reset(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
    // Asked from this thread, which lives as long as the program: the system ends a
    // notification when the thread that asked for it ends.
    if (!m_changed || ::RegNotifyChangeKeyValue(m_key.get(), FALSE, REG_NOTIFY_CHANGE_LAST_SET, m_changed.get(),
                                                TRUE) != ERROR_SUCCESS) {
        m_changed.reset();
        return;
    }
    m_reader = std::thread([this] { m_found = ReadStringValue(m_key.get(), m_name, m_value); });
}

EarlyValueRead::~EarlyValueRead() { Finish(); }

void EarlyValueRead::Finish() {
    if (m_reader.joinable()) m_reader.join();
}

BOOL EarlyValueRead::Take(BOOL& found, CString& value) {
    Finish();
    if (!m_changed || m_taken || ::WaitForSingleObject(m_changed.get(), 0) != WAIT_TIMEOUT) return FALSE;
    m_taken = TRUE;
    found = m_found;
    value = std::move(m_value);
    return TRUE;
}
