#include "tools/photos/system/list_append.h"

#include <set>

#include "saver/settings/file_list_format.h"

namespace {

// Entries reversed, so that the entries ending with a path begin with its reversal and sit
// together in byte order.
class EntryEndings {
public:
    void Add(const std::string& entry) { m_reversed.insert(std::string(entry.rbegin(), entry.rend())); }
    bool EndsAnEntry(const std::string& path) const {
        const std::string reversed(path.rbegin(), path.rend());
        const auto candidate = m_reversed.lower_bound(reversed);
        return candidate != m_reversed.end() && candidate->compare(0, reversed.size(), reversed) == 0;
    }

private:
    std::multiset<std::string> m_reversed;
};

}  // namespace

void AppendUnlisted(CString& files, const std::vector<std::string>& paths) {
    std::string list = files.str();
    if (!list.empty() && list.back() != '|') list += '|';
    EntryEndings endings;
    for (const CString& entry : SplitFileList(CString(list))) endings.Add(entry.str());
    for (const std::string& path : paths) {
        const bool named = path.find('|') == std::string::npos ? endings.EndsAnEntry(path)
                                                               : list.find(path + "|") != std::string::npos;
        if (named) continue;
        list += path;
        list += '|';
        for (const CString& entry : SplitFileList(CString(path + "|"))) endings.Add(entry.str());
    }
    files = CString(list);
}
