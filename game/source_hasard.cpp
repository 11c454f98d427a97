/*
 * Clock-seeded uniform draws: a reseed replaces the generator's whole state, and later draws
 * advance it.
 */
#include "source_hasard.h"

#include <chrono>

namespace quintarel {

void SourceHorloge::resemer_horloge() {
  using namespace std::chrono;
  const auto maintenant = system_clock::now().time_since_epoch();
  // Milliseconds since midnight UTC, 0 to 86,399,999.
  const auto ms_du_jour = duration_cast<milliseconds>(maintenant).count() % (24LL * 3600 * 1000);
  generateur_.seed(static_cast<Generateur::result_type>(ms_du_jour));
}

std::int32_t SourceHorloge::tirer(std::int32_t n) {
  std::uniform_int_distribution<std::int32_t> loi(0, n - 1);
  return loi(generateur_);
}

} // namespace quintarel
