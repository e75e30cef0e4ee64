#include "tools/photos/making/row_resizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <emmintrin.h>

// The filter's sums use SSE2, which every 64-bit x86 processor has: pairs of 16-bit values
// multiplied and added in one instruction.
namespace {
// Fixed-point weights: exact sums, and integer arithmetic in 16-bit lanes.
constexpr int kWeightBits = 14;
// The column pass keeps this many bits below the pixel value for the row pass (pixel × 64
// stays well inside 16 bits, overshoot of the filter included).
constexpr int kColumnSumBits = 6;
constexpr int kColumnShift = kWeightBits - kColumnSumBits;
constexpr int kRowShift = kWeightBits + kColumnSumBits;
// The row pass takes the weights 8 at a time and makes 4 result pixels at a time.
constexpr int kWeightsAtOnce = 8;
constexpr int kPixelsAtOnce = 4;

// The Mitchell-Netravali cubic with B = C = 1/3.
double Mitchell(double x) {
    x = std::fabs(x);
    if (x < 1) return (16 + x * x * (21 * x - 36)) / 18;
    if (x < 2) return (32 + x * (-60 + x * (36 - 7 * x))) / 18;
    return 0;
}

int RoundUp(int value, int multiple) { return (value + multiple - 1) / multiple * multiple; }

BYTE ToByte(int32_t value) { return static_cast<BYTE>(std::min(255, std::max(0, value))); }

__m128i Load(const void* from) { return _mm_loadu_si128(static_cast<const __m128i*>(from)); }

// sums[i] += weightA * a[i] + weightB * b[i] for i < count, sixteen bytes at a time: the
// bytes of the two rows are paired, then each pair multiplied and added at once.
void AddTwoRows(const BYTE* a, const BYTE* b, int16_t weightA, int16_t weightB, int32_t* sums, size_t count) {
    const __m128i weights = _mm_set1_epi32(static_cast<int>((static_cast<uint32_t>(static_cast<uint16_t>(weightB)) << 16) |
                                                            static_cast<uint16_t>(weightA)));
    const __m128i zero = _mm_setzero_si128();
    size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m128i bytesA = Load(a + i), bytesB = Load(b + i);
        const __m128i low = _mm_unpacklo_epi8(bytesA, bytesB), high = _mm_unpackhi_epi8(bytesA, bytesB);
        const __m128i pairs[4] = {_mm_unpacklo_epi8(low, zero), _mm_unpackhi_epi8(low, zero),
                                  _mm_unpacklo_epi8(high, zero), _mm_unpackhi_epi8(high, zero)};
        for (int part = 0; part < 4; ++part) {
            __m128i* sum = reinterpret_cast<__m128i*>(sums + i + part * 4);
            _mm_storeu_si128(sum, _mm_add_epi32(Load(sum), _mm_madd_epi16(pairs[part], weights)));
        }
    }
    for (; i < count; ++i) sums[i] += weightA * a[i] + weightB * b[i];
}

// The four lanes of each of a, b, c, d added up: (Σa, Σb, Σc, Σd).
__m128i AddLanes(__m128i a, __m128i b, __m128i c, __m128i d) {
    const __m128i ab = _mm_add_epi32(_mm_unpacklo_epi32(a, b), _mm_unpackhi_epi32(a, b));
    const __m128i cd = _mm_add_epi32(_mm_unpacklo_epi32(c, d), _mm_unpackhi_epi32(c, d));
    return _mm_add_epi32(_mm_unpacklo_epi64(ab, cd), _mm_unpackhi_epi64(ab, cd));
}
}

RowResizer::Taps RowResizer::MakeTaps(int sourceSize, int targetSize) {
    // Shrinking by `scale` widens the filter by as much; it is never narrower than the
    // source's own pixels. An unchanged side takes each pixel as it is.
    const bool unchanged = sourceSize == targetSize;
    const double scale = std::max(1.0, static_cast<double>(sourceSize) / targetSize);
    const double reach = 2 * scale;
    Taps taps;
    // Room for every weight, in whole groups, for whole groups of result pixels; the unused
    // places weigh 0 and begin at source pixel 0.
    taps.stride = RoundUp(unchanged ? 1 : static_cast<int>(std::ceil(2 * reach)) + 2, kWeightsAtOnce);
    const int places = RoundUp(targetSize, kPixelsAtOnce);
    taps.first.assign(places, 0);
    taps.count.assign(places, 0);
    taps.weights.assign(static_cast<size_t>(places) * taps.stride, 0);
    std::vector<double> weights(taps.stride);
    for (int i = 0; i < targetSize; ++i) {
        int16_t* fixed = &taps.weights[static_cast<size_t>(i) * taps.stride];
        if (unchanged) {
            taps.first[i] = i;
            taps.count[i] = 1;
            fixed[0] = int16_t(1) << kWeightBits;
            continue;
        }
        // Pixel centres lie at half-integers on both sides.
        const double centre = (i + 0.5) * sourceSize / targetSize;
        const int low = static_cast<int>(std::floor(centre - reach));
        const int high = static_cast<int>(std::ceil(centre + reach));
        const int first = std::max(0, low), last = std::min(sourceSize - 1, high);
        std::fill(weights.begin(), weights.end(), 0.0);
        double total = 0;
        for (int j = low; j <= high; ++j) {
            const double weight = Mitchell((j + 0.5 - centre) / scale);
            weights[std::min(last, std::max(first, j)) - first] += weight;
            total += weight;
        }
        // Rounded to fixed point, the rounding left over goes to the largest weight so that
        // a flat picture stays exactly flat.
        const int count = last - first + 1;
        int sum = 0, largest = 0;
        for (int t = 0; t < count; ++t) {
            fixed[t] = static_cast<int16_t>(std::lround(weights[t] / total * (1 << kWeightBits)));
            sum += fixed[t];
            if (fixed[t] > fixed[largest]) largest = t;
        }
        fixed[largest] = static_cast<int16_t>(fixed[largest] + (1 << kWeightBits) - sum);
        taps.first[i] = first;
        taps.count[i] = count;
    }
    return taps;
}

RowResizer::RowResizer(PictureSize source, PictureSize target, RgbPicture* result)
    : m_source(source), m_target(target), m_result(result),
      m_columns(MakeTaps(source.width, target.width)), m_rows(MakeTaps(source.height, target.height)) {
    result->width = target.width;
    result->height = target.height;
    result->rgb.resize(static_cast<size_t>(target.width) * target.height * 3);
    // A result row is made when its last source row arrives; the window must still hold its
    // first one then.
    int lastArrived = 0;
    for (int y = 0; y < target.height; ++y) {
        lastArrived = std::max(lastArrived, m_rows.first[y] + m_rows.count[y] - 1);
        m_windowRows = std::max(m_windowRows, lastArrived - m_rows.first[y] + 1);
    }
    m_window.resize(static_cast<size_t>(m_windowRows) * source.width * 3);
    m_columnSums.resize(static_cast<size_t>(source.width) * 3);
    // Each channel's plane has room for a whole group of weights past its last pixel.
    m_planeLength = static_cast<size_t>(source.width) + m_columns.stride;
    m_planes.assign(m_planeLength * 3, 0);
}

void RowResizer::AddRow(const BYTE* rgb) {
    if (m_added >= m_source.height) return;
    const size_t rowBytes = static_cast<size_t>(m_source.width) * 3;
    std::memcpy(&m_window[(m_added % m_windowRows) * rowBytes], rgb, rowBytes);
    ++m_added;
    while (m_nextResultRow < m_target.height &&
           m_rows.first[m_nextResultRow] + m_rows.count[m_nextResultRow] <= m_added)
        MakeResultRow(m_nextResultRow++);
}

void RowResizer::MakeResultRow(int y) {
    // Down the columns first, over whole source rows, then across the fewer result pixels.
    FilterColumns(y);
    FilterRow(m_result->Row(y));
}

void RowResizer::FilterColumns(int y) {
    const size_t rowBytes = static_cast<size_t>(m_source.width) * 3;
    const int16_t* weights = &m_rows.weights[static_cast<size_t>(y) * m_rows.stride];
    const auto windowRow = [&](int t) { return &m_window[((m_rows.first[y] + t) % m_windowRows) * rowBytes]; };
    int32_t* sums = m_columnSums.data();
    std::fill(m_columnSums.begin(), m_columnSums.end(), 1 << (kColumnShift - 1));
    const int count = m_rows.count[y];
    for (int t = 0; t < count; t += 2) {
        // An odd last row is paired with itself at weight 0.
        const bool pair = t + 1 < count;
        AddTwoRows(windowRow(t), windowRow(pair ? t + 1 : t), weights[t], pair ? weights[t + 1] : int16_t(0), sums,
                   rowBytes);
    }
    // Into one plane a channel for the row pass.
    int16_t* red = m_planes.data();
    int16_t* green = red + m_planeLength;
    int16_t* blue = green + m_planeLength;
    for (int x = 0; x < m_source.width; ++x, sums += 3) {
        red[x] = static_cast<int16_t>(sums[0] >> kColumnShift);
        green[x] = static_cast<int16_t>(sums[1] >> kColumnShift);
        blue[x] = static_cast<int16_t>(sums[2] >> kColumnShift);
    }
}

void RowResizer::FilterRow(BYTE* target) {
    const __m128i rounding = _mm_set1_epi32(1 << (kRowShift - 1));
    for (int x = 0; x < m_target.width; x += kPixelsAtOnce) {
        int32_t made[3][kPixelsAtOnce];
        for (int channel = 0; channel < 3; ++channel) {
            const int16_t* plane = &m_planes[m_planeLength * channel];
            __m128i sums[kPixelsAtOnce];
            for (int k = 0; k < kPixelsAtOnce; ++k) {
                const int16_t* weights = &m_columns.weights[static_cast<size_t>(x + k) * m_columns.stride];
                const int16_t* pixels = plane + m_columns.first[x + k];
                sums[k] = _mm_setzero_si128();
                for (int t = 0; t < m_columns.stride; t += kWeightsAtOnce)
                    sums[k] = _mm_add_epi32(sums[k], _mm_madd_epi16(Load(pixels + t), Load(weights + t)));
            }
            const __m128i total = _mm_add_epi32(AddLanes(sums[0], sums[1], sums[2], sums[3]), rounding);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(made[channel]), _mm_srai_epi32(total, kRowShift));
        }
        for (int k = 0; k < kPixelsAtOnce && x + k < m_target.width; ++k)
            for (int channel = 0; channel < 3; ++channel) target[(x + k) * 3 + channel] = ToByte(made[channel][k]);
    }
}
