// Feeds hostile `Files` lists, current paths and folder listings to the picture ordering,
// and checks what every answer must satisfy whatever the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "saver/core/picture_order.h"
#include "saver/core/picture_round.h"

namespace {

// Aborting, rather than returning a failure, is what makes libFuzzer stop and keep the input.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "picture order: %s\n", what);
    std::abort();
}

// The text may contain NUL bytes, so its length is passed along instead of being left to a
// terminator.
CString TakeText(FuzzedDataProvider& input, size_t longest) {
    const std::string text = input.ConsumeRandomLengthString(longest);
    return CString(text.data(), static_cast<int>(text.size()));
}

void CheckFileList(const CString& files, const CString& current) {
    const CString next = NextListEntry(files, current);
    Require(next.Find('|') < 0, "a list entry holds a separator");
    Require(next.IsEmpty() || files.Find(next) >= 0, "the next entry is not in the list");
    // Membership is a plain substring search, not a comparison of whole entries: "b.pix" counts as
    // listed in "ab.pix|". An empty current path is ruled out first, because an empty text would
    // be found in any list.
    Require(ListContains(files, current) == (!current.IsEmpty() && files.Find(current) >= 0),
            "list membership disagrees with a plain search");
    Require(FirstListEntry(files).GetLength() <= files.GetLength(), "the first entry outgrows its list");
}

void CheckFolder(FuzzedDataProvider& input, const std::vector<CString>& entries, const CString& current) {
    std::vector<CString> pictures;
    for (const CString& entry : entries) {
        if (IsPictureFileName(entry)) pictures.push_back(entry);
    }
    auto inRange = [&](int picture) { return picture >= 0 && picture < static_cast<int>(pictures.size()); };
    // Positions in `pictures` are sorted, not the names themselves, so the range is checked before
    // either one is used as an index.
    const std::vector<int> sorted = SortedPictures(static_cast<int>(pictures.size()), [&](int a, int b) {
        Require(inRange(a) && inRange(b), "sorted a picture out of range");
        return std::strcmp(pictures[static_cast<size_t>(a)], pictures[static_cast<size_t>(b)]) < 0;
    });
    // The search must compare with the same strcmp order that sorted the list; under another order
    // a binary search could miss a name that is there.
    const BOOL currentIsPicture = SortedHolds(
        sorted,
        [&](int picture) {
            Require(inRange(picture), "searched a picture out of range");
            return std::strcmp(pictures[static_cast<size_t>(picture)], current);
        },
        [&](int picture) { return pictures[static_cast<size_t>(picture)] == current; });
    Require(currentIsPicture == (std::find(pictures.begin(), pictures.end(), current) != pictures.end()),
            "the binary search disagrees with a plain search for the current name");
    // The last entry of the listing is passed even when it is not a picture, and an empty name
    // stands in for an empty listing, where back() would be undefined.
    const CString reference = ReferenceName(currentIsPicture, entries.empty() ? CString() : entries.back(), current);
    const int next = NextAlphabetical(sorted, [&](int picture) {
        Require(inRange(picture), "compared a picture out of range");
        return std::strcmp(pictures[static_cast<size_t>(picture)], reference);
    });
    // -1 is the answer for a folder without pictures and is wrong for any other.
    Require(pictures.empty() ? next == -1 : (next >= 0 && next < static_cast<int>(pictures.size())),
            "the next picture is not one of the folder's pictures");
    const int draw = input.ConsumeIntegralInRange<int>(0, 32767);
    const int count = input.ConsumeIntegralInRange<int>(0, 100000);
    // A count of 0 gives 0 just as a count of 1 does, so the result is a usable index only when
    // there is at least one picture.
    const int picked = PickRandom(count, draw);
    Require(count < 2 ? picked == 0 : (picked >= 0 && picked < count), "random pick outside the pictures");
}

// A whole round from its start shows every distinct non-empty name once, then ends.
void CheckRound(FuzzedDataProvider& input, const std::vector<CString>& names) {
    const uint32_t seed = input.ConsumeIntegral<uint32_t>();
    // Names "a", "", "a", "b" give two distinct ones: the duplicate and the empty name must not
    // lengthen the round.
    std::set<std::string> distinct;
    for (const CString& name : names) {
        if (!name.IsEmpty()) distinct.insert(name.str());
    }
    std::set<std::string> shown;
    CString current;
    // The loop allows one call more than there are distinct names. With two names the third call
    // must return a negative number; if it returns a picture instead, the repeated name fails the
    // insert check.
    for (size_t step = 0; step <= distinct.size(); ++step) {
        const int next = NextInRound(names, current, seed);
        if (next < 0) break;
        current = names[static_cast<size_t>(next)];
        Require(!current.IsEmpty(), "the round chose an empty name");
        Require(shown.insert(current.str()).second, "the round showed a picture twice");
    }
    // Catches a round that ended too early, which the checks inside the loop cannot see.
    Require(shown == distinct, "the round left a picture out");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const CString files = TakeText(input, 4096);
    const CString current = TakeText(input, 512);
    CheckFileList(files, current);
    std::vector<CString> entries;
    const size_t entryCount = input.ConsumeIntegralInRange<size_t>(0, 64);
    // Stops once the input is used up, since further texts would all be empty.
    for (size_t i = 0; i < entryCount && input.remaining_bytes() > 0; ++i) entries.push_back(TakeText(input, 64));
    CheckFolder(input, entries, NameOfPath(current));
    CheckRound(input, entries);
    return 0;
}
