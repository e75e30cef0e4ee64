#include "tools/photos/import/picture_names.h"

#include <map>
#include <set>

#include "framework/code_page_text.h"
#include "saver/core/pix_format.h"

std::string PictureStem(const std::string& sourcePath) {
    const size_t slash = sourcePath.find_last_of("\\/:");
    std::string stem = slash == std::string::npos ? sourcePath : sourcePath.substr(slash + 1);
    const size_t dot = stem.find_last_of('.');
    // A name that is all extension (".jpg") keeps it as its stem.
    if (dot != std::string::npos && dot > 0) stem.erase(dot);
    return stem;
}

std::string PictureName(const std::string& stem, int claimant) {
    return claimant > 1 ? stem + " (" + std::to_string(claimant) + ")" + kPixExtension : stem + kPixExtension;
}

std::vector<std::string> AssignPictureNames(const std::vector<std::string>& stems,
                                            const std::vector<std::string>& preferred,
                                            const std::function<bool(const std::string&, size_t)>& usable) {
    std::vector<std::string> names;
    std::set<std::string> taken;
    // For each stem (folded), the lowest claimant whose name this run may not have taken yet.
    std::map<std::string, int> lowestFree;
    for (size_t i = 0; i < stems.size(); ++i) {
        const std::string& own = i < preferred.size() ? preferred[i] : std::string();
        if (!own.empty() && !taken.count(FoldCase(own)) && usable(own, i)) {
            taken.insert(FoldCase(own));
            names.push_back(own);
            continue;
        }
        int& lowest = lowestFree[FoldCase(stems[i])];
        if (lowest == 0) lowest = 1;
        while (taken.count(FoldCase(PictureName(stems[i], lowest)))) ++lowest;
        for (int claimant = lowest;; ++claimant) {
            const std::string name = PictureName(stems[i], claimant);
            if (taken.count(FoldCase(name)) || !usable(name, i)) continue;
            taken.insert(FoldCase(name));
            names.push_back(name);
            break;
        }
    }
    return names;
}
