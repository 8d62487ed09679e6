#include "sifreli_dosya.h"

#include "anahtar_turetme.h"
#include "gizli_metin.h"
#include "turkce_siralama.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string SistemHatası() {
    return SistemNedeni(errno);
}

// The code behind a failure: SQL functions such as sqlcipher_export report the store's own
// failure only in words, under SQLITE_ERROR.
int AsılKod(sqlite3* db, int rc) {
    if ((rc & 0xff) != SQLITE_ERROR || !db)
        return rc;
    const std::string ileti = sqlite3_errmsg(db);
    const struct {
        const char* söz;
        int kod;
    } sözler[] = {{"malformed", SQLITE_CORRUPT},  {"not a database", SQLITE_NOTADB},
                  {"disk is full", SQLITE_FULL},  {"unable to open", SQLITE_CANTOPEN},
                  {"disk I/O", SQLITE_IOERR},     {"readonly", SQLITE_READONLY},
                  {"locked", SQLITE_BUSY},        {"out of memory", SQLITE_NOMEM}};
    for (const auto& s : sözler)
        if (ileti.find(s.söz) != std::string::npos)
            return s.kod;
    return rc;
}

bool Çalıştır(sqlite3* db, const std::string& sql, std::string* hata) {
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        if (hata)
            *hata = SqliteNedeni(AsılKod(db, rc));
        return false;
    }
    return true;
}

// A test build stops the process dead at a named point of the file steps when
// ORVENDA_KESME_NOKTASI names it, as a power cut or a kill would.
#ifdef ORVENDA_HATA_ENJEKSIYONU
void KesmeNoktası(const char* ad) {
    const char* istenen = std::getenv("ORVENDA_KESME_NOKTASI");
    if (istenen && std::strcmp(istenen, ad) == 0)
        ::kill(::getpid(), SIGKILL);
}
int aktarımAdımı = 0;
int AktarımdaKes(void*) {
    if (++aktarımAdımı == 20)
        KesmeNoktası("sikistirma-aktarim");
    return 0;
}
#else
void KesmeNoktası(const char*) {}
#endif

// A test build writes the durability points of its file steps (a file's writes begun, its
// fsync, a rename, a folder's fsync) one a line to the file ORVENDA_GUC_GUNLUGU names, and
// stops the process dead before the N-th when ORVENDA_GUC_KESINTISI is N: a test then builds
// what a power cut there would leave on the disk. The program's own file steps write to the
// same file. A name a rename replaces is kept as a hard link beside the file, to undo it.
#ifdef ORVENDA_HATA_ENJEKSIYONU
void DayanıklılıkNoktası(const char* tür, const std::string& yol, const std::string& yeni = {}) {
    const char* günlük = std::getenv("ORVENDA_GUC_GUNLUGU");
    if (!günlük)
        return;
    long sayı = 0;
    if (std::FILE* f = std::fopen(günlük, "r")) {
        for (int c; (c = std::fgetc(f)) != EOF;)
            sayı += c == '\n';
        std::fclose(f);
    }
    const char* kesinti = std::getenv("ORVENDA_GUC_KESINTISI");
    if (kesinti && std::atol(kesinti) == sayı + 1)
        ::kill(::getpid(), SIGKILL);
    std::string saklanan;
    if (!yeni.empty() && ::access(yeni.c_str(), F_OK) == 0) {
        saklanan = std::string(günlük) + ".sakla-" + std::to_string(sayı + 1);
        ::link(yeni.c_str(), saklanan.c_str());
    }
    if (std::FILE* f = std::fopen(günlük, "a")) {
        std::fprintf(f, "%s\t%s\t%s\t%s\n", tür, yol.c_str(), yeni.c_str(), saklanan.c_str());
        std::fclose(f);
    }
}
#else
void DayanıklılıkNoktası(const char*, const std::string&, const std::string& = {}) {}
#endif

// First column of the first row as an integer; false when the query fails.
bool TamsayıOku(sqlite3* db, const char* sql, long long* değer, int* sonKod) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            *değer = sqlite3_column_int64(st, 0);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            *değer = 0;
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(st);
    if (sonKod)
        *sonKod = rc;
    return rc == SQLITE_OK;
}

// The first bytes of the file as the store itself reads them, through its own open file: no
// descriptor of ours is opened and closed on the file, since closing one drops every lock this
// process holds on it (with the write-ahead log, the lock that tells other processes that the
// file is still in use here).
bool BaşlığıOku(sqlite3* db, unsigned char* tampon, int boyut) {
    sqlite3_file* dosya = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &dosya) != SQLITE_OK ||
        !dosya || !dosya->pMethods)
        return false;
    return dosya->pMethods->xRead(dosya, tampon, boyut, 0) == SQLITE_OK;
}

bool DüzSqliteBaşlığı(const unsigned char (&başlık)[kTuzUzunluğu]) {
    static const char kBaşlık[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                     'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    return std::memcmp(başlık, kBaşlık, 16) == 0;
}

std::string Klasörü(const std::string& yol) {
    const auto bölü = yol.find_last_of('/');
    if (bölü == std::string::npos)
        return ".";
    if (bölü == 0)
        return "/";
    return yol.substr(0, bölü);
}

std::string AdıKısmı(const std::string& yol) {
    const auto bölü = yol.find_last_of('/');
    return bölü == std::string::npos ? yol : yol.substr(bölü + 1);
}

bool Eşitle(const std::string& yol, bool klasör, std::string* hata) {
    DayanıklılıkNoktası(klasör ? "klasor" : "esitle", yol);
    const int fd = ::open(yol.c_str(), (klasör ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
    if (fd < 0) {
        if (hata)
            *hata = SistemHatası();
        return false;
    }
    const int rc = ::fsync(fd);
    const int e = errno;
    ::close(fd);
    if (rc != 0) {
        errno = e;
        if (hata)
            *hata = SistemHatası();
        return false;
    }
    return true;
}

// rename(2) that refuses to replace an existing destination.
int YerineTaşı(const std::string& eski, const std::string& yeni) {
    DayanıklılıkNoktası("ad", eski, yeni);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, eski.c_str(), AT_FDCWD, yeni.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
#endif
    // Without renameat2: a hard link fails when the name exists, then drop the old name.
    if (::link(eski.c_str(), yeni.c_str()) != 0)
        return -1;
    ::unlink(eski.c_str());
    return 0;
}

// A key handed over ahead of the first opening (AnahtarıBırak): the salt and password it was
// derived for, and the key. The first opening of the process takes it when both match and
// wipes it in any case; from then on no key is kept.
struct ÖncedenTüretilmiş {
    std::mutex kilit;
    bool açıldı = false; // an opening has asked for a key
    bool dolu = false;
    std::uint8_t tuz[kTuzUzunluğu]{};
    GizliMetin parola;
    std::uint8_t anahtar[kAnahtarUzunluğu]{};

    void Sil() {
        dolu = false;
        parola.Sil();
        BelleğiSil(anahtar, sizeof anahtar);
        BelleğiSil(tuz, sizeof tuz);
    }
};

ÖncedenTüretilmiş& Öncedenki() {
    static ÖncedenTüretilmiş ö;
    return ö;
}

// The key of `parola` for `tuz`, from the one derived ahead when it is the same.
void AnahtarAl(std::string_view parola, const std::uint8_t (&tuz)[kTuzUzunluğu],
               std::uint8_t (&anahtar)[kAnahtarUzunluğu]) {
    {
        ÖncedenTüretilmiş& ö = Öncedenki();
        const std::lock_guard<std::mutex> kilitli(ö.kilit);
        ö.açıldı = true;
        const bool aynı = ö.dolu && std::memcmp(ö.tuz, tuz, kTuzUzunluğu) == 0 &&
                          ö.parola.Görünüm() == parola;
        if (aynı)
            std::memcpy(anahtar, ö.anahtar, sizeof anahtar);
        ö.Sil();
        if (aynı)
            return;
    }
    Pbkdf2HmacSha1(parola, tuz, kTuzUzunluğu, kAnahtarTüretmeTuru, anahtar, sizeof anahtar);
}

// SQLCipher's raw-key form of the key `parola` derives for the salt `tuz`: "x'" and 64 hex
// digits and "'".
std::string HamAnahtarMetni(const std::uint8_t (&tuz)[kTuzUzunluğu], std::string_view parola) {
    std::uint8_t anahtar[kAnahtarUzunluğu];
    AnahtarAl(parola, tuz, anahtar);
    static constexpr char kOnaltılık[] = "0123456789ABCDEF";
    std::string metin = "x'";
    metin.reserve(2 + 64 + 1);
    for (std::uint8_t b : anahtar) {
        metin.push_back(kOnaltılık[b >> 4]);
        metin.push_back(kOnaltılık[b & 15]);
    }
    metin.push_back('\'');
    BelleğiSil(anahtar, sizeof anahtar);
    return metin;
}

} // namespace

void AnahtarıBırak(const std::uint8_t (&tuz)[kTuzUzunluğu], std::string_view parola,
                   const std::uint8_t (&anahtar)[kAnahtarUzunluğu]) {
    if (parola.empty())
        return;
    ÖncedenTüretilmiş& ö = Öncedenki();
    const std::lock_guard<std::mutex> kilitli(ö.kilit);
    if (ö.açıldı || ö.dolu)
        return;
    std::memcpy(ö.tuz, tuz, kTuzUzunluğu);
    ö.parola.Ata(parola.data(), parola.size());
    std::memcpy(ö.anahtar, anahtar, kAnahtarUzunluğu);
    ö.dolu = true;
}

bool ŞifreAyarlarınıUygula(sqlite3* db, const char* şema, std::string* hata) {
    const std::string ön = std::string("PRAGMA \"") + şema + "\".";
    // The algorithm pragmas are unknown to SQLCipher 3 (and then ignored); SQLCipher 4 needs
    // them to read files written with the 3.x settings.
    return Çalıştır(db,
                    ön + "cipher_page_size = " + std::to_string(kŞifreSayfaBoyutu) + ";" + ön +
                        "kdf_iter = " + std::to_string(kAnahtarTüretmeTuru) + ";" + ön +
                        "cipher_hmac_algorithm = HMAC_SHA1;" + ön +
                        "cipher_kdf_algorithm = PBKDF2_HMAC_SHA1;",
                    hata);
}

sqlite3* OrvendaDosyasınıAç(const std::string& dosya, std::string_view parola, AçmaSonucu* sonuç) {
    AçmaSonucu yedek;
    AçmaSonucu& s = sonuç ? *sonuç : yedek;
    s = {};
    struct stat bilgi {};
    if (::stat(dosya.c_str(), &bilgi) != 0) {
        s.durum = (errno == ENOENT || errno == ENOTDIR) ? AçmaDurumu::DosyaYok : AçmaDurumu::Hata;
        s.ayrıntı = SistemHatası();
        return nullptr;
    }
    if (!S_ISREG(bilgi.st_mode)) {
        s.durum = AçmaDurumu::DosyaDeğil;
        return nullptr;
    }
    // An empty file would silently become a new database; a size that is not a whole number
    // of cipher pages cannot be one of ours.
    if (bilgi.st_size == 0 || bilgi.st_size % kŞifreSayfaBoyutu != 0) {
        s.durum = AçmaDurumu::OrvendaDeğil;
        return nullptr;
    }

    // Every Orvenda file has a password; an empty key would read the file as plain SQLite.
    if (parola.empty()) {
        s.durum = AçmaDurumu::ParolaYanlış;
        return nullptr;
    }

    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(dosya.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto başarısız = [&](AçmaDurumu durum, std::string ayrıntı) -> sqlite3* {
        s.durum = durum;
        s.ayrıntı = std::move(ayrıntı);
        sqlite3_close_v2(db);
        return nullptr;
    };
    if (rc != SQLITE_OK)
        return başarısız(AçmaDurumu::Hata, SqliteNedeni(rc));
    sqlite3_extended_result_codes(db, 0);
    // A plain SQLite header cannot be one of ours. The cipher key is derived here from the
    // file's salt (its first 16 bytes) and handed to SQLCipher raw, as x'...'; the passphrase
    // is used only when the salt cannot be read.
    std::uint8_t tuz[kTuzUzunluğu];
    const bool tuzOkundu = BaşlığıOku(db, tuz, static_cast<int>(sizeof tuz));
    if (tuzOkundu && DüzSqliteBaşlığı(tuz))
        return başarısız(AçmaDurumu::OrvendaDeğil, {});
    std::string hamAnahtar = tuzOkundu ? HamAnahtarMetni(tuz, parola) : std::string();
    if (!hamAnahtar.empty()) {
        rc = sqlite3_key(db, hamAnahtar.data(), static_cast<int>(hamAnahtar.size()));
        BelleğiSil(hamAnahtar.data(), hamAnahtar.size());
    } else {
        rc = sqlite3_key(db, parola.data(), static_cast<int>(parola.size()));
    }
    if (rc != SQLITE_OK)
        return başarısız(AçmaDurumu::Hata, SqliteNedeni(rc));
    std::string hata;
    if (!ŞifreAyarlarınıUygula(db, "main", &hata))
        return başarısız(AçmaDurumu::Hata, hata);
    sqlite3_busy_timeout(db, kKilitBeklemeMs);

    long long sayı = 0;
    int kod = SQLITE_OK;
    if (!TamsayıOku(db, "SELECT count(*) FROM sqlite_master", &sayı, &kod)) {
        if (kod == SQLITE_NOTADB)
            return başarısız(AçmaDurumu::ParolaYanlış, {});
        if (kod == SQLITE_BUSY || kod == SQLITE_LOCKED)
            return başarısız(AçmaDurumu::Kilitli, {});
        return başarısız(AçmaDurumu::Hata, SqliteNedeni(kod));
    }
    long long kimlik = 0, sürüm = 0;
    if (!TamsayıOku(db, "PRAGMA application_id", &kimlik, &kod) ||
        !TamsayıOku(db, "PRAGMA user_version", &sürüm, &kod))
        return başarısız(AçmaDurumu::Hata, SqliteNedeni(kod));
    if (kimlik != kOrvendaUygulamaKimliği || sürüm < 1 || sürüm > kOrvendaŞemaSürümü)
        return başarısız(AçmaDurumu::OrvendaDeğil, {});

    // The journal stays as the file has it (ÖnYazmalıGünlüğeGeç moves a live database to the
    // write-ahead log); a full sync at every commit, so that a crash keeps the file as before
    // or after a statement and a committed transaction survives a power cut in either journal.
    if (!Çalıştır(db, "PRAGMA synchronous = FULL;", &hata))
        return başarısız(AçmaDurumu::Hata, hata);
    if (!TürkçeSıralamayıKaydet(db, &hata))
        return başarısız(AçmaDurumu::Hata, hata);
    s.durum = AçmaDurumu::Açık;
    return db;
}

namespace {

// The journal mode of schema main as the connection has it ("wal", "delete", ...).
std::string GünlükKipi(sqlite3* db) {
    std::string kip;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA main.journal_mode", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* m = sqlite3_column_text(st, 0);
        kip = m ? reinterpret_cast<const char*>(m) : "";
    }
    sqlite3_finalize(st);
    return kip;
}

// Sets the journal mode of main to `kip` and tells whether the file now has it. The switch
// waits for no other connection: one that cannot get the file alone at once is simply not made.
bool GünlükKipiniKoy(sqlite3* db, const char* kip, int beklemeMs) {
    // `kip` in lower case, as the pragma answers.
    sqlite3_busy_timeout(db, 0);
    const std::string sql = std::string("PRAGMA main.journal_mode = ") + kip;
    std::string sonuç;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* m = sqlite3_column_text(st, 0);
        sonuç = m ? reinterpret_cast<const char*>(m) : "";
    }
    sqlite3_finalize(st);
    sqlite3_busy_timeout(db, beklemeMs);
    return sonuç == kip;
}

bool AynıDosya(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Gives `dosya` back the modification time `zaman` when it is still the file `önce` named: a
// change of journal mode changes no data, and the daily backup counts a day by the time the
// data last changed.
void DeğişmeZamanınıGeriKoy(const std::string& dosya, const struct stat& önce) {
    struct stat şimdi {};
    if (::stat(dosya.c_str(), &şimdi) != 0 || !AynıDosya(önce, şimdi))
        return;
    const timespec zamanlar[2] = {{0, UTIME_OMIT}, önce.st_mtim};
    ::utimensat(AT_FDCWD, dosya.c_str(), zamanlar, 0);
}

} // namespace

bool ÖnYazmalıGünlükte(sqlite3* db) {
    return GünlükKipi(db) == "wal";
}

GünlükGeçişi ÖnYazmalıGünlüğeGeç(sqlite3* db, const std::string& dosya, int beklemeMs) {
    const std::string kip = GünlükKipi(db);
    if (kip == "wal")
        return GünlükGeçişi::Geçti;
    // The log and its index are files beside the database: an opener that may not write the
    // file or its folder reads it in the journal it has.
    if (sqlite3_db_readonly(db, "main") != 0 || ::access(dosya.c_str(), R_OK | W_OK) != 0 ||
        ::access(Klasörü(dosya).c_str(), W_OK | X_OK) != 0)
        return GünlükGeçişi::Olmaz;
    struct stat önce {};
    if (::stat(dosya.c_str(), &önce) != 0)
        return GünlükGeçişi::Olmaz;
    // A connection set to read only (PRAGMA query_only) still moves the journal: the switch
    // writes no data.
    long long salt = 0;
    TamsayıOku(db, "PRAGMA query_only", &salt, nullptr);
    if (salt)
        sqlite3_exec(db, "PRAGMA query_only = 0", nullptr, nullptr, nullptr);
    const bool geçti = GünlükKipiniKoy(db, "wal", beklemeMs);
    if (salt)
        sqlite3_exec(db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    if (!geçti)
        return GünlükGeçişi::Ertelendi;
    // A first read opens the log beside the file, so that it is there from now on.
    long long sürüm = 0;
    TamsayıOku(db, "PRAGMA main.schema_version", &sürüm, nullptr);
    // The switch leaves the new header in the log; written into the file at once, it is not
    // taken later for a change of data. Only the switch's own frames are there unless another
    // connection committed meanwhile, whose change then keeps its time.
    int günlükte = -1, aktarılan = -1;
    if (sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, &günlükte,
                                  &aktarılan) == SQLITE_OK &&
        günlükte == aktarılan && günlükte <= 1)
        DeğişmeZamanınıGeriKoy(dosya, önce);
    return GünlükGeçişi::Geçti;
}

DosyaKimliği DosyaKimliğiAl(const std::string& yol) {
    DosyaKimliği k;
    struct stat bilgi {};
    if (::stat(yol.c_str(), &bilgi) == 0) {
        k.var = true;
        k.aygıt = static_cast<unsigned long long>(bilgi.st_dev);
        k.düğüm = static_cast<unsigned long long>(bilgi.st_ino);
    }
    return k;
}

void OrvendaDosyasınıKapat(sqlite3* db, const std::string& dosya, const DosyaKimliği* açılan,
                           const DosyaKimliği* günlük) {
    if (!db)
        return;
    if (ÖnYazmalıGünlükte(db)) {
        const DosyaKimliği şimdi = DosyaKimliğiAl(dosya);
        const bool yerinde = şimdi.var && (!açılan || *açılan == şimdi);
        if (!yerinde) {
            // The file was replaced or removed while this connection had it open. The close
            // writes the log into the file as opened; a log and index now beside the name
            // that are not this connection's own are another file's, and are kept.
            const DosyaKimliği yandaki = DosyaKimliğiAl(dosya + "-wal");
            if (!günlük || !günlük->var || !(yandaki == *günlük)) {
                int kalsın = 1;
                sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &kalsın);
            }
        } else {
            // The last connection writes the log into the file and goes back to the rollback
            // journal, so that a closed database is one file that any opener reads, also one
            // that may only read it. With other connections open the log stays to the last.
            sqlite3_busy_timeout(db, 0);
            int günlükte = -1, aktarılan = -1;
            const bool aktarıldı = sqlite3_wal_checkpoint_v2(db, "main",
                                                             SQLITE_CHECKPOINT_TRUNCATE,
                                                             &günlükte, &aktarılan) == SQLITE_OK;
            struct stat aktarımdanSonra {};
            const bool zamanVar = ::stat(dosya.c_str(), &aktarımdanSonra) == 0;
            if (aktarıldı && GünlükKipiniKoy(db, "delete", 0) && zamanVar)
                DeğişmeZamanınıGeriKoy(dosya, aktarımdanSonra);
        }
    }
    sqlite3_close_v2(db);
}

std::string AçmaHatasıMetni(const std::string& dosya, const AçmaSonucu& sonuç) {
    const std::string ad = "\"" + dosya + "\"";
    switch (sonuç.durum) {
    case AçmaDurumu::Açık:
        return {};
    case AçmaDurumu::DosyaYok:
        return ad + " veritabanı dosyası bulunamadı.";
    case AçmaDurumu::DosyaDeğil:
        return ad + " bir dosya değil.";
    case AçmaDurumu::OrvendaDeğil:
        return ad + " bir Orvenda veritabanı değil.";
    case AçmaDurumu::ParolaYanlış:
        return ad + " açılamadı: veritabanı parolası yanlış ya da dosya bozuk.";
    case AçmaDurumu::Kilitli:
        return ad + " başka bir bağlantı tarafından kilitli tutuluyor.";
    case AçmaDurumu::Hata:
        break;
    }
    return ad + " açılamadı" + (sonuç.ayrıntı.empty() ? "." : ": " + sonuç.ayrıntı + ".");
}

std::string GeçiciDosyaAyır(const std::string& hedef, std::string* hata) {
    static const char kHarfler[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device rastgele;
    const std::string ön = Klasörü(hedef) + "/." + AdıKısmı(hedef) + ".gecici-";
    for (int deneme = 0; deneme < 100; ++deneme) {
        std::string ad = ön;
        for (int i = 0; i < 8; ++i)
            ad += kHarfler[rastgele() % (sizeof kHarfler - 1)];
        // Owner-only from the first moment (the key may be a default that ships with the
        // program), and only if the name is free.
        const int fd = ::open(ad.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::fchmod(fd, 0600);
            // No descriptor stays open: closing any descriptor of a file drops SQLite's
            // locks on it.
            ::close(fd);
            return ad;
        }
        if (errno != EEXIST)
            break;
    }
    if (hata) {
        std::string m = "\"";
        m += Klasörü(hedef);
        m += "\" klasörüne yazılamıyor: ";
        m += SistemHatası();
        m += ".";
        *hata = std::move(m);
    }
    return {};
}

void GeçiciDosyayıSil(const std::string& geçici) {
    if (geçici.empty())
        return;
    ::unlink(geçici.c_str());
    for (const char* ek : {"-journal", "-wal", "-shm"})
        ::unlink((geçici + ek).c_str());
}

bool GeçiciDosyayıYerineKoy(const std::string& geçici, const std::string& hedef,
                            std::string* hata) {
    std::string neden;
    KesmeNoktası("kopya-yerine-konmadan");
    if (!Eşitle(geçici, false, &neden)) {
        GeçiciDosyayıSil(geçici);
        if (hata)
            *hata = "\"" + hedef + "\" diske yazılamadı: " + neden + ".";
        return false;
    }
    if (YerineTaşı(geçici, hedef) != 0) {
        const bool vardı = errno == EEXIST;
        neden = SistemHatası();
        GeçiciDosyayıSil(geçici);
        if (hata)
            *hata = vardı ? "\"" + hedef + "\" dosyası zaten var."
                          : "\"" + hedef + "\" yazılamadı: " + neden + ".";
        return false;
    }
    Eşitle(Klasörü(hedef), true, nullptr);
    return true;
}

bool SıkıştırılmışKopyaYaz(const std::string& kaynak, const std::string& hedef,
                           std::string_view parola, std::string* hata,
                           AçmaDurumu* kaynakDurumu, KopyaHatası* kopyaHatası) {
    KopyaHatası tür = KopyaHatası::Diğer;
    if (kopyaHatası)
        *kopyaHatası = KopyaHatası::Yok;
    auto hataVer = [&](std::string metin) {
        if (hata)
            *hata = std::move(metin);
        if (kopyaHatası)
            *kopyaHatası = tür;
        return false;
    };
    // What a failing call of the store says about the copy.
    auto türü = [](int kod) {
        switch (kod & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return KopyaHatası::KaynakBozuk;
        case SQLITE_FULL:
            return KopyaHatası::YazılamadıDiskDolu;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return KopyaHatası::Yazılamadı;
        default:
            return KopyaHatası::Diğer;
        }
    };
    auto sistemTürü = [](int hata) {
        return hata == ENOSPC || hata == EDQUOT ? KopyaHatası::YazılamadıDiskDolu
                                                : KopyaHatası::Yazılamadı;
    };
    struct stat bilgi {};
    if (::lstat(hedef.c_str(), &bilgi) == 0)
        return hataVer("\"" + hedef + "\" dosyası zaten var.");

    AçmaSonucu sonuç;
    sqlite3* db = OrvendaDosyasınıAç(kaynak, parola, &sonuç);
    if (kaynakDurumu)
        *kaynakDurumu = sonuç.durum;
    if (!db)
        return hataVer(AçmaHatasıMetni(kaynak, sonuç));

    // A source in the write-ahead log (open elsewhere, or left so by a kill) is read through
    // its log, which holds every committed transaction; what the log can give to the file now
    // goes there first, and the last connection's close writes in the rest.
    if (ÖnYazmalıGünlükte(db))
        sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);

    std::string neden;
    const std::string geçici = GeçiciDosyaAyır(hedef, &neden);
    if (geçici.empty()) {
        tür = sistemTürü(errno);
        OrvendaDosyasınıKapat(db, kaynak);
        return hataVer(neden);
    }
    KesmeNoktası("sikistirma-gecici");
    DayanıklılıkNoktası("yaz", geçici);

    bool tamam = true;
    // The copy is attached with the same key as a bound value; the key never enters SQL text.
    sqlite3_stmt* ekle = nullptr;
    if (sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS kopya KEY ?2", -1, &ekle, nullptr) !=
        SQLITE_OK) {
        tamam = false;
        tür = türü(sqlite3_errcode(db));
        neden = SqliteNedeni(sqlite3_errcode(db));
    } else {
        sqlite3_bind_text(ekle, 1, geçici.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_blob(ekle, 2, parola.data(), static_cast<int>(parola.size()), SQLITE_STATIC);
        const int rc = sqlite3_step(ekle);
        if (rc != SQLITE_DONE) {
            tamam = false;
            tür = türü(rc);
            neden = SqliteNedeni(rc);
        }
    }
    sqlite3_finalize(ekle);
    bool bağlı = tamam;
#ifdef ORVENDA_HATA_ENJEKSIYONU
    aktarımAdımı = 0;
    sqlite3_progress_handler(db, 100, AktarımdaKes, nullptr);
#endif
    if (tamam)
        tamam = ŞifreAyarlarınıUygula(db, "kopya", &neden) &&
                Çalıştır(db,
                         // The copy is thrown away whole on any failure, so it needs no
                         // journal: a kill leaves one file behind, never two.
                         "PRAGMA kopya.journal_mode = OFF;"
                         "PRAGMA kopya.synchronous = OFF;"
                         "SELECT sqlcipher_export('kopya');"
                         "PRAGMA kopya.application_id = " +
                             std::to_string(kOrvendaUygulamaKimliği) +
                             ";"
                             "PRAGMA kopya.user_version = " +
                             std::to_string(kOrvendaŞemaSürümü) + ";",
                         &neden);
    if (bağlı && !tamam)
        tür = türü(sqlite3_extended_errcode(db));
#ifdef ORVENDA_HATA_ENJEKSIYONU
    sqlite3_progress_handler(db, 0, nullptr, nullptr);
#endif
    if (tamam) {
        sqlite3_stmt* denetim = nullptr;
        tamam =
            sqlite3_prepare_v2(db, "PRAGMA kopya.quick_check", -1, &denetim, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(denetim) == SQLITE_ROW &&
            std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(denetim, 0)), "ok") == 0;
        if (!tamam) {
            tür = KopyaHatası::KaynakBozuk;
            neden = "kopya bütünlük denetiminden geçmedi; kaynak veritabanı bozuk olabilir";
        }
        sqlite3_finalize(denetim);
    }
    if (bağlı && !Çalıştır(db, "DETACH DATABASE kopya", tamam ? &neden : nullptr))
        tamam = false;
    OrvendaDosyasınıKapat(db, kaynak);
    if (!tamam) {
        GeçiciDosyayıSil(geçici);
        return hataVer("\"" + hedef + "\" sıkıştırılmış kopyası yazılamadı: " + neden + ".");
    }
    if (GeçiciDosyayıYerineKoy(geçici, hedef, hata))
        return true;
    if (kopyaHatası)
        *kopyaHatası = KopyaHatası::Yazılamadı;
    return false;
}

std::string SqliteNedeni(int kod) {
    switch (kod & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return "veritabanı dosyası bozuk; son sağlam yedeğinden geri yüklenmesi gerekir";
    case SQLITE_CANTOPEN:
        return "veritabanı dosyası açılamıyor; dosyanın ve klasörünün bu kullanıcı için okuma ve "
               "yazma izni olduğunu denetleyin";
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "bu işleme izin verilmiyor; dosyanın izinlerini denetleyin";
    case SQLITE_READONLY:
        return "veritabanı dosyası salt okunur; dosyanın yazma iznini denetleyin";
    case SQLITE_FULL:
        return "disk dolu; diskte yer açıp yeniden deneyin";
    case SQLITE_IOERR:
        return "diske okuma ya da yazma sırasında giriş/çıkış hatası; diski denetleyin";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "veritabanı başka bir bağlantı tarafından kilitli; biraz sonra yeniden deneyin";
    case SQLITE_NOMEM:
        return "bellek yetersiz; başka programları kapatıp yeniden deneyin";
    case SQLITE_INTERRUPT:
        return "işlem yarıda kesildi";
    case SQLITE_TOOBIG:
        return "değer veritabanının kabul ettiğinden büyük";
    case SQLITE_PROTOCOL:
        return "dosya kilidi alınamadı; biraz sonra yeniden deneyin";
    default:
        return "veritabanı hatası (kod " + std::to_string(kod & 0xff) + ")";
    }
}

std::string SistemNedeni(int hata) {
    switch (hata) {
    case ENOSPC:
    case EDQUOT:
        return "disk dolu; diskte yer açıp yeniden deneyin";
    case EACCES:
    case EPERM:
        return "erişim izni yok; dosyanın ve klasörünün izinlerini denetleyin";
    case EROFS:
        return "disk salt okunur bağlanmış";
    case ENOENT:
        return "dosya ya da klasör yok";
    case ENOTDIR:
        return "yolun bir parçası klasör değil";
    case EISDIR:
        return "yol bir klasörü gösteriyor";
    case EEXIST:
        return "dosya zaten var";
    case EIO:
        return "diske okuma ya da yazma sırasında giriş/çıkış hatası; diski denetleyin";
    case ENAMETOOLONG:
        return "dosya yolu çok uzun";
    case EMFILE:
    case ENFILE:
        return "açık dosya sayısı sınırına ulaşıldı";
    case ENOMEM:
        return "bellek yetersiz";
    case EFBIG:
        return "dosya çok büyük";
    case EBUSY:
        return "dosya kullanımda";
    default:
        return "sistem hatası (kod " + std::to_string(hata) + ")";
    }
}
