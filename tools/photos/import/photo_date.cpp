#include "tools/photos/import/photo_date.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#include "saver/core/picture_budget.h"
#include "tools/photos/heif/heif_api.h"
#include "tools/photos/metadata/exif_block.h"
#include "tools/photos/metadata/exif_orientation.h"
#include "tools/photos/metadata/jpeg_segments.h"
#include "tools/photos/readers/photo_format.h"
#include "tools/photos/readers/webp_container.h"
#include "tools/photos/system/picture_file_io.h"

namespace {
// A JPEG's EXIF segment lies among its first segments, each at most 64 KB.
constexpr size_t kJpegExifSearchBytes = size_t(256) << 10;
constexpr size_t kMaxFileBytes = size_t(1) << 30;
constexpr BYTE kApp1 = 0xE1;

// After the start-of-image marker, which recognising the file as JPEG has seen.
std::vector<BYTE> JpegExifSegment(const std::vector<BYTE>& bytes) {
    std::vector<BYTE> segment;
    if (bytes.size() < 2) return segment;
    VisitJpegSegments(bytes.data() + 2, bytes.size() - 2, [&](BYTE marker, const BYTE* payload, size_t size) {
        if (marker != kApp1 || !IsExifSegment(payload, size)) return false;
        segment.assign(payload, payload + size);
        return true;
    });
    return segment;
}

std::vector<BYTE> HeifExifSegment(const std::vector<BYTE>& bytes) {
    std::string error;
    const HeifApi* heif = LoadHeifApi(&error);
    if (!heif) return {};
    heif_context* context = heif->contextAlloc();
    if (!context) return {};
    std::vector<BYTE> segment;
    heif_image_handle* handle = nullptr;
    heif->setMaximumImageSizeLimit(context, kMaxPictureSide);
    if (heif->readFromMemoryWithoutCopy(context, bytes.data(), bytes.size(), nullptr).code == heif_error_Ok &&
        heif->getPrimaryImageHandle(context, &handle).code == heif_error_Ok) {
        heif_item_id id = 0;
        if (heif->handleGetListOfMetadataBlockIds(handle, "Exif", &id, 1) == 1) {
            std::vector<BYTE> item(heif->handleGetMetadataSize(handle, id));
            if (!item.empty() && heif->handleGetMetadata(handle, id, item.data()).code == heif_error_Ok)
                segment = ExifSegmentOfHeifItem(item.data(), item.size());
        }
        heif->handleRelease(handle);
    }
    heif->contextFree(context);
    return segment;
}

std::vector<BYTE> WebpExifSegment(const std::vector<BYTE>& bytes) {
    WebpContainer container;
    if (!ReadWebpContainer(bytes.data(), bytes.size(), &container) || !container.exif) return {};
    return ExifSegmentOfTiff(container.exif, container.exifSize);
}
}

bool ReadDateTaken(const std::string& path, PhotoTime* time) {
    std::vector<BYTE> bytes;
    if (!ReadFileStart(path, kPhotoSignatureBytes, &bytes)) return false;
    const PhotoFormat format = RecognisePhoto(bytes.data(), bytes.size());
    std::vector<BYTE> segment;
    if (format == PhotoFormat::Jpeg && ReadFileStart(path, kJpegExifSearchBytes, &bytes))
        segment = JpegExifSegment(bytes);
    else if ((format == PhotoFormat::Heif || format == PhotoFormat::Avif) && ReadWholeFile(path, kMaxFileBytes, &bytes))
        segment = HeifExifSegment(bytes);
    else if (format == PhotoFormat::Webp && ReadWholeFile(path, kMaxFileBytes, &bytes))
        segment = WebpExifSegment(bytes);
    return !segment.empty() && ExifDateTaken(segment.data(), segment.size(), time);
}

std::string TakenStem(const PhotoTime& time) {
    SYSTEMTIME when = {};
    when.wYear = static_cast<WORD>(time.year);
    when.wMonth = static_cast<WORD>(time.month);
    when.wDay = static_cast<WORD>(time.day);
    char date[128] = "";
    if (!::GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE | LOCALE_USE_CP_ACP, &when, nullptr, date, sizeof(date)))
        std::snprintf(date, sizeof(date), "%04d-%02d-%02d", time.year, time.month, time.day);
    char clock[16];
    std::snprintf(clock, sizeof(clock), " %02d.%02d", time.hour, time.minute);
    std::string stem = std::string(date) + clock;
    for (char& c : stem)
        if (std::string("\\/:*?\"<>|").find(c) != std::string::npos || static_cast<unsigned char>(c) < 32) c = '-';
    return stem;
}
