// The window as a page. Every tab, frame, control, text, key and place comes from the module's
// window table, in the table's order, which is also the order of the Tab key; every input, check
// box, radio button and button raises the event the desktop window raises, and the module's event
// loop answers with the lines for the panes, the addresses to open and the files of a draw.
'use strict';

(() => {
  const korzen = document.getElementById('okno');

  LigomatModul().then((modul) => {
    uruchom(modul);
    pracujBezSieci();
  }, () => {
    korzen.removeAttribute('aria-busy');
    document.getElementById('blad-ladowania').hidden = false;
  });

  function uruchom(modul) {
    const teksty = modul.tekstyStrony();
    const wpisy = modul.opisOkna();
    // The test build alone takes a fixed seed, so a test can compare with the desktop's draw, and a
    // smaller bound for the panes, so a test reaches it in a few presses.
    const testowa = typeof modul.utworzStroneTestowa === 'function';
    const parametry = new URLSearchParams(location.search);
    const strona =
      testowa && parametry.has('ziarno') ? modul.utworzStroneTestowa(Number(parametry.get('ziarno'))) : modul.utworzStrone();
    const maksZnakow = testowa && parametry.has('granica') ? Number(parametry.get('granica')) : teksty.maksZnakowOkienka;

    const nosniki = new Map(); // key -> the input or check box whose value every event carries
    const okienka = new Map(); // key -> pane (utworzOkienko)
    let liga = ''; // of the last event, the printout's title
    let niezapisane = 0; // the held season's changes that no season file holds yet
    let celPliku = null; // the input a chosen or dropped file's name goes into
    const plikiNaStronie = zbudujPobieranie();

    zbudujOkno();

    // Leaving the page would lose the season's unsaved changes: the browser asks first, in its own words,
    // as the desktop's window refuses its first close.
    window.addEventListener('beforeunload', (zdarzenie) => {
      if (niezapisane > 0) {
        zdarzenie.preventDefault();
        zdarzenie.returnValue = '';
      }
    });

    function wyslij(klucz) {
      const wartosci = {};
      for (const [k, element] of nosniki) {
        wartosci[k] = element.type === 'checkbox' ? element.checked : element.value;
      }
      const odpowiedz = strona.obsluz(klucz, wartosci);
      liga = odpowiedz.liga;
      niezapisane = odpowiedz.niezapisane;
      if (odpowiedz.widok !== undefined) {
        pokazWidok(odpowiedz.widok);
      }
      okienka.get(teksty.kluczOkienkaDruzyn).dopisz(odpowiedz.druzyny);
      okienka.get(teksty.kluczOkienkaWynikow).dopisz(odpowiedz.wyniki);
      for (const adres of odpowiedz.adresy) {
        window.open(adres, '_blank', 'noopener');
      }
      if (odpowiedz.losowanie) {
        plikiNaStronie.pokaz(odpowiedz.pliki);
      }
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

    // A pane: a focusable box of fixed-width text that scrolls both ways and is only appended to.
    // Each event's lines are one block of their own, so an append lays out the new block alone, and a
    // press costs the same on a full pane as on an empty one; a text area lays out all it holds at
    // every change. Past the bound whole lines leave from the top, the last line always stays, and
    // the first line says that earlier ones were removed, as on the desktop.
    function utworzOkienko(wpis) {
      const pole = element('div', { className: 'okienko', id: wpis.klucz, tabIndex: 0 });
      pole.setAttribute('role', 'textbox');
      pole.setAttribute('aria-readonly', 'true');
      pole.setAttribute('aria-multiline', 'true');
      pole.setAttribute('aria-label', wpis.tekst);
      pole.style.fontFamily = `"${wpis.czcionka}", "Liberation Mono", monospace`;
      pole.style.fontSize = `${wpis.punkty}pt`;
      pole.style.minWidth = `min(100%, ${wpis.znaki}ch)`;
      // Ctrl+A in the pane selects the pane's text, not the page's.
      pole.addEventListener('keydown', (zdarzenie) => {
        if ((zdarzenie.ctrlKey || zdarzenie.metaKey) && zdarzenie.key.toLowerCase() === 'a') {
          zdarzenie.preventDefault();
          const zakres = document.createRange();
          zakres.selectNodeContents(pole);
          getSelection().removeAllRanges();
          getSelection().addRange(zakres);
        }
      });
      // A block's text; an empty last line gets a line break of its own, since a text that ends at a
      // line end shows no line after it.
      const pokaz = (blok, tekst) => {
        blok.textContent = tekst;
        if (tekst === '' || tekst.endsWith('\n')) {
          blok.append(document.createElement('br'));
        }
      };
      const bloki = []; // { element, tekst }, top to bottom
      let dlugosc = 0; // of the blocks' texts with a line end between two blocks
      let uwaga = null; // the block that says lines were removed

      const usunPierwszy = () => {
        const [pierwszy] = bloki.splice(0, 1);
        pierwszy.element.remove();
        dlugosc -= pierwszy.tekst.length + (bloki.length > 0 ? 1 : 0);
      };
      const przytnij = () => {
        const miejsce = maksZnakow - teksty.usunieteLinie.length - 1;
        while (bloki.length > 1 && dlugosc - bloki[0].tekst.length - 1 >= miejsce) {
          usunPierwszy();
        }
        const nadmiar = dlugosc - miejsce; // to go from the top of the first block, at a line's end
        if (nadmiar > 0) {
          const pierwszy = bloki[0];
          const koniecLinii = pierwszy.tekst.indexOf('\n', nadmiar - 1);
          if (koniecLinii >= 0) {
            pierwszy.tekst = pierwszy.tekst.slice(koniecLinii + 1);
          } else if (bloki.length > 1) {
            usunPierwszy();
          } else {
            pierwszy.tekst = pierwszy.tekst.slice(pierwszy.tekst.lastIndexOf('\n') + 1);
          }
          if (bloki[0] === pierwszy) {
            pokaz(pierwszy.element, pierwszy.tekst);
            dlugosc = bloki.reduce((suma, b) => suma + b.tekst.length, bloki.length - 1);
          }
        }
        if (uwaga === null) {
          uwaga = element('div', { className: 'blok' }, teksty.usunieteLinie);
          pole.prepend(uwaga);
        }
      };

      okienka.set(wpis.klucz, {
        element: pole,
        dopisz(linie) {
          if (linie.length === 0) {
            return;
          }
          const tekst = linie.join('\n');
          const blok = element('div', { className: 'blok' });
          pokaz(blok, tekst);
          pole.append(blok);
          dlugosc += tekst.length + (bloki.length > 0 ? 1 : 0);
          bloki.push({ element: blok, tekst });
          if ((uwaga === null ? 0 : teksty.usunieteLinie.length + 1) + dlugosc > maksZnakow) {
            przytnij();
          }
          pole.scrollTop = pole.scrollHeight;
        },
        // The whole text, one line end between lines, as the desktop's pane gives it.
        tekst() {
          return [...(uwaga === null ? [] : [teksty.usunieteLinie]), ...bloki.map((b) => b.tekst)].join('\n');
        },
      });
      return pole;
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
        const pole = utworzOkienko(wpis);
        panel.append(pole);
        return { wpis, pojemnik: pole };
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
          przycisk.addEventListener('click', () => wyslij(wpis.klucz));
          return przycisk;
        }
        case 'przycisk_pliku': {
          const accept = wpis.plik === 'sezon' ? '.ligomat' : '.txt,text/plain';
          const wybor = element('input', { type: 'file', accept, hidden: true, tabIndex: -1 });
          wybor.addEventListener('change', () => {
            if (wybor.files.length > 0) {
              wybierzPlik(wybor.files[0], wpis.cel);
            }
            wybor.value = ''; // the same file chosen again is a retry, as on the desktop
          });
          celPliku = wpis.cel;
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
    async function wybierzPlik(plik, cel) {
      // One byte past the bound is enough for the refusal: a huge file chosen by mistake is not read.
      const granica = plik.name.toLowerCase().endsWith('.ligomat') ? teksty.maksBajtowPlikuSezonu : teksty.maksBajtowPliku;
      const bajty = new Uint8Array(await plik.slice(0, granica + 1).arrayBuffer());
      strona.dodajPlik(plik.name, bajty);
      nosniki.get(cel).value = plik.name;
      wyslij(cel);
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

    // The files of the last press of the draw button, one link each and one .zip of them all.
    function zbudujPobieranie() {
      const sekcja = element('section', { id: 'pobieranie', hidden: true });
      const naglowek = element('h2', { id: 'naglowek-pobierania' }, teksty.plikiDoPobrania);
      const lista = element('ul', {});
      lista.setAttribute('aria-labelledby', naglowek.id);
      const drukuj = element('button', { type: 'button' }, teksty.drukuj);
      drukuj.addEventListener('click', () => window.print());
      sekcja.append(naglowek, lista, drukuj);
      let adresy = [];
      const link = (nazwa, bajty) => {
        const adres = URL.createObjectURL(new Blob([bajty], { type: 'application/octet-stream' }));
        adresy.push(adres);
        return element('li', {}, element('a', { href: adres, download: nazwa }, nazwa));
      };
      return {
        sekcja,
        pokaz(pliki) {
          adresy.forEach((adres) => URL.revokeObjectURL(adres));
          adresy = [];
          lista.replaceChildren();
          sekcja.hidden = pliki.length === 0;
          if (pliki.length === 0) {
            return;
          }
          for (const plik of pliki) {
            lista.append(link(plik.nazwa, plik.bajty));
          }
          const archiwum = link(`${liga}.zip`, strona.archiwum());
          archiwum.firstChild.textContent = teksty.pobierzWszystkie;
          lista.append(archiwum);
        },
      };
    }

    // Paper gets what the desktop prints by default, laid out into A4 pages by the module: the last
    // draw, each report from a new page, the league and the report's name at each page's head and
    // its number at the foot. The pages are built at every print (Ctrl+P or the button).
    const tytulStrony = document.title;  // the page's own, back after every printout
    window.addEventListener('beforeprint', () => {
      const strony = strona.wydruk(okienka.get(teksty.kluczOkienkaWynikow).tekst()).map((opis) => {
        const glowa = element('div', { className: 'glowa-wydruku' }, element('span', {}, opis.liga), element('span', {}, opis.tytul));
        const linie = element('pre', { className: 'linie-wydruku' }, opis.linie.join('\n'));
        linie.style.fontSize = `${opis.punkty}pt`;
        return element('div', { className: 'strona-wydruku' }, glowa, linie, element('div', { className: 'stopka-wydruku' }, opis.stopka));
      });
      document.getElementById('wydruk').replaceChildren(...strony);
      // The PDF's title and the file name a browser offers for it are the league's, as on the desktop.
      if (liga !== '') {
        document.title = liga;
      }
    });
    window.addEventListener('afterprint', () => {
      document.title = tytulStrony;
    });
  }

  // The site's files kept by the browser (praca_bez_sieci.js), so that the page, a reload of it and
  // its help open without a network. Registered once the page has started, so that its downloads
  // wait for the page's own. Without service workers (a page from a disk, a browser that has none or
  // refuses them) the page still works, online only, and says nothing.
  function pracujBezSieci() {
    navigator.serviceWorker?.register('praca_bez_sieci.js').catch(() => {});
  }

  function element(nazwa, wlasnosci, ...dzieci) {
    const wynik = Object.assign(document.createElement(nazwa), wlasnosci);
    wynik.append(...dzieci);
    return wynik;
  }
})();
