#include "compte_allocations.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};

// Kept out of line so that the compiler does not pair a malloc seen through
// one operator with a free seen through another.
[[gnu::noinline]] void *alloue(std::size_t taille, std::size_t alignement) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t arrondie = (taille + alignement - 1) / alignement * alignement;
  void *p = alignement <= alignof(std::max_align_t)
                ? std::malloc(taille != 0 ? taille : 1)
                : std::aligned_alloc(alignement, arrondie != 0 ? arrondie : alignement);
  if (p == nullptr) {
    throw std::bad_alloc();
  }
  return p;
}

[[gnu::noinline]] void libere(void *p) noexcept {
  std::free(p);
}
} // namespace

long quintarel::nb_allocations() {
  return allocations.load(std::memory_order_relaxed);
}

// Every heap allocation of the program goes through these (the array and
// nothrow forms call them), so counting here catches any the timed work makes.
void *operator new(std::size_t taille) {
  return alloue(taille, alignof(std::max_align_t));
}
void *operator new(std::size_t taille, std::align_val_t a) {
  return alloue(taille, static_cast<std::size_t>(a));
}
void operator delete(void *p) noexcept {
  libere(p);
}
void operator delete(void *p, std::size_t) noexcept {
  libere(p);
}
void operator delete(void *p, std::align_val_t) noexcept {
  libere(p);
}
void operator delete(void *p, std::size_t, std::align_val_t) noexcept {
  libere(p);
}
