#include "tools/photos/pix_header_writer.h"

#include <cstring>

// The header's layout (all numbers little-endian):
//   0..7   "PICTAVO" and 0x1A
//   8..9   layout version, 1
//   10..13 length of the JPEG stream in bytes
//   14..15 width, 16..17 height of the picture
//   18..20 zero
void MakePixHeader(BYTE header[kPixHeaderSize], DWORD streamLength, int width, int height) {
    std::memset(header, 0, kPixHeaderSize);
    std::memcpy(header, "PICTAVO\x1a", 8);
    header[8] = 1;
    for (int i = 0; i < 4; ++i) header[10 + i] = static_cast<BYTE>(streamLength >> (8 * i));
    header[14] = static_cast<BYTE>(width);
    header[15] = static_cast<BYTE>(width >> 8);
    header[16] = static_cast<BYTE>(height);
    header[17] = static_cast<BYTE>(height >> 8);
}
