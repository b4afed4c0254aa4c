# jemalloc for the programs that read large GEDCOM files, the csalfa tool and
# the GEDCOM benchmark, where it is installed (Debian: libjemalloc-dev). Every person
# read has its name on the heap, a million of them from both reading threads
# at once; glibc's malloc faults their memory in 4 KiB at a time, and grows a
# second thread's heap a page at a time. jemalloc, asked for huge pages
# (eszkoz/rendszer/Jemalloc.cpp), measured here on `csalfa adatok` of 10^6 persons: a
# median of 0.51 s instead of 0.61 s, at the same peak. Builds with a
# sanitizer keep the sanitizer's allocator, and Windows its own. The
# container's benchmark keeps the system's, which its baselines stand for.
option(CSALFA_JEMALLOC "Link the csalfa tool and the GEDCOM benchmark with jemalloc where it is installed" ON)

function(csalfa_jemalloc cel)
  if(NOT CSALFA_JEMALLOC OR WIN32 OR CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    return()
  endif()
  find_library(CSALFA_JEMALLOC_KONYVTAR jemalloc)
  if(CSALFA_JEMALLOC_KONYVTAR)
    target_sources(${cel} PRIVATE ${PROJECT_SOURCE_DIR}/eszkoz/rendszer/Jemalloc.cpp)
    target_link_libraries(${cel} PRIVATE ${CSALFA_JEMALLOC_KONYVTAR})
  endif()
endfunction()
