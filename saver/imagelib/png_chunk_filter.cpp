/*
 * Sets the blanket rule first, so that the second call can exempt `kept`.
 */
#include "saver/imagelib/png_chunk_filter.h"

void SkipAncillaryChunksExcept(png_structp png, const png_byte* kept, int keptCount) {
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, kept, keptCount);
}
