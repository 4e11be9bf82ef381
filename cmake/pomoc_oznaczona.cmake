# The help page as one front end serves it: the desktop's own text, with its <html> given the class
# KLASA, so that the page's styles (in pomoc.html) show that front end's lines in place of others':
# "w-przegladarce" for the site, "na-windows" for the Windows program.
#   cmake -DZRODLO=share/ligomat/pomoc.html -DCEL=<file> -DKLASA=<class> -P cmake/pomoc_oznaczona.cmake
file(READ ${ZRODLO} tekst)
string(FIND "${tekst}" "<html lang=\"pl\">" miejsce)
if(miejsce EQUAL -1)
  message(FATAL_ERROR "${ZRODLO}: no <html lang=\"pl\"> to mark")
endif()
string(REPLACE "<html lang=\"pl\">" "<html lang=\"pl\" class=\"${KLASA}\">" tekst "${tekst}")
file(WRITE ${CEL} "${tekst}")
