# libxlsxwriter, the writer of the season's workbook (.xlsx), as one target for eksport/:
# ligomat_skoroszyt_biblioteka. Every build compiles it from Debian's own source package
# (scripts/zrodla-debiana unpacks it once into a cache outside the tree) with its own toolchain, so
# the desktop, the page and Windows write the same bytes:
# - Debian's binary package is built without USE_DTOA_LIBRARY, so it writes numbers through printf
#   and a program under a Polish locale (Qt sets it from the environment) would write "1,5" into the
#   sheet's XML; the locale-free dtoa is on here;
# - its bundled minizip is used (not the system's libminizip), the zip writer the page shares;
# - zlib is the toolchain's own: Debian's zlib1g-dev on the desktop, libz-mingw-w64-dev for Windows,
#   and for WebAssembly Debian's zlib source built with emcc (emscripten's ports would download it);
# - small patches of ours (cmake/skoroszyt/) make the workbook cheaper to write, and write it into
#   memory, so that only the library's scratch files pass through the work folder a front end names.
include(ExternalProject)

set(ligomat_wersja_xlsxwriter 1.1.4-2)
set(ligomat_wersja_zlib 1:1.2.13.dfsg-1)
set(ligomat_pakiety_zrodel libxlsxwriter=${ligomat_wersja_xlsxwriter})
if(EMSCRIPTEN)
  list(APPEND ligomat_pakiety_zrodel zlib=${ligomat_wersja_zlib})
endif()
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/zrodla-debiana ${ligomat_pakiety_zrodel}
                OUTPUT_VARIABLE ligomat_foldery_zrodel OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE ligomat_wynik_zrodel)
if(NOT ligomat_wynik_zrodel EQUAL 0)
  message(FATAL_ERROR "scripts/zrodla-debiana could not unpack ${ligomat_pakiety_zrodel}")
endif()
string(REPLACE "\n" ";" ligomat_foldery_zrodel "${ligomat_foldery_zrodel}")
list(GET ligomat_foldery_zrodel 0 ligomat_zrodlo_xlsxwriter)

set(ligomat_skoroszyt_prefiks ${CMAKE_BINARY_DIR}/skoroszyt)
# The external builds take the same compilers and toolchain file as ours, not our warning flags.
set(ligomat_skoroszyt_cmake
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX=${ligomat_skoroszyt_prefiks}
    -DCMAKE_INSTALL_LIBDIR=lib
    -DCMAKE_POSITION_INDEPENDENT_CODE=ON
    -DBUILD_SHARED_LIBS=OFF)
if(CMAKE_TOOLCHAIN_FILE)
  list(APPEND ligomat_skoroszyt_cmake -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE})
endif()
# Neither is on the draw's path: the page's build compiles them for size (cmake/rozmiar_strony.cmake).
if(EMSCRIPTEN AND LIGOMAT_STRONA)
  list(APPEND ligomat_skoroszyt_cmake "-DCMAKE_C_FLAGS_RELEASE=-Oz -DNDEBUG")
endif()
set(ligomat_zaleznosci_xlsxwriter)
if(EMSCRIPTEN)
  list(GET ligomat_foldery_zrodel 1 ligomat_zrodlo_zlib)
  set(ligomat_libz ${ligomat_skoroszyt_prefiks}/lib/libz.a)
  ExternalProject_Add(ligomat_zlib_zewn
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/zlib
    BINARY_DIR ${CMAKE_BINARY_DIR}/skoroszyt-budowa/zlib
    CMAKE_ARGS ${ligomat_skoroszyt_cmake} -DZRODLO=${ligomat_zrodlo_zlib}
    BUILD_BYPRODUCTS ${ligomat_libz})
  set(ligomat_zaleznosci_xlsxwriter DEPENDS ligomat_zlib_zewn)
  list(APPEND ligomat_skoroszyt_cmake -DZLIB_LIBRARY=${ligomat_libz} -DZLIB_INCLUDE_DIR=${ligomat_skoroszyt_prefiks}/include)
  add_library(ligomat_zlib STATIC IMPORTED)
  # Its headers are installed beside the library's, for the host file's unzip (cmake/czytnik_skoroszytu.cmake).
  file(MAKE_DIRECTORY ${ligomat_skoroszyt_prefiks}/include)
  set_target_properties(ligomat_zlib PROPERTIES IMPORTED_LOCATION ${ligomat_libz}
                                                INTERFACE_INCLUDE_DIRECTORIES ${ligomat_skoroszyt_prefiks}/include)
  add_dependencies(ligomat_zlib ligomat_zlib_zewn)
else()
  find_package(ZLIB REQUIRED)
  add_library(ligomat_zlib ALIAS ZLIB::ZLIB)
endif()

# Our patches to its source (cmake/skoroszyt/*.patch, in the order of their numbers; each says what
# it changes and why): the cache's unpacked source is copied into the build tree and patched there,
# so the cache stays Debian's for every tree that shares it, and a changed patch copies it anew.
file(GLOB ligomat_latki_xlsxwriter CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/skoroszyt/*.patch)
list(SORT ligomat_latki_xlsxwriter)
set(ligomat_latanie_xlsxwriter)
foreach(latka IN LISTS ligomat_latki_xlsxwriter)
  list(APPEND ligomat_latanie_xlsxwriter COMMAND patch -p1 --batch --quiet -i ${latka})
endforeach()
list(POP_FRONT ligomat_latanie_xlsxwriter)  # PATCH_COMMAND's first command takes no COMMAND

set(ligomat_libxlsxwriter ${ligomat_skoroszyt_prefiks}/lib/libxlsxwriter.a)
ExternalProject_Add(ligomat_xlsxwriter_zewn
  URL ${ligomat_zrodlo_xlsxwriter}
  SOURCE_DIR ${CMAKE_BINARY_DIR}/skoroszyt-zrodla/xlsxwriter
  PATCH_COMMAND ${ligomat_latanie_xlsxwriter}
  BINARY_DIR ${CMAKE_BINARY_DIR}/skoroszyt-budowa/xlsxwriter-latany
  CMAKE_ARGS ${ligomat_skoroszyt_cmake} -DUSE_DTOA_LIBRARY=ON -DUSE_SYSTEM_MINIZIP=OFF -DUSE_NO_MD5=ON
             -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
  BUILD_BYPRODUCTS ${ligomat_libxlsxwriter}
  ${ligomat_zaleznosci_xlsxwriter})
ExternalProject_Add_StepDependencies(ligomat_xlsxwriter_zewn download ${ligomat_latki_xlsxwriter})

# The include folder exists before the build that fills it, as CMake wants of an imported target.
file(MAKE_DIRECTORY ${ligomat_skoroszyt_prefiks}/include)
add_library(ligomat_skoroszyt_biblioteka STATIC IMPORTED GLOBAL)
set_target_properties(ligomat_skoroszyt_biblioteka PROPERTIES
  IMPORTED_LOCATION ${ligomat_libxlsxwriter}
  INTERFACE_INCLUDE_DIRECTORIES ${ligomat_skoroszyt_prefiks}/include
  INTERFACE_LINK_LIBRARIES ligomat_zlib)
add_dependencies(ligomat_skoroszyt_biblioteka ligomat_xlsxwriter_zewn)
