// The figures of bench/strona, each against its goal. Where the page is compared with the desktop,
// each turn times the desktop (a process of the release build) and then the page (its test build in
// Chromium), so a busy machine slows both alike, and a ratio is the median of the turns' own.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  czekajNaSpokoj,
  klucz,
  otworzStrone,
  serwuj,
  uruchomChromium,
  wykonajNaStronie,
} from '../tests/przegladarka/przegladarka.mjs';

const tur = Number(process.argv[2] ?? 5);
const mediana = (liczby) => [...liczby].sort((a, b) => a - b)[Math.floor(liczby.length / 2)];
const stosunek = (a, b) => mediana(a.map((x, i) => b[i] / x));
const testowa = 'build/strona/site-testowa';
const produkcyjna = 'build/strona/site';
const ziarno = 20230318;

// The largest press the bounds accept: 32 names of 60 letters, 10 rounds.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ligomat-bench-'));
const druzyny = path.join(folder, 'Duza.txt');
fs.writeFileSync(druzyny, Array.from({ length: 32 }, (_, i) => `${'Ż'.repeat(56)} ${String(i + 1).padStart(3, '0')}\n`).join(''));
const rund = 10;

const chromium = await uruchomChromium();
try {
  const serwer = await serwuj(fs.realpathSync(testowa));

  // A season draw in the page's module against the native one.
  {
    const { strona, kontekst } = await otworzStrone(chromium, serwer.adres);
    // A module of its own on the page's thread, the test build's timing function in reach.
    await strona.evaluate(() => {
      let instancja = null;
      window.modul = async () => (instancja ??= await LigomatModul());
    });
    const pomiary = { natywnie: [], wStronie: [], natywnieStaly: [], wStronieStaly: [] };
    const natywny = (rodzaj) =>
      Number(execFileSync('build/release/bench/mediana_sezonu', [rodzaj, '2', '15'], { encoding: 'utf8' }));
    const wStronie = (produkcyjny) =>
      strona.evaluate(async (p) => (await window.modul()).zmierzLosowanie(32, 2, 15, p), produkcyjny);
    for (let i = 0; i < tur; ++i) {
      pomiary.natywnie.push(natywny('systemowy'));
      pomiary.wStronie.push(await wStronie(true));
      pomiary.natywnieStaly.push(natywny('staly'));
      pomiary.wStronieStaly.push(await wStronie(false));
    }
    await kontekst.close();
    const opis = (a, b) =>
      `natywnie ${mediana(a).toFixed(2)} µs, w stronie ${mediana(b).toFixed(2)} µs, stosunek ${stosunek(a, b).toFixed(2)}`;
    console.log(`losowanie sezonu (32 drużyny, 2 rundy), mediana z ${tur} tur:`);
    console.log(`  generator produkcyjny: ${opis(pomiary.natywnie, pomiary.wStronie)} (cel: najwyżej 1.5)`);
    console.log(`  stałe ziarno (samo losowanie): ${opis(pomiary.natywnieStaly, pomiary.wStronieStaly)}`);
  }

  // The page opened on the fixed seed with the largest names and rounds, on the draw's tab.
  const przygotuj = async (adres, opcje = {}) => {
    const otwarta = await otworzStrone(chromium, adres, opcje);
    await wykonajNaStronie(otwarta.strona, { plik: path.basename(druzyny) }, folder);
    await wykonajNaStronie(otwarta.strona, { wpisz: [klucz.rundy, String(rund)] }, folder);
    await otwarta.strona.click('[id="-TAB2-"]');
    return otwarta;
  };
  // A press, from the click until the frame that shows its lines and the links to its files, in
  // milliseconds; the thread's work that follows (the .zip, the printout) is waited for outside it.
  const nacisnij = async (s) => {
    const czas = await s.evaluate(
      ([okienko, losuj]) =>
        new Promise((gotowe) => {
          const pole = document.getElementById(okienko);
          const przed = pole.dataset.dopisane;
          const link = () => document.querySelector('#pobieranie a')?.href;
          const linkPrzed = link();
          const zPlikami = document.getElementById('-ZAPIS_DO_PLIKU_TXT-').checked;
          const poczatek = performance.now();
          document.getElementById(losuj).click();
          const czekaj = () => {
            if (pole.dataset.dopisane !== przed && (!zPlikami || link() !== linkPrzed)) {
              requestAnimationFrame(() => setTimeout(() => gotowe(performance.now() - poczatek), 0));
            } else {
              setTimeout(czekaj, 0);
            }
          };
          czekaj();
        }),
      [klucz.okienkoWynikow, klucz.losuj],
    );
    await czekajNaSpokoj(s);
    return czas;
  };

  // The same press on the desktop and on the page: the same names, rounds and seed, so the same
  // seasons and files (.txt and .csv of the three reports, as both start).
  {
    const { strona, kontekst } = await przygotuj(serwer.adres, { ziarno });
    const nacisniec = 5;
    const pulpit = [];
    const wStronie = [];
    for (let i = 0; i < tur; ++i) {
      pulpit.push(Number(execFileSync('build/release/bench/nacisniecie_okna', [druzyny, String(rund), String(ziarno), String(nacisniec)], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] })));
      const czasy = [];
      await nacisnij(strona); // as the desktop's, one to warm up
      for (let j = 0; j < nacisniec; ++j) {
        czasy.push(await nacisnij(strona));
      }
      wStronie.push(mediana(czasy));
    }
    await kontekst.close();
    console.log(`naciśnięcie „Losuj terminarz” (32 nazwy po 60 liter, ${rund} rund, .txt i .csv), mediana z ${tur} tur:`);
    console.log(`  pulpit ${mediana(pulpit).toFixed(1)} ms, strona ${mediana(wStronie).toFixed(1)} ms, ` +
      `stosunek ${stosunek(pulpit, wStronie).toFixed(2)} (cel: najwyżej 3)`);
  }

  // The same press dated and with every format (41 files): the page's own thread never held for long
  // (Chromium's long tasks, of 50 ms and more, from the click until the thread's work is done) and
  // the busy sign shown while it lasts.
  {
    const { strona, kontekst } = await przygotuj(serwer.adres, { ziarno });
    for (const krok of [{ zaznacz: [klucz.datyKolejek, true] }, { wpisz: [klucz.pierwszaKolejka, '9.08.2025'] },
      { wpisz: [klucz.godzina, '15:00'] }, { zaznacz: [klucz.xlsx, true] }, { zaznacz: [klucz.ics, true] },
      { zaznacz: [klucz.sezon, true] }]) {
      await wykonajNaStronie(strona, krok, folder);
    }
    await strona.click('[id="-TAB2-"]');
    await strona.evaluate(() => {
      window.dlugieZadania = [];
      new PerformanceObserver((lista) => window.dlugieZadania.push(...lista.getEntries().map((z) => z.duration)))
        .observe({ type: 'longtask', buffered: false });
      window.znakZajetosci = [];
      new MutationObserver(() => window.znakZajetosci.push(!document.getElementById('postep').hidden))
        .observe(document.getElementById('postep'), { attributes: true, attributeFilter: ['hidden'] });
    });
    const czasy = [];
    let najdluzsze = 0;
    let zeZnakiem = 0;
    for (let i = 0; i < tur; ++i) {
      await strona.evaluate(() => {
        window.dlugieZadania.length = 0;
        window.znakZajetosci.length = 0;
      });
      czasy.push(await nacisnij(strona));
      const { zadania, znak, plikow } = await strona.evaluate(() => ({
        zadania: window.dlugieZadania,
        znak: window.znakZajetosci.includes(true),
        plikow: document.querySelectorAll('#pobieranie a').length - 1,
      }));
      if (plikow !== 41) {
        throw new Error(`the press with every format offered ${plikow} files`);
      }
      najdluzsze = Math.max(najdluzsze, ...zadania);
      zeZnakiem += znak ? 1 : 0;
    }
    await kontekst.close();
    console.log(`naciśnięcie z datami i wszystkimi formatami (41 plików), ${tur} naciśnięć: mediana ${mediana(czasy).toFixed(0)} ms; ` +
      `najdłuższe zadanie wątku strony ${najdluzsze === 0 ? 'poniżej 50' : najdluzsze.toFixed(0)} ms (cel: najwyżej 100); ` +
      `znak zajętości przy ${zeZnakiem} z ${tur} (cel: przy każdym dłuższym niż 100 ms)`);
  }
  await serwer.zamknij();

  const hostowana = await serwuj(fs.realpathSync(produkcyjna));
  const gotowa = [];
  for (let i = 0; i < 10; ++i) {
    const { strona: s, kontekst } = await otworzStrone(chromium, hostowana.adres);
    gotowa.push(await s.evaluate(() => performance.getEntriesByName('ligomat-gotowa')[0].startTime));
    await kontekst.close();
  }
  console.log(`od nawigacji do strony gotowej: mediana z 10 ${mediana(gotowa).toFixed(0)} ms ` +
    `(najmniej ${Math.min(...gotowa).toFixed(0)}, najwięcej ${Math.max(...gotowa).toFixed(0)}; cel: poniżej 1000)`);

  // The largest press on a pane at its bound against the same press on an empty pane, in turns.
  const pelna = await przygotuj(hostowana.adres);
  while ((await pelna.strona.$eval(`[id="${klucz.okienkoWynikow}"]`, (e) => e.value.length)) < 16_000_000) {
    await nacisnij(pelna.strona);
  }
  const przyGranicy = [];
  const naPustym = [];
  for (let i = 0; i < tur; ++i) {
    przyGranicy.push(await nacisnij(pelna.strona));
    const pusta = await przygotuj(hostowana.adres);
    naPustym.push(await nacisnij(pusta.strona));
    await pusta.kontekst.close();
  }
  await hostowana.zamknij();
  console.log(`największe losowanie: na pustym okienku ${mediana(naPustym).toFixed(0)} ms, przy granicy ` +
    `${mediana(przyGranicy).toFixed(0)} ms, stosunek ${stosunek(naPustym, przyGranicy).toFixed(2)}`);
} finally {
  await chromium.close();
}

// What a first visit downloads to run: the module and every script of the page, by gzip -9 itself.
let razem = 0;
for (const plik of ['ligomat.wasm', 'ligomat.js', 'strona.js', 'okienko.js', 'watek_rdzenia.js']) {
  const bajty = fs.readFileSync(`${produkcyjna}/${plik}`);
  const spakowane = execFileSync('gzip', ['-9', '-c', '-n'], { input: bajty, maxBuffer: 1 << 26 }).length;
  razem += spakowane;
  console.log(`${plik}: ${bajty.length} B, gzip -9 ${spakowane} B`);
}
console.log(`.wasm i skrypty po gzip -9 razem ${razem} B, ${(razem / 300_000).toFixed(3)} celu (cel: najwyżej 300 000 B)`);
