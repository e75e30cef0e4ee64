#pragma once
#include <set>
#include <string>

// The files from outside the build's own targets that a GNU linker map (ld -Map) says went
// into the program: each archive of which a member was included and each object loaded on
// its own, by file name ("libjpeg.a", "crt2.o"); import libraries of DLLs are not counted.
// The link names such files by absolute path, except the cross-built libraries when their
// folder lies inside the build tree: those it names relative to the build, starting with
// `depsInBuild` ("deps/prefix/").
std::set<std::string> ExternalFilesLinked(const std::string& mapPath, const std::string& depsInBuild);
