#pragma once

// Root of the class tree: gives every object a virtual destructor so owners can delete
// through a base pointer.
class CObject {
public:
    CObject() = default;
    virtual ~CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};
