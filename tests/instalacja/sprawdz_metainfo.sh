#!/usr/bin/env bash
# Writes the metainfo from its template for a maker whose name XML must escape, and checks that the
# file names that maker, escaped, and is valid.
# Usage: sprawdz_metainfo.sh CMAKE METAINFO_CMAKE TEMPLATE
set -euo pipefail
cmake=$1 skrypt=$2 szablon=$3

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
plik=$folder/metainfo.xml
"$cmake" -DZRODLO="$szablon" -DCEL="$plik" "-DAUTOR=Klub & Liga <Północ>" -DWERSJA=1.2.3 -P "$skrypt"

tworca=$(grep '<developer_name>' "$plik")
[ "$tworca" = '  <developer_name>Klub &amp; Liga &lt;Północ&gt;</developer_name>' ] || {
  echo "Twórca w metainfo: $tworca"; exit 1
}
appstreamcli validate --no-net --pedantic "$plik" >/dev/null || {
  appstreamcli validate --no-net --pedantic "$plik"; exit 1
}
echo "metainfo w porządku: $tworca"
