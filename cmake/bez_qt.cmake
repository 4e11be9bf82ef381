# cmake -DKORZEN=<folder> -P cmake/bez_qt.cmake
# Fails, naming file and line, where a source or header of the Qt-free part under KORZEN includes a
# window header (a path through an "okno/" folder) or a Qt header (<Q...>, <qt6/...>, <q....h>), or
# where the core, which every front end builds, includes a system-call header (<unistd.h>,
# <fcntl.h>, <dirent.h>, <sys/...>, <signal.h>, <malloc.h>, <windows.h>) or the system's converter
# (<iconv.h>): those belong in platforma/. In every folder of the project it also fails an include
# that leaves the header roots: a path with a ".." part ("../platforma/odczyt_pliku.hpp",
# "losowanie/../ui/x.hpp", <../x.hpp>) or an absolute one.
# The compiler already refuses a header of a library a target does not link (cmake/naglowki.cmake);
# this scan stays for what include roots cannot stop: Qt's and the system's headers, which sit on the
# compiler's own search path (<qt6/...>, <iconv.h>, <unistd.h>), any include in a platform branch
# that this build does not compile, and the climbs. A quoted include is looked up first beside the
# including file, so "../platforma/x.hpp" reaches the source tree past every root, and a root itself
# can be climbed out of; only GCC's obsolete -I- turns the first lookup off, and clang and emscripten
# refuse it. It reads the text, not the compiler's search path, so it answers the same under GCC,
# Clang and emscripten.
# The ctest test kod_bez_qt runs it on the tree; kod_bez_qt_wykrywa runs it on a planted fixture.
cmake_minimum_required(VERSION 3.25)

# The folders that must build without Qt, and of them the core, which must build without system calls:
# every front end compiles the core unchanged, platforma/ is the desktop's side of its seams, and
# ui/strona/ the browser's front end.
set(foldery_bez_qt teksty znaki kalendarz losowanie sezon raporty eksport gospodarze zwiazek ui/kontroler platforma
                    ui/strona)
set(foldery_rdzenia teksty znaki kalendarz losowanie sezon raporty eksport gospodarze zwiazek ui/kontroler)

if(NOT DEFINED KORZEN)
  message(FATAL_ERROR "usage: cmake -DKORZEN=<project root> -P bez_qt.cmake")
endif()
# A RELATIVE glob needs an absolute folder: under "." it finds nothing.
file(REAL_PATH ${KORZEN} KORZEN)

# True when the name written in an include leaves the header roots, or is, in the Qt-free part
# (`bez_qt`), a window or Qt header, or, in the core (`w_rdzeniu`), a system-call or converter header.
function(zakazany_naglowek nazwa bez_qt w_rdzeniu wynik)
  set(zakazany FALSE)
  if("/${nazwa}/" MATCHES "/\\.\\./" OR nazwa MATCHES "^/|^[A-Za-z]:")
    set(zakazany TRUE)
  endif()
  if(bez_qt AND ("/${nazwa}" MATCHES "/okno/" OR nazwa MATCHES "^Q" OR nazwa MATCHES "^qt6?/"
                 OR nazwa MATCHES "^q[a-z0-9_]*\\.h$"))
    set(zakazany TRUE)
  endif()
  if(w_rdzeniu AND nazwa MATCHES "^(unistd|fcntl|dirent|signal|malloc|windows|iconv)\\.h$|^sys/")
    set(zakazany TRUE)
  endif()
  set(${wynik} ${zakazany} PARENT_SCOPE)
endfunction()

# Every top folder of the project, so a library added later is covered without a list to update;
# not the build trees (a folder with a CMakeCache.txt, or build/, where the presets put theirs).
file(GLOB foldery_projektu LIST_DIRECTORIES true RELATIVE ${KORZEN} ${KORZEN}/*)
set(pliki "")
foreach(folder IN LISTS foldery_projektu)
  if(NOT IS_DIRECTORY ${KORZEN}/${folder} OR folder MATCHES "^\\." OR folder STREQUAL "build"
     OR EXISTS ${KORZEN}/${folder}/CMakeCache.txt)
    continue()
  endif()
  file(GLOB_RECURSE pliki_folderu LIST_DIRECTORIES false RELATIVE ${KORZEN}
       ${KORZEN}/${folder}/*.hpp ${KORZEN}/${folder}/*.h ${KORZEN}/${folder}/*.cpp ${KORZEN}/${folder}/*.in)
  list(APPEND pliki ${pliki_folderu})
endforeach()
# The browser tests' driver installed by npm is not ours, and this scan's own fixture breaks every rule
# on purpose.
list(FILTER pliki EXCLUDE REGEX "(^|/)node_modules/|^tests/bez_qt/naruszenia/")

set(naruszenia "")
foreach(wzgledna IN LISTS pliki)
  set(bez_qt FALSE)
  set(w_rdzeniu FALSE)
  foreach(folder IN LISTS foldery_bez_qt)
    if(wzgledna MATCHES "^${folder}/")
      set(bez_qt TRUE)
      if(folder IN_LIST foldery_rdzenia)
        set(w_rdzeniu TRUE)
      endif()
    endif()
  endforeach()
  file(READ ${KORZEN}/${wzgledna} tekst)
  # Only a file with a suspect include is read line by line, for the line numbers.
  set(podejrzany "[^\n]*\\.\\.|[ \t]*[/\\\\]|[A-Za-z]:")
  if(bez_qt)
    string(APPEND podejrzany "|[Qq]|[^\n]*okno/")
  endif()
  if(w_rdzeniu)
    string(APPEND podejrzany "|unistd|fcntl|dirent|signal|malloc|windows|iconv|sys/")
  endif()
  if(NOT tekst MATCHES "#[ \t]*include[ \t]*[<\"](${podejrzany})")
    continue()
  endif()
  # One list element per line: the characters that CMake lists treat specially go first.
  string(REPLACE ";" "," tekst "${tekst}")
  string(REPLACE "[" "(" tekst "${tekst}")
  string(REPLACE "]" ")" tekst "${tekst}")
  string(REPLACE "\\" "/" tekst "${tekst}")
  string(REPLACE "\n" ";" linie "${tekst}")
  set(numer 0)
  foreach(linia IN LISTS linie)
    math(EXPR numer "${numer} + 1")
    if(linia MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]")
      zakazany_naglowek("${CMAKE_MATCH_1}" ${bez_qt} ${w_rdzeniu} zakazany)
      if(zakazany)
        string(STRIP "${linia}" linia)
        list(APPEND naruszenia "${wzgledna}:${numer}: ${linia}")
      endif()
    endif()
  endforeach()
endforeach()

if(naruszenia)
  list(LENGTH naruszenia ile)
  # Printed as they are, one to a line, where an error message would be rewrapped.
  list(JOIN naruszenia "\n" tekst_naruszen)
  message(NOTICE "${tekst_naruszen}")
  message(FATAL_ERROR "An include leaves the header roots, or Qt-free code includes a window or Qt header, or the "
                      "core a system-call or converter header: ${ile} lines above.")
endif()
