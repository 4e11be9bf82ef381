// The page's core in a thread of its own: the module's event loop, fed by the page's messages in
// their order, so that a long press (a season with every format) never holds the page's own thread.
// The page posts { rodzaj: 'start', ziarno } first, then team files, events and requests for the
// printout. Every event gets one answer; an answer that counts files is followed by their
// addresses, blobs made here for the page to link, and then by their .zip's.
'use strict';

importScripts('ligomat.js');

let kolejka = null; // every message waits for the one before it
self.onmessage = ({ data: pierwsza }) => {
  kolejka = LigomatModul().then(
    (modul) => {
      // The test build alone takes a fixed seed, so a test can compare with the desktop's draw.
      const testowa = typeof modul.utworzStroneTestowa === 'function';
      if (testowa && pierwsza.ziarno !== null) {
        modul.utworzStroneTestowa(Number(pierwsza.ziarno));
      } else {
        modul.utworzStrone();
      }
      postMessage({ rodzaj: 'gotowy', opis: modul.opisOkna(), teksty: modul.tekstyStrony(), testowa });
      return modul; // its one page's functions: dodajPlik, obsluz, archiwum, wydruk
    },
    () => postMessage({ rodzaj: 'blad' }),
  );
  self.onmessage = ({ data }) => {
    kolejka = kolejka.then((strona) => {
      if (strona !== undefined) {
        obsluz(strona, data);
      }
      return strona;
    });
  };
};

// The files offered now, as addresses of blobs this thread made, each set's given up when the next
// one replaces it: the page's own thread only links them.
let adresy = [];
const adres = (bajty) => {
  const wynik = URL.createObjectURL(new Blob([bajty], { type: 'application/octet-stream' }));
  adresy.push(wynik);
  return wynik;
};

function obsluz(strona, wiadomosc) {
  switch (wiadomosc.rodzaj) {
    case 'plik':
      strona.dodajPlik(wiadomosc.nazwa, wiadomosc.bajty);
      break;
    case 'zdarzenie': {
      // The module's views (texts, bytes) last until it next allocates: they are copied at once.
      // The panes' texts go to the page as UTF-8, decoded there while this thread makes the blobs.
      const odpowiedz = strona.obsluz(wiadomosc.klucz, wiadomosc.wartosci);
      const pliki = odpowiedz.pliki;
      odpowiedz.druzyny = odpowiedz.druzyny?.slice() ?? null;
      odpowiedz.wyniki = odpowiedz.wyniki?.slice() ?? null;
      odpowiedz.gospodarze = odpowiedz.gospodarze?.slice() ?? null;
      odpowiedz.pliki = pliki.length;
      const teksty = [odpowiedz.druzyny, odpowiedz.wyniki, odpowiedz.gospodarze];
      postMessage({ rodzaj: 'odpowiedz', ...odpowiedz }, teksty.filter((t) => t !== null).map((t) => t.buffer));
      if (odpowiedz.losowanie) {
        adresy.forEach((a) => URL.revokeObjectURL(a));
        adresy = [];
      }
      if (pliki.length > 0) {
        postMessage({ rodzaj: 'pliki', pliki: pliki.map((plik) => ({ nazwa: plik.nazwa, adres: adres(plik.bajty) })) });
        postMessage({ rodzaj: 'archiwum', adres: adres(strona.archiwum()) });
      }
      break;
    }
    case 'wydruk':
      postMessage({ rodzaj: 'wydruk', strony: strona.wydruk(wiadomosc.okienko) });
      break;
    default:
      throw new Error('nieznana wiadomość: ' + wiadomosc.rodzaj);
  }
}
