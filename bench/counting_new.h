// Counts the heap allocations of a benchmark program: include it in exactly
// one source of the program (it replaces the global operator new).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>

inline std::uint64_t allocations = 0;

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
