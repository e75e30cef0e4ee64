// Decoding speed of the picture readers, with the reference decoders beside them.
// Usage: pixbench INPUT-FOLDER DJPEG.EXE PIXTOOL.EXE (bench/run makes the inputs).
#include <cstdio>
#include <string>

#include <gif_lib.h>

#include "bench/reference_jpeg.h"
#include "bench/timing.h"
#include "saver/imagelib/image.h"

namespace {

// Larger pictures get fewer runs because each decode takes longer: "1920x1080" gives 9, while
// "640x480" matches neither test and gets 15. The text must match the sizes looped over in main
// exactly.
int RunsFor(const std::string& size) { return size == "4000x3000" ? 5 : (size == "1920x1080" ? 9 : 15); }

// The image lives only for this call, so a timed run covers loading, decoding and releasing it.
// The caller names the format.
bool DecodeWithReader(const std::string& path, int format) {
    CImage image(path.c_str(), format);
    return image.IsValid() != FALSE;
}

bool DecodeWithGiflib(const std::string& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif) return false;
    // DGifSlurp decodes every frame into memory; a file without a single image counts as failed.
    // The result is worked out before the close, which frees the structure it is read from.
    const bool decoded = DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0;
    DGifCloseFile(gif, &error);
    return decoded;
}

// The ratio is our time over the reference's, so 30 ms against 20 ms prints 1.50 and below 1 means
// ours is faster. A reference time of zero or less leaves the last two columns blank, which covers
// both a row without a reference and a failed pair, given as -1.
void PrintRow(const char* what, const char* size, double ours, const char* reference, double theirs) {
    if (theirs > 0)
        std::printf("| %-24s | %-9s | %9.1f | %-34s | %9.1f | %6.2f |\n", what, size, ours, reference, theirs, ours / theirs);
    else
        std::printf("| %-24s | %-9s | %9.1f | %-34s | %9s | %6s |\n", what, size, ours, reference, "", "");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: pixbench INPUT-FOLDER DJPEG.EXE PIXTOOL.EXE\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    const std::string djpeg = argv[2];
    const std::string pixtool = argv[3];
    // Both converters write this same file in turn, each replacing the other's output; it is
    // deleted once the rows are printed.
    const std::string scratch = folder + "\\scratch.bmp";

    std::printf("| %-24s | %-9s | %9s | %-34s | %9s | %6s |\n", "decoding", "size", "ours ms", "reference", "ref. ms",
                "ratio");
    // Each dash run is two longer than its column's width, for the spaces beside the bars: 24
    // becomes 26.
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(26, '-').c_str(), std::string(11, '-').c_str(),
                std::string(11, '-').c_str(), std::string(36, '-').c_str(), std::string(11, '-').c_str(),
                std::string(8, '-').c_str());

    // Failures are gathered here instead of ending the bench, so the remaining rows still print
    // and the exit code reports them.
    bool ok = true;
    for (const char* size : {"640x480", "1920x1080", "4000x3000"}) {
        const std::string base = folder + "\\photo-" + size;
        const int runs = RunsFor(size);
        double reader, library;
        FastestInTurns(runs, [&] { return DecodeWithReader(base + ".pix", FORMAT_JPG); },
                       [&] { return DecodeLikeDjpeg(base + ".jpg"); }, &reader, &library);
        PrintRow(".pix, our reader", size, reader, "libjpeg-turbo as djpeg, in process", library);
        // Whole programs, start-up included: pixtool writes the same 8-bit BMP djpeg writes.
        double converted, reference;
        // The inner quotes keep a path with spaces as one argument.
        FastestInTurns(runs, [&] { return RunProgram(pixtool, "convert \"" + base + ".pix\" \"" + scratch + "\""); },
                       [&] { return RunProgram(djpeg, "-colors 128 -bmp -outfile \"" + scratch + "\" \"" + base + ".jpg\""); },
                       &converted, &reference);
        PrintRow(".pix to BMP, pixtool", size, converted, "djpeg -colors 128 -bmp", reference);
        ok = ok && reader > 0 && library > 0 && converted > 0 && reference > 0;
    }
    const std::string screen = folder + "\\screen-1920x1080";
    double gif, giflib;
    FastestInTurns(9, [&] { return DecodeWithReader(screen + ".gif", FORMAT_GIF); },
                   [&] { return DecodeWithGiflib(screen + ".gif"); }, &gif, &giflib);
    PrintRow("GIF, in process", "1920x1080", gif, "giflib DGifSlurp, in process", giflib);
    // No reference decoder is timed for PNG or BMP; the 0 passed on to PrintRow blanks those
    // columns.
    const double png = FastestMilliseconds(9, [&] { return DecodeWithReader(screen + ".png", FORMAT_PNG); });
    PrintRow("PNG, in process", "1920x1080", png, "", 0);
    const double bmp = FastestMilliseconds(9, [&] { return DecodeWithReader(screen + ".bmp", FORMAT_BMP); });
    PrintRow("BMP, in process", "1920x1080", bmp, "", 0);
    // What the saver decodes on each change to a photograph: the picture pixtool import made
    // for the screen, against the same photograph packed whole.
    double imported, whole;
    // Here our own reader is on both sides, so the ratio shows what the smaller imported picture
    // saves.
    FastestInTurns(5, [&] { return DecodeWithReader(folder + "\\photo-imported.pix", FORMAT_JPG); },
                   [&] { return DecodeWithReader(folder + "\\photo-whole.pix", FORMAT_JPG); }, &imported, &whole);
    PrintRow(".pix made by import", "1536x864", imported, "the photo packed whole, 6028x3391", whole);
    ::DeleteFileA(scratch.c_str());
    ok = ok && gif > 0 && giflib > 0 && png > 0 && bmp > 0 && imported > 0 && whole > 0;
    if (!ok) std::fputs("pixbench: some inputs could not be decoded\n", stderr);
    return ok ? 0 : 1;
}
