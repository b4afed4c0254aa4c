// jemalloc's settings for the programs linked with it: their heap on huge pages, in one arena.
//
// jemalloc reads this symbol when it starts. With "thp:always" it marks its
// memory MADV_HUGEPAGE, so that the names of a large GEDCOM file, millions of
// small blocks, fault in 2 MiB at a time; "metadata_thp:always" does the same
// for its own tables. "narenas:1" keeps every thread on one arena: a reading
// starts threads of its own, and with an arena each (jemalloc's default is
// four a core) every reading made anew faulted in fresh memory of its own,
// which measured here made reading a file of 10^4 persons in a loop take
// 11 ms instead of 5. The threads' caches keep them from contending.
extern "C" {
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): jemalloc's interface, read by name
const char* malloc_conf = "thp:always,metadata_thp:always,narenas:1";
}
