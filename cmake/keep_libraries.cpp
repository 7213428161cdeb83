// Linked into sanitized programs only. The graphics driver keeps a few allocations for good; were it unloaded before
// the leak check, they would count as lost.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) { return 0; }
