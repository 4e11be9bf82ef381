// The window as a page. Every tab, frame, control, text, key and place comes from the module's
// window table, in the table's order, which is also the order of the Tab key; every input, check
// box, radio button and button raises the event the desktop window raises, and the module's event
// loop answers with the lines for the panes, the addresses to open and the files of a draw. The
// loop runs in a thread of its own (watek_rdzenia.js): an event is a message, answered in order, so
// a press of any size leaves the page free to scroll, type and show that it is working.
'use strict';

(() => {
  const korzen = document.getElementById('okno');
  const parametry = new URLSearchParams(location.search);
  const nieUruchomiony = () => {
    korzen.removeAttribute('aria-busy');
    document.getElementById('blad-ladowania').hidden = false;
  };

  // A page opened from a disk has no worker: its script is of no origin the page may run.
  let watek;
  try {
    watek = new Worker('watek_rdzenia.js');
  } catch {
    nieUruchomiony();
    return;
  }
  watek.addEventListener('error', nieUruchomiony, { once: true });
  watek.onmessage = ({ data }) => {
    watek.removeEventListener('error', nieUruchomiony);
    if (data.rodzaj !== 'gotowy') {
      nieUruchomiony();
      return;
    }
    uruchom(data);
    pracujBezSieci();
  };
  watek.postMessage({ rodzaj: 'start', ziarno: parametry.get('ziarno') });

  function uruchom({ opis: wpisy, teksty, testowa }) {
    // The test build alone takes a smaller bound for the panes, so a test reaches it in a few presses.
    const maksZnakow = testowa && parametry.has('granica') ? Number(parametry.get('granica')) : teksty.maksZnakowOkienka;

    const nosniki = new Map(); // key -> the input or check box whose value every event carries
    const okienka = new Map(); // key -> pane (utworzOkienkoLinii)
    let liga = ''; // of the last event, the printout's title
    let niezapisane = 0; // the held season's changes that no season file holds yet
    let jestLosowanie = false; // whether the printout is a draw's rather than the pane's text
    let celPliku = null; // the input a dropped file's name goes into: the first file button's, the team file's
    const praca = sledzPrace();
    const plikiNaStronie = zbudujPobieranie();
    const wydruk = przygotujWydruk();

    zbudujOkno();
    wydruk.odswiez();

    // Leaving the page would lose the season's unsaved changes: the browser asks first, in its own words,
    // as the desktop's window refuses its first close.
    window.addEventListener('beforeunload', (zdarzenie) => {
      if (niezapisane > 0) {
        zdarzenie.preventDefault();
        zdarzenie.returnValue = '';
      }
    });

    watek.onmessage = ({ data }) => {
      switch (data.rodzaj) {
        case 'odpowiedz':
          odbierz(data);
          break;
        case 'pliki':
          plikiNaStronie.pokaz(data.pliki);
          praca.koniec();
          break;
        case 'archiwum':
          plikiNaStronie.dodajArchiwum(data.adres);
          praca.koniec();
          break;
        case 'wydruk':
          wydruk.odbierz(data.strony);
          praca.koniec();
          break;
      }
    };

    // `przycisk`: the button pressed, which takes no further press until the event is answered.
    function wyslij(klucz, przycisk = null) {
      const wartosci = {};
      for (const [k, element] of nosniki) {
        wartosci[k] = element.type === 'checkbox' ? element.checked : element.value;
      }
      praca.zdarzenie(klucz, przycisk);
      watek.postMessage({ rodzaj: 'zdarzenie', klucz, wartosci });
    }

    // The panes' texts come as UTF-8; `pliki` counts the files whose addresses and .zip follow.
    const dekoder = new TextDecoder();
    const tekst = (bajty) => (bajty === null ? null : dekoder.decode(bajty));
    function odbierz(odpowiedz) {
      liga = odpowiedz.liga;
      niezapisane = odpowiedz.niezapisane;
      jestLosowanie = odpowiedz.jestLosowanie;
      if (odpowiedz.widok !== undefined) {
        pokazWidok(odpowiedz.widok);
      }
      const wyniki = tekst(odpowiedz.wyniki);
      okienka.get(teksty.kluczOkienkaDruzyn).dopisz(tekst(odpowiedz.druzyny));
      okienka.get(teksty.kluczOkienkaWynikow).dopisz(wyniki);
      okienka.get(teksty.kluczOkienkaGospodarzy).dopisz(tekst(odpowiedz.gospodarze));
      for (const adres of odpowiedz.adresy) {
        window.open(adres, '_blank', 'noopener');
      }
      // A set's links give way to the next set's when they come; a press that made none shows none.
      if (odpowiedz.losowanie && odpowiedz.pliki === 0) {
        plikiNaStronie.pokaz([]);
      }
      if (odpowiedz.pliki > 0) {
        praca.poczatek(); // the files' addresses
        praca.poczatek(); // and their .zip
      }
      if (wyniki !== null) {
        wydruk.odswiez();
      }
      praca.odpowiedz();
    }

    // The work the thread has in hand: `html[data-zajeta]` while any, and after a tenth of a second
    // of an event the busy sign: the pane busy and a line saying what the page does. The button of
    // an event in hand is busy too, and a press of it is not taken twice.
    function sledzPrace() {
      const znak = element('p', { id: 'postep', hidden: true });
      znak.setAttribute('role', 'status');
      korzen.append(znak);
      const zdarzenia = []; // { klucz, przycisk } in the order the thread answers them
      let wToku = 0; // events, their .zip and printouts not answered yet
      let zegar = null;
      const pokazZnak = () => {
        zegar = null;
        znak.textContent = zdarzenia[0].klucz === teksty.kluczLosowania ? teksty.losuje : teksty.pracuje;
        znak.hidden = false;
        okienka.get(teksty.kluczOkienkaWynikow).element.setAttribute('aria-busy', 'true');
      };
      const poczatek = () => {
        if (wToku++ === 0) {
          document.documentElement.dataset.zajeta = 'tak';
        }
      };
      const koniec = () => {
        if (--wToku === 0) {
          delete document.documentElement.dataset.zajeta;
        }
      };
      return {
        poczatek,
        koniec,
        zdarzenie(klucz, przycisk) {
          poczatek();
          zdarzenia.push({ klucz, przycisk });
          przycisk?.setAttribute('aria-busy', 'true');
          przycisk?.setAttribute('aria-disabled', 'true');
          zegar ??= setTimeout(pokazZnak, 100);
        },
        odpowiedz() {
          const { przycisk } = zdarzenia.shift();
          przycisk?.removeAttribute('aria-busy');
          przycisk?.removeAttribute('aria-disabled');
          clearTimeout(zegar);
          zegar = null;
          if (zdarzenia.length > 0) {
            zegar = znak.hidden ? setTimeout(pokazZnak, 100) : (pokazZnak(), null);
          } else if (!znak.hidden) {
            znak.hidden = true;
            znak.textContent = '';
            okienka.get(teksty.kluczOkienkaWynikow).element.removeAttribute('aria-busy');
          }
          koniec();
        },
        zajety: (przycisk) => przycisk.getAttribute('aria-busy') === 'true',
      };
    }

    // Values the loop set itself (a season opened from its file): shown, raising no event, since the
    // loop already holds them.
    function pokazWidok(widok) {
      for (const [k, element] of nosniki) {
        if (element.type === 'checkbox') {
          element.checked = widok.wartosci[k];
        } else {
          element.value = widok.wartosci[k];
        }
      }
      for (const k of widok.wybrane) {
        document.getElementById(k).checked = true;
      }
    }

    function zbudujOkno() {
      const listaZakladek = element('div', { role: 'tablist', id: teksty.kluczZakladek });
      listaZakladek.setAttribute('aria-label', teksty.tytul);
      korzen.append(listaZakladek);
      const zakladki = [];
      let panel = null;
      let wiersz = null; // the row the level-2 entries go into
      for (let i = 0; i < wpisy.length; ++i) {
        const wpis = wpisy[i];
        if (wpis.poziom === 0) {
          panel = dodajZakladke(wpis, listaZakladek, zakladki);
        } else if (wpis.poziom === 1) {
          wiersz = dodajWiersz(wpis, panel);
        } else {
          dodajElement(wpis, wiersz, nastepnyWLinii(wiersz.wpis, wpis, wpisy[i + 1]));
        }
      }
      // The downloads follow the results pane, the last row of its tab.
      okienka.get(teksty.kluczOkienkaWynikow).element.after(plikiNaStronie.sekcja);
      przechwycDrukowanie();
      wybierzZakladke(zakladki, 0, false);
      obsluzUpuszczanie();
      zatrzymajPowtorzenia();
      korzen.removeAttribute('aria-busy');
      document.documentElement.dataset.gotowa = 'tak';
      performance.mark('ligomat-gotowa');
    }

    // The entry after `wpis` in its row when it shares wpis's line: a label names the input that
    // follows it there.
    function nastepnyWLinii(wiersz, wpis, nastepny) {
      if (nastepny === undefined || nastepny.poziom !== 2) {
        return null;
      }
      if (wiersz.uklad === 'linia' || (wiersz.uklad === 'siatka' && nastepny.linia === wpis.linia)) {
        return nastepny;
      }
      return null;
    }

    function dodajZakladke(wpis, listaZakladek, zakladki) {
      const przycisk = element('button', { type: 'button', role: 'tab', id: wpis.klucz }, wpis.tekst);
      const panel = element('div', { role: 'tabpanel', id: 'panel' + wpis.klucz });
      przycisk.setAttribute('aria-controls', panel.id);
      panel.setAttribute('aria-labelledby', przycisk.id);
      const numer = zakladki.length;
      przycisk.addEventListener('click', () => wybierzZakladke(zakladki, numer, true));
      // Arrow keys, Home and End move along the tabs, as in any tab bar.
      przycisk.addEventListener('keydown', (zdarzenie) => {
        const ruchy = { ArrowRight: numer + 1, ArrowLeft: numer - 1, Home: 0, End: zakladki.length - 1 };
        if (zdarzenie.key in ruchy) {
          zdarzenie.preventDefault();
          const cel = (ruchy[zdarzenie.key] + zakladki.length) % zakladki.length;
          wybierzZakladke(zakladki, cel, true);
          zakladki[cel].przycisk.focus();
        }
      });
      listaZakladek.append(przycisk);
      korzen.append(panel);
      zakladki.push({ przycisk, panel });
      return panel;
    }

    function wybierzZakladke(zakladki, numer, zglos) {
      const zmiana = zakladki[numer].przycisk.getAttribute('aria-selected') !== 'true';
      zakladki.forEach((z, i) => {
        z.przycisk.setAttribute('aria-selected', String(i === numer));
        z.przycisk.tabIndex = i === numer ? 0 : -1;
        z.panel.hidden = i !== numer;
      });
      if (zglos && zmiana) {
        wyslij(teksty.kluczZakladek);
      }
    }

    function dodajWiersz(wpis, panel) {
      if (wpis.rodzaj === 'okienko') {
        const okienko = utworzOkienkoLinii(wpis, maksZnakow, teksty.usunieteLinie);
        podpowiedz(okienko.element, wpis);
        okienka.set(wpis.klucz, okienko);
        panel.append(okienko.element);
        return { wpis, pojemnik: okienko.element };
      }
      if (wpis.rodzaj === 'kolumna') {
        const kolumna = element('div', { className: wpis.uklad === 'linia' ? 'kolumna w-linii' : 'kolumna' });
        panel.append(kolumna);
        return { wpis, pojemnik: kolumna };
      }
      const ramka = element('fieldset', {});
      ramka.append(element('legend', {}, wpis.tekst));
      const pojemnik = element('div', { className: { linia: 'linia', kolumna: 'kolumna-ramki', siatka: 'siatka' }[wpis.uklad] });
      ramka.append(pojemnik);
      panel.append(ramka);
      return { wpis, pojemnik, linie: new Map(), komorki: new Map(), kolumny: 0 };
    }

    // Where an element stands: a grid's cell (made on first use, in its line), or the row itself.
    function miejsce(wiersz, wpis) {
      if (wiersz.wpis.uklad !== 'siatka') {
        return wiersz.pojemnik;
      }
      const klucz = `${wpis.linia}:${wpis.kolumna}`;
      let komorka = wiersz.komorki.get(klucz);
      if (komorka === undefined) {
        let linia = wiersz.linie.get(wpis.linia);
        if (linia === undefined) {
          linia = element('div', { className: 'linia-siatki' });
          wiersz.linie.set(wpis.linia, linia);
          wiersz.pojemnik.append(linia);
        }
        komorka = element('div', { className: 'komorka' });
        komorka.style.gridRow = String(wpis.linia + 1);
        komorka.style.gridColumn = `${wpis.kolumna + 1} / span ${wpis.rozpiecie}`;
        if (wpis.wyrownanie !== 'brak') {
          komorka.classList.add(wpis.wyrownanie);
        }
        wiersz.komorki.set(klucz, komorka);
        linia.append(komorka);
        wiersz.kolumny = Math.max(wiersz.kolumny, wpis.kolumna + wpis.rozpiecie);
        // The stretching column takes the free width, even when it is an empty one after the last.
        const kolumny = [];
        for (let k = 0; k < Math.max(wiersz.kolumny, wiersz.wpis.rozciaganaKolumna + 1); ++k) {
          kolumny.push(k === wiersz.wpis.rozciaganaKolumna ? '1fr' : 'auto');
        }
        wiersz.pojemnik.style.gridTemplateColumns = kolumny.join(' ');
      }
      return komorka;
    }

    function dodajElement(wpis, wiersz, nastepny) {
      // The desktop's folder has no counterpart here: the page offers its files as downloads.
      if (wpis.rodzaj === 'akcja_okienka') {
        return;
      }
      const nowy = utworzElement(wpis, nastepny);
      podpowiedz(nowy.querySelector('input:not([type=file]), button') ?? nowy, wpis);
      if (wpis.znaki > 0 && wpis.rodzaj !== 'wejscie') {
        nowy.style.minWidth = `${wpis.znaki}ch`;
      }
      if (wpis.wyrownanie !== 'brak') {
        nowy.classList.add(wpis.wyrownanie);
      }
      if (wiersz.wpis.uklad === 'linia' && wpis.kolumna === wiersz.wpis.rozciaganaKolumna) {
        nowy.classList.add('rozciagana');
      }
      miejsce(wiersz, wpis).append(nowy);
    }

    function utworzElement(wpis, nastepny) {
      switch (wpis.rodzaj) {
        case 'etykieta': {
          if (wpis.tekst === '') {
            return element('span', { ariaHidden: 'true' });
          }
          if (nastepny !== null && nastepny.rodzaj === 'wejscie') {
            return element('label', { htmlFor: nastepny.klucz }, wpis.tekst);
          }
          return element('span', {}, wpis.tekst);
        }
        case 'wejscie': {
          const pole = element('input', { type: 'text', id: wpis.klucz, value: wpis.wartosc, size: wpis.znaki || 20 });
          pole.autocomplete = 'off';
          pole.spellcheck = false;
          if (wpis.tekst !== '') {
            pole.setAttribute('aria-label', wpis.tekst);
          }
          nosniki.set(wpis.klucz, pole);
          pole.addEventListener('input', () => wyslij(wpis.klucz));
          return pole;
        }
        case 'pole_wyboru': {
          const pole = element('input', { type: 'checkbox', id: wpis.klucz, checked: wpis.wartosc });
          nosniki.set(wpis.klucz, pole);
          pole.addEventListener('change', () => wyslij(wpis.klucz));
          return element('label', { className: 'wybor' }, pole, wpis.tekst);
        }
        case 'przycisk_wyboru': {
          const pole = element('input', { type: 'radio', id: wpis.klucz, name: wpis.grupa, checked: wpis.wartosc });
          pole.addEventListener('change', () => {
            if (pole.checked) {
              wyslij(wpis.klucz);
            }
          });
          return element('label', { className: 'wybor' }, pole, wpis.tekst);
        }
        case 'przycisk': {
          const przycisk = element('button', { type: 'button', id: wpis.klucz }, wpis.tekst);
          przycisk.addEventListener('click', () => {
            if (!praca.zajety(przycisk)) {
              wyslij(wpis.klucz, przycisk);
            }
          });
          return przycisk;
        }
        case 'przycisk_pliku': {
          const accept = { sezon: '.ligomat', gospodarze: '.xlsx,.csv,.txt', druzyny: '.txt,text/plain' }[wpis.plik];
          const wybor = element('input', { type: 'file', accept, hidden: true, tabIndex: -1 });
          wybor.addEventListener('change', () => {
            if (wybor.files.length > 0) {
              wybierzPlik(wybor.files[0], wpis.cel, wpis.plik);
            }
            wybor.value = ''; // the same file chosen again is a retry, as on the desktop
          });
          celPliku ??= wpis.cel;
          const przycisk = element('button', { type: 'button', ...(wpis.klucz !== '' && { id: wpis.klucz }) }, wpis.tekst);
          przycisk.addEventListener('click', () => wybor.click());
          return element('span', {}, przycisk, wybor);
        }
        default:
          throw new Error('nieznany rodzaj elementu: ' + wpis.rodzaj);
      }
    }

    // The chosen file's bytes go to the module under its name, which the path input then shows; the
    // input's event loads it, as when the desktop's dialog writes a path there.
    async function wybierzPlik(plik, cel, rodzaj = 'druzyny') {
      praca.poczatek();
      // One byte past the bound is enough for the refusal: a huge file chosen by mistake is not read.
      const granica =
        rodzaj === 'gospodarze'
          ? teksty.maksBajtowPlikuGospodarzy
          : plik.name.toLowerCase().endsWith('.ligomat')
            ? teksty.maksBajtowPlikuSezonu
            : teksty.maksBajtowPliku;
      const bajty = new Uint8Array(await plik.slice(0, granica + 1).arrayBuffer());
      // A host file lives in a folder of its own in the module's memory, so that one named as the team
      // file (both "Liga.txt") never takes the other's place.
      const nazwa = rodzaj === 'gospodarze' ? 'gospodarze/' + plik.name : plik.name;
      watek.postMessage({ rodzaj: 'plik', nazwa, bajty }, [bajty.buffer]);
      nosniki.get(cel).value = nazwa;
      wyslij(cel);
      praca.koniec();
    }

    function obsluzUpuszczanie() {
      const zPlikami = (zdarzenie) => zdarzenie.dataTransfer && [...zdarzenie.dataTransfer.types].includes('Files');
      document.addEventListener('dragover', (zdarzenie) => {
        if (zPlikami(zdarzenie)) {
          zdarzenie.preventDefault();
          zdarzenie.dataTransfer.dropEffect = 'copy';
        }
      });
      document.addEventListener('drop', (zdarzenie) => {
        if (zPlikami(zdarzenie)) {
          zdarzenie.preventDefault();
          if (zdarzenie.dataTransfer.files.length > 0 && celPliku !== null) {
            wybierzPlik(zdarzenie.dataTransfer.files[0], celPliku);
          }
        }
      });
    }

    // A held Enter presses a button once, as a held key does on the desktop; Space clicks on release.
    function zatrzymajPowtorzenia() {
      document.addEventListener(
        'keydown',
        (zdarzenie) => {
          if (zdarzenie.repeat && zdarzenie.key === 'Enter' && zdarzenie.target instanceof HTMLButtonElement) {
            zdarzenie.preventDefault();
          }
        },
        true,
      );
    }

    // The files of the last press of the draw button, one link each and one .zip of them all, at the
    // addresses the core's thread gives them.
    function zbudujPobieranie() {
      const sekcja = element('section', { id: 'pobieranie', hidden: true });
      const naglowek = element('h2', { id: 'naglowek-pobierania' }, teksty.plikiDoPobrania);
      const lista = element('ul', {});
      lista.setAttribute('aria-labelledby', naglowek.id);
      const drukuj = element('button', { type: 'button' }, teksty.drukuj);
      drukuj.addEventListener('click', () => wydruk.drukuj());
      sekcja.append(naglowek, lista, drukuj);
      let ligaPlikow = '';
      const link = (nazwa, adres, tekst = nazwa) => element('li', {}, element('a', { href: adres, download: nazwa }, tekst));
      return {
        sekcja,
        pokaz(pliki) {
          lista.replaceChildren(...pliki.map((plik) => link(plik.nazwa, plik.adres)));
          sekcja.hidden = pliki.length === 0;
          ligaPlikow = liga;
        },
        // The .zip of the files shown, which the thread packs once it has answered the press.
        dodajArchiwum(adres) {
          lista.append(link(`${ligaPlikow}.zip`, adres, teksty.pobierzWszystkie));
        },
      };
    }

    // Paper gets what the desktop prints by default, laid out into A4 pages by the module: the last
    // draw, each report from a new page, the league and the report's name at each page's head and
    // its number at the foot. The thread lays them out after every event that wrote to the results
    // pane, so that the browser's own print, which waits for nothing, finds them ready; the print
    // button and Ctrl+P wait for the layout still in hand.
    function przygotujWydruk() {
      let strony = [];
      let zbudowane = null; // the pages the printout holds
      let wToku = 0;
      let czekajace = [];
      const tytulStrony = document.title; // the page's own, back after every printout
      const zbuduj = () => {
        if (zbudowane === strony) {
          return;
        }
        zbudowane = strony;
        document.getElementById('wydruk').replaceChildren(
          ...strony.map((opis) => {
            const glowa = element('div', { className: 'glowa-wydruku' }, element('span', {}, opis.liga), element('span', {}, opis.tytul));
            const linie = element('pre', { className: 'linie-wydruku' }, opis.tekst ?? '');
            linie.style.fontSize = `${opis.punkty}pt`;
            return element('div', { className: 'strona-wydruku' }, glowa, linie, element('div', { className: 'stopka-wydruku' }, opis.stopka));
          }),
        );
      };
      window.addEventListener('beforeprint', () => {
        zbuduj();
        // The PDF's title and the file name a browser offers for it are the league's, as on the desktop.
        if (liga !== '') {
          document.title = liga;
        }
      });
      window.addEventListener('afterprint', () => {
        document.title = tytulStrony;
      });
      const gotowe = () => (wToku === 0 ? Promise.resolve() : new Promise((dalej) => czekajace.push(dalej)));
      return {
        aktualny: () => wToku === 0,
        // Before any draw the printout is the results pane's text, which only the page holds.
        odswiez() {
          ++wToku;
          praca.poczatek();
          watek.postMessage({ rodzaj: 'wydruk', okienko: jestLosowanie ? '' : okienka.get(teksty.kluczOkienkaWynikow).tekst() });
        },
        odbierz(nowe) {
          strony = nowe;
          if (--wToku === 0) {
            czekajace.forEach((dalej) => dalej());
            czekajace = [];
          }
        },
        drukuj: () =>
          gotowe().then(() => {
            zbuduj();
            window.print();
          }),
      };
    }

    // Ctrl+P while the thread still lays the printout out: printed once it is ready.
    function przechwycDrukowanie() {
      document.addEventListener('keydown', (zdarzenie) => {
        if ((zdarzenie.ctrlKey || zdarzenie.metaKey) && !zdarzenie.altKey && zdarzenie.key.toLowerCase() === 'p' && !wydruk.aktualny()) {
          zdarzenie.preventDefault();
          wydruk.drukuj();
        }
      });
    }
  }

  // The site's files kept by the browser (praca_bez_sieci.js), so that the page, a reload of it and
  // its help open without a network. Registered once the page has started, so that its downloads
  // wait for the page's own. Without service workers (a page from a disk, a browser that has none or
  // refuses them) the page still works, online only, and says nothing.
  function pracujBezSieci() {
    navigator.serviceWorker?.register('praca_bez_sieci.js').catch(() => {});
  }

  // The hint an element shows when pointed at, which screen readers tell as its description.
  function podpowiedz(cel, wpis) {
    if (wpis.podpowiedz !== '') {
      cel.title = wpis.podpowiedz;
    }
  }

  function element(nazwa, wlasnosci, ...dzieci) {
    const wynik = Object.assign(document.createElement(nazwa), wlasnosci);
    wynik.append(...dzieci);
    return wynik;
  }
})();
