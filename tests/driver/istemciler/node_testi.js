// The driver as a Node.js user reaches it: the npm package `odbc` through unixODBC, reading a
// list with a cursor of `fetchSize` rows (a block cursor: several rows per SQLFetch), on a real
// encrypted file in a temporary folder.
//
//     node node_testi.js ODBCINST_TEMPLATE ORVENDA_VTB_TOOL
//
// The package is looked for on NODE_PATH; without it (or without node) the test is skipped
// (exit code 77). ODBCSYSINI and ODBCINI point into the temporary folder.
'use strict';

const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [şablon, araç] = process.argv.slice(2);
const parola = 'Dolunaylar';
const klasör = fs.mkdtempSync(path.join(os.tmpdir(), 'orvenda-node-'));
process.env.ODBCSYSINI = klasör;
process.env.ODBCINI = path.join(klasör, 'odbc.ini');
fs.copyFileSync(şablon, path.join(klasör, 'odbcinst.ini'));
fs.writeFileSync(process.env.ODBCINI, '');
const parolaDosyası = path.join(klasör, 'parola');
fs.writeFileSync(parolaDosyası, parola + '\n');

// Loaded once the environment points into the folder: the driver manager reads it when the
// package sets up its environment, at load.
let odbc;
try {
  odbc = require('odbc');
} catch (e) {
  fs.rmSync(klasör, { recursive: true, force: true });
  console.log('SKIP: the npm package "odbc" is not on NODE_PATH (' + e.message + ')');
  process.exit(77);
}

const dosya = path.join(klasör, 'node.vtb');
childProcess.execFileSync(araç, ['create', '--password-file', parolaDosyası, dosya]);
const dize = `DRIVER={Orvenda VTB Driver};DBQ=${dosya};PWD=${parola}`;

const kSatır = 1000;
// Names that sort the same in every collation, with Turkish letters after the number; every
// seventh price is NULL.
const ad = (i) => `Malzeme ${String(i).padStart(4, '0')} ğüşıöç`;
const fiyat = (i) => (i % 7 === 0 ? null : i + 0.5);

async function tohumla(bağlantı) {
  await bağlantı.beginTransaction();
  for (let i = 0; i < kSatır; ++i) {
    const f = fiyat(i);
    await bağlantı.query(
      `INSERT INTO MalzemeTablosu VALUES ('${ad(i)}', ${f === null ? 'NULL' : `'${String(f).replace('.', ',')}'`})`);
  }
  await bağlantı.commit();
}

const sorgu = 'SELECT MalzemeAdi, MalzemeFiyati FROM MalzemeTablosu ORDER BY MalzemeAdi ASC';

function denetle(satırlar, neyle) {
  assert.strictEqual(satırlar.length, kSatır, neyle);
  satırlar.forEach((s, i) => {
    assert.strictEqual(s.MalzemeAdi, ad(i), `${neyle}: satır ${i + 1}`);
    assert.strictEqual(s.MalzemeFiyati, fiyat(i), `${neyle}: satır ${i + 1}`);
  });
}

async function main() {
  const bağlantı = await odbc.connect(dize);
  await tohumla(bağlantı);

  // Every row at once (the package's usual query).
  const hepsi = await bağlantı.query(sorgu);
  denetle(Array.from(hepsi), 'query');

  // A cursor of 256 rows: each fetch brings a whole rowset (a driver that offers one row per
  // fetch makes the package fall back to one row each time).
  for (const fetchSize of [256, 7]) {
    const imleç = await bağlantı.query(sorgu, { fetchSize });
    const okunan = [];
    const boylar = [];
    while (!imleç.noData) {
      const parça = await imleç.fetch();
      if (parça.length === 0)
        break;
      boylar.push(parça.length);
      okunan.push(...parça);
    }
    await imleç.close();
    denetle(okunan, `fetchSize ${fetchSize}`);
    assert.strictEqual(boylar[0], fetchSize, `fetchSize ${fetchSize}: rows of the first fetch`);
    assert.strictEqual(boylar.length, Math.ceil(kSatır / fetchSize), `fetchSize ${fetchSize}`);
  }

  // A refused statement still tells its reason through the package.
  await assert.rejects(bağlantı.query('SELECT 1'), (e) => {
    assert.ok(e.odbcErrors && e.odbcErrors.length > 0, String(e));
    return true;
  });

  await bağlantı.close();
  fs.rmSync(klasör, { recursive: true, force: true });
  console.log('node odbc: all checks passed');
}

main().catch((e) => {
  console.error(e);
  if (e.odbcErrors)
    console.error(JSON.stringify(e.odbcErrors));
  process.exit(1);
});
