#pragma once

#include <edition.h>

// The program's entry: application title and icon, the main window, then the
// message loop. The help window is made on the first help command, not here:
// nothing of it is seen before. Returns the program's exit status.
int lance_programme(const quintarel::Edition &edition, int argc, char **argv);
