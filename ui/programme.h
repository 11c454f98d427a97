#pragma once

#include <edition.h>

// The program's entry: application title and icon, the main window, then the
// help window, then the message loop. Returns the program's exit status.
int lance_programme(const quintarel::Edition &edition, int argc, char **argv);
