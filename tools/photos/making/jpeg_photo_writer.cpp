#include "tools/photos/making/jpeg_photo_writer.h"

namespace {
class RgbPictureRows : public JpegRows {
public:
    explicit RgbPictureRows(const RgbPicture& picture) : m_picture(picture) {}
    const BYTE* Row(int y, BYTE*) const override { return m_picture.Row(y); }

private:
    const RgbPicture& m_picture;
};
}

bool EncodeJpeg(const RgbPicture& picture, int quality, const std::vector<JpegSegment>& segments,
                std::vector<BYTE>* jpeg) {
    JpegEncoding encoding;
    encoding.width = picture.width;
    encoding.height = picture.height;
    encoding.quality = quality;
    encoding.optimizeCoding = true;
    encoding.segments = segments;
    return EncodeJpegStream(encoding, RgbPictureRows(picture), jpeg);
}
