/*
 * Holds the blending loops behind the BlendKernels tables, in plain, SSE2 and AVX2 form, and picks
 * the table that blendKernels() hands out. Each vector loop takes whole blocks of four or eight
 * pixels and passes what is left to a narrower routine, so a run of any length touches just its
 * own n pixels. Both vector widths repeat the integer arithmetic of blendWord and maskWord in
 * 16-bit lanes, so a change to the rounding there has to be made in the SSE2 and AVX2 helpers too.
 * The loops keep no state; the one thing remembered between calls is the chosen table.
 */
#include "platform/render/blend.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
// Tested again below: without it the vector code and its tables are left out, and the plain set is
// the only one.
#define VM_BLEND_X86 1
#include <immintrin.h>
#endif

namespace vm {

namespace {

// Also finishes the last one to three pixels of the unmasked vector runs. A count of zero does
// nothing.
void sameScalar(uint8_t* d, int n, uint32_t src) {
    for (int i = 0; i < n; ++i) blendWord(d + 4 * i, src);
}

void eachScalar(uint8_t* d, int n, const uint32_t* src) {
    for (int i = 0; i < n; ++i) blendWord(d + 4 * i, src[i]);
}

// Zero coverage is skipped merely to save work: maskWord would give a zero word, which leaves the
// destination as it was.
void sameMaskedScalar(uint8_t* d, int n, uint32_t src, const uint16_t* cover) {
    for (int i = 0; i < n; ++i)
        if (cover[i]) blendWord(d + 4 * i, maskWord(src, cover[i]));
}

void eachMaskedScalar(uint8_t* d, int n, const uint32_t* src, const uint16_t* cover) {
    for (int i = 0; i < n; ++i)
        if (cover[i]) blendWord(d + 4 * i, maskWord(src[i], cover[i]));
}

#ifdef VM_BLEND_X86

// Two pixels as 16-bit channels: their destination times (255 - source alpha), divided by 255
// with rounding, plus the source, packed back with saturation by the caller.
inline __m128i keepSse2(__m128i d16, __m128i s16) {
    // 0xFF copies lane 3 of each group of four, the alpha in R, G, B, A order, over the whole
    // group, so all four channels use the same factor.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    // The lanes hold this unsigned without overflow: at most 255 * 255 + 128 = 65153, and adding
    // its high byte, 254, gives 65407. For d = 200 and alpha 128, 200 * 127 + 128 = 25528, plus 99
    // is 25627, and the shift gives 100. The shifts must be logical, since large values have the
    // top bit set.
    __m128i x = _mm_add_epi16(_mm_mullo_epi16(d16, keep), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Four pixels.
inline __m128i blend4(__m128i d, __m128i s) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = keepSse2(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero));
    const __m128i hi = keepSse2(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero));
    // Both halves are at most 255, so the pack loses nothing; the saturating add is the min(255,
    // ...) of blendWord.
    return _mm_adds_epu8(_mm_packus_epi16(lo, hi), s);
}

// Two pixels' 16-bit channels times their coverage (m / 256 in 16-bit lanes), rounded.
inline __m128i maskSse2(__m128i s16, __m128i m16) {
    // Full coverage still fits a lane: 255 * 256 + 128 = 65408, which shifts back to 255. Half
    // coverage, m = 128, turns 255 into 128.
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, m16), _mm_set1_epi16(128)), 8);
}

// Four pixels, the source scaled by the four coverages in the low half of m.
inline __m128i blend4Masked(__m128i d, __m128i s, __m128i m) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i pairs = _mm_unpacklo_epi16(m, m);  // m0 m0 m1 m1 m2 m2 m3 m3
    // Doubling the pairs gives four equal lanes per pixel: m0 four times, then m1 four times; the
    // high half does the same for m2 and m3.
    const __m128i slo = maskSse2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi32(pairs, pairs));
    const __m128i shi = maskSse2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi32(pairs, pairs));
    // The scaled source goes in here, not s, because the destination must be kept according to the
    // alpha left after masking.
    const __m128i lo = keepSse2(_mm_unpacklo_epi8(d, zero), slo);
    const __m128i hi = keepSse2(_mm_unpackhi_epi8(d, zero), shi);
    return _mm_adds_epu8(_mm_packus_epi16(lo, hi), _mm_packus_epi16(slo, shi));
}

// The first n (1 to 3) words at p, the rest zero; and back. Built in registers: a small copy in
// memory read back whole would stall on the stores before it.
inline __m128i loadWords(const void* p, int n) {
    // Reads exactly n words, so a run that ends at the end of its buffer is not read past; memcpy
    // allows any alignment.
    const auto* b = static_cast<const uint8_t*>(p);
    uint32_t w;
    std::memcpy(&w, b, 4);
    if (n == 1) return _mm_cvtsi32_si128(int(w));
    const __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b));
    if (n == 2) return lo;
    std::memcpy(&w, b + 8, 4);
    return _mm_unpacklo_epi64(lo, _mm_cvtsi32_si128(int(w)));
}
// Writes exactly n words, leaving the pixels after the run untouched.
inline void storeWords(void* p, __m128i v, int n) {
    auto* b = static_cast<uint8_t*>(p);
    uint32_t w;
    if (n == 1) {
        w = uint32_t(_mm_cvtsi128_si32(v));
        std::memcpy(b, &w, 4);
        return;
    }
    _mm_storel_epi64(reinterpret_cast<__m128i*>(b), v);
    if (n == 3) {
        w = uint32_t(_mm_cvtsi128_si32(_mm_unpackhi_epi64(v, v)));
        std::memcpy(b + 8, &w, 4);
    }
}
// Needs n of at least 1, as the first coverage is read unconditionally; the unused lanes stay
// zero.
inline __m128i loadCovers(const uint16_t* c, int n) {
    __m128i m = _mm_cvtsi32_si128(c[0]);
    if (n > 1) m = _mm_insert_epi16(m, c[1], 1);
    if (n > 2) m = _mm_insert_epi16(m, c[2], 2);
    return m;
}

// The last n < 4 pixels of a run, through the four-pixel kernel: the missing ones have no
// coverage, so they change nothing.
inline void tail4(uint8_t* d, int n, __m128i s, const uint16_t* cover) {
    if (n > 0) storeWords(d, blend4Masked(loadWords(d, n), s, loadCovers(cover, n)), n);
}

void sameMaskedSse2(uint8_t* d, int n, uint32_t src, const uint16_t* cover) {
    const __m128i s = _mm_set1_epi32(int(src));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i* p = reinterpret_cast<__m128i*>(d + 4 * i);
        // The 8-byte load takes exactly the four coverages of this block.
        _mm_storeu_si128(p, blend4Masked(_mm_loadu_si128(p), s, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cover + i))));
    }
    tail4(d + 4 * i, n - i, s, cover + i);
}

void eachMaskedSse2(uint8_t* d, int n, const uint32_t* src, const uint16_t* cover) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i* p = reinterpret_cast<__m128i*>(d + 4 * i);
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(p, blend4Masked(_mm_loadu_si128(p), s, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cover + i))));
    }
    // The check is needed here as well as in tail4: loadWords is evaluated before tail4 can look
    // at n, and it reads a word even for a count of zero.
    if (n > i) tail4(d + 4 * i, n - i, loadWords(src + i, n - i), cover + i);
}

void sameSse2(uint8_t* d, int n, uint32_t src) {
    const __m128i s = _mm_set1_epi32(int(src));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i* p = reinterpret_cast<__m128i*>(d + 4 * i);
        _mm_storeu_si128(p, blend4(_mm_loadu_si128(p), s));
    }
    sameScalar(d + 4 * i, n - i, src);
}

void eachSse2(uint8_t* d, int n, const uint32_t* src) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i* p = reinterpret_cast<__m128i*>(d + 4 * i);
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(p, blend4(_mm_loadu_si128(p), s));
    }
    eachScalar(d + 4 * i, n - i, src + i);
}

// The target attribute lets these functions use AVX2 while the rest of the file is built for the
// baseline processor, so they may be reached only after hasAvx2() has said yes.
__attribute__((target("avx2"))) inline __m256i keepAvx2(__m256i d16, __m256i s16) {
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, 0xFF), 0xFF);
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(d16, keep), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

// Eight pixels (the unpacking and packing work within each 128-bit half, so the order holds).
__attribute__((target("avx2"))) inline __m256i blend8(__m256i d, __m256i s) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = keepAvx2(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(s, zero));
    const __m256i hi = keepAvx2(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(s, zero));
    return _mm256_adds_epu8(_mm256_packus_epi16(lo, hi), s);
}

__attribute__((target("avx2"))) void sameAvx2(uint8_t* d, int n, uint32_t src) {
    const __m256i s = _mm256_set1_epi32(int(src));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i* p = reinterpret_cast<__m256i*>(d + 4 * i);
        _mm256_storeu_si256(p, blend8(_mm256_loadu_si256(p), s));
    }
    // Up to seven pixels remain. A run of 15 goes as 8 here, 4 in the SSE2 loop and 3 in the plain
    // one.
    sameSse2(d + 4 * i, n - i, src);
}

__attribute__((target("avx2"))) void eachAvx2(uint8_t* d, int n, const uint32_t* src) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i* p = reinterpret_cast<__m256i*>(d + 4 * i);
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        _mm256_storeu_si256(p, blend8(_mm256_loadu_si256(p), s));
    }
    eachSse2(d + 4 * i, n - i, src + i);
}

__attribute__((target("avx2"))) inline __m256i maskAvx2(__m256i s16, __m256i m16) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(s16, m16), _mm256_set1_epi16(128)), 8);
}

// Eight pixels, the source scaled by the eight coverages at cover: each 128-bit half unpacks its
// first two pixels into lo and the next two into hi, so the coverages are spread to match.
__attribute__((target("avx2"))) inline __m256i blend8Masked(__m256i d, __m256i s, const uint16_t* cover) {
    // The byte shuffle cannot cross 128-bit halves, so both halves get all eight coverages. toLo
    // then picks coverages 0 and 1 in the lower half and 4 and 5 in the upper, toHi picks 2, 3 and
    // 6, 7, each repeated for four channels.
    const __m256i m = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cover)));
    const __m256i toLo = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3,  //
                                          8, 9, 8, 9, 8, 9, 8, 9, 10, 11, 10, 11, 10, 11, 10, 11);
    const __m256i toHi = _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7,  //
                                          12, 13, 12, 13, 12, 13, 12, 13, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i slo = maskAvx2(_mm256_unpacklo_epi8(s, zero), _mm256_shuffle_epi8(m, toLo));
    const __m256i shi = maskAvx2(_mm256_unpackhi_epi8(s, zero), _mm256_shuffle_epi8(m, toHi));
    const __m256i lo = keepAvx2(_mm256_unpacklo_epi8(d, zero), slo);
    const __m256i hi = keepAvx2(_mm256_unpackhi_epi8(d, zero), shi);
    return _mm256_adds_epu8(_mm256_packus_epi16(lo, hi), _mm256_packus_epi16(slo, shi));
}

__attribute__((target("avx2"))) void sameMaskedAvx2(uint8_t* d, int n, uint32_t src, const uint16_t* cover) {
    const __m256i s = _mm256_set1_epi32(int(src));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i* p = reinterpret_cast<__m256i*>(d + 4 * i);
        _mm256_storeu_si256(p, blend8Masked(_mm256_loadu_si256(p), s, cover + i));
    }
    sameMaskedSse2(d + 4 * i, n - i, src, cover + i);
}

__attribute__((target("avx2"))) void eachMaskedAvx2(uint8_t* d, int n, const uint32_t* src, const uint16_t* cover) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i* p = reinterpret_cast<__m256i*>(d + 4 * i);
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        _mm256_storeu_si256(p, blend8Masked(_mm256_loadu_si256(p), s, cover + i));
    }
    eachMaskedSse2(d + 4 * i, n - i, src + i, cover + i);
}

bool hasAvx2() {
    // Must come before the query, which may otherwise run too early if blending is first used
    // during static initialization.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

#endif

constexpr BlendKernels kScalar{sameScalar, eachScalar, sameMaskedScalar, eachMaskedScalar, "plain"};
#ifdef VM_BLEND_X86
constexpr BlendKernels kSse2{sameSse2, eachSse2, sameMaskedSse2, eachMaskedSse2, "sse2"};
constexpr BlendKernels kAvx2{sameAvx2, eachAvx2, sameMaskedAvx2, eachMaskedAvx2, "avx2"};
#endif

}  // namespace

// Sets are numbered from narrowest to widest; blendKernels() relies on the last index being the
// widest one that can run.
int blendKernelSetCount() {
#ifdef VM_BLEND_X86
    return hasAvx2() ? 3 : 2;
#else
    return 1;
#endif
}

// An index outside the count gives the plain set instead of failing, and so does 2 on a processor
// without AVX2.
const BlendKernels& blendKernelSet(int index) {
#ifdef VM_BLEND_X86
    if (index == 1) return kSse2;
    if (index == 2 && hasAvx2()) return kAvx2;
#endif
    (void)index;
    return kScalar;
}

const BlendKernels& blendKernels() {
    // Initialized once, even if several threads arrive together, so the processor is not queried
    // again for each run of pixels.
    static const BlendKernels& chosen = blendKernelSet(blendKernelSetCount() - 1);
    return chosen;
}

}  // namespace vm
