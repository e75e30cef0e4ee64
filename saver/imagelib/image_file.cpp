#include "saver/imagelib/image_file.h"

namespace {
// The largest piece one call of the file functions is given.
constexpr size_t kPiece = 0x40000000;
constexpr unsigned long long kMaxOffset = 0x7FFFFFFF;
}

BOOL ImageFile::OpenForReading(const char* path) {
    Close();
    m_file = _lopen(path, OF_READ | OF_SHARE_DENY_WRITE);
    return m_file != HFILE_ERROR;
}

BOOL ImageFile::Create(const char* path) {
    Close();
    m_file = _lcreat(path, 0);
    return m_file != HFILE_ERROR;
}

void ImageFile::Close() {
    if (m_file != HFILE_ERROR) _lclose(m_file);
    m_file = HFILE_ERROR;
}

size_t ImageFile::ReadLarge(void* buffer, size_t count) {
    if (m_file == HFILE_ERROR) return 0;
    BYTE* target = static_cast<BYTE*>(buffer);
    size_t total = 0;
    while (total < count) {
        const size_t piece = count - total < kPiece ? count - total : kPiece;
        const long got = _hread(m_file, target + total, static_cast<long>(piece));
        if (got <= 0) break;
        total += static_cast<size_t>(got);
        if (static_cast<size_t>(got) < piece) break;
    }
    return total;
}

BOOL ImageFile::Write(const void* buffer, DWORD count) {
    if (m_file == HFILE_ERROR) return FALSE;
    return _lwrite(m_file, static_cast<LPCSTR>(buffer), count) == count;
}

BOOL ImageFile::Seek(unsigned long long offset) {
    if (m_file == HFILE_ERROR || offset > kMaxOffset) return FALSE;
    return _llseek(m_file, static_cast<LONG>(offset), FILE_BEGIN) == static_cast<LONG>(offset);
}

unsigned long long ImageFile::Size() {
    if (m_file == HFILE_ERROR) return 0;
    const LONG here = _llseek(m_file, 0, FILE_CURRENT);
    const LONG end = _llseek(m_file, 0, FILE_END);
    _llseek(m_file, here, FILE_BEGIN);
    return end < 0 ? 0 : static_cast<unsigned long long>(end);
}
