// The page in headless Chromium, driven as a user drives it, against the desktop's own controller
// and file code given the same events on the same seed: both panes and every downloaded file must be
// the desktop's byte for byte. Where the desktop names the folder it saved into, the page says that
// its files wait for download.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, it } from 'node:test';
import {
  czekajNaPraceBezSieci,
  czekajNaSpokoj,
  klucz,
  nowyKontekst,
  otworzStrone,
  pobierzWszystko,
  poId,
  programChromium,
  przebiegPulpitu,
  serwuj,
  uruchomChromium,
  wartosc,
  wykonajNaStronie,
} from './przegladarka.mjs';

const witryna = process.env.LIGOMAT_WITRYNA;
const witrynaProdukcyjna = process.env.LIGOMAT_WITRYNA_PRODUKCYJNA;
const zrzuty = path.join(witryna, '..', 'zrzuty');
const ziarno = 2023;

// Team files, each in the encoding its name gives, with letters that encoding has.
const nazwy = {
  polskie: ['Orzeł Biały', 'Sokół Wola', 'Żurawie Łódź', 'Pogoń Dolna', 'Unia Zalesie', 'Śląsk Ćmielów'],
  cyrylica: ['Спартак', 'Динамо Київ', 'Зенит', 'Локомотив'],
  zachodnie: ['Bayern München', 'Atlético', 'Olympique Lyonnais', 'Brøndby', 'Malmö FF'],
  baltyckie: ['Žalgiris', 'Rīgas FS', 'Flora Tallinn', 'Sūduva'],
  ascii: ['Orzel Bialy', 'Sokol Wola', 'Start Gminy', 'Pogon Dolna'],
};
const kodowania = [
  { nazwa: 'utf-8-sig', iconv: 'UTF-8', druzyny: nazwy.polskie },
  { nazwa: 'windows-1250', iconv: 'CP1250', druzyny: nazwy.polskie },
  { nazwa: 'mac_latin2', iconv: 'MAC-CENTRALEUROPE', druzyny: nazwy.polskie },
  { nazwa: 'iso-8859-2', iconv: 'ISO-8859-2', druzyny: nazwy.polskie },
  { nazwa: 'windows-1251', iconv: 'CP1251', druzyny: nazwy.cyrylica },
  { nazwa: 'windows-1252', iconv: 'CP1252', druzyny: nazwy.zachodnie },
  { nazwa: 'windows-1257', iconv: 'CP1257', druzyny: nazwy.baltyckie },
  { nazwa: 'iso-8859-1', iconv: 'ISO-8859-1', druzyny: nazwy.zachodnie },
  { nazwa: 'ascii', iconv: 'ASCII', druzyny: nazwy.ascii },
];

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ligomat-druzyny-'));
function zapiszDruzyny(nazwa, tekst, zestaw = 'UTF-8') {
  fs.writeFileSync(path.join(folder, nazwa), execFileSync('iconv', ['-f', 'UTF-8', '-t', zestaw], { input: tekst }));
}
for (const k of kodowania) {
  zapiszDruzyny(`Liga ${k.nazwa}.txt`, k.druzyny.join('\n') + '\n', k.iconv);
}
zapiszDruzyny('Klasa A.txt', fs.readFileSync(new URL('../../docs/przyklad/Klasa A.txt', import.meta.url), 'utf8'));
zapiszDruzyny('Cztery.txt', 'Orzeł\nSokół\nStart\nPogoń\n');
// One team twice (case and blanks apart), a list too long to draw, and heads the cross table shares.
zapiszDruzyny('Powtórzona.txt', 'Orzeł Biały\nSokół\n\n orzeł biały\nStart\n');
zapiszDruzyny('Za długa.txt', Array.from({ length: 33 }, (_, i) => `Klub ${i + 1}\n`).join(''));
// A team's 63 lines over two rounds run on to a second printed page.
zapiszDruzyny('Trzydzieści dwie.txt', Array.from({ length: 32 }, (_, i) => `Klub ${i + 1} Bytom\n`).join(''));
zapiszDruzyny('Wola.txt', 'Sokół Wola\nStart Wola\nStal Wola\nOrzeł Biały\nOsa Bytom\n');
// Reports wider than a phone, with a head of its own for every column ("KA" to "KT").
zapiszDruzyny(
  'Szeroka.txt',
  Array.from({ length: 20 }, (_, i) => `Klub ${String.fromCharCode(65 + i)} Sportowy Drużyna ${i + 1}\n`).join(''),
);
// Past the bound on a team file's size (64 KiB), by far.
fs.writeFileSync(path.join(folder, 'Ogromny.txt'), 'Drużyna bez końca\n'.repeat(200_000));
fs.writeFileSync(path.join(folder, 'Zepsuty.txt'), Buffer.from('Orze\xb3 Bia\xb3y\nSok\xf3\xb3 Wola\n', 'latin1'));
// Host files: the help page's example for "Klasa A", one with faults, and one for every team of the wide list.
fs.copyFileSync(new URL('../../docs/przyklad/Klasa A_gospodarze.csv', import.meta.url), path.join(folder, 'Klasa A_gospodarze.csv'));
zapiszDruzyny('Gospodarze z błędem.csv', 'Drużyna;Dzień;Godzina\nOrzeł Biały;piątek;15:00\nLechia Dolna;sobota;25:00\n');
zapiszDruzyny(
  'Szeroka_gospodarze.csv',
  'Drużyna;Dzień;Godzina;Boisko\n' +
    Array.from({ length: 20 }, (_, i) => `${i + 1};${i % 2 ? 'niedziela' : 'sobota'};1${i % 10}:30;Stadion Sportowy nr ${i + 1}, ul. Długa ${i + 10}, Miasto\n`).join(''),
);
// A host file named as the team file, from another folder.
fs.mkdirSync(path.join(folder, 'inne'));
fs.copyFileSync(new URL('../../docs/przyklad/Klasa A_gospodarze.csv', import.meta.url), path.join(folder, 'inne', 'Klasa A.txt'));

let serwer;
let chromium;
before(async () => {
  serwer = await serwuj(witryna);
  chromium = await uruchomChromium();
  fs.mkdirSync(zrzuty, { recursive: true });
});
after(async () => {
  await chromium?.close();
  await serwer?.zamknij();
});

// The desktop's results pane as the page words it.
function jakNaStronie(wyniki, folderWynikow) {
  const zapisano = `w folderze ${folderWynikow}.`;
  return wyniki
    .split('\n')
    .map((linia) => {
      const m = linia.startsWith('Zapisano ') && linia.endsWith(zapisano);
      return m ? `Gotowe do pobrania pod okienkiem wyników: ${linia.slice(9, -zapisano.length - 1)}.` : linia;
    })
    .join('\n');
}

// The desktop's host pane as the page words it: the template waits for download instead of the folder.
function gospodarzeNaStronie(gospodarze) {
  return gospodarze
    .split('\n')
    .map((linia) => (linia.startsWith('Zapisano wzór pliku gospodarzy w folderze ') ? 'Gotowe do pobrania pod okienkiem wyników: 2 pliki.' : linia))
    .join('\n');
}

// The .zip the page offers, as Info-ZIP's unzip reads it: names in order and each file's bytes.
function rozpakuj(bajty) {
  const plik = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'ligomat-zip-')), 'wyniki.zip');
  fs.writeFileSync(plik, bajty);
  const env = { ...process.env, LC_ALL: 'C.UTF-8' };
  const nazwyPlikow = execFileSync('unzip', ['-Z1', plik], { env, encoding: 'utf8' }).split('\n').filter(Boolean);
  return new Map(nazwyPlikow.map((n) => [n, execFileSync('unzip', ['-p', plik, n], { env })]));
}

// Runs the steps on a fresh page and on the desktop; `zPlikami`: whether the last draw offers files.
async function porownaj(kroki, { zPlikami, otwarta }) {
  const { strona, kontekst, bledy } = await otworzStrone(chromium, serwer.adres, { ziarno });
  try {
    for (const krok of kroki) {
      await wykonajNaStronie(strona, krok, folder);
      if (otwarta !== undefined && krok === kroki[0]) {
        await otwarta(strona);  // what the page shows after the first step
      }
    }
    const pulpit = przebiegPulpitu(kroki, folder, ziarno);
    assert.equal(await wartosc(strona, klucz.okienkoDruzyn), pulpit.druzyny);
    assert.equal(await wartosc(strona, klucz.okienkoWynikow), jakNaStronie(pulpit.wyniki, pulpit.folderWynikow));
    assert.equal(await wartosc(strona, klucz.okienkoGospodarzy), gospodarzeNaStronie(pulpit.gospodarze));

    // The downloads stand under the results pane, on its tab, whichever tab the last step was on.
    await strona.click(poId(await strona.$eval('#pobieranie', (e) => e.closest('[role="tabpanel"]').getAttribute('aria-labelledby'))));
    const { nazwy, pliki: pobrane } = await pobierzWszystko(strona);
    assert.equal(await strona.isVisible('#pobieranie'), zPlikami);
    if (!zPlikami) {
      assert.equal(nazwy.length, 0);
      return { strona, pulpit };
    }
    const zip = nazwy.pop();
    assert.ok(zip.endsWith('.zip'), zip);
    const archiwum = rozpakuj(pobrane.get(zip));
    assert.deepEqual([...nazwy].sort(), [...pulpit.pliki.keys()]);
    for (const [nazwa, bajty] of pulpit.pliki) {
      assert.ok(!pobrane.has(nazwa) || bajty.equals(pobrane.get(nazwa)), `${nazwa}: the download differs from the desktop's file`);
      assert.ok(bajty.equals(archiwum.get(nazwa)), `${nazwa}: the .zip's entry differs from the desktop's file`);
    }
    assert.deepEqual([...archiwum.keys()], nazwy);
    assert.deepEqual(bledy, []);
    return { strona, pulpit };
  } finally {
    await kontekst.close();
  }
}

describe('the same panes and files as the desktop', () => {
  for (const k of kodowania) {
    it(`reads and writes ${k.nazwa}`, () =>
      porownaj(
        [
          { nacisnij: klucz.kodowanie(k.nazwa) },
          { zaznacz: [klucz.wynikoweKodowanie, true] },
          { plik: `Liga ${k.nazwa}.txt` },
          { nacisnij: klucz.losuj },
        ],
        { zPlikami: true },
      ));
  }

  it('reads an encoding typed under "inne" by one of its other names', () =>
    porownaj(
      [
        { wpisz: [klucz.innyKodWartosc, 'latin 2'] },
        { nacisnij: klucz.innyKod },
        { zaznacz: [klucz.wynikoweKodowanie, true] },
        { plik: 'Liga iso-8859-2.txt' },
        { nacisnij: klucz.losuj },
      ],
      { zPlikami: true },
    ));

  it('draws an odd league with every requirement', () =>
    porownaj(
      [
        { plik: 'Klasa A.txt' },
        { wpisz: [klucz.rundy, '3'] },
        { zaznacz: [klucz.symetrycznie, true] },
        { wpisz: [klucz.naprzemienni, '1,2'] },
        { wpisz: [klucz.startWDomu, '3'] },
        { wpisz: [klucz.pary, '4-5'] },
        { nacisnij: klucz.losuj },
      ],
      { zPlikami: true },
    ));

  it('dates every matchday: a weekend season with a break, reserve dates, a holiday and its calendars', () =>
    porownaj(
      [
        { plik: 'Klasa A.txt' },
        { zaznacz: [klucz.datyKolejek, true] },
        { wpisz: [klucz.pierwszaKolejka, '25.10.2025'] },
        { wpisz: [klucz.bezMeczow, '22.11.2025–13.03.2026'] },
        { wpisz: [klucz.dodatkoweTerminy, '5.11.2025, 18.03.2026'] },
        { wpisz: [klucz.ostatniTermin, '2026-06-14'] },
        { wpisz: [klucz.godzina, '15:30'] },
        { zaznacz: [klucz.ics, true] },
        { zaznacz: [klucz.xlsx, true] },
        { zaznacz: [klucz.wynikoweKodowanie, true] },
        { nacisnij: klucz.kodowanie('windows-1250') },
        { nacisnij: klucz.losuj },
      ],
      { zPlikami: true },
    ));

  it('dates Saturdays without holidays, then refuses a season past its last date', () =>
    porownaj(
      [
        { plik: 'Klasa A.txt' },
        { zaznacz: [klucz.datyKolejek, true] },
        { nacisnij: klucz.terminSobota },
        { zaznacz: [klucz.pomijajSwieta, true] },
        { wpisz: [klucz.pierwszaKolejka, '28.03.2026'] },
        { wpisz: [klucz.godzina, '17:30'] },
        { nacisnij: klucz.losuj },
        { wpisz: [klucz.ostatniTermin, '30.04.2026'] },
        { nacisnij: klucz.losuj },
      ],
      { zPlikami: false },
    ));

  // A season file the desktop wrote, opened on the page: the same panes, the window showing the season,
  // and "Zapisz pliki sezonu" the same files as the desktop's.
  it('opens a season file and writes its files again', async () => {
    const wylosowany = przebiegPulpitu(
      [{ plik: 'Klasa A.txt' }, { wpisz: [klucz.rundy, '3'] }, { zaznacz: [klucz.datyKolejek, true] },
        { wpisz: [klucz.pierwszaKolejka, '6.09.2025'] }, { zaznacz: [klucz.sezon, true] }, { nacisnij: klucz.losuj }],
      folder, ziarno);
    const nazwa = [...wylosowany.pliki.keys()].find((n) => n.endsWith('.ligomat'));
    fs.writeFileSync(path.join(folder, nazwa), wylosowany.pliki.get(nazwa));
    const { strona } = await porownaj(
      [{ plik: nazwa }, { zaznacz: [klucz.xlsx, true] }, { zaznacz: [klucz.ics, true] }, { nacisnij: klucz.zapiszSezon }],
      { zPlikami: true, otwarta: async (s) => {
        assert.equal(await wartosc(s, klucz.rundy), '3');
        assert.equal(await wartosc(s, klucz.pierwszaKolejka), '6.09.2025');
        assert.equal(await s.isChecked(poId(klucz.datyKolejek)), true);
      } },
    );
    assert.ok(strona);
  });

  // Changes through the season on the page as on the desktop: a kolejka and a match moved, a refusal,
  // one taken back, and the set written again with its calendars.
  it('moves a kolejka and a match, takes one back and writes the set again', () => {
    const przed = [{ plik: 'Cztery.txt' }, { zaznacz: [klucz.datyKolejek, true] },
      { wpisz: [klucz.pierwszaKolejka, '9.08.2025'] }, { zaznacz: [klucz.ics, true] }, { nacisnij: klucz.losuj }];
    const wylosowany = przebiegPulpitu(przed, folder, ziarno);
    const linie = wylosowany.wyniki.split('\n');
    const mecz = linie[linie.findIndex((l) => l.startsWith('Kolejka 3,')) + 1];
    return porownaj(
      [...przed,
        { wpisz: [klucz.przelozKolejka, '2'] }, { wpisz: [klucz.przelozTermin, '27.09.2025-28.09.2025'] },
        { nacisnij: klucz.przeloz },
        { wpisz: [klucz.przelozKolejka, '3'] }, { wpisz: [klucz.przelozMecz, mecz] },
        { wpisz: [klucz.przelozTermin, '31.02.2025'] }, { nacisnij: klucz.przeloz },
        { wpisz: [klucz.przelozTermin, '17.09.2025'] }, { nacisnij: klucz.przeloz },
        { wpisz: [klucz.cofnijNumer, '1'] }, { nacisnij: klucz.cofnijZmiane },
        { nacisnij: klucz.zapiszSezon }],
      { zPlikami: true },
    ).then(({ pulpit }) => {
      assert.ok(pulpit.wyniki.includes(`1. Kolejka 3: ${mecz} → śr. 17.09.2025`));
      assert.ok(pulpit.wyniki.includes('Nie przełożono: '));
    });
  });

  // A change that no season file holds yet: leaving the page asks first, in the browser's own prompt,
  // as the desktop's window refuses its first close; once the season file is written, it does not.
  it('asks before it is left while a change of the season is unsaved', async () => {
    const { strona, kontekst, bledy } = await otworzStrone(chromium, serwer.adres, { ziarno });
    try {
      const kroki = [{ plik: 'Cztery.txt' }, { zaznacz: [klucz.datyKolejek, true] },
        { wpisz: [klucz.pierwszaKolejka, '9.08.2025'] }, { zaznacz: [klucz.sezon, true] }, { nacisnij: klucz.losuj },
        { wpisz: [klucz.przelozKolejka, '2'] }, { wpisz: [klucz.przelozTermin, '27.09.2025-28.09.2025'] },
        { nacisnij: klucz.przeloz }];
      for (const krok of kroki) {
        await wykonajNaStronie(strona, krok, folder);
      }
      const pyta = () => strona.evaluate(() => !window.dispatchEvent(new Event('beforeunload', { cancelable: true })));
      assert.equal(await pyta(), true);
      const [pytanie] = await Promise.all([
        new Promise((odebrane) => strona.once('dialog', odebrane)),
        strona.close({ runBeforeUnload: true }),
      ]);
      assert.equal(pytanie.type(), 'beforeunload');
      await pytanie.dismiss();  // the user stays
      assert.equal(strona.isClosed(), false);
      await wykonajNaStronie(strona, { nacisnij: klucz.zapiszSezon }, folder);
      assert.equal(await pyta(), false);
      assert.deepEqual(bledy, []);
    } finally {
      await kontekst.close();
    }
  });

  // A season file past the bound of a team file (64 KiB) is read whole.
  it('opens a large season file', async () => {
    const wylosowany = przebiegPulpitu(
      [{ plik: 'Trzydzieści dwie.txt' }, { wpisz: [klucz.rundy, '4'] }, { zaznacz: [klucz.datyKolejek, true] },
        { wpisz: [klucz.pierwszaKolejka, '2.01.2027'] }, { zaznacz: [klucz.sezon, true] }, { nacisnij: klucz.losuj }],
      folder, ziarno);
    const nazwa = [...wylosowany.pliki.keys()].find((n) => n.endsWith('.ligomat'));
    assert.ok(wylosowany.pliki.get(nazwa).length > 64 * 1024, `${wylosowany.pliki.get(nazwa).length} bytes`);
    fs.writeFileSync(path.join(folder, nazwa), wylosowany.pliki.get(nazwa));
    await porownaj([{ plik: nazwa }, { nacisnij: klucz.zapiszSezon }], { zPlikami: true });
  });

  // The number a desktop draw shows, typed into the page, draws the same season: panes and files.
  it('draws again from a typed draw number what the desktop drew', () => {
    const pierwsze = przebiegPulpitu([{ plik: 'Klasa A.txt' }, { wpisz: [klucz.pary, '4-5'] }, { nacisnij: klucz.losuj }], folder, ziarno + 1);
    const numer = pierwsze.wyniki.split('\n').find((l) => l.startsWith('Numer losowania: ')).slice(17);
    return porownaj(
      [{ plik: 'Klasa A.txt' }, { wpisz: [klucz.pary, '4-5'] }, { wpisz: [klucz.numerLosowania, numer.toLowerCase()] },
        { nacisnij: klucz.losuj }],
      { zPlikami: true },
    ).then(({ pulpit }) => {
      assert.ok(pulpit.wyniki.includes(`Numer losowania: ${numer}`));
      const bezNumeru = (w) => w.split('\n').filter((l) => !l.startsWith('Zapisano ')).join('\n');
      assert.equal(bezNumeru(pulpit.wyniki), bezNumeru(pierwsze.wyniki));
    });
  });

  // The hosts' settings read on the page as on the desktop, listed in their pane, read again at the
  // press, and the season's every file drawn with them.
  it('reads a host file and draws a dated season with it', () =>
    porownaj(
      [
        { plik: 'Klasa A.txt' },
        { gospodarze: 'Klasa A_gospodarze.csv' },
        { zaznacz: [klucz.datyKolejek, true] },
        { wpisz: [klucz.pierwszaKolejka, '9.08.2025'] },
        { wpisz: [klucz.godzina, '15:00'] },
        { zaznacz: [klucz.ics, true] },
        { zaznacz: [klucz.xlsx, true] },
        { zaznacz: [klucz.sezon, true] },
        { nacisnij: klucz.losuj },
      ],
      { zPlikami: true },
    ));

  it('takes a host file into the drawn season, and writes its files again', () =>
    porownaj(
      [
        { plik: 'Klasa A.txt' },
        { zaznacz: [klucz.datyKolejek, true] },
        { wpisz: [klucz.pierwszaKolejka, '9.08.2025'] },
        { zaznacz: [klucz.sezon, true] },
        { nacisnij: klucz.losuj },
        { gospodarze: 'Klasa A_gospodarze.csv' },
        { nacisnij: klucz.zapiszSezon },
      ],
      { zPlikami: true },
    ));

  // The team file chosen after a host file of its name leaves the host file as it was: the press reads
  // both again.
  it('keeps a host file named as the team file apart from it', () =>
    porownaj([{ gospodarze: 'inne/Klasa A.txt' }, { plik: 'Klasa A.txt' }, { nacisnij: klucz.losuj }], { zPlikami: true }));

  it('refuses a host file with faults, and the draw while it has them', () =>
    porownaj([{ gospodarze: 'Gospodarze z błędem.csv' }, { plik: 'Klasa A.txt' }, { nacisnij: klucz.losuj }], { zPlikami: false }));

  // The template the page offers is the desktop's, byte for byte; read back as a workbook, it gives every
  // team a row and no setting.
  it('writes the host file\'s template, which reads back as a workbook', async () => {
    const wzor = przebiegPulpitu([{ plik: 'Klasa A.txt' }, { nacisnij: klucz.wzorGospodarzy }], folder, ziarno);
    assert.deepEqual([...wzor.pliki.keys()], ['Klasa A_gospodarze.csv', 'Klasa A_gospodarze.xlsx']);
    fs.writeFileSync(path.join(folder, 'Wzór gospodarzy.xlsx'), wzor.pliki.get('Klasa A_gospodarze.xlsx'));
    await porownaj([{ plik: 'Klasa A.txt' }, { nacisnij: klucz.wzorGospodarzy }], { zPlikami: true });
    await porownaj([{ plik: 'Klasa A.txt' }, { gospodarze: 'Wzór gospodarzy.xlsx' }], { zPlikami: false });
  });

  it('refuses a pair outside the list and then offers no file, not even the last draw\'s', () =>
    porownaj(
      [
        { plik: 'Cztery.txt' },
        { nacisnij: klucz.losuj },
        { wpisz: [klucz.pary, '1-9'] },
        { nacisnij: klucz.losuj },
      ],
      { zPlikami: false },
    ));

  it('refuses a file past the size bound, and a draw of it', () =>
    porownaj([{ plik: 'Ogromny.txt' }, { nacisnij: klucz.losuj }], { zPlikami: false }));

  it('refuses a file that does not read, with the hint, and a draw of it', () =>
    porownaj([{ plik: 'Cztery.txt' }, { plik: 'Zepsuty.txt' }, { nacisnij: klucz.losuj }], { zPlikami: false }));

  it('says at load which lines hold the same team, and refuses to draw it', () =>
    porownaj([{ plik: 'Powtórzona.txt' }, { nacisnij: klucz.losuj }], { zPlikami: false }));

  it('says at load that a list of 33 cannot be drawn, and refuses it', () =>
    porownaj([{ plik: 'Za długa.txt' }, { nacisnij: klucz.losuj }], { zPlikami: false }));

  it('says that no report is chosen, and draws nothing', () =>
    porownaj(
      [
        { plik: 'Cztery.txt' },
        { zaznacz: [klucz.wgKolejek, false] },
        { zaznacz: [klucz.wgKlubow, false] },
        { zaznacz: [klucz.tabela, false] },
        { nacisnij: klucz.losuj },
      ],
      { zPlikami: false },
    ));

  it('names the teams behind a shared head of the cross table', () =>
    porownaj([{ plik: 'Wola.txt' }, { nacisnij: klucz.losuj }], { zPlikami: true }));

  const przelaczniki = [
    { opis: 'only .csv', kroki: [{ zaznacz: [klucz.txt, false] }], zPlikami: true },
    { opis: 'only .txt', kroki: [{ zaznacz: [klucz.csv, false] }], zPlikami: true },
    { opis: 'no file', kroki: [{ zaznacz: [klucz.txt, false] }, { zaznacz: [klucz.csv, false] }], zPlikami: false },
    {
      opis: 'the cross table alone',
      kroki: [{ zaznacz: [klucz.wgKolejek, false] }, { zaznacz: [klucz.wgKlubow, false] }],
      zPlikami: true,
    },
  ];
  for (const p of przelaczniki) {
    it(`honours the switches: ${p.opis}`, () =>
      porownaj([{ plik: 'Cztery.txt' }, ...p.kroki, { nacisnij: klucz.losuj }], { zPlikami: p.zPlikami }));
  }
});

describe('a page for every organiser', () => {
  it('is used by the keyboard alone, in the window table\'s order', async () => {
    const { strona, kontekst } = await otworzStrone(chromium, serwer.adres, { ziarno });
    try {
      const kolejnosc = await strona.evaluate(() =>
        [...document.querySelectorAll('#okno input:not([type=file]), #okno button, #okno .okienko')].map((e) => e.id || e.textContent),
      );
      // Tab from the start of the page: the tab bar, then the first tab's controls in order.
      await strona.keyboard.press('Tab');
      assert.equal(await strona.evaluate(() => document.activeElement.id), '-TAB1-');
      await strona.keyboard.press('Tab');
      assert.equal(await strona.evaluate(() => document.activeElement.id), klucz.plik);
      await strona.keyboard.press('Tab');
      assert.equal(await strona.evaluate(() => document.activeElement.textContent), 'Szukaj');
      const plik = kolejnosc.indexOf(klucz.plik);
      assert.deepEqual(kolejnosc.slice(plik, plik + 4), [klucz.plik, 'Szukaj', klucz.otworzSezon, klucz.okienkoDruzyn]);

      // Listening turns on the browser's interception of the dialog; one round trip to the page makes
      // sure it is on before a key press, which reaches the page sooner than a mouse click does.
      const naWybor = strona.waitForEvent('filechooser');
      await strona.evaluate(() => document.activeElement.textContent);
      await strona.keyboard.press('Enter');
      const wybor = await naWybor;
      await wybor.setFiles(path.join(folder, 'Klasa A.txt'));
      await strona.waitForFunction((k) => document.getElementById(k).value.includes('Klasa A'), klucz.okienkoDruzyn);

      // To the tab bar and on to "Terminarz" with the arrow keys; its first control is the rounds.
      await strona.keyboard.press('Shift+Tab');
      await strona.keyboard.press('Shift+Tab');
      await strona.keyboard.press('ArrowRight');
      assert.equal(await strona.evaluate(() => document.activeElement.id), '-TAB2-');
      await strona.keyboard.press('Tab');
      assert.equal(await strona.evaluate(() => document.activeElement.id), klucz.rundy);
      await strona.keyboard.press('Control+A');
      await strona.keyboard.type('3');
      const doPrzycisku = [klucz.symetrycznie, klucz.naprzemienni, klucz.startWDomu, klucz.pary, klucz.numerLosowania,
        klucz.wgKolejek, klucz.wgKlubow, klucz.tabela, klucz.txt, klucz.csv, klucz.xlsx, klucz.ics, klucz.sezon,
        klucz.losuj];
      for (const id of doPrzycisku) {
        await strona.keyboard.press('Tab');
        assert.equal(await strona.evaluate(() => document.activeElement.id), id);
      }
      // A held Enter presses the button once.
      await strona.keyboard.down('Enter');
      await strona.keyboard.down('Enter');
      await strona.keyboard.down('Enter');
      await strona.keyboard.up('Enter');
      const wyniki = await wartosc(strona, klucz.okienkoWynikow);
      assert.equal(wyniki.split('\n').filter((l) => l === 'Kolejka 1').length, 1);

      const pulpit = przebiegPulpitu(
        [{ plik: 'Klasa A.txt' }, { wpisz: [klucz.rundy, '3'] }, { nacisnij: klucz.losuj }],
        folder,
        ziarno,
      );
      assert.equal(wyniki, jakNaStronie(pulpit.wyniki, pulpit.folderWynikow));
      // On from the button: past "Zapisz pliki sezonu" and the results pane to the first download.
      await strona.keyboard.press('Tab');
      assert.equal(await strona.evaluate(() => document.activeElement.id), klucz.zapiszSezon);
      await strona.keyboard.press('Tab');
      await strona.keyboard.press('Tab');
      const [pobrany] = await Promise.all([strona.waitForEvent('download'), strona.keyboard.press('Enter')]);
      const pierwszy = [...pulpit.pliki.keys()].find((n) => n === pobrany.suggestedFilename());
      assert.ok(pierwszy, pobrany.suggestedFilename());
      assert.ok(fs.readFileSync(await pobrany.path()).equals(pulpit.pliki.get(pierwszy)));
    } finally {
      await kontekst.close();
    }
  });

  // The host tab by the keyboard, in the table's order: the path input named by its label, its file
  // button, the template's button and the pane, each with its hint; no two controls of the page share a
  // name, so the host file's button is never taken for the team file's "Szukaj".
  it('reaches the host tab\'s controls in order, each named and hinted', async () => {
    const { strona, kontekst } = await otworzStrone(chromium, serwer.adres, { ziarno });
    try {
      await strona.click(poId('-TAB5-'));
      const kolejne = [];
      for (let i = 0; i < 4; ++i) {
        await strona.keyboard.press('Tab');
        kolejne.push(await strona.evaluate(() => document.activeElement.id));
      }
      assert.deepEqual(kolejne, [klucz.plikGospodarzy, klucz.wybierzGospodarzy, klucz.wzorGospodarzy, klucz.okienkoGospodarzy]);
      assert.equal(await strona.getByRole('textbox', { name: 'plik gospodarzy', exact: true }).getAttribute('id'), klucz.plikGospodarzy);
      assert.equal(await strona.getByRole('button', { name: 'Wybierz plik gospodarzy…', exact: true }).getAttribute('id'), klucz.wybierzGospodarzy);
      assert.equal(await strona.getByRole('button', { name: 'Zapisz wzór pliku gospodarzy', exact: true }).getAttribute('id'), klucz.wzorGospodarzy);
      assert.equal(await strona.getByRole('textbox', { name: 'Gospodarze drużyn', exact: true }).getAttribute('id'), klucz.okienkoGospodarzy);
      const podpowiedzi = await strona.evaluate((k) => k.map((id) => document.getElementById(id).title), [
        klucz.plikGospodarzy,
        klucz.wybierzGospodarzy,
        klucz.wzorGospodarzy,
        klucz.okienkoGospodarzy,
      ]);
      assert.deepEqual(podpowiedzi, [
        'Tabela od klubów: wiersz na drużynę i kolumny Drużyna, Dzień (sobota albo niedziela), Godzina, Boisko; puste pole bierze termin i godzinę z kalendarza.',
        'Wskaż plik gospodarzy: skoroszyt .xlsx albo tabelę .csv lub .txt.',
        'Wzór do rozesłania klubom: skoroszyt .xlsx i tabela .csv z nazwami drużyn, do uzupełnienia dnia, godziny i boiska.',
        'Ustawienia gospodarzy wczytane z pliku albo to, co trzeba w nim poprawić.',
      ]);
      const przyciski = await strona.evaluate(() => [...document.querySelectorAll('#okno button')].map((b) => b.textContent));
      assert.deepEqual(przyciski.filter((n, i) => przyciski.indexOf(n) !== i), []);
      // The file dialog offers host files.
      assert.equal(await strona.$eval(poId(klucz.wybierzGospodarzy), (b) => b.nextElementSibling.accept), '.xlsx,.csv,.txt');
    } finally {
      await kontekst.close();
    }
  });

  // The page has no folder: the result formats' frame says where its files are offered, where the
  // desktop names the folder it saves into.
  it('titles the result files\' frame as the page offers them', async () => {
    const { strona, kontekst } = await otworzStrone(chromium, serwer.adres, { ziarno });
    try {
      const ramka = await strona.$eval(poId(klucz.txt), (e) => e.closest('fieldset').querySelector('legend').textContent);
      assert.equal(ramka, 'Rezultat do pobrania pod okienkiem wyników');
      const tekst = await strona.evaluate(() =>
        [...document.querySelectorAll('[role=tabpanel]')].map((p) => p.textContent).join('\n'));
      assert.doesNotMatch(tekst, /podfolder|Terminarze/);
    } finally {
      await kontekst.close();
    }
  });

  it('keeps each pane within its bound, dropping whole lines from the top under a note', async () => {
    const granica = 700;
    const uwaga = 'Wcześniejsze linie zostały usunięte z tego okienka; pliki wynikowe pozostają bez zmian.';
    // The desktop's full pane cut as the bound says: the longest tail of whole lines that fits under
    // the note, and at least the last line.
    const przyciete = (tekst) => {
      if (tekst.length <= granica) {
        return tekst;
      }
      const linie = tekst.split('\n');
      while (linie.length > 1 && [uwaga, ...linie].join('\n').length > granica) {
        linie.shift();
      }
      return [uwaga, ...linie].join('\n');
    };
    const { strona, kontekst } = await otworzStrone(chromium, serwer.adres, { ziarno, granica });
    try {
      const wszystkie = [{ plik: 'Cztery.txt' }, { nacisnij: klucz.losuj }, { plik: 'Cztery.txt' }];
      wszystkie.push({ nacisnij: klucz.losuj }, { nacisnij: klucz.losuj }, { nacisnij: klucz.losuj });
      const kroki = [];
      for (const krok of wszystkie) {
        kroki.push(krok);
        await wykonajNaStronie(strona, krok, folder);
        const pulpit = przebiegPulpitu(kroki, folder, ziarno);
        assert.equal(await wartosc(strona, klucz.okienkoWynikow), przyciete(jakNaStronie(pulpit.wyniki, pulpit.folderWynikow)));
      }
      // One draw alone is past the bound (cut inside its block), the later ones drop whole blocks;
      // the teams pane stays below the bound and whole.
      assert.ok((await wartosc(strona, klucz.okienkoWynikow)).startsWith(uwaga + '\n'));
      assert.equal(await wartosc(strona, klucz.okienkoDruzyn), przebiegPulpitu(kroki, folder, ziarno).druzyny);
    } finally {
      await kontekst.close();
    }
  });

  // The results pane after a draw of 32 teams over 4 rounds: thousands of lines, of which the
  // document holds those in view and a screen around them, each the text's own line at its place,
  // wherever the pane is scrolled to; the whole text is the pane's value.
  it('holds in the document only the pane\'s lines in view, wherever it scrolls', async () => {
    const { strona, kontekst } = await otworzStrone(chromium, serwer.adres, { ziarno });
    try {
      const kroki = [{ plik: 'Trzydzieści dwie.txt' }, { wpisz: [klucz.rundy, '4'] }, { nacisnij: klucz.losuj }];
      for (const krok of kroki) {
        await wykonajNaStronie(strona, krok, folder);
      }
      const pulpit = przebiegPulpitu(kroki, folder, ziarno);
      const tekst = await wartosc(strona, klucz.okienkoWynikow);
      assert.equal(tekst, jakNaStronie(pulpit.wyniki, pulpit.folderWynikow));
      const linie = tekst.split('\n');
      assert.ok(linie.length > 2000, `${linie.length} lines`);
      // At the end, as after every append; then the top, a place between, and the end again.
      for (const gdzie of [null, 0, 0.37, 1]) {
        const widok = await strona.$eval(poId(klucz.okienkoWynikow), async (pole, g) => {
          if (g !== null) {
            pole.scrollTop = g * (pole.scrollHeight - pole.clientHeight);
            await new Promise((dalej) => requestAnimationFrame(() => requestAnimationFrame(dalej)));
          }
          const wiersze = [...pole.querySelectorAll('.linia')];
          const wysokosc = wiersze[0].getBoundingClientRect().height;
          const calosc = pole.querySelector('.rozporka').getBoundingClientRect(); // of the whole text
          const poczatek = calosc.top;
          const okno = pole.getBoundingClientRect();
          // A line in the middle of the view, at the place its number stands for.
          const srodek = okno.top + pole.clientHeight / 2;
          const k = wiersze.findIndex((w) => { const r = w.getBoundingClientRect(); return r.top <= srodek && srodek < r.bottom; });
          return {
            wierszy: wiersze.length,
            ekran: Math.ceil(pole.clientHeight / wysokosc),
            od: Math.round((wiersze[k].getBoundingClientRect().top - poczatek) / wysokosc) - k,
            teksty: wiersze.map((w) => w.textContent),
            // The lines in the document cover the view.
            pokryty:
              wiersze[0].getBoundingClientRect().top <= Math.max(okno.top, calosc.top) &&
              wiersze.at(-1).getBoundingClientRect().bottom >= Math.min(okno.top + pole.clientHeight, calosc.bottom),
            dokumentu: pole.textContent.length,
          };
        }, gdzie);
        assert.ok(widok.wierszy <= 4 * widok.ekran, `${gdzie}: ${widok.wierszy} lines in the document, ${widok.ekran} on screen`);
        assert.ok(widok.dokumentu < tekst.length / 10, `${gdzie}: ${widok.dokumentu} characters in the document`);
        assert.ok(widok.pokryty, `${gdzie}: the view is covered`);
        // The lines in the document are the text's, from the line their place stands for.
        const { od } = widok;
        assert.deepEqual(widok.teksty, linie.slice(od, od + widok.wierszy), `${gdzie}`);
        if (gdzie === 0) {
          assert.equal(od, 0);
        }
        if (gdzie === null || gdzie === 1) {
          assert.equal(od + widok.wierszy, linie.length);
        }
      }
    } finally {
      await kontekst.close();
    }
  });

  // What the document does not hold is still copied: Ctrl+A and Ctrl+C copy the pane's whole text; a
  // selection is copied from the lines themselves, also one started above and scrolled past, whose
  // start stays in the document while it lasts.
  it('copies the pane\'s whole text and any selection, as the desktop\'s pane does', async () => {
    const { strona, kontekst } = await otworzStrone(chromium, serwer.adres, { ziarno });
    try {
      for (const krok of [{ plik: 'Trzydzieści dwie.txt' }, { wpisz: [klucz.rundy, '4'] }, { nacisnij: klucz.losuj }]) {
        await wykonajNaStronie(strona, krok, folder);
      }
      const tekst = await wartosc(strona, klucz.okienkoWynikow);
      const linie = tekst.split('\n');
      await strona.evaluate(() => {
        window.skopiowane = [];
        window.addEventListener('copy', (z) => window.skopiowane.push(z.clipboardData.getData('text/plain')));
      });
      const skopiowane = () => strona.evaluate(() => window.skopiowane.splice(0));
      await strona.focus(poId(klucz.okienkoWynikow));
      await strona.keyboard.press('Control+A');
      await strona.keyboard.press('Control+C');
      assert.deepEqual(await skopiowane(), [tekst]);

      // From the 3rd character of the band's 2nd line to the 5th of its 4th, in the middle of the text.
      const wyniki = await strona.$eval(poId(klucz.okienkoWynikow), async (pole) => {
        pole.scrollTop = (pole.scrollHeight - pole.clientHeight) / 2;
        await new Promise((dalej) => requestAnimationFrame(() => requestAnimationFrame(dalej)));
        const wiersze = [...pole.querySelectorAll('.linia')];
        const niepuste = wiersze.findIndex((w, i) => i > 0 && w.textContent.length > 5 && wiersze[i + 2].textContent.length > 5);
        const zakres = document.createRange();
        zakres.setStart(wiersze[niepuste].firstChild, 2);
        zakres.setEnd(wiersze[niepuste + 2].firstChild, 5);
        getSelection().removeAllRanges();
        getSelection().addRange(zakres);
        return { poczatek: wiersze[niepuste].textContent, dalej: wiersze[niepuste + 2].textContent };
      });
      await strona.keyboard.press('Control+C');
      const od = linie.findIndex((l, i) => l === wyniki.poczatek && linie[i + 2] === wyniki.dalej);
      assert.ok(od >= 0);
      assert.deepEqual(await skopiowane(), [[linie[od].slice(2), linie[od + 1], linie[od + 2].slice(0, 5)].join('\n')]);

      // Started there and extended three screens further down, past what the document held before.
      const koniec = await strona.$eval(poId(klucz.okienkoWynikow), async (pole) => {
        const wysokosc = pole.querySelector('.linia').getBoundingClientRect().height;
        const przed = pole.scrollTop;
        pole.scrollTop = przed + 3 * pole.clientHeight;
        await new Promise((dalej) => requestAnimationFrame(() => requestAnimationFrame(dalej)));
        // A line now in view, in the lines the document holds.
        const gora = pole.getBoundingClientRect().top;
        const poczatek = pole.querySelector('.rozporka').getBoundingClientRect().top;
        const wiersz = [...pole.querySelectorAll('.linia')].find((w) => w.getBoundingClientRect().top >= gora && w.textContent.length > 0);
        getSelection().extend(wiersz.firstChild, 1);
        return { tekst: wiersz.textContent, przesuniecie: Math.round((wiersz.getBoundingClientRect().top - poczatek) / wysokosc) };
      });
      await strona.keyboard.press('Control+C');
      assert.equal(linie[koniec.przesuniecie], koniec.tekst);
      assert.deepEqual(await skopiowane(), [[linie[od].slice(2), ...linie.slice(od + 1, koniec.przesuniecie), linie[koniec.przesuniecie].slice(0, 1)].join('\n')]);
    } finally {
      await kontekst.close();
    }
  });

  // The core's thread, held at will for this test (a channel the test's copy of the thread listens
  // to), so that an event stays unanswered as long as a long press would: the page shows that it
  // works after a tenth of a second, the pressed button takes no second press, and the printout
  // waits for the layout in hand. Released, everything comes as it would have.
  const trzymanyRdzen = async (kontekst) => {
    const przed = `'use strict';
      {
        let opis;
        for (let o = self; opis === undefined; o = Object.getPrototypeOf(o)) {
          opis = Object.getOwnPropertyDescriptor(o, 'onmessage');
        }
        const kanal = new BroadcastChannel('trzymany-rdzen');
        let trzymane = null; // kinds of message held, or none
        const czekajace = [];
        let obsluga = null;
        kanal.onmessage = ({ data }) => {
          trzymane = data.rodzaje;
          if (trzymane === null) {
            czekajace.splice(0).forEach((z) => obsluga(z));
          }
          kanal.postMessage('tak');
        };
        Object.defineProperty(self, 'onmessage', {
          set(f) {
            obsluga = f;
            opis.set.call(self, (z) => (trzymane?.includes(z.data.rodzaj) || czekajace.length > 0 ? czekajace.push(z) : f(z)));
          },
        });
      }
`;
    await kontekst.route('**/watek_rdzenia.js', async (trasa) => {
      const odpowiedz = await trasa.fetch();
      await trasa.fulfill({ response: odpowiedz, body: przed + (await odpowiedz.text()) });
    });
  };
  const trzymaj = (strona, rodzaje) =>
    strona.evaluate(
      (r) =>
        new Promise((dalej) => {
          const kanal = new BroadcastChannel('trzymany-rdzen');
          kanal.onmessage = () => {
            kanal.close();
            dalej();
          };
          kanal.postMessage({ rodzaje: r });
        }),
      rodzaje,
    );

  it('shows that it works while the core is busy, and takes a busy button\'s press once', async () => {
    const { strona, kontekst, bledy } = await otworzStrone(chromium, serwer.adres, { ziarno, kontekstowi: trzymanyRdzen });
    try {
      await wykonajNaStronie(strona, { plik: 'Cztery.txt' }, folder);
      await strona.click(poId('-TAB2-'));
      const przycisk = poId(klucz.losuj);
      const okienko = poId(klucz.okienkoWynikow);
      const stan = () =>
        strona.evaluate(([p, o]) => ({
          znak: document.getElementById('postep').hidden ? null : document.getElementById('postep').textContent,
          rola: document.getElementById('postep').getAttribute('role'),
          przycisk: [document.querySelector(p).getAttribute('aria-busy'), document.querySelector(p).getAttribute('aria-disabled')],
          okienko: document.querySelector(o).getAttribute('aria-busy'),
        }), [przycisk, okienko]);
      assert.deepEqual(await stan(), { znak: null, rola: 'status', przycisk: [null, null], okienko: null });

      await trzymaj(strona, ['zdarzenie']);
      await strona.click(przycisk);
      await strona.waitForSelector('#postep:not([hidden])');
      assert.deepEqual(await stan(), { znak: 'Losuję…', rola: 'status', przycisk: ['true', 'true'], okienko: 'true' });
      await strona.click(przycisk, { force: true }); // taken once: the button is busy
      await trzymaj(strona, null);
      await czekajNaSpokoj(strona);
      assert.deepEqual(await stan(), { znak: null, rola: 'status', przycisk: [null, null], okienko: null });
      const pulpit = przebiegPulpitu([{ plik: 'Cztery.txt' }, { nacisnij: klucz.losuj }], folder, ziarno);
      assert.equal(await wartosc(strona, klucz.okienkoWynikow), jakNaStronie(pulpit.wyniki, pulpit.folderWynikow));
      assert.deepEqual(bledy, []);
    } finally {
      await kontekst.close();
    }
  });

  for (const [opis, drukuj] of [
    ['its print button', (s) => s.click('#pobieranie button')],
    ['Ctrl+P', (s) => s.keyboard.press('Control+P')],
  ]) {
    it(`prints by ${opis} the last draw once the core has laid it out`, async () => {
      const { strona, kontekst } = await otworzStrone(chromium, serwer.adres, { ziarno, kontekstowi: trzymanyRdzen });
      try {
        await strona.evaluate(() => {
          window.wydrukowane = [];
          window.print = () => window.wydrukowane.push([...document.querySelectorAll('#wydruk .glowa-wydruku')].map((g) => g.textContent));
        });
        await wykonajNaStronie(strona, { plik: 'Cztery.txt' }, folder);
        await wykonajNaStronie(strona, { nacisnij: klucz.losuj }, folder);
        await wykonajNaStronie(strona, { wpisz: [klucz.rundy, '4'] }, folder);
        await trzymaj(strona, ['wydruk']);
        await strona.click(poId(klucz.losuj));
        await strona.waitForFunction((k) => document.getElementById(k).value.includes('Kolejka 12'), klucz.okienkoWynikow);
        await strona.focus(poId(klucz.okienkoWynikow));
        await drukuj(strona);
        // The printout of the first draw (6 matchdays) would print now; this one waits.
        assert.deepEqual(await strona.evaluate(() => window.wydrukowane), []);
        await trzymaj(strona, null);
        await czekajNaSpokoj(strona);
        // Printed once, with the last draw's pages.
        const wydrukowane = await strona.evaluate(() => window.wydrukowane);
        assert.equal(wydrukowane.length, 1);
        assert.ok(wydrukowane[0].length > 0);
        const strony = await strona.evaluate(() => [...document.querySelectorAll('#wydruk pre')].map((p) => p.textContent).join('\n'));
        assert.ok(strony.includes('Kolejka 12'), 'the last draw is printed');
      } finally {
        await kontekst.close();
      }
    });
  }

  for (const [szerokosc, wysokosc] of [
    [1366, 768],
    [390, 844],
  ]) {
    it(`fits a screen of ${szerokosc}×${wysokosc}, panes scrolling`, async () => {
      const { strona, kontekst } = await otworzStrone(chromium, serwer.adres, { ziarno, szerokosc, wysokosc });
      try {
        await wykonajNaStronie(strona, { plik: 'Szeroka.txt' }, folder);
        await wykonajNaStronie(strona, { gospodarze: 'Szeroka_gospodarze.csv' }, folder);
        await wykonajNaStronie(strona, { nacisnij: klucz.losuj }, folder);
        for (const zakladka of ['-TAB1-', '-TAB2-', '-TAB4-', '-TAB5-', '-TAB3-']) {
          await strona.click(poId(zakladka));
          await strona.screenshot({ path: path.join(zrzuty, `strona_${szerokosc}x${wysokosc}${zakladka}.png`) });
          const miara = await strona.evaluate(() => {
            const panel = document.querySelector('[role=tabpanel]:not([hidden])');
            const wystajace = [...document.querySelectorAll('#okno input:not([type=file]), #okno button, #okno label, #okno .okienko, #okno a')]
              .filter((e) => e.offsetParent !== null && panel.contains(e) || e.getAttribute('role') === 'tab')
              .filter((e) => {
                const r = e.getBoundingClientRect();
                return r.left < 0 || r.right > document.documentElement.clientWidth + 0.5;
              })
              .map((e) => e.id || e.textContent);
            return {
              szerokosc: document.documentElement.scrollWidth - document.documentElement.clientWidth,
              wysokosc: document.documentElement.scrollHeight - document.documentElement.clientHeight,
              wystajace,
            };
          });
          assert.equal(miara.szerokosc, 0, `${zakladka}: the page scrolls sideways`);
          assert.deepEqual(miara.wystajace, [], `${zakladka}: controls cut at the edge`);
          if (szerokosc >= 1366) {
            assert.equal(miara.wysokosc, 0, `${zakladka}: the page is taller than the screen`);
          }
        }
        // The reports are wider than a phone: the pane scrolls them instead of wrapping them.
        // The cross table of 20 clubs is wider than a phone: the pane scrolls it, lines unbroken.
        await strona.click(poId('-TAB2-'));
        const pole = await strona.$eval(poId(klucz.okienkoWynikow), (e) => ({
          przewijane: getComputedStyle(e).overflow,
          szersze: e.scrollWidth > e.clientWidth,
          wyzsze: e.scrollHeight > e.clientHeight,
        }));
        assert.deepEqual(pole, { przewijane: 'auto', szersze: szerokosc < 700, wyzsze: true });
      } finally {
        await kontekst.close();
      }
    });
  }

  it('passes axe-core with no serious or critical finding on any tab', async () => {
    const axe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
    // axe is injected as an inline script, which the page's own policy rightly forbids.
    const kontekst = await nowyKontekst(chromium, { viewport: { width: 1366, height: 768 }, bypassCSP: true });
    try {
      const strona = await kontekst.newPage();
      await strona.goto(`${serwer.adres}?ziarno=${ziarno}`);
      await strona.waitForSelector('html[data-gotowa="tak"]', { state: 'attached' });
      await wykonajNaStronie(strona, { plik: 'Cztery.txt' }, folder);
      await wykonajNaStronie(strona, { nacisnij: klucz.losuj }, folder);
      await strona.addScriptTag({ path: axe });
      await wykonajNaStronie(strona, { gospodarze: 'Klasa A_gospodarze.csv' }, folder);
      for (const zakladka of ['-TAB1-', '-TAB2-', '-TAB5-', '-TAB3-']) {
        await strona.click(poId(zakladka));
        const wynik = await strona.evaluate(() => window.axe.run(document));
        const powazne = wynik.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
        assert.deepEqual(
          powazne.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`),
          [],
          zakladka,
        );
      }
    } finally {
      await kontekst.close();
    }
  });

  // As the desktop prints by default: the last draw alone, each report from a new A4 page under the
  // league and its name, pages numbered, a team that runs on to a page under its name, the table's
  // head row on each of its pages, no refusal and none of the page's own sentences; in a fixed-width
  // font, every page's lines within it, and the PDF as many pages as the printout.
  it('prints the last draw page by page, as the desktop does', async () => {
    const { strona, kontekst } = await otworzStrone(chromium, serwer.adres, { ziarno });
    try {
      await wykonajNaStronie(strona, { plik: 'Trzydzieści dwie.txt' }, folder);
      await wykonajNaStronie(strona, { wpisz: [klucz.rundy, '-1'] }, folder);
      const przed = (await wartosc(strona, klucz.okienkoWynikow)).split('\n').length;
      await wykonajNaStronie(strona, { nacisnij: klucz.losuj }, folder);
      const odmowa = (await wartosc(strona, klucz.okienkoWynikow)).split('\n').slice(przed).filter((l) => l !== '');
      assert.ok(odmowa.length > 0);
      await wykonajNaStronie(strona, { wpisz: [klucz.rundy, '2'] }, folder);
      await wykonajNaStronie(strona, { nacisnij: klucz.losuj }, folder);
      await strona.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
      // While it prints, the page's title, which names the PDF, is the league's.
      assert.equal(await strona.title(), 'Trzydzieści dwie');
      await strona.emulateMedia({ media: 'print' });
      const wydruk = await strona.evaluate(() => ({
        widoczne: [...document.body.children].filter((e) => getComputedStyle(e).display !== 'none').map((e) => e.id),
        strony: [...document.querySelectorAll('#wydruk > .strona-wydruku')].map((s) => {
          const linie = s.querySelector('pre');
          return {
            glowa: [...s.querySelector('.glowa-wydruku').children].map((e) => e.textContent),
            stopka: s.querySelector('.stopka-wydruku').textContent,
            linie: linie.textContent.split('\n'),
            czcionka: getComputedStyle(linie).fontFamily,
            miesci: linie.scrollHeight <= linie.clientHeight,
          };
        }),
      }));
      assert.deepEqual(wydruk.widoczne, ['wydruk']);
      const n = wydruk.strony.length;
      assert.ok(n > 3);
      const tytuly = [];
      let ciagow = 0;
      for (const [i, s] of wydruk.strony.entries()) {
        assert.equal(s.glowa[0], 'Trzydzieści dwie');
        assert.equal(s.stopka, `strona ${i + 1} z ${n}`);
        assert.match(s.czcionka, /Courier New/);
        assert.ok(s.miesci, `strona ${i + 1}`);
        if (tytuly.at(-1) !== s.glowa[1]) {
          tytuly.push(s.glowa[1]);
        }
        for (const linia of s.linie) {
          assert.ok(!odmowa.includes(linia), linia);
          assert.ok(!linia.includes('Gotowe do pobrania'), linia);
        }
        if (s.glowa[1] === 'Terminarz wg drużyn' && s.linie[0] !== '') {
          assert.match(s.linie[0], /^Klub \d+ Bytom \(cd\.\)$/);
          ++ciagow;
        }
        if (s.glowa[1] === 'Tabela kolejek') {
          assert.equal(s.linie[0], wydruk.strony.at(-1).linie[0]);
        }
      }
      assert.deepEqual(tytuly, ['Terminarz wg kolejek', 'Terminarz wg drużyn', 'Tabela kolejek']);
      assert.equal(ciagow, 32);

      const plik = path.join(zrzuty, 'wydruk.pdf');
      await strona.pdf({ path: plik, preferCSSPageSize: true });
      // Printing ends with the page's own title again.
      assert.equal(await strona.title(), 'Ligomat');
      const strony = execFileSync('pdftotext', ['-layout', '-enc', 'UTF-8', plik, '-'], { encoding: 'utf8' }).split('\f');
      strony.pop(); // after the last page's form feed
      assert.equal(strony.length, n);
      for (const [i, tekst] of strony.entries()) {
        assert.match(tekst, new RegExp(`strona ${i + 1} z ${n}\\s*$`));
        assert.ok(tekst.trimStart().startsWith('Trzydzieści dwie'), `strona ${i + 1}`);
        assert.ok(!tekst.includes('Gotowe do pobrania'));
      }
    } finally {
      await kontekst.close();
    }
  });

  it('takes a team file dropped on the page', async () => {
    const { strona, kontekst } = await otworzStrone(chromium, serwer.adres, { ziarno });
    try {
      const bajty = [...fs.readFileSync(path.join(folder, 'Cztery.txt'))];
      await strona.evaluate((b) => {
        const przenoszone = new DataTransfer();
        przenoszone.items.add(new File([new Uint8Array(b)], 'Cztery.txt', { type: 'text/plain' }));
        document.getElementById('okno').dispatchEvent(new DragEvent('drop', { dataTransfer: przenoszone, bubbles: true, cancelable: true }));
      }, bajty);
      await strona.waitForFunction((k) => document.getElementById(k).value !== '', klucz.okienkoDruzyn);
      assert.equal(await wartosc(strona, klucz.plik), 'Cztery.txt');
      assert.equal(await wartosc(strona, klucz.okienkoDruzyn), przebiegPulpitu([{ plik: 'Cztery.txt' }], folder, ziarno).druzyny);
    } finally {
      await kontekst.close();
    }
  });

  it('opens the help page and the home page in new tabs', async () => {
    const { strona, kontekst } = await otworzStrone(chromium, serwer.adres, { ziarno });
    try {
      // The home page is out on the internet, which a test does not reach: its request is noted.
      const zewnetrzne = [];
      await kontekst.route('https://**', (trasa) => {
        zewnetrzne.push(trasa.request().url());
        return trasa.abort();
      });
      await strona.click(poId('-TAB3-'));
      const [pomoc] = await Promise.all([kontekst.waitForEvent('page'), strona.click(poId(klucz.pomoc))]);
      await pomoc.waitForLoadState();
      assert.equal(pomoc.url(), `${serwer.adres}pomoc.html`);
      assert.equal(await pomoc.title(), 'Ligomat — pomoc');
      const czesci = await pomoc.evaluate(() => ({
        pulpit: [...document.querySelectorAll('.pulpit')].map((e) => getComputedStyle(e).display),
        strona: [...document.querySelectorAll('.strona')].map((e) => getComputedStyle(e).display),
      }));
      assert.ok(czesci.pulpit.length > 0 && czesci.pulpit.every((d) => d === 'none'));
      assert.ok(czesci.strona.length > 0 && czesci.strona.every((d) => d !== 'none'));
      const [www] = await Promise.all([kontekst.waitForEvent('page'), strona.click(poId(klucz.stronaWww))]);
      await www.waitForLoadState();
      assert.deepEqual(zewnetrzne, ['https://www.ligomat.pl/']);
    } finally {
      await kontekst.close();
    }
  });
});

// The service worker's file list, in its order, and its cache's version.
const praca = 'praca_bez_sieci.js';
const szablonPracy = fileURLToPath(new URL('../../ui/strona/praca_bez_sieci.js.in', import.meta.url));
function listaPracy(folderWitryny) {
  const tekst = fs.readFileSync(path.join(folderWitryny, praca), 'utf8');
  return {
    pliki: [...tekst.matchAll(/^ {2}'([^']+)',$/gm)].map((m) => m[1]),
    wersja: tekst.match(/^const schowek = przedrostek \+ '([0-9a-f]+)';$/m)[1],
  };
}
// The names of the caches the page's origin holds, each with the paths it keeps.
const schowki = (strona) =>
  strona.evaluate(async () => {
    const wynik = {};
    for (const nazwa of await caches.keys()) {
      wynik[nazwa] = (await (await caches.open(nazwa)).keys()).map((z) => new URL(z.url).pathname).sort();
    }
    return wynik;
  });

describe('the site as it is hosted', () => {
  it('draws on the browser\'s own randomness, holds no test hook and asks for nothing after it loads', async () => {
    const produkcyjny = await serwuj(witrynaProdukcyjna);
    const { strona, kontekst, bledy } = await otworzStrone(chromium, produkcyjny.adres);
    try {
      // Loaded: the page ready, and its service worker holding the site's files, which it fetched
      // meanwhile. From then on, nothing of the page's nor of its worker's reaches the server.
      await czekajNaPraceBezSieci(strona);
      const zadania = [];
      kontekst.on('request', (z) => zadania.push(z.url()));
      const poWczytaniu = produkcyjny.zadania.length;
      assert.equal(await strona.evaluate(() => typeof window.LigomatModul), 'function');
      assert.doesNotMatch(fs.readFileSync(path.join(witrynaProdukcyjna, 'ligomat.js'), 'utf8'), /utworzStroneTestowa|zmierzLosowanie/);
      await wykonajNaStronie(strona, { plik: 'Klasa A.txt' }, folder);
      await wykonajNaStronie(strona, { nacisnij: klucz.losuj }, folder);
      const wyniki = await wartosc(strona, klucz.okienkoWynikow);
      assert.match(wyniki, /Gotowe do pobrania pod okienkiem wyników: 6 plików\.$/);
      assert.equal((await pobierzWszystko(strona)).pliki.size, 7);
      assert.deepEqual(zadania.filter((z) => !z.startsWith('blob:')), []);
      assert.deepEqual(produkcyjny.zadania.slice(poWczytaniu), []);
      const wlasne = ['/', ...fs.readdirSync(witrynaProdukcyjna).map((plik) => `/${plik}`)];
      assert.deepEqual(produkcyjny.zadania.filter((z) => !wlasne.includes(z)), []);
      assert.deepEqual(bledy, []);
    } finally {
      await kontekst.close();
      await produkcyjny.zamknij();
    }
  });

  // Once loaded, the page and the help page it links open with no network, from the cache the
  // service worker filled with every file of the site, under a name that carries its address and a
  // hash of the files' bytes.
  it('works offline once loaded: a reload, a draw, its files and the help page', async () => {
    const produkcyjny = await serwuj(witrynaProdukcyjna);
    const { strona, kontekst, bledy } = await otworzStrone(chromium, produkcyjny.adres);
    try {
      await czekajNaPraceBezSieci(strona);
      const { pliki, wersja } = listaPracy(witrynaProdukcyjna);
      assert.deepEqual([...pliki].sort(), fs.readdirSync(witrynaProdukcyjna).filter((p) => p !== praca).sort());
      const skrot = (bajty) => createHash('sha256').update(bajty).digest('hex');
      const skroty = pliki.map((p) => `${p} ${skrot(fs.readFileSync(path.join(witrynaProdukcyjna, p)))}\n`).join('');
      assert.equal(wersja, skrot(`${skroty}${skrot(fs.readFileSync(szablonPracy))}\n`).slice(0, 16));
      assert.deepEqual(await schowki(strona), {
        [`ligomat ${produkcyjny.adres} ${wersja}`]: ['/', ...pliki.map((p) => `/${p}`)].sort(),
      });

      await kontekst.setOffline(true);
      const wSieci = produkcyjny.zadania.length;
      // Every request but the icon a browser guesses for the help page, which names none: the site has
      // no /favicon.ico, online or not.
      const nieudane = [];
      kontekst.on('requestfailed', (z) => {
        if (new URL(z.url()).pathname !== '/favicon.ico') {
          nieudane.push(`${z.url()}: ${z.failure().errorText}`);
        }
      });
      await strona.click(poId('-TAB3-'));
      const [pomoc] = await Promise.all([kontekst.waitForEvent('page'), strona.click(poId(klucz.pomoc))]);
      await pomoc.waitForLoadState();
      assert.equal(pomoc.url(), `${produkcyjny.adres}pomoc.html`);
      assert.equal(await pomoc.title(), 'Ligomat — pomoc');
      await pomoc.close();

      await strona.reload();
      await strona.waitForSelector('html[data-gotowa="tak"]', { state: 'attached' });
      await wykonajNaStronie(strona, { plik: 'Klasa A.txt' }, folder);
      await wykonajNaStronie(strona, { nacisnij: klucz.losuj }, folder);
      assert.equal((await pobierzWszystko(strona)).pliki.size, 7);
      assert.deepEqual(nieudane, []);
      assert.deepEqual(produkcyjny.zadania.slice(wSieci), []);
      assert.deepEqual(bledy, []);
    } finally {
      await kontekst.close();
      await produkcyjny.zamknij();
    }
  });

  // What a browser asks of a page it offers to install: Chromium's own check, in a profile of its own
  // (it installs nothing from a private window).
  it('can be installed', async () => {
    const produkcyjny = await serwuj(witrynaProdukcyjna);
    const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'ligomat-profil-'));
    const kontekst = await chromium.browserType().launchPersistentContext(profil, { executablePath: programChromium });
    try {
      const strona = await kontekst.newPage();
      await strona.goto(produkcyjny.adres);
      await czekajNaPraceBezSieci(strona);
      const cdp = await kontekst.newCDPSession(strona);
      assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    } finally {
      await kontekst.close();
      await produkcyjny.zamknij();
      fs.rmSync(profil, { recursive: true, force: true });
    }
  });

  // A new deployment, here one file changed and the site's worker written again by the build's own
  // step, fills a cache of its own. Open pages keep the version they started with, whole; the first
  // visit after the last of them closed gets the new one, and the old cache is gone, while a cache
  // of anything else on the same origin stays.
  it('takes a new deployment in a new cache and deletes the old one', async () => {
    const wdrozona = fs.mkdtempSync(path.join(os.tmpdir(), 'ligomat-witryna-'));
    fs.cpSync(witrynaProdukcyjna, wdrozona, { recursive: true });
    const hostowana = await serwuj(wdrozona);
    const kontekst = await nowyKontekst(chromium);
    try {
      const otworz = async () => {
        const strona = await kontekst.newPage();
        await strona.goto(hostowana.adres);
        await strona.waitForSelector('html[data-gotowa="tak"]', { state: 'attached' });
        return strona;
      };
      const styl = (strona) => strona.evaluate(async () => (await fetch('strona.css')).text());
      const pierwsza = await otworz();
      await czekajNaPraceBezSieci(pierwsza);
      await pierwsza.evaluate(() => caches.open('inna strona'));
      const stara = `ligomat ${hostowana.adres} ${listaPracy(wdrozona).wersja}`;

      const dopisek = '\n/* nowe wydanie */\n';
      fs.appendFileSync(path.join(wdrozona, 'strona.css'), dopisek);
      execFileSync(process.env.LIGOMAT_CMAKE, [
        `-DFOLDER=${wdrozona}`,
        `-DPLIKI=${listaPracy(wdrozona).pliki.join(';')}`,
        `-DZRODLO=${szablonPracy}`,
        `-DCEL=${path.join(wdrozona, praca)}`,
        '-P',
        fileURLToPath(new URL('../../cmake/praca_bez_sieci.cmake', import.meta.url)),
      ]);
      const nowa = `ligomat ${hostowana.adres} ${listaPracy(wdrozona).wersja}`;
      assert.notEqual(nowa, stara);

      const druga = await otworz();
      const stan = await druga.evaluate(async () => {
        const rejestracja = await navigator.serviceWorker.getRegistration();
        await rejestracja.update();
        const nowy = rejestracja.installing ?? rejestracja.waiting;
        while (nowy.state === 'installing') {
          await new Promise((dalej) => nowy.addEventListener('statechange', dalej, { once: true }));
        }
        return nowy.state;
      });
      assert.equal(stan, 'installed');
      assert.ok(!(await styl(druga)).endsWith(dopisek), 'an open version stays whole');
      assert.deepEqual(Object.keys(await schowki(druga)).sort(), [stara, nowa, 'inna strona'].sort());

      await pierwsza.close();
      await druga.close();
      const trzecia = await otworz();
      assert.ok((await styl(trzecia)).endsWith(dopisek));
      assert.deepEqual(Object.keys(await schowki(trzecia)).sort(), [nowa, 'inna strona'].sort());
    } finally {
      await kontekst.close();
      await hostowana.zamknij();
      fs.rmSync(wdrozona, { recursive: true, force: true });
    }
  });

  // The worker answers the site's own requests and leaves any other origin's to the browser. The
  // page's policy forbids it any other origin, so this one is asked for past the policy.
  it('serves its own origin alone', async () => {
    const produkcyjny = await serwuj(witrynaProdukcyjna);
    const inny = await serwuj(witrynaProdukcyjna);  // another port: another origin
    const kontekst = await nowyKontekst(chromium, { bypassCSP: true });
    try {
      const strona = await kontekst.newPage();
      await strona.goto(produkcyjny.adres);
      await czekajNaPraceBezSieci(strona);
      const zWorkera = async (adres) => {
        const [odpowiedz] = await Promise.all([
          strona.waitForResponse(adres),
          strona.evaluate((a) => fetch(a, { mode: 'no-cors' }), adres),
        ]);
        return odpowiedz.fromServiceWorker();
      };
      assert.equal(await zWorkera(`${produkcyjny.adres}strona.css`), true);
      assert.equal(await zWorkera(`${inny.adres}strona.css`), false);
    } finally {
      await kontekst.close();
      await inny.zamknij();
      await produkcyjny.zamknij();
    }
  });

  // No service worker to be had: a browser without them, or one that refuses this one (a private
  // window, a policy). The page starts, draws and opens its help as ever, and says nothing of it.
  for (const [opis, przedStartem] of [
    ['without service workers', 'delete Navigator.prototype.serviceWorker;'],
    [
      'that refuses the service worker',
      'ServiceWorkerContainer.prototype.register = () => Promise.reject(new DOMException("odmowa", "SecurityError"));',
    ],
  ]) {
    it(`works in a browser ${opis}`, async () => {
      const produkcyjny = await serwuj(witrynaProdukcyjna);
      const { strona, kontekst, bledy } = await otworzStrone(chromium, produkcyjny.adres, { przedStartem });
      try {
        await wykonajNaStronie(strona, { plik: 'Cztery.txt' }, folder);
        await wykonajNaStronie(strona, { nacisnij: klucz.losuj }, folder);
        assert.equal((await pobierzWszystko(strona)).pliki.size, 7);
        await strona.click(poId('-TAB3-'));
        const [pomoc] = await Promise.all([kontekst.waitForEvent('page'), strona.click(poId(klucz.pomoc))]);
        await pomoc.waitForLoadState();
        assert.equal(await pomoc.title(), 'Ligomat — pomoc');
        assert.equal(await strona.evaluate(async () => (await navigator.serviceWorker?.getRegistrations())?.length ?? 0), 0);
        assert.deepEqual(bledy, []);
      } finally {
        await kontekst.close();
        await produkcyjny.zamknij();
      }
    });
  }

  it('says how to open it when it is opened as a file', async () => {
    const kontekst = await nowyKontekst(chromium);
    try {
      const strona = await kontekst.newPage();
      await strona.goto(`file://${path.join(witrynaProdukcyjna, 'index.html')}`);
      await strona.waitForSelector('#blad-ladowania', { state: 'visible' });
      assert.match(await strona.textContent('#blad-ladowania'), /python3 -m http\.server/);
    } finally {
      await kontekst.close();
    }
  });
});
