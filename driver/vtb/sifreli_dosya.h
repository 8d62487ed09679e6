// The encrypted database file: how it is opened, marked, copied and replaced. Shared by the
// driver, the orvenda-vtb tool and the test fixtures so that all of them use one set of
// cipher settings.
#pragma once

#include "anahtar_turetme.h"

#include <string>
#include <string_view>

struct sqlite3;

// Cipher page size of every Orvenda file (4 KiB pages read faster than the 1 KiB default).
inline constexpr int kŞifreSayfaBoyutu = 4096;
// PRAGMA application_id of an Orvenda database ("ORVD") and the schema version it carries.
inline constexpr int kOrvendaUygulamaKimliği = 0x4F525644;
inline constexpr int kOrvendaŞemaSürümü = 1;
// How long a connection waits for another one's lock before it gives up.
inline constexpr int kKilitBeklemeMs = 10000;

enum class AçmaDurumu {
    Açık,
    DosyaYok,     // no such file (never created on opening)
    DosyaDeğil,   // the path names a folder or a device
    OrvendaDeğil, // readable, but not an Orvenda database (plain SQLite, empty, foreign)
    ParolaYanlış, // encrypted content that the password does not open (or a damaged file)
    Kilitli,      // another connection kept its lock longer than kKilitBeklemeMs
    Hata,         // anything else (ayrıntı tells)
};

struct AçmaSonucu {
    AçmaDurumu durum = AçmaDurumu::Hata;
    std::string ayrıntı; // SQLite's or the system's own words, never the password
};

// A key derived ahead of time (by the program, on a thread of its own while it starts) for the
// salt `tuz` and the password `parola`, kept for the process's first opening of a file: when
// that opening meets the same salt and password it takes the key instead of deriving it
// again. The kept key is wiped at that first opening whatever it meets; a key handed over
// after it, or a second one, is not kept.
void AnahtarıBırak(const std::uint8_t (&tuz)[kTuzUzunluğu], std::string_view parola,
                   const std::uint8_t (&anahtar)[kAnahtarUzunluğu]);

// Opens an existing Orvenda database with `parola` as its key, applies the cipher settings,
// the journal and sync pragmas and the busy timeout, checks the Orvenda marks and registers
// the Turkish collation. Never creates a file. nullptr on failure, with `sonuç` telling why.
// The connection has no lock of its own (SQLITE_OPEN_NOMUTEX): one thread at a time uses it
// (the driver serialises every call on a connection itself).
sqlite3* OrvendaDosyasınıAç(const std::string& dosya, std::string_view parola, AçmaSonucu* sonuç);

// The write-ahead log, in which readers never block a writer nor a writer its readers. A live
// database is moved to it (the driver does so before a connection's first statement): a write,
// made only when the opener may write the file and its folder and no other connection has the
// file in the rollback journal at that moment; false when the file stays in its journal. The
// file keeps its modification time (no data changes). `beklemeMs` is the lock wait the
// connection goes on with.
enum class GünlükGeçişi {
    Geçti,     // the file is in the write-ahead log
    Olmaz,     // this opener may not write the file or its folder: it stays as it is
    Ertelendi, // another connection held the file (or this one a statement): try later
};
GünlükGeçişi ÖnYazmalıGünlüğeGeç(sqlite3* db, const std::string& dosya, int beklemeMs);
bool ÖnYazmalıGünlükte(sqlite3* db);

// Which file a name stood for (device and inode), to tell later whether it still does.
struct DosyaKimliği {
    bool var = false;
    unsigned long long aygıt = 0, düğüm = 0;
    bool operator==(const DosyaKimliği&) const = default;
};
DosyaKimliği DosyaKimliğiAl(const std::string& yol);

// Closes a connection of OrvendaDosyasınıAç. The last connection of a file in the write-ahead
// log writes the log into the file and puts it back into the rollback journal, so that a
// database no connection has open is one self-contained file (a kill leaves the log, which the
// next opener recovers). `açılan` is the file as opened and `günlük` its log as this
// connection has it open: when the name now holds another file (a restore put one in its
// place), a log beside the name that is not this connection's own belongs to that other file
// and is left alone; this connection's own is removed with it, so that it is never replayed
// into the file now under the name.
void OrvendaDosyasınıKapat(sqlite3* db, const std::string& dosya,
                           const DosyaKimliği* açılan = nullptr,
                           const DosyaKimliği* günlük = nullptr);

// The cipher settings for schema `şema` ("main" or an attached name), right after keying and
// before the first read.
bool ŞifreAyarlarınıUygula(sqlite3* db, const char* şema, std::string* hata);

// Writes a compacted copy of the Orvenda database `kaynak` to `hedef`, keyed with the same
// password and the same cipher settings. The copy is built under a temporary name in the
// destination's folder, flushed to disk and renamed; `hedef` must not exist yet. On failure
// nothing is left at `hedef` and `kaynak` is untouched; `hata` says why in Turkish,
// `kaynakDurumu` (when given) how the opening of `kaynak` went, and `kopyaHatası` (when given)
// what stopped a copy once `kaynak` was open.
enum class KopyaHatası {
    Yok,
    KaynakBozuk, // the store found `kaynak` damaged while reading it, or the copy failed its check
    YazılamadıDiskDolu, // no room for the copy
    Yazılamadı,  // the copy could not be written otherwise (permissions, input/output)
    Diğer,       // anything else (memory, an existing `hedef`)
};
bool SıkıştırılmışKopyaYaz(const std::string& kaynak, const std::string& hedef,
                           std::string_view parola, std::string* hata,
                           AçmaDurumu* kaynakDurumu = nullptr,
                           KopyaHatası* kopyaHatası = nullptr);

// --- Building a new file safely ----------------------------------------------------------
// A temporary file reserved beside `hedef` (same folder, hidden name). Empty on failure.
std::string GeçiciDosyaAyır(const std::string& hedef, std::string* hata);
// Flushes `geçici` and moves it to `hedef` without replacing an existing file, then flushes
// the folder. On failure `geçici` is removed.
bool GeçiciDosyayıYerineKoy(const std::string& geçici, const std::string& hedef, std::string* hata);
// Removes a temporary database and its journal.
void GeçiciDosyayıSil(const std::string& geçici);

// The Turkish sentence for a failed opening, naming the file (never the password).
std::string AçmaHatasıMetni(const std::string& dosya, const AçmaSonucu& sonuç);

// Turkish reasons for a SQLite result code and for a system error number (errno), each
// saying what the user can do. Never the library's English words.
std::string SqliteNedeni(int kod);
std::string SistemNedeni(int hata);
