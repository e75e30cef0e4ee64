/*
 * Takes over and deletes the handles of GDI objects and reads the size of a palette.
 */
#include "framework/gdi.h"

BOOL CGdiObject::Attach(HGDIOBJ object) {
    // A failed create call passes null here, and the object held so far then stays in place.
    if (!object) return FALSE;
    m_object.reset(object);
    return TRUE;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_object) return FALSE;
    // Releasing first empties the owner, so its destructor does not delete the handle again.
    return ::DeleteObject(m_object.release());
}

int CPalette::GetEntryCount() const {
    WORD count = 0;
    if (!GetSafeHandle() || ::GetObjectA(GetSafeHandle(), sizeof(count), &count) == 0) return 0;
    return count;
}
