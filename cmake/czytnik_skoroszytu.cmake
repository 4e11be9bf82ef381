# What the host file's workbook reader (gospodarze/) builds on, compiled by every build from Debian's
# own sources with its own toolchain, as the workbook's writer is (cmake/skoroszyt.cmake), so the
# desktop, the page and Windows read alike:
# - ligomat_pugixml: Debian's pugixml, one source file, for the parts' XML; it reads no document
#   type declaration and expands no entity of its own, so no part can blow a text up;
# - ligomat_unzip: minizip's unzip from the copy bundled in libxlsxwriter's source (its zip writer is
#   in the workbook's library), reading the archive from memory through callbacks of ours. Its file
#   functions (ioapi.c) are renamed, since libxlsxwriter carries the same ones and a program may
#   link both.
# Both are built here rather than as external projects, so the sanitizers and the fuzzers'
# coverage reach them; their own warnings are not ours to fix.
set(ligomat_wersja_pugixml 1.13-0.2)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/zrodla-debiana pugixml=${ligomat_wersja_pugixml}
                OUTPUT_VARIABLE ligomat_zrodlo_pugixml OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE ligomat_wynik_pugixml)
if(NOT ligomat_wynik_pugixml EQUAL 0)
  message(FATAL_ERROR "scripts/zrodla-debiana could not unpack pugixml=${ligomat_wersja_pugixml}")
endif()

add_library(ligomat_pugixml STATIC ${ligomat_zrodlo_pugixml}/src/pugixml.cpp)
target_include_directories(ligomat_pugixml SYSTEM PUBLIC ${ligomat_zrodlo_pugixml}/src)
# The reader walks the tree itself: no XPath.
target_compile_definitions(ligomat_pugixml PUBLIC PUGIXML_NO_XPATH)
target_compile_options(ligomat_pugixml PRIVATE -w)

set(ligomat_minizip ${ligomat_zrodlo_xlsxwriter}/third_party/minizip)
add_library(ligomat_unzip STATIC ${ligomat_minizip}/unzip.c ${ligomat_minizip}/ioapi.c)
target_include_directories(ligomat_unzip SYSTEM PUBLIC ${ligomat_minizip})
target_link_libraries(ligomat_unzip PUBLIC ligomat_zlib)
set(ligomat_funkcje_ioapi call_zopen64 call_zseek64 call_ztell64 fill_fopen64_filefunc fill_fopen_filefunc
                          fill_zlib_filefunc64_32_def_from_filefunc32)
list(TRANSFORM ligomat_funkcje_ioapi REPLACE "^([a-z_0-9]+)$" "\\1=ligomat_unzip_\\1")
# NOUNCRYPT: no encrypted entries (Excel encrypts a workbook otherwise, as a compound file).
target_compile_definitions(ligomat_unzip PRIVATE NOUNCRYPT ${ligomat_funkcje_ioapi})
target_compile_options(ligomat_unzip PRIVATE -w)
