// The connection, the running of statements and the reading of their columns. Everything
// goes through the program-wide handles of DeğişkenModülü, one statement at a time.
#include "odbc_modulu.h"

#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "mesaj.h"
#include "ortam.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <dlfcn.h>
#include <utility>
#include <vector>
#include <odbcinst.h>
#include <sqlext.h>

using namespace DeğişkenModülü;

namespace {

// Column values arrive as UTF-8; 255 characters of up to four bytes each fit with room left.
constexpr SQLLEN SütunTamponuBaytı = 1024;
// A value holds at most this many characters, as the 255-character buffer of the program
// (one place for the terminator) always allowed.
constexpr qsizetype EnUzunDeğer = EnUzunOkunanDeğer;
// A driver that keeps handing out the same record must not trap us in a loop of boxes.
constexpr int EnÇokHataKaydı = 64;

char SütunTamponu[SütunTamponuBaytı];

// The columns of the open statement's rows, bound once when it runs, so that a fetch fills
// every value of a row in one call (one SQLGetData per value costs as much as the row
// itself over a whole list). A column that could not be bound is read with SQLGetData.
struct BağlıSütun {
    char tampon[SütunTamponuBaytı];
    SQLLEN gösterge = 0;
    bool bağlı = false;
};
std::vector<BağlıSütun> bağlıSütunlar;
SQLSMALLINT bağlıSütunSayısı = 0;

void SütunlarıBağla() {
    bağlıSütunSayısı = 0;
    SQLSMALLINT sayı = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(DeyimTutamacı, &sayı)) || sayı <= 0)
        return;
    if (bağlıSütunlar.size() < size_t(sayı))
        bağlıSütunlar.resize(size_t(sayı));
    for (SQLSMALLINT i = 0; i < sayı; ++i) {
        BağlıSütun& b = bağlıSütunlar[size_t(i)];
        b.gösterge = 0;
        b.bağlı = SQL_SUCCEEDED(SQLBindCol(DeyimTutamacı, SQLUSMALLINT(i + 1), SQL_C_CHAR, b.tampon,
                                           SütunTamponuBaytı, &b.gösterge));
    }
    bağlıSütunSayısı = sayı;
}

// Length of the longest prefix of `bayt` that does not end inside a UTF-8 sequence.
qsizetype TamKarakterlerinUzunluğu(const char* bayt, qsizetype uzunluk) {
    qsizetype son = uzunluk;
    int devam = 0;
    while (son > 0 && devam < 3 && (static_cast<unsigned char>(bayt[son - 1]) & 0xC0) == 0x80) {
        --son;
        ++devam;
    }
    if (son == 0)
        return uzunluk;
    const auto baş = static_cast<unsigned char>(bayt[son - 1]);
    int gereken = 1;
    if ((baş & 0xE0) == 0xC0)
        gereken = 2;
    else if ((baş & 0xF0) == 0xE0)
        gereken = 3;
    else if ((baş & 0xF8) == 0xF0)
        gereken = 4;
    return gereken > devam + 1 ? son - 1 : uzunluk;
}

// The message of one diagnostic record as the driver gave it: its first returned-length bytes
// (never a letter cut in two). The driver never puts the password into a diagnostic, so the
// text is shown unaltered.
QString GösterilecekHataMetni(const SQLCHAR* ileti, SQLSMALLINT uzunluk, SQLSMALLINT tampon) {
    qsizetype bayt = qBound(qsizetype(0), qsizetype(uzunluk), qsizetype(tampon - 1));
    const auto* metin = reinterpret_cast<const char*>(ileti);
    if (uzunluk >= tampon)
        bayt = TamKarakterlerinUzunluğu(metin, qsizetype(strnlen(metin, size_t(bayt))));
    return QString::fromUtf8(metin, bayt);
}

// A connection-string value in braces, '}' doubled: no ';', '{', '}' or '=' in it can end or
// change the string.
void SüslüEkle(QByteArray& hedef, const QByteArray& değer) {
    hedef.append('{');
    for (const char c : değer) {
        hedef.append(c);
        if (c == '}')
            hedef.append('}');
    }
    hedef.append('}');
}

// Added to the box of a record of state 28000 (the file does not open for the password).
QString& ParolaHatasınaEk() {
    static QString ek;
    return ek;
}

// One box per pending record of the handle; the number of boxes shown.
int KayıtlarıGöster(SQLHDBC bağlantı, SQLHSTMT deyim) {
    int gösterilen = 0;
    for (int i = 0; i < EnÇokHataKaydı; ++i) {
        SQLCHAR durum[16] = {};
        SQLINTEGER yerelHata = 0;
        SQLCHAR ileti[1024] = {};
        SQLSMALLINT uzunluk = 0;
        const SQLRETURN kod = SQLError(SQL_NULL_HENV, bağlantı, deyim, durum, &yerelHata, ileti,
                                       SQLSMALLINT(sizeof ileti), &uzunluk);
        if (kod != SQL_SUCCESS && kod != SQL_SUCCESS_WITH_INFO)
            break;
        QString metin = GösterilecekHataMetni(ileti, uzunluk, SQLSMALLINT(sizeof ileti));
        if (metin.isEmpty())
            metin = Dizgi(190);
        if (!ParolaHatasınaEk().isEmpty() &&
            QByteArrayView(reinterpret_cast<const char*>(durum)) == "28000")
            metin += QStringLiteral("\n\n") + ParolaHatasınaEk();
        MesajKutusunuOrtala();
        MesajKutusu(metin, MesajSimgesi::Kritik, MesajDüğmeleri::Tamam, MesajYanıtı::Tamam,
                    Dizgi(180));
        ++gösterilen;
    }
    return gösterilen;
}

// The pending errors of the statement, then of the connection; the number of boxes shown.
int HatalarıGöster() {
    int gösterilen = 0;
    if (DeyimTutamacı != SQL_NULL_HSTMT)
        gösterilen += KayıtlarıGöster(SQL_NULL_HDBC, DeyimTutamacı);
    if (BağlantıTutamacı != SQL_NULL_HDBC)
        gösterilen += KayıtlarıGöster(BağlantıTutamacı, SQL_NULL_HSTMT);
    return gösterilen;
}

} // namespace

void BaşarısızlığıGöster() {
    if (HatalarıGöster() == 0) {
        MesajKutusunuOrtala();
        MesajKutusu(Dizgi(190), MesajSimgesi::Kritik, MesajDüğmeleri::Tamam, MesajYanıtı::Tamam,
                    Dizgi(180));
    }
}

void GizliMetniSil(QByteArray& gizli) {
    if (!gizli.isEmpty() && !gizli.isDetached())
        gizli.clear(); // another copy holds the bytes; its owner wipes them
    if (!gizli.isEmpty()) {
        volatile char* p = gizli.data();
        for (qsizetype i = 0; i < gizli.size(); ++i)
            p[i] = 0;
    }
    gizli.clear();
}

void GizliMetniSil(QString& gizli) {
    if (!gizli.isEmpty() && !gizli.isDetached())
        gizli.clear();
    if (!gizli.isEmpty()) {
        volatile char16_t* p = reinterpret_cast<char16_t*>(gizli.data());
        for (qsizetype i = 0; i < gizli.size(); ++i)
            p[i] = 0;
    }
    gizli.clear();
}

namespace {

// The hand-over calls of the driver registered as SürücüAdı (the file the driver manager
// loads, or has loaded: one library in the process either way).
struct SürücününDevirleri {
    int (*bırak)(const char*, std::size_t, char*, std::size_t) = nullptr;
    void (*sil)(const char*) = nullptr;
};

} // namespace

QByteArray KayıtlıSürücüYolu(const char* anahtar) {
    char yol[4096] = {};
    const QByteArray sürücü =
        (SürücüAdı.isEmpty() ? QStringLiteral(ORVENDA_DRIVER_NAME) : SürücüAdı).toUtf8();
    if (SQLGetPrivateProfileString(sürücü.constData(), anahtar, "", yol, int(sizeof yol),
                                   "ODBCINST.INI") <= 0)
        return {};
    return QByteArray(yol);
}

namespace {

SürücününDevirleri DevirleriBul() {
    SürücününDevirleri d;
    const QByteArray yol = KayıtlıSürücüYolu("Driver");
    if (yol.isEmpty())
        return d;
    // Our driver never unloads; the handle stays for the process's life.
    void* kitaplık = ::dlopen(yol.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!kitaplık)
        return d;
    d.bırak = reinterpret_cast<decltype(d.bırak)>(::dlsym(kitaplık, "OrvendaParolaBirak"));
    d.sil = reinterpret_cast<decltype(d.sil)>(::dlsym(kitaplık, "OrvendaParolaDevriniSil"));
    if (!d.bırak || !d.sil)
        d = {};
    return d;
}

} // namespace

ParolaDevri::ParolaDevri() {
    const SürücününDevirleri d = DevirleriBul();
    if (!d.bırak)
        return;
    QString parola = Ortam::VeritabanıParolası();
    QByteArray baytlar = parola.toUtf8();
    GizliMetniSil(parola);
    char belirteç[64] = {};
    const int tamam =
        d.bırak(baytlar.constData(), std::size_t(baytlar.size()), belirteç, sizeof belirteç);
    GizliMetniSil(baytlar);
    if (!tamam || !belirteç[0])
        return;
    belirteç_ = QByteArray(belirteç);
    öznitelik_ = "PAROLA_DEVRI=" + belirteç_;
}

ParolaDevri::~ParolaDevri() {
    if (belirteç_.isEmpty())
        return;
    if (const SürücününDevirleri d = DevirleriBul(); d.sil)
        d.sil(belirteç_.constData());
}

namespace {

std::function<void()>& BağlanmadanÖnceBekleme() {
    static std::function<void()> bekle;
    return bekle;
}

} // namespace

void BağlanmadanÖnceBekleAyarla(std::function<void()> bekle) {
    BağlanmadanÖnceBekleme() = std::move(bekle);
}

void BağlanmadanÖnceBekle() {
    if (auto bekle = std::exchange(BağlanmadanÖnceBekleme(), nullptr))
        bekle();
}

bool VeritabanınaBağlan() {
    return VeritabanınaBağlan(QString());
}

bool VeritabanınaBağlan(const QString& yedek) {
    SonuçKodu = SQLAllocEnv(&OrtamTutamacı);
    if (SonuçKodu != SQL_SUCCESS) {
        OrtamTutamacı = SQL_NULL_HENV;
        MesajKutusunuOrtala();
        MesajKutusu(Dizgi(160), MesajSimgesi::Bilgi);
        return false;
    }
    SonuçKodu = SQLAllocConnect(OrtamTutamacı, &BağlantıTutamacı);
    if (SonuçKodu != SQL_SUCCESS) {
        BağlantıTutamacı = SQL_NULL_HDBC;
        SQLFreeEnv(OrtamTutamacı);
        OrtamTutamacı = SQL_NULL_HENV;
        MesajKutusunuOrtala();
        MesajKutusu(Dizgi(170), MesajSimgesi::Bilgi);
        return false;
    }

    VeriKaynağıTanımı = QStringLiteral("DSN=") + QStringLiteral(ORVENDA_PRODUCT);
    VeriKaynağıAyarla(ODBC_ADD_DSN);

    // Every value braced. The password goes to the driver in-process; the string only names it.
    QByteArray bağlantıMetni;
    bağlantıMetni.reserve(1024);
    bağlantıMetni.append(VeriKaynağıTanımı.toUtf8()).append(";DBQ=");
    SüslüEkle(bağlantıMetni, QFile::encodeName(ProgramKlasörü + QStringLiteral("Orvenda.vtb")));
    bağlantıMetni.append(";UID=Admin");
    BağlanmadanÖnceBekle();
    {
        const ParolaDevri devir;
        if (!devir.Öznitelik().isEmpty())
            bağlantıMetni.append(';').append(devir.Öznitelik());
        SQLSMALLINT çıkışUzunluğu = 0;
        SonuçKodu = SQLDriverConnect(
            BağlantıTutamacı, nullptr, reinterpret_cast<SQLCHAR*>(bağlantıMetni.data()),
            SQLSMALLINT(bağlantıMetni.size()), nullptr, 0, &çıkışUzunluğu, SQL_DRIVER_COMPLETE);
    }
    if (SonuçKodu == SQL_SUCCESS)
        return true;

    // A file that does not open for the password (wrong, or the file damaged): its box also
    // says where the last good backup is.
    if (!yedek.isEmpty() && QFileInfo(yedek).isFile())
        ParolaHatasınaEk() = Dizgi(3800).arg(
            Dizgi(2640).arg(
                QDir::toNativeSeparators(yedek),
                QFileInfo(yedek).lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm"))),
            QDir::toNativeSeparators(ProgramKlasörü + QStringLiteral("Orvenda.vtb")));
    BaşarısızlığıGöster();
    ParolaHatasınaEk().clear();
    SQLFreeConnect(BağlantıTutamacı);
    BağlantıTutamacı = SQL_NULL_HDBC;
    SQLFreeEnv(OrtamTutamacı);
    OrtamTutamacı = SQL_NULL_HENV;
    Ortam::ProgramıSonlandır(1);
}

bool SorguÇalıştır() {
    // A caller that forgot to release its statement must not leak it.
    DeyimiBırak();
    SQLHSTMT deyim = SQL_NULL_HSTMT;
    SonuçKodu = SQLAllocStmt(BağlantıTutamacı, &deyim);
    if (SonuçKodu == SQL_SUCCESS) {
        DeyimTutamacı = deyim;
        QByteArray metin = SorguMetni.toUtf8();
        SonuçKodu = SQLExecDirect(DeyimTutamacı, reinterpret_cast<SQLCHAR*>(metin.data()),
                                  SQLINTEGER(metin.size()));
        // An UPDATE or DELETE that matched no row has run all the same.
        if (SonuçKodu == SQL_NO_DATA)
            SonuçKodu = SQL_SUCCESS;
        if (SonuçKodu == SQL_SUCCESS) {
            SütunlarıBağla();
            return true;
        }
    }
    BaşarısızlığıGöster();
    DeyimiBırak();
    return false;
}

qint16 KayıtSayısıAl() {
    QString sayıMetni;
    {
        Deyim deyim(SorguMetni);
        if (!deyim.Çalıştı())
            return 1;
        if (deyim.SatırGetir()) {
            deyim.Sütun(1);
            if (VeriUzunluğu > 0)
                sayıMetni = VeriTamponu;
        }
    }
    if (sayıMetni.isEmpty())
        return 1;
    bool sayı = false;
    const qlonglong sayım = sayıMetni.trimmed().toLongLong(&sayı);
    if (!sayı)
        throw ÇalışmaHatası::TürUyuşmazlığı();
    if (sayım > 32767 || sayım < -32768)
        throw ÇalışmaHatası::Taşma();
    return sayım == 0 ? qint16(1) : qint16(sayım);
}

void ODBCHatasınıGöster() {
    HatalarıGöster();
}

void VeriKaynağıAyarla(qint16 istek) {
    QByteArray öznitelikler = VeriKaynağıTanımı.toUtf8();
    öznitelikler.append('\0').append('\0');
    const QByteArray sürücü = SürücüAdı.toUtf8();
    SQLConfigDataSource(nullptr, WORD(istek), sürücü.constData(), öznitelikler.constData());
}

void VeritabanıBağlantısınıKapat() {
    DeyimiBırak();
    VeriKaynağıAyarla(ODBC_REMOVE_DSN);
    if (BağlantıTutamacı != SQL_NULL_HDBC) {
        SQLDisconnect(BağlantıTutamacı);
        SQLFreeConnect(BağlantıTutamacı);
        BağlantıTutamacı = SQL_NULL_HDBC;
    }
    if (OrtamTutamacı != SQL_NULL_HENV) {
        SQLFreeEnv(OrtamTutamacı);
        OrtamTutamacı = SQL_NULL_HENV;
    }
}

bool SatırGetir() {
    SonuçKodu = SQLFetch(DeyimTutamacı);
    if (SonuçKodu == SQL_SUCCESS || SonuçKodu == SQL_SUCCESS_WITH_INFO)
        return true;
    if (SonuçKodu != SQL_NO_DATA)
        BaşarısızlığıGöster();
    return false;
}

const QString& SütunOku(int sıra) {
    SQLLEN gösterge = 0;
    const char* tampon = SütunTamponu;
    if (sıra >= 1 && sıra <= bağlıSütunSayısı && bağlıSütunlar[size_t(sıra - 1)].bağlı) {
        // Filled by the fetch of this row.
        const BağlıSütun& b = bağlıSütunlar[size_t(sıra - 1)];
        tampon = b.tampon;
        gösterge = b.gösterge;
        SonuçKodu = SQL_SUCCESS;
    } else {
        SonuçKodu = SQLGetData(DeyimTutamacı, SQLUSMALLINT(sıra), SQL_C_CHAR, SütunTamponu,
                               SütunTamponuBaytı, &gösterge);
    }
    if (SonuçKodu != SQL_SUCCESS && SonuçKodu != SQL_SUCCESS_WITH_INFO) {
        VeriTamponu.clear();
        VeriUzunluğu = 0;
        return VeriTamponu;
    }
    if (gösterge == SQL_NULL_DATA) {
        VeriTamponu.clear();
        VeriUzunluğu = -1;
        return VeriTamponu;
    }
    qsizetype bayt = 0;
    if (gösterge >= 0 && gösterge < SütunTamponuBaytı) {
        bayt = qsizetype(gösterge);
    } else {
        // Cut by the driver (or of unknown length): whatever it wrote, up to the terminator,
        // without a letter whose last bytes did not fit.
        bayt = qsizetype(strnlen(tampon, size_t(SütunTamponuBaytı - 1)));
        bayt = TamKarakterlerinUzunluğu(tampon, bayt);
    }
    VeriTamponu = QString::fromUtf8(tampon, bayt);
    if (VeriTamponu.size() > EnUzunDeğer) {
        qsizetype kes = EnUzunDeğer;
        if (VeriTamponu.at(kes - 1).isHighSurrogate())
            --kes;
        VeriTamponu.truncate(kes);
    }
    VeriUzunluğu = qint32(VeriTamponu.size());
    return VeriTamponu;
}

std::optional<QByteArrayView> SütunBaytları(int sıra) {
    if (sıra < 1 || sıra > bağlıSütunSayısı || !bağlıSütunlar[size_t(sıra - 1)].bağlı)
        return std::nullopt;
    const BağlıSütun& b = bağlıSütunlar[size_t(sıra - 1)];
    if (b.gösterge < 0 || b.gösterge >= SütunTamponuBaytı)
        return std::nullopt;
    return QByteArrayView(b.tampon, qsizetype(b.gösterge));
}

void DeyimiBırak() {
    bağlıSütunSayısı = 0;
    if (DeyimTutamacı != SQL_NULL_HSTMT) {
        SQLFreeStmt(DeyimTutamacı, SQL_DROP);
        DeyimTutamacı = SQL_NULL_HSTMT;
    }
}

Deyim::Deyim(const QString& metin) {
    SorguMetni = metin;
    if (SorguÇalıştır())
        tutamaç_ = DeyimTutamacı;
}

Deyim::~Deyim() {
    if (Bizim())
        DeyimiBırak();
}

bool Deyim::Çalıştı() const {
    return tutamaç_ != SQL_NULL_HSTMT;
}

bool Deyim::Bizim() const {
    return tutamaç_ != SQL_NULL_HSTMT && DeyimTutamacı == tutamaç_;
}

bool Deyim::SatırGetir() {
    return Bizim() && ::SatırGetir();
}

const QString& Deyim::Sütun(int sıra) {
    if (!Bizim()) {
        VeriTamponu.clear();
        VeriUzunluğu = 0;
        return VeriTamponu;
    }
    return SütunOku(sıra);
}

std::optional<QByteArrayView> Deyim::Baytlar(int sıra) const {
    if (!Bizim())
        return std::nullopt;
    return SütunBaytları(sıra);
}

void Deyim::Baytlar(std::span<std::optional<QByteArrayView>> hedef) const {
    const bool bizim = Bizim();
    for (std::size_t i = 0; i < hedef.size(); ++i)
        hedef[i] = bizim ? SütunBaytları(int(i + 1)) : std::nullopt;
}
