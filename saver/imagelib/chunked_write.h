#pragma once
#include <windows.h>

// Pieces of at most this size keep every write within what the oldest file calls accept.
constexpr DWORD kWritePiece = 32768;

// Writes one piece; returns the bytes written.
using PieceWriter = DWORD (*)(void* context, const BYTE* data, DWORD count);

// Writes `count` bytes in pieces of kWritePiece and one for the remainder; returns count,
// or 0 as soon as a piece is written short.
DWORD WriteInChunks(PieceWriter write, void* context, const BYTE* buffer, DWORD count);
