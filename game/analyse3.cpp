#include "unit1.h"

namespace quintarel {

// Until the search lands, the searching level answers as Force 2 does.
Niveau Unit1::analyse3() {
  analyse();
  return Niveau::Force3;
}

} // namespace quintarel
