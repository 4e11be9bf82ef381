# Run by the install rules of the Windows build (cmake/pakiet_windows.cmake sets the ligomat_*
# variables): installs into bin\ every DLL that the program and the plugins need, then strips the
# installed programs and DLLs.
#
# Not install(RUNTIME_DEPENDENCY_SET): on Windows' rules CMake 3.25 lowers the case of each DLL name
# before it looks for the file, so on a case-sensitive disk Qt6Core.dll is never found as
# qt6core.dll. The names it cannot find are matched here against Qt's bin folder without regard to
# case and handed back as libraries, until nothing new turns up.
# An install script runs with no policies of its own.
cmake_policy(VERSION 3.25)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${ligomat_objdump}")

file(GLOB ligomat_dll_qt "${ligomat_qt_bin}/*.dll")
foreach(plik IN LISTS ligomat_dll_qt)
  get_filename_component(nazwa "${plik}" NAME)
  string(TOLOWER "${nazwa}" nazwa)
  set("ligomat_qt_${nazwa}" "${plik}")
endforeach()

set(biblioteki_qt)
while(TRUE)
  # API sets (api-ms-win-*, ext-ms-win-*) are names the loader maps to Windows' DLLs, not files.
  file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${ligomat_exe}"
    MODULES ${ligomat_wtyczki}
    LIBRARIES ${biblioteki_qt}
    DIRECTORIES ${ligomat_dll_kompilatora}
    PRE_EXCLUDE_REGEXES "^api-ms-win-" "^ext-ms-win-"
    RESOLVED_DEPENDENCIES_VAR znalezione
    UNRESOLVED_DEPENDENCIES_VAR nieznalezione)
  set(nowe FALSE)
  set(brakujace)
  foreach(nazwa IN LISTS nieznalezione)
    if(DEFINED "ligomat_qt_${nazwa}")
      if(NOT "${ligomat_qt_${nazwa}}" IN_LIST biblioteki_qt)
        list(APPEND biblioteki_qt "${ligomat_qt_${nazwa}}")
        set(nowe TRUE)
      endif()
    elseif(NOT EXISTS "${ligomat_dll_systemu}/${nazwa}")
      list(APPEND brakujace "${nazwa}")
    endif()
  endforeach()
  if(NOT nowe)
    break()
  endif()
endwhile()
if(brakujace)
  message(FATAL_ERROR "Nie znalazłem bibliotek, których potrzebuje Ligomat: ${brakujace}")
endif()
if(NOT IS_DIRECTORY "${ligomat_dll_systemu}")
  message(WARNING "Brak folderu ${ligomat_dll_systemu}: nie sprawdzam, czy ${nieznalezione} to biblioteki Windows")
endif()

file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${ligomat_bin}" TYPE SHARED_LIBRARY FILES ${znalezione} ${biblioteki_qt})

# Symbols are of no use to a user; they are most of the size of Qt's DLLs.
file(GLOB_RECURSE ligomat_pe "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll" "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.exe")
foreach(plik IN LISTS ligomat_pe)
  execute_process(COMMAND "${ligomat_strip}" --strip-unneeded "${plik}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
