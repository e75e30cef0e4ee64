/* Decodes HEVC streams of 4-byte big-endian length-prefixed NAL units with libavcodec on the
   calling thread, configured as the import's own decoder is, and prints each picture's size
   and the processor seconds of the decoding alone (the decoder's set-up included).
   Usage: decode_alone STREAM... */
#include <libavcodec/avcodec.h>
#include <libavutil/mem.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double ProcessorSeconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

/* An hvcC record without parameter sets, saying that each unit follows its 4-byte length. */
static AVCodecContext* OpenedDecoder(const AVCodec* codec) {
    AVCodecContext* context = avcodec_alloc_context3(codec);
    if (!context) return NULL;
    context->thread_count = 1;
    context->flags |= AV_CODEC_FLAG_UNALIGNED;
    context->extradata = av_mallocz(23 + AV_INPUT_BUFFER_PADDING_SIZE);
    if (!context->extradata) return NULL;
    context->extradata_size = 23;
    context->extradata[0] = 1;
    context->extradata[21] = 0xff;
    return avcodec_open2(context, codec, NULL) < 0 ? NULL : context;
}

int main(int argc, char** argv) {
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_HEVC);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    if (!codec || !packet || !frame) return 1;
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
        AVCodecContext* decoder = OpenedDecoder(codec);
        if (!decoder) return 1;
        packet->data = bytes;
        packet->size = (int)size;
        if (avcodec_send_packet(decoder, packet) < 0 || avcodec_send_packet(decoder, NULL) < 0 ||
            avcodec_receive_frame(decoder, frame) < 0)
            return 1;
        const double spent = ProcessorSeconds() - start;
        printf("%s %dx%d %.3f\n", argv[f], frame->width, frame->height, spent);
        av_frame_unref(frame);
        avcodec_free_context(&decoder);
        free(bytes);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    return 0;
}
