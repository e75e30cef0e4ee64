#pragma once
#include <string>

#include "tools/photos/import/kept_record.h"

// The record as a file beside the pictures. Loading a missing or damaged file gives an empty
// record (the pictures then tell their own records, read from each file once).
KeptRecord LoadKeptRecord(const std::string& path);
// Written whole under a temporary name, then put in place, hidden; false when it could not be.
bool SaveKeptRecord(const std::string& path, const KeptRecord& record);
