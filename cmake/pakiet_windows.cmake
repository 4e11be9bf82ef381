# The Windows installer from the install rules: cpack -G NSIS in the build folder of preset windows
# gives ligomat-<version>-setup.exe (scripts/windows). The install folder is laid out as
#   bin\ligomat.exe, the DLLs it needs and qt.conf; plugins\ (Qt's platform, style and printer
#   plugins); translations\qtbase_pl.qm; share\ligomat\ (the help page and the icon).
# The program's own rule (ui/okno) and the help page's (share) install the rest.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)

# The plugins Qt loads at run time, which no import table names: the platform (without it nothing
# starts), the native style and the printers. The last two are optional in Qt's build.
if(NOT TARGET Qt6::QWindowsIntegrationPlugin)
  message(FATAL_ERROR "Qt dla Windows nie ma wtyczki platformy qwindows")
endif()
set(ligomat_wtyczki)
foreach(wtyczka platforms:QWindowsIntegrationPlugin styles:QWindowsVistaStylePlugin
                printsupport:QWindowsPrinterSupportPlugin)
  string(REPLACE ":" ";" wtyczka "${wtyczka}")
  list(GET wtyczka 0 folder)
  list(GET wtyczka 1 cel)
  if(TARGET Qt6::${cel})
    install(FILES $<TARGET_FILE:Qt6::${cel}> DESTINATION plugins/${folder})
    list(APPEND ligomat_wtyczki $<TARGET_FILE:Qt6::${cel}>)
  endif()
endforeach()

# Qt looks for qt.conf beside the program; paths in it are relative to Prefix, which is relative to
# bin\. Without it Qt would look for plugins in the folder it was built into.
file(WRITE ${PROJECT_BINARY_DIR}/qt.conf "[Paths]\r\nPrefix=..\r\nPlugins=plugins\r\nTranslations=translations\r\n")
install(FILES ${PROJECT_BINARY_DIR}/qt.conf DESTINATION ${CMAKE_INSTALL_BINDIR})

# Polish in Qt's own dialogs. Qt for Windows is built without its translations; .qm files are the
# same on every system, and the build machine's are of the same Qt release (Debian's).
find_file(LIGOMAT_QTBASE_PL qtbase_pl.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${LIGOMAT_QTBASE_PL} DESTINATION translations)

# The program's icon, which the build made for its resources, for the shortcut and the entry.
install(FILES ${PROJECT_BINARY_DIR}/ui/okno/ligomat.ico DESTINATION ${CMAKE_INSTALL_DATADIR}/ligomat)

# The DLLs: what the program and the plugins import, and what those import in turn, found by
# file(GET_RUNTIME_DEPENDENCIES) in Qt's bin folder and the compiler's runtime folders
# (cmake/dll_windows.cmake says why not install(RUNTIME_DEPENDENCY_SET)). Windows' own DLLs are
# never shipped: Wine implements each of them, so its folder tells them from a DLL we forgot.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll OUTPUT_VARIABLE ligomat_stdcxx
                OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll OUTPUT_VARIABLE ligomat_pthread
                OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(ligomat_stdcxx "${ligomat_stdcxx}" DIRECTORY)
get_filename_component(ligomat_pthread "${ligomat_pthread}" REALPATH)
get_filename_component(ligomat_pthread "${ligomat_pthread}" DIRECTORY)
set(LIGOMAT_DLL_SYSTEMU /usr/lib/x86_64-linux-gnu/wine/x86_64-windows CACHE PATH
    "Windows' own DLLs (Wine's), which the installer never ships")
install(CODE "
  set(ligomat_exe \"$<TARGET_FILE:ligomat>\")
  set(ligomat_wtyczki \"${ligomat_wtyczki}\")
  set(ligomat_qt_bin \"${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}\")
  set(ligomat_dll_kompilatora \"${ligomat_stdcxx};${ligomat_pthread}\")
  set(ligomat_dll_systemu \"${LIGOMAT_DLL_SYSTEMU}\")
  set(ligomat_objdump \"${CMAKE_OBJDUMP}\")
  set(ligomat_strip \"${CMAKE_STRIP}\")
  set(ligomat_bin \"${CMAKE_INSTALL_BINDIR}\")
")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/dll_windows.cmake)

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME Ligomat)
set(CPACK_PACKAGE_VENDOR "${LIGOMAT_AUTOR}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_FILE_NAME "ligomat-${PROJECT_VERSION}-setup")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Ligomat)
# VIProductVersion wants exactly four numbers.
set(CPACK_LIGOMAT_WERSJA_PLIKU "${PROJECT_VERSION}")
while(NOT CPACK_LIGOMAT_WERSJA_PLIKU MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$")
  string(APPEND CPACK_LIGOMAT_WERSJA_PLIKU ".0")
endwhile()
# The uninstaller's own description, written into it as makensis makes it.
find_program(LIGOMAT_PYTHON3 python3 HINTS /usr/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(CPACK_LIGOMAT_PYTHON "${LIGOMAT_PYTHON3}")
set(CPACK_LIGOMAT_ZASOBY_WERSJI "${PROJECT_SOURCE_DIR}/pakowanie/windows/zasoby_wersji.py")
# makensis's warnings are errors, as the compiler's are in the test build.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -V2 -WX)
# The installer's own script (per user, the running program, the Polish pages) is
# pakowanie/windows/NSIS.template.in, which CPack takes from the module path instead of its own.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/pakowanie/windows)
include(CPack)
