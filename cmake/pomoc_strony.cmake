# The help page as the site serves it: the desktop's own text, marked as read in a browser, so that
# its lines for the desktop give way to those for the page (the page's styles in pomoc.html).
#   cmake -DZRODLO=share/ligomat/pomoc.html -DCEL=<site>/pomoc.html -P cmake/pomoc_strony.cmake
file(READ ${ZRODLO} tekst)
string(FIND "${tekst}" "<html lang=\"pl\">" miejsce)
if(miejsce EQUAL -1)
  message(FATAL_ERROR "${ZRODLO}: no <html lang=\"pl\"> to mark")
endif()
string(REPLACE "<html lang=\"pl\">" "<html lang=\"pl\" class=\"w-przegladarce\">" tekst "${tekst}")
file(WRITE ${CEL} "${tekst}")
