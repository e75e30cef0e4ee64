#pragma once
#include <vector>
#include "framework/cstring.h"

// The product's folder for what it keeps that can always be made again (the saver's kept
// folder listings): `kProductDataFolder` under the user's local application data, or under
// the temporary folder on systems without one. The saver writes there; Setup's removal
// clears it.

// A kept listing is "listing-" and sixteen hex digits, ".dat"; while being written it is
// that name followed by ".<process id>.tmp".
constexpr char kKeptListingPrefix[] = "listing-";
constexpr char kKeptListingExtension[] = ".dat";
bool IsKeptListingFileName(const CString& name);

// The folders the product's folder may lie under, in the order they are tried.
std::vector<CString> ProductDataBases();
// The product's folder, made where missing; empty when it can be made nowhere.
CString MakeProductDataFolder();
