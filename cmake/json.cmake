# nlohmann's JSON library (Debian's nlohmann-json3-dev, header-only) for the season file. Natively its
# package's target; a cross build (emscripten, mingw-w64) must not see the host's /usr/include, whose C
# library headers would shadow the toolchain's, so it gets a root of its own holding nlohmann/ alone,
# as cmake/naglowki.cmake gives every target only its own headers.
add_library(ligomat_json INTERFACE)
if(CMAKE_CROSSCOMPILING)
  set(LIGOMAT_NLOHMANN_KATALOG /usr/include/nlohmann CACHE PATH "The host's folder of nlohmann/json.hpp")
  if(NOT EXISTS ${LIGOMAT_NLOHMANN_KATALOG}/json.hpp)
    message(FATAL_ERROR "No ${LIGOMAT_NLOHMANN_KATALOG}/json.hpp: scripts/install-deps installs nlohmann-json3-dev")
  endif()
  set(korzen_json ${PROJECT_BINARY_DIR}/naglowki/ligomat_json)
  file(REMOVE_RECURSE ${korzen_json})
  file(MAKE_DIRECTORY ${korzen_json})
  file(CREATE_LINK ${LIGOMAT_NLOHMANN_KATALOG} ${korzen_json}/nlohmann SYMBOLIC)
  target_include_directories(ligomat_json INTERFACE ${korzen_json})
else()
  find_package(nlohmann_json 3.11 REQUIRED)
  target_link_libraries(ligomat_json INTERFACE nlohmann_json::nlohmann_json)
endif()
