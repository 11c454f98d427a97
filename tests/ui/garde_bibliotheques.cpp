// Preloaded into a window test run under the sanitizers, so that no library
// is unloaded before the leak check. Qt's Wayland platform reaches Mesa's EGL
// driver through glvnd, which unloads it at exit; a leak allocated there would
// then be reported from "<unknown module>", which no suppression by library
// can match without hiding a leak of ours. Kept loaded, its frames name their
// library. The process ends right after, so keeping them costs nothing.
extern "C" int dlclose(void *) {
  return 0;
}
