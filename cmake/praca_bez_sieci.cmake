# The page's service worker for the site in FOLDER: the template ZRODLO with the site's files PLIKI
# (names in FOLDER) and, as the cache's version, a hash of their names and bytes and of the template,
# so that a change to any of them is a new cache. Written to CEL.
#   cmake -DFOLDER=<site> "-DPLIKI=index.html;strona.js;..." -DZRODLO=ui/strona/praca_bez_sieci.js.in
#         -DCEL=<site>/praca_bez_sieci.js -P cmake/praca_bez_sieci.cmake
cmake_minimum_required(VERSION 3.25)
set(skroty "")
set(lista "")
foreach(plik IN LISTS PLIKI)
  if(NOT EXISTS ${FOLDER}/${plik})
    message(FATAL_ERROR "${FOLDER}: no ${plik} to keep for working offline")
  endif()
  file(SHA256 ${FOLDER}/${plik} skrot)
  string(APPEND skroty "${plik} ${skrot}\n")
  string(APPEND lista "  '${plik}',\n")
endforeach()
file(SHA256 ${ZRODLO} skrot)
string(APPEND skroty "${skrot}\n")
string(SHA256 skrot "${skroty}")
string(SUBSTRING ${skrot} 0 16 wersja)
file(READ ${ZRODLO} tekst)
string(REPLACE "@WERSJA@" "${wersja}" tekst "${tekst}")
string(REPLACE "@PLIKI@" "${lista}" tekst "${tekst}")
file(WRITE ${CEL} "${tekst}")
