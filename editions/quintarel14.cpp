// The small-board program: boards of 8 to 14 cells a side.
#include <edition.h>
#include <programme.h>

int main(int argc, char **argv) {
  return lance_programme(quintarel::EDITION_14, argc, argv);
}
