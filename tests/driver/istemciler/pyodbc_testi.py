"""The driver as a Python user reaches it: Debian's pyodbc through unixODBC, with pyodbc's
defaults (autocommit off), on a real encrypted file in a temporary folder.

    pyodbc_testi.py ODBCINST_TEMPLATE ORVENDA_VTB_TOOL

The template is the driver's odbcinst.ini section for the build tree; ODBCSYSINI and ODBCINI
point into the temporary folder, so nothing outside it is touched. Run under any locale: the
texts must round-trip the same in C and in UTF-8."""

import datetime
import hashlib
import os
import shutil
import sys
import tempfile
import threading
import unittest

import pyodbc

ŞABLON = sys.argv.pop(1)
ARAÇ = sys.argv.pop(1)
PAROLA = "Dolunaylar"
KLASÖR = tempfile.mkdtemp(prefix="orvenda-pyodbc-")
os.environ["ODBCSYSINI"] = KLASÖR
os.environ["ODBCINI"] = os.path.join(KLASÖR, "odbc.ini")
shutil.copy(ŞABLON, os.path.join(KLASÖR, "odbcinst.ini"))
open(os.environ["ODBCINI"], "w").close()
PAROLA_DOSYASI = os.path.join(KLASÖR, "parola")
with open(PAROLA_DOSYASI, "w") as f:
    f.write(PAROLA + "\n")

TÜRKÇE = "ğüşıöç ĞÜŞİÖÇ"
sayaç = [0]


def yeni_dosya():
    sayaç[0] += 1
    yol = os.path.join(KLASÖR, "d%d.vtb" % sayaç[0])
    if os.system('"%s" create --password-file "%s" "%s" >/dev/null' % (ARAÇ, PAROLA_DOSYASI, yol)):
        raise RuntimeError("orvenda-vtb create failed")
    return yol


def bağlan(yol, **ek):
    return pyodbc.connect("DRIVER={Orvenda VTB Driver};DBQ=%s;PWD=%s" % (yol, PAROLA), **ek)


def özet(yol):
    with open(yol, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


class Temel(unittest.TestCase):
    def setUp(self):
        self.yol = yeni_dosya()
        self.c = bağlan(self.yol)
        self.k = self.c.cursor()

    def tearDown(self):
        self.c.rollback()
        self.c.close()


class Bağlantı(Temel):
    def test_varsayilanlarla_baglanir(self):
        self.assertFalse(self.c.autocommit)
        self.assertEqual(self.c.getinfo(pyodbc.SQL_DRIVER_NAME), "libOrvendaOdbc.so")
        self.assertNotEqual(self.c.getinfo(pyodbc.SQL_TXN_CAPABLE), 0)

    def test_otomatik_onay_ile(self):
        c = bağlan(self.yol, autocommit=True)
        c.execute("INSERT INTO MalzemeTablosu VALUES ('Vida', '0,5')")
        c.close()
        self.assertEqual(self.k.execute("SELECT Count(MalzemeAdi) FROM MalzemeTablosu").fetchval(), 1)

    def test_parola_yanlis(self):
        with self.assertRaises(pyodbc.Error) as h:
            pyodbc.connect("DRIVER={Orvenda VTB Driver};DBQ=%s;PWD=yanlis" % self.yol)
        self.assertIn("28000", str(h.exception))
        self.assertNotIn("yanlis", str(h.exception))


class Deyimler(Temel):
    def test_deyim_bicimleri_degismezlerle_ve_parametrelerle(self):
        k = self.k
        k.execute("INSERT INTO UrunTablosu (UrunGrubu, UrunAdi, IscilikYuzdesi) VALUES "
                  "('Masalar', 'Ali''nin Masası', '12,5')")
        k.execute("INSERT INTO UrunTablosu (UrunGrubu, UrunAdi, IscilikYuzdesi) VALUES (?, ?, ?)",
                  "Masalar", "Çay Masası", "1234.50")
        k.execute("UPDATE UrunTablosu SET KarYuzdesi = ? WHERE UrunAdi = ?", 20, "Çay Masası")
        k.execute("UPDATE UrunTablosu SET KarYuzdesi = '7,5' WHERE UrunAdi = 'Ali''nin Masası'")
        satırlar = k.execute("SELECT UrunAdi, IscilikYuzdesi, KarYuzdesi FROM UrunTablosu "
                             "WHERE UrunGrubu = ? ORDER BY UrunAdi", "Masalar").fetchall()
        self.assertEqual([tuple(s) for s in satırlar],
                         [("Ali'nin Masası", 12.5, 7.5), ("Çay Masası", 1234.5, 20.0)])
        k.execute("INSERT INTO UrunMalzemeTablosu VALUES (?, ?, ?, ?, ?, ?)",
                  datetime.date(2004, 3, 5), "Masalar", "Çay Masası", "Vida", "12 Adet", 0.5)
        self.assertEqual(k.execute("SELECT KullanilanMalzemeAdi FROM UrunMalzemeTablosu WHERE "
                                   "KullanimTarihi = #3/5/2004#").fetchval(), "Vida")
        self.assertEqual(k.execute("SELECT KullanimTarihi FROM UrunMalzemeTablosu WHERE "
                                   "KullanimTarihi = ?", datetime.date(2004, 3, 5)).fetchval(),
                         datetime.date(2004, 3, 5))
        self.assertEqual(k.execute("DELETE FROM UrunTablosu WHERE UrunAdi = ?", "Çay Masası").rowcount, 1)

    def test_parametre_her_zaman_deger(self):
        kötü = "x'); DROP TABLE MalzemeTablosu; --"
        self.k.execute("INSERT INTO MalzemeTablosu VALUES (?, ?)", kötü, 1)
        self.assertEqual(self.k.execute("SELECT MalzemeAdi FROM MalzemeTablosu").fetchval(), kötü)

    def test_metin_parametrede_odbc_sayi_bicimi(self):
        # A number sent as text is in ODBC's own form; the regional form is refused, never
        # read as another number.
        for metin in ("12,5", "1.234,50", "1,250"):
            with self.assertRaises(pyodbc.Error) as h:
                self.k.execute("INSERT INTO MalzemeTablosu VALUES (?, ?)", "Vida", metin)
            self.assertIn("22018", str(h.exception))
            self.assertIn("MalzemeFiyati", str(h.exception))
        for metin, sayı in (("12.5", 12.5), ("2.500", 2.5), ("1e3", 1000.0), (" -0.25 ", -0.25)):
            self.k.execute("DELETE FROM MalzemeTablosu")
            self.k.execute("INSERT INTO MalzemeTablosu VALUES (?, ?)", "Vida", metin)
            self.assertEqual(self.k.execute("SELECT MalzemeFiyati FROM MalzemeTablosu").fetchval(), sayı)

    def test_hazirlanmis_coklu_parametre(self):
        self.k.fast_executemany = True
        self.k.executemany("INSERT INTO MalzemeTablosu VALUES (?, ?)",
                           [("Malzeme %d %s" % (i, TÜRKÇE), i * 0.5) for i in range(500)])
        self.assertEqual(self.k.execute("SELECT Count(MalzemeAdi) FROM MalzemeTablosu").fetchval(), 500)
        self.k.fast_executemany = False
        self.k.executemany("INSERT INTO MalzemeTablosu VALUES (?, ?)", [("a", 1), ("b", 2)])
        self.assertEqual(self.k.execute("SELECT Sum(MalzemeFiyati) FROM MalzemeTablosu").fetchval(),
                         sum(i * 0.5 for i in range(500)) + 3)

    def test_parametre_dizisi_ya_hep_ya_hic(self):
        self.k.fast_executemany = True
        with self.assertRaises(pyodbc.Error):
            self.k.executemany("INSERT INTO MalzemeTablosu VALUES (?, ?)",
                               [("a", "1"), ("b", "bozuk"), ("c", "3")])
        self.assertEqual(self.k.execute("SELECT Count(MalzemeAdi) FROM MalzemeTablosu").fetchval(), 0)


class Unicode(Temel):
    def test_turkce_gidip_gelir(self):
        for metin in (TÜRKÇE, "€ ½ 𝄞 emoji 😀", "a" * 3000 + "ş"):
            self.k.execute("DELETE FROM MalzemeTablosu")
            self.k.execute("INSERT INTO MalzemeTablosu VALUES (?, 1)", metin)
            self.assertEqual(self.k.execute("SELECT MalzemeAdi FROM MalzemeTablosu").fetchval(), metin)
            self.k.execute("DELETE FROM MalzemeTablosu")
            self.k.execute("INSERT INTO MalzemeTablosu VALUES ('%s', 1)" % metin.replace("'", "''"))
            self.assertEqual(self.k.execute("SELECT MalzemeAdi FROM MalzemeTablosu WHERE "
                                            "MalzemeAdi = N'%s'" % metin).fetchval(), metin)

    def test_parcali_okuma_hep_ilerler(self):
        # Long texts of four-byte and two-byte letters come back whole, neither looping nor
        # gaining a character where a piece ends inside a letter.
        for metin in ("😀ş" * 2047 + "İ", "😀" * 1536, "ş" + "😀" * 3000, "a" * 4095 + "😀"):
            self.k.execute("DELETE FROM MalzemeTablosu")
            self.k.execute("INSERT INTO MalzemeTablosu VALUES (?, 1)", metin)
            okunan = self.k.execute("SELECT MalzemeAdi FROM MalzemeTablosu").fetchval()
            self.assertEqual(len(okunan), len(metin))
            self.assertEqual(okunan, metin)

    def test_sutun_adi_ve_ileti_uzunluklari(self):
        açıklama = self.k.execute("SELECT MalzemeAdi AS [Kayıt Sayısı] FROM MalzemeTablosu").description
        self.assertEqual(açıklama[0][0], "Kayıt Sayısı")
        with self.assertRaises(pyodbc.Error) as h:
            self.k.execute("INSERT INTO MalzemeTablosu VALUES ('Vida', 'bir')")
        ileti = str(h.exception)
        self.assertNotIn("\x00", ileti)
        self.assertIn("1.234,50", ileti)
        self.assertTrue(all(ord(c) < 0xD800 or ord(c) > 0xDFFF for c in ileti))


class Hatalar(Temel):
    def hata(self, sql, durum, *parçalar):
        with self.assertRaises(pyodbc.Error) as h:
            self.k.execute(sql)
        ileti = str(h.exception)
        self.assertIn(durum, ileti)
        for p in parçalar:
            self.assertIn(p, ileti)
        self.assertNotIn("\x00", ileti)
        self.assertLess(len(ileti), 400)
        return ileti

    def test_derin_ic_ice_kosul_reddedilir(self):
        self.hata("SELECT UrunAdi FROM UrunTablosu WHERE " + "(" * 10000 + "UrunAdi = 'a'"
                  + ")" * 10000, "42000", "50")
        self.hata("SELECT UrunAdi FROM UrunTablosu WHERE " + "NOT " * 17500 + "UrunAdi = 'a'",
                  "42000", "50")

    def test_kucuk_yiginli_is_parcaciginda_cokmez(self):
        sonuç = []

        def çalış():
            c = bağlan(self.yol)
            try:
                c.execute("SELECT UrunAdi FROM UrunTablosu WHERE " + "(" * 500 + "UrunAdi = 'a'"
                          + ")" * 500)
            except pyodbc.Error as e:
                sonuç.append(str(e))
            c.close()

        eski = threading.stack_size(256 * 1024)
        try:
            t = threading.Thread(target=çalış)
            t.start()
            t.join()
        finally:
            threading.stack_size(eski)
        self.assertEqual(len(sonuç), 1)
        self.assertIn("42000", sonuç[0])

    def test_anlasilir_iletiler(self):
        self.hata("SELECT a.UrunAdi FROM UrunTablosu a JOIN MalzemeTablosu b ON a.UrunAdi = "
                  "b.MalzemeAdi", "42000", "JOIN")
        self.hata("INSERT INTO MalzemeTablosu VALUES ('a', " + "9" * 400 + ")", "22003", "400")
        self.hata("SELECT UrunAdi FROM UrunTablosu WHERE " + " AND ".join(["UrunAdi = 'a'"] * 2000),
                  "42000", "400")
        self.hata("SELECT UrunAdi FROM UrunTablosu WHERE UrunAdi = 'a\x00b'", "42000", "NUL")


class Katalog(Temel):
    def test_sutunlar(self):
        sütunlar = list(self.k.columns(table="UrunTablosu"))
        self.assertEqual([s.column_name for s in sütunlar],
                         ["UrunGrubu", "UrunAdi", "IscilikYuzdesi", "KarYuzdesi",
                          "DigerMaliyetYuzdesi", "VadeFarkiYuzdesi"])
        self.assertEqual(sütunlar[0].type_name, "TEXT")
        self.assertEqual(sütunlar[2].data_type, pyodbc.SQL_DOUBLE)
        self.assertEqual([s.ordinal_position for s in sütunlar], list(range(1, 7)))

    def test_tur_bilgisi_ve_tablolar(self):
        türler = {t.data_type for t in self.k.getTypeInfo()}
        self.assertTrue({pyodbc.SQL_VARCHAR, pyodbc.SQL_DOUBLE, pyodbc.SQL_TYPE_DATE} <= türler)
        self.assertEqual(sorted(t.table_name for t in self.k.tables()),
                         ["MalzemeTablosu", "UrunMalzemeTablosu", "UrunTablosu"])
        self.assertEqual(list(self.k.primaryKeys("UrunTablosu")), [])
        self.assertEqual(list(self.k.foreignKeys("UrunTablosu")), [])
        self.assertEqual(list(self.k.procedures()), [])
        dizinler = {s.index_name for s in self.k.statistics("UrunTablosu") if s.index_name}
        self.assertIn("UrunTablosu_Kimlik", dizinler)


class KatalogAyrıntıları(Temel):
    def test_hizli_coklu_ekleme_uzun_adlar(self):
        # A text column declared without a length holds any length, and says so: the fast
        # executemany sizes its buffers by it and stores what row-by-row inserts store.
        adlar = ["Uzun %d " % i + "ş" * 300 + "😀" * 10 for i in range(20)]
        self.k.fast_executemany = True
        self.k.executemany("INSERT INTO MalzemeTablosu VALUES (?, ?)", [(a, 1.5) for a in adlar])
        self.assertEqual(sorted(r[0] for r in self.k.execute("SELECT MalzemeAdi FROM MalzemeTablosu")),
                         sorted(adlar))
        boy = {s.column_name: s.column_size for s in self.k.columns(table="MalzemeTablosu")}
        self.assertGreaterEqual(boy["MalzemeAdi"], 65535)
        self.assertGreaterEqual(self.k.execute("SELECT MalzemeAdi FROM MalzemeTablosu").description[0][3],
                                65535)

    def test_tur_bilgisi_her_tur_bir_kez_uzun_metin_var(self):
        türler = list(self.k.getTypeInfo())
        adlar = [t.type_name for t in türler]
        self.assertEqual(len(adlar), len(set(adlar)), adlar)
        self.assertIn(pyodbc.SQL_LONGVARCHAR, {t.data_type for t in türler})
        self.assertEqual([t.data_type for t in türler], sorted(t.data_type for t in türler))
        uzun = list(self.k.getTypeInfo(pyodbc.SQL_LONGVARCHAR))
        self.assertEqual([t.type_name for t in uzun], ["MEMO"])
        self.assertEqual(uzun[0].column_size, 1000000000)

    def test_sema_adi_yok_denir(self):
        with self.assertRaises(pyodbc.Error) as h:
            self.k.execute("SELECT UrunAdi FROM main.UrunTablosu")
        ileti = str(h.exception)
        self.assertIn("42S02", ileti)
        self.assertIn("şema yok", ileti)
        self.assertNotIn('"main" tablosu yok', ileti)

    def test_vts_surumu_sqlite_surumu(self):
        import re
        sürüm = self.c.getinfo(pyodbc.SQL_DBMS_VER)
        m = re.fullmatch(r"(\d\d)\.(\d\d)\.(\d{4}) SQLite (\d+)\.(\d+)\.(\d+)", sürüm)
        self.assertIsNotNone(m, sürüm)
        self.assertEqual([int(x) for x in m.groups()[:3]], [int(x) for x in m.groups()[3:]])
        self.assertEqual(m.group(4), "3")


class İşlemler(Temel):
    def test_geri_alma_dosyayi_aynen_birakir(self):
        self.c.commit()
        önce = özet(self.yol)
        self.k.execute("INSERT INTO MalzemeTablosu VALUES ('Vida', 1)")
        self.k.execute("UPDATE MalzemeTablosu SET MalzemeFiyati = 2")
        self.c.rollback()
        self.assertEqual(özet(self.yol), önce)
        self.assertEqual(self.k.execute("SELECT Count(MalzemeAdi) FROM MalzemeTablosu").fetchval(), 0)

    def test_onay_digerlerine_gorunur(self):
        başka = bağlan(self.yol)
        self.k.execute("INSERT INTO MalzemeTablosu VALUES ('Vida', 1)")
        self.assertEqual(başka.execute("SELECT Count(MalzemeAdi) FROM MalzemeTablosu").fetchval(), 0)
        başka.commit()
        self.c.commit()
        self.assertEqual(başka.execute("SELECT Count(MalzemeAdi) FROM MalzemeTablosu").fetchval(), 1)
        başka.close()


class OkuyucuVeYazar(Temel):
    def test_yarim_okunan_sorgu_onayi_bekletmez(self):
        for i in range(200):
            self.k.execute("INSERT INTO MalzemeTablosu VALUES (?, ?)", "Malzeme %03d" % i, 1)
        self.c.commit()
        # pyodbc's usual pattern: one row read, the cursor left open.
        okuyucu = self.c.cursor()
        okuyucu.execute("SELECT MalzemeAdi, MalzemeFiyati FROM MalzemeTablosu")
        self.assertEqual(okuyucu.fetchone()[1], 1)
        başka = bağlan(self.yol)
        başka.execute("UPDATE MalzemeTablosu SET MalzemeFiyati = 2")
        başka.execute("INSERT INTO MalzemeTablosu VALUES ('Yeni', 3)")
        başka.commit()  # at once, never HYT00 after the lock wait
        self.assertEqual(başka.execute("SELECT Count(MalzemeAdi) FROM MalzemeTablosu").fetchval(), 201)
        # The reader goes on with what it began with.
        kalan = okuyucu.fetchall()
        self.assertEqual(len(kalan), 199)
        self.assertEqual({r[1] for r in kalan}, {1})
        okuyucu.close()
        self.c.commit()
        self.assertEqual(self.k.execute("SELECT Min(MalzemeFiyati) FROM MalzemeTablosu").fetchval(), 2)
        başka.close()


class İşParçacıkları(Temel):
    def test_her_is_parcaciginin_kendi_baglantisi(self):
        self.c.commit()
        hatalar = []

        def yaz(n):
            try:
                c = bağlan(self.yol)
                for i in range(20):
                    c.execute("INSERT INTO MalzemeTablosu VALUES (?, ?)", "%d-%d %s" % (n, i, TÜRKÇE), i)
                    c.commit()
                c.close()
            except Exception as e:  # reported below
                hatalar.append(repr(e))

        iş = [threading.Thread(target=yaz, args=(n,)) for n in range(4)]
        for t in iş:
            t.start()
        for t in iş:
            t.join()
        self.assertEqual(hatalar, [])
        self.assertEqual(self.k.execute("SELECT Count(MalzemeAdi) FROM MalzemeTablosu").fetchval(), 80)

    def test_paylasilan_baglanti(self):
        hatalar = []

        def oku():
            try:
                k = self.c.cursor()
                for _ in range(50):
                    k.execute("SELECT Count(MalzemeAdi) FROM MalzemeTablosu").fetchval()
            except Exception as e:
                hatalar.append(repr(e))

        iş = [threading.Thread(target=oku) for _ in range(4)]
        for t in iş:
            t.start()
        for t in iş:
            t.join()
        self.assertEqual(hatalar, [])


if __name__ == "__main__":
    try:
        unittest.main(verbosity=2)
    finally:
        shutil.rmtree(KLASÖR, ignore_errors=True)
