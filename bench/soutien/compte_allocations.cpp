// The replaced global operator new and delete: malloc and free, with a count of every allocation.

#include "bench/soutien/compte_allocations.hpp"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so allocations made by static constructors before main are counted too;
// relaxed order suffices because the count guards no other data.
std::atomic<std::uint64_t> compte{0};

// Shared by the four operator new forms; the plain ones pass 0 as alignment, which always selects
// malloc.
void* alloue(std::size_t taille, std::size_t alignement) {
    compte.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the check below would take for a failure, so an empty
    // request becomes one byte.
    if (taille == 0)
        taille = 1;
    // aligned_alloc is given a multiple of the alignment: 100 bytes aligned on 64 become (100 +
    // 63) / 64 * 64 = 128.
    void* p = alignement > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignement, (taille + alignement - 1) / alignement * alignement)
                  : std::malloc(taille);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

} // namespace

namespace veldarix::bancs {

std::uint64_t allocations() {
    return compte.load(std::memory_order_relaxed);
}

} // namespace veldarix::bancs

void* operator new(std::size_t taille) {
    return alloue(taille, 0);
}
void* operator new[](std::size_t taille) {
    return alloue(taille, 0);
}
void* operator new(std::size_t taille, std::align_val_t alignement) {
    return alloue(taille, static_cast<std::size_t>(alignement));
}
void* operator new[](std::size_t taille, std::align_val_t alignement) {
    return alloue(taille, static_cast<std::size_t>(alignement));
}
// free accepts blocks from both malloc and aligned_alloc, so the delete forms can ignore size and
// alignment.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
