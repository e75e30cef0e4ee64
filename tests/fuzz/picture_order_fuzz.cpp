// Feeds hostile `Files` lists, current paths and folder listings to the picture ordering,
// and checks what every answer must satisfy whatever the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "saver/core/picture_order.h"
#include "saver/slideshow/folder_scan.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "picture order: %s\n", what);
    std::abort();
}

CString TakeText(FuzzedDataProvider& input, size_t longest) {
    const std::string text = input.ConsumeRandomLengthString(longest);
    return CString(text.data(), static_cast<int>(text.size()));
}

void CheckFileList(const CString& files, const CString& current) {
    const CString next = NextListEntry(files, current);
    Require(next.Find('|') < 0, "a list entry holds a separator");
    Require(next.IsEmpty() || files.Find(next) >= 0, "the next entry is not in the list");
    Require(ListContains(files, current) == (!current.IsEmpty() && files.Find(current) >= 0),
            "list membership disagrees with a plain search");
    Require(FirstListEntry(files).GetLength() <= files.GetLength(), "the first entry outgrows its list");
}

void CheckFolder(FuzzedDataProvider& input, const std::vector<CString>& entries, const CString& current) {
    const FolderOrder order = input.ConsumeBool() ? ORDER_RANDOM : ORDER_ALPHABETICAL;
    const int draw = input.ConsumeIntegralInRange<int>(0, 32767);
    int draws = 0;
    const CString next = NextFolderPicture(entries, current, order, CompareNamesForSort, [&] {
        ++draws;
        return draw;
    });
    bool anyPicture = false;
    bool found = false;
    for (const CString& entry : entries) {
        anyPicture = anyPicture || IsPictureFileName(entry);
        found = found || (entry == next && IsPictureFileName(entry));
    }
    Require(anyPicture ? found : next.IsEmpty(), "the next picture is not one of the folder's pictures");
    Require(draws <= 1, "more than one random draw for one choice");
    const int count = input.ConsumeIntegralInRange<int>(0, 100000);
    const int picked = PickRandom(count, draw);
    Require(count < 2 ? picked == 0 : (picked >= 0 && picked < count), "random pick outside the pictures");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const CString files = TakeText(input, 4096);
    const CString current = TakeText(input, 512);
    CheckFileList(files, current);
    std::vector<CString> entries;
    const size_t entryCount = input.ConsumeIntegralInRange<size_t>(0, 64);
    for (size_t i = 0; i < entryCount && input.remaining_bytes() > 0; ++i) entries.push_back(TakeText(input, 64));
    CheckFolder(input, entries, NameOfPath(current));
    return 0;
}
