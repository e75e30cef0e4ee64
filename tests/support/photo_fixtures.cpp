#include "tests/support/photo_fixtures.h"

#include <lcms2.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "tools/photos/readers/jpeg_photo_reader.h"

namespace {
// Big- or little-endian TIFF numbers appended to a string.
struct TiffWriter {
    std::string bytes;
    bool bigEndian;
    void U16(unsigned v) {
        const char lo = static_cast<char>(v & 0xFF), hi = static_cast<char>(v >> 8 & 0xFF);
        bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    // The halves go in the same order as the bytes within them, so 8 becomes 00 00 00 08
    // big-endian and 08 00 00 00 little-endian.
    void U32(unsigned long v) {
        if (bigEndian) { U16(v >> 16); U16(v & 0xFFFF); }
        else { U16(v & 0xFFFF); U16(v >> 16); }
    }
    // One directory entry of type SHORT, count 1.
    void ShortEntry(unsigned tag, unsigned value) {
        U16(tag);
        U16(3);
        U32(1);
        U16(value);
        // A SHORT sits in the first two bytes of the four-byte value field in either byte order;
        // this padding keeps the entry at 12 bytes, which the offsets computed by the callers
        // count on.
        U16(0);
    }
};

double Decode(double v, double gamma) { return std::pow(v / 255.0, gamma); }
// Clamps first, because a colour outside sRGB arrives here below 0 or above 1. The result stays
// unrounded: a linear 0.5 gives about 187.5.
double SrgbEncode(double linear) {
    if (linear <= 0) return 0;
    if (linear >= 1) return 255;
    return 255 * (linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055);
}

// libpng calls this many times for one stream, so each piece is appended. The I/O pointer is the
// vector given to png_set_write_fn, which must outlive the writing.
void AppendToVector(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<BYTE>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
}

RgbPicture FlatPicture(int width, int height, BYTE red, BYTE green, BYTE blue) {
    // The cast comes before the product, so the byte count is computed as size_t and not as int.
    RgbPicture picture{width, height, std::vector<BYTE>(static_cast<size_t>(width) * height * 3)};
    for (size_t i = 0; i < picture.rgb.size(); i += 3) {
        picture.rgb[i] = red;
        picture.rgb[i + 1] = green;
        picture.rgb[i + 2] = blue;
    }
    return picture;
}

RgbPicture QuadrantPicture(int width, int height) {
    static const BYTE colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    RgbPicture picture = FlatPicture(width, height, 0, 0, 0);
    // The lower half adds 2 to the colour index and the right half adds 1. With an odd side the
    // middle goes right or down: at width 5, columns 0 and 1 are left and 2 to 4 are right.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::memcpy(picture.Row(y) + x * 3, colours[(y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1)], 3);
    return picture;
}

// Walks the stored pixels and fetches each from the upright picture, so every stored pixel is
// written once. Orientations 5 to 8 exchange the sides: an upright 4 × 2 picture with orientation
// 6 is stored as 2 × 4, and stored (0, 0) takes upright (3, 0), its top right corner.
RgbPicture StoreTurned(const RgbPicture& upright, int orientation) {
    const bool swap = orientation >= 5;
    RgbPicture stored = FlatPicture(swap ? upright.height : upright.width, swap ? upright.width : upright.height, 0, 0, 0);
    const int ws = stored.width, hs = stored.height;
    for (int sy = 0; sy < hs; ++sy) {
        for (int sx = 0; sx < ws; ++sx) {
            // Where the stored pixel appears once the viewer applies the orientation.
            int ux = sx, uy = sy;
            // From 5 on, the upright x runs along the stored rows, so it is mirrored with `hs`,
            // and the upright y with `ws`; mixing them up would read outside the picture unless it
            // is square.
            switch (orientation) {
            case 2: ux = ws - 1 - sx; break;
            case 3: ux = ws - 1 - sx; uy = hs - 1 - sy; break;
            case 4: uy = hs - 1 - sy; break;
            case 5: ux = sy; uy = sx; break;
            case 6: ux = hs - 1 - sy; uy = sx; break;
            case 7: ux = hs - 1 - sy; uy = ws - 1 - sx; break;
            case 8: ux = sy; uy = ws - 1 - sx; break;
            // Orientation 1 stores the picture as it is seen.
            default: break;
            }
            std::memcpy(stored.Row(sy) + sx * 3, upright.Row(uy) + ux * 3, 3);
        }
    }
    return stored;
}

// The centre is farthest from the borders between colours, where JPEG compression blends them. At
// width 8 the columns read are 2 and 6.
void QuadrantColour(const RgbPicture& picture, int quadrant, BYTE rgb[3]) {
    const int x = quadrant % 2 == 0 ? picture.width / 4 : picture.width * 3 / 4;
    const int y = quadrant < 2 ? picture.height / 4 : picture.height * 3 / 4;
    std::memcpy(rgb, picture.Row(y) + x * 3, 3);
}

// Each picture is sampled by its own size, so a scaled copy can match and a difference in size
// goes unnoticed. Both need pixels: the empty picture that DecodeJpeg returns on failure has no
// row to sample.
bool QuadrantsMatch(const RgbPicture& expected, const RgbPicture& actual, int tolerance) {
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        BYTE want[3], got[3];
        QuadrantColour(expected, quadrant, want);
        QuadrantColour(actual, quadrant, got);
        for (int c = 0; c < 3; ++c)
            if (std::abs(want[c] - got[c]) > tolerance) return false;
    }
    return true;
}

std::string ExifPayload(int orientation, bool bigEndian, int thumbnailOrientation) {
    TiffWriter tiff{std::string(), bigEndian};
    tiff.bytes += bigEndian ? "MM" : "II";
    tiff.U16(42);
    // Offsets in the payload count from the byte order mark, not from the "Exif" prefix; the first
    // directory follows the 8-byte header.
    tiff.U32(8);
    // IFD0 at 8: two entries (x resolution unit, orientation), then IFD1's offset.
    tiff.U16(2);
    // This value, 2, would also pass as an orientation, so a reader has to go by the tag to find
    // the right entry.
    tiff.ShortEntry(0x0128, 2);
    tiff.ShortEntry(0x0112, static_cast<unsigned>(orientation));
    // 38: the header (8), the entry count (2), two entries (24) and this offset itself (4).
    // Another entry in IFD0 moves IFD1 by 12.
    tiff.U32(8 + 2 + 2 * 12 + 4);
    // IFD1, the thumbnail's directory, with an orientation of its own.
    tiff.U16(1);
    tiff.ShortEntry(0x0112, static_cast<unsigned>(thumbnailOrientation));
    tiff.U32(0);
    // The length is given because the prefix contains zero bytes; without it the string would end
    // after "Exif".
    return std::string("Exif\0\0", 6) + tiff.bytes;
}

std::string DatedExifPayload(const std::string& taken, bool bigEndian) {
    TiffWriter tiff{std::string(), bigEndian};
    tiff.bytes += bigEndian ? "MM" : "II";
    tiff.U16(42);
    tiff.U32(8);
    // IFD0 at 8: the Exif directory's offset (26), no next directory.
    tiff.U16(1);
    tiff.U16(0x8769);
    // Type LONG, count 1: the value field holds the offset of the Exif directory, 8 + 2 + 12 + 4 =
    // 26.
    tiff.U16(4);
    tiff.U32(1);
    tiff.U32(26);
    tiff.U32(0);
    // The Exif directory at 26: DateTimeOriginal, its 20 characters at 44.
    tiff.U16(1);
    tiff.U16(0x9003);
    tiff.U16(2);
    // The count includes the closing zero, so 19 characters give 20. Text is stored by offset only
    // when it takes more than four bytes, so `taken` needs at least four characters.
    tiff.U32(static_cast<unsigned long>(taken.size() + 1));
    // 26 + 2 + 12 + 4 = 44, the first byte after this directory.
    tiff.U32(44);
    tiff.U32(0);
    tiff.bytes += taken;
    tiff.bytes += '\0';
    return std::string("Exif\0\0", 6) + tiff.bytes;
}

std::vector<JpegSegment> IccSegments(const std::vector<BYTE>& profile, size_t chunkBytes) {
    std::vector<JpegSegment> segments;
    // Rounds up: 130000 bytes in chunks of 60000 make three segments, the last with 10000. An
    // empty profile makes none, and `chunkBytes` must not be 0.
    const size_t count = (profile.size() + chunkBytes - 1) / chunkBytes;
    for (size_t i = 0; i < count; ++i) {
        std::string payload("ICC_PROFILE\0", 12);
        // The chunk's number, counted from 1, and the total take one byte each, so a profile can
        // have at most 255 chunks.
        payload += static_cast<char>(i + 1);
        payload += static_cast<char>(count);
        const size_t end = std::min(profile.size(), (i + 1) * chunkBytes);
        payload.append(profile.begin() + static_cast<long>(i * chunkBytes), profile.begin() + static_cast<long>(end));
        segments.push_back({JPEG_APP0 + 2, payload});
    }
    return segments;
}

std::vector<BYTE> AdobeRgbProfile() {
    cmsCIExyY white = {0.3127, 0.3290, 1.0};
    cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 563.0 / 256.0);
    cmsToneCurve* curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    // The profile holds its own copies of the curve, so the one shared by all three channels can
    // be freed before the profile is saved.
    cmsFreeToneCurve(gamma);
    cmsUInt32Number size = 0;
    // Without a buffer the call only reports the size needed; the second call fills the vector.
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::vector<BYTE> bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

void AdobeRgbToSrgb(const BYTE adobe[3], double srgb[3]) {
    // The same exponent as in AdobeRgbProfile; a change to one alone would make the expected
    // colours disagree with the profile.
    const double gamma = 563.0 / 256.0;
    const double r = Decode(adobe[0], gamma), g = Decode(adobe[1], gamma), b = Decode(adobe[2], gamma);
    const double x = 0.5767309 * r + 0.1855540 * g + 0.1881852 * b;
    const double y = 0.2973769 * r + 0.6273491 * g + 0.0752741 * b;
    const double z = 0.0270343 * r + 0.0706872 * g + 0.9911085 * b;
    // Adobe RGB reaches beyond sRGB: full red (255, 0, 0) comes to a linear red of about 1.40
    // here, which SrgbEncode clamps to 255.
    srgb[0] = SrgbEncode(3.2404542 * x - 1.5371385 * y - 0.4985314 * z);
    srgb[1] = SrgbEncode(-0.9692660 * x + 1.8760108 * y + 0.0415560 * z);
    srgb[2] = SrgbEncode(0.0556434 * x - 0.2040259 * y + 1.0572252 * z);
}

std::vector<BYTE> JpegWithSegments(const RgbPicture& picture, const std::vector<JpegSegment>& segments) {
    std::vector<BYTE> jpeg;
    EncodeJpeg(picture, 95, segments, &jpeg);
    return jpeg;
}

std::vector<BYTE> FlatCmykJpeg(int width, int height, const BYTE cmyk[4]) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    // libjpeg allocates the buffer and sets both variables through these pointers; they are final
    // only after jpeg_finish_compress, and the buffer is then the caller's to free.
    unsigned char* stream = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &stream, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    // Picks the file's colour space from `in_color_space`, so that must be set before; for CMYK it
    // also turns on the Adobe segment.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<BYTE> row;
    // One inverted row serves for the whole height, as the picture is flat: ink 0 is stored as 255
    // and ink 255 as 0.
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < 4; ++c) row.push_back(static_cast<BYTE>(255 - cmyk[c]));
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<BYTE> jpeg(stream, stream + size);
    std::free(stream);
    return jpeg;
}

std::vector<BYTE> RgbaPng(int width, int height, const std::vector<BYTE>& rgba) {
    std::vector<BYTE> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, AppendToVector, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // `rgba` must hold width × height × 4 bytes, since rows are passed to libpng as pointers into
    // it.
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rgba.data() + static_cast<size_t>(y) * width * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

namespace {
// Collects a reader's rows into a picture.
class PictureSink : public PhotoSink {
public:
    explicit PictureSink(RgbPicture* picture) : m_picture(picture) {}
    // Must come before the first row, because AddRow receives a bare pointer and takes its length
    // from here.
    void Begin(const DecodedPhoto& photo) override {
        m_picture->width = photo.width;
        m_picture->height = photo.height;
        m_rowBytes = static_cast<size_t>(photo.width) * photo.channels;
    }
    void AddRow(const BYTE* pixels) override { m_picture->rgb.insert(m_picture->rgb.end(), pixels, pixels + m_rowBytes); }

private:
    // Not owned; the picture has to outlive the sink.
    RgbPicture* m_picture;
    size_t m_rowBytes = 0;
};
}

RgbPicture DecodeJpeg(const std::vector<BYTE>& bytes, size_t offset) {
    DecodedPhoto photo;
    std::string error;
    RgbPicture picture;
    PictureSink sink(&picture);
    // The size is checked first, so that the subtraction can't wrap when `offset` lies past the
    // end. A failed read gives an empty picture, even if some rows had already arrived.
    if (bytes.size() <= offset || !ReadJpegPhoto(bytes.data() + offset, bytes.size() - offset,
                                                 DecodeRequest{{65535, 65535}, 0}, &photo, &sink, &error))
        return RgbPicture();
    return picture;
}

// Works on its own copy of the file and leaves the length unchanged, so no box moves.
std::vector<BYTE> DeclaringSize(std::vector<BYTE> heif, unsigned width, unsigned height) {
    // Searched in place of `heif`, so the numbers written below can't affect the search.
    const std::string text(heif.begin(), heif.end());
    for (size_t ispe = text.find("ispe"); ispe != std::string::npos; ispe = text.find("ispe", ispe + 4)) {
        // Four bytes of type and four of version and flags come before the width, then the height,
        // both big-endian: 300 is written as 00 00 01 2C.
        for (int i = 0; i < 4; ++i) {
            heif[ispe + 8 + i] = BYTE(width >> (24 - 8 * i));
            heif[ispe + 12 + i] = BYTE(height >> (24 - 8 * i));
        }
    }
    return heif;
}
