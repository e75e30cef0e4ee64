/*
 * Pins the bytes MakePixHeader writes and the two name checks, which differ on purpose in their
 * cases. HasPixHeader goes by the last three characters, with or without a dot, while
 * IsPictureFileName wants a true extension. So "pix" passes the first and fails the second, and
 * both ignore case.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "saver/core/pix_format.h"

namespace {

TEST(PixFormat, HeaderLayout) {
    BYTE header[kPixHeaderSize];
    // The filler makes any byte the function leaves unwritten show up, above all among the three
    // zeros at the end.
    std::memset(header, 0xEE, sizeof header);
    // The bytes of each number differ, so a wrong byte order can't pass: 1025 is 0x0401 and is
    // stored as 01 04, 770 is 0x0302 and is stored as 02 03.
    MakePixHeader(header, 0x04030201, 1025, 770);
    const std::vector<BYTE> expected = {
        'P', 'I', 'C', 'T', 'A', 'V', 'O', 0x1A,  // magic
        1, 0,                                     // layout version
        0x01, 0x02, 0x03, 0x04,                   // stream length
        0x01, 0x04,                               // width 1025
        0x02, 0x03,                               // height 770
        0, 0, 0};
    EXPECT_EQ(std::vector<BYTE>(header, header + kPixHeaderSize), expected);
}

TEST(PixFormat, TheReaderSkipsTheHeaderByTheLastThreeCharacters) {
    const struct {
        const char* name;
        bool skip;
    } cases[] = {{"a.pix", true},  {"a.PIX", true},  {"a.Pix", true}, {"a.pIx", true}, {"apix", true},
                 {"pix", true},    {"a.jpg", false}, {"a.pi", false}, {"px", false},  {"a.pixx", false},
                 {"", false}};
    for (const auto& c : cases) EXPECT_EQ(HasPixHeader(c.name), c.skip) << c.name;
}

TEST(PixFormat, ASlideshowPictureHasTheExtensionPix) {
    const struct {
        const char* name;
        BOOL picture;
    } cases[] = {
        {"photo.pix", TRUE},   {"PHOTO.PIX", TRUE},      {"photo.Pix", TRUE},   {"a.b.pix", TRUE},
        {".pix", TRUE},        {"photo.jpg", FALSE},     {"photo", FALSE},      {"photo.pix2", FALSE},
        {"photo.pix.", FALSE}, {"pix", FALSE},           {"", FALSE},           {"photo.pi", FALSE},
        {".", FALSE},          {"..", FALSE},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPictureFileName(c.name), c.picture) << c.name;
}

}  // namespace
