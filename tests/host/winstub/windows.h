/*
 * Maps Win32 names onto fixed-width C types, so that bitmap structures and 32-bit arithmetic keep
 * their Windows sizes on hosts where long has eight bytes. Handles are opaque pointers apart from
 * HFILE, and what a create, alloc, open or find call returns goes back through the matching
 * delete, free or close call. A drawing starts with a memory device context, into which a bitmap
 * and a palette are selected; the DIB calls then write pixels and GetPixel reads them. Plain names
 * such as CreateFile are macros for the byte-string functions.
 */
#pragma once
// The host build's own windows.h: the types, constants and the few kernel, GDI and user
// calls that the image library and the slideshow's plain logic use, so that these sources
// build and run natively under the sanitizers. GDI is there only as memory device contexts
// with 24-bit bitmaps, enough to draw pictures and read the pixels back. Window, paint and
// text functions are declared only so that the shared headers compile; no host program
// defines them, so code that needs a window cannot slip into the host build.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#define WINAPI
#define CALLBACK
#define CONST const
#define FAR
#define NEAR

typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
// Not long, which has eight bytes on 64-bit Linux and would push BITMAPINFOHEADER beyond its 40
// bytes.
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int INT;
typedef unsigned int UINT;
typedef char CHAR;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef BYTE* LPBYTE;
typedef DWORD* LPDWORD;
typedef size_t SIZE_T;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
// Message results and parameters are pointer-sized, so a pointer cast to LPARAM and back survives
// on a 64-bit host.
typedef LONG_PTR LRESULT;
typedef LONG_PTR LPARAM;
typedef UINT_PTR WPARAM;
typedef DWORD COLORREF;
typedef DWORD LCID;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef MAX_PATH
#define MAX_PATH 260
#endif

typedef void* HANDLE;
// HGLOBAL and HLOCAL are both void*, so the compiler does not notice a block that is handed to the
// other family's functions.
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;
typedef void* HGDIOBJ;
// Gives each handle kind its own struct pointer, so passing an HBITMAP where an HPALETTE is wanted
// does not compile. All of them convert silently to HGDIOBJ, but C++ needs a cast for the way
// back, as with the result of GetStockObject.
#define PIX_DECLARE_HANDLE(name) \
    struct name##__ { int unused; }; \
    typedef struct name##__* name
PIX_DECLARE_HANDLE(HWND);
PIX_DECLARE_HANDLE(HDC);
PIX_DECLARE_HANDLE(HPALETTE);
PIX_DECLARE_HANDLE(HBRUSH);
PIX_DECLARE_HANDLE(HFONT);
PIX_DECLARE_HANDLE(HBITMAP);
PIX_DECLARE_HANDLE(HPEN);
PIX_DECLARE_HANDLE(HRGN);
PIX_DECLARE_HANDLE(HINSTANCE);
PIX_DECLARE_HANDLE(HKEY);
#undef PIX_DECLARE_HANDLE
typedef HINSTANCE HMODULE;
typedef int HFILE;
#define HFILE_ERROR ((HFILE)-1)
// The -1 is widened through LONG_PTR so that all bits of the pointer are set. CreateFileA and
// FindFirstFileA report failure with this value, so a test against null would miss it.
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)

#define LOBYTE(w) ((BYTE)((uintptr_t)(w) & 0xff))
#define LOWORD(l) ((WORD)((uintptr_t)(l) & 0xffff))
#define HIWORD(l) ((WORD)(((uintptr_t)(l) >> 16) & 0xffff))
// Red sits in the lowest byte: RGB(10, 20, 30) is 0x001E140A. Each argument is cut to a byte
// first, so 256 becomes 0 instead of spilling into the next colour.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define PALETTERGB(r, g, b) (0x02000000 | RGB(r, g, b))
// The top byte marks the value as a palette index held in the low word: index 3 gives 0x01000003.
// Such a value must not be taken apart with GetRValue and its siblings.
#define PALETTEINDEX(i) ((COLORREF)(0x01000000 | (DWORD)(WORD)(i)))
#define GetRValue(rgb) ((BYTE)(rgb))
// The cast to WORD drops blue before the shift: 0x001E140A becomes 0x140A and then 0x14, which is
// 20.
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))
// Its top byte is set, which RGB never does, so it cannot be mistaken for a colour made by that
// macro.
#define CLR_INVALID 0xFFFFFFFF

typedef struct tagRECT { LONG left, top, right, bottom; } RECT, *LPRECT;
typedef struct tagPOINT { LONG x, y; } POINT, *LPPOINT;
typedef struct tagSIZE { LONG cx, cy; } SIZE, *LPSIZE;

// Bitmap file structures, laid out byte for byte as in the files.
#pragma pack(push, 2)
typedef struct tagBITMAPFILEHEADER {
    WORD bfType;
    // The two-byte packing puts this field at offset 2. With natural alignment it would move to 4,
    // the header would grow from 14 to 16 bytes, and fields read straight from a file would be
    // wrong.
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
} BITMAPFILEHEADER;
#pragma pack(pop)
typedef struct tagBITMAPINFOHEADER {
    // Holds the header's own size, which tells the two layouts apart: 40 here and 12 for
    // BITMAPCOREHEADER.
    DWORD biSize;
    LONG biWidth;
    // Signed, because the sign carries the row order: positive is bottom-up, negative is top-down.
    // Code that needs a row count must take the magnitude.
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    // Rows are padded to four bytes, so 3 x 2 pixels of 8 bits take 2 * 4 = 8 bytes. Zero is
    // allowed for BI_RGB, so a reader has to be able to work the size out.
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    // Zero stands for the full table at 8 bits a pixel or fewer, so 8 bits with 0 here means 256
    // entries.
    DWORD biClrUsed;
    DWORD biClrImportant;
} BITMAPINFOHEADER, *LPBITMAPINFOHEADER;
typedef struct tagBITMAPCOREHEADER {
    DWORD bcSize;
    WORD bcWidth;
    WORD bcHeight;
    WORD bcPlanes;
    WORD bcBitCount;
} BITMAPCOREHEADER;
// Blue comes first, the reverse of PALETTEENTRY and COLORREF, so entries have to be converted by
// field and not copied as bytes.
typedef struct tagRGBQUAD { BYTE rgbBlue, rgbGreen, rgbRed, rgbReserved; } RGBQUAD;
typedef struct tagRGBTRIPLE { BYTE rgbtBlue, rgbtGreen, rgbtRed; } RGBTRIPLE;
typedef struct tagBITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    // Only the first entry is declared; the table runs on behind the structure, so 256 colours
    // need 40 + 256 * 4 = 1064 bytes. With DIB_PAL_COLORS the same place holds WORD indices
    // instead, two bytes each.
    RGBQUAD bmiColors[1];
} BITMAPINFO, *LPBITMAPINFO;
#define BI_RGB 0
#define BI_RLE8 1
#define BI_RLE4 2
#define BI_BITFIELDS 3
#define DIB_RGB_COLORS 0
// The colour table then holds indices into the palette selected into the device context, so the
// right palette must be selected before drawing.
#define DIB_PAL_COLORS 1

typedef struct tagPALETTEENTRY { BYTE peRed, peGreen, peBlue, peFlags; } PALETTEENTRY, *LPPALETTEENTRY;
typedef struct tagLOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    // One entry is already inside sizeof(LOGPALETTE), which is 8 bytes. A palette of 256 entries
    // therefore needs 8 + 255 * 4 = 1028 bytes.
    PALETTEENTRY palPalEntry[1];
} LOGPALETTE, *LPLOGPALETTE;
#define PC_RESERVED 0x01
#define PC_EXPLICIT 0x02
#define PC_NOCOLLAPSE 0x04

#define LF_FACESIZE 32
typedef struct tagLOGFONTA {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    // The terminating zero takes one place, which leaves 31 characters for the name.
    CHAR lfFaceName[LF_FACESIZE];
} LOGFONTA;
#define DEFAULT_CHARSET 1
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FW_NORMAL 400
#define FW_BOLD 700

typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT;

// Raster operations, modes and stock objects named by the drawing code.
#define SRCCOPY 0x00CC0020
#define SRCPAINT 0x00EE0086
#define SRCAND 0x008800C6
#define SRCINVERT 0x00660046
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062
#define PATCOPY 0x00F00021
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define TRANSPARENT 1
#define OPAQUE 2
#define WHITE_BRUSH 0
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define DEFAULT_PALETTE 15

// ---- Memory blocks ----
#define GMEM_FIXED 0x0000
// The handle of such a block is not its address: GlobalLock gives the address, which may change
// when the block is reallocated.
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
#define LMEM_FIXED 0x0000
#define LMEM_MOVEABLE 0x0002
#define LMEM_ZEROINIT 0x0040
#define LHND (LMEM_MOVEABLE | LMEM_ZEROINIT)
// A fixed block's handle is its address, so the result can be used as a pointer without locking.
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
// Fetch the address again with GlobalLock after this call, since the block may have moved. A
// locked block is refused with null unless flags contain GMEM_MOVEABLE, so keep the old handle
// until the result is checked.
HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags);
LPVOID GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);
HGLOBAL GlobalHandle(LPCVOID memory);
SIZE_T GlobalSize(HGLOBAL block);
HLOCAL LocalAlloc(UINT flags, SIZE_T bytes);
HLOCAL LocalFree(HLOCAL block);
LPVOID LocalLock(HLOCAL block);
BOOL LocalUnlock(HLOCAL block);

// ---- Logical palettes and GDI objects ----
HPALETTE CreatePalette(const LOGPALETTE* logPalette);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries);
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ GetStockObject(int which);
int GetObjectA(HGDIOBJ object, int size, LPVOID buffer);
#define GetObject GetObjectA

// ---- Files ----
typedef int64_t LONGLONG;
// Both views share the same eight bytes, and LowPart matches the low half of QuadPart only on a
// little-endian machine.
typedef union _LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    } u;
    LONGLONG QuadPart;
} LARGE_INTEGER, *PLARGE_INTEGER;
// Left incomplete here, as is SECURITY_ATTRIBUTES: callers can pass a null pointer but cannot
// create an object of either type.
typedef struct _OVERLAPPED OVERLAPPED, *LPOVERLAPPED;
typedef struct _SECURITY_ATTRIBUTES SECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;
#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_SHARE_READ 0x00000001
#define FILE_SHARE_WRITE 0x00000002
#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2
HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                   DWORD flags, HANDLE templateFile);
// Reading at the end of the file succeeds with a count of 0, so callers must check the count as
// well as the result.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD count, LPDWORD read, LPOVERLAPPED overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD written, LPOVERLAPPED overlapped);
BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, PLARGE_INTEGER position, DWORD method);
BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER size);
BOOL CloseHandle(HANDLE object);
BOOL DeleteFileA(LPCSTR path);
#define CreateFile CreateFileA
#define DeleteFile DeleteFileA

typedef struct _FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
} FILETIME;
typedef struct _WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    // The full size is the high half shifted left by 32 bits plus nFileSizeLow; the low half alone
    // is wrong from 4 GB on.
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    // Holds the bare entry name without its folder, so the caller has to put the folder in front
    // before opening it.
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
} WIN32_FIND_DATAA, *LPWIN32_FIND_DATAA;
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
// Folder listings: "folder\pattern" (or "folder/pattern"), with * and ? in the pattern.
HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* data);
BOOL FindNextFileA(HANDLE find, WIN32_FIND_DATAA* data);
BOOL FindClose(HANDLE find);

// ---- Strings, messages, resources ----
#define LOCALE_SYSTEM_DEFAULT 0x0800
#define LOCALE_USER_DEFAULT 0x0400
#define NORM_IGNORECASE 0x00000001
#define SORT_STRINGSORT 0x00001000
// Results start at 1 because 0 means failure. Subtract CSTR_EQUAL to get the usual negative, zero
// or positive value.
#define CSTR_LESS_THAN 1
#define CSTR_EQUAL 2
#define CSTR_GREATER_THAN 3
int CompareStringA(LCID locale, DWORD flags, LPCSTR a, int lengthA, LPCSTR b, int lengthB);
#define CompareString CompareStringA

#define MB_OK 0x00000000
#define MB_OKCANCEL 0x00000001
#define MB_ICONEXCLAMATION 0x00000030
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONSTOP 0x00000010
#define IDOK 1
#define IDCANCEL 2
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
#define MessageBox MessageBoxA

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5

HMODULE GetModuleHandleA(LPCSTR name);
int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size);
// Milliseconds in 32 bits wrap after about 49.7 days. Subtract two DWORD values instead of
// comparing them: from 0xFFFFFFF0 to 0x10 still gives 32.
DWORD GetTickCount(void);

// ---- Rectangles ----
BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* rect);
BOOL CopyRect(RECT* to, const RECT* from);
BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL OffsetRect(RECT* rect, int dx, int dy);
BOOL InflateRect(RECT* rect, int dx, int dy);
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* out, const RECT* a, const RECT* b);

// ---- Memory device contexts and DIB drawing ----
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Returns the object selected before. Keep it and select it again before deleting the new one, so
// that no selected object is deleted.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL background);
UINT RealizePalette(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
                      UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage);
// The result counts source scan lines, not target rows: a picture of 2 rows stretched over 4
// returns 2.
int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
COLORREF GetPixel(HDC dc, int x, int y);

// ---- Declared for the shared headers only; the host build defines none of them ----
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF SetTextColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);
UINT SetTextAlign(HDC dc, UINT align);
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop);
HDC GetDC(HWND window);
HDC GetWindowDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
HBRUSH CreateSolidBrush(COLORREF color);
HFONT CreateFontIndirectA(const LOGFONTA* font);
LONG RegCloseKey(HKEY key);
BOOL FreeLibrary(HMODULE module);
