#pragma once
#include <string>
#include <vector>

#include "framework/cstring.h"

// Appends to a `Files` list each path that the list does not yet name, in the given order,
// after giving the list its last separator. A path counts as named when the path followed
// by "|" occurs anywhere in the list, including the paths appended before it. For paths
// without "|" that is a path that ends an entry, which a search over the entries ordered by
// their reversed text finds: the whole list costs time n log n, not one pass over the list
// for every path.
void AppendUnlisted(CString& files, const std::vector<std::string>& paths);
