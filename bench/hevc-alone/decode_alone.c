/* Decodes HEVC streams of 4-byte big-endian length-prefixed NAL units with libde265 on the
   calling thread, as the import's own decoder does, and prints each picture's size and the
   processor seconds of the decoding alone. Usage: decode_alone STREAM... */
#include <libde265/de265.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double ProcessorSeconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

int main(int argc, char** argv) {
    for (int f = 1; f < argc; ++f) {
        FILE* in = fopen(argv[f], "rb");
        if (!in) return 1;
        fseek(in, 0, SEEK_END);
        const long size = ftell(in);
        fseek(in, 0, SEEK_SET);
        unsigned char* bytes = malloc(size);
        if (!bytes || fread(bytes, 1, size, in) != (size_t)size) return 1;
        fclose(in);

        const double start = ProcessorSeconds();
        de265_decoder_context* decoder = de265_new_decoder();
        for (long at = 0; at + 4 <= size;) {
            const long length = (long)bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
            at += 4;
            if (length > size - at) break;
            de265_push_NAL(decoder, bytes + at, (int)length, 0, NULL);
            at += length;
        }
        de265_flush_data(decoder);
        const struct de265_image* picture = NULL;
        for (int more = 1; more && !picture;) {
            more = 0;
            if (de265_decode(decoder, &more) != DE265_OK) break;
            picture = de265_get_next_picture(decoder);
        }
        const double spent = ProcessorSeconds() - start;
        if (!picture) return 1;
        printf("%s %dx%d %.3f\n", argv[f], de265_get_image_width(picture, 0), de265_get_image_height(picture, 0), spent);
        de265_free_decoder(decoder);
        free(bytes);
    }
    return 0;
}
