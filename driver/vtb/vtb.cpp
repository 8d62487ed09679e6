/*
 * Builds a new encrypted catalogue file and gives direct SQL access to an existing one. Creation
 * works on a temporary file: open, key, cipher settings and Turkish collation come first, then
 * schema, optional demo rows and identity marks in one transaction. Only after commit and close
 * does the file get its real name. The direct functions share one pattern: open through Aç, do the
 * work, copy results and error text out while the connection is live, then close with
 * OrvendaDosyasınıKapat. Each call opens its own connection and keeps none for the next.
 */
#include "vtb.h"

#include "sifreli_dosya.h"
#include "turkce_siralama.h"

// Must stand before the SQLCipher header, which declares sqlite3_key only when this macro is
// defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace {

// The three tables. Numbers are REAL (a quoted regional text is turned into the number by the
// driver), the day of use is an ISO 'yyyy-mm-dd' text in a DATE column. Indexes: the binary
// ones serve the equality conditions, the TURKCE ones give the ordered lists without a sort
// (the product tree walks UrunTablosu_Agac alone).
const char* const kŞema = R"sql(
CREATE TABLE MalzemeTablosu (
    MalzemeAdi TEXT,
    MalzemeFiyati REAL
);
CREATE TABLE UrunTablosu (
    UrunGrubu TEXT,
    UrunAdi TEXT,
    IscilikYuzdesi REAL,
    KarYuzdesi REAL,
    DigerMaliyetYuzdesi REAL,
    VadeFarkiYuzdesi REAL
);
CREATE TABLE UrunMalzemeTablosu (
    KullanimTarihi DATE,
    UrunGrubu TEXT,
    UrunAdi TEXT,
    KullanilanMalzemeAdi TEXT,
    KullanilanMalzemeMiktari TEXT,
    KullanilanMalzemeFiyati REAL
);
CREATE INDEX MalzemeTablosu_Ad ON MalzemeTablosu (MalzemeAdi);
CREATE INDEX MalzemeTablosu_Sira ON MalzemeTablosu (MalzemeAdi COLLATE TURKCE, MalzemeFiyati);
CREATE INDEX UrunTablosu_Kimlik ON UrunTablosu (UrunGrubu, UrunAdi);
CREATE INDEX UrunTablosu_Agac ON UrunTablosu (UrunGrubu COLLATE TURKCE, UrunAdi COLLATE TURKCE);
CREATE INDEX UrunMalzemeTablosu_Urun
    ON UrunMalzemeTablosu (UrunGrubu, UrunAdi, KullanilanMalzemeAdi COLLATE TURKCE);
CREATE INDEX UrunMalzemeTablosu_Malzeme ON UrunMalzemeTablosu (KullanilanMalzemeAdi);
CREATE INDEX UrunMalzemeTablosu_Tarih
    ON UrunMalzemeTablosu (KullanimTarihi, UrunAdi COLLATE TURKCE);
)sql";

// The name is also the key by which FiyatıBul finds the price, so kDemoÜrünler must spell it byte
// for byte the same.
struct DemoMalzeme {
    const char* ad;
    double fiyat;
};

// Forty materials in several units (the unit lives in the quantity text of a product).
const DemoMalzeme kDemoMalzemeler[] = {
    {"Kontrplak 18 mm", 385.00},
    {"MDF Levha 8 mm", 210.50},
    {"Sunta 16 mm", 164.75},
    {"Yonga Levha 18 mm", 172.40},
    {"Masif Meşe Kereste", 28500.00},
    {"Masif Kayın Kereste", 21750.00},
    {"Çam Kereste 2x10", 42.30},
    {"Ceviz Kaplama", 260.00},
    {"Alüminyum Profil", 96.80},
    {"Çelik Profil 30x30", 118.25},
    {"Kenar Bandı 22 mm", 6.45},
    {"PVC Kenar Bandı 40 mm", 9.90},
    {"Ahşap Vidası 4x40", 0.85},
    {"Sunta Vidası 3,5x16", 48.00},
    {"Frenli Menteşe", 38.50},
    {"Çekmece Rayı 45 cm", 145.00},
    {"Metal Kulp 128 mm", 24.90},
    {"Ahşap Dübel 8 mm", 32.00},
    {"Ahşap Tutkalı", 210.00},
    {"Su Bazlı Vernik", 340.00},
    {"Selülozik Tiner", 95.00},
    {"Poliüretan Astar", 410.00},
    {"Akrilik Boya Beyaz", 275.00},
    {"Zımpara Kağıdı 120", 7.50},
    {"Cam 4 mm", 520.00},
    {"Ayna 4 mm", 610.00},
    {"Sünger 5 cm", 185.00},
    {"Döşemelik Kumaş", 240.00},
    {"Suni Deri", 310.00},
    {"Frenli Tekerlek", 55.00},
    {"Amortisörlü Piston", 420.00},
    {"Plastik Ayak Pabucu", 3.20},
    {"Raf Pimi", 0.60},
    {"Metal Ayak 72 cm", 165.00},
    {"Kapak Tamponu", 18.00},
    {"Elektrostatik Toz Boya", 190.00},
    {"Koli Bandı", 35.00},
    {"Streç Film", 85.00},
    {"Karton Koli", 22.50},
    {"Ambalaj Köpüğü", 12.75},
};

// A null malzeme ends a product's list: slots left out of an initializer are zeroed, so the
// pointer there is null.
struct DemoKullanım {
    const char* malzeme;
    const char* miktar; // regional number, one space, the unit
    int günÖnce;        // day of use: this many days before today
};

// A product that fills all seven slots, such as "İki Kapaklı Gardırop", has no null end mark, so a
// loop over them must also stop at the end of the array.
struct DemoÜrün {
    const char* grup;
    const char* ad;
    bool yüzdeler; // false: the four percentages stay NULL
    double işçilik, kâr, diğer, vade;
    DemoKullanım kullanım[7];
};

// Where yüzdeler is false the four zeros are only fillers. Beside true a 0 is a real value, such
// as the vade of "Orta Sehpa", and is stored as 0.
const DemoÜrün kDemoÜrünler[] = {
    {"Masalar",
     "Çalışma Masası",
     true,
     25,
     20,
     5,
     3,
     {{"Yonga Levha 18 mm", "2,4 Metrekare", 0},
      {"Kenar Bandı 22 mm", "9,5 Metre", 0},
      {"Çekmece Rayı 45 cm", "2 Adet", 0},
      {"Metal Kulp 128 mm", "2 Adet", 0},
      {"Sunta Vidası 3,5x16", "1 Paket", 0}}},
    {"Masalar",
     "Yemek Masası",
     true,
     30,
     25,
     5,
     2,
     {{"Masif Meşe Kereste", "0,12 Metreküp", 1},
      {"Ahşap Tutkalı", "0,5 Kilogram", 1},
      {"Su Bazlı Vernik", "1,5 Litre", 1},
      {"Ahşap Dübel 8 mm", "1 Paket", 1},
      {"Zımpara Kağıdı 120", "6 Adet", 1}}},
    {"Masalar",
     "Orta Sehpa",
     true,
     20,
     30,
     4,
     0,
     {{"Ceviz Kaplama", "1,2 Metrekare", 3},
      {"MDF Levha 8 mm", "1,2 Metrekare", 3},
      {"Cam 4 mm", "0,6 Metrekare", 3},
      {"Plastik Ayak Pabucu", "4 Adet", 3}}},
    {"Masalar",
     "Bilgisayar Masası",
     false,
     0,
     0,
     0,
     0,
     {{"Sunta 16 mm", "2,8 Metrekare", 7},
      {"PVC Kenar Bandı 40 mm", "11 Metre", 7},
      {"Frenli Tekerlek", "4 Adet", 7},
      {"Ahşap Vidası 4x40", "24 Adet", 7}}},
    {"Masalar",
     "Katlanır Masa",
     true,
     18,
     22,
     6,
     4,
     {{"Kontrplak 18 mm", "1 Metrekare", 14},
      {"Çelik Profil 30x30", "4,8 Metre", 14},
      {"Elektrostatik Toz Boya", "0,4 Kilogram", 14},
      {"Plastik Ayak Pabucu", "4 Adet", 14}}},
    {"Sandalyeler",
     "Ahşap Sandalye",
     true,
     35,
     20,
     5,
     3,
     {{"Masif Kayın Kereste", "0,02 Metreküp", 0},
      {"Ahşap Tutkalı", "0,2 Kilogram", 0},
      {"Su Bazlı Vernik", "0,4 Litre", 0},
      {"Sünger 5 cm", "0,2 Metrekare", 0},
      {"Döşemelik Kumaş", "0,5 Metre", 0}}},
    {"Sandalyeler",
     "Bar Taburesi",
     true,
     28,
     25,
     5,
     0,
     {{"Metal Ayak 72 cm", "4 Adet", 1},
      {"Suni Deri", "0,4 Metre", 1},
      {"Sünger 5 cm", "0,15 Metrekare", 1},
      {"Kontrplak 18 mm", "0,15 Metrekare", 1}}},
    {"Sandalyeler",
     "Döner Sandalye",
     false,
     0,
     0,
     0,
     0,
     {{"Amortisörlü Piston", "1 Adet", 3},
      {"Frenli Tekerlek", "5 Adet", 3},
      {"Suni Deri", "1,2 Metre", 3},
      {"Sünger 5 cm", "0,5 Metrekare", 3},
      {"Kontrplak 18 mm", "0,35 Metrekare", 3}}},
    {"Sandalyeler",
     "Çocuk Sandalyesi",
     true,
     30,
     15,
     5,
     2,
     {{"Masif Kayın Kereste", "0,01 Metreküp", 7},
      {"Akrilik Boya Beyaz", "0,3 Litre", 7},
      {"Ahşap Dübel 8 mm", "1 Paket", 7}}},
    {"Sandalyeler",
     "Şezlong",
     true,
     22,
     28,
     6,
     3,
     {{"Çam Kereste 2x10", "9 Metre", 14},
      {"Döşemelik Kumaş", "1,8 Metre", 14},
      {"Ahşap Vidası 4x40", "32 Adet", 14},
      {"Su Bazlı Vernik", "0,8 Litre", 14}}},
    {"Dolaplar",
     "İki Kapaklı Gardırop",
     true,
     32,
     24,
     6,
     4,
     {{"Yonga Levha 18 mm", "7,5 Metrekare", 0},
      {"MDF Levha 8 mm", "2,2 Metrekare", 0},
      {"Frenli Menteşe", "6 Adet", 0},
      {"Metal Kulp 128 mm", "2 Adet", 0},
      {"Kenar Bandı 22 mm", "28 Metre", 0},
      {"Ayna 4 mm", "0,9 Metrekare", 0},
      {"Sunta Vidası 3,5x16", "2 Paket", 0}}},
    {"Dolaplar",
     "Mutfak Üst Dolabı",
     true,
     27,
     22,
     5,
     3,
     {{"Sunta 16 mm", "2,6 Metrekare", 1},
      {"Frenli Menteşe", "4 Adet", 1},
      {"Kapak Tamponu", "1 Paket", 1},
      {"PVC Kenar Bandı 40 mm", "12,5 Metre", 1}}},
    {"Dolaplar",
     "Kitaplık Dolabı",
     false,
     0,
     0,
     0,
     0,
     {{"Kontrplak 18 mm", "4,2 Metrekare", 3},
      {"Raf Pimi", "16 Adet", 3},
      {"Cam 4 mm", "1,1 Metrekare", 3},
      {"Frenli Menteşe", "4 Adet", 3}}},
    {"Dolaplar",
     "Ayakkabılık",
     true,
     24,
     26,
     5,
     2,
     {{"Yonga Levha 18 mm", "3,1 Metrekare", 7},
      {"Metal Kulp 128 mm", "3 Adet", 7},
      {"Frenli Menteşe", "6 Adet", 7},
      {"Kenar Bandı 22 mm", "14 Metre", 7}}},
    {"Dolaplar",
     "Banyo Dolabı",
     true,
     26,
     24,
     5,
     3,
     {{"MDF Levha 8 mm", "1,9 Metrekare", 14},
      {"Poliüretan Astar", "0,6 Litre", 14},
      {"Akrilik Boya Beyaz", "0,7 Litre", 14},
      {"Ayna 4 mm", "0,5 Metrekare", 14},
      {"Selülozik Tiner", "0,3 Litre", 14}}},
    {"Raflar",
     "Duvar Rafı",
     true,
     20,
     30,
     4,
     0,
     {{"Kontrplak 18 mm", "0,4 Metrekare", 0},
      {"Raf Pimi", "4 Adet", 0},
      {"Ahşap Vidası 4x40", "6 Adet", 0}}},
    // Every material of this one is measured in metres: its total quantity means something.
    {"Raflar",
     "Köşe Rafı",
     true,
     22,
     25,
     5,
     2,
     {{"Çam Kereste 2x10", "6,5 Metre", 1},
      {"Alüminyum Profil", "2,25 Metre", 1},
      {"Kenar Bandı 22 mm", "4 Metre", 1}}},
    {"Raflar",
     "Kitap Rafı",
     false,
     0,
     0,
     0,
     0,
     {{"Sunta 16 mm", "2,2 Metrekare", 3},
      {"Kenar Bandı 22 mm", "12 Metre", 3},
      {"Raf Pimi", "20 Adet", 3},
      {"Ahşap Dübel 8 mm", "1 Paket", 3}}},
    {"Raflar",
     "Metal Depo Rafı",
     true,
     15,
     20,
     8,
     5,
     {{"Çelik Profil 30x30", "14 Metre", 7},
      {"Elektrostatik Toz Boya", "1,2 Kilogram", 7},
      {"Yonga Levha 18 mm", "2 Metrekare", 7},
      {"Plastik Ayak Pabucu", "4 Adet", 7}}},
    {"Raflar",
     "Çiçeklik",
     true,
     25,
     30,
     5,
     0,
     {{"Masif Meşe Kereste", "0,015 Metreküp", 14},
      {"Su Bazlı Vernik", "0,3 Litre", 14},
      {"Karton Koli", "1 Adet", 14},
      {"Ambalaj Köpüğü", "0,8 Metrekare", 14},
      {"Streç Film", "0,2 Kilogram", 14},
      {"Koli Bandı", "1 Adet", 14}}},
};

// The day is taken in the local time zone, not in UTC. Each day back counts as 86400 seconds, so
// günÖnce 3 takes off 259200. The fixed year-month-day form makes text order equal to date order,
// which the index on KullanimTarihi relies on.
std::string GünMetni(int günÖnce) {
    const std::time_t şimdi = std::time(nullptr) - static_cast<std::time_t>(günÖnce) * 86400;
    std::tm yerel{};
    localtime_r(&şimdi, &yerel);
    // A date with a four-digit year needs ten characters and the closing zero.
    char tampon[16];
    std::strftime(tampon, sizeof tampon, "%Y-%m-%d", &yerel);
    return tampon;
}

// Looks for an exact byte match: "Raf Pimi" gives 0.60. An unknown name gets 1.0 and no error, so
// a misspelling in the demo table shows only as an odd price.
double FiyatıBul(const char* malzeme) {
    for (const auto& m : kDemoMalzemeler)
        if (std::strcmp(m.ad, malzeme) == 0)
            return m.fiyat;
    return 1.0;
}

// Runs the statements of sql in turn and stops at the first failure; undoing the earlier ones is
// left to the caller's transaction. Result rows are dropped, as no callback is given.
bool Çalıştır(sqlite3* db, const char* sql, std::string* hata) {
    char* ileti = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &ileti) != SQLITE_OK) {
        // SQLite allocates ileti, so the text is copied first and then released with sqlite3_free,
        // which accepts null. Without a message the connection's last error text stands in.
        if (hata)
            *hata = ileti ? ileti : sqlite3_errmsg(db);
        sqlite3_free(ileti);
        return false;
    }
    return true;
}

// Fills the tables through one prepared INSERT each, reused for every row. The first failure
// clears tamam, which stops the loops, and the single exit still releases the statements. No
// transaction is begun here: VeritabanıOluştur calls this inside its own, so a partly written
// catalogue is not committed.
bool DemoKataloğunuYaz(sqlite3* db, std::string* hata) {
    sqlite3_stmt* malzeme = nullptr;
    sqlite3_stmt* ürün = nullptr;
    sqlite3_stmt* kullanım = nullptr;
    // The INSERTs name no columns, so the parameters must follow the column order of kŞema. A
    // column added there makes the preparation fail until it gets a value here.
    bool tamam =
        sqlite3_prepare_v2(db, "INSERT INTO MalzemeTablosu VALUES (?1, ?2)", -1, &malzeme,
                           nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "INSERT INTO UrunTablosu VALUES (?1, ?2, ?3, ?4, ?5, ?6)", -1, &ürün,
                           nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "INSERT INTO UrunMalzemeTablosu VALUES (?1, ?2, ?3, ?4, ?5, ?6)", -1,
                           &kullanım, nullptr) == SQLITE_OK;
    for (const auto& m : kDemoMalzemeler) {
        if (!tamam)
            break;
        // SQLITE_STATIC lets SQLite use the text without copying it; the demo literals live as
        // long as the program.
        sqlite3_bind_text(malzeme, 1, m.ad, -1, SQLITE_STATIC);
        sqlite3_bind_double(malzeme, 2, m.fiyat);
        tamam = sqlite3_step(malzeme) == SQLITE_DONE;
        // A stepped statement must be reset before it can take new bindings.
        sqlite3_reset(malzeme);
    }
    for (const auto& u : kDemoÜrünler) {
        if (!tamam)
            break;
        sqlite3_bind_text(ürün, 1, u.grup, -1, SQLITE_STATIC);
        sqlite3_bind_text(ürün, 2, u.ad, -1, SQLITE_STATIC);
        const double yüzde[4] = {u.işçilik, u.kâr, u.diğer, u.vade};
        // Entries 0 to 3 of yüzde go to parameters 3 to 6, in the column order of UrunTablosu.
        for (int i = 0; i < 4; ++i) {
            // Bindings survive a reset, so NULL must be bound explicitly. Otherwise "Bilgisayar
            // Masası" would inherit 20, 30, 4 and 0 from "Orta Sehpa", the product before it.
            if (u.yüzdeler)
                sqlite3_bind_double(ürün, 3 + i, yüzde[i]);
            else
                sqlite3_bind_null(ürün, 3 + i);
        }
        tamam = sqlite3_step(ürün) == SQLITE_DONE;
        sqlite3_reset(ürün);
        for (const auto& k : u.kullanım) {
            // tamam is tested here too, so that a product whose own INSERT failed gets no use
            // rows.
            if (!tamam || k.malzeme == nullptr)
                break;
            const std::string gün = GünMetni(k.günÖnce);
            // gün is destroyed at the end of this pass while the binding outlives it, so SQLite
            // must take its own copy.
            sqlite3_bind_text(kullanım, 1, gün.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(kullanım, 2, u.grup, -1, SQLITE_STATIC);
            sqlite3_bind_text(kullanım, 3, u.ad, -1, SQLITE_STATIC);
            sqlite3_bind_text(kullanım, 4, k.malzeme, -1, SQLITE_STATIC);
            sqlite3_bind_text(kullanım, 5, k.miktar, -1, SQLITE_STATIC);
            // The price is stored in the use row itself; a later change in MalzemeTablosu does not
            // alter it.
            sqlite3_bind_double(kullanım, 6, FiyatıBul(k.malzeme));
            tamam = sqlite3_step(kullanım) == SQLITE_DONE;
            sqlite3_reset(kullanım);
        }
    }
    // The message is read before the finalize calls, which can replace the connection's last
    // error.
    if (!tamam && hata)
        *hata = sqlite3_errmsg(db);
    // Finalizing a null statement does nothing, so this also holds when preparation stopped at the
    // first or second INSERT.
    sqlite3_finalize(malzeme);
    sqlite3_finalize(ürün);
    sqlite3_finalize(kullanım);
    return tamam;
}

// Returns null on failure, with the reason as text in hata. A caller that gets a connection must
// end it with OrvendaDosyasınıKapat.
sqlite3* Aç(const std::string& dosya, std::string_view parola, std::string* hata) {
    AçmaSonucu sonuç;
    sqlite3* db = OrvendaDosyasınıAç(dosya, parola, &sonuç);
    if (!db && hata)
        *hata = AçmaHatasıMetni(dosya, sonuç);
    return db;
}

} // namespace

bool VeritabanıOluştur(const std::string& dosya, std::string_view parola, bool demo,
                       std::string* hata) {
    // Returns false every time, so a failed check can report and leave in one statement.
    auto hataVer = [&](const std::string& metin) {
        if (hata)
            *hata = metin;
        return false;
    };
    // lstat does not follow a symbolic link, so even a link whose target is missing counts as an
    // existing file.
    struct stat bilgi {};
    if (::lstat(dosya.c_str(), &bilgi) == 0)
        return hataVer("\"" + dosya + "\" dosyası zaten var; üzerine yazılmadı.");
    if (parola.empty())
        return hataVer("Veritabanı parolası boş olamaz.");

    std::string neden;
    // An empty name signals failure, with the reason in neden.
    const std::string geçici = GeçiciDosyaAyır(dosya, &neden);
    if (geçici.empty())
        return hataVer(neden);

    sqlite3* db = nullptr;
    // Without the CREATE flag the open succeeds only on a file that already exists. NOMUTEX drops
    // the connection's own locking, so db must not be used by two threads at once.
    bool tamam = sqlite3_open_v2(geçici.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                 nullptr) == SQLITE_OK;
    // A failed open can still hand back a connection that holds the error text; null means there
    // was no memory for one. A connection that was handed back still has to be closed below.
    if (!tamam)
        neden = db ? sqlite3_errmsg(db) : "bellek yetersiz";
    // The key must be set before anything reads or writes the database. Its length is passed
    // because a string_view need not end in a zero byte.
    tamam = tamam && sqlite3_key(db, parola.data(), static_cast<int>(parola.size())) == SQLITE_OK;
    tamam =
        tamam && ŞifreAyarlarınıUygula(db, "main", &neden) && TürkçeSıralamayıKaydet(db, &neden) &&
        Çalıştır(db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; BEGIN;", &neden) &&
        Çalıştır(db, kŞema, &neden) && (!demo || DemoKataloğunuYaz(db, &neden));
    if (tamam) {
        // The marks are committed together with the schema and rows, so a file never carries them
        // without its tables. After an earlier failure COMMIT is not reached, and closing the
        // connection rolls the work back.
        const std::string işaret =
            "PRAGMA application_id = " + std::to_string(kOrvendaUygulamaKimliği) +
            "; PRAGMA user_version = " + std::to_string(kOrvendaŞemaSürümü) + "; COMMIT;";
        tamam = Çalıştır(db, işaret.c_str(), &neden);
    }
    // SQLite refuses to close while a statement is still open. That turns success into failure
    // here; the message is read while db is still valid, and sqlite3_close_v2 then gives the
    // connection up.
    if (db && sqlite3_close(db) != SQLITE_OK && tamam) {
        tamam = false;
        neden = sqlite3_errmsg(db);
        sqlite3_close_v2(db);
    }
    if (!tamam) {
        GeçiciDosyayıSil(geçici);
        return hataVer("\"" + dosya + "\" veritabanı oluşturulamadı: " + neden + ".");
    }
    // Only a committed and closed file gets this far. The result of the move, with its own error
    // text, is the result of the whole call.
    return GeçiciDosyayıYerineKoy(geçici, dosya, hata);
}

// The transaction belongs to this function, so sql must not bring its own: an inner BEGIN fails,
// and an inner COMMIT ends the transaction early and makes the outer COMMIT fail.
bool DoğrudanSqlÇalıştır(const std::string& dosya, std::string_view parola,
                         const std::string& sql, std::string* hata) {
    sqlite3* db = Aç(dosya, parola, hata);
    if (!db)
        return false;
    // IMMEDIATE asks for the write lock at once, so a file held by another writer fails here,
    // before any of sql has run.
    bool tamam = Çalıştır(db, "BEGIN IMMEDIATE;", hata);
    if (tamam) {
        tamam = Çalıştır(db, sql.c_str(), hata);
        // After a failure ROLLBACK gets a null hata, so its own error cannot replace the first
        // one. The closing && tamam keeps the result false even when ROLLBACK succeeds.
        tamam = Çalıştır(db, tamam ? "COMMIT;" : "ROLLBACK;", tamam ? hata : nullptr) && tamam;
    }
    OrvendaDosyasınıKapat(db, dosya);
    return tamam;
}

// Only the first statement of sql is prepared, and it is stepped once; text after it is ignored.
bool DoğrudanSqlDeğeri(const std::string& dosya, std::string_view parola, const std::string& sql,
                       std::string* değer, std::string* hata) {
    sqlite3* db = Aç(dosya, parola, hata);
    if (!db)
        return false;
    sqlite3_stmt* st = nullptr;
    bool tamam = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK;
    int rc = tamam ? sqlite3_step(st) : SQLITE_ERROR;
    tamam = tamam && (rc == SQLITE_ROW || rc == SQLITE_DONE);
    if (tamam && değer) {
        // SQLITE_DONE means there is no row to read a column from, and an SQL NULL gives a null
        // pointer; both end as "". The text belongs to the statement, so it is copied before the
        // finalize below.
        const unsigned char* m = rc == SQLITE_ROW ? sqlite3_column_text(st, 0) : nullptr;
        *değer = m ? reinterpret_cast<const char*>(m) : "";
    }
    if (!tamam && hata)
        *hata = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    OrvendaDosyasınıKapat(db, dosya);
    return tamam;
}

// sonuç also carries failures: it gets the reason when the file cannot be opened or the check
// cannot be prepared.
bool BütünlükDenetle(const std::string& dosya, std::string_view parola, std::string* sonuç) {
    sqlite3* db = Aç(dosya, parola, sonuç);
    if (!db)
        return false;
    sqlite3_stmt* st = nullptr;
    std::string rapor;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
        // A damaged database can give several rows, one for each problem found, which are joined
        // by line breaks. An intact one gives the single row "ok".
        while (sqlite3_step(st) == SQLITE_ROW) {
            if (!rapor.empty())
                rapor += '\n';
            const unsigned char* m = sqlite3_column_text(st, 0);
            rapor += m ? reinterpret_cast<const char*>(m) : "";
        }
    } else {
        rapor = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
    OrvendaDosyasınıKapat(db, dosya);
    if (sonuç)
        *sonuç = rapor;
    // Only the exact text "ok" passes, so an error message or an empty report counts as a failed
    // check.
    return rapor == "ok";
}
