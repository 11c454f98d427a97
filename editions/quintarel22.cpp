// The large-board program: boards of 16 to 22 cells a side.
#include <edition.h>
#include <programme.h>

int main(int argc, char **argv) {
  return lance_programme(quintarel::EDITION_22, argc, argv);
}
