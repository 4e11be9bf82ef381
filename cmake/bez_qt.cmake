# cmake -DKORZEN=<folder> -P cmake/bez_qt.cmake
# Fails, naming file and line, where a source or header of the Qt-free part under KORZEN includes a
# window header (a path through an "okno/" folder) or a Qt header (<Q...>, <qt6/...>, <q....h>), or
# where the core, which every front end builds, includes a system-call header (<unistd.h>,
# <fcntl.h>, <dirent.h>, <sys/...>, <signal.h>, <malloc.h>, <windows.h>) or the system's converter
# (<iconv.h>): those belong in platforma/.
# The compiler already refuses a header of a library a target does not link (cmake/naglowki.cmake);
# this scan stays for what include roots cannot stop: Qt's and the system's headers, which sit on the
# compiler's own search path (<qt6/...>, <iconv.h>, <unistd.h>), and any include in a platform branch
# that this build does not compile. It reads the text, not the compiler's search path, so it answers
# the same under GCC, Clang and emscripten.
# The ctest test kod_bez_qt runs it on the tree; kod_bez_qt_wykrywa runs it on a planted fixture.
cmake_minimum_required(VERSION 3.25)

# The folders that must build without Qt, and of them the core, which must build without system calls:
# every front end compiles the core unchanged, platforma/ is the desktop's side of its seams, and
# ui/strona/ the browser's front end.
set(foldery_bez_qt texts engine reports ui/kontroler platforma ui/strona)
set(foldery_rdzenia texts engine reports ui/kontroler)

if(NOT DEFINED KORZEN)
  message(FATAL_ERROR "usage: cmake -DKORZEN=<project root> -P bez_qt.cmake")
endif()

# True when the name written in an include is a window or Qt header, or, in the core (`w_rdzeniu`),
# a system-call or converter header.
function(zakazany_naglowek nazwa w_rdzeniu wynik)
  set(zakazany FALSE)
  if("/${nazwa}" MATCHES "/okno/" OR nazwa MATCHES "^Q" OR nazwa MATCHES "^qt6?/" OR nazwa MATCHES "^q[a-z0-9_]*\\.h$")
    set(zakazany TRUE)
  endif()
  if(w_rdzeniu AND nazwa MATCHES "^(unistd|fcntl|dirent|signal|malloc|windows|iconv)\\.h$|^sys/")
    set(zakazany TRUE)
  endif()
  set(${wynik} ${zakazany} PARENT_SCOPE)
endfunction()

set(naruszenia "")
foreach(folder IN LISTS foldery_bez_qt)
  set(w_rdzeniu FALSE)
  if(folder IN_LIST foldery_rdzenia)
    set(w_rdzeniu TRUE)
  endif()
  file(GLOB_RECURSE pliki LIST_DIRECTORIES false
       ${KORZEN}/${folder}/*.hpp ${KORZEN}/${folder}/*.h ${KORZEN}/${folder}/*.cpp ${KORZEN}/${folder}/*.in)
  foreach(plik IN LISTS pliki)
    file(READ ${plik} tekst)
    # Only a file with a suspect include is read line by line, for the line numbers.
    if(NOT tekst MATCHES "#[ \t]*include[ \t]*[<\"]([Qq]|[^\n]*okno/|unistd|fcntl|dirent|signal|malloc|windows|iconv|sys/)")
      continue()
    endif()
    # One list element per line: the characters that CMake lists treat specially go first.
    string(REPLACE ";" "," tekst "${tekst}")
    string(REPLACE "[" "(" tekst "${tekst}")
    string(REPLACE "]" ")" tekst "${tekst}")
    string(REPLACE "\\" "/" tekst "${tekst}")
    string(REPLACE "\n" ";" linie "${tekst}")
    cmake_path(RELATIVE_PATH plik BASE_DIRECTORY ${KORZEN} OUTPUT_VARIABLE wzgledna)
    set(numer 0)
    foreach(linia IN LISTS linie)
      math(EXPR numer "${numer} + 1")
      if(linia MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]")
        zakazany_naglowek("${CMAKE_MATCH_1}" ${w_rdzeniu} zakazany)
        if(zakazany)
          string(STRIP "${linia}" linia)
          list(APPEND naruszenia "${wzgledna}:${numer}: ${linia}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(naruszenia)
  list(LENGTH naruszenia ile)
  # Printed as they are, one to a line, where an error message would be rewrapped.
  list(JOIN naruszenia "\n" tekst_naruszen)
  message(NOTICE "${tekst_naruszen}")
  message(FATAL_ERROR "Qt-free code includes a window or Qt header, or the core a system-call or converter header: ${ile} lines above.")
endif()
