#pragma once
#include <windows.h>

// Registers with libheif an HEVC decoder that runs libde265 on the thread that decodes the
// photo. libheif's own decoder gives libde265 a worker thread to hand each picture to; under
// Wine every such hand-over goes through the Wine server, and it cost about as much again as
// the decoding itself, while the import already decodes one photo on each processor. False
// when either DLL lacks a function it needs (libheif's own decoder is then used).
bool RegisterHevcDecoder(HMODULE heif, HMODULE decoder);
