# Windows: the programs declare UTF-8 as their code page, by an application
# manifest; Visual C++'s linker merges it into its own, other toolchains
# compile it in as a resource.
if(WIN32 AND NOT MSVC)
  enable_language(RC)
  set(CSALFA_UTF8_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/windows/utf8.manifest)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/utf8.rc.in ${CMAKE_BINARY_DIR}/windows/utf8.rc @ONLY)
endif()

function(csalfa_utf8 cel)
  if(MSVC)
    target_sources(${cel} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/windows/utf8.manifest)
  elseif(WIN32)
    target_sources(${cel} PRIVATE ${CMAKE_BINARY_DIR}/windows/utf8.rc)
  endif()
endfunction()
