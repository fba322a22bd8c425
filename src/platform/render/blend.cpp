#include "platform/render/blend.h"

#if defined(__x86_64__) || defined(__i386__)
#define VM_BLEND_X86 1
#include <immintrin.h>
#endif

namespace vm {

namespace {

void sameScalar(uint8_t* d, int n, uint32_t src) {
    for (int i = 0; i < n; ++i) blendWord(d + 4 * i, src);
}

void eachScalar(uint8_t* d, int n, const uint32_t* src) {
    for (int i = 0; i < n; ++i) blendWord(d + 4 * i, src[i]);
}

#ifdef VM_BLEND_X86

// Two pixels as 16-bit channels: their destination times (255 - source alpha), divided by 255
// with rounding, plus the source, packed back with saturation by the caller.
inline __m128i keepSse2(__m128i d16, __m128i s16) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    __m128i x = _mm_add_epi16(_mm_mullo_epi16(d16, keep), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Four pixels.
inline __m128i blend4(__m128i d, __m128i s) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = keepSse2(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero));
    const __m128i hi = keepSse2(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero));
    return _mm_adds_epu8(_mm_packus_epi16(lo, hi), s);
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

bool hasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

#endif

constexpr BlendKernels kScalar{sameScalar, eachScalar, "plain"};
#ifdef VM_BLEND_X86
constexpr BlendKernels kSse2{sameSse2, eachSse2, "sse2"};
constexpr BlendKernels kAvx2{sameAvx2, eachAvx2, "avx2"};
#endif

}  // namespace

int blendKernelSetCount() {
#ifdef VM_BLEND_X86
    return hasAvx2() ? 3 : 2;
#else
    return 1;
#endif
}

const BlendKernels& blendKernelSet(int index) {
#ifdef VM_BLEND_X86
    if (index == 1) return kSse2;
    if (index == 2 && hasAvx2()) return kAvx2;
#endif
    (void)index;
    return kScalar;
}

const BlendKernels& blendKernels() {
    static const BlendKernels& chosen = blendKernelSet(blendKernelSetCount() - 1);
    return chosen;
}

}  // namespace vm
