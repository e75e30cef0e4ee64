// Rectangle arithmetic as user32 does it: right and bottom edges are exclusive, and a
// rectangle without area is empty.
#include <windows.h>

// Fails only on a null pointer. The edges are stored as given, not sorted, so left may exceed
// right; IsRectEmpty then treats the result as empty.
BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
    if (!rect) return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(RECT* rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL CopyRect(RECT* to, const RECT* from) {
    if (!to || !from) return FALSE;
    *to = *from;
    return TRUE;
}

// A null pointer counts as empty, and so do swapped edges: with left 5 and right 3 the test 3 <= 5
// holds.
BOOL IsRectEmpty(const RECT* rect) { return !rect || rect->right <= rect->left || rect->bottom <= rect->top; }

BOOL EqualRect(const RECT* a, const RECT* b) {
    if (!a || !b) return FALSE;
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL PtInRect(const RECT* rect, POINT point) {
    return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}

BOOL OffsetRect(RECT* rect, int dx, int dy) {
    if (!rect) return FALSE;
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

// Both opposite edges move, so a width of 10 with dx 2 becomes 14. A negative dx shrinks it, and
// with -6 the edges cross and the rectangle is empty.
BOOL InflateRect(RECT* rect, int dx, int dy) {
    if (!rect) return FALSE;
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b) {
    if (!out || !a || !b) return FALSE;
    // The overlap is built in a local before out is written, so out may be the same object as a or
    // b. {0,0,10,10} and {5,5,20,20} give {5,5,10,10}.
    const RECT overlap{a->left > b->left ? a->left : b->left, a->top > b->top ? a->top : b->top,
                       a->right < b->right ? a->right : b->right, a->bottom < b->bottom ? a->bottom : b->bottom};
    if (IsRectEmpty(a) || IsRectEmpty(b) || IsRectEmpty(&overlap)) {
        SetRectEmpty(out);
        return FALSE;
    }
    *out = overlap;
    return TRUE;
}

BOOL UnionRect(RECT* out, const RECT* a, const RECT* b) {
    if (!out || !a || !b) return FALSE;
    if (IsRectEmpty(a) && IsRectEmpty(b)) {
        SetRectEmpty(out);
        return FALSE;
    }
    // An empty rectangle must not take part in the minimum and maximum below, or its stray
    // coordinates would stretch the union.
    if (IsRectEmpty(a)) return CopyRect(out, b);
    if (IsRectEmpty(b)) return CopyRect(out, a);
    *out = RECT{a->left < b->left ? a->left : b->left, a->top < b->top ? a->top : b->top,
                a->right > b->right ? a->right : b->right, a->bottom > b->bottom ? a->bottom : b->bottom};
    return TRUE;
}
