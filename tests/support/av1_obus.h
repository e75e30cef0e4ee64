#pragma once
#include <windows.h>

#include <vector>

// AV1 stream pieces written bit by bit, as an encoder writes them.
class Av1Bits {
public:
    void Put(int count, unsigned value);
    // The bits so far with the trailing bits that close an OBU's payload.
    std::vector<BYTE> Payload() const;

private:
    std::vector<int> m_bits;
};

// One OBU of `type` around `payload`: with its size field unless `sized` is false (then it
// runs to the end of the data), with an extension byte when `extension` is set.
std::vector<BYTE> Av1Obu(int type, const std::vector<BYTE>& payload, bool sized = true, bool extension = false);
// A still picture's short sequence header for `width` × `height`, each in `sizeBits` bits.
std::vector<BYTE> ReducedSequenceHeader(unsigned width, unsigned height, int sizeBits);
