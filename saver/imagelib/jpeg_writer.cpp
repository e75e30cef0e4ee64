#include <cstdio>
#include <vector>

#include "saver/imagelib/chunked_write.h"
#include "saver/imagelib/image_impl.h"
#include "saver/imagelib/jpeg_encoder.h"
#include "saver/imagelib/picture_rows.h"

namespace {
// The picture's rows as red, green and blue, top first: the top row is the last in memory.
class PictureJpegRows : public JpegRows {
public:
    explicit PictureJpegRows(const CImageImpl& image) : m_image(image) {}
    const BYTE* Row(int y, BYTE* scratch) const override {
        PictureRowToRgb(m_image, m_image.imageHeight - 1 - y, scratch);
        return scratch;
    }

private:
    const CImageImpl& m_image;
};

DWORD WritePiece(void* file, const BYTE* data, DWORD count) {
    return static_cast<DWORD>(std::fwrite(data, 1, count, static_cast<FILE*>(file)));
}
}

BOOL CJpegImageImpl::Encode(std::vector<BYTE>* jpeg) const {
    if (!dibHeader) return FALSE;
    JpegEncoding encoding;
    encoding.width = imageWidth;
    encoding.height = imageHeight;
    encoding.quality = quality;
    return EncodeJpegStream(encoding, PictureJpegRows(*this), jpeg) ? TRUE : FALSE;
}

BOOL CJpegImageImpl::Write(const char* path) {
    TakePath(path);
    if (!dibHeader) return FALSE;
    FILE* file = std::fopen(fileName, "wb");
    if (!file) return FALSE;
    std::vector<BYTE> jpeg;
    BOOL written = Encode(&jpeg) && jpeg.size() <= 0xFFFFFFFFu &&
                   WriteInChunks(WritePiece, file, jpeg.data(), static_cast<DWORD>(jpeg.size())) == jpeg.size();
    if (std::fclose(file) != 0) written = FALSE;
    // A failed write leaves no broken file behind under the picture's name.
    if (!written) std::remove(fileName);
    return written;
}
