/*
 * Loads the first image of a GIF file into an 8-bit picture. Read checks the signature and
 * rewinds; ReadFirstImage then walks the blocks, noting the transparent index and colour table on
 * the way, until it meets an image. It creates the picture, sets the palette and lets DecodeGifLzw
 * pass lines to a GifRowSink, which places them. The order matters, as the sink takes its height
 * from the created picture.
 */
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "saver/core/picture_budget.h"
#include "saver/imagelib/gif_byte_source.h"
#include "saver/imagelib/gif_rows.h"
#include "saver/imagelib/image_file.h"
#include "saver/imagelib/image_impl.h"
#include "saver/imagelib/lzw_decoder.h"

namespace {
constexpr int kExtensionIntroducer = 0x21;
constexpr int kGraphicControlLabel = 0xF9;
constexpr int kImageSeparator = 0x2C;

// The low three bits give 2 to 256 entries: 0 means 2, 7 means 256.
int TableSize(BYTE packed) { return 2 << (packed & 7); }

// Puts decoded lines into the picture's rows, top row (last in memory) first.
class GifRowSink : public GifLineSink {
public:
    GifRowSink(CImageImpl& image, bool interlaced) : m_image(image), m_order(image.imageHeight, interlaced) {}
    int OutLine(const BYTE* pixels, int length) override {
        const int row = m_order.Row();
        if (row < 0) return -1;
        BYTE* target = m_image.imageBits + static_cast<size_t>(m_image.imageHeight - 1 - row) * m_image.rowBytes;
        std::memcpy(target, pixels, static_cast<size_t>(length));
        m_order.Advance();
        return 0;
    }

private:
    CImageImpl& m_image;
    GifRowOrder m_order;
};

// Skips the data sub-blocks of an extension; FALSE when the file ends first.
bool SkipSubBlocks(GifByteSource& source) {
    // Each sub-block is a length byte and that many bytes; a length of 0 ends the chain.
    for (;;) {
        const int length = source.GetByte();
        if (length < 0) return false;
        if (length == 0) return true;
        if (!source.Skip(static_cast<size_t>(length))) return false;
    }
}

// Reads the first image of the file into `image`; returns when the file holds no more
// blocks the reader understands.
void ReadFirstImage(GifByteSource& source, unsigned long long fileBytes, CImageImpl& image) {
    // Zeroed so that a file ending inside these 13 bytes shows no table flag.
    BYTE screen[13] = {};
    source.Read(screen, sizeof(screen));
    BYTE table[768] = {};
    bool hasTable = (screen[10] & 0x80) != 0;
    int tableSize = TableSize(screen[10]);
    if (hasTable) source.Read(table, static_cast<size_t>(3 * tableSize));

    for (;;) {
        const int block = source.GetByte();
        if (block == kExtensionIntroducer) {
            const int label = source.GetByte();
            if (label < 0) return;
            if (label == kGraphicControlLabel) {
                const int size = source.GetByte();
                BYTE control[4];
                if (size != 4 || source.Read(control, 4) != 4) return;
                // Bit 0 tells whether the index in the last byte counts. The extension comes
                // before its image, so the index is known when the palette is built.
                if (control[0] & 1) image.transparentIndex = control[3];
            }
            // After a graphic control block this reads just its closing zero; other extensions are
            // skipped whole.
            if (!SkipSubBlocks(source)) return;
            continue;
        }
        if (block != kImageSeparator) return;

        BYTE descriptor[9];
        if (source.Read(descriptor, sizeof(descriptor)) != sizeof(descriptor)) return;
        // The image's own table replaces the shared one in the same buffer, and tableSize changes
        // with it so that leftover entries are not used.
        if (descriptor[8] & 0x80) {
            hasTable = true;
            tableSize = TableSize(descriptor[8]);
            source.Read(table, static_cast<size_t>(3 * tableSize));
        }
        const int width = descriptor[4] | (descriptor[5] << 8);
        const int height = descriptor[6] | (descriptor[7] << 8);
        // The budget is checked before Create, because the sizes come straight from the file and
        // can reach 65535 each way.
        if (!FitsPictureBudget(width, height, 1, fileBytes) || image.Create(width, height, 8, -1) == 0) return;
        if (hasTable) {
            BYTE reds[256], greens[256], blues[256];
            const int count = BuildGifPalette(table, tableSize, image.transparentIndex, reds, greens, blues);
            image.SetPalette(count, reds, greens, blues);
        }
        GifRowSink rows(image, (descriptor[8] & 0x40) != 0);
        DecodeGifLzw(source, width, rows);
        return;
    }
}
}

BOOL CGifImageImpl::Read(const char* path) {
    TakePath(path);
    UniqueStdioFile file(std::fopen(fileName, "rb"));
    if (!file) return FALSE;
    char signature[4] = {};
    const bool isGif = std::fread(signature, 1, 4, file.get()) == 4 && std::memcmp(signature, "GIF8", 4) == 0;
    // ReadFirstImage expects the signature as part of its first 13 bytes, hence the rewind.
    if (isGif && std::fseek(file.get(), 0, SEEK_SET) == 0) {
        // The source carries a 16384-byte buffer, so it lives on the heap rather than the stack.
        std::unique_ptr<GifByteSource> source(new (std::nothrow) GifByteSource(file.get()));
        if (source) ReadFirstImage(*source, FileSizeAt(fileName), *this);
    }
    // TRUE says that the signature matched, not that a picture was decoded.
    return isGif;
}
