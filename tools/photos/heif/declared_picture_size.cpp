#include "tools/photos/heif/declared_picture_size.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace {
struct Bound {
    bool declared;
    unsigned width, height;
};

// The bounds of the decodings under way on every thread.
std::mutex g_mutex;
std::vector<Bound> g_underWay;
thread_local const Bound* t_own = nullptr;
thread_local Bound t_ownBound;
}

DeclaringPictureSize::DeclaringPictureSize(bool declared, unsigned width, unsigned height) {
    t_ownBound = {declared, width, height};
    t_own = &t_ownBound;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_underWay.push_back(t_ownBound);
}

DeclaringPictureSize::~DeclaringPictureSize() {
    t_own = nullptr;
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto mine = std::find_if(g_underWay.begin(), g_underWay.end(), [](const Bound& b) {
        return b.declared == t_ownBound.declared && b.width == t_ownBound.width && b.height == t_ownBound.height;
    });
    if (mine != g_underWay.end()) g_underWay.erase(mine);
}

bool DeclaredPictureSize(unsigned* width, unsigned* height) {
    if (t_own) {
        *width = t_own->width;
        *height = t_own->height;
        return t_own->declared;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_underWay.empty()) return false;
    *width = *height = 0;
    for (const Bound& bound : g_underWay) {
        if (!bound.declared) return false;
        *width = std::max(*width, bound.width);
        *height = std::max(*height, bound.height);
    }
    return true;
}

const char* LargerThanDeclaredMessage(const char* codec, unsigned width, unsigned height) {
    unsigned declaredWidth = 0, declaredHeight = 0;
    DeclaredPictureSize(&declaredWidth, &declaredHeight);
    thread_local std::string message;
    message = std::string(codec) + " picture larger than its declared size (" + std::to_string(width) + "x" +
              std::to_string(height) + " in " + std::to_string(declaredWidth) + "x" + std::to_string(declaredHeight) +
              ")";
    return message.c_str();
}
