#pragma once
#include <set>
#include <string>

// The files from outside the build tree that a GNU linker map (ld -Map) says went into the
// program: each archive of which a member was included and each object loaded on its own,
// by file name ("libjpeg.a", "crt2.o").
std::set<std::string> ExternalFilesLinked(const std::string& mapPath);
