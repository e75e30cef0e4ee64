#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "tools/photos/making/jpeg_photo_writer.h"
#include "tools/photos/pixels/rgb_picture.h"

// Pictures and segments made by the tests, the way cameras and editors store them.

// A picture of `width` × `height` in four flat quadrants: red top left, green top right,
// blue bottom left, white bottom right, so any turn or mirror is told by the corners.
RgbPicture QuadrantPicture(int width, int height);
// A flat picture of one colour.
RgbPicture FlatPicture(int width, int height, BYTE red, BYTE green, BYTE blue);
// The pixels a camera stores for the upright picture with EXIF `orientation` (1 to 8).
RgbPicture StoreTurned(const RgbPicture& upright, int orientation);
// The colour at the centre of the quadrant (0 top left, 1 top right, 2 bottom left, 3 bottom right).
void QuadrantColour(const RgbPicture& picture, int quadrant, BYTE rgb[3]);
// Every quadrant's centre of `actual` within `tolerance` of the same in `expected`, per channel.
bool QuadrantsMatch(const RgbPicture& expected, const RgbPicture& actual, int tolerance);

// An APP1 EXIF payload whose main directory (IFD0) holds `orientation`, followed by a
// thumbnail directory (IFD1) holding `thumbnailOrientation`.
std::string ExifPayload(int orientation, bool bigEndian, int thumbnailOrientation = 1);
// An APP1 EXIF payload whose Exif directory holds the DateTimeOriginal `taken`
// ("2024:06:12 15:30:00").
std::string DatedExifPayload(const std::string& taken, bool bigEndian);
// APP2 "ICC_PROFILE" segments carrying `profile` in chunks of at most `chunkBytes`.
std::vector<JpegSegment> IccSegments(const std::vector<BYTE>& profile, size_t chunkBytes = 60000);
// An Adobe RGB (1998) profile made with Little CMS.
std::vector<BYTE> AdobeRgbProfile();
// The sRGB value of an Adobe RGB (1998) colour, by the published matrices (D65 both).
void AdobeRgbToSrgb(const BYTE adobe[3], double srgb[3]);

// A HEIF or AVIF photo whose pictures (the whole and its tiles) declare another size in
// their `ispe` boxes.
std::vector<BYTE> DeclaringSize(std::vector<BYTE> heif, unsigned width, unsigned height);

// A JPEG stream of `picture` at quality 95 carrying `segments`.
std::vector<BYTE> JpegWithSegments(const RgbPicture& picture, const std::vector<JpegSegment>& segments);
// A flat CMYK JPEG stream as Adobe's writers store it: inverted, with Adobe's segment
// (amounts of ink 0 to 255 given here, not inverted).
std::vector<BYTE> FlatCmykJpeg(int width, int height, const BYTE cmyk[4]);
// A PNG stream of RGBA pixels (top row first), written with libpng.
std::vector<BYTE> RgbaPng(int width, int height, const std::vector<BYTE>& rgba);
// Decodes a JPEG stream (after `offset` bytes) to RGB at full size.
RgbPicture DecodeJpeg(const std::vector<BYTE>& bytes, size_t offset = 0);
