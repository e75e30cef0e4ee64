#include "tools/photos/heif/heif_declared_size.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "tools/photos/heif/heif_boxes.h"

namespace {
using ItemId = unsigned long long;

struct Size {
    unsigned width = 0, height = 0;
};

// The pictures each picture is made of (`dimg`), and the alpha pictures of each (`auxl`),
// from the `iref` box; false when it cannot be read.
bool ReadReferences(const Box& iref, std::multimap<ItemId, ItemId>* madeOf) {
    if (iref.size < 4) return false;
    const size_t idBytes = iref.body[0] == 0 ? 2 : 4;
    BoxReader reader(iref.body + 4, iref.size - 4);
    for (Box entry; reader.Next(&entry);) {
        const bool dimg = Is(entry, "dimg"), auxl = Is(entry, "auxl");
        ByteCursor f(entry.body, entry.size);
        unsigned long long from = 0, count = 0, to = 0;
        if (!f.Read(idBytes, &from) || !f.Read(2, &count)) return false;
        for (unsigned long long i = 0; i < count; ++i) {
            if (!f.Read(idBytes, &to)) return false;
            // An alpha picture refers to the picture it belongs to.
            if (dimg) madeOf->emplace(from, to);
            if (auxl) madeOf->emplace(to, from);
        }
    }
    return true;
}

// The sizes the `ispe` properties among `ipco`'s children state, by their 1-based index.
std::map<unsigned, Size> IspeProperties(const Box& ipco) {
    std::map<unsigned, Size> sizes;
    BoxReader reader(ipco.body, ipco.size);
    Box property;
    for (unsigned index = 1; reader.Next(&property); ++index)
        if (Is(property, "ispe") && property.size >= 12)
            sizes[index] = {static_cast<unsigned>(Big(property.body + 4, 4)),
                            static_cast<unsigned>(Big(property.body + 8, 4))};
    return sizes;
}

// The declared size of each picture that `ipma` gives an `ispe` property (its first);
// false when the box cannot be read.
bool DeclaredSizes(const Box& ipma, const std::map<unsigned, Size>& ispe, std::map<ItemId, Size>* sizes) {
    ByteCursor f(ipma.body, ipma.size);
    unsigned long long version = 0, flags = 0, entries = 0;
    if (!f.Read(1, &version) || !f.Read(3, &flags) || !f.Read(4, &entries)) return false;
    const size_t indexBytes = (flags & 1) ? 2 : 1;
    const unsigned long long indexMask = (flags & 1) ? 0x7FFF : 0x7F;
    for (unsigned long long e = 0; e < entries; ++e) {
        unsigned long long id = 0, count = 0, association = 0;
        if (!f.Read(version < 1 ? 2 : 4, &id) || !f.Read(1, &count)) return false;
        for (unsigned long long a = 0; a < count; ++a) {
            if (!f.Read(indexBytes, &association)) return false;
            const auto found = ispe.find(static_cast<unsigned>(association & indexMask));
            if (found != ispe.end()) sizes->emplace(id, found->second);
        }
    }
    return true;
}
}

bool HeifLargestDeclaredSize(const BYTE* bytes, size_t size, unsigned* width, unsigned* height) {
    *width = *height = 0;
    const BYTE* children = nullptr;
    size_t childrenSize = 0;
    ItemId primary = 0;
    Box iprp, ipco, ipma, iref;
    if (!FindPrimaryItem(bytes, size, &children, &childrenSize, &primary) ||
        !FindChild(children, childrenSize, "iprp", &iprp) || !FindChild(iprp.body, iprp.size, "ipco", &ipco) ||
        !FindChild(iprp.body, iprp.size, "ipma", &ipma))
        return false;
    std::multimap<ItemId, ItemId> madeOf;
    std::map<ItemId, Size> declared;
    if ((FindChild(children, childrenSize, "iref", &iref) && !ReadReferences(iref, &madeOf)) ||
        !DeclaredSizes(ipma, IspeProperties(ipco), &declared))
        return false;
    std::set<ItemId> seen{primary};
    std::vector<ItemId> toVisit{primary};
    while (!toVisit.empty()) {
        const ItemId item = toVisit.back();
        toVisit.pop_back();
        const auto size = declared.find(item);
        if (size != declared.end()) {
            *width = std::max(*width, size->second.width);
            *height = std::max(*height, size->second.height);
        }
        const auto parts = madeOf.equal_range(item);
        for (auto part = parts.first; part != parts.second; ++part)
            if (seen.insert(part->second).second) toVisit.push_back(part->second);
    }
    return *width > 0 && *height > 0;
}
