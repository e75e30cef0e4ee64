/*
 * Feeds a buffer to a callback in bounded pieces; one short piece fails the whole write.
 */
#include "saver/imagelib/chunked_write.h"

DWORD WriteInChunks(PieceWriter write, void* context, const BYTE* buffer, DWORD count) {
    DWORD left = count;
    // The last piece may be full: 65536 bytes go out as two pieces of 32768.
    while (left > kWritePiece) {
        if (write(context, buffer, kWritePiece) != kWritePiece) return 0;
        buffer += kWritePiece;
        left -= kWritePiece;
    }
    return write(context, buffer, left) == left ? count : 0;
}
