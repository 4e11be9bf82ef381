#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the tree a user gets: every file in its place
# and nothing else, the desktop entry and the metainfo valid, the entry's program and icon present,
# the metainfo's maker the build's, and the help page where the installed program looks for it.
# Usage: sprawdz_instalacje.sh BUILD_DIR ID ADRES_POMOCY_PROGRAM AUTHOR
set -euo pipefail
budowa=$1 id=$2 adres_pomocy=$3 autor=$4

prefiks=$(mktemp -d)
trap 'rm -rf "$prefiks"' EXIT
cmake --install "$budowa" --prefix "$prefiks" >/dev/null

oczekiwane=(
  bin/ligomat
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  share/ligomat/pomoc.html
  share/man/man1/ligomat.1.gz
  share/man/pl/man1/ligomat.1.gz
)
for bok in 16 22 24 32 48 64 128 256; do
  oczekiwane+=("share/icons/hicolor/${bok}x${bok}/apps/$id.png")
done
roznica=$(diff <(printf '%s\n' "${oczekiwane[@]}" | sort) <(cd "$prefiks" && find . -type f -printf '%P\n' | sort)) || {
  echo "Pliki inne niż oczekiwane (< brak, > nadmiar):"; echo "$roznica"; exit 1
}
[ -x "$prefiks/bin/ligomat" ] || { echo "bin/ligomat nie jest wykonywalny"; exit 1; }

desktop-file-validate "$prefiks/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefiks/share/metainfo/$id.metainfo.xml" >/dev/null || {
  appstreamcli validate --no-net --pedantic "$prefiks/share/metainfo/$id.metainfo.xml"; exit 1
}

# The maker the metainfo names, its entities read back, is the build setting LIGOMAT_AUTOR.
tworca=$(sed -n 's|^ *<developer_name>\(.*\)</developer_name>$|\1|p' "$prefiks/share/metainfo/$id.metainfo.xml" |
  sed 's/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g')
[ "$tworca" = "$autor" ] || { echo "Twórca w metainfo: \"$tworca\", w ustawieniu budowy: \"$autor\""; exit 1; }

# The entry starts the installed program and shows the installed icon.
wpis="$prefiks/share/applications/$id.desktop"
exec_programu=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$wpis")
[ -x "$prefiks/bin/$exec_programu" ] || { echo "Exec=$exec_programu nie ma w bin/"; exit 1; }
[ "$(sed -n 's/^Icon=//p' "$wpis")" = "$id" ] || { echo "Icon= nie jest $id"; exit 1; }

# Each man page is a valid gzip file with a title line.
for strona in "$prefiks"/share/man/man1/ligomat.1.gz "$prefiks"/share/man/pl/man1/ligomat.1.gz; do
  gzip -dc "$strona" | grep -q '^\.TH LIGOMAT 1' || { echo "$strona bez nagłówka .TH"; exit 1; }
done

read -r rodzaj cel < <("$adres_pomocy" "$prefiks/bin")
if [ "$rodzaj" = plik ]; then
  [ -f "$cel" ] || { echo "Pomoc wskazuje $cel, a tego pliku nie ma"; exit 1; }
fi
echo "instalacja w porządku: ${#oczekiwane[@]} plików, pomoc: $cel"
