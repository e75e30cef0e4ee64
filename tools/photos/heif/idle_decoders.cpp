#include "tools/photos/heif/idle_decoders.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {
// One for each tile that can be decoding at a time in each of two photos.
size_t KeptAtMost() {
    const unsigned processors = std::thread::hardware_concurrency();
    return 2 * (processors == 0 ? 1 : processors);
}

std::mutex g_lock;
// Room for all from the start: keeping one never allocates.
std::vector<CodecContext>& Idle() {
    static std::vector<CodecContext> idle = [] {
        std::vector<CodecContext> kept;
        kept.reserve(KeptAtMost());
        return kept;
    }();
    return idle;
}
}

CodecContext TakeIdleDecoder(const AvcodecFunctions& avcodec) {
    const std::lock_guard<std::mutex> hold(g_lock);
    std::vector<CodecContext>& idle = Idle();
    if (idle.empty()) return CodecContext(nullptr, CodecContextFree{&avcodec});
    CodecContext decoder = std::move(idle.back());
    idle.pop_back();
    return decoder;
}

void KeepIdleDecoder(CodecContext decoder) {
    const std::lock_guard<std::mutex> hold(g_lock);
    std::vector<CodecContext>& idle = Idle();
    if (idle.size() < KeptAtMost()) idle.push_back(std::move(decoder));
}
