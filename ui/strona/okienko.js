// A pane of the page: read-only lines of fixed-width text that scroll both ways and are only
// appended to, as the desktop's line view (ui/okno/widok_linii.hpp) keeps them. The text is held as
// lines, and the document holds only those in view and a screen around them: a press of the largest
// draw adds thousands of lines, and laying them all out cost ten times the press's own work. Past
// the bound whole lines leave from the top, the last line always stays, and the first line says
// that earlier ones were removed, as on the desktop.
//
// What the document does not hold, the pane gives otherwise: Ctrl+A selects the whole text and
// Ctrl+C (or the browser's Copy) copies it; a selection made with the mouse or the keyboard is
// copied from the lines themselves, and the lines around it stay in the document while it lasts, so
// a selection dragged past the screen keeps its start. The element's `value` is the whole text, as
// a text area's is. Assistive technology sees a read-only, multi-line text box with the pane's name,
// and reads the lines in view. The browser's find-in-page finds only the lines in the document.
'use strict';

// `opis`: the window table's entry (klucz, tekst, czcionka, punkty, znaki); `maksZnakow`: the bound
// in UTF-16 code units of the whole text, a line end between lines, as the desktop counts it;
// `uwaga`: the line that says earlier lines were removed.
function utworzOkienkoLinii(opis, maksZnakow, uwaga) {
  // Past this height the scroll bar stands for the lines in proportion: browsers lay out no box
  // taller than some millions of pixels, and the bound holds millions of one-letter lines.
  const najwyzej = 8_000_000;
  // Lines kept in the document beyond the view, above and below, in screens.
  const zapasEkranow = 1;
  // The most lines a selection keeps in the document while the view moves away from it.
  const najwiecejZaznaczonych = 5000;

  const pole = document.createElement('div');
  Object.assign(pole, { className: 'okienko', id: opis.klucz, tabIndex: 0 });
  pole.setAttribute('role', 'textbox');
  pole.setAttribute('aria-readonly', 'true');
  pole.setAttribute('aria-multiline', 'true');
  pole.setAttribute('aria-label', opis.tekst);
  pole.style.fontFamily = `"${opis.czcionka}", "Liberation Mono", monospace`;
  pole.style.fontSize = `${opis.punkty}pt`;
  pole.style.minWidth = `min(100%, ${opis.znaki}ch)`;
  const rozporka = document.createElement('div'); // as tall and wide as the whole text
  rozporka.className = 'rozporka';
  const pasmo = document.createElement('div'); // the lines in the document, from `od` to `do_`
  pasmo.className = 'pasmo';
  rozporka.append(pasmo);
  pole.append(rozporka);

  const linie = []; // the whole text, the note first once lines were removed
  let zUwaga = false;
  let dlugosc = 0; // of the lines after the note, a line end between two
  let najdluzsza = 0; // the longest line's length, or -1 when lines left and it must be counted again
  let dopisane = 0; // appends so far, for whoever waits for the next one
  let od = 0;
  let do_ = 0;
  let doKonca = false; // lines came while the pane was not shown: it shows the end when it is
  let calosc = false; // Ctrl+A: the whole text is selected, not only the lines in the document
  let wysokoscLinii = 0; // in pixels, measured once the pane is shown
  let szerokoscZnaku = 0;

  Object.defineProperty(pole, 'value', { get: () => tekst() });

  // The whole text, one line end between lines, as the desktop's pane gives it.
  function tekst() {
    return linie.join('\n');
  }

  function zmierz() {
    if (wysokoscLinii > 0) {
      return true;
    }
    const proba = wiersz('');
    const znaki = proba.appendChild(document.createElement('span'));
    znaki.textContent = '0'.repeat(10);
    pasmo.append(proba);
    const wysokosc = proba.getBoundingClientRect().height;
    const szerokosc = znaki.getBoundingClientRect().width / 10;
    proba.remove();
    if (wysokosc === 0) {
      return false; // not shown yet (another tab): measured when it is
    }
    wysokoscLinii = wysokosc;
    szerokoscZnaku = szerokosc;
    return true;
  }

  function wiersz(linia) {
    const element = document.createElement('div');
    element.className = 'linia';
    element.textContent = linia;
    return element;
  }

  // The line at the top of the view, fractional: in proportion once the text is taller than a box
  // may be.
  function gornaLinia() {
    const widoczne = pole.clientHeight / wysokoscLinii;
    if (linie.length * wysokoscLinii <= najwyzej) {
      return pole.scrollTop / wysokoscLinii;
    }
    const przewijanie = Math.max(1, rozporka.offsetHeight - pole.clientHeight);
    return (Math.min(pole.scrollTop, przewijanie) / przewijanie) * Math.max(0, linie.length - widoczne);
  }

  function polozenie(linia) {
    if (linie.length * wysokoscLinii <= najwyzej) {
      return linia * wysokoscLinii;
    }
    return pole.scrollTop + (linia - gornaLinia()) * wysokoscLinii;
  }

  function zaznaczenieWPolu() {
    const zaznaczenie = getSelection();
    return zaznaczenie.rangeCount > 0 && !zaznaczenie.isCollapsed && pasmo.contains(zaznaczenie.anchorNode);
  }

  // Puts the lines around the view into the document. A selection keeps its lines: the band grows
  // to the view instead of moving, as long as it stays within najwiecejZaznaczonych.
  function pokaz() {
    if (!zmierz() || pole.clientHeight === 0) {
      return;
    }
    if (doKonca) {
      doKonca = false;
      rozporka.style.height = `${Math.min(linie.length * wysokoscLinii, najwyzej)}px`;
      pole.scrollTop = pole.scrollHeight;
    }
    if (najdluzsza < 0) {
      najdluzsza = linie.reduce((naj, linia) => Math.max(naj, linia.length), 0);
    }
    rozporka.style.height = `${Math.min(linie.length * wysokoscLinii, najwyzej)}px`;
    rozporka.style.width = `${najdluzsza * szerokoscZnaku}px`;
    const ekran = Math.ceil(pole.clientHeight / wysokoscLinii) + 1;
    const gora = Math.floor(gornaLinia());
    const nowyOd = Math.max(0, gora - zapasEkranow * ekran);
    const nowyDo = Math.min(linie.length, gora + ekran + zapasEkranow * ekran);
    if (nowyOd < od || nowyDo > do_ || do_ > linie.length) {
      const rosnie = zaznaczenieWPolu() && do_ <= linie.length;
      if (rosnie && Math.max(do_, nowyDo) - Math.min(od, nowyOd) <= najwiecejZaznaczonych && nowyDo >= od && nowyOd <= do_) {
        pasmo.prepend(...linie.slice(nowyOd, Math.max(nowyOd, od)).map(wiersz));
        pasmo.append(...linie.slice(Math.max(do_, nowyOd), nowyDo).map(wiersz));
        od = Math.min(od, nowyOd);
        do_ = Math.max(do_, nowyDo);
      } else {
        pasmo.replaceChildren(...linie.slice(nowyOd, nowyDo).map(wiersz));
        od = nowyOd;
        do_ = nowyDo;
        if (calosc) {
          getSelection().selectAllChildren(pasmo);
        }
      }
    }
    pasmo.style.transform = `translateY(${polozenie(od)}px)`;
    // A wide letter outgrows the count of characters: the lines shown widen the scroll range.
    if (pasmo.offsetWidth > rozporka.offsetWidth) {
      rozporka.style.width = `${pasmo.offsetWidth}px`;
    }
  }

  function przytnij() {
    const miejsce = maksZnakow - uwaga.length - 1;
    const pierwsza = zUwaga ? 1 : 0;
    let usunac = 0;
    while (linie.length - pierwsza - usunac > 1 && dlugosc > miejsce) {
      dlugosc -= linie[pierwsza + usunac].length + 1;
      ++usunac;
    }
    linie.splice(pierwsza, usunac);
    if (!zUwaga) {
      linie.unshift(uwaga);
      zUwaga = true;
    }
    najdluzsza = -1;
    od = do_ = linie.length + 1; // the lines in the document are no longer where they were
  }

  let czeka = false;
  pole.addEventListener('scroll', () => {
    if (!czeka) {
      czeka = true;
      requestAnimationFrame(() => {
        czeka = false;
        pokaz();
      });
    }
  });
  // Shown at last (its tab chosen), or resized: the view holds other lines.
  new ResizeObserver(() => pokaz()).observe(pole);

  // Ctrl+A in the pane selects the pane's text, not the page's: the lines in the document show it.
  pole.addEventListener('keydown', (zdarzenie) => {
    if ((zdarzenie.ctrlKey || zdarzenie.metaKey) && zdarzenie.key.toLowerCase() === 'a') {
      zdarzenie.preventDefault();
      calosc = true;
      getSelection().selectAllChildren(pasmo);
    }
  });
  document.addEventListener('selectionchange', () => {
    if (calosc) {
      const zaznaczenie = getSelection();
      const zakres = zaznaczenie.rangeCount > 0 ? zaznaczenie.getRangeAt(0) : null;
      calosc =
        zakres !== null &&
        zakres.startContainer === pasmo &&
        zakres.startOffset === 0 &&
        zakres.endContainer === pasmo &&
        zakres.endOffset === pasmo.childNodes.length;
    }
  });

  // A place of the selection as [line, offset in it], for a node within the band.
  function miejsceWTekscie(wezel, przesuniecie) {
    if (wezel === pasmo) {
      const linia = od + przesuniecie;
      return linia < do_ ? [linia, 0] : [do_ - 1, linie[do_ - 1].length];
    }
    const element = wezel.nodeType === Node.TEXT_NODE ? wezel.parentNode : wezel;
    const linia = od + Array.prototype.indexOf.call(pasmo.children, element);
    if (wezel.nodeType === Node.TEXT_NODE) {
      return [linia, przesuniecie];
    }
    return [linia, przesuniecie === 0 ? 0 : linie[linia].length];
  }

  document.addEventListener('copy', (zdarzenie) => {
    let kopia = null;
    if (calosc && (pole.contains(document.activeElement) || zaznaczenieWPolu())) {
      kopia = tekst();
    } else if (zaznaczenieWPolu()) {
      const zaznaczenie = getSelection();
      if (!pasmo.contains(zaznaczenie.focusNode)) {
        return;
      }
      const [a, b] = [
        miejsceWTekscie(zaznaczenie.anchorNode, zaznaczenie.anchorOffset),
        miejsceWTekscie(zaznaczenie.focusNode, zaznaczenie.focusOffset),
      ].sort((x, y) => x[0] - y[0] || x[1] - y[1]);
      kopia =
        a[0] === b[0]
          ? linie[a[0]].slice(a[1], b[1])
          : [linie[a[0]].slice(a[1]), ...linie.slice(a[0] + 1, b[0]), linie[b[0]].slice(0, b[1])].join('\n');
    }
    if (kopia !== null) {
      zdarzenie.clipboardData.setData('text/plain', kopia);
      zdarzenie.preventDefault();
    }
  });

  return {
    element: pole,
    // Appends `tekst`'s lines (split at line ends; null: none) and shows the end.
    dopisz(nowy) {
      if (nowy === null) {
        return;
      }
      for (const linia of nowy.split('\n')) {
        dlugosc += linia.length + (linie.length > (zUwaga ? 1 : 0) ? 1 : 0);
        linie.push(linia);
        if (najdluzsza >= 0 && linia.length > najdluzsza) {
          najdluzsza = linia.length;
        }
      }
      if ((zUwaga ? uwaga.length + 1 : 0) + dlugosc > maksZnakow) {
        przytnij();
      }
      pole.dataset.dopisane = String(++dopisane);
      doKonca = true;
      pokaz();
    },
    tekst,
  };
}
