# The metainfo written from its template (share/metainfo/<id>.metainfo.xml.in), its maker as the
# build setting LIGOMAT_AUTOR says. share/CMakeLists.txt calls ligomat_metainfo; a test runs this
# file as a script, with a maker of its own:
#   cmake -DZRODLO=<template> -DCEL=<file> -DAUTOR=<maker> -DWERSJA=<version> -P cmake/metainfo.cmake

function(ligomat_metainfo zrodlo cel autor wersja)
  # The maker is the text of an XML element: "&", "<" and ">" go in as entities, "&" first.
  string(REPLACE "&" "&amp;" LIGOMAT_AUTOR_XML "${autor}")
  string(REPLACE "<" "&lt;" LIGOMAT_AUTOR_XML "${LIGOMAT_AUTOR_XML}")
  string(REPLACE ">" "&gt;" LIGOMAT_AUTOR_XML "${LIGOMAT_AUTOR_XML}")
  set(PROJECT_VERSION "${wersja}")
  configure_file("${zrodlo}" "${cel}" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  ligomat_metainfo("${ZRODLO}" "${CEL}" "${AUTOR}" "${WERSJA}")
endif()
