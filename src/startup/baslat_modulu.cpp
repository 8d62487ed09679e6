#include "baslat_modulu.h"

#include "ana_form.h"
#include "apiler_modulu.h"
#include "calisma_hatasi.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "karsilama_formu.h"
#include "mesaj.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "program_bilgisi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIconEngine>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

int ekranGenişliği = 0;
std::function<bool()> sürümSorgusu;
std::unique_ptr<TekKopyaKilidi> tekKopya;

constexpr int EnDarEkran = 800; // pixels: 12000 twips at 15 twips a pixel

// The error trap of Main around one step: error 5 skips the step, any other run-time error
// is reported and ends the program. Ending the program itself passes through.
template <typename F> void Adım(F&& iş) {
    try {
        iş();
    } catch (const Ortam::ProgramSonlandı&) {
        throw;
    } catch (const ÇalışmaHatası& hata) {
        if (hata.numara() == 5)
            return;
        BeklenmeyenHatayıGöster(hata);
    } catch (...) {
        BeklenmeyenHatayıGöster(std::current_exception());
    }
}

// An icon that the style makes only when it is first drawn or measured. The toolkit's own
// toolbar-extension icons are read from their files when the style is asked for them, which
// every menu bar does as it is built, although its extension button shows only when the menu
// does not fit.
class SonradanYapılanSimge final : public QIconEngine {
public:
    SonradanYapılanSimge(QStyle::StandardPixmap tür, const QStyle* stil, const QWidget* pencere)
        : tür_(tür), stil_(stil), pencere_(pencere) {}
    QPixmap pixmap(const QSize& boyut, QIcon::Mode kip, QIcon::State durum) override {
        return Simge().pixmap(boyut, kip, durum);
    }
    void paint(QPainter* boyayıcı, const QRect& alan, QIcon::Mode kip,
               QIcon::State durum) override {
        Simge().paint(boyayıcı, alan, Qt::AlignCenter, kip, durum);
    }
    QSize actualSize(const QSize& boyut, QIcon::Mode kip, QIcon::State durum) override {
        return Simge().actualSize(boyut, kip, durum);
    }
    QList<QSize> availableSizes(QIcon::Mode kip, QIcon::State durum) override {
        return Simge().availableSizes(kip, durum);
    }
    QIconEngine* clone() const override {
        return new SonradanYapılanSimge(tür_, stil_, pencere_);
    }
    QString key() const override { return QStringLiteral("SonradanYapılanSimge"); }

private:
    const QIcon& Simge() {
        if (!simge_)
            simge_ = stil_ ? stil_->standardIcon(tür_, nullptr, pencere_) : QIcon();
        return *simge_;
    }
    QStyle::StandardPixmap tür_;
    QPointer<const QStyle> stil_;
    QPointer<const QWidget> pencere_; // its writing direction chooses the arrow
    std::optional<QIcon> simge_;
};

// The program's style: Fusion, with the icons above made when they are needed.
class ProgramStili final : public QProxyStyle {
public:
    explicit ProgramStili(QStyle* temel) : QProxyStyle(temel) {}
    QIcon standardIcon(StandardPixmap tür, const QStyleOption* seçenek,
                       const QWidget* pencere) const override {
        if ((tür == SP_ToolBarHorizontalExtensionButton ||
             tür == SP_ToolBarVerticalExtensionButton) &&
            !seçenek)
            return QIcon(new SonradanYapılanSimge(tür, baseStyle(), pencere));
        return QProxyStyle::standardIcon(tür, seçenek, pencere);
    }
};

[[noreturn]] void KritikMesajlaBitir(int dizgi) {
    MesajKutusunuOrtala();
    MesajKutusu(Dizgi(dizgi), MesajSimgesi::Kritik);
    Ortam::ProgramıSonlandır(1);
}

// A later copy asked for the running one: show the main window normally (restored when
// minimised), raise and activate it. While still starting (no main window, or one whose load
// has not shown it yet) there is nothing to bring forward; it shows itself when ready.
void ÖneGetir() {
    AnaForm* form = AnaForm::Örnek();
    if (!form || !form->isVisible())
        return;
    form->showNormal();
    form->raise();
    form->activateWindow();
}

void TekKopyaDenetle() {
    auto kilit = std::make_unique<TekKopyaKilidi>(DeğişkenModülü::PencereBaşlığı);
    if (kilit->Al(ÖneGetir)) {
        tekKopya = std::move(kilit);
        return;
    }
    kilit->ÇalışanıUyar();
    kilit.reset();
    Ortam::ProgramıSonlandır(0);
}

void EkranıDenetle() {
    int genişlik = ekranGenişliği;
    if (genişlik <= 0) {
        const QScreen* ekran = QGuiApplication::primaryScreen();
        genişlik = ekran ? ekran->geometry().width() : 0;
    }
    if (genişlik < EnDarEkran)
        KritikMesajlaBitir(100);
}

} // namespace

// --- The program's version information -------------------------------------------------------

void ProgramBilgisiniAyarla() {
    QCoreApplication::setOrganizationName(QStringLiteral(ORVENDA_MAKER));
    QCoreApplication::setApplicationName(QStringLiteral(ORVENDA_PRODUCT));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3.%4")
                                                .arg(ORVENDA_VERSION_MAJOR)
                                                .arg(ORVENDA_VERSION_MINOR)
                                                .arg(ORVENDA_VERSION_PATCH)
                                                .arg(ORVENDA_VERSION_REVISION));
    // The program's icon for every window; the desktop entry of the same name carries it too.
    QGuiApplication::setWindowIcon(ProgramSimgesi());
    QGuiApplication::setDesktopFileName(QStringLiteral("orvenda"));
}

QString PencereBaşlığınıOluştur() {
    return QStringLiteral(ORVENDA_MAKER) + QStringLiteral(" - ") + QStringLiteral(ORVENDA_PRODUCT) +
           u' ' + ProgramSürümü();
}

qint32 OndalıkAyarınıOku() {
    constexpr qint32 varsayılan = 2;
    const QString metin = Ortam::AyarOku(QStringLiteral("Ayarlar"), QStringLiteral("Ondalik"),
                                         QString::number(varsayılan))
                              .trimmed();
    bool sayı = false;
    const int değer = metin.toInt(&sayı);
    return sayı && değer >= 1 && değer <= 8 ? değer : varsayılan;
}

// --- Checks ---------------------------------------------------------------------------------

bool GörselStilleriBaşlat() {
    try {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return false;
        QStyle* stil = QStyleFactory::create(QStringLiteral("Fusion"));
        if (!stil)
            return false;
        QApplication::setStyle(new ProgramStili(stil));
        return true;
    } catch (...) {
        return false;
    }
}

void WindowsSürümünüDenetle() {
    // Linux has no versions to refuse: a system that answers is accepted.
    const bool yanıtlandı = sürümSorgusu ? sürümSorgusu() : [] {
        utsname sistem{};
        return ::uname(&sistem) == 0;
    }();
    if (!yanıtlandı)
        KritikMesajlaBitir(10);
    DeğişkenModülü::NTSürümü = -1; // paths are always passed as Unicode
}

// --- Main -----------------------------------------------------------------------------------

void Main() {
    using namespace DeğişkenModülü;

    Adım([] { GörselStilleriBaşlat(); });
    Adım([] {
        ProgramBilgisiniAyarla();
        PencereBaşlığı = PencereBaşlığınıOluştur();
    });
    Adım(TekKopyaDenetle);
    Adım(EkranıDenetle);
    Adım(KarşılamaFormu::Göster);
    Adım(WindowsSürümünüDenetle);
    Adım([] { ProgramKlasörü = TersBölüEkle(Ortam::ProgramınKlasörü()); });
    Adım([] { VurguRengi = 0xC00000; });
    Adım([] { AyarAnahtarı = QStringLiteral("Belsora\\") + QStringLiteral(ORVENDA_PRODUCT); });
    Adım([] { OndalıkBasamakSayısı = OndalıkAyarınıOku(); });
    Adım(YazıcıDenetiminiErtele);
    Adım([] {
        if (!VeritabanınıHazırla())
            Ortam::ProgramıSonlandır(1);
        QCoreApplication::processEvents();
        auto* form = new AnaForm();
        form->Form_Load();
    });
    // The printer check loads the print system and its libraries; nothing reads YazıcıVar
    // before a printout, so it runs once the main window is up (a printout that comes first
    // makes the check itself).
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [] { Adım(YazıcılarDenetlenmediyseDenetle); });
}

// --- Test seams -----------------------------------------------------------------------------

void EkranGenişliğiniAyarla(int piksel) {
    ekranGenişliği = piksel;
}

void SistemSürümüSorgusunuAyarla(std::function<bool()> sorgu) {
    sürümSorgusu = std::move(sorgu);
}

void TekKopyaKilidiniBırak() {
    tekKopya.reset();
}

// --- Single instance ------------------------------------------------------------------------

TekKopyaKilidi::TekKopyaKilidi(const QString& anahtar, const QString& klasör) {
    QString yer = klasör;
    if (yer.isEmpty())
        yer = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (yer.isEmpty())
        yer = QDir::tempPath();
    QString ad = anahtar;
    ad.replace(u'/', u'_');
    const QString kök = QDir(yer).filePath(ad + u'.' + QString::number(::getuid()));
    kilitYolu_ = kök + QStringLiteral(".kilit");
    soketYolu_ = kök + QStringLiteral(".soket");
}

TekKopyaKilidi::~TekKopyaKilidi() {
    sunucu_.reset(); // removes the socket file
    if (kilit_ >= 0)
        ::close(kilit_); // the lock file stays; unlinking it would race a starting copy
}

bool TekKopyaKilidi::Al(std::function<void()> öneGetir) {
    if (kilit_ >= 0)
        return true;
    const QByteArray yol = QFile::encodeName(kilitYolu_);
    const int tanıtıcı = ::open(yol.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (tanıtıcı < 0)
        return true; // no place for a lock: better to start than to refuse
    int sonuç;
    do {
        sonuç = ::flock(tanıtıcı, LOCK_EX | LOCK_NB);
    } while (sonuç != 0 && errno == EINTR);
    if (sonuç != 0) {
        const bool başkasıTutuyor = errno == EWOULDBLOCK;
        ::close(tanıtıcı);
        return !başkasıTutuyor;
    }
    kilit_ = tanıtıcı;
    öneGetir_ = std::move(öneGetir);

    // The lock is ours, so any socket left at this path belongs to a copy that has crashed.
    QLocalServer::removeServer(soketYolu_);
    sunucu_ = std::make_unique<QLocalServer>();
    sunucu_->setSocketOptions(QLocalServer::UserAccessOption);
    if (sunucu_->listen(soketYolu_)) {
        QObject::connect(sunucu_.get(), &QLocalServer::newConnection, sunucu_.get(), [this] {
            while (QLocalSocket* bağlantı = sunucu_->nextPendingConnection()) {
                bağlantı->disconnectFromServer();
                bağlantı->deleteLater();
            }
            if (öneGetir_)
                öneGetir_();
        });
    }
    return true;
}

bool TekKopyaKilidi::ÇalışanıUyar() {
    // The running copy listens right after it takes the lock; allow it that moment.
    for (int deneme = 0; deneme < 20; ++deneme) {
        QLocalSocket bağlantı;
        bağlantı.connectToServer(soketYolu_);
        if (bağlantı.waitForConnected(500)) {
            bağlantı.disconnectFromServer();
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}
