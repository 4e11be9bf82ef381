# cmake -DSPRAWDZENIE=<cmake/bez_qt.cmake> -DPRZYKLAD=<folder> -P wykrywa.cmake
# Runs the Qt-free check on the planted fixture in PRZYKLAD: it must fail and name exactly the lines
# below, and none of the clean file, nor of the window's folder or the tests, which may include Qt,
# nor of the system calls and the converter in platforma/ and the tests, nor of the build trees.
cmake_minimum_required(VERSION 3.25)

set(oczekiwane
    losowanie/zly.cpp:3 # "ui/okno/okno.hpp"
    losowanie/zly.cpp:4 # <QString>
    losowanie/zly.cpp:5 # indented, <QtCore/QObject>
    losowanie/zly.cpp:6 # "../ui/okno/elementy.hpp"
    losowanie/zly.cpp:7 # <qglobal.h>
    losowanie/zly.cpp:8 # <qt6/QtCore/QString>
    losowanie/zly.cpp:9 # <sys/file.h> in the core
    losowanie/zly.cpp:10 # <dirent.h> in the core
    losowanie/zly.cpp:11 # <iconv.h> in the core
    ui/kontroler/zly.hpp:5 # <unistd.h> in the core
    platforma/zly.hpp:3 # in a platform branch
    raporty/zly.h:3
    teksty/gleboko/zly.cpp.in:2 # a subfolder, a configured source
    ui/kontroler/zly.hpp:4
    # climbs out of the header roots, in every folder
    losowanie/wspina.cpp:4 # "../platforma/..."
    losowanie/wspina.cpp:5 # "losowanie/../platforma/..."
    losowanie/wspina.cpp:6 # backslashes
    losowanie/wspina.cpp:7 # <../platforma/...>
    losowanie/wspina.cpp:8 # an absolute path
    raporty/wspina.hpp:3 # "../ui/kontroler/..."
    ui/kontroler/wspina.cpp:3 # "../../platforma/..."
    teksty/gleboko/wspina.hpp:2 # "../../../tests/..."
    ui/okno/wspina.cpp:4 # the window
    tests/engine/wspina_test.cpp:5) # a test

execute_process(COMMAND ${CMAKE_COMMAND} -DKORZEN=${PRZYKLAD} -P ${SPRAWDZENIE}
                RESULT_VARIABLE kod OUTPUT_VARIABLE wyjscie ERROR_VARIABLE wyjscie)
if(kod EQUAL 0)
  message(FATAL_ERROR "The check passed a tree with planted includes:\n${wyjscie}")
endif()
string(REGEX MATCHALL "[a-z_./]+:[0-9]+: #[^\n]*" wiersze "${wyjscie}")
set(zgloszone "")
foreach(wiersz IN LISTS wiersze)
  string(REGEX MATCH "^[^ ]+:[0-9]+" miejsce "${wiersz}")
  list(APPEND zgloszone ${miejsce})
endforeach()
list(SORT zgloszone)
list(SORT oczekiwane)
if(NOT zgloszone STREQUAL oczekiwane)
  message(FATAL_ERROR "Expected the lines\n  ${oczekiwane}\nreported:\n  ${zgloszone}\nOutput:\n${wyjscie}")
endif()
