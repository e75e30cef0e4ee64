#pragma once
#include <windows.h>

#include <cstddef>
#include <vector>

// One APP2 segment's payload (after its length field), as the JPEG decoder saved it.
struct SegmentBytes {
    const BYTE* data;
    size_t size;
};

// Largest colour profile accepted; real ones are a few kilobytes to a few hundred.
constexpr size_t kMaxIccProfileBytes = size_t(4) << 20;

// Joins the "ICC_PROFILE" chunks of a JPEG's APP2 segments in their sequence order; true
// also when there are none (`profile` is then empty). False (and `profile` empty) when they
// disagree on the chunk count, miss or repeat a sequence number, or add up to more than
// kMaxIccProfileBytes. Other APP2 segments are passed over.
bool AssembleIccProfile(const std::vector<SegmentBytes>& segments, std::vector<BYTE>* profile);
