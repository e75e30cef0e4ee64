// listbench: the import's append to the saver's picture list, 100 000 new paths onto a list
// of 100 000, then an up-to-date re-run of the same 100 000, against the same on a list of 18.
// Prints milliseconds (fastest of 3).
#include <cstdio>
#include <string>
#include <vector>

#include "bench/timing.h"
#include "tools/photos/system/list_append.h"

namespace {
std::vector<std::string> Paths(const char* folder, int count) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) paths.push_back(std::string(folder) + "\\IMG_" + std::to_string(100000 + i) + ".pix");
    return paths;
}

CString ListOf(const std::vector<std::string>& paths) {
    std::string list;
    for (const std::string& path : paths) list += path + "|";
    return CString(list);
}
}  // namespace

int main() {
    const std::vector<std::string> imported = Paths("C:\\Users\\me\\Pictures\\Saver\\2019", 100000);
    for (int listed : {18, 100000}) {
        const CString before = ListOf(Paths("C:\\Windows\\Orin_Pix", listed));
        const double added = FastestMilliseconds(3, [&] {
            CString files = before;
            AppendUnlisted(files, imported);
            return files.GetLength() > before.GetLength();
        });
        CString withImport = before;
        AppendUnlisted(withImport, imported);
        const double again = FastestMilliseconds(3, [&] {
            CString files = withImport;
            AppendUnlisted(files, imported);
            return files == withImport;
        });
        std::printf("list of %6d: 100000 new paths appended in %7.1f ms; up-to-date re-run of 100000 in %7.1f ms"
                    " (%.4f ms a picture)\n",
                    listed, added, again, again / 100000);
    }
    return 0;
}
