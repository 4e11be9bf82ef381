# ligomat_poza_losowaniem(file...): sources of the current folder whose work a press without dates
# or further formats never runs (the calendar, the season file, the workbook, the calendars, reading
# a team file, the steps around the draw). The page's build compiles them for size: the module is
# downloaded at every first visit. The draw and the reports stay at the build's -O2: -Oz on every
# file but the draw's own (generator, losowanie*, wzorzec, terminarz, wymagania) still made the
# page's draw 7.7 times the native one, against 1.4 so: the draw also runs inline and template code
# (its schedule's containers) that other files compile too, and the link keeps one copy of each.
function(ligomat_poza_losowaniem)
  if(EMSCRIPTEN AND LIGOMAT_STRONA)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -Oz)
  endif()
endfunction()
