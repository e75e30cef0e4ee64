/*
 * Makes a test picture by writing a one-colour JPEG beside the target, reading it back as bytes,
 * deleting it and storing a header followed by those bytes. The header needs the stream's length,
 * so the JPEG has to be finished first.
 */
#include "tests/transitions/solid_picture.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "saver/imagelib/image.h"
#include "saver/imagelib/pix_header.h"

bool WriteSolidPicture(const std::string& path, int width, int height, COLORREF colour) {
    const std::string jpegPath = path + ".jpg";
    {
        CImage image(nullptr, FORMAT_BY_EXTENSION);
        if (!image.CreateImpl(jpegPath.c_str(), FORMAT_JPG) || !image.Create(width, height, 24, 2))
            return false;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.SetPixelRGB(x, y, GetRValue(colour), GetGValue(colour), GetBValue(colour));
        if (!image.GetImpl()->Write(jpegPath.c_str()))
            return false;
    }
    std::ifstream jpeg(jpegPath, std::ios::binary);
    const std::vector<char> stream((std::istreambuf_iterator<char>(jpeg)), std::istreambuf_iterator<char>());
    jpeg.close();
    ::DeleteFileA(jpegPath.c_str());
    BYTE header[kPixHeaderSize];
    MakePixHeader(header, static_cast<DWORD>(stream.size()), width, height);
    std::ofstream pix(path, std::ios::binary);
    pix.write(reinterpret_cast<const char*>(header), sizeof(header));
    pix.write(stream.data(), static_cast<std::streamsize>(stream.size()));
    // A JPEG that could not be opened gives an empty stream, which counts as failure even though
    // the header was written.
    return pix.good() && !stream.empty();
}
