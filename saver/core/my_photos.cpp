#include "saver/core/my_photos.h"

#include "saver/core/join_halves.h"
#include "saver/core/my_photos_status.h"
#include "saver/core/pictures_folder.h"
#include "saver/core/safe_output.h"

namespace {
constexpr char kMyPhotosName[] = "My Photos";
constexpr char kRecordName[] = "pixtool-record.txt";
constexpr char kStatusName[] = "pixtool-status.txt";

std::string InPictureFolder(const char* name) {
    const std::string folder = MyPhotosPictureFolder();
    return folder.empty() ? folder : folder + "\\" + name;
}

bool ReadStatusFile(const std::string& path, std::string* text) {
    const UniqueFile file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) return false;
    char buffer[kMaxMyPhotosStatusBytes + 1];
    DWORD read = 0;
    if (!::ReadFile(file.get(), buffer, sizeof(buffer), &read, nullptr) || read > kMaxMyPhotosStatusBytes) return false;
    text->assign(buffer, read);
    return true;
}

std::string LocalDateAndTime(unsigned long long utc) {
    FILETIME universal = {static_cast<DWORD>(utc), static_cast<DWORD>(utc >> 32)};
    FILETIME local;
    SYSTEMTIME time;
    if (!::FileTimeToLocalFileTime(&universal, &local) || !::FileTimeToSystemTime(&local, &time)) return std::string();
    char date[128] = {}, clock[128] = {};
    if (!::GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, date, sizeof(date)) ||
        !::GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &time, nullptr, clock, sizeof(clock)))
        return std::string();
    return std::string(date) + " " + clock;
}
}  // namespace

std::string MyPhotosPictureFolder() {
    const std::string product = ProductPicturesFolder();
    return product.empty() ? product : product + "\\" + kMyPhotosName;
}

std::string MyPhotosRecordPath() { return InPictureFolder(kRecordName); }
std::string MyPhotosStatusPath() { return InPictureFolder(kStatusName); }

MyPhotosStatus ReadMyPhotosStatus() {
    MyPhotosStatus status;
    std::string text;
    MyPhotosStatusFile file;
    const std::string path = MyPhotosStatusPath();
    if (path.empty() || !ReadStatusFile(path, &text) || !ParseMyPhotosStatusFile(text, &file))
        return status;
    status.known = true;
    status.pictures = file.pictures;
    status.lastImport = LocalDateAndTime(file.savedUtc);
    return status;
}

bool WriteMyPhotosStatus(unsigned pictures) {
    const std::string path = MyPhotosStatusPath();
    if (path.empty()) return false;
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    MyPhotosStatusFile status;
    status.pictures = pictures;
    status.savedUtc = FileTimeTicks(now);
    return WriteFileSafely(path, FormatMyPhotosStatusFile(status), FILE_ATTRIBUTE_HIDDEN);
}

bool PhotoImportRunning() {
    const UniqueKernelHandle mutex(::OpenMutexA(SYNCHRONIZE, FALSE, kPhotoImportMutexName));
    // Another user's import: its mutex exists but is not ours to open.
    if (!mutex) return ::GetLastError() == ERROR_ACCESS_DENIED;
    const DWORD wait = ::WaitForSingleObject(mutex.get(), 0);
    if (wait == WAIT_TIMEOUT) return true;
    if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) ::ReleaseMutex(mutex.get());
    return false;
}

PhotoImportLock::PhotoImportLock() : m_mutex(::CreateMutexA(nullptr, FALSE, kPhotoImportMutexName)) {
    if (!m_mutex) return;
    const DWORD wait = ::WaitForSingleObject(m_mutex.get(), 0);
    m_held = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
}

PhotoImportLock::~PhotoImportLock() {
    if (m_held) ::ReleaseMutex(m_mutex.get());
}
