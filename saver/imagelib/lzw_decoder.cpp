#include "saver/imagelib/lzw_decoder.h"

#include <cstdlib>
#include <new>

namespace {
constexpr int kMaxCodeSize = 12;
constexpr int kTableSize = 1 << kMaxCodeSize;

// Decoder state for one image; codes are packed least significant bit first in sub-blocks
// of up to 255 bytes.
struct LzwState {
    explicit LzwState(GifByteSource& source) : source(source) {}

    // The next code, or -1 when the data ends.
    int NextCode() {
        while (bitCount < codeSize) {
            if (blockPos == blockSize && !ReadSubBlock()) return -1;
            bits |= static_cast<unsigned>(block[blockPos++]) << bitCount;
            bitCount += 8;
        }
        const int code = static_cast<int>(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;
        return code;
    }

    // A whole sub-block is read before any of it is used; an empty or cut-off one ends the data.
    bool ReadSubBlock() {
        const int length = source.GetByte();
        if (length <= 0) return false;
        if (source.Read(block, static_cast<size_t>(length)) != static_cast<size_t>(length)) return false;
        blockSize = length;
        blockPos = 0;
        return true;
    }

    GifByteSource& source;
    int codeSize = 0;
    unsigned bits = 0;
    int bitCount = 0;
    BYTE block[255];
    int blockSize = 0;
    int blockPos = 0;
    WORD prefix[kTableSize] = {};
    BYTE suffix[kTableSize] = {};
    // The longest string is one table chain plus the first character of its successor.
    BYTE stack[kTableSize + 1];
};

// Collects pixels into lines for the sink.
class LineBuilder {
public:
    LineBuilder(BYTE* line, int width, GifLineSink& sink) : m_line(line), m_width(width), m_sink(sink) {}
    int Put(BYTE pixel) {
        m_line[m_used++] = pixel;
        if (m_used < m_width) return 0;
        m_used = 0;
        return m_sink.OutLine(m_line, m_width);
    }
    int Flush() { return m_used > 0 ? m_sink.OutLine(m_line, m_used) : 0; }

private:
    BYTE* m_line;
    int m_width;
    int m_used = 0;
    GifLineSink& m_sink;
};

int Decode(LzwState& s, int size, LineBuilder& line) {
    const int clearCode = 1 << size;
    const int endCode = clearCode + 1;
    const int firstFree = clearCode + 2;
    int nextSlot = firstFree;
    int topSlot = 1 << (size + 1);
    int oldCode = 0;
    int firstChar = 0;
    s.codeSize = size + 1;

    for (;;) {
        int c = s.NextCode();
        if (c < 0) return 0;
        if (c == endCode) break;
        if (c == clearCode) {
            s.codeSize = size + 1;
            nextSlot = firstFree;
            topSlot = 1 << s.codeSize;
            do c = s.NextCode(); while (c == clearCode);
            if (c < 0) return 0;
            if (c == endCode) break;
            if (c >= nextSlot) c = 0;
            oldCode = firstChar = c;
            const int status = line.Put(static_cast<BYTE>(c));
            if (status < 0) return status;
            continue;
        }
        BYTE* sp = s.stack;
        int code = c;
        if (code >= nextSlot) {
            // A code not yet in the table (or beyond it) stands for the next one to be made,
            // so the table's chains only ever lead to lower codes.
            c = nextSlot;
            code = oldCode;
            *sp++ = static_cast<BYTE>(firstChar);
        }
        while (code >= firstFree) {
            *sp++ = s.suffix[code];
            code = s.prefix[code];
        }
        *sp++ = static_cast<BYTE>(code);
        if (nextSlot < topSlot) {
            s.suffix[nextSlot] = static_cast<BYTE>(code);
            firstChar = code;
            s.prefix[nextSlot++] = static_cast<WORD>(oldCode);
            oldCode = c;
        }
        if (nextSlot >= topSlot && s.codeSize < kMaxCodeSize) {
            topSlot <<= 1;
            ++s.codeSize;
        }
        while (sp > s.stack) {
            const int status = line.Put(*--sp);
            if (status < 0) return status;
        }
    }
    return line.Flush();
}
}

int DecodeGifLzw(GifByteSource& source, int lineWidth, GifLineSink& sink) {
    const int size = source.GetByte();
    if (size < 0) return size;
    if (size < 2 || size > 9) return LZW_BAD_CODE_SIZE;
    if (lineWidth <= 0) return 0;
    LzwState* state = new (std::nothrow) LzwState(source);
    BYTE* buffer = static_cast<BYTE*>(std::malloc(static_cast<size_t>(lineWidth) + 1));
    int result = LZW_NO_MEMORY;
    if (state && buffer) {
        LineBuilder line(buffer, lineWidth, sink);
        result = Decode(*state, size, line);
    }
    std::free(buffer);
    delete state;
    return result;
}
