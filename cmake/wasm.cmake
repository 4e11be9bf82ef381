# The core compiled to WebAssembly with emscripten: run under Node with its tests (preset "wasm"),
# or as the page in the browser (preset "strona").

# The controller catches what a failed step throws; emscripten leaves exceptions off unless asked, at
# compile and at link alike.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
if(LIGOMAT_TESTY)
  add_link_options(
    # The programs use the real file system through Node, so tests work in real temporary folders.
    -sNODERAWFS=1
    # main()'s return value becomes Node's exit code, which is what ctest reads.
    -sEXIT_RUNTIME=1
    # Long property runs hold more than the default 16 MiB heap.
    -sALLOW_MEMORY_GROWTH=1)
endif()
# emcc's JavaScript optimiser, run at link, loads its parser from Debian's folder of Node modules.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
