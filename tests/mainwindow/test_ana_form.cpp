// The main window, driven as a person does (clicks, keys, typing, answers to the message boxes)
// on a real encrypted database reached through the driver manager and our driver.
#include "ana_form.h"
#include "ana_form_denetimleri.h"
#include "ana_form_arayuzu.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "kullanilan_malzeme_listesi.h"
#include "maliyet_kurallari.h"
#include "miktar_goster_formu.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "para.h"
#include "sayi_bicimi.h"
#include "sorgular.h"
#include "test_mesajlar.h"
#include "test_veritabani.h"
#include "yukleme_goster_formu.h"
#include "yukleme_ilerlemesi.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeView>

#include <memory>
#include <optional>
#include <utility>

using namespace DeğişkenModülü;

namespace {

const QString Parola = QStringLiteral("Dolunaylar");
// The test screen (see main): 1280 by 1024 pixels.
const QSize EkranBoyu(1280, 1024);

QString Veritabanı() {
    return ProgramKlasörü + QStringLiteral("Orvenda.vtb");
}
void Sql(const QString& sql) {
    TestVeritabanı::DoğrudanÇalıştır(Veritabanı(), Parola, sql);
}
QString Değer(const QString& sql) {
    return TestVeritabanı::DoğrudanDeğer(Veritabanı(), Parola, sql);
}
QString Metin(QString m) {
    return u'\'' + m.replace(u'\'', QStringLiteral("''")) + u'\'';
}

// The current progress while it lives, counting the windows shown meanwhile.
class İzlenenİlerleme final : public Yüklemeİlerlemesi, public QObject {
public:
    İzlenenİlerleme() {
        İlerlemeAyarla(this);
        qApp->installEventFilter(this);
    }
    ~İzlenenİlerleme() {
        qApp->removeEventFilter(this);
        İlerlemeyiBırak(this);
    }
    void ToplamıAyarla(int) override {}
    void Ayarla(int) override {}
    void Bitti() override { bitti = true; }
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::Show && nesne->isWidgetType() &&
            static_cast<QWidget*>(nesne)->isWindow())
            ++açılanPencere;
        return false;
    }

    bool bitti = false;
    int açılanPencere = 0;
};

// The tables were filled by a test and must be emptied before the next one.
bool tablolarDolu = true;

// Fills the tables in one opening of the file (each direct opening derives the key anew).
class Tohum {
public:
    Tohum& Ürün(const QString& grup, const QString& ad, const QString& yüzdeler) {
        sql_ += QStringLiteral("INSERT INTO UrunTablosu VALUES (%1, %2, %3);")
                    .arg(Metin(grup), Metin(ad), yüzdeler);
        return *this;
    }
    // A material row "<quantity text>|<name>|<price as SQLite number>".
    Tohum& Malzeme(const QString& grup, const QString& ürün, const QString& satır) {
        const QStringList p = satır.split(u'|');
        sql_ += QStringLiteral(
                    "INSERT INTO UrunMalzemeTablosu VALUES ('2025-12-17', %1, %2, %3, %4, %5);")
                    .arg(Metin(grup), Metin(ürün), Metin(p[1]), Metin(p[0]), p[2]);
        return *this;
    }
    void Yaz() {
        Sql(QStringLiteral("DELETE FROM UrunTablosu; DELETE FROM UrunMalzemeTablosu;") + sql_);
        tablolarDolu = true;
    }

private:
    QString sql_;
};

// The products as stored, "group/product" in order; and the material rows "group/product/name".
QString Ürünler() {
    return Değer(QStringLiteral("SELECT group_concat(UrunGrubu || '/' || UrunAdi, ';') FROM "
                                "(SELECT * FROM UrunTablosu ORDER BY UrunGrubu, UrunAdi)"));
}
QString MalzemeSatırları() {
    return Değer(QStringLiteral(
        "SELECT group_concat(UrunGrubu || '/' || UrunAdi || '/' || KullanilanMalzemeAdi, ';') "
        "FROM (SELECT * FROM UrunMalzemeTablosu ORDER BY UrunGrubu, UrunAdi)"));
}

// The standard catalogue: three groups, a product with two materials in kilograms, one
// without materials and one with a single material in another unit.
void KatalogKur() {
    Tohum()
        .Ürün(QStringLiteral("Bahçe"), QStringLiteral("Bank"), QStringLiteral("0, 0, 0, 0"))
        .Ürün(QStringLiteral("Mobilya"), QStringLiteral("Masa"),
              QStringLiteral("12.5, 20, 3, 2.25"))
        .Ürün(QStringLiteral("Mobilya"), QStringLiteral("Sandalye"),
              QStringLiteral("10, NULL, NULL, NULL"))
        .Ürün(QStringLiteral("Ofis"), QStringLiteral("Dolap"),
              QStringLiteral("NULL, NULL, NULL, NULL"))
        .Malzeme(QStringLiteral("Mobilya"), QStringLiteral("Masa"),
                 QStringLiteral("4 Kilogram|Kontrplak|125"))
        .Malzeme(QStringLiteral("Mobilya"), QStringLiteral("Masa"),
                 QStringLiteral("6 Kilogram|Tutkal|125"))
        .Malzeme(QStringLiteral("Bahçe"), QStringLiteral("Bank"), QStringLiteral("1 Adet|Vida|5"))
        .Yaz();
}

// The tree as shown: "Group[product,product] Group[...]".
QString AğaçMetni(const QTreeView* ağaç) {
    const QAbstractItemModel* model = ağaç->model();
    QStringList gruplar;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex grup = model->index(i, 0);
        QStringList ürünler;
        for (int j = 0; j < model->rowCount(grup); ++j)
            ürünler << model->index(j, 0, grup).data().toString();
        gruplar << grup.data().toString() + u'[' + ürünler.join(u',') + u']';
    }
    return gruplar.join(u' ');
}

// The first node of the tree.
QModelIndex İlkDüğüm(const QTreeView* ağaç) {
    return ağaç->model()->index(0, 0);
}

// Types text as a keyboard with any letters does (QTest::keyClicks knows only Latin-1).
void Yaz(QWidget* denetim, const QString& metin) {
    for (const QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, denetim, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

template <typename T> T* Bul(const QWidget* üst, const char* ad) {
    return üst->findChild<T*>(QString::fromUtf8(ad));
}

// The materials list's columns: widths (fractions of its 509 pixels) and text alignments.
const QList<int> ListeGenişlikleri = {102, 170, 102, 111};
const Qt::Alignment ListeHizası[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight};

QList<int> SütunGenişlikleri(const KullanılanMalzemeGörünümü* liste) {
    QList<int> genişlikler;
    for (int s = 0; s < liste->model()->columnCount(); ++s)
        genişlikler << liste->columnWidth(s);
    return genişlikler;
}

// A row of the materials list, its four texts.
QStringList SatırMetni(const KullanılanMalzemeGörünümü* liste, int satır) {
    QStringList metinler;
    for (int s = 0; s < 4; ++s)
        metinler << liste->Metin(satır, s);
    return metinler;
}

// VurguRengi is kept in blue-green-red order.
QColor VurguRenginiAl() {
    const quint32 renk = VurguRengi;
    return QColor(int(renk & 0xFF), int((renk >> 8) & 0xFF), int((renk >> 16) & 0xFF));
}

} // namespace

class AnaFormTesti : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void basliklar_data();
    void basliklar();
    void baslangicDurumu();
    void sekmeSirasi();
    void durumCubuguTarihi();
    void haneSayisiSiniri_data();
    void haneSayisiSiniri();
    void konum_data();
    void konum();
    void sinirla_data();
    void sinirla();
    void islevTuslari_data();
    void islevTuslari();
    void kapatma_data();
    void kapatma();

    void tiklamaDurumlari_data();
    void tiklamaDurumlari();
    void daraltma();
    void bosAlanaTiklama();
    void arayuz();
    void bosAgac();
    void cerceveDurumCubugunaUzanir();
    void yenidenAdlandirma_data();
    void yenidenAdlandirma();

    void ornekHesaplar_data();
    void ornekHesaplar();
    void farkliBirimlerSecenegi();
    void malzemeListesi();
    void hataliMiktar();
    void satirlarMetinGibiOkunur();
    void sigmayanDegerler_data();
    void sigmayanDegerler();
    void sigmayanSatirCikarilir();
    void tasanToplamBosGosterilir();

    void yuzdeDuzenlemeVeKaydetme();
    void uzunDegerlerTamGosterilir();
    void yenidenAdlandirmaSonrasiKaydetme_data();
    void yenidenAdlandirmaSonrasiKaydetme();
    void yenidenAdlandirmaSonrasiDugmeler();
    void uzunAdKesilmeden();
    void miktarlarDugmesi();
    void eksiIsaretiSifirSayilir();
    void yuzdeDegisinceFireBosalir();
    void haneSayisiSonrakiYuklemede();
    void rakamlarButunOkunur();
    void duzenleyiciAcikkenPencereGider();

private:
    // Builds, loads and activates the window.
    void Aç();
    // A left click on the node "Group" or "Group/Product", its group expanded first.
    void Tıkla(const QString& yol);
    QModelIndex Düğüm(const QString& yol) const;
    // Clicks into a box (which selects its text) and types.
    void KutuyaYaz(QLineEdit* kutu, const QString& metin);
    // Starts an in-place edit of the node with a second, slow click, as the platform does.
    QLineEdit* AdDüzenle(const QString& yol);

    QTemporaryDir klasör_;
    QString ayarKlasörü_;
    // A Yes to the empty tree's offer opens the product window modally: it is closed at once
    // and its name recorded.
    QTimer modalKapatıcı_;
    QStringList kapatılanlar_;
    std::unique_ptr<AnaForm> form_;
    // The shown window's controls, by their object names.
    AnaFormDenetimleri d() const { return Denetimler(*form_); }
    std::optional<TestMesajları> mesajlar_;
};

// --- Fixture ----------------------------------------------------------------------------------

void AnaFormTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    ProgramKlasörü = QDir(klasör_.path()).absolutePath() + u'/';
    Ortam::ProgramınKlasörünüAyarla(ProgramKlasörü);
    TestVeritabanı::Oluştur(Veritabanı(), Parola);
    SürücüAdı = TestVeritabanı::SürücüAdı();
    ayarKlasörü_ = klasör_.filePath(QStringLiteral("ayarlar"));
    Ortam::AyarlarKonumunuAyarla(ayarKlasörü_);
    Ortam::SonlandırıcıAyarla([](int kod) { throw Ortam::ProgramSonlandı{kod}; });
    Ortam::BugünüAyarla([] { return QDate(2025, 12, 17); });
    PencereBaşlığı = QStringLiteral("Belsora - Orvenda 2.24");
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), EkranBoyu);
    connect(&modalKapatıcı_, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == QStringLiteral("ÜrünEkleSilFormu")) {
            kapatılanlar_ << modal->objectName();
            modal->close();
        }
    });
    modalKapatıcı_.start(10);
}

void AnaFormTesti::init() {
    if (std::exchange(tablolarDolu, false))
        Sql(QStringLiteral("DELETE FROM UrunTablosu; DELETE FROM UrunMalzemeTablosu;"));
    QDir(ayarKlasörü_).removeRecursively();
    OndalıkBasamakSayısı = 2;
    YüklenecekPencere = 0;
    SeçiliDüğümSırası = -1;
    if (BağlantıTutamacı == SQL_NULL_HDBC)
        QVERIFY(VeritabanınaBağlan());
    mesajlar_.emplace();
    kapatılanlar_.clear();
}

void AnaFormTesti::cleanup() {
    DeyimiBırak(); // a test that ended the program half-way through a statement left it open
    form_.reset();
    mesajlar_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AnaFormTesti::Aç() {
    form_ = std::make_unique<AnaForm>();
    form_->Form_Load();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

QModelIndex AnaFormTesti::Düğüm(const QString& yol) const {
    const QStringList parça = yol.split(u'/');
    const QAbstractItemModel* model = d().ÜrünListesi->model();
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex grup = model->index(i, 0);
        if (grup.data().toString() != parça[0])
            continue;
        if (parça.size() == 1)
            return grup;
        for (int j = 0; j < model->rowCount(grup); ++j)
            if (model->index(j, 0, grup).data().toString() == parça[1])
                return model->index(j, 0, grup);
    }
    return {};
}

void AnaFormTesti::Tıkla(const QString& yol) {
    const QModelIndex düğüm = Düğüm(yol);
    QVERIFY2(düğüm.isValid(), qPrintable(yol));
    QTreeView* ağaç = d().ÜrünListesi;
    if (düğüm.parent().isValid())
        ağaç->expand(düğüm.parent());
    QTest::mouseClick(ağaç->viewport(), Qt::LeftButton, {}, ağaç->visualRect(düğüm).center());
}

void AnaFormTesti::KutuyaYaz(QLineEdit* kutu, const QString& metin) {
    QTest::mouseClick(kutu, Qt::LeftButton);
    QCoreApplication::processEvents(); // the box selects its text once the click is done
    QVERIFY(kutu->hasFocus());
    QTest::keyClicks(kutu, metin);
}

QLineEdit* AnaFormTesti::AdDüzenle(const QString& yol) {
    Tıkla(yol);
    Tıkla(yol);
    QWidget* görünüm = d().ÜrünListesi->viewport();
    QLineEdit* düzenleyici = nullptr;
    (void)QTest::qWaitFor([&] {
        düzenleyici = görünüm->findChild<QLineEdit*>();
        return düzenleyici && düzenleyici->isVisible();
    });
    return düzenleyici;
}

// --- Frame ------------------------------------------------------------------------------------

void AnaFormTesti::basliklar_data() {
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("başlık");
    const char* const satırlar[][2] = {
        {"Etiket(0)", "Ürü&n Listesi"},
        {"Etiket(1)", "Kullanılan &Malzemeler"},
        {"ListeyeMalzemeEkleButonu", "&Ekle-Değiştir"},
        {"ListedenMalzemeSilButonu", "Listeden Çıka&r"},
        {"YazdırButonu", "&Yazdır"},
        {"Etiket(2)", "Toplam Malzeme Maliyeti"},
        {"MalzemeMiktarıveBirimMaliyetGösterSeçeneği", "Malzeme Miktarı ve Birim Maliyeti &Göster"},
        {"Etiket(8)", "Toplam Malzeme"},
        {"Etiket(9)", "Birim Maliyet"},
        {"Etiket(12)", "Fire Oranı (%)"},
        {"Etiket(13)", "Fireli T. Malzeme"},
        {"Etiket(14)", "Fireli B. Maliyet"},
        {"Etiket(3)", "İşç&ilik (%)"},
        {"Etiket(4)", "&Kâr (%)"},
        {"Etiket(5)", "&Diğer (%)"},
        {"Etiket(6)", "&Vade (%)"},
        {"Etiket(7)", "Toplam Maliyet"},
        {"DeğişiklikleriKaydetButonu", "D&eğişiklikleri Kaydet"},
        {"MiktarlarıGösterDüğmesi", "Miktarları Göster"},
        {"Etiket(10)", "Ondalık Basamaklar"},
        {"Etiket(11)", "Hane Olsun"},
        {"GünlükMalzemeHareketleriGösterButonu", "Günlük Malzeme Hareketleri (F4)"},
        {"MalzemeListesiGösterButonu", "Malzeme Listesi (F5)"},
        {"ÜrünListesiGösterButonu", "Ürün Listesi (F6)"},
        {"ÇıkışButonu", "Çıkış (Esc)"},
        {"ProgramMenüsü", "&Program"},
        {"ÜrünEkleSilMenüsü", "Ürün Ekle-Sil..."},
        {"MalzemeEkleSilMenüsü", "Malzeme Ekle-Sil-Fiyat Değiştir..."},
        {"ÇıkışMenüsü", "Çıkış"},
        {"YardımMenüsü", "Yardım"},
        {"HataBildirmeMenüsü", "Hata Bildirme..."},
        {"HakkındaMenüsü", "Hakkında"},
    };
    for (const auto& s : satırlar)
        QTest::newRow(s[0]) << QString::fromUtf8(s[0]) << QString::fromUtf8(s[1]);
}

// Every caption as the user reads it, and every caption label leading to its control.
void AnaFormTesti::basliklar() {
    QFETCH(QString, ad);
    QFETCH(QString, başlık);
    Aç();
    QObject* nesne = form_->findChild<QObject*>(ad);
    QVERIFY2(nesne, qPrintable(ad));
    QString okunan;
    if (auto* etiket = qobject_cast<QLabel*>(nesne)) {
        okunan = etiket->text();
        QVERIFY2(etiket->buddy(), qPrintable(ad));
    } else if (auto* düğme = qobject_cast<QAbstractButton*>(nesne)) {
        okunan = düğme->text();
    } else if (auto* menü = qobject_cast<QMenu*>(nesne)) {
        okunan = menü->title();
    } else if (auto* eylem = qobject_cast<QAction*>(nesne)) {
        okunan = eylem->text();
    }
    QCOMPARE(okunan, başlık);
}

void AnaFormTesti::baslangicDurumu() {
    KatalogKur();
    Aç();
    AnaForm& f = *form_;
    const AnaFormDenetimleri fd(f);
    QCOMPARE(f.windowTitle(), PencereBaşlığı);
    QCOMPARE(f.frameGeometry().size(), QSize(800, 600));
    QCOMPARE(f.minimumSize(), f.maximumSize());
    QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));

    // Array elements and panels.
    for (int i = 0; i < 15; ++i)
        QCOMPARE(fd.Etiket[i]->objectName(), QStringLiteral("Etiket(%1)").arg(i));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(fd.Çerçeve[i]->objectName(), QStringLiteral("Çerçeve(%1)").arg(i));
        QCOMPARE(fd.Altlık[i]->objectName(), QStringLiteral("Altlık(%1)").arg(i));
        QCOMPARE(fd.Altlık[i]->parentWidget(), fd.Çerçeve[i]);
        QVERIFY(fd.Altlık[i]->autoFillBackground());
    }
    QCOMPARE(fd.Etiket[3]->buddy(), fd.İşçilikYüzdesiKutusu);
    QCOMPARE(fd.Etiket[0]->buddy(), fd.ÜrünListesi);

    // Nothing chosen yet: the first group is selected, the tree has the focus.
    QCOMPARE(fd.ÜrünListesi->currentIndex(), İlkDüğüm(fd.ÜrünListesi));
    QCOMPARE(QApplication::focusWidget(), fd.ÜrünListesi);
    QCOMPARE(AğaçMetni(fd.ÜrünListesi),
             QStringLiteral("Bahçe[Bank] Mobilya[Masa,Sandalye] Ofis[Dolap]"));
    for (QWidget* kapalı : std::initializer_list<QWidget*>{
             fd.ListeyeMalzemeEkleButonu, fd.ListedenMalzemeSilButonu, fd.YazdırButonu,
             fd.MalzemeMiktarıveBirimMaliyetGösterSeçeneği, fd.Çerçeve[3], fd.Çerçeve[4],
             fd.DeğişiklikleriKaydetButonu, fd.MiktarlarıGösterDüğmesi})
        QVERIFY2(!kapalı->isEnabled(), qPrintable(kapalı->objectName()));
    for (QWidget* açık : std::initializer_list<QWidget*>{
             fd.GünlükMalzemeHareketleriGösterButonu, fd.MalzemeListesiGösterButonu,
             fd.ÜrünListesiGösterButonu, fd.ÇıkışButonu, fd.HaneSayısıKutusu})
        QVERIFY2(açık->isEnabled(), qPrintable(açık->objectName()));
    QVERIFY(!fd.MalzemeMiktarıveBirimMaliyetGösterSeçeneği->isChecked());
    for (QLineEdit* kutu : f.findChildren<QLineEdit*>(Qt::FindChildrenRecursively)) {
        QVERIFY2(kutu->text().isEmpty(), qPrintable(kutu->objectName()));
        QVERIFY2(kutu->alignment() & Qt::AlignRight, qPrintable(kutu->objectName()));
        QCOMPARE(kutu->font().bold(), kutu->isReadOnly());
    }
    for (QLineEdit* giriş :
         {fd.İşçilikYüzdesiKutusu, fd.KarYüzdesiKutusu, fd.DiğerMaliyetYüzdesiKutusu,
          fd.VadeFarkıYüzdesiKutusu, fd.FireOranıKutusu}) {
        QVERIFY(!giriş->isReadOnly());
        // The limit of 10 is on typing (see uzunDegerlerTamGosterilir), never on the text.
        QCOMPARE(giriş->maxLength(), 32767);
    }

    // The materials list: four columns by fractions of its width, amounts right-aligned.
    KullanılanMalzemeGörünümü* liste = fd.KullanılanMalzemeListesi;
    QCOMPARE(liste->width(), 509); // 7635 twips
    QCOMPARE(liste->SatırSayısı(), 0);
    QCOMPARE(liste->SeçiliSatır(), -1);
    const int dizgi[] = {412, 414, 416, 418};
    QCOMPARE(liste->model()->columnCount(), 4);
    for (int s = 0; s < 4; ++s) {
        QCOMPARE(liste->model()->headerData(s, Qt::Horizontal).toString(), Dizgi(dizgi[s]));
        QCOMPARE(Qt::Alignment(
                     liste->model()->headerData(s, Qt::Horizontal, Qt::TextAlignmentRole).toInt()) &
                     Qt::AlignHorizontal_Mask,
                 ListeHizası[s]);
    }
    QCOMPARE(SütunGenişlikleri(liste), ListeGenişlikleri);
    QVERIFY(!liste->rootIsDecorated());
    QCOMPARE(liste->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(liste->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(liste->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Decimals list, menus, timer.
    QVERIFY(!fd.HaneSayısıKutusu->isEditable());
    QCOMPARE(fd.HaneSayısıKutusu->count(), 8);
    QCOMPARE(fd.HaneSayısıKutusu->itemText(0), QStringLiteral("1"));
    QCOMPARE(fd.HaneSayısıKutusu->itemText(7), QStringLiteral("8"));
    QCOMPARE(fd.HaneSayısıKutusu->currentText(), QStringLiteral("2"));
    QCOMPARE(fd.ÜrünEkleSilMenüsü->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(fd.MalzemeEkleSilMenüsü->shortcut(), QKeySequence(Qt::Key_F3));
    QVERIFY(fd.MenüÇizgisi1->isSeparator());
    QVERIFY(fd.Sınırla->isActive());
    QCOMPARE(fd.Sınırla->interval(), 1000);

    // The etched line under the menu bar.
    const QImage zemin = f.centralWidget()->grab().toImage();
    QCOMPARE(zemin.pixel(400, 0), f.palette().color(QPalette::Dark).rgb());
    QCOMPARE(zemin.pixel(400, 1), QColor(Qt::white).rgb());
    // Nothing but the tree question (not asked: the tree has nodes).
    QCOMPARE(mesajlar_->sayı(), 0);
}

void AnaFormTesti::sekmeSirasi() {
    Aç();
    const QStringList beklenen = {"ÜrünListesi",
                                  "HaneSayısıKutusu",
                                  "KullanılanMalzemeListesi",
                                  "ListeyeMalzemeEkleButonu",
                                  "ListedenMalzemeSilButonu",
                                  "YazdırButonu",
                                  "MalzemeMaliyetiToplamıKutusu",
                                  "MalzemeMiktarıveBirimMaliyetGösterSeçeneği",
                                  "ToplamMalzemeMiktarıKutusu",
                                  "ÜrünBirimMaliyetiKutusu",
                                  "FireOranıKutusu",
                                  "FireliMalzemeMiktarıKutusu",
                                  "FireliBirimMaliyetKutusu",
                                  "İşçilikYüzdesiKutusu",
                                  "KarYüzdesiKutusu",
                                  "DiğerMaliyetYüzdesiKutusu",
                                  "VadeFarkıYüzdesiKutusu",
                                  "ToplamMaliyetKutusu",
                                  "MiktarlarıGösterDüğmesi",
                                  "DeğişiklikleriKaydetButonu",
                                  "GünlükMalzemeHareketleriGösterButonu",
                                  "MalzemeListesiGösterButonu",
                                  "ÜrünListesiGösterButonu",
                                  "ÇıkışButonu"};
    // The focus chain from the tree, whether or not a control is enabled just now.
    QStringList okunan;
    QWidget* w = d().ÜrünListesi;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && beklenen.contains(w->objectName()) &&
            !okunan.contains(w->objectName()))
            okunan << w->objectName();
        w = w->nextInFocusChain();
    } while (w != d().ÜrünListesi);
    QCOMPARE(okunan, beklenen);
}

void AnaFormTesti::durumCubuguTarihi() {
    Aç();
    QCOMPARE(d().TarihPaneli->parentWidget(), d().DurumÇubuğu);
    QCOMPARE(d().TarihPaneli->text(), QStringLiteral("17 Aralık 2025 Çarşamba   "));
    // Set once: a later day does not change it.
    Ortam::BugünüAyarla([] { return QDate(2025, 12, 18); });
    form_->Sınırla_Timer();
    QCOMPARE(d().TarihPaneli->text(), QStringLiteral("17 Aralık 2025 Çarşamba   "));
    Ortam::BugünüAyarla([] { return QDate(2025, 12, 17); });
}

void AnaFormTesti::haneSayisiSiniri_data() {
    QTest::addColumn<int>("değer");
    QTest::addColumn<int>("gösterilen");
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("12 is too many") << 12 << 8;
    QTest::newRow("0 is too few") << 0 << 1;
}

// A decimals value the list does not offer never breaks the window; it is brought into range.
void AnaFormTesti::haneSayisiSiniri() {
    QFETCH(int, değer);
    QFETCH(int, gösterilen);
    OndalıkBasamakSayısı = değer;
    Aç();
    QCOMPARE(d().HaneSayısıKutusu->currentText(), QString::number(gösterilen));
    QCOMPARE(OndalıkBasamakSayısı, gösterilen);
}

void AnaFormTesti::konum_data() {
    QTest::addColumn<QString>("sol");
    QTest::addColumn<QString>("üst");
    QTest::addColumn<QPoint>("yer");
    // Absent keys centre the window: (1280 - 800) / 2, (1024 - 600) / 2.
    QTest::newRow("first run") << QString() << QString() << QPoint(240, 212);
    QTest::newRow("stored") << "1500"
                            << "3000" << QPoint(100, 200);
    QTest::newRow("only left stored") << "1500" << QString() << QPoint(100, 212);
    QTest::newRow("left not a number") << "abc"
                                       << "3000" << QPoint(240, 200);
}

void AnaFormTesti::konum() {
    QFETCH(QString, sol);
    QFETCH(QString, üst);
    QFETCH(QPoint, yer);
    if (!sol.isNull())
        Ortam::AyarYaz(QStringLiteral("Ayarlar"), QStringLiteral("Sol"), sol);
    if (!üst.isNull())
        Ortam::AyarYaz(QStringLiteral("Ayarlar"), QStringLiteral("Ust"), üst);
    Aç();
    QCOMPARE(form_->frameGeometry().topLeft(), yer);
}

void AnaFormTesti::sinirla_data() {
    QTest::addColumn<QPoint>("konum");
    QTest::addColumn<bool>("simge");
    QTest::addColumn<QPoint>("beklenen");
    // Screen 1280 x 1024, window 800 x 600: the right edge may stick out by 100 twips (6 pixels
    // and a bit), the same at the bottom.
    QTest::newRow("off the left") << QPoint(-30, 100) << false << QPoint(0, 100);
    QTest::newRow("off the top") << QPoint(100, -1) << false << QPoint(100, 0);
    QTest::newRow("right, 90 twips out") << QPoint(486, 100) << false << QPoint(486, 100);
    QTest::newRow("right, 105 twips out") << QPoint(487, 100) << false << QPoint(480, 100);
    QTest::newRow("bottom, 90 twips out") << QPoint(100, 430) << false << QPoint(100, 430);
    QTest::newRow("bottom, far out") << QPoint(100, 700) << false << QPoint(100, 424);
    QTest::newRow("left and bottom") << QPoint(-5, 2000) << false << QPoint(0, 424);
    QTest::newRow("minimised, never moved") << QPoint(-30, -30) << true << QPoint(-30, -30);
}

void AnaFormTesti::sinirla() {
    QFETCH(QPoint, konum);
    QFETCH(bool, simge);
    QFETCH(QPoint, beklenen);
    Aç();
    form_->move(konum);
    if (simge)
        form_->showMinimized();
    form_->Sınırla_Timer();
    QCOMPARE(form_->frameGeometry().topLeft(), beklenen);
}

void AnaFormTesti::islevTuslari_data() {
    QTest::addColumn<QString>("odak");
    QTest::addColumn<int>("tuş");
    QTest::addColumn<QString>("düğme");   // the button whose action runs, if any
    QTest::addColumn<int>("hedef");       // YüklenecekPencere afterwards
    QTest::addColumn<QString>("pencere"); // the window that opens, when one is checked
    const char* const odaklar[] = {"ÜrünListesi", "KullanılanMalzemeListesi",
                                   "İşçilikYüzdesiKutusu"};
    for (const char* odak : odaklar) {
        const QString o = QString::fromUtf8(odak);
        QTest::addRow("F4 in %s", odak)
            << o << int(Qt::Key_F4) << "GünlükMalzemeHareketleriGösterButonu" << 0
            << "MalzemeHareketleriFormu";
        QTest::addRow("F5 in %s", odak)
            << o << int(Qt::Key_F5) << "MalzemeListesiGösterButonu" << 4 << "MalzemeListesiFormu";
        QTest::addRow("F6 in %s", odak)
            << o << int(Qt::Key_F6) << "ÜrünListesiGösterButonu" << 5 << "ÜrünListesiFormu";
    }
    QTest::newRow("F2 in the tree")
        << "ÜrünListesi" << int(Qt::Key_F2) << QString() << 1 << QString();
    QTest::newRow("F3 in a box") << "İşçilikYüzdesiKutusu" << int(Qt::Key_F3) << QString() << 2
                                 << QString();
}

// The function keys work whichever control has the focus: the window opens (a catalogue
// window through the progress window) and is closed here as soon as it is up.
void AnaFormTesti::islevTuslari() {
    QFETCH(QString, odak);
    QFETCH(int, tuş);
    QFETCH(QString, düğme);
    QFETCH(int, hedef);
    QFETCH(QString, pencere);
    KatalogKur();
    Aç();
    Tıkla(QStringLiteral("Mobilya/Masa"));
    auto* odaklanan = form_->findChild<QWidget*>(odak);
    odaklanan->setFocus();
    QVERIFY(odaklanan->hasFocus());
    std::optional<QSignalSpy> tıklama;
    if (!düğme.isEmpty())
        tıklama.emplace(form_->findChild<QPushButton*>(düğme), &QPushButton::clicked);
    QString açılan;
    QTimer kapatıcı;
    connect(&kapatıcı, &QTimer::timeout, [&açılan] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (modal && modal->objectName() != QStringLiteral("YüklemeGösterFormu")) {
            açılan = modal->objectName();
            modal->reject();
        }
    });
    kapatıcı.start(10);
    QTest::keyClick(odaklanan, Qt::Key(tuş));
    kapatıcı.stop();
    if (tıklama)
        QCOMPARE(tıklama->count(), 1);
    QCOMPARE(int(YüklenecekPencere), hedef);
    if (!pencere.isEmpty())
        QCOMPARE(açılan, pencere);
    if (tuş == Qt::Key_F3)
        QCOMPARE(SeçiliDüğümSırası, qint16(3)); // Bahçe, Bank, Mobilya, Masa
    QVERIFY(!YüklemeGösterFormu::YüklüMü());
}

void AnaFormTesti::kapatma_data() {
    QTest::addColumn<QString>("yol");
    QTest::addColumn<bool>("evet");
    QTest::addColumn<bool>("simge");
    QTest::newRow("exit button, No") << "düğme" << false << false;
    QTest::newRow("Esc, No") << "esc" << false << false;
    QTest::newRow("exit menu, Yes") << "menü" << true << false;
    QTest::newRow("close box, Yes") << "kutu" << true << false;
    QTest::newRow("minimised, Yes") << "kutu" << true << true;
}

void AnaFormTesti::kapatma() {
    QFETCH(QString, yol);
    QFETCH(bool, evet);
    QFETCH(bool, simge);
    KatalogKur();
    const QString ayarlar = QStringLiteral("Ayarlar");
    Ortam::AyarYaz(ayarlar, QStringLiteral("Sol"), QStringLiteral("1500"));
    Ortam::AyarYaz(ayarlar, QStringLiteral("Ust"), QStringLiteral("3000"));
    Aç();
    form_->move(150, 120);
    // Four decimals chosen from the keyboard.
    d().HaneSayısıKutusu->setFocus();
    QTest::keyClick(d().HaneSayısıKutusu, Qt::Key_Down);
    QTest::keyClick(d().HaneSayısıKutusu, Qt::Key_Down);
    QCOMPARE(OndalıkBasamakSayısı, 4);
    if (simge)
        form_->showMinimized();
    mesajlar_->Yanıtla(evet ? MesajYanıtı::Evet : MesajYanıtı::Hayır);

    if (yol == QLatin1String("düğme"))
        QTest::mouseClick(d().ÇıkışButonu, Qt::LeftButton);
    else if (yol == QLatin1String("esc"))
        QTest::keyClick(d().ÜrünListesi, Qt::Key_Escape);
    else if (yol == QLatin1String("menü"))
        d().ÇıkışMenüsü->trigger();
    else
        form_->close();

    QCOMPARE(mesajlar_->sayı(), 1);
    const Mesaj soru = mesajlar_->son();
    QCOMPARE(soru.metin, Dizgi(60));
    QCOMPARE(soru.simge, MesajSimgesi::Soru);
    QCOMPARE(soru.düğmeler, MesajDüğmeleri::EvetHayır);
    QCOMPARE(soru.varsayılan, MesajYanıtı::Evet);
    QCOMPARE(soru.ortalanacak, !simge);

    auto ayar = [&](const char* anahtar) {
        return Ortam::AyarOku(ayarlar, QString::fromUtf8(anahtar), QStringLiteral("yok"));
    };
    QCOMPARE(form_->isVisible(), !evet);
    QCOMPARE(BağlantıTutamacı != SQL_NULL_HDBC, !evet);
    if (!evet) {
        QCOMPARE(ayar("Sol"), QStringLiteral("1500"));
        QCOMPARE(ayar("Ust"), QStringLiteral("3000"));
        QCOMPARE(ayar("Ondalik"), QStringLiteral("yok"));
        // The connection still works.
        Tıkla(QStringLiteral("Mobilya/Masa"));
        QCOMPARE(d().MalzemeMaliyetiToplamıKutusu->text(), QStringLiteral("1.250,0000"));
        return;
    }
    QCOMPARE(ayar("Sol"), simge ? QStringLiteral("1500") : QStringLiteral("2250"));
    QCOMPARE(ayar("Ust"), simge ? QStringLiteral("3000") : QStringLiteral("1800"));
    QCOMPARE(ayar("Ondalik"), QStringLiteral("4"));
}

// --- Product tree -----------------------------------------------------------------------------

void AnaFormTesti::tiklamaDurumlari_data() {
    QTest::addColumn<QString>("düğüm");
    QTest::addColumn<QString>("durum"); // enabled: add, remove, print, option, amounts, panel
    QTest::addColumn<int>("satır");
    QTest::addColumn<QString>("toplam"); // material total
    QTest::addColumn<QString>("yüzdeler");
    QTest::addColumn<QString>("maliyet"); // total cost
    QTest::newRow("group") << "Mobilya"
                           << "000000" << 0 << ""
                           << "|||"
                           << "";
    QTest::newRow("product") << "Mobilya/Masa"
                             << "111111" << 2 << "1.250,00"
                             << "12,50|20,00|3,00|2,25"
                             << "1.721,88";
    QTest::newRow("product without materials") << "Mobilya/Sandalye"
                                               << "100100" << 0 << "0,00"
                                               << "10,00|0|0|0"
                                               << "0,00";
}

void AnaFormTesti::tiklamaDurumlari() {
    QFETCH(QString, düğüm);
    QFETCH(QString, durum);
    QFETCH(int, satır);
    QFETCH(QString, toplam);
    QFETCH(QString, yüzdeler);
    QFETCH(QString, maliyet);
    KatalogKur();
    Aç();
    AnaForm& f = *form_;
    const AnaFormDenetimleri fd(f);
    // From a shown product, so that a group click has something to empty.
    Tıkla(QStringLiteral("Bahçe/Bank"));
    Tıkla(düğüm);
    QCOMPARE(fd.ÜrünListesi->currentIndex(), Düğüm(düğüm));
    QWidget* const denetimler[] = {fd.ListeyeMalzemeEkleButonu,
                                   fd.ListedenMalzemeSilButonu,
                                   fd.YazdırButonu,
                                   fd.MalzemeMiktarıveBirimMaliyetGösterSeçeneği,
                                   fd.MiktarlarıGösterDüğmesi,
                                   fd.Çerçeve[3]};
    QString okunan;
    for (QWidget* d : denetimler)
        okunan += d->isEnabled() ? u'1' : u'0';
    QCOMPARE(okunan, durum);
    QVERIFY(!fd.DeğişiklikleriKaydetButonu->isEnabled());
    QCOMPARE(fd.KullanılanMalzemeListesi->SatırSayısı(), satır);
    QCOMPARE(fd.KullanılanMalzemeListesi->SeçiliSatır(), satır > 0 ? 0 : -1);
    QCOMPARE(fd.MalzemeMaliyetiToplamıKutusu->text(), toplam);
    QCOMPARE(QStringList({fd.İşçilikYüzdesiKutusu->text(), fd.KarYüzdesiKutusu->text(),
                          fd.DiğerMaliyetYüzdesiKutusu->text(), fd.VadeFarkıYüzdesiKutusu->text()})
                 .join(u'|'),
             yüzdeler);
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), maliyet);
    QVERIFY(fd.ToplamMalzemeMiktarıKutusu->text().isEmpty());
    QVERIFY(fd.ÜrünBirimMaliyetiKutusu->text().isEmpty());
    QCOMPARE(mesajlar_->sayı(), 0);
}

// Collapsing the group of the shown product hands the selection to the group.
void AnaFormTesti::daraltma() {
    KatalogKur();
    Aç();
    Tıkla(QStringLiteral("Mobilya/Masa"));
    QCOMPARE(d().KullanılanMalzemeListesi->SatırSayısı(), 2);
    d().ÜrünListesi->collapse(Düğüm(QStringLiteral("Mobilya")));
    QCOMPARE(d().ÜrünListesi->currentIndex(), Düğüm(QStringLiteral("Mobilya")));
    QCOMPARE(d().KullanılanMalzemeListesi->SatırSayısı(), 0);
    QVERIFY(!d().Çerçeve[3]->isEnabled());
    // The keyboard chooses as a click does.
    Tıkla(QStringLiteral("Bahçe"));
    d().ÜrünListesi->expand(Düğüm(QStringLiteral("Bahçe")));
    QTest::keyClick(d().ÜrünListesi, Qt::Key_Down);
    QCOMPARE(d().ÜrünListesi->currentIndex(), Düğüm(QStringLiteral("Bahçe/Bank")));
    QCOMPARE(d().MalzemeMaliyetiToplamıKutusu->text(), QStringLiteral("5,00"));
}

// A click on blank space below the nodes leaves the chosen product selected and shown.
void AnaFormTesti::bosAlanaTiklama() {
    KatalogKur();
    Aç();
    Tıkla(QStringLiteral("Mobilya/Masa"));
    const QModelIndex masa = Düğüm(QStringLiteral("Mobilya/Masa"));
    QTreeView* ağaç = d().ÜrünListesi;
    const QPoint boş(10, ağaç->viewport()->height() - 5);
    QVERIFY(!ağaç->indexAt(boş).isValid());
    QTest::mouseClick(ağaç->viewport(), Qt::LeftButton, {}, boş);
    QTest::mouseDClick(ağaç->viewport(), Qt::LeftButton, {}, boş);
    QCOMPARE(ağaç->currentIndex(), masa);
    QVERIFY(ağaç->selectionModel()->isSelected(masa));
    QCOMPARE(d().KullanılanMalzemeListesi->SatırSayısı(), 2);
    QCOMPARE(AnaFormArayüzü::Örnek()->SeçiliDüğümSırası(), 3);
}

// The frames fill the client area down to the status bar: no empty band under the bottom
// row; the tree and the materials list take the height, the panels keep their order.
void AnaFormTesti::cerceveDurumCubugunaUzanir() {
    KatalogKur();
    Aç();
    const AnaFormDenetimleri fd = d();
    const auto alt = [this](const QWidget* w) {
        return w->mapTo(form_.get(), QPoint(0, w->height())).y();
    };
    const auto üst = [this](const QWidget* w) { return w->mapTo(form_.get(), QPoint(0, 0)).y(); };
    const int durumÇubuğu = üst(fd.DurumÇubuğu);
    for (const QWidget* düğme : {fd.ÇıkışButonu, fd.GünlükMalzemeHareketleriGösterButonu}) {
        QVERIFY2(
            durumÇubuğu - alt(düğme) >= 0 && durumÇubuğu - alt(düğme) <= 8,
            qPrintable(QStringLiteral("%1 px above the status bar").arg(durumÇubuğu - alt(düğme))));
    }
    // The left frame and the percentages frame end just above the bottom row.
    QVERIFY(üst(fd.ÇıkışButonu) - alt(fd.Çerçeve[0]) <= 8);
    QCOMPARE(alt(fd.Çerçeve[3]), alt(fd.Çerçeve[0]));
    QVERIFY(alt(fd.Çerçeve[1]) < üst(fd.Çerçeve[3]));
    QVERIFY(alt(fd.ÜrünListesi) <= alt(fd.Çerçeve[0]));
    QVERIFY(alt(fd.Çerçeve[4]) <= alt(fd.Çerçeve[1]));
}

// An empty product table: the question comes once the window is visible, and again on every
// click in the tree.
// What other windows reach of the main window, through its interface only.
void AnaFormTesti::arayuz() {
    KatalogKur();
    Aç();
    AnaFormArayüzü* ana = AnaFormArayüzü::Örnek();
    QVERIFY(ana == static_cast<AnaFormArayüzü*>(form_.get()));
    QCOMPARE(ana->Pencere(), static_cast<QWidget*>(form_.get()));
    QCOMPARE(ana->SeçiliDüğümSırası(), 0);
    QVERIFY(!ana->GösterilenÜrün());

    ana->DüğümüSeç(3); // Bahçe, Bank, Mobilya, Masa
    QCOMPARE(d().ÜrünListesi->currentIndex(), Düğüm(QStringLiteral("Mobilya/Masa")));
    QCOMPARE(ana->SeçiliDüğümSırası(), 3);
    ana->DüğümüSeç(99); // no such node: the selection stays
    QCOMPARE(ana->SeçiliDüğümSırası(), 3);
    ana->ÜrünListesiTıkla();
    const std::optional<SeçiliÜrün> ürün = ana->GösterilenÜrün();
    QVERIFY(ürün);
    QCOMPARE(ürün->Grup, QStringLiteral("Mobilya"));
    QCOMPARE(ürün->Ad, QStringLiteral("Masa"));
    const QVector<KullanılanMalzemeSatırı> satırlar = ana->KullanılanMalzemeler();
    const KullanılanMalzemeGörünümü* liste = d().KullanılanMalzemeListesi;
    QCOMPARE(satırlar.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(satırlar[i].Miktar, liste->Metin(i, 0));
        QCOMPARE(satırlar[i].Ad, liste->Metin(i, 1));
        QCOMPARE(satırlar[i].Fiyat, liste->Metin(i, 2));
        QCOMPARE(satırlar[i].Tutar, liste->Metin(i, 3));
    }
    QVERIFY(d().YazdırButonu->isEnabled());

    ana->ÜrünYokDurumu();
    QVERIFY(!ana->GösterilenÜrün());
    QVERIFY(ana->KullanılanMalzemeler().isEmpty());
    QVERIFY(!d().Çerçeve[3]->isEnabled());
    for (const QPushButton* düğme :
         {d().ListeyeMalzemeEkleButonu, d().ListedenMalzemeSilButonu, d().YazdırButonu})
        QVERIFY(!düğme->isEnabled());
    for (const QLineEdit* kutu :
         {d().MalzemeMaliyetiToplamıKutusu, d().İşçilikYüzdesiKutusu, d().ToplamMaliyetKutusu})
        QVERIFY(kutu->text().isEmpty());

    Tohum()
        .Ürün(QStringLiteral("Ahşap"), QStringLiteral("Tabure"), QStringLiteral("1, 1, 1, 1"))
        .Ürün(QStringLiteral("Mobilya"), QStringLiteral("Masa"), QStringLiteral("1, 1, 1, 1"))
        .Yaz();
    ana->ÜrünAğacınıYenile();
    QCOMPARE(AğaçMetni(d().ÜrünListesi), QStringLiteral("Ahşap[Tabure] Mobilya[Masa]"));
    ana->DüğümüSeç(3);
    ana->İlkDüğümüSeç();
    QCOMPARE(ana->SeçiliDüğümSırası(), 0);
    QVERIFY(!ana->GösterilenÜrün()); // a group

    form_.reset();
    QVERIFY(!AnaFormArayüzü::Örnek());
}

void AnaFormTesti::bosAgac() {
    QList<bool> görünürdü;
    MesajYanıtlayıcıAyarla([&](const Mesaj& m) {
        görünürdü << (AnaForm::Örnek() && AnaForm::Örnek()->isVisible());
        [&] {
            QCOMPARE(m.metin, Dizgi(420));
            QCOMPARE(m.simge, MesajSimgesi::Soru);
            QCOMPARE(m.düğmeler, MesajDüğmeleri::EvetHayır);
            QCOMPARE(m.varsayılan, MesajYanıtı::Evet);
            QVERIFY(m.ortalanacak);
        }();
        return görünürdü.size() == 2 ? MesajYanıtı::Evet : MesajYanıtı::Hayır;
    });
    Aç();
    QCOMPARE(görünürdü, QList<bool>{true});
    QTreeView* ağaç = d().ÜrünListesi;
    QTest::mouseClick(ağaç->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(ağaç->viewport(), Qt::LeftButton, {}, QPoint(40, 60));
    // Yes opened the product window (in its adding state).
    QCOMPARE(kapatılanlar_, QStringList{QStringLiteral("ÜrünEkleSilFormu")});
    QCOMPARE(görünürdü, QList<bool>({true, true, true}));
    QCOMPARE(ağaç->model()->rowCount(), 0);
    QVERIFY(form_->isVisible());
}

void AnaFormTesti::yenidenAdlandirma_data() {
    QTest::addColumn<QString>("düğüm");
    QTest::addColumn<QString>("yeniAd");
    QTest::addColumn<bool>("iptal");
    QTest::addColumn<bool>("varMesajı");
    QTest::addColumn<QString>("ürünler");
    QTest::addColumn<QString>("malzemeler");
    QTest::addColumn<QString>("ağaç");
    QTest::addColumn<bool>("yenilenir"); // the tree is reloaded, its first node selected
    const QString ürünler = "Bahçe/Bank;Mobilya/Masa;Mobilya/Sandalye;Ofis/Dolap";
    const QString malzemeler = "Bahçe/Bank/Vida;Mobilya/Masa/Kontrplak;Mobilya/Masa/Tutkal";
    const QString ağaç = "Bahçe[Bank] Mobilya[Masa,Sandalye] Ofis[Dolap]";

    QTest::newRow("name taken in its group")
        << "Mobilya/Masa"
        << "Sandalye" << false << true << ürünler << malzemeler << ağaç << false;
    QTest::newRow("name taken only in another group")
        << "Mobilya/Masa"
        << "Bank" << false << false << "Bahçe/Bank;Mobilya/Bank;Mobilya/Sandalye;Ofis/Dolap"
        << "Bahçe/Bank/Vida;Mobilya/Bank/Kontrplak;Mobilya/Bank/Tutkal"
        << "Bahçe[Bank] Mobilya[Bank,Sandalye] Ofis[Dolap]" << true;
    QTest::newRow("group onto an existing group merges")
        << "Ofis"
        << "Mobilya" << false << false << "Bahçe/Bank;Mobilya/Dolap;Mobilya/Masa;Mobilya/Sandalye"
        << malzemeler << "Bahçe[Bank] Mobilya[Dolap,Masa,Sandalye]" << true;
    QTest::newRow("group with its material rows")
        << "Bahçe"
        << "Ali'nin Bahçesi" << false << false
        << "Ali'nin Bahçesi/Bank;Mobilya/Masa;Mobilya/Sandalye;Ofis/Dolap"
        << "Ali'nin Bahçesi/Bank/Vida;Mobilya/Masa/Kontrplak;Mobilya/Masa/Tutkal"
        << "Ali'nin Bahçesi[Bank] Mobilya[Masa,Sandalye] Ofis[Dolap]" << true;
    QTest::newRow("cancelled") << "Mobilya/Masa"
                               << "Yeni Masa" << true << false << ürünler << malzemeler << ağaç
                               << false;
    QTest::newRow("unchanged text")
        << "Mobilya/Masa"
        << "" << false << false << ürünler << malzemeler << ağaç << true;
    QTest::newRow("quote in the name")
        << "Mobilya/Masa"
        << "Ali'nin Masası" << false << false
        << "Bahçe/Bank;Mobilya/Ali'nin Masası;Mobilya/Sandalye;Ofis/Dolap"
        << "Bahçe/Bank/Vida;Mobilya/Ali'nin Masası/Kontrplak;Mobilya/Ali'nin Masası/Tutkal"
        << "Bahçe[Bank] Mobilya[Ali'nin Masası,Sandalye] Ofis[Dolap]" << true;
    const QString kötü = "x'; DELETE FROM UrunTablosu; --";
    QTest::newRow("statement in the name")
        << "Mobilya/Masa" << kötü << false << false
        << "Bahçe/Bank;Mobilya/Sandalye;Mobilya/" + kötü + ";Ofis/Dolap"
        << "Bahçe/Bank/Vida;Mobilya/" + kötü + "/Kontrplak;Mobilya/" + kötü + "/Tutkal"
        << "Bahçe[Bank] Mobilya[Sandalye," + kötü + "] Ofis[Dolap]" << true;
    QTest::newRow("emptied name") << "Mobilya/Masa"
                                  << " " << false << false << ürünler << malzemeler << ağaç
                                  << false;
}

void AnaFormTesti::yenidenAdlandirma() {
    QFETCH(QString, düğüm);
    QFETCH(QString, yeniAd);
    QFETCH(bool, iptal);
    QFETCH(bool, varMesajı);
    QFETCH(QString, ürünler);
    QFETCH(QString, malzemeler);
    QFETCH(QString, ağaç);
    QFETCH(bool, yenilenir);
    KatalogKur();
    Aç();
    QLineEdit* düzenleyici = AdDüzenle(düğüm);
    QVERIFY2(düzenleyici, "the second click did not start the edit");
    QCOMPARE(düzenleyici->text(), düğüm.section(u'/', -1));
    if (!yeniAd.isEmpty()) {
        düzenleyici->selectAll();
        Yaz(düzenleyici, yeniAd);
    }
    const QPointer<QLineEdit> açık = düzenleyici;
    // The reload reports to whatever progress is current and opens no window of its own.
    İzlenenİlerleme ilerleme;
    QTest::keyClick(düzenleyici, iptal ? Qt::Key_Escape : Qt::Key_Return);
    QTRY_VERIFY(!açık);
    QCoreApplication::processEvents();
    QCOMPARE(ilerleme.bitti, yenilenir);
    QVERIFY(!YüklemeGösterFormu::YüklüMü());
    QCOMPARE(ilerleme.açılanPencere, 0);

    QCOMPARE(mesajlar_->sayı(), varMesajı ? 1 : 0);
    if (varMesajı) {
        QCOMPARE(mesajlar_->son().metin, Dizgi(580));
        QCOMPARE(mesajlar_->son().simge, MesajSimgesi::Bilgi);
        QVERIFY(d().ÜrünListesi->hasFocus());
    }
    QCOMPARE(Ürünler(), ürünler);
    QCOMPARE(MalzemeSatırları(), malzemeler);
    QCOMPARE(AğaçMetni(d().ÜrünListesi), ağaç);
    // A refusal or a cancel leaves the edited node selected.
    QCOMPARE(d().ÜrünListesi->currentIndex() == İlkDüğüm(d().ÜrünListesi), yenilenir);
    // A renamed product still finds its materials.
    if (yenilenir && düğüm == QLatin1String("Mobilya/Masa") && !yeniAd.isEmpty()) {
        Tıkla("Mobilya/" + yeniAd);
        QCOMPARE(d().KullanılanMalzemeListesi->SatırSayısı(), 2);
        QCOMPARE(d().ToplamMaliyetKutusu->text(), QStringLiteral("1.721,88"));
    }
}

// --- Materials and cost -----------------------------------------------------------------------

void AnaFormTesti::ornekHesaplar_data() {
    QTest::addColumn<QStringList>("satırlar"); // "quantity|name|price"
    QTest::addColumn<QString>("yüzdeler");     // as stored
    QTest::addColumn<bool>("seçenek");
    QTest::addColumn<QString>("fire");
    QTest::addColumn<QString>(
        "sonuç"); // M; T; quantity; unit cost; with waste: quantity; unit cost
    QTest::addColumn<bool>("farklı");
    QTest::addColumn<double>("miktar");
    const QString örnek = "12.5, 20, 3, 2.25";
    const QStringList kg = {"4 Kilogram|Kontrplak|125", "6 Kilogram|Tutkal|125"};

    QTest::newRow("1.250,00 with 12,5 / 20 / 3 / 2,25")
        << QStringList{"1 Adet|Takım|1250"} << örnek << false << ""
        << "1.250,00;1.721,88;;;;" << false << 1.0;
    QTest::newRow("total from the rounded material total")
        << QStringList{"3 Adet|Pul|0.3333", "1 Adet|Somun|0.0049"} << "10, NULL, NULL, NULL"
        << false << ""
        << "1,00;1,10;;;;" << false << 4.0;
    QTest::newRow("unit cost 430,47")
        << QStringList{"4 Kilogram|Kontrplak|312.5"} << örnek << true << ""
        << "1.250,00;1.721,88;4,00;430,47;;" << false << 4.0;
    QTest::newRow("10,00 and 172,19") << kg << örnek << true << ""
                                      << "1.250,00;1.721,88;10,00;172,19;;" << false << 10.0;
    QTest::newRow("waste 5") << kg << örnek << true << "5"
                             << "1.250,00;1.721,88;10,00;172,19;9,50;131,58" << false << 10.0;
    QTest::newRow("waste 100") << kg << örnek << true << "100"
                               << "1.250,00;1.721,88;10,00;172,19;;" << false << 10.0;
    QTest::newRow("waste 150") << kg << örnek << true << "150"
                               << "1.250,00;1.721,88;10,00;172,19;-5,00;-250,00" << false << 10.0;
    QTest::newRow("Kilogram, Kilogram, Metre")
        << QStringList{"2 Kilogram|A|10", "3 Kilogram|B|10", "5 Metre|C|10"} << "0, 0, 0, 0"
        << false << ""
        << "100,00;100,00;;;;" << true << 5.0;
    QTest::newRow("units differing in case")
        << QStringList{"2 Kilogram|A|10", "3 kilogram|B|10"} << "0, 0, 0, 0" << false << ""
        << "50,00;50,00;;;;" << true << 2.0;
    QTest::newRow("no materials") << QStringList{} << örnek << false << ""
                                  << "0,00;0,00;;;;" << false << 0.0;
}

// The worked examples end to end: seeded rows, a click on the product, the option and the
// waste rate as the user sets them.
void AnaFormTesti::ornekHesaplar() {
    QFETCH(QStringList, satırlar);
    QFETCH(QString, yüzdeler);
    QFETCH(bool, seçenek);
    QFETCH(QString, fire);
    QFETCH(QString, sonuç);
    QFETCH(bool, farklı);
    QFETCH(double, miktar);
    Tohum tohum;
    tohum.Ürün(QStringLiteral("Deneme"), QStringLiteral("Ürün"), yüzdeler);
    for (const QString& satır : satırlar)
        tohum.Malzeme(QStringLiteral("Deneme"), QStringLiteral("Ürün"), satır);
    tohum.Yaz();
    Aç();
    AnaForm& f = *form_;
    const AnaFormDenetimleri fd(f);
    Tıkla(QStringLiteral("Deneme/Ürün"));
    QCOMPARE(f.BirimlerFarklı, farklı);
    QCOMPARE(f.ToplamMiktar, miktar);
    if (seçenek) {
        QTest::mouseClick(fd.MalzemeMiktarıveBirimMaliyetGösterSeçeneği, Qt::LeftButton);
        QVERIFY(fd.MalzemeMiktarıveBirimMaliyetGösterSeçeneği->isChecked());
        QVERIFY(fd.Çerçeve[4]->isEnabled());
        QVERIFY(fd.ÜrünListesi->hasFocus());
    }
    if (!fire.isEmpty())
        KutuyaYaz(fd.FireOranıKutusu, fire);
    const QString okunan =
        QStringList({fd.MalzemeMaliyetiToplamıKutusu->text(), fd.ToplamMaliyetKutusu->text(),
                     fd.ToplamMalzemeMiktarıKutusu->text(), fd.ÜrünBirimMaliyetiKutusu->text(),
                     fd.FireliMalzemeMiktarıKutusu->text(), fd.FireliBirimMaliyetKutusu->text()})
            .join(u';');
    QCOMPARE(okunan, sonuç);
    QCOMPARE(mesajlar_->sayı(), 0);
}

void AnaFormTesti::farkliBirimlerSecenegi() {
    Tohum()
        .Ürün(QStringLiteral("Deneme"), QStringLiteral("Ürün"), QStringLiteral("0, 0, 0, 0"))
        .Malzeme(QStringLiteral("Deneme"), QStringLiteral("Ürün"),
                 QStringLiteral("2 Kilogram|A|10"))
        .Malzeme(QStringLiteral("Deneme"), QStringLiteral("Ürün"), QStringLiteral("1 Metre|B|10"))
        .Yaz();
    Aç();
    AnaForm& f = *form_;
    const AnaFormDenetimleri fd(f);
    Tıkla(QStringLiteral("Deneme/Ürün"));
    QTest::mouseClick(fd.MalzemeMiktarıveBirimMaliyetGösterSeçeneği, Qt::LeftButton);
    QCOMPARE(mesajlar_->sayı(), 1);
    QCOMPARE(mesajlar_->son().metin, Dizgi(1290));
    QCOMPARE(mesajlar_->son().simge, MesajSimgesi::Kritik);
    QVERIFY(mesajlar_->son().ortalanacak);
    QVERIFY(!fd.MalzemeMiktarıveBirimMaliyetGösterSeçeneği->isChecked());
    QVERIFY(!fd.Çerçeve[4]->isEnabled());
    QVERIFY(fd.ToplamMalzemeMiktarıKutusu->text().isEmpty());
    QVERIFY(fd.ÜrünListesi->hasFocus());
}

// The list as the user and other windows see it: the rows in name order with their four texts
// and alignments, one whole row selected, no editing, a double click reported, the caption
// coloured while it has the focus; and the rows read and removed by number.
void AnaFormTesti::malzemeListesi() {
    Tohum()
        .Ürün(QStringLiteral("Deneme"), QStringLiteral("Ürün"), QStringLiteral("0, 0, 0, 0"))
        .Malzeme(QStringLiteral("Deneme"), QStringLiteral("Ürün"),
                 QStringLiteral("2,5 Kilogram|Vida|12.5"))
        .Malzeme(QStringLiteral("Deneme"), QStringLiteral("Ürün"),
                 QStringLiteral("3 Metre|Cam|12.34567"))
        .Malzeme(QStringLiteral("Deneme"), QStringLiteral("Ürün"),
                 QStringLiteral("1 Adet|Ahşap|1250"))
        .Yaz();
    Aç();
    AnaForm& f = *form_;
    const AnaFormDenetimleri fd(f);
    KullanılanMalzemeGörünümü* liste = fd.KullanılanMalzemeListesi;
    const QList<QStringList> satırlar = {
        {"1,00 Adet", "Ahşap", "1.250,00", "1.250,00"},
        {"3,00 Metre", "Cam", "12,35", "37,04"},
        {"2,50 Kilogram", "Vida", "12,50", "31,25"},
    };
    Tıkla(QStringLiteral("Deneme/Ürün"));
    QCOMPARE(liste->SatırSayısı(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(SatırMetni(liste, i), satırlar[i]);
    QCOMPARE(fd.MalzemeMaliyetiToplamıKutusu->text(), QStringLiteral("1.318,29"));
    QCOMPARE(liste->SeçiliSatır(), 0);
    QCOMPARE(liste->selectionModel()->selectedIndexes().size(), 4); // the whole row
    for (int s = 0; s < 4; ++s) {
        const QModelIndex hücre = liste->model()->index(1, s);
        QCOMPARE(hücre.data().toString(), satırlar[1][s]);
        QCOMPARE(Qt::Alignment(hücre.data(Qt::TextAlignmentRole).toInt()) &
                     Qt::AlignHorizontal_Mask,
                 ListeHizası[s]);
        QVERIFY(!(hücre.flags() & Qt::ItemIsEditable));
    }
    QCOMPARE(SütunGenişlikleri(liste), ListeGenişlikleri);
    QCOMPARE(liste->Metin(3, 0), QString());
    QCOMPARE(liste->Metin(0, 4), QString());
    QCOMPARE(liste->Metin(-1, 0), QString());

    // The caption follows the focus.
    const QColor yazıRengi = fd.Etiket[1]->palette().color(QPalette::WindowText);
    liste->setFocus();
    QCOMPARE(fd.Etiket[1]->palette().color(QPalette::WindowText), VurguRenginiAl());
    // A double click selects its row and is reported; nothing opens for editing.
    QSignalSpy çiftTıklama(liste, &QAbstractItemView::doubleClicked);
    mesajlar_->Yanıtla(MesajYanıtı::Hayır); // it asks whether to remove the row: No
    // The press and release of the first click, then the second press (a double click event).
    const QPoint ikinciSatır = liste->visualRect(liste->model()->index(1, 1)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ikinciSatır);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, ikinciSatır);
    QCOMPARE(çiftTıklama.size(), 1);
    QCOMPARE(çiftTıklama.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(liste->SeçiliSatır(), 1);
    QVERIFY(!liste->viewport()->findChild<QLineEdit*>());
    QCOMPARE(mesajlar_->sayı(), 1);
    QVERIFY(mesajlar_->son().metin.startsWith(Dizgi(440)));
    mesajlar_->temizle();
    QTest::keyClick(liste, Qt::Key_Down);
    QCOMPARE(liste->SeçiliSatır(), 2);
    fd.İşçilikYüzdesiKutusu->setFocus();
    QCOMPARE(fd.Etiket[1]->palette().color(QPalette::WindowText), yazıRengi);

    // Removing the selected last row selects the new last one; the first, the one after it.
    liste->SatırıSil(2);
    QCOMPARE(liste->SatırSayısı(), 2);
    QCOMPARE(liste->SeçiliSatır(), 1);
    liste->SatırıSeç(0);
    liste->SatırıSil(0);
    QCOMPARE(liste->SatırSayısı(), 1);
    QCOMPARE(SatırMetni(liste, 0), satırlar[1]);
    QCOMPARE(liste->SeçiliSatır(), 0);
    liste->SatırıSil(1); // no such row
    QCOMPARE(liste->SatırSayısı(), 1);
    liste->Temizle();
    QCOMPARE(liste->SatırSayısı(), 0);
    QCOMPARE(liste->SeçiliSatır(), -1);

    // Loading the product again rebuilds the list from the database, columns untouched.
    Tıkla(QStringLiteral("Deneme/Ürün"));
    QCOMPARE(liste->SatırSayısı(), 3);
    QCOMPARE(SatırMetni(liste, 2), satırlar[2]);
    QCOMPARE(liste->SeçiliSatır(), 0);
    QCOMPARE(SütunGenişlikleri(liste), ListeGenişlikleri);
    QCOMPARE(mesajlar_->sayı(), 0);
}

// A stored quantity without a number before its first space is reported and ends the program.
// (Called directly: ending the program must not unwind through the event dispatch.)
void AnaFormTesti::hataliMiktar() {
    Tohum()
        .Ürün(QStringLiteral("Deneme"), QStringLiteral("Ürün"), QStringLiteral("0, 0, 0, 0"))
        .Malzeme(QStringLiteral("Deneme"), QStringLiteral("Ürün"),
                 QStringLiteral("iki Kilogram|A|10"))
        .Yaz();
    Aç();
    d().ÜrünListesi->setCurrentIndex(Düğüm(QStringLiteral("Deneme/Ürün")));
    QVERIFY_THROWS_EXCEPTION(Ortam::ProgramSonlandı, form_->ÜrünListesiTıkla());
    QCOMPARE(mesajlar_->sayı(), 1);
    QCOMPARE(mesajlar_->son().simge, MesajSimgesi::Kritik);
    QVERIFY2(mesajlar_->son().metin.contains(Dizgi(40) + QStringLiteral(" 13")),
             qPrintable(mesajlar_->son().metin));
}

// Every row shows what SatırHesapla gives on its texts as the driver hands them over, and
// counts its unit as those texts compare: rows read from their bytes and rows that need their
// decoded texts (a quantity that is not clean UTF-8, a no-break space in the number, a name
// longer than a value is read, or beyond 254 characters) side by side. The two quantities
// with different malformed bytes decode to the same unit; the third unit differs.
void AnaFormTesti::satirlarMetinGibiOkunur() {
    Tohum()
        .Ürün(QStringLiteral("Deneme"), QStringLiteral("Ürün"), QStringLiteral("0, 0, 0, 0"))
        .Yaz();
    const QString uzunAd = QString(150, u'Ş');  // 300 bytes
    const QString kesikAd = QString(300, u'x'); // cut at 254
    const QString önü = QStringLiteral("('2025-12-17', 'Deneme', 'Ürün', ");
    Sql(QStringLiteral("INSERT INTO UrunMalzemeTablosu VALUES ") + önü +
        QStringLiteral("'A', CAST(X'322C35204BFF' AS TEXT), 12.5), ") + önü +
        QStringLiteral("'B', CAST(X'33204BFE' AS TEXT), 0.3333), ") + önü + Metin(u'C' + uzunAd) +
        QStringLiteral(", CAST(X'C2A032204BFE' AS TEXT), 2), ") + önü +
        QStringLiteral("'D', '1.234,5 Şişe', 1234.56789), ") + önü + Metin(u'E' + kesikAd) +
        QStringLiteral(", '2 Şişe', 3)"));
    Aç();
    AnaForm& f = *form_;
    Tıkla(QStringLiteral("Deneme/Ürün"));
    KullanılanMalzemeGörünümü* liste = d().KullanılanMalzemeListesi;
    QCOMPARE(liste->SatırSayısı(), 5);
    QStringList birimler;
    Para toplam;
    {
        Deyim deyim(Sorgular::ÜrünMalzemeleri(QStringLiteral("Deneme"), QStringLiteral("Ürün")));
        for (int i = 0; deyim.SatırGetir(); ++i) {
            const QString miktar = deyim.Sütun(1);
            const QString ad = deyim.Sütun(2);
            const MaliyetKuralları::SatırSonucu s =
                MaliyetKuralları::SatırHesapla(miktar, deyim.Sütun(3), OndalıkBasamakSayısı);
            QCOMPARE(SatırMetni(liste, i),
                     QStringList({s.miktarSütunu, ad, s.fiyatSütunu, s.tutarSütunu}));
            birimler << s.birim;
            toplam += s.tutar;
        }
    }
    QCOMPARE(SatırMetni(liste, 2).at(1), u'C' + uzunAd);
    QCOMPARE(SatırMetni(liste, 4).at(1).size(), 254);
    QCOMPARE(birimler.at(0), birimler.at(1));
    QVERIFY(birimler.at(1) != birimler.at(3));
    QVERIFY(f.BirimlerFarklı); // from the fourth row on
    QCOMPARE(f.ToplamMiktar, 2.5 + 3 + 2);
    QCOMPARE(d().MalzemeMaliyetiToplamıKutusu->text(), SayıBiçimle(toplam, OndalıkBasamakSayısı));
    QCOMPARE(mesajlar_->sayı(), 0);
}

// --- Values beyond the range of money ---------------------------------------------------------

void AnaFormTesti::sigmayanDegerler_data() {
    QTest::addColumn<QStringList>("satırlar"); // "quantity|name|price" as stored
    QTest::addColumn<QString>("yüzdeler");
    QTest::addColumn<QStringList>("liste"); // the rows as shown, columns joined by " | "
    QTest::addColumn<QString>("toplamlar"); // M;T
    QTest::addColumn<QString>("mesaj");     // the one message
    const QString sonu = u'\n' + Dizgi(3060);

    QTest::newRow("a price of 10^20")
        << QStringList{"4 Adet|Vida|100000000000000000000", "2 Adet|Pul|5"} << "10, 0, 0, 0"
        << QStringList{"2,00 Adet | Pul | 5,00 | 10,00",
                       "4,00 Adet | Vida | 100000000000000000000 | "}
        << ";" << Dizgi(3000).arg("Vida", "100000000000000000000") + sonu;
    QTest::newRow("two rows whose sum does not fit")
        << QStringList{"700000000 Adet|A|1234567.89", "700000000 Adet|B|1234567.89"} << "0, 0, 0, 0"
        << QStringList{"700.000.000,00 Adet | A | 1.234.567,89 | 864.197.522.999.999,88",
                       "700.000.000,00 Adet | B | 1.234.567,89 | 864.197.522.999.999,88"}
        << ";" << Dizgi(3030) + sonu;
    QTest::newRow("an amount that does not fit")
        << QStringList{"1000000000 Adet|A|1000000", "1 Adet|B|2"} << "0, 0, 0, 0"
        << QStringList{"1.000.000.000,00 Adet | A | 1.000.000,00 | ", "1,00 Adet | B | 2,00 | 2,00"}
        << ";" << Dizgi(3010).arg("A", "1.000.000.000,00", "1.000.000,00") + sonu;
    QTest::newRow("a total cost that does not fit")
        << QStringList{"1 Adet|A|600000000000000"} << "100, 0, 0, 0"
        << QStringList{"1,00 Adet | A | 600.000.000.000.000,00 | 600.000.000.000.000,00"}
        << "600.000.000.000.000,00;" << Dizgi(3040) + sonu;
    QTest::newRow("two prices: the first is named, the other counted")
        << QStringList{"1 Adet|A|100000000000000000000", "1 Adet|B|200000000000000000000"}
        << "0, 0, 0, 0"
        << QStringList{"1,00 Adet | A | 100000000000000000000 | ",
                       "1,00 Adet | B | 200000000000000000000 | "}
        << ";" << Dizgi(3000).arg("A", "100000000000000000000") + u'\n' + Dizgi(3050).arg(1) + sonu;
}

// A stored value or sum beyond the range of money never ends the program: the product loads,
// its rows show their stored texts, what cannot be worked out is empty (never the figure of
// the product shown before) and one message names the value, on every load.
void AnaFormTesti::sigmayanDegerler() {
    QFETCH(QStringList, satırlar);
    QFETCH(QString, yüzdeler);
    QFETCH(QStringList, liste);
    QFETCH(QString, toplamlar);
    QFETCH(QString, mesaj);
    KatalogKur();
    Tohum tohum;
    tohum.Ürün(QStringLiteral("Bahçe"), QStringLiteral("Bank"), QStringLiteral("0, 0, 0, 0"))
        .Ürün(QStringLiteral("Mobilya"), QStringLiteral("Masa"),
              QStringLiteral("12.5, 20, 3, 2.25"))
        .Malzeme(QStringLiteral("Mobilya"), QStringLiteral("Masa"),
                 QStringLiteral("4 Kilogram|Kontrplak|125"))
        .Malzeme(QStringLiteral("Mobilya"), QStringLiteral("Masa"),
                 QStringLiteral("6 Kilogram|Tutkal|125"))
        .Ürün(QStringLiteral("Deneme"), QStringLiteral("Ürün"), yüzdeler);
    for (const QString& satır : satırlar)
        tohum.Malzeme(QStringLiteral("Deneme"), QStringLiteral("Ürün"), satır);
    tohum.Yaz();
    Aç();
    const AnaFormDenetimleri fd = d();
    Tıkla(QStringLiteral("Mobilya/Masa"));
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), QStringLiteral("1.721,88"));
    QTest::mouseClick(fd.MalzemeMiktarıveBirimMaliyetGösterSeçeneği, Qt::LeftButton);
    QVERIFY(!fd.ÜrünBirimMaliyetiKutusu->text().isEmpty());
    QCOMPARE(mesajlar_->sayı(), 0);

    for (int yükleme = 1; yükleme <= 2; ++yükleme) {
        Tıkla(QStringLiteral("Deneme/Ürün"));
        QCOMPARE(form_->GösterilenÜrün()->Ad, QStringLiteral("Ürün"));
        QStringList gösterilen;
        const KullanılanMalzemeGörünümü* l = fd.KullanılanMalzemeListesi;
        for (int i = 0; i < l->SatırSayısı(); ++i)
            gösterilen
                << QStringList{l->Metin(i, 0), l->Metin(i, 1), l->Metin(i, 2), l->Metin(i, 3)}.join(
                       QStringLiteral(" | "));
        QCOMPARE(gösterilen, liste);
        QCOMPARE(fd.MalzemeMaliyetiToplamıKutusu->text() + u';' + fd.ToplamMaliyetKutusu->text(),
                 toplamlar);
        // No total cost, no unit cost.
        QCOMPARE(fd.ÜrünBirimMaliyetiKutusu->text(), QString());
        QCOMPARE(mesajlar_->sayı(), yükleme);
        QCOMPARE(mesajlar_->son().metin, mesaj);
        QCOMPARE(mesajlar_->son().simge, MesajSimgesi::Ünlem);
        QCOMPARE(mesajlar_->son().düğmeler, MesajDüğmeleri::Tamam);
        // The rows can still be removed.
        QVERIFY(fd.ListedenMalzemeSilButonu->isEnabled());
    }
    // Another product is shown as ever.
    Tıkla(QStringLiteral("Mobilya/Masa"));
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), QStringLiteral("1.721,88"));
    QCOMPARE(mesajlar_->sayı(), 2);
}

// The row that cannot be worked out is removed as any other: its stored quantity text names
// it in the question, and the product is then worked out whole.
void AnaFormTesti::sigmayanSatirCikarilir() {
    Tohum()
        .Ürün(QStringLiteral("Deneme"), QStringLiteral("Ürün"), QStringLiteral("10, 0, 0, 0"))
        .Malzeme(QStringLiteral("Deneme"), QStringLiteral("Ürün"), QStringLiteral("2 Adet|Pul|5"))
        .Malzeme(QStringLiteral("Deneme"), QStringLiteral("Ürün"),
                 QStringLiteral("4 Adet|Vida|100000000000000000000"))
        .Yaz();
    Aç();
    const AnaFormDenetimleri fd = d();
    Tıkla(QStringLiteral("Deneme/Ürün"));
    QCOMPARE(mesajlar_->sayı(), 1);
    KullanılanMalzemeGörünümü* liste = fd.KullanılanMalzemeListesi;
    QCOMPARE(liste->Metin(1, 1), QStringLiteral("Vida"));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualRect(liste->model()->index(1, 0)).center());
    QCOMPARE(liste->SeçiliSatır(), 1);
    QTest::mouseClick(fd.ListedenMalzemeSilButonu, Qt::LeftButton);
    QCOMPARE(mesajlar_->sayı(), 2);
    QCOMPARE(mesajlar_->son().metin, Dizgi(440) + QStringLiteral(" 4,00 Adet Vida"));
    QCOMPARE(Değer(QStringLiteral("SELECT group_concat(KullanilanMalzemeAdi) FROM "
                                  "UrunMalzemeTablosu")),
             QStringLiteral("Pul"));
    QCOMPARE(liste->SatırSayısı(), 1);
    QCOMPARE(fd.MalzemeMaliyetiToplamıKutusu->text(), QStringLiteral("10,00"));
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), QStringLiteral("11,00"));
    QCOMPARE(mesajlar_->sayı(), 2);
}

// A total cost that percentages typed in make too large is shown empty, not as the figure
// before; the next figure that fits is shown again.
void AnaFormTesti::tasanToplamBosGosterilir() {
    Tohum()
        .Ürün(QStringLiteral("Deneme"), QStringLiteral("Ürün"), QStringLiteral("0, 0, 0, 0"))
        .Malzeme(QStringLiteral("Deneme"), QStringLiteral("Ürün"),
                 QStringLiteral("1 Adet|A|60000000000000"))
        .Yaz();
    Aç();
    const AnaFormDenetimleri fd = d();
    Tıkla(QStringLiteral("Deneme/Ürün"));
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), QStringLiteral("60.000.000.000.000,00"));
    KutuyaYaz(fd.İşçilikYüzdesiKutusu, QStringLiteral("5"));
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), QStringLiteral("63.000.000.000.000,00"));
    // 50 % of the material total, as a product of money, is beyond its range.
    QTest::keyClick(fd.İşçilikYüzdesiKutusu, Qt::Key_0);
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), QString());
    QTest::keyClick(fd.İşçilikYüzdesiKutusu, Qt::Key_Backspace);
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), QStringLiteral("63.000.000.000.000,00"));
    QCOMPARE(mesajlar_->sayı(), 0);
}

// --- Percentages ------------------------------------------------------------------------------

// Typing stops at 10 characters, but what the program writes is shown whole: a formatted
// profit of ten digits, a figure with 8 decimals, a large stored value; each is counted and
// saved as shown.
void AnaFormTesti::uzunDegerlerTamGosterilir() {
    KatalogKur();
    Sql(QStringLiteral("UPDATE UrunTablosu SET DigerMaliyetYuzdesi = 1234567 "
                       "WHERE UrunAdi = 'Sandalye'"));
    Aç();
    const AnaFormDenetimleri fd = d();
    Tıkla(QStringLiteral("Mobilya/Sandalye"));
    QCOMPARE(fd.DiğerMaliyetYüzdesiKutusu->text(), QStringLiteral("1.234.567,00"));

    Tıkla(QStringLiteral("Mobilya/Masa"));
    KutuyaYaz(fd.KarYüzdesiKutusu, QStringLiteral("999999999999"));
    QCOMPARE(fd.KarYüzdesiKutusu->text(), QStringLiteral("9999999999"));
    QTest::mouseClick(fd.DeğişiklikleriKaydetButonu, Qt::LeftButton);
    QCOMPARE(fd.KarYüzdesiKutusu->text(), QStringLiteral("9.999.999.999,00"));
    QCOMPARE(mesajlar_->sayı(), 0);
    QCOMPARE(Değer(QStringLiteral("SELECT KarYuzdesi FROM UrunTablosu WHERE UrunAdi = 'Masa'")),
             QStringLiteral("9999999999.0"));
    // 1 250 + 1 250 x (12,5 + 9 999 999 999 + 3 + 2,25) %: the profit counts in full.
    QVERIFY2(fd.ToplamMaliyetKutusu->text().startsWith(QStringLiteral("125.000.001.459,")),
             qPrintable(fd.ToplamMaliyetKutusu->text()));

    fd.HaneSayısıKutusu->setCurrentIndex(7); // 8 decimals
    KutuyaYaz(fd.İşçilikYüzdesiKutusu, QStringLiteral("12,5"));
    QTest::keyClick(fd.İşçilikYüzdesiKutusu, Qt::Key_Tab);
    QCOMPARE(fd.İşçilikYüzdesiKutusu->text(), QStringLiteral("12,50000000"));
}

// A rename reloads the tree and selects its first group while the right-hand side still
// shows the product: the save writes that product's percentages (under its new name when it
// was the one renamed), never nothing.
void AnaFormTesti::yenidenAdlandirmaSonrasiKaydetme_data() {
    QTest::addColumn<QString>("yeniAd"); // empty: the editor closes unchanged
    QTest::addColumn<QString>("kaydedilen");
    QTest::newRow("unchanged") << ""
                               << "Masa";
    QTest::newRow("the shown product renamed") << "Büyük Masa"
                                               << "Büyük Masa";
}

void AnaFormTesti::yenidenAdlandirmaSonrasiKaydetme() {
    QFETCH(QString, yeniAd);
    QFETCH(QString, kaydedilen);
    KatalogKur();
    Aç();
    const AnaFormDenetimleri fd = d();
    QLineEdit* düzenleyici = AdDüzenle(QStringLiteral("Mobilya/Masa"));
    QVERIFY(düzenleyici);
    if (!yeniAd.isEmpty()) {
        düzenleyici->selectAll();
        Yaz(düzenleyici, yeniAd);
    }
    const QPointer<QLineEdit> açık = düzenleyici;
    QTest::keyClick(düzenleyici, Qt::Key_Return);
    QTRY_VERIFY(!açık);
    QCoreApplication::processEvents();
    QCOMPARE(form_->SeçiliDüğümSırası(), 0); // the first group
    QCOMPARE(form_->GösterilenÜrün()->Ad, kaydedilen);

    KutuyaYaz(fd.İşçilikYüzdesiKutusu, QStringLiteral("7"));
    QVERIFY(fd.DeğişiklikleriKaydetButonu->isEnabled());
    QTest::mouseClick(fd.DeğişiklikleriKaydetButonu, Qt::LeftButton);
    QVERIFY(!fd.DeğişiklikleriKaydetButonu->isEnabled());
    QCOMPARE(Değer("SELECT IscilikYuzdesi FROM UrunTablosu WHERE UrunAdi = " + Metin(kaydedilen)),
             QStringLiteral("7.0"));
    QCOMPARE(mesajlar_->sayı(), 0);

    // With no product shown, there is nothing to save.
    Tıkla(QStringLiteral("Mobilya"));
    QVERIFY(!form_->GösterilenÜrün());
    QVERIFY(!fd.DeğişiklikleriKaydetButonu->isEnabled());
}

// After a rename the tree selects its first group while the right-hand side still shows the
// product: its list buttons act on that product, the one they show.
void AnaFormTesti::yenidenAdlandirmaSonrasiDugmeler() {
    KatalogKur();
    Aç();
    const AnaFormDenetimleri fd = d();
    QLineEdit* düzenleyici = AdDüzenle(QStringLiteral("Mobilya/Masa"));
    QVERIFY(düzenleyici);
    düzenleyici->selectAll();
    Yaz(düzenleyici, QStringLiteral("Büyük Masa"));
    const QPointer<QLineEdit> açık = düzenleyici;
    QTest::keyClick(düzenleyici, Qt::Key_Return);
    QTRY_VERIFY(!açık);
    QCoreApplication::processEvents();
    QCOMPARE(form_->SeçiliDüğümSırası(), 0);
    QCOMPARE(form_->GösterilenÜrün()->Ad, QStringLiteral("Büyük Masa"));
    KullanılanMalzemeGörünümü* liste = fd.KullanılanMalzemeListesi;
    QCOMPARE(liste->SatırSayısı(), 2);
    QVERIFY(fd.ListedenMalzemeSilButonu->isEnabled());
    QVERIFY(fd.ListeyeMalzemeEkleButonu->isEnabled());

    // The remove button removes the selected row of it, and the list shows it again.
    liste->SatırıSeç(0);
    const QString miktar = liste->Metin(0, 0);
    const QString malzeme = liste->Metin(0, 1);
    mesajlar_->temizle();
    QTest::mouseClick(fd.ListedenMalzemeSilButonu, Qt::LeftButton);
    QCOMPARE(mesajlar_->sayı(), 1);
    QCOMPARE(mesajlar_->son().metin, Dizgi(440) + u' ' + miktar + u' ' + malzeme);
    QCOMPARE(Değer(QStringLiteral("SELECT group_concat(KullanilanMalzemeAdi) FROM "
                                  "UrunMalzemeTablosu WHERE UrunAdi = 'Büyük Masa'")),
             QStringLiteral("Tutkal"));
    QCOMPARE(liste->SatırSayısı(), 1);
    QCOMPARE(liste->Metin(0, 1), QStringLiteral("Tutkal"));
    QCOMPARE(form_->GösterilenÜrün()->Ad, QStringLiteral("Büyük Masa"));
    QCOMPARE(fd.MalzemeMaliyetiToplamıKutusu->text(), QStringLiteral("750,00"));
    // The cost sheet is that product's.
    QCOMPARE(form_->MaliyetFormu().ÜrünAdı, QStringLiteral("Büyük Masa"));
}

// A name is typed up to the 254 characters the program reads back: the renamed product stays
// reachable, its materials included.
void AnaFormTesti::uzunAdKesilmeden() {
    KatalogKur();
    Aç();
    QLineEdit* düzenleyici = AdDüzenle(QStringLiteral("Mobilya/Masa"));
    QVERIFY(düzenleyici);
    QCOMPARE(düzenleyici->maxLength(), 254);
    düzenleyici->selectAll();
    QTest::keyClicks(düzenleyici, QString(300, u'a'));
    QCOMPARE(düzenleyici->text().size(), 254);
    const QPointer<QLineEdit> açık = düzenleyici;
    QTest::keyClick(düzenleyici, Qt::Key_Return);
    QTRY_VERIFY(!açık);
    QCoreApplication::processEvents();
    const QString ad(254, u'a');
    QCOMPARE(Değer(QStringLiteral("SELECT length(UrunAdi) FROM UrunTablosu WHERE UrunGrubu = "
                                  "'Mobilya' AND UrunAdi LIKE 'aaa%'")),
             QStringLiteral("254"));
    Tıkla(QStringLiteral("Mobilya/") + ad);
    QCOMPARE(d().KullanılanMalzemeListesi->SatırSayısı(), 2);
    QCOMPARE(form_->GösterilenÜrün()->Ad, ad);
    QCOMPARE(mesajlar_->sayı(), 0);
}

void AnaFormTesti::yuzdeDuzenlemeVeKaydetme() {
    KatalogKur();
    Aç();
    AnaForm& f = *form_;
    const AnaFormDenetimleri fd(f);
    auto işçilik = [] {
        return Değer(
            QStringLiteral("SELECT IscilikYuzdesi FROM UrunTablosu WHERE UrunAdi = 'Masa'"));
    };
    Tıkla(QStringLiteral("Mobilya/Masa"));
    QVERIFY(!fd.DeğişiklikleriKaydetButonu->isEnabled());
    // Labour 12,50 -> 10: the total follows each key at once.
    KutuyaYaz(fd.İşçilikYüzdesiKutusu, QStringLiteral("1"));
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), QStringLiteral("1.578,13")); // 1 %
    QVERIFY(fd.DeğişiklikleriKaydetButonu->isEnabled());
    QTest::keyClicks(fd.İşçilikYüzdesiKutusu, QStringLiteral("0"));
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), QStringLiteral("1.690,63")); // 10 %
    // Leaving the box for the button formats it, and that text is stored.
    QTest::mouseClick(fd.DeğişiklikleriKaydetButonu, Qt::LeftButton);
    QCOMPARE(fd.İşçilikYüzdesiKutusu->text(), QStringLiteral("10,00"));
    QVERIFY(!fd.DeğişiklikleriKaydetButonu->isEnabled());
    QCOMPARE(işçilik(), QStringLiteral("10.0"));

    // 10,00 -> 12,5, saved as 12,50.
    KutuyaYaz(fd.İşçilikYüzdesiKutusu, QStringLiteral("12,5"));
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), QStringLiteral("1.721,88"));
    QTest::mouseClick(fd.DeğişiklikleriKaydetButonu, Qt::LeftButton);
    QCOMPARE(fd.İşçilikYüzdesiKutusu->text(), QStringLiteral("12,50"));
    QCOMPARE(işçilik(), QStringLiteral("12.5"));
    QCOMPARE(Değer(QStringLiteral("SELECT KarYuzdesi FROM UrunTablosu WHERE UrunAdi = 'Masa'")),
             QStringLiteral("20.0"));
    QCOMPARE(MalzemeSatırları(), // the material rows are not touched
             QStringLiteral("Bahçe/Bank/Vida;Mobilya/Masa/Kontrplak;Mobilya/Masa/Tutkal"));

    // Another product and back: the stored values.
    Tıkla(QStringLiteral("Mobilya/Sandalye"));
    Tıkla(QStringLiteral("Mobilya/Masa"));
    QCOMPARE(fd.İşçilikYüzdesiKutusu->text(), QStringLiteral("12,50"));
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), QStringLiteral("1.721,88"));
    QVERIFY(!fd.DeğişiklikleriKaydetButonu->isEnabled());
    QCOMPARE(mesajlar_->sayı(), 0);
}

// The amounts window gets the window's texts and shows the amounts behind the percentages.
void AnaFormTesti::miktarlarDugmesi() {
    KatalogKur();
    Aç();
    Tıkla(QStringLiteral("Mobilya/Masa"));
    QStringList gösterilen;
    QTimer::singleShot(0, [&gösterilen] {
        auto* pencere = dynamic_cast<MiktarGösterFormu*>(QApplication::activeModalWidget());
        if (!pencere)
            return;
        for (const QLineEdit* kutu :
             {pencere->MalzemeMaliyetiKutusu, pencere->İşçilikMaliyetiKutusu,
              pencere->KarMaliyetiKutusu, pencere->VadeMaliyetiKutusu, pencere->DiğerMaliyetKutusu,
              pencere->ToplamMaliyetKutusu})
            gösterilen << kutu->text();
        QTest::keyClick(pencere, Qt::Key_Escape);
    });
    QTest::mouseClick(d().MiktarlarıGösterDüğmesi, Qt::LeftButton);
    QCOMPARE(gösterilen,
             QStringList({"1.250,00", "156,25", "250,00", "28,13", "37,50", "1.721,88"}));
    QVERIFY(!QApplication::activeModalWidget());
}

// A lone minus sign in the other-costs box counts as 0 and is stored as 0,00.
void AnaFormTesti::eksiIsaretiSifirSayilir() {
    KatalogKur();
    Aç();
    AnaForm& f = *form_;
    const AnaFormDenetimleri fd(f);
    Tıkla(QStringLiteral("Mobilya/Masa"));
    KutuyaYaz(fd.DiğerMaliyetYüzdesiKutusu, QStringLiteral("-"));
    QCOMPARE(fd.DiğerMaliyetYüzdesiKutusu->text(), QStringLiteral("-"));
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), QStringLiteral("1.684,38")); // without the 3 %
    QTest::keyClicks(fd.DiğerMaliyetYüzdesiKutusu, QStringLiteral("5"));
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), QStringLiteral("1.621,88")); // -5 % lowers it
    QTest::keyClick(fd.DiğerMaliyetYüzdesiKutusu, Qt::Key_Backspace);
    QTest::mouseClick(fd.DeğişiklikleriKaydetButonu, Qt::LeftButton);
    QCOMPARE(fd.DiğerMaliyetYüzdesiKutusu->text(), QStringLiteral("0,00"));
    QCOMPARE(
        Değer(QStringLiteral("SELECT DigerMaliyetYuzdesi FROM UrunTablosu WHERE UrunAdi = 'Masa'")),
        QStringLiteral("0.0"));
}

// With the option set, a changed total cost refreshes the unit cost, and a changed unit cost
// takes the waste figures away.
void AnaFormTesti::yuzdeDegisinceFireBosalir() {
    KatalogKur();
    Aç();
    AnaForm& f = *form_;
    const AnaFormDenetimleri fd(f);
    Tıkla(QStringLiteral("Mobilya/Masa"));
    QTest::mouseClick(fd.MalzemeMiktarıveBirimMaliyetGösterSeçeneği, Qt::LeftButton);
    KutuyaYaz(fd.FireOranıKutusu, QStringLiteral("5"));
    QCOMPARE(fd.FireliMalzemeMiktarıKutusu->text(), QStringLiteral("9,50"));
    KutuyaYaz(fd.İşçilikYüzdesiKutusu, QStringLiteral("0"));
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), QStringLiteral("1.565,63"));
    QCOMPARE(fd.ÜrünBirimMaliyetiKutusu->text(), QStringLiteral("156,56"));
    QVERIFY(fd.FireOranıKutusu->text().isEmpty());
    QVERIFY(fd.FireliMalzemeMiktarıKutusu->text().isEmpty());
    QVERIFY(fd.FireliBirimMaliyetKutusu->text().isEmpty());
    // The option stays set for another product with agreeing units.
    Tıkla(QStringLiteral("Bahçe/Bank"));
    QVERIFY(fd.MalzemeMiktarıveBirimMaliyetGösterSeçeneği->isChecked());
    QCOMPARE(fd.ToplamMalzemeMiktarıKutusu->text(), QStringLiteral("1,00"));
    QCOMPARE(fd.ÜrünBirimMaliyetiKutusu->text(), QStringLiteral("5,00"));
    // A group clears it.
    Tıkla(QStringLiteral("Ofis"));
    QVERIFY(!fd.MalzemeMiktarıveBirimMaliyetGösterSeçeneği->isChecked());
    QVERIFY(!fd.Çerçeve[4]->isEnabled());
}

// The chosen decimals apply to what is written next, not to what is shown.
void AnaFormTesti::haneSayisiSonrakiYuklemede() {
    KatalogKur();
    Aç();
    AnaForm& f = *form_;
    const AnaFormDenetimleri fd(f);
    Tıkla(QStringLiteral("Mobilya/Masa"));
    fd.HaneSayısıKutusu->setFocus();
    QTest::keyClick(fd.HaneSayısıKutusu, Qt::Key_Down);
    QTest::keyClick(fd.HaneSayısıKutusu, Qt::Key_Down);
    QCOMPARE(fd.HaneSayısıKutusu->currentText(), QStringLiteral("4"));
    QCOMPARE(fd.MalzemeMaliyetiToplamıKutusu->text(), QStringLiteral("1.250,00"));
    QCOMPARE(fd.KullanılanMalzemeListesi->Metin(0, 0), QStringLiteral("4,00 Kilogram"));
    Tıkla(QStringLiteral("Mobilya/Sandalye"));
    Tıkla(QStringLiteral("Mobilya/Masa"));
    QCOMPARE(SatırMetni(fd.KullanılanMalzemeListesi, 0),
             QStringList({"4,0000 Kilogram", "Kontrplak", "125,0000", "500,0000"}));
    QCOMPARE(fd.MalzemeMaliyetiToplamıKutusu->text(), QStringLiteral("1.250,0000"));
    QCOMPARE(fd.İşçilikYüzdesiKutusu->text(), QStringLiteral("12,5000"));
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), QStringLiteral("1.721,8750"));
}

// The room a box gives its text: its width less the frame and the text margins, and a
// pixel for the caret.
int MetinAlanı(const QLineEdit* kutu) {
    return kutu->width() - 2 * kutu->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4 - 1;
}

// Where a control lies in the client area.
QRect Yeri(const QWidget* denetim, const QWidget* zemin) {
    return QRect(denetim->mapTo(zemin, QPoint(0, 0)), denetim->size());
}

// Every figure is readable whole at 8 decimals with a total of 999.999.999,99: each box is
// wide enough for its text, inside the window, and the right-hand panels end at one edge.
void AnaFormTesti::rakamlarButunOkunur() {
    Tohum()
        .Ürün(QStringLiteral("Deneme"), QStringLiteral("Ürün"), QStringLiteral("12.5, 0, 0, 0"))
        .Malzeme(QStringLiteral("Deneme"), QStringLiteral("Ürün"),
                 QStringLiteral("1 Adet|Takım|888888888.88"))
        .Yaz();
    OndalıkBasamakSayısı = 8;
    Aç();
    const AnaFormDenetimleri fd(*form_);
    Tıkla(QStringLiteral("Deneme/Ürün"));
    QTest::mouseClick(fd.MalzemeMiktarıveBirimMaliyetGösterSeçeneği, Qt::LeftButton);
    KutuyaYaz(fd.FireOranıKutusu, QStringLiteral("0"));
    QTest::keyClick(fd.FireOranıKutusu, Qt::Key_Tab);
    QCOMPARE(fd.ToplamMaliyetKutusu->text(), QStringLiteral("999.999.999,99000000"));
    QCOMPARE(fd.ÜrünBirimMaliyetiKutusu->text(), QStringLiteral("999.999.999,99000000"));
    QCOMPARE(fd.FireliBirimMaliyetKutusu->text(), QStringLiteral("888.888.888,88000000"));
    QCOMPARE(fd.İşçilikYüzdesiKutusu->text(), QStringLiteral("12,50000000"));
    const QWidget* zemin = form_->centralWidget();
    for (QLineEdit* kutu : form_->findChildren<QLineEdit*>()) {
        if (kutu->text().isEmpty())
            continue;
        const int gereken = kutu->fontMetrics().horizontalAdvance(kutu->text());
        QVERIFY2(gereken <= MetinAlanı(kutu),
                 qPrintable(kutu->objectName() + u' ' + kutu->text() + u' ' +
                            QString::number(gereken) + u'>' + QString::number(MetinAlanı(kutu))));
        QVERIFY2(zemin->rect().contains(Yeri(kutu, zemin)), qPrintable(kutu->objectName()));
    }
    // Every control inside its panel, no two overlapping within a panel.
    for (QWidget* altlık : fd.Altlık) {
        QList<QRect> yerler;
        for (QWidget* denetim : altlık->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(altlık->rect().contains(denetim->geometry()),
                     qPrintable(denetim->objectName()));
            for (const QRect& başka : yerler)
                QVERIFY2(!başka.intersects(denetim->geometry()), qPrintable(denetim->objectName()));
            yerler << denetim->geometry();
        }
    }
    QCOMPARE(form_->frameGeometry().size(), QSize(800, 600));
    const int sağ = Yeri(fd.Çerçeve[1], zemin).right();
    QCOMPARE(Yeri(fd.Çerçeve[3], zemin).right(), sağ);
    QCOMPARE(Yeri(fd.Çerçeve[2], zemin).right(), Yeri(fd.Çerçeve[4], zemin).right());
    // The figures end at one edge too.
    const int figür = Yeri(fd.ÜrünBirimMaliyetiKutusu, zemin).right();
    for (QLineEdit* kutu :
         {fd.FireliBirimMaliyetKutusu, fd.MalzemeMaliyetiToplamıKutusu, fd.ToplamMaliyetKutusu})
        QCOMPARE(Yeri(kutu, zemin).right(), figür);
    if (!qEnvironmentVariableIsEmpty("ORVENDA_EKRAN_GORUNTUSU"))
        form_->grab().save(qEnvironmentVariable("ORVENDA_EKRAN_GORUNTUSU"));
}

// The window goes while a rename editor is still open: the editor closes with the tree and
// renames nothing.
void AnaFormTesti::duzenleyiciAcikkenPencereGider() {
    KatalogKur();
    Aç();
    QLineEdit* düzenleyici = AdDüzenle(QStringLiteral("Mobilya/Masa"));
    QVERIFY(düzenleyici);
    Yaz(düzenleyici, QStringLiteral("Yeni"));
    form_.reset();
    QCOMPARE(Ürünler(), QStringLiteral("Bahçe/Bank;Mobilya/Masa;Mobilya/Sandalye;Ofis/Dolap"));
}

// The test screen is 1280 by 1024 so that the window can be centred and pushed around.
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
    AnaFormTesti test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ana_form.moc"
