/*
 * Wraps GDI objects and device contexts so that C++ scopes manage them. The create functions of
 * the CGdiObject classes all end in Attach, which takes over the new handle and reports failure
 * for a null one. CDC forwards its calls to the HDC it holds, while CClientDC and CPaintDC also
 * acquire and give back that HDC. The two Scoped classes restore the earlier selection, so they
 * must be declared after the object and the device context they use, to be destroyed before them.
 */
#pragma once
#include <windows.h>
#include "framework/cobject.h"
#include "framework/win_handles.h"

// GDI objects own their handle through the same owner as every other GDI handle, and
// delete it with themselves (or on DeleteObject).
class CGdiObject : public CObject {
public:
    HGDIOBJ GetSafeHandle() const { return m_object.get(); }
    // Only lends the handle: it stays owned here and must not be deleted by the receiver or used
    // after this object is gone.
    operator HGDIOBJ() const { return m_object.get(); }
    BOOL Attach(HGDIOBJ object);
    // The caller has to delete the handle from now on; this object is empty afterwards.
    HGDIOBJ Detach() { return m_object.release(); }
    BOOL DeleteObject();

private:
    UniqueGdiObject m_object;
};

class CPalette : public CGdiObject {
public:
    // Attach accepts a handle of any kind, so this cast is right only if nothing but a palette was
    // attached.
    operator HPALETTE() const { return static_cast<HPALETTE>(GetSafeHandle()); }
    BOOL CreatePalette(const LOGPALETTE* logPalette) { return Attach(::CreatePalette(logPalette)); }
    UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const {
        return GetSafeHandle() ? ::GetPaletteEntries(*this, start, count, entries) : 0;
    }
    UINT GetNearestPaletteIndex(COLORREF color) const {
        // GDI itself reports failure with CLR_INVALID, so callers test one value for both cases; 0
        // would be a valid index.
        return GetSafeHandle() ? ::GetNearestPaletteIndex(*this, color) : CLR_INVALID;
    }
    int GetEntryCount() const;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    // A constructor cannot report failure; GetSafeHandle is null if the brush could not be made.
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    operator HBRUSH() const { return static_cast<HBRUSH>(GetSafeHandle()); }
    BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
};

class CFont : public CGdiObject {
public:
    operator HFONT() const { return static_cast<HFONT>(GetSafeHandle()); }
    BOOL CreateFontIndirect(const LOGFONTA* logFont) { return Attach(::CreateFontIndirectA(logFont)); }
};

class CBitmap : public CGdiObject {
public:
    operator HBITMAP() const { return static_cast<HBITMAP>(GetSafeHandle()); }
    // The bitmap takes its colour format from dc. A fresh memory device context holds a monochrome
    // bitmap and would give a monochrome result, so pass a window's or screen's context for
    // colour.
    BOOL CreateCompatibleBitmap(HDC dc, int width, int height) {
        return Attach(::CreateCompatibleBitmap(dc, width, height));
    }
};

// A device context wrapper that borrows its handle: it never releases it. The derived
// classes below own the matching acquisition and release it in their destructors.
class CDC : public CObject {
public:
    CDC() = default;
    explicit CDC(HDC dc) : m_hDC(dc) {}
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    // Overwrites the held handle without releasing it.
    void Attach(HDC dc) { m_hDC = dc; }
    HDC Detach() { HDC dc = m_hDC; m_hDC = nullptr; return dc; }

    // Returns the object selected before, which the caller has to select again before deleting the
    // new one.
    HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
    HPALETTE SelectPalette(HPALETTE palette, BOOL background) { return ::SelectPalette(m_hDC, palette, background); }
    // Acts on the palette selected at the moment, so SelectPalette has to come first.
    UINT RealizePalette() { return ::RealizePalette(m_hDC); }
    void FillRect(const RECT* rect, HBRUSH brush) { ::FillRect(m_hDC, rect, brush); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    UINT SetTextAlign(UINT align) { return ::SetTextAlign(m_hDC, align); }
    // The length counts characters without a NUL, so text need not be terminated.
    BOOL TextOut(int x, int y, const char* text, int length) { return ::TextOutA(m_hDC, x, y, text, length); }
    BOOL BitBlt(int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop) {
        return ::BitBlt(m_hDC, x, y, width, height, source, xSrc, ySrc, rop);
    }

protected:
    HDC m_hDC = nullptr;
};

// GetDC/ReleaseDC pair for a window's client area.
class CClientDC : public CDC {
public:
    explicit CClientDC(HWND window) : CDC(::GetDC(window)), m_hWnd(window) {}
    // After Detach m_hDC is null and nothing is released here; whoever took the handle must do it.
    // ReleaseDC needs the window too, which is why it is kept.
    ~CClientDC() override { if (m_hDC) ::ReleaseDC(m_hWnd, m_hDC); }
private:
    HWND m_hWnd;
};

// BeginPaint/EndPaint pair.
class CPaintDC : public CDC {
public:
    // BeginPaint is called in the body because m_ps is initialised only after the base class;
    // filled any earlier, it would be overwritten by its own initialiser.
    explicit CPaintDC(HWND window) : m_hWnd(window) { m_hDC = ::BeginPaint(window, &m_ps); }
    // EndPaint works from m_ps rather than m_hDC, so it runs even after Detach.
    ~CPaintDC() override { ::EndPaint(m_hWnd, &m_ps); }
    const PAINTSTRUCT& GetPaintStruct() const { return m_ps; }
private:
    HWND m_hWnd;
    PAINTSTRUCT m_ps = {};
};

// Selects an object for one scope and puts the previous one back.
class ScopedSelectObject {
public:
    ScopedSelectObject(HDC dc, HGDIOBJ object) : m_hDC(dc), m_hOld(::SelectObject(dc, object)) {}
    // m_hOld is null when the selection failed, and then there is nothing to put back.
    ~ScopedSelectObject() { if (m_hOld) ::SelectObject(m_hDC, m_hOld); }
    // A copy would put the old object back a second time, at the wrong moment.
    ScopedSelectObject(const ScopedSelectObject&) = delete;
    ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;
private:
    HDC m_hDC;
    HGDIOBJ m_hOld;
};

// Selects a palette for one scope and puts the previous one back.
class ScopedSelectPalette {
public:
    // A null palette selects nothing and leaves m_hOld null, so the destructor does nothing
    // either.
    ScopedSelectPalette(HDC dc, HPALETTE palette, BOOL background)
        : m_hDC(dc), m_hOld(palette ? ::SelectPalette(dc, palette, background) : nullptr) {}
    // The old palette returns as a background palette, whatever mode the constructor was given.
    ~ScopedSelectPalette() { if (m_hOld) ::SelectPalette(m_hDC, m_hOld, TRUE); }
    ScopedSelectPalette(const ScopedSelectPalette&) = delete;
    ScopedSelectPalette& operator=(const ScopedSelectPalette&) = delete;
private:
    HDC m_hDC;
    HPALETTE m_hOld;
};
