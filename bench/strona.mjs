// The figures of bench/strona. Each turn times the native draw (a process of the release build) and
// then the page's (its test build in Chromium, whose draw runs on the page's production generator),
// so a busy machine slows both alike.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {
  klucz,
  otworzStrone,
  serwuj,
  uruchomChromium,
  wykonajNaStronie,
} from '../tests/przegladarka/przegladarka.mjs';

const tur = Number(process.argv[2] ?? 5);
const mediana = (liczby) => [...liczby].sort((a, b) => a - b)[Math.floor(liczby.length / 2)];
const testowa = 'build/strona/site-testowa';
const produkcyjna = 'build/strona/site';

const chromium = await uruchomChromium();
try {
  const serwer = await serwuj(fs.realpathSync(testowa));
  const { strona } = await otworzStrone(chromium, serwer.adres);
  // A second instance of the page's module, the first one's timing function in reach.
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
  await serwer.zamknij();
  // The ratio is the median of each turn's own: a turn's two runs follow each other, so they share
  // the machine's state.
  const opis = (a, b) =>
    `natywnie ${mediana(a).toFixed(2)} µs, w stronie ${mediana(b).toFixed(2)} µs, ` +
    `stosunek ${mediana(a.map((x, i) => b[i] / x)).toFixed(2)}`;
  console.log(`losowanie sezonu (32 drużyny, 2 rundy), mediana z ${tur} tur:`);
  console.log(`  generator produkcyjny: ${opis(pomiary.natywnie, pomiary.wStronie)} (cel: najwyżej 1.5)`);
  console.log(`  stałe ziarno (samo losowanie): ${opis(pomiary.natywnieStaly, pomiary.wStronieStaly)}`);

  const hostowana = await serwuj(fs.realpathSync(produkcyjna));
  const gotowa = [];
  for (let i = 0; i < 10; ++i) {
    const { strona: s, kontekst } = await otworzStrone(chromium, hostowana.adres);
    gotowa.push(await s.evaluate(() => performance.getEntriesByName('ligomat-gotowa')[0].startTime));
    await kontekst.close();
  }
  await hostowana.zamknij();
  console.log(`od nawigacji do strony gotowej: mediana z 10 ${mediana(gotowa).toFixed(0)} ms ` +
    `(najmniej ${Math.min(...gotowa).toFixed(0)}, najwięcej ${Math.max(...gotowa).toFixed(0)}; cel: poniżej 1000)`);

  // A press of the largest draw the bounds accept (32 names of 60 letters, 10 rounds) on a pane at
  // its bound against the same press on an empty pane, in turns: from the click to the next frame.
  const druzyny = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'ligomat-bench-')), 'Duza.txt');
  fs.writeFileSync(druzyny, Array.from({ length: 32 }, (_, i) => `${'Ż'.repeat(56)} ${String(i + 1).padStart(3, '0')}\n`).join(''));
  const naciskania = await serwuj(fs.realpathSync(produkcyjna));
  const przygotuj = async () => {
    const otwarta = await otworzStrone(chromium, naciskania.adres);
    await wykonajNaStronie(otwarta.strona, { plik: path.basename(druzyny) }, path.dirname(druzyny));
    await wykonajNaStronie(otwarta.strona, { wpisz: [klucz.rundy, '10'] }, path.dirname(druzyny));
    await otwarta.strona.click('[id="-TAB2-"]');
    return otwarta;
  };
  const nacisnij = (s) =>
    s.evaluate(
      () =>
        new Promise((gotowe) => {
          const poczatek = performance.now();
          document.getElementById('-LOSUJ-TERMINARZ-').click();
          requestAnimationFrame(() => setTimeout(() => gotowe(performance.now() - poczatek), 0));
        }),
    );
  const pelna = await przygotuj();
  while ((await pelna.strona.$eval('[id="-DUZE-OKIENKO_NOTATNIKA-"]', (e) => e.textContent.length)) < 16_000_000) {
    await nacisnij(pelna.strona);
  }
  const przyGranicy = [];
  const naPustym = [];
  for (let i = 0; i < tur; ++i) {
    przyGranicy.push(await nacisnij(pelna.strona));
    const pusta = await przygotuj();
    naPustym.push(await nacisnij(pusta.strona));
    await pusta.kontekst.close();
  }
  await naciskania.zamknij();
  console.log(`największe losowanie: na pustym okienku ${mediana(naPustym).toFixed(0)} ms, przy granicy ` +
    `${mediana(przyGranicy).toFixed(0)} ms, stosunek ${mediana(przyGranicy.map((x, i) => x / naPustym[i])).toFixed(2)}`);
} finally {
  await chromium.close();
}

let razem = 0;
for (const plik of ['ligomat.wasm', 'ligomat.js', 'strona.js']) {
  const bajty = fs.readFileSync(`${produkcyjna}/${plik}`);
  const spakowane = zlib.gzipSync(bajty, { level: 9 }).length;
  razem += spakowane;
  console.log(`${plik}: ${(bajty.length / 1024).toFixed(1)} KiB, gzip ${(spakowane / 1024).toFixed(1)} KiB`);
}
console.log(`.wasm i skrypty po gzip razem ${(razem / 1024).toFixed(1)} KiB (cel: poniżej 400 KB)`);
