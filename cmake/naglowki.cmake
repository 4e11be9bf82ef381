# ligomat_naglowki(target PUBLIC|PRIVATE|INTERFACE folder...): the target's headers, and only those,
# reachable as "folder/name.hpp". Each target gets a tree of its own under the build folder with a link
# per header, so that code sees only the headers of itself and of what it links: a Qt-free library
# cannot reach a window header, not even by mistake, and the program no test or benchmark header.
function(ligomat_naglowki cel widocznosc)
  # One tree per target and visibility, so a library can show some folders to its users and keep
  # others to itself.
  set(korzen ${PROJECT_BINARY_DIR}/naglowki/${cel}/${widocznosc})
  # Made anew at every configure, so a header removed or moved leaves no link behind.
  file(REMOVE_RECURSE ${korzen})
  foreach(folder IN LISTS ARGN)
    file(GLOB naglowki CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.hpp)
    file(MAKE_DIRECTORY ${korzen}/${folder})
    foreach(naglowek IN LISTS naglowki)
      cmake_path(GET naglowek FILENAME nazwa)
      file(CREATE_LINK ${naglowek} ${korzen}/${folder}/${nazwa} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${cel} ${widocznosc} ${korzen})
endfunction()
