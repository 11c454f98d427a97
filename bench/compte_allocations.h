#pragma once

namespace quintarel {

// Heap allocations made by the whole program since it started. Linking
// compte_allocations.cpp replaces the global operators new and delete, so
// that a benchmark can tell whether the work it times allocates at all.
long nb_allocations();

} // namespace quintarel
