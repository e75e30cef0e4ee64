/*
 * Builds small AV1 streams for tests: fields are collected as single bits, packed into a payload,
 * then wrapped in an OBU header. Payload works on a copy, so more bits can still be added
 * afterwards.
 */
#include "tests/support/av1_obus.h"

void Av1Bits::Put(int count, unsigned value) {
    for (int i = count - 1; i >= 0; --i) m_bits.push_back((value >> i) & 1);
}

// The closing 1 bit is added even when the bits already fill whole bytes, which then yields an
// extra 0x80 byte.
std::vector<BYTE> Av1Bits::Payload() const {
    std::vector<int> bits = m_bits;
    bits.push_back(1);
    while (bits.size() % 8) bits.push_back(0);
    std::vector<BYTE> bytes;
    for (size_t i = 0; i < bits.size(); i += 8) {
        BYTE byte = 0;
        for (int b = 0; b < 8; ++b) byte = static_cast<BYTE>(byte << 1 | bits[i + b]);
        bytes.push_back(byte);
    }
    return bytes;
}

std::vector<BYTE> Av1Obu(int type, const std::vector<BYTE>& payload, bool sized, bool extension) {
    std::vector<BYTE> obu = {static_cast<BYTE>(type << 3 | (extension ? 4 : 0) | (sized ? 2 : 0))};
    if (extension) obu.push_back(0);
    // The size is LEB128, low seven bits first, with the top bit meaning more follow: 300 becomes
    // AC 02. An empty payload still writes one 0 byte.
    for (size_t size = payload.size(); sized;) {
        const BYTE low = size & 0x7F;
        size >>= 7;
        obu.push_back(static_cast<BYTE>(low | (size ? 0x80 : 0)));
        if (!size) break;
    }
    obu.insert(obu.end(), payload.begin(), payload.end());
    return obu;
}

std::vector<BYTE> ReducedSequenceHeader(unsigned width, unsigned height, int sizeBits) {
    Av1Bits bits;
    bits.Put(3, 0);  // profile
    bits.Put(1, 1);  // still picture
    bits.Put(1, 1);  // the short header
    bits.Put(5, 8);  // level
    // Four bits hold sizeBits - 1, so sizeBits must be 1..16, and each dimension minus one must
    // fit in that many bits.
    bits.Put(4, sizeBits - 1);
    bits.Put(4, sizeBits - 1);
    bits.Put(sizeBits, width - 1);
    bits.Put(sizeBits, height - 1);
    bits.Put(6, 0);  // superblock size and coding tools
    return bits.Payload();
}
