// jemalloc's settings for the programs linked with it: their heap on huge pages.
//
// jemalloc reads this symbol when it starts. With "thp:always" it marks its
// memory MADV_HUGEPAGE, so that the names of a large GEDCOM file, millions of
// small blocks, fault in 2 MiB at a time; "metadata_thp:always" does the same
// for its own tables.
extern "C" {
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): jemalloc's interface, read by name
const char* malloc_conf = "thp:always,metadata_thp:always";
}
