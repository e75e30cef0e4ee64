#pragma once
#include <string>

// Picture files (".pix") for tests, made as the distribution's are: a JPEG file wrapped by
// `pixtool pack`, the one writer of the picture header.

// Wraps the JPEG file `jpegPath` as the picture file `pixPath`; FALSE when pixtool failed.
bool PackPicture(const std::string& jpegPath, const std::string& pixPath);

// The path of one of the pictures that the build makes as JPEG files for the window tests
// (tests/slideshow/make_pictures.sh), named as a picture file ("quad.pix"); packed when the
// picture file is missing or older than its JPEG file. A name without a JPEG file gives
// the path of a missing picture.
std::string TestPicture(const std::string& name);
// The JPEG file from which the test picture `name` ("photo.pix") is packed.
std::string TestPictureJpeg(const std::string& name);
