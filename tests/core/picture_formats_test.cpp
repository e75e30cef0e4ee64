#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "saver/core/picture_formats.h"

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Every program looks a name or a content up in the one table: a name or a content that
// two rows claimed would go to whichever came first.
TEST(PictureFormats, EachNameAndContentBelongsToOneFormat) {
    std::set<std::string> saverExtensions, extensions;
    std::set<PhotoFormat> contents;
    for (const PictureFormat& format : kPictureFormats) {
        SCOPED_TRACE(format.name);
        if (format.saverExtension) {
            EXPECT_TRUE(saverExtensions.insert(Lower(format.saverExtension)).second);
        }
        for (const char* extension : format.extensions) {
            if (!extension) break;
            EXPECT_EQ(extension[0], '.');
            EXPECT_EQ(Lower(extension), extension);
            EXPECT_TRUE(extensions.insert(extension).second);
        }
        EXPECT_EQ(format.content != PhotoFormat::None, format.signature != nullptr);
        if (format.content == PhotoFormat::None) continue;
        EXPECT_TRUE(contents.insert(format.content).second);
        EXPECT_EQ(FormatOfContent(format.content), &format);
        // A format only pixtool reads has no saver code; one the saver reads has one.
        EXPECT_EQ(format.readers == FormatReaders::PixtoolOnly, format.saverFormat == FORMAT_BY_EXTENSION);
    }
    EXPECT_EQ(FormatOfContent(PhotoFormat::None), nullptr);
}

}  // namespace
