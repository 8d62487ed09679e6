// The one connection to the database and the running of statements. One environment, one
// connection and one statement handle live in DeğişkenModülü for the whole run.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <QtGlobal>
#include <sql.h>

// File steps (restore, daily compaction into the backup) and then the connection.
// True when connected; false when the environment or connection cannot be allocated; ends
// the program itself (Ortam::ProgramıSonlandır) when the files are missing or the driver
// refuses the connection.
bool VeritabanınıHazırla();
// The connect steps alone, the last part of VeritabanınıHazırla: allocate, register the data
// source, connect to ProgramKlasörü + "Orvenda.vtb". Same results and endings.
bool VeritabanınaBağlan();
// The same; when the file does not open for the password (a wrong password or a damaged
// file), the driver's message is followed by one that says where the last good backup
// `yedek` is and of when, if there is one.
bool VeritabanınaBağlan(const QString& yedek);
// Work that the start-up runs beside the splash and that must be finished before the driver
// first opens the database (the key derivation it hands over): waited for once, before the
// daily compaction or the connection, whichever comes first.
void BağlanmadanÖnceBekleAyarla(std::function<void()> bekle);
void BağlanmadanÖnceBekle();

// Allocates DeyimTutamacı and runs SorguMetni. True: the statement is open and the caller
// releases it (DeyimiBırak). False: the errors were shown and the handle released.
bool SorguÇalıştır();
// Runs the count statement in SorguMetni; the count, or 1 when it is 0, failed or absent.
// A count above 32767 throws ÇalışmaHatası::Taşma().
qint16 KayıtSayısıAl();
// One message box ("ODBC Hatası") per pending error of the statement, then the connection.
void ODBCHatasınıGöster();
// A call that failed is always reported: its pending errors as ODBCHatasınıGöster shows them,
// or string 190 when the driver left no record behind.
void BaşarısızlığıGöster();
// 1 registers the data source VeriKaynağıTanımı, 3 removes it; the result is not examined.
void VeriKaynağıAyarla(qint16 istek);
// Removes the data source, disconnects and frees the handles.
void VeritabanıBağlantısınıKapat();

// The reading idiom.
// SonuçKodu := SQLFetch. True on a row. At the end of the rows (100) false; on an error
// false too, after the error has been shown, so a scan that fails half-way is never taken
// for a complete list.
bool SatırGetir();
// The longest value a column gives back whole: a name the program writes is never longer, so
// that every later statement can reach it again.
inline constexpr int EnUzunOkunanDeğer = 254;
// SQLGetData of column `sıra` (1-based) as text into VeriTamponu / VeriUzunluğu (characters;
// -1 for NULL, VeriTamponu then empty). Values are cut at 254 characters, never inside a letter.
// Returns VeriTamponu.
const QString& SütunOku(int sıra);
// The raw UTF-8 bytes of column `sıra` of the fetched row, as the driver delivered them
// whole; none for NULL, a value cut by the buffer, or a column that is not bound. For telling
// a value equal to the previous row's without converting it again.
std::optional<QByteArrayView> SütunBaytları(int sıra);
// SQLFreeStmt(DeyimTutamacı, SQL_DROP) and DeyimTutamacı := null.
void DeyimiBırak();

// Overwrites a text that held the password and empties it. A buffer still shared with another
// copy is only let go (its last owner wipes it).
void GizliMetniSil(QByteArray& gizli);
void GizliMetniSil(QString& gizli);

// The path that the driver's registration in odbcinst.ini gives under `anahtar` ("Driver",
// "Setup"), empty when it names none.
QByteArray KayıtlıSürücüYolu(const char* anahtar);

// The database password handed to our driver inside this process for one opening, the
// connection or the compaction: what goes through the driver manager (which may write it to
// its trace) names it only by a one-use token, PAROLA_DEVRI=<token>. The password is wiped
// here at once; the driver wipes its copy when the opening takes it, or when this object goes
// without one having taken it.
class ParolaDevri {
public:
    ParolaDevri();
    ~ParolaDevri();
    ParolaDevri(const ParolaDevri&) = delete;
    ParolaDevri& operator=(const ParolaDevri&) = delete;

    // "PAROLA_DEVRI=<token>", empty when the registered driver offers no hand-over (the
    // opening then has no password and is refused).
    const QByteArray& Öznitelik() const { return öznitelik_; }

private:
    QByteArray belirteç_;
    QByteArray öznitelik_;
};
// The statement idiom in one object: sets SorguMetni to `metin` and runs it (SorguÇalıştır),
// and releases the statement however the scope ends. The program-wide values (SorguMetni,
// DeyimTutamacı, SonuçKodu, VeriTamponu, VeriUzunluğu) are filled as by the plain calls.
// There is one statement handle: a Deyim opened while another is open ends the other one,
// which then reads no more rows (and its end leaves the newer one alone).
class Deyim {
public:
    explicit Deyim(const QString& metin);
    ~Deyim();
    Deyim(const Deyim&) = delete;
    Deyim& operator=(const Deyim&) = delete;

    // The statement ran; false when it could not (the errors have been shown).
    bool Çalıştı() const;
    // The next row (SatırGetir); false at the end, on an error, or when the statement did not
    // run or was ended by a newer one.
    bool SatırGetir();
    // Column `sıra` (1-based) of the current row (SütunOku).
    const QString& Sütun(int sıra);
    // Its bytes as the driver delivered them (SütunBaytları); none also when the statement is
    // not ours any more.
    std::optional<QByteArrayView> Baytlar(int sıra) const;
    // The same for columns 1 to hedef.size() at once, for a reader of many rows.
    void Baytlar(std::span<std::optional<QByteArrayView>> hedef) const;

private:
    bool Bizim() const;
    SQLHSTMT tutamaç_ = SQL_NULL_HSTMT;
};
