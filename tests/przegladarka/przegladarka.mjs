// What the browser tests and the page's benchmark share: a static server for the site, Debian's
// Chromium under playwright-core, the page opened and driven as a user drives it, and the desktop's
// run of the same events.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const typy = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// The folder over HTTP on a free port of the loopback, as any static host serves it. Every path
// asked for is noted.
export async function serwuj(folder) {
  const zadania = [];
  const serwer = http.createServer((zadanie, odpowiedz) => {
    let sciezka = decodeURIComponent(new URL(zadanie.url, 'http://localhost').pathname);
    zadania.push(sciezka);
    if (sciezka.endsWith('/')) {
      sciezka += 'index.html';
    }
    const plik = path.join(folder, path.normalize(sciezka));
    fs.readFile(plik, (blad, bajty) => {
      if (blad || !plik.startsWith(folder)) {
        odpowiedz.writeHead(404).end();
        return;
      }
      odpowiedz.writeHead(200, { 'content-type': typy[path.extname(plik)] ?? 'application/octet-stream' });
      odpowiedz.end(bajty);
    });
  });
  await new Promise((gotowy) => serwer.listen(0, '127.0.0.1', gotowy));
  return {
    adres: `http://127.0.0.1:${serwer.address().port}/`,
    zadania,
    zamknij: () => new Promise((koniec) => serwer.close(koniec)),
  };
}

export const programChromium = process.env.LIGOMAT_CHROMIUM ?? '/usr/bin/chromium';

export function uruchomChromium() {
  return chromium.launch({ executablePath: programChromium });
}

// A browser context whose waits are bounded by a failure, not by the machine's load: Playwright's
// 30 s would fail a page that a busy two-core machine compiles slowly, and a wait that succeeds
// ends as soon as its event comes.
export async function nowyKontekst(przegladarka, opcje = {}) {
  const kontekst = await przegladarka.newContext(opcje);
  kontekst.setDefaultTimeout(180_000);
  return kontekst;
}

// The page at `adres`, ready for input. The test build alone takes `ziarno`, a fixed seed, and
// `granica`, the panes' bound in characters. `przedStartem`: a script run in the page before its own;
// `kontekstowi`: what else the context takes first (a route), given the context.
export async function otworzStrone(przegladarka, adres, { ziarno, granica, szerokosc = 1366, wysokosc = 768, przedStartem, kontekstowi } = {}) {
  const kontekst = await nowyKontekst(przegladarka, {
    viewport: { width: szerokosc, height: wysokosc },
    acceptDownloads: true,
    locale: 'pl-PL',
  });
  if (przedStartem !== undefined) {
    await kontekst.addInitScript(przedStartem);
  }
  await kontekstowi?.(kontekst);
  const strona = await kontekst.newPage();
  const bledy = [];
  strona.on('pageerror', (blad) => bledy.push(blad.message));
  const parametry = new URLSearchParams();
  if (ziarno !== undefined) {
    parametry.set('ziarno', ziarno);
  }
  if (granica !== undefined) {
    parametry.set('granica', granica);
  }
  await strona.goto(`${adres}?${parametry}`);
  await strona.waitForSelector('html[data-gotowa="tak"]', { state: 'attached' });
  return { strona, kontekst, bledy };
}

// Once the page's core thread has answered every event posted to it (and packed and laid out what
// follows them): the page shows what the events made.
export const czekajNaSpokoj = (strona) => strona.waitForSelector('html:not([data-zajeta])', { state: 'attached' });

// Once the page's service worker has kept the site's files and serves the page: the end of its load.
export const czekajNaPraceBezSieci = (strona) =>
  strona.waitForFunction(() => (navigator.serviceWorker?.controller ?? null) !== null);

export const klucz = {
  plik: '-WYBOR_PLIKU_Z_NAZWAMI-',
  okienkoDruzyn: '-MALE-OKIENKO_NOTATNIKA-',
  okienkoWynikow: '-DUZE-OKIENKO_NOTATNIKA-',
  okienkoGospodarzy: '-OKIENKO_GOSPODARZY-',
  plikGospodarzy: '-PLIK_GOSPODARZY-',
  wybierzGospodarzy: '-WYBIERZ_PLIK_GOSPODARZY-',
  wzorGospodarzy: '-WZOR_GOSPODARZY-',
  losuj: '-LOSUJ-TERMINARZ-',
  zapiszSezon: '-ZAPISZ_SEZON-',
  otworzSezon: '-OTWORZ_SEZON-',
  sezon: '-ZAPIS_SEZONU-',
  rundy: '-LICZBA_RUND-',
  symetrycznie: '-WSZYSTKIE_RUNDY_SYMETRYCZNIE-',
  naprzemienni: '-NAPRZEMIENNI-',
  startWDomu: '-START_W_DOMU-',
  pary: '-PARY_DERBOWE-',
  numerLosowania: '-NUMER_LOSOWANIA-',
  wgKolejek: '-LISTA_WG_KOLEJEK-',
  wgKlubow: '-LISTA_WG_KLUBOW-',
  tabela: '-TABELA_KOLEJEK-',
  txt: '-ZAPIS_DO_PLIKU_TXT-',
  csv: '-ZAPIS_DO_PLIKU_CSV-',
  xlsx: '-ZAPIS_XLSX-',
  ics: '-ZAPIS_ICS-',
  wynikoweKodowanie: '-WYNIKOWE_KODOWANIE-',
  innyKod: '-INNY-KOD-',
  innyKodWartosc: '-INNY_KOD-WARTOSC-',
  datyKolejek: '-DATY_KOLEJEK-',
  pierwszaKolejka: '-PIERWSZA_KOLEJKA-',
  terminSobota: '-TERMIN_SOBOTA-',
  bezMeczow: '-BEZ_MECZOW-',
  dodatkoweTerminy: '-DODATKOWE_TERMINY-',
  pomijajSwieta: '-POMIJAJ_SWIETA-',
  ostatniTermin: '-OSTATNI_TERMIN-',
  godzina: '-GODZINA-',
  przelozKolejka: '-PRZELOZ_KOLEJKA-',
  przelozMecz: '-PRZELOZ_MECZ-',
  przelozTermin: '-PRZELOZ_TERMIN-',
  przeloz: '-PRZELOZ-',
  cofnijNumer: '-COFNIJ_NUMER-',
  cofnijZmiane: '-COFNIJ_ZMIANE-',
  pomoc: '-URL_POMOC-',
  stronaWww: '-URL_STRONA-',
  kodowanie: (nazwa) => `KOD-${nazwa}`,
};

export const poId = (id) => `[id="${id}"]`;

// Shows the tab that holds the element, as a user clicks it first.
async function pokazZakladke(strona, id) {
  const zakladka = await strona.$eval(poId(id), (e) => e.closest('[role="tabpanel"]').getAttribute('aria-labelledby'));
  await strona.click(poId(zakladka));
}

// A file of `folder` chosen with a file button, whose read always appends to `okienko`.
async function wybierzPlik(strona, przycisk, okienko, sciezka) {
  const przed = await strona.$eval(poId(okienko), (e) => e.dataset.dopisane);
  const [wybor] = await Promise.all([strona.waitForEvent('filechooser'), przycisk.click()]);
  await wybor.setFiles(sciezka);
  await strona.waitForFunction(([k, n]) => document.getElementById(k).dataset.dopisane !== n, [okienko, przed]);
}

// One user action on the page. A step is one of:
//   { plik: name }        the team file `name` of `folder`, chosen with "Szukaj"
//   { gospodarze: name }  the host file `name` of `folder`, chosen with the host tab's file button
//   { wpisz: [key, text] } { zaznacz: [key, bool] } { nacisnij: key } (a button or a radio button)
export async function wykonajNaStronie(strona, krok, folder) {
  const id =
    krok.plik !== undefined
      ? klucz.plik
      : krok.gospodarze !== undefined
        ? klucz.plikGospodarzy
        : (krok.wpisz ?? krok.zaznacz ?? [krok.nacisnij])[0];
  await pokazZakladke(strona, id);
  if (krok.plik !== undefined) {
    // A chosen file is read asynchronously; its load always appends to the teams pane.
    await wybierzPlik(strona, strona.getByRole('button', { name: 'Szukaj' }), klucz.okienkoDruzyn, path.join(folder, krok.plik));
  } else if (krok.gospodarze !== undefined) {
    await wybierzPlik(strona, strona.locator(poId(klucz.wybierzGospodarzy)), klucz.okienkoGospodarzy, path.join(folder, krok.gospodarze));
  } else if (krok.wpisz !== undefined) {
    await strona.fill(poId(krok.wpisz[0]), krok.wpisz[1]);
  } else if (krok.zaznacz !== undefined) {
    await strona.setChecked(poId(krok.zaznacz[0]), krok.zaznacz[1]);
  } else {
    await strona.click(poId(krok.nacisnij));
  }
  await czekajNaSpokoj(strona);
}

// Where the page's memory keeps a chosen host file, apart from the team files.
const folderGospodarzy = 'gospodarze';

// The same step as the desktop's run of events takes it.
export function krokPulpitu(krok) {
  if (krok.plik !== undefined) {
    return `${klucz.plik}=${krok.plik}`;
  }
  if (krok.gospodarze !== undefined) {
    return `${klucz.plikGospodarzy}=${folderGospodarzy}/${path.basename(krok.gospodarze)}`;
  }
  if (krok.wpisz !== undefined) {
    return `${krok.wpisz[0]}=${krok.wpisz[1]}`;
  }
  if (krok.zaznacz !== undefined) {
    return `${krok.zaznacz[0]}=${krok.zaznacz[1] ? 1 : 0}`;
  }
  return krok.nacisnij;
}

// The desktop's panes and result files for the same steps on the same seed, run in a copy of
// `folder`, which holds the team files.
export function przebiegPulpitu(kroki, folder, ziarno) {
  const roboczy = fs.mkdtempSync(path.join(os.tmpdir(), 'ligomat-pulpit-'));
  fs.cpSync(folder, roboczy, { recursive: true });
  // The page keeps a host file in a folder of its own; the desktop reads it from one of that name.
  fs.mkdirSync(path.join(roboczy, folderGospodarzy));
  for (const krok of kroki.filter((k) => k.gospodarze !== undefined)) {
    fs.copyFileSync(path.join(folder, krok.gospodarze), path.join(roboczy, folderGospodarzy, path.basename(krok.gospodarze)));
  }
  const okienka = fs.mkdtempSync(path.join(os.tmpdir(), 'ligomat-okienka-'));
  execFileSync(process.env.LIGOMAT_PRZEBIEG_PULPITU, [String(ziarno), okienka, ...kroki.map(krokPulpitu)], {
    cwd: roboczy,
  });
  const wynikowy = path.join(roboczy, 'Terminarze');
  const pliki = new Map();
  for (const nazwa of fs.existsSync(wynikowy) ? fs.readdirSync(wynikowy).sort() : []) {
    pliki.set(nazwa, fs.readFileSync(path.join(wynikowy, nazwa)));
  }
  return {
    druzyny: fs.readFileSync(path.join(okienka, 'druzyny.txt'), 'utf8'),
    wyniki: fs.readFileSync(path.join(okienka, 'wyniki.txt'), 'utf8'),
    gospodarze: fs.readFileSync(path.join(okienka, 'gospodarze.txt'), 'utf8'),
    pliki,
    folderWynikow: wynikowy,
  };
}

// Chromium lets one page start ten downloads and then leaves the next ones unanswered, and the
// page's policy forbids reading its links' bytes any other way.
const najwiecejPobran = 10;

// The files the page offers now: the names its links download under, in their order, and the bytes
// of each link downloaded, the .zip's always, the others' as long as Chromium lets the page start
// downloads (a season's calendars, one per team, are more; the .zip holds them all).
export async function pobierzWszystko(strona) {
  await czekajNaSpokoj(strona);
  const nazwy = await strona.$$eval('#pobieranie a[download]', (a) => a.map((e) => e.download));
  const linki = await strona.$$('#pobieranie a[download]');
  const zip = linki.length - 1;
  const pobierane = linki.length <= najwiecejPobran ? [...linki.keys()] : [zip, ...[...linki.keys()].slice(0, najwiecejPobran - 1)];
  const pliki = new Map();
  for (const i of pobierane) {
    const [pobrany] = await Promise.all([strona.waitForEvent('download'), linki[i].click()]);
    assert.equal(pobrany.suggestedFilename(), nazwy[i]);
    pliki.set(nazwy[i], fs.readFileSync(await pobrany.path()));
  }
  return { nazwy, pliki };
}

// An input's text, or a pane's whole text (its `value`, as a text area's), once the page has
// answered every event.
export const wartosc = async (strona, id) => {
  await czekajNaSpokoj(strona);
  return strona.$eval(poId(id), (e) => e.value);
};
