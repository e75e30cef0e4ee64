#include "tools/photos/making/screen_picture.h"

#include <cstdio>
#include <memory>
#include <new>

#include <jpeglib.h>

#include "tools/photos/making/jpeg_photo_writer.h"
#include "tools/photos/making/orientation_turn.h"
#include "tools/photos/making/row_resizer.h"
#include "tools/photos/pixels/colour_profile.h"
#include "tools/photos/pixels/size_box.h"
#include "tools/photos/readers/photo_decode.h"

namespace {
// Takes a reader's rows and shrinks them, in stored orientation while the picture is
// largest, to the size whose upright picture fits the box. CMYK rows become red, green,
// blue first.
class ShrinkingSink : public PhotoSink {
public:
    ShrinkingSink(PictureSize box, RgbPicture* result) : m_box(box), m_result(result) {}

    void Begin(const DecodedPhoto& photo) override {
        const PictureSize stored = FitUprightInside({photo.width, photo.height}, photo.orientation, m_box);
        m_resizer.reset(new RowResizer({photo.width, photo.height}, stored, m_result));
        if (photo.channels == 4) {
            m_cmyk.reset(new CmykToRgb(photo));
            m_rgbRow.resize(static_cast<size_t>(photo.width) * 3);
        }
        m_width = photo.width;
    }

    void AddRow(const BYTE* pixels) override {
        if (m_cmyk) {
            m_cmyk->ConvertRow(pixels, m_width, m_rgbRow.data());
            pixels = m_rgbRow.data();
        }
        m_resizer->AddRow(pixels);
    }

    // The CMYK profile already gave sRGB.
    bool ProfileUsed() const { return m_cmyk && m_cmyk->UsesProfile(); }

private:
    PictureSize m_box;
    RgbPicture* m_result;
    std::unique_ptr<RowResizer> m_resizer;
    std::unique_ptr<CmykToRgb> m_cmyk;
    std::vector<BYTE> m_rgbRow;
    int m_width = 0;
};
}

const RgbPicture* ScreenPictureMaker::UprightOrThrow(const std::string& path, const std::vector<BYTE>& bytes,
                                                    const DecodeRequest& request, std::vector<std::string>* notices,
                                                    std::string* error) {
    DecodedPhoto photo;
    ShrinkingSink sink(request.box, &m_resized);
    if (!DecodePhoto(path, bytes, request, &photo, &sink, error)) return nullptr;
    if (!sink.ProfileUsed() && m_toSrgb.Convert(photo.iccProfile, &m_resized) == ProfileResult::Unreadable)
        photo.notices.push_back(kDamagedProfileNotice);
    *notices = photo.notices;
    if (photo.orientation < 2 || photo.orientation > 8) return &m_resized;
    TurnUpright(m_resized, photo.orientation, &m_upright);
    return &m_upright;
}

bool ScreenPictureMaker::MakeOrThrow(const std::string& path, const std::vector<BYTE>& bytes,
                                     const PictureRequest& request, ScreenPicture* made, std::string* error) {
    const RgbPicture* upright =
        UprightOrThrow(path, bytes, DecodeRequest{request.box, request.background, request.tileThreads},
                       &made->notices, error);
    if (!upright) return false;
    if (!EncodeJpeg(*upright, request.quality, {{JPEG_COM, request.record}}, &made->jpeg)) {
        *error = "cannot encode the picture";
        return false;
    }
    made->width = upright->width;
    made->height = upright->height;
    return true;
}

bool ScreenPictureMaker::Make(const std::string& path, const std::vector<BYTE>& bytes, const PictureRequest& request,
                              ScreenPicture* picture, std::string* error) {
    try {
        return MakeOrThrow(path, bytes, request, picture, error);
    } catch (const std::bad_alloc&) {
        *error = "out of memory";
        return false;
    }
}

const RgbPicture* ScreenPictureMaker::MakeUpright(const std::string& path, const std::vector<BYTE>& bytes,
                                                 const DecodeRequest& request, std::vector<std::string>* notices,
                                                 std::string* error) {
    try {
        return UprightOrThrow(path, bytes, request, notices, error);
    } catch (const std::bad_alloc&) {
        *error = "out of memory";
        return nullptr;
    }
}
