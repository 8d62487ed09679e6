// The material list builder and the main window's add and remove operations, driven as a
// person does (clicks, keys, typing, answers to the message boxes) on a real encrypted
// database reached through the driver manager and our driver.
#include "ana_form.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "kullanilan_malzeme_listesi.h"
#include "liste_yardimcilari.h"
#include "malzeme_listesi_olustur_formu.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "test_mesajlar.h"
#include "test_veritabani.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace DeğişkenModülü;
using namespace ListeYardımcıları;

namespace {

const QString Parola = QStringLiteral("Dolunaylar");
const QDate Bugün(2026, 3, 5);

QString Veritabanı() {
    return ProgramKlasörü + QStringLiteral("Orvenda.vtb");
}
void Sql(const QString& sql) {
    TestVeritabanı::DoğrudanÇalıştır(Veritabanı(), Parola, sql);
}
QString Değer(const QString& sql) {
    return TestVeritabanı::DoğrudanDeğer(Veritabanı(), Parola, sql);
}

// The catalogue of every test: four materials, two products; Masa uses Kontrplak twice
// (two usage dates) and Tutkal once.
void KatalogKur() {
    Sql(QStringLiteral(
        "DROP TRIGGER IF EXISTS Bozuk;"
        "DELETE FROM MalzemeTablosu; DELETE FROM UrunTablosu; DELETE FROM UrunMalzemeTablosu;"
        "INSERT INTO MalzemeTablosu VALUES ('Kontrplak', 130), ('Kontrplak Levha', 12.345),"
        " ('Tutkal', 20), ('Vida', 2.5);"
        "INSERT INTO UrunTablosu VALUES ('Mobilya', 'Masa', 10, 0, 0, 0),"
        " ('Mobilya', 'Sandalye', 0, 0, 0, 0);"
        "INSERT INTO UrunMalzemeTablosu VALUES"
        " ('2025-12-01', 'Mobilya', 'Masa', 'Kontrplak', '4 Kilogram', 125),"
        " ('2025-12-17', 'Mobilya', 'Masa', 'Kontrplak', '1 Kilogram', 125),"
        " ('2025-12-17', 'Mobilya', 'Masa', 'Tutkal', '6 Kilogram', 20);"));
}

// The rows of a product as stored, ordered: "date|material|quantity|price;...".
QString Satırlar(const QString& ürün) {
    return Değer(QStringLiteral(
                     "SELECT group_concat(KullanimTarihi || '|' || KullanilanMalzemeAdi || '|' || "
                     "KullanilanMalzemeMiktari || '|' || KullanilanMalzemeFiyati, ';') FROM "
                     "(SELECT * FROM UrunMalzemeTablosu WHERE UrunGrubu = 'Mobilya' AND "
                     "UrunAdi = '%1' ORDER BY KullanilanMalzemeAdi, KullanimTarihi, "
                     "KullanilanMalzemeMiktari)")
                     .arg(ürün));
}

// Types text as a keyboard with any letters does (QTest::keyClicks knows only Latin-1).
void Yaz(QWidget* denetim, const QString& metin) {
    for (const QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, denetim, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A person's double click: a click, then the second press that the system reports as a
// double click.
void ÇiftTıkla(QWidget* denetim, QPoint yer) {
    QTest::mouseClick(denetim, Qt::LeftButton, {}, yer);
    QTest::mouseDClick(denetim, Qt::LeftButton, {}, yer);
}

// The texts of the builder's entries, one "a | b | c | d" per entry.
QStringList Girişler(const MalzemeListesiOluşturFormu* f) {
    QStringList satırlar;
    const QTreeWidget* liste = f->EklenecekMalzemeListesi;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* s = liste->topLevelItem(i);
        satırlar << QStringList{s->text(0), s->text(1), s->text(2), s->text(3)}.join(" | ");
    }
    return satırlar;
}

QStringList Türler(const QComboBox* kutu) {
    QStringList türler;
    for (int i = 0; i < kutu->count(); ++i)
        türler << kutu->itemText(i);
    return türler;
}

} // namespace

class MalzemeListesiOlusturFormuTesti : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void acilis();
    void kontrollerSirasi();
    void miktarTurleri_data();
    void miktarTurleri();
    void tusKurallari();
    void malzemeBul();
    void fiyatlar_data();
    void fiyatlar();
    void ciftGiris_data();
    void ciftGiris();
    void girisCikarTemizle();
    void aktarma();
    void aktarmaReddi();
    void sigmayanToplamEklenmez();
    void sigmayanToplamAktarilmaz();
    void sigmayanFiyatliMalzeme();
    void miktarTuruUzunlugu();
    void altDugmeBasliklari();
    void yenidenAdlandirilanUruneAktarma();
    void yariYoldaHata();
    void malzemeCikar_data();
    void malzemeCikar();
    void bosKatalog_data();
    void bosKatalog();
    void miktarYapistirmaVeEkranOkuyucu();

private:
    void Aç();
    void ÜrünüSeç(const QString& ürün);
    // Presses the main window's add button and runs `iş` on the builder once it is shown and
    // active; the builder is cancelled afterwards if `iş` left it open. False when no builder
    // was shown.
    bool OluşturucuylaÇalış(const std::function<void(MalzemeListesiOluşturFormu*)>& iş);
    // Runs `iş` on the first modal window that `uygun` accepts once it is shown and active,
    // and closes it afterwards if it is still open.
    void ModaldaÇalıştır(const std::function<bool(QWidget*)>& uygun,
                         const std::function<void(QDialog*)>& iş);
    // Selects a material by a click, types the quantity and the type, presses the add button.
    static void Ekle(MalzemeListesiOluşturFormu* f, const QString& malzeme, const QString& miktar,
                     const QString& tür);
    static void Tıkla(QWidget* denetim);
    // The settings store's values of Miktar-0 to Miktar-10, "k=v" for each key present.
    static QStringList Depo();
    static void DepoyuKur(const QStringList& türler, bool sıfırıdaYaz = false);

    // The main window's controls, found by their names as a person finds them on screen.
    template <typename T> T* Denetim(const char* ad) const {
        T* denetim = form_->findChild<T*>(QString::fromUtf8(ad));
        Q_ASSERT(denetim);
        return denetim;
    }
    QTreeView* ÜrünListesi() const { return Denetim<QTreeView>("ÜrünListesi"); }
    QPushButton* ListeyeMalzemeEkleButonu() const {
        return Denetim<QPushButton>("ListeyeMalzemeEkleButonu");
    }
    QPushButton* ListedenMalzemeSilButonu() const {
        return Denetim<QPushButton>("ListedenMalzemeSilButonu");
    }
    KullanılanMalzemeGörünümü* KullanılanMalzemeListesi() const {
        return Denetim<KullanılanMalzemeGörünümü>("KullanılanMalzemeListesi");
    }
    QLineEdit* MalzemeMaliyetiToplamıKutusu() const {
        return Denetim<QLineEdit>("MalzemeMaliyetiToplamıKutusu");
    }

    QTemporaryDir klasör_;
    QString ayarKlasörü_;
    std::unique_ptr<AnaForm> form_;
    std::optional<TestMesajları> mesajlar_;
};

void MalzemeListesiOlusturFormuTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    ProgramKlasörü = QDir(klasör_.path()).absolutePath() + u'/';
    Ortam::ProgramınKlasörünüAyarla(ProgramKlasörü);
    TestVeritabanı::Oluştur(Veritabanı(), Parola);
    SürücüAdı = TestVeritabanı::SürücüAdı();
    ayarKlasörü_ = klasör_.filePath(QStringLiteral("ayarlar"));
    Ortam::AyarlarKonumunuAyarla(ayarKlasörü_);
    Ortam::SonlandırıcıAyarla([](int kod) { throw Ortam::ProgramSonlandı{kod}; });
    Ortam::BugünüAyarla([] { return Bugün; });
    PencereBaşlığı = QStringLiteral("Belsora - Orvenda 2.24");
}

void MalzemeListesiOlusturFormuTesti::init() {
    KatalogKur();
    QDir(ayarKlasörü_).removeRecursively();
    OndalıkBasamakSayısı = 2;
    YüklenecekPencere = 0;
    SeçiliDüğümSırası = -1;
    if (BağlantıTutamacı == SQL_NULL_HDBC)
        QVERIFY(VeritabanınaBağlan());
    mesajlar_.emplace();
    Aç();
}

void MalzemeListesiOlusturFormuTesti::cleanup() {
    form_.reset();
    mesajlar_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MalzemeListesiOlusturFormuTesti::Aç() {
    form_ = std::make_unique<AnaForm>();
    form_->Form_Load();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    ÜrünüSeç(QStringLiteral("Masa"));
}

void MalzemeListesiOlusturFormuTesti::ÜrünüSeç(const QString& ürün) {
    // Every product of the catalogue is in the group Mobilya.
    QTreeView* ağaç = ÜrünListesi();
    const QAbstractItemModel* model = ağaç->model();
    QModelIndex düğüm;
    for (int i = 0; i < model->rowCount() && !düğüm.isValid(); ++i) {
        const QModelIndex grup = model->index(i, 0);
        for (int j = 0; j < model->rowCount(grup); ++j)
            if (model->index(j, 0, grup).data().toString() == ürün)
                düğüm = model->index(j, 0, grup);
    }
    QVERIFY2(düğüm.isValid(), qPrintable(ürün));
    ağaç->expand(düğüm.parent());
    QTest::mouseClick(ağaç->viewport(), Qt::LeftButton, {}, ağaç->visualRect(düğüm).center());
    QCOMPARE(ağaç->currentIndex(), düğüm);
    QVERIFY(ListeyeMalzemeEkleButonu()->isEnabled());
}

void MalzemeListesiOlusturFormuTesti::ModaldaÇalıştır(const std::function<bool(QWidget*)>& uygun,
                                                      const std::function<void(QDialog*)>& iş) {
    // Polled from whatever event loop runs: the opener nests the progress window's loop and
    // the target's, and the target exists only once the first has ended.
    auto* saat = new QTimer(this);
    saat->setInterval(5);
    auto kalan = std::make_shared<int>(4000);
    connect(saat, &QTimer::timeout, this, [saat, kalan, uygun, iş] {
        auto* pencere = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        const bool bulundu = pencere && pencere->isVisible() && uygun(pencere);
        if (!bulundu && --*kalan > 0)
            return;
        saat->stop();
        saat->deleteLater();
        if (!bulundu) {
            if (pencere)
                pencere->done(QDialog::Rejected); // never leave a test waiting on a window
            return;
        }
        QPointer<QDialog> izle(pencere);
        if (QTest::qWaitForWindowActive(pencere))
            iş(pencere);
        if (izle && izle->isVisible())
            izle->done(QDialog::Rejected);
    });
    saat->start();
}

bool MalzemeListesiOlusturFormuTesti::OluşturucuylaÇalış(
    const std::function<void(MalzemeListesiOluşturFormu*)>& iş) {
    bool gösterildi = false;
    ModaldaÇalıştır(
        [](QWidget* w) { return dynamic_cast<MalzemeListesiOluşturFormu*>(w) != nullptr; },
        [&](QDialog* w) {
            gösterildi = true;
            iş(dynamic_cast<MalzemeListesiOluşturFormu*>(w));
        });
    Tıkla(ListeyeMalzemeEkleButonu());
    return gösterildi;
}

void MalzemeListesiOlusturFormuTesti::Tıkla(QWidget* denetim) {
    QTest::mouseClick(denetim, Qt::LeftButton);
}

void MalzemeListesiOlusturFormuTesti::Ekle(MalzemeListesiOluşturFormu* f, const QString& malzeme,
                                           const QString& miktar, const QString& tür) {
    const QModelIndexList bulunan = SatırlarıBul(f->MalzemeListesi, malzeme);
    QVERIFY2(!bulunan.isEmpty(), qPrintable(malzeme));
    QListView* liste = f->MalzemeListesi;
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, Ortası(liste, bulunan.first()));
    Tıkla(f->MalzemeMiktarıKutusu);
    QCoreApplication::processEvents(); // the box selects its text once the click is done
    QTest::keyClicks(f->MalzemeMiktarıKutusu, miktar);
    Tıkla(f->MiktarTürüListesi);
    f->MiktarTürüListesi->lineEdit()->selectAll();
    if (tür.isEmpty())
        QTest::keyClick(f->MiktarTürüListesi, Qt::Key_Delete);
    else
        Yaz(f->MiktarTürüListesi, tür);
    Tıkla(f->ListeyeEkleButonu);
}

QStringList MalzemeListesiOlusturFormuTesti::Depo() {
    QStringList değerler;
    for (int k = 0; k <= 10; ++k) {
        const QString anahtar = QStringLiteral("Miktar-%1").arg(k);
        if (Ortam::AyarVarMı(QStringLiteral("Miktarlar"), anahtar))
            değerler << QStringLiteral("%1=%2").arg(k).arg(
                Ortam::AyarOku(QStringLiteral("Miktarlar"), anahtar));
    }
    return değerler;
}

void MalzemeListesiOlusturFormuTesti::DepoyuKur(const QStringList& türler, bool sıfırıdaYaz) {
    // An empty list still leaves the section there, holding one empty value.
    if (türler.isEmpty())
        Ortam::AyarYaz(QStringLiteral("Miktarlar"), QStringLiteral("Miktar-1"), QString());
    for (int i = 0; i < türler.size(); ++i)
        Ortam::AyarYaz(QStringLiteral("Miktarlar"),
                       QStringLiteral("Miktar-%1").arg(sıfırıdaYaz ? i : i + 1), türler[i]);
}

// --- Opening ------------------------------------------------------------------------------

void MalzemeListesiOlusturFormuTesti::acilis() {
    const bool açıldı = OluşturucuylaÇalış([](MalzemeListesiOluşturFormu* f) {
        QCOMPARE(f->windowTitle(), Dizgi(750));
        QCOMPARE(f->parentWidget(), static_cast<QWidget*>(AnaForm::Örnek()));
        QCOMPARE(f->Etiket[0]->text(), QStringLiteral("Mi&ktar"));
        QCOMPARE(f->İptalButonu->text(), Dizgi(530));
        // The catalogue in its order, nothing selected; the first type selected.
        QCOMPARE(Satırlar(f->MalzemeListesi),
                 (QStringList{"Kontrplak", "Kontrplak Levha", "Tutkal", "Vida"}));
        QVERIFY(Seçililer(f->MalzemeListesi).isEmpty());
        // A new installation offers the seven unit names, written once to the store.
        QCOMPARE(Türler(f->MiktarTürüListesi), (QStringList{"Adet", "Paket", "Litre", "Kilogram",
                                                            "Metre", "Metrekare", "Metreküp"}));
        QCOMPARE(f->MiktarTürüListesi->currentText(), QStringLiteral("Adet"));
        QCOMPARE(Depo(), (QStringList{"1=Adet", "2=Paket", "3=Litre", "4=Kilogram", "5=Metre",
                                      "6=Metrekare", "7=Metreküp"}));
        // The four columns: headers, widths from the list's width, alignments.
        QTreeWidget* liste = f->EklenecekMalzemeListesi;
        const QTreeWidgetItem* başlık = liste->headerItem();
        QCOMPARE(başlık->text(0), Dizgi(412));
        QCOMPARE(başlık->text(3), Dizgi(418));
        const double g = liste->width();
        QCOMPARE(liste->columnWidth(0), int(g / 5.2));
        QCOMPARE(liste->columnWidth(1), int(g / 3));
        QCOMPARE(liste->columnWidth(2), int(g / 5));
        QCOMPARE(liste->columnWidth(3), int(g / 4.6));
        QVERIFY(başlık->textAlignment(1) & Qt::AlignLeft);
        QVERIFY(başlık->textAlignment(2) & Qt::AlignRight);
        // The empty list: remove, clear and transfer disabled.
        QVERIFY(!f->ListedenÇıkarButonu->isEnabled());
        QVERIFY(!f->ListeyiTemizleButonu->isEnabled());
        QVERIFY(!f->ListeyiAktarButonu->isEnabled());
        // Esc presses the cancel button: the window closes.
        QTest::keyClick(f->MalzemeBulKutusu, Qt::Key_Escape);
        QVERIFY(!f->isVisible());
    });
    QVERIFY(açıldı);
    QCOMPARE(mesajlar_->sayı(), 0);
}

// --- Adding entries -----------------------------------------------------------------------

void MalzemeListesiOlusturFormuTesti::kontrollerSirasi() {
    DepoyuKur({"Kilogram"});
    QVERIFY(OluşturucuylaÇalış([this](MalzemeListesiOluşturFormu* f) {
        auto beklenen = [&](int dizgi, QWidget* odak) {
            QCOMPARE(mesajlar_->sayı(), 1);
            QCOMPARE(mesajlar_->son().metin, Dizgi(dizgi));
            QCOMPARE(mesajlar_->son().simge, MesajSimgesi::Bilgi);
            QVERIFY(mesajlar_->son().ortalanacak);
            QCOMPARE(QApplication::focusWidget(), odak);
            mesajlar_->temizle();
        };
        // No material selected comes first, whatever else is missing.
        Tıkla(f->ListeyeEkleButonu);
        beklenen(710, f->MalzemeListesi);
        // Then the quantity.
        Ekle(f, "Vida", QString(), "Kilogram");
        beklenen(820, f->MalzemeMiktarıKutusu);
        // Then the type.
        Ekle(f, "Vida", "3", QString());
        beklenen(830, f->MiktarTürüListesi);
        // A zero quantity is refused, but the new type is remembered all the same.
        Ekle(f, "Vida", "0", "Kutu");
        beklenen(840, f->MalzemeMiktarıKutusu);
        QCOMPARE(Depo(), (QStringList{"1=Kilogram", "2=Kutu"}));
        Ekle(f, "Vida", "0,00", "Kutu");
        beklenen(840, f->MalzemeMiktarıKutusu);
        QVERIFY(Girişler(f).isEmpty());
        // Half a unit is a quantity.
        Ekle(f, "Vida", "0,5", "Kutu");
        QCOMPARE(mesajlar_->sayı(), 0);
        QCOMPARE(Girişler(f), QStringList{"0,50 Kutu | Vida | 2,50 | 1,25"});
        QVERIFY(f->ListedenÇıkarButonu->isEnabled());
        QVERIFY(f->ListeyiTemizleButonu->isEnabled());
        QVERIFY(f->ListeyiAktarButonu->isEnabled());
        // Quantity, type and material stay for the next entry.
        QCOMPARE(f->MalzemeMiktarıKutusu->text(), QStringLiteral("0,50"));
        QCOMPARE(f->MiktarTürüListesi->currentText(), QStringLiteral("Kutu"));
        QCOMPARE(Seçililer(f->MalzemeListesi), QStringList{"Vida"});
        // A quantity whose amount money cannot hold is refused with a message.
        Ekle(f, "Tutkal", "999999999999999", "Kutu");
        beklenen(845, f->MalzemeMiktarıKutusu);
        QCOMPARE(Girişler(f).size(), 1);
    }));
}

void MalzemeListesiOlusturFormuTesti::miktarTurleri_data() {
    QTest::addColumn<QStringList>("depo");    // stored as Miktar-1.. (or -0.. with sıfır)
    QTest::addColumn<bool>("sifir");          // the store starts at Miktar-0
    QTest::addColumn<QString>("tur");         // typed and used
    QTest::addColumn<QStringList>("kutu");    // the box afterwards
    QTest::addColumn<QStringList>("sonDepo"); // the store afterwards

    const QStringList dokuz = {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"};
    const QStringList on = dokuz + QStringList{"T10"};
    auto anahtarlı = [](const QStringList& t, int baş) {
        QStringList s;
        for (int i = 0; i < t.size(); ++i)
            s << QStringLiteral("%1=%2").arg(i + baş).arg(t[i]);
        return s;
    };

    QTest::newRow("boş depo") << QStringList{} << false << "Kutu" << QStringList{"Kutu"}
                              << QStringList{"1=Kutu"};
    QTest::newRow("yeni kurulumun yedisine sekizinci")
        << QStringList{"Adet", "Paket", "Litre", "Kilogram", "Metre", "Metrekare", "Metreküp"}
        << false << "Kutu" << QStringList{"Kutu",     "Adet",  "Paket",     "Litre",
                                          "Kilogram", "Metre", "Metrekare", "Metreküp"}
        << QStringList{"1=Adet",  "2=Paket",     "3=Litre",    "4=Kilogram",
                       "5=Metre", "6=Metrekare", "7=Metreküp", "8=Kutu"};
    QTest::newRow("dokuza onuncu") << dokuz << false << "Yeni" << QStringList{"Yeni"} + dokuz
                                   << anahtarlı(dokuz + QStringList{"Yeni"}, 1);
    QTest::newRow("ona on birinci: sonuncu düşer")
        << on << false << "Yeni" << QStringList{"Yeni"} + dokuz
        << anahtarlı(QStringList{"Yeni"} + dokuz, 1);
    QTest::newRow("on bir kayıtlı: saklanmaz")
        << on + QStringList{"T11"} << true << "Yeni" << on + QStringList{"T11"}
        << anahtarlı(on + QStringList{"T11"}, 0);
    QTest::newRow("yalnız harf büyüklüğü farklı")
        << QStringList{"Kilogram", "Litre"} << false << "KİLOGRAM"
        << QStringList{"Kilogram", "Litre"} << QStringList{"1=Kilogram", "2=Litre"};
    QTest::newRow("ı ile i ayrı harfler")
        << QStringList{"Kilogram"} << false << "KILOGRAM" << QStringList{"KILOGRAM", "Kilogram"}
        << QStringList{"1=Kilogram", "2=KILOGRAM"};
}

void MalzemeListesiOlusturFormuTesti::miktarTurleri() {
    QFETCH(QStringList, depo);
    QFETCH(bool, sifir);
    QFETCH(QString, tur);
    QFETCH(QStringList, kutu);
    QFETCH(QStringList, sonDepo);
    DepoyuKur(depo, sifir);
    QVERIFY(OluşturucuylaÇalış([&](MalzemeListesiOluşturFormu* f) {
        QCOMPARE(Türler(f->MiktarTürüListesi), depo.isEmpty() ? QStringList{} : depo);
        QCOMPARE(f->MiktarTürüListesi->currentText(), depo.value(0));
        Ekle(f, "Vida", "2", tur);
        QCOMPARE(mesajlar_->sayı(), 0);
        QCOMPARE(Türler(f->MiktarTürüListesi), kutu);
        QCOMPARE(Depo(), sonDepo);
        QCOMPARE(Girişler(f).value(0).section(" | ", 0, 0), "2,00 " + tur);
    }));
    // Opened again, the box shows the stored order.
    QVERIFY(OluşturucuylaÇalış([&](MalzemeListesiOluşturFormu* f) {
        QStringList saklı;
        for (const QString& s : sonDepo)
            saklı << s.section(u'=', 1);
        QCOMPARE(Türler(f->MiktarTürüListesi), saklı);
    }));
}

void MalzemeListesiOlusturFormuTesti::tusKurallari() {
    DepoyuKur({"Kilogram"});
    QVERIFY(OluşturucuylaÇalış([](MalzemeListesiOluşturFormu* f) {
        // The quantity box: digits and ","; letters, points and minus signs are discarded;
        // a second "," is taken back.
        Tıkla(f->MalzemeMiktarıKutusu);
        QCoreApplication::processEvents();
        QTest::keyClicks(f->MalzemeMiktarıKutusu, "1a.-2,5,x");
        QCOMPARE(f->MalzemeMiktarıKutusu->text(), QStringLiteral("12,5"));
        QCOMPARE(f->Etiket[0]->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        // Enter moves on to the type box; leaving formats the quantity.
        QTest::keyClick(f->MalzemeMiktarıKutusu, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->MiktarTürüListesi);
        QCOMPARE(f->MalzemeMiktarıKutusu->text(), QStringLiteral("12,50"));
        QCOMPARE(f->Etiket[1]->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        QVERIFY(f->Etiket[0]->palette().color(QPalette::WindowText) != QColor(0, 0, 192));
        // The type box: digits discarded, everything else passes.
        f->MiktarTürüListesi->lineEdit()->selectAll();
        Yaz(f->MiktarTürüListesi, "m2 Kare.-");
        QCOMPARE(f->MiktarTürüListesi->currentText(), QStringLiteral("m Kare.-"));
        QTest::keyClick(f->MiktarTürüListesi, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->MalzemeListesi);
        QCOMPARE(f->MiktarTürüListesi->count(), 1); // Enter stores nothing
        QTest::keyClick(f->MalzemeListesi, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->MalzemeBulKutusu);
        // An emptied quantity stays empty on leaving.
        Tıkla(f->MalzemeMiktarıKutusu);
        QCoreApplication::processEvents();
        QTest::keyClick(f->MalzemeMiktarıKutusu, Qt::Key_Delete);
        QCOMPARE(f->MalzemeMiktarıKutusu->text(), QString());
        Tıkla(f->MalzemeBulKutusu);
        QCOMPARE(f->MalzemeMiktarıKutusu->text(), QString());
    }));
}

void MalzemeListesiOlusturFormuTesti::malzemeBul() {
    QVERIFY(OluşturucuylaÇalış([](MalzemeListesiOluşturFormu* f) {
        auto seçili = [f] {
            const QStringList s = Seçililer(f->MalzemeListesi);
            return s.isEmpty() ? QString() : s.first();
        };
        Tıkla(f->MalzemeBulKutusu);
        Yaz(f->MalzemeBulKutusu, "kONTRPLAK ");
        QCOMPARE(seçili(), QStringLiteral("Kontrplak Levha"));
        QTest::keyClick(f->MalzemeBulKutusu, Qt::Key_Backspace);
        QCOMPARE(seçili(), QStringLiteral("Kontrplak"));
        Yaz(f->MalzemeBulKutusu, "x");
        QCOMPARE(seçili(), QString());
        f->MalzemeBulKutusu->selectAll();
        Yaz(f->MalzemeBulKutusu, "v");
        QCOMPARE(seçili(), QStringLiteral("Vida"));
        f->MalzemeBulKutusu->selectAll();
        QTest::keyClick(f->MalzemeBulKutusu, Qt::Key_Delete);
        QCOMPARE(seçili(), QString());
    }));
}

void MalzemeListesiOlusturFormuTesti::fiyatlar_data() {
    QTest::addColumn<int>("hane");
    QTest::addColumn<QString>("bozma"); // SQL run behind the window's back before adding
    QTest::addColumn<QString>("giris");
    QTest::addColumn<int>("hataKutusu");

    QTest::newRow("kayıtlı fiyat, iki hane")
        << 2 << QString() << "2,50 Metre | Kontrplak Levha | 12,35 | 30,88" << 0;
    QTest::newRow("kayıtlı fiyat, dört hane")
        << 4 << QString() << "2,5000 Metre | Kontrplak Levha | 12,3450 | 30,8625" << 0;
    QTest::newRow("katalogda yok: 1")
        << 2 << "DELETE FROM MalzemeTablosu WHERE MalzemeAdi = 'Kontrplak Levha'"
        << "2,50 Metre | Kontrplak Levha | 1,00 | 2,50" << 0;
    QTest::newRow("okunamıyor: 0") << 2 << "ALTER TABLE MalzemeTablosu RENAME TO Eski"
                                   << "2,50 Metre | Kontrplak Levha | 0,00 | 0,00" << 1;
}

void MalzemeListesiOlusturFormuTesti::fiyatlar() {
    QFETCH(int, hane);
    QFETCH(QString, bozma);
    QFETCH(QString, giris);
    QFETCH(int, hataKutusu);
    OndalıkBasamakSayısı = hane;
    QVERIFY(OluşturucuylaÇalış([&](MalzemeListesiOluşturFormu* f) {
        if (!bozma.isEmpty())
            Sql(bozma);
        Ekle(f, "Kontrplak Levha", "2,5", "Metre");
        QCOMPARE(Girişler(f), QStringList{giris});
        // A price that cannot be read is reported by the store's error boxes.
        QCOMPARE(mesajlar_->sayı() > 0, hataKutusu > 0);
        if (hataKutusu)
            QCOMPARE(mesajlar_->mesajlar().first().başlık, Dizgi(180));
    }));
    if (bozma.startsWith(QLatin1String("ALTER")))
        Sql(QStringLiteral("ALTER TABLE Eski RENAME TO MalzemeTablosu"));
}

void MalzemeListesiOlusturFormuTesti::ciftGiris_data() {
    QTest::addColumn<bool>("onay");
    QTest::newRow("evet: iki giriş") << true;
    QTest::newRow("hayır: bir giriş") << false;
}

void MalzemeListesiOlusturFormuTesti::ciftGiris() {
    QFETCH(bool, onay);
    ÜrünüSeç(QStringLiteral("Sandalye"));
    QVERIFY(OluşturucuylaÇalış([&](MalzemeListesiOluşturFormu* f) {
        Ekle(f, "Kontrplak Levha", "1", "Adet");
        // A name that begins with another is another material.
        Ekle(f, "Kontrplak", "1", "Adet");
        QCOMPARE(mesajlar_->sayı(), 0);
        mesajlar_->Yanıtla(onay ? MesajYanıtı::Evet : MesajYanıtı::Hayır);
        Ekle(f, "Kontrplak", "2", "Adet");
        QCOMPARE(mesajlar_->sayı(), 1);
        const Mesaj soru = mesajlar_->son();
        QCOMPARE(soru.metin, Dizgi(850));
        QCOMPARE(soru.simge, MesajSimgesi::Soru);
        QCOMPARE(soru.düğmeler, MesajDüğmeleri::EvetHayır);
        QCOMPARE(soru.varsayılan, MesajYanıtı::Evet);
        QVERIFY(!soru.ortalanacak);
        QCOMPARE(Girişler(f).size(), onay ? 3 : 2);
        mesajlar_->temizle();
        Tıkla(f->ListeyiAktarButonu);
        QVERIFY(!f->isVisible());
    }));
    // The product did not use it: both entries become rows.
    const QString beklenen =
        onay ? "2026-03-05|Kontrplak|1,00 Adet|130.0;2026-03-05|Kontrplak|2,00 Adet|130.0;"
               "2026-03-05|Kontrplak Levha|1,00 Adet|12.35"
             : "2026-03-05|Kontrplak|1,00 Adet|130.0;2026-03-05|Kontrplak Levha|1,00 Adet|12.35";
    QCOMPARE(Satırlar("Sandalye"), beklenen);
    QCOMPARE(KullanılanMalzemeListesi()->SatırSayısı(), onay ? 3 : 2);
}

void MalzemeListesiOlusturFormuTesti::girisCikarTemizle() {
    QVERIFY(OluşturucuylaÇalış([this](MalzemeListesiOluşturFormu* f) {
        Ekle(f, "Vida", "1", "Adet");
        Ekle(f, "Tutkal", "2", "Adet");
        QTreeWidget* liste = f->EklenecekMalzemeListesi;
        // Removing asks with the entry's quantity and name; No keeps it.
        liste->setCurrentItem(liste->topLevelItem(1));
        mesajlar_->Yanıtla(MesajYanıtı::Hayır);
        Tıkla(f->ListedenÇıkarButonu);
        QCOMPARE(mesajlar_->son().metin, Dizgi(440) + " 2,00 Adet Tutkal");
        QVERIFY(mesajlar_->son().ortalanacak);
        QCOMPARE(Girişler(f).size(), 2);
        // A double click on an entry asks the same; Yes removes it.
        ÇiftTıkla(liste->viewport(), liste->visualItemRect(liste->topLevelItem(0)).center());
        QCOMPARE(mesajlar_->son().metin, Dizgi(440) + " 1,00 Adet Vida");
        QCOMPARE(Girişler(f), QStringList{"2,00 Adet | Tutkal | 20,00 | 40,00"});
        QVERIFY(f->ListedenÇıkarButonu->isEnabled());
        // Clearing needs no question and disables the three buttons.
        mesajlar_->temizle();
        Ekle(f, "Vida", "1", "Adet");
        Tıkla(f->ListeyiTemizleButonu);
        QCOMPARE(mesajlar_->sayı(), 0);
        QVERIFY(Girişler(f).isEmpty());
        QVERIFY(!f->ListedenÇıkarButonu->isEnabled());
        QVERIFY(!f->ListeyiTemizleButonu->isEnabled());
        QVERIFY(!f->ListeyiAktarButonu->isEnabled());
        // Double-clicking a material adds it; cancel discards the entries unwritten.
        const QModelIndexList vida = SatırlarıBul(f->MalzemeListesi, "Vida");
        QVERIFY(!vida.isEmpty());
        ÇiftTıkla(f->MalzemeListesi->viewport(), Ortası(f->MalzemeListesi, vida.first()));
        QCOMPARE(Girişler(f).size(), 1);
        Tıkla(f->İptalButonu);
        QVERIFY(!f->isVisible());
    }));
    QCOMPARE(Değer("SELECT count(*) FROM UrunMalzemeTablosu"), QStringLiteral("3"));
}

// --- Transferring -------------------------------------------------------------------------

void MalzemeListesiOlusturFormuTesti::aktarma() {
    const QString sandalye = Satırlar("Sandalye");
    QVERIFY(OluşturucuylaÇalış([this](MalzemeListesiOluşturFormu* f) {
        Ekle(f, "Tutkal", "1.5", "Litre"); // the point is discarded: 15
        Ekle(f, "Vida", "12", "Adet");
        Tıkla(f->ListeyiAktarButonu);
        QCOMPARE(mesajlar_->sayı(), 1);
        const Mesaj soru = mesajlar_->son();
        QCOMPARE(soru.metin, Dizgi(860));
        QCOMPARE(soru.simge, MesajSimgesi::Soru);
        QCOMPARE(soru.varsayılan, MesajYanıtı::Evet);
        QVERIFY(soru.ortalanacak);
        QVERIFY(!f->isVisible());
    }));
    // Tutkal was used: its row is overwritten; Vida is new: inserted; today from the clock.
    QCOMPARE(Satırlar("Masa"), QStringLiteral("2025-12-01|Kontrplak|4 Kilogram|125.0;"
                                              "2025-12-17|Kontrplak|1 Kilogram|125.0;"
                                              "2026-03-05|Tutkal|15,00 Litre|20.0;"
                                              "2026-03-05|Vida|12,00 Adet|2.5"));
    QCOMPARE(Satırlar("Sandalye"), sandalye);
    // The main window shows the product as stored, totals included.
    KullanılanMalzemeGörünümü* liste = KullanılanMalzemeListesi();
    QCOMPARE(liste->SatırSayısı(), 4);
    QCOMPARE(liste->Metin(3, 1), QStringLiteral("Vida"));
    QCOMPARE(MalzemeMaliyetiToplamıKutusu()->text(), QStringLiteral("955,00"));
}

void MalzemeListesiOlusturFormuTesti::aktarmaReddi() {
    const QString önce = Satırlar("Masa");
    QVERIFY(OluşturucuylaÇalış([this](MalzemeListesiOluşturFormu* f) {
        Ekle(f, "Vida", "12", "Adet");
        mesajlar_->Yanıtla(MesajYanıtı::Hayır);
        Tıkla(f->ListeyiAktarButonu);
        QCOMPARE(mesajlar_->son().metin, Dizgi(860));
        QVERIFY(!f->isVisible()); // No closes the window and discards the list
    }));
    QCOMPARE(Satırlar("Masa"), önce);
}

// Twice 700 000 000 pieces at 1.234.567,89 (each amount fits, their sum does not): the second
// entry is refused where it is typed, and what is transferred loads.
void MalzemeListesiOlusturFormuTesti::sigmayanToplamEklenmez() {
    Sql(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Pahalı', 1234567.891);"));
    ÜrünüSeç(QStringLiteral("Sandalye"));
    QVERIFY(OluşturucuylaÇalış([this](MalzemeListesiOluşturFormu* f) {
        Ekle(f, "Pahalı", "700000000", "Adet");
        QCOMPARE(mesajlar_->sayı(), 0);
        QCOMPARE(Girişler(f), QStringList{"700.000.000,00 Adet | Pahalı | 1.234.567,89 | "
                                          "864.197.523.000.000,00"});
        Tıkla(f->ListeyeEkleButonu); // the same again: Yes to the question
        QCOMPARE(mesajlar_->sayı(), 2);
        QCOMPARE(mesajlar_->mesajlar().at(0).metin, Dizgi(850));
        QCOMPARE(mesajlar_->son().metin, Dizgi(3130));
        QCOMPARE(mesajlar_->son().simge, MesajSimgesi::Bilgi);
        QCOMPARE(QApplication::focusWidget(), f->MalzemeMiktarıKutusu);
        QCOMPARE(Girişler(f).size(), 1);
        mesajlar_->temizle();
        Tıkla(f->ListeyiAktarButonu);
        QVERIFY(!f->isVisible());
    }));
    QCOMPARE(Satırlar("Sandalye"), QStringLiteral("2026-03-05|Pahalı|700.000.000,00 Adet|"
                                                  "1234567.89"));
    QCOMPARE(MalzemeMaliyetiToplamıKutusu()->text(), QStringLiteral("864.197.522.999.999,88"));
    QCOMPARE(mesajlar_->sayı(), 1); // the transfer's question only
}

// An entry taken out can leave an earlier, larger one to overwrite a used material's rows:
// the transfer then writes nothing and the window stays open with its entries.
void MalzemeListesiOlusturFormuTesti::sigmayanToplamAktarilmaz() {
    const QString önce = Satırlar("Masa");
    QVERIFY(OluşturucuylaÇalış([this](MalzemeListesiOluşturFormu* f) {
        // Masa's two Kontrplak rows at 3 × 10^12 × 130 each, and its Tutkal: it fits.
        Ekle(f, "Kontrplak", "3000000000000", "Kilogram");
        Ekle(f, "Kontrplak", "1", "Kilogram");
        Ekle(f, "Vida", "200000000000000", "Adet"); // 5 × 10^14 beside 2 × 130 + 120
        QCOMPARE(Girişler(f).size(), 3);
        QCOMPARE(mesajlar_->sayı(), 1); // the repeated material's question
        QTreeWidget* liste = f->EklenecekMalzemeListesi;
        liste->setCurrentItem(liste->topLevelItem(1));
        Tıkla(f->ListedenÇıkarButonu);
        QCOMPARE(Girişler(f).size(), 2);
        mesajlar_->temizle();
        Tıkla(f->ListeyiAktarButonu);
        QCOMPARE(mesajlar_->sayı(), 1);
        QCOMPARE(mesajlar_->son().metin, Dizgi(3140));
        QVERIFY(f->isVisible());
        QCOMPARE(Girişler(f).size(), 2);
    }));
    QCOMPARE(Satırlar("Masa"), önce);
}

// A catalogue price that money cannot hold (written by another program) refuses the entry
// with a message; the program goes on.
void MalzemeListesiOlusturFormuTesti::sigmayanFiyatliMalzeme() {
    Sql(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Dev', 100000000000000000000);"));
    QVERIFY(OluşturucuylaÇalış([this](MalzemeListesiOluşturFormu* f) {
        Ekle(f, "Dev", "1", "Adet");
        QCOMPARE(mesajlar_->sayı(), 1);
        QCOMPARE(mesajlar_->son().metin, Dizgi(3150));
        QCOMPARE(QApplication::focusWidget(), f->MalzemeListesi);
        QVERIFY(Girişler(f).isEmpty());
        QVERIFY(f->isVisible());
    }));
}

// The quantity text (number, space, type) always fits what the program reads back: a type
// stops at 254 - 1 - 28 characters, the longest quantity money holds taking the rest.
void MalzemeListesiOlusturFormuTesti::miktarTuruUzunlugu() {
    Sql(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Pul', 0.5);"));
    QVERIFY(OluşturucuylaÇalış([this](MalzemeListesiOluşturFormu* f) {
        const QString tür(263, u'k');
        Ekle(f, "Pul", "922337203685477", tür);
        QCOMPARE(mesajlar_->sayı(), 0);
        QCOMPARE(f->MiktarTürüListesi->currentText().size(), 225);
        QCOMPARE(f->MalzemeMiktarıKutusu->text(), QStringLiteral("922.337.203.685.477,00"));
        const QString girilen = f->EklenecekMalzemeListesi->topLevelItem(0)->text(0);
        QVERIFY(girilen.size() <= 254);
        Tıkla(f->ListeyiAktarButonu);
    }));
    // The row is read back whole: the main window shows the type as stored.
    const QString beklenen = QStringLiteral("922.337.203.685.477,00 ") + QString(225, u'k');
    QCOMPARE(Değer(QStringLiteral("SELECT KullanilanMalzemeMiktari FROM UrunMalzemeTablosu "
                                  "WHERE KullanilanMalzemeAdi = 'Pul'")),
             beklenen);
    KullanılanMalzemeGörünümü* liste = KullanılanMalzemeListesi();
    bool bulundu = false;
    for (int i = 0; i < liste->SatırSayısı(); ++i)
        bulundu |= liste->Metin(i, 1) == u"Pul" && liste->Metin(i, 0) == beklenen;
    QVERIFY(bulundu);
    // A longer quantity written into the box from outside (not typed) is refused with the
    // type rather than stored beyond what is read back.
    QVERIFY(OluşturucuylaÇalış([this](MalzemeListesiOluşturFormu* f) {
        const QModelIndexList pul = SatırlarıBul(f->MalzemeListesi, QStringLiteral("Pul"));
        QTest::mouseClick(f->MalzemeListesi->viewport(), Qt::LeftButton, {},
                          Ortası(f->MalzemeListesi, pul.first()));
        f->MalzemeMiktarıKutusu->setText(QStringLiteral("0,") + QString(40, u'1'));
        Tıkla(f->MiktarTürüListesi);
        f->MiktarTürüListesi->lineEdit()->selectAll();
        Yaz(f->MiktarTürüListesi, QString(225, u'm'));
        mesajlar_->temizle();
        Tıkla(f->ListeyeEkleButonu);
        QCOMPARE(mesajlar_->sayı(), 1);
        QCOMPARE(mesajlar_->son().metin, Dizgi(3160).arg(254));
        QVERIFY(f->MiktarTürüListesi->hasFocus());
        QVERIFY(Girişler(f).isEmpty());
    }));
    // Typing more than a quantity money can hold stops at its longest form.
    QVERIFY(OluşturucuylaÇalış([](MalzemeListesiOluşturFormu* f) {
        Tıkla(f->MalzemeMiktarıKutusu);
        QTest::keyClicks(f->MalzemeMiktarıKutusu, QString(40, u'1'));
        QCOMPARE(f->MalzemeMiktarıKutusu->text().size(), 28);
    }));
}

// Every button under the list shows its whole caption, access key included, inside the
// window and beside the others.
void MalzemeListesiOlusturFormuTesti::altDugmeBasliklari() {
    QVERIFY(OluşturucuylaÇalış([](MalzemeListesiOluşturFormu* f) {
        QPushButton* const düğmeler[] = {f->ListedenÇıkarButonu, f->ListeyiTemizleButonu,
                                         f->ListeyiAktarButonu, f->İptalButonu,
                                         f->ListeyeEkleButonu};
        QRect önceki;
        for (QPushButton* d : düğmeler) {
            QVERIFY2(d->width() >= d->sizeHint().width(), qPrintable(d->text()));
            QVERIFY2(f->rect().contains(d->geometry()), qPrintable(d->text()));
            QVERIFY2(!önceki.intersects(d->geometry()), qPrintable(d->text()));
            if (d != f->İptalButonu)
                önceki = d->geometry();
            else
                önceki = QRect();
        }
        QCOMPARE(f->ListedenÇıkarButonu->text(), Dizgi(790));
        QCOMPARE(f->İptalButonu->geometry().right(),
                 f->EklenecekMalzemeListesi->geometry().right());
    }));
}

// After an in-place rename the tree selects its first group while the right-hand side still
// shows the product: the add button opens the builder for it, the transfer writes to it under
// its new name and the main window shows the rows written.
void MalzemeListesiOlusturFormuTesti::yenidenAdlandirilanUruneAktarma() {
    QTreeView* ağaç = ÜrünListesi();
    const QModelIndex masa = ağaç->currentIndex();
    const QPoint yer = ağaç->visualRect(masa).center();
    QTest::mouseClick(ağaç->viewport(), Qt::LeftButton, {}, yer);
    QLineEdit* düzenleyici = nullptr;
    (void)QTest::qWaitFor([&] {
        düzenleyici = ağaç->viewport()->findChild<QLineEdit*>();
        return düzenleyici && düzenleyici->isVisible();
    });
    QVERIFY(düzenleyici);
    düzenleyici->selectAll();
    Yaz(düzenleyici, QStringLiteral("Büyük Masa"));
    const QPointer<QLineEdit> açık = düzenleyici;
    QTest::keyClick(düzenleyici, Qt::Key_Return);
    QTRY_VERIFY(!açık);
    QCoreApplication::processEvents();
    QVERIFY(!ağaç->currentIndex().parent().isValid()); // a group
    QVERIFY(OluşturucuylaÇalış([this](MalzemeListesiOluşturFormu* f) {
        Ekle(f, "Vida", "12", "Adet");
        Tıkla(f->ListeyiAktarButonu);
        QVERIFY(!f->isVisible());
    }));
    QCOMPARE(Satırlar("Büyük Masa"), QStringLiteral("2025-12-01|Kontrplak|4 Kilogram|125.0;"
                                                    "2025-12-17|Kontrplak|1 Kilogram|125.0;"
                                                    "2025-12-17|Tutkal|6 Kilogram|20.0;"
                                                    "2026-03-05|Vida|12,00 Adet|2.5"));
    KullanılanMalzemeGörünümü* liste = KullanılanMalzemeListesi();
    QCOMPARE(liste->SatırSayısı(), 4);
    QCOMPARE(liste->Metin(3, 1), QStringLiteral("Vida"));
    QCOMPARE(MalzemeMaliyetiToplamıKutusu()->text(), QStringLiteral("775,00"));
}

void MalzemeListesiOlusturFormuTesti::yariYoldaHata() {
    const QString önce = Satırlar("Masa");
    QVERIFY(OluşturucuylaÇalış([&](MalzemeListesiOluşturFormu* f) {
        Ekle(f, "Tutkal", "3", "Litre");         // an update
        Ekle(f, "Kontrplak Levha", "1", "Adet"); // an insert
        Ekle(f, "Vida", "12", "Adet");           // the insert that fails
        // The store refuses the third statement, after two have run.
        Sql(QStringLiteral("CREATE TRIGGER Bozuk BEFORE INSERT ON UrunMalzemeTablosu "
                           "WHEN NEW.KullanilanMalzemeAdi = 'Vida' "
                           "BEGIN SELECT RAISE(ABORT, 'Vida yazılamaz'); END;"));
        Tıkla(f->ListeyiAktarButonu);
        // The store's error is shown; the window stays open with every entry.
        QVERIFY(mesajlar_->sayı() >= 2);
        QCOMPARE(mesajlar_->mesajlar().at(1).başlık, Dizgi(180));
        QVERIFY(mesajlar_->mesajlar().at(1).metin.contains(QStringLiteral("Vida yazılamaz")));
        QVERIFY(f->isVisible());
        QCOMPARE(Girişler(f).size(), 3);
        // The product is exactly as it was, and a second try after the cause is gone works.
        QCOMPARE(Satırlar("Masa"), önce);
        QCOMPARE(KullanılanMalzemeListesi()->SatırSayısı(), 3);
        Sql(QStringLiteral("DROP TRIGGER Bozuk"));
        mesajlar_->temizle();
        Tıkla(f->ListeyiAktarButonu);
        QCOMPARE(mesajlar_->sayı(), 1);
        QVERIFY(!f->isVisible());
    }));
    QCOMPARE(Satırlar("Masa"), QStringLiteral("2025-12-01|Kontrplak|4 Kilogram|125.0;"
                                              "2025-12-17|Kontrplak|1 Kilogram|125.0;"
                                              "2026-03-05|Kontrplak Levha|1,00 Adet|12.35;"
                                              "2026-03-05|Tutkal|3,00 Litre|20.0;"
                                              "2026-03-05|Vida|12,00 Adet|2.5"));
}

// --- The main window's removal ------------------------------------------------------------

void MalzemeListesiOlusturFormuTesti::malzemeCikar_data() {
    QTest::addColumn<bool>("ciftTik");
    QTest::addColumn<bool>("onay");
    QTest::newRow("düğme, evet") << false << true;
    QTest::newRow("düğme, hayır") << false << false;
    QTest::newRow("çift tık, evet") << true << true;
}

void MalzemeListesiOlusturFormuTesti::malzemeCikar() {
    QFETCH(bool, ciftTik);
    QFETCH(bool, onay);
    KullanılanMalzemeGörünümü* liste = KullanılanMalzemeListesi();
    // Kontrplak is stored under two dates; the list shows its rows in name order.
    QCOMPARE(liste->SatırSayısı(), 3);
    QCOMPARE(liste->Metin(1, 1), QStringLiteral("Kontrplak"));
    liste->SatırıSeç(1);
    const QString miktar = liste->Metin(1, 0);
    mesajlar_->Yanıtla(onay ? MesajYanıtı::Evet : MesajYanıtı::Hayır);
    if (ciftTik) {
        const QRect yer = liste->visualRect(liste->model()->index(1, 1));
        ÇiftTıkla(liste->viewport(), yer.center());
    } else {
        Tıkla(ListedenMalzemeSilButonu());
    }
    QCOMPARE(mesajlar_->sayı(), 1);
    const Mesaj soru = mesajlar_->son();
    QCOMPARE(soru.metin, Dizgi(440) + u' ' + miktar + QStringLiteral(" Kontrplak"));
    QVERIFY(soru.metin.endsWith(QStringLiteral("\nListeden çıkarılacak malzeme: ") + miktar +
                                QStringLiteral(" Kontrplak")));
    QCOMPARE(soru.simge, MesajSimgesi::Soru);
    QCOMPARE(soru.varsayılan, MesajYanıtı::Evet);
    QVERIFY(soru.ortalanacak);
    if (!onay) {
        QCOMPARE(Değer("SELECT count(*) FROM UrunMalzemeTablosu"), QStringLiteral("3"));
        QCOMPARE(liste->SatırSayısı(), 3);
        return;
    }
    // Both dates go; the list and the totals are reloaded.
    QCOMPARE(Satırlar("Masa"), QStringLiteral("2025-12-17|Tutkal|6 Kilogram|20.0"));
    QCOMPARE(liste->SatırSayısı(), 1);
    QCOMPARE(liste->Metin(0, 1), QStringLiteral("Tutkal"));
    QCOMPARE(MalzemeMaliyetiToplamıKutusu()->text(), QStringLiteral("120,00"));
    // Removing the last one disables the removal.
    mesajlar_->temizle();
    Tıkla(ListedenMalzemeSilButonu());
    QCOMPARE(liste->SatırSayısı(), 0);
    QVERIFY(!ListedenMalzemeSilButonu()->isEnabled());
    QCOMPARE(MalzemeMaliyetiToplamıKutusu()->text(), QStringLiteral("0,00"));
}

// --- An empty catalogue -------------------------------------------------------------------

void MalzemeListesiOlusturFormuTesti::bosKatalog_data() {
    QTest::addColumn<bool>("onay");
    QTest::newRow("evet: malzeme penceresi") << true;
    QTest::newRow("hayır: hiçbir şey") << false;
}

void MalzemeListesiOlusturFormuTesti::bosKatalog() {
    QFETCH(bool, onay);
    Sql(QStringLiteral("DELETE FROM MalzemeTablosu"));
    const int düğüm = form_->SeçiliDüğümSırası();
    QString açılan;
    if (onay) {
        ModaldaÇalıştır(
            [](QWidget* w) { return w->objectName() == QStringLiteral("MalzemeEkleSilFormu"); },
            [&](QDialog* w) {
                // The adding state: the add button reads "Kaydet".
                QStringList düğmeler;
                for (const QPushButton* d : w->findChildren<QPushButton*>())
                    düğmeler << d->text();
                açılan = w->objectName() + u'|' + QString::number(düğmeler.contains(Dizgi(520)));
            });
    }
    mesajlar_->Yanıtla(onay ? MesajYanıtı::Evet : MesajYanıtı::Hayır);
    Tıkla(ListeyeMalzemeEkleButonu());
    QCOMPARE(mesajlar_->sayı(), 1);
    const Mesaj soru = mesajlar_->son();
    QCOMPARE(soru.metin, Dizgi(430));
    QCOMPARE(soru.simge, MesajSimgesi::Soru);
    QCOMPARE(soru.düğmeler, MesajDüğmeleri::EvetHayır);
    QVERIFY(soru.ortalanacak);
    if (onay) {
#if !__has_include("malzeme_ekle_sil_formu.h")
        QSKIP("the material window is not part of this build yet");
#endif
        // The material window, in its adding state, with the node recorded.
        QCOMPARE(açılan, QStringLiteral("MalzemeEkleSilFormu|1"));
        QCOMPARE(int(SeçiliDüğümSırası), düğüm);
    } else {
        QCOMPARE(int(SeçiliDüğümSırası), -1);
    }
    QVERIFY(!QApplication::activeModalWidget());
}

// A paste or a screen reader writing into the quantity box meets the rule the keys meet: a
// point is never taken for grouping (2.5 is no 25), and a minus, letters or an exponent never
// stay, so that no negative or unreadable quantity can reach the list.
void MalzemeListesiOlusturFormuTesti::miktarYapistirmaVeEkranOkuyucu() {
    DepoyuKur({"Adet"});
    QVERIFY(OluşturucuylaÇalış([](MalzemeListesiOluşturFormu* f) {
        QLineEdit* kutu = f->MalzemeMiktarıKutusu;
        const std::pair<const char*, const char*> yapıştırmalar[] = {
            {"2.5", "2"}, {"1.5", "1"}, {"12,5abc", "12,5"}, {"1,2,3", "1,2"}};
        for (const auto& [yapıştırılan, kalan] : yapıştırmalar) {
            Tıkla(kutu);
            QCoreApplication::processEvents(); // the box selects its text once the click is done
            kutu->selectAll();
            QGuiApplication::clipboard()->setText(QString::fromUtf8(yapıştırılan));
            QTest::keyClick(kutu, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(kutu->text(), QString::fromUtf8(kalan));
        }
        Tıkla(f->MalzemeBulKutusu);
        QAccessibleInterface* arayüz = QAccessible::queryAccessibleInterface(kutu);
        QVERIFY(arayüz);
        const std::pair<const char*, const char*> yazılanlar[] = {
            {"-5", ""}, {"12abc", "12"}, {"1e5", "1"}, {"3,25", "3,25"}};
        for (const auto& [yazılan, kalan] : yazılanlar) {
            arayüz->setText(QAccessible::Value, QString::fromUtf8(yazılan));
            QCOMPARE(kutu->text(), QString::fromUtf8(kalan));
        }
    }));
}

int main(int argc, char** argv) {
    QTemporaryDir ekranKlasörü;
    const QString yapı = ekranKlasörü.filePath(QStringLiteral("ekran.json"));
    QFile dosya(yapı);
    if (!dosya.open(QIODevice::WriteOnly))
        return 2;
    dosya.write(R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": 1280, "height": 1024,
                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    dosya.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(yapı));
    QApplication uygulama(argc, argv);
    MalzemeListesiOlusturFormuTesti test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_malzeme_listesi_olustur_formu.moc"
