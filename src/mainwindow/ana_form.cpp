// The main window's frame: its controls and their places, menus and keys, the load sequence,
// the windows it opens, the timer that keeps it on the screen, and closing.
#include "ana_form.h"

#include "ana_form_parcalari.h"
#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "giris_alani.h"
#include "hakkinda_formu.h"
#include "hata_bildirme_formu.h"
#include "karsilama_formu.h"
#include "katalog_pencereleri.h"
#include "katalog_yukleyicileri.h"
#include "kullanilan_malzeme_listesi.h"
#include "malzeme_hareketleri_formu.h"
#include "mesaj.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "sayi_bicimi.h"
#include "pencere_acici.h"
#include "rapor_pencereleri.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <optional>

using namespace DeğişkenModülü;
using namespace AnaFormParçaları;

namespace {

AnaForm* örnek = nullptr;

// Window positions and sizes are kept in twips, 15 to the pixel.
constexpr int PikselBaşınaTwip = 15;
constexpr int DışGenişlikTwip = 12000; // outer size, frame included
constexpr int DışYükseklikTwip = 9000;
// How far (twips) the window may stick out past the right or bottom edge of its screen.
constexpr int TaşmaPayıTwip = 100;
constexpr int SınırlaAralığı = 1000; // ms

const QString AyarBölümü = QStringLiteral("Ayarlar");
const QString SolAnahtarı = QStringLiteral("Sol");
const QString ÜstAnahtarı = QStringLiteral("Ust");
const QString OndalıkAnahtarı = QStringLiteral("Ondalik");

// What the user may type into an entry box; what the program writes is shown whole.
constexpr int GirilebilenUzunluk = 10;

constexpr int EnAzHane = 1;
constexpr int EnÇokHane = 8;

QString DiziAdı(const char* ad, int sıra) {
    return QString::fromUtf8(ad) + u'(' + QString::number(sıra) + u')';
}

// A position in twips as the settings keep it: the decimal text of a single-precision number.
QString TwipMetni(int piksel) {
    const auto twip = static_cast<float>(piksel) * PikselBaşınaTwip;
    return QString::number(static_cast<double>(twip), 'g', 7);
}

// A stored position in pixels; none when the key is missing or holds no number.
std::optional<int> KonumAyarı(const QString& anahtar) {
    if (!Ortam::AyarVarMı(AyarBölümü, anahtar))
        return std::nullopt;
    const QString metin = Ortam::AyarOku(AyarBölümü, anahtar).trimmed();
    std::optional<double> twip = SayıOku(metin);
    if (!twip) { // a point as the decimal separator, as other settings files may write it
        bool sayı = false;
        const double değer = metin.toDouble(&sayı);
        if (sayı)
            twip = değer;
    }
    if (!twip || !std::isfinite(*twip))
        return std::nullopt;
    constexpr double sınır = 1e7; // far beyond any screen, well inside int
    return static_cast<int>(std::lround(std::clamp(*twip, -sınır, sınır) / PikselBaşınaTwip));
}

QScreen* Ekran(const QWidget* pencere) {
    QScreen* ekran = pencere->screen();
    return ekran ? ekran : QGuiApplication::primaryScreen();
}

} // namespace

// --- Construction ---------------------------------------------------------------------------

AnaForm::AnaForm() {
    örnek = this;
    ÖrnekAyarla(this);
    setObjectName(QStringLiteral("AnaForm"));
    setWindowIcon(QApplication::windowIcon());
    // Fixed single border: a minimise button, no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    DenetimleriOluştur();
    MenüleriOluştur();
    SekmeSırasınıKur();
    OlaylarıBağla();

    setFixedSize(DışGenişlikTwip / PikselBaşınaTwip, DışYükseklikTwip / PikselBaşınaTwip);

    Sınırla = new QTimer(this);
    Sınırla->setObjectName(QStringLiteral("Sınırla"));
    Sınırla->setInterval(SınırlaAralığı);
    connect(Sınırla, &QTimer::timeout, this, &AnaForm::Sınırla_Timer);
    Sınırla->start();

    // Key preview: the function keys work whichever control has the focus.
    qApp->installEventFilter(this);

    // The windows this one opens.
    KatalogPencereleriniKaydet();
    RaporPencereleriniKaydet();
}

AnaForm::~AnaForm() {
    qApp->removeEventFilter(this);
    // A rename editor still open closes with the tree, after this part of the window is gone.
    QObject::disconnect(ÜrünListesi->itemDelegate(), nullptr, this, nullptr);
    if (örnek == this)
        örnek = nullptr;
    if (AnaFormArayüzü::Örnek() == this)
        ÖrnekAyarla(nullptr);
}

AnaForm* AnaForm::Örnek() {
    return örnek;
}

void AnaForm::DenetimleriOluştur() {
    // The window's controls are laid out for an 8 point font.
    QFont yazı = font();
    yazı.setPointSize(8);
    setFont(yazı);

    auto* zemin = new Zemin(this);
    zemin->setObjectName(QStringLiteral("Zemin"));
    setCentralWidget(zemin);

    // A frame without caption holding one panel that fills it.
    auto çerçeveYap = [this](int sıra, QWidget* üst, const QRect& yer) {
        auto* çerçeve = new QGroupBox(üst);
        çerçeve->setObjectName(DiziAdı("Çerçeve", sıra));
        çerçeve->setGeometry(yer);
        auto* altlık = new QWidget(çerçeve);
        altlık->setObjectName(DiziAdı("Altlık", sıra));
        altlık->setGeometry(3, 3, yer.width() - 6, yer.height() - 6);
        Çerçeve[sıra] = çerçeve;
        Altlık[sıra] = altlık;
        return altlık;
    };
    auto etiketYap = [this](int sıra, QWidget* üst, const QRect& yer, Qt::Alignment hiza) {
        auto* etiket = new QLabel(üst);
        etiket->setObjectName(DiziAdı("Etiket", sıra));
        etiket->setGeometry(yer);
        etiket->setAlignment(hiza | Qt::AlignVCenter);
        Etiket[sıra] = etiket;
        return etiket;
    };
    auto kutuYap = [](const QString& ad, QWidget* üst, const QRect& yer, bool saltOkunur) {
        auto* kutu = new QLineEdit(üst);
        kutu->setObjectName(ad);
        kutu->setGeometry(yer);
        kutu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (saltOkunur) {
            kutu->setReadOnly(true);
            QFont kalın = kutu->font();
            kalın.setBold(true);
            kutu->setFont(kalın);
        }
        return kutu;
    };
    auto düğmeYap = [](const QString& ad, QWidget* üst, const QRect& yer) {
        auto* düğme = new QPushButton(üst);
        düğme->setObjectName(ad);
        düğme->setGeometry(yer);
        düğme->setAutoDefault(false);
        return düğme;
    };
    constexpr Qt::Alignment sağa = Qt::AlignRight;
    constexpr Qt::Alignment sola = Qt::AlignLeft;

    // Product panel: the whole height on the left.
    QWidget* ürünPaneli = çerçeveYap(0, zemin, QRect(4, 6, 176, 468));
    etiketYap(0, ürünPaneli, QRect(5, 4, 160, 16), sola);
    auto* ağaç = new ÜrünAğacı(ürünPaneli);
    ağaç->setObjectName(QStringLiteral("ÜrünListesi"));
    ağaç->setGeometry(5, 22, 160, 434);
    ÜrünListesi = ağaç;

    // Every figure box is wide enough for the longest figure the window shows, a total of
    // 999.999.999,99 with 8 decimals, in the bold figure font: the text, the box's frame and
    // text margins, the caret. The figures of both sub-panels, the material total and the
    // total cost end at one edge.
    QFont rakamYazısı = yazı;
    rakamYazısı.setBold(true);
    const int rakamGenişliği =
        QFontMetrics(rakamYazısı).horizontalAdvance(QStringLiteral("999.999.999,99999999")) +
        2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    constexpr int altPanelGenişliği = 588; // the sub-panels, in the materials panel
    constexpr int altPanelBoyu = 52;       // a caption above each figure
    constexpr int altPanelİçi = altPanelGenişliği - 6;
    const int ikinciX = altPanelİçi - 6 - rakamGenişliği;  // second figure column
    const int birinciX = ikinciX - 8 - rakamGenişliği;     // first figure column
    const int figürSağı = 8 + 3 + ikinciX + rakamGenişliği; // in the materials panel
    constexpr int başlıkY = 3;                             // captions above the figures
    constexpr int kutuY = 20;                              // the figure row

    // Materials panel, top right: the list, its buttons and the material total, then the
    // quantity and the waste sub-panels.
    QWidget* malzemePaneli = çerçeveYap(1, zemin, QRect(184, 6, 608, 390));
    etiketYap(1, malzemePaneli, QRect(8, 4, 300, 16), sola);
    KullanılanMalzemeListesi = new KullanılanMalzemeGörünümü(malzemePaneli);
    KullanılanMalzemeListesi->setObjectName(QStringLiteral("KullanılanMalzemeListesi"));
    KullanılanMalzemeListesi->setGeometry(8, 22, 7635 / PikselBaşınaTwip, 212);
    ListeyeMalzemeEkleButonu =
        düğmeYap(QStringLiteral("ListeyeMalzemeEkleButonu"), malzemePaneli, {8, 240, 84, 26});
    ListedenMalzemeSilButonu =
        düğmeYap(QStringLiteral("ListedenMalzemeSilButonu"), malzemePaneli, {96, 240, 92, 26});
    YazdırButonu = düğmeYap(QStringLiteral("YazdırButonu"), malzemePaneli, {192, 240, 60, 26});
    etiketYap(2, malzemePaneli, QRect(256, 243, figürSağı - rakamGenişliği - 4 - 256, 20), sağa);
    MalzemeMaliyetiToplamıKutusu =
        kutuYap(QStringLiteral("MalzemeMaliyetiToplamıKutusu"), malzemePaneli,
                {figürSağı - rakamGenişliği, 242, rakamGenişliği, 22}, true);

    // The two sub-panels share their columns: the option or the waste rate, then two figures,
    // each under its caption, right-aligned against it.
    const auto rakamSütunu = [&](int etiket, QWidget* panel, const QString& ad, int x) {
        etiketYap(etiket, panel, QRect(x, başlıkY, rakamGenişliği, 16), sağa);
        return kutuYap(ad, panel, {x, kutuY, rakamGenişliği, 22}, true);
    };
    QWidget* miktarPaneli =
        çerçeveYap(2, malzemePaneli, QRect(8, 272, altPanelGenişliği, altPanelBoyu));
    MalzemeMiktarıveBirimMaliyetGösterSeçeneği = new QCheckBox(miktarPaneli);
    MalzemeMiktarıveBirimMaliyetGösterSeçeneği->setObjectName(
        QStringLiteral("MalzemeMiktarıveBirimMaliyetGösterSeçeneği"));
    MalzemeMiktarıveBirimMaliyetGösterSeçeneği->setGeometry(6, kutuY, birinciX - 8 - 6, 22);
    ToplamMalzemeMiktarıKutusu =
        rakamSütunu(8, miktarPaneli, QStringLiteral("ToplamMalzemeMiktarıKutusu"), birinciX);
    ÜrünBirimMaliyetiKutusu =
        rakamSütunu(9, miktarPaneli, QStringLiteral("ÜrünBirimMaliyetiKutusu"), ikinciX);

    QWidget* firePaneli =
        çerçeveYap(4, malzemePaneli, QRect(8, 272 + altPanelBoyu + 4, altPanelGenişliği, altPanelBoyu));
    constexpr int fireOranıGenişliği = 90;
    const int fireOranıX = birinciX - 8 - fireOranıGenişliği;
    etiketYap(12, firePaneli, QRect(6, başlıkY, fireOranıX + fireOranıGenişliği - 6, 16), sağa);
    FireOranıKutusu = kutuYap(QStringLiteral("FireOranıKutusu"), firePaneli,
                              {fireOranıX, kutuY, fireOranıGenişliği, 22}, false);
    FireliMalzemeMiktarıKutusu =
        rakamSütunu(13, firePaneli, QStringLiteral("FireliMalzemeMiktarıKutusu"), birinciX);
    FireliBirimMaliyetKutusu =
        rakamSütunu(14, firePaneli, QStringLiteral("FireliBirimMaliyetKutusu"), ikinciX);

    // Percentages panel, bottom right: labour above profit, other above deferred, the total
    // cost on the right with the two buttons under it.
    QWidget* yüzdePaneli = çerçeveYap(3, zemin, QRect(184, 400, 608, 74));
    etiketYap(3, yüzdePaneli, QRect(6, 7, 60, 20), sağa);
    İşçilikYüzdesiKutusu =
        kutuYap(QStringLiteral("İşçilikYüzdesiKutusu"), yüzdePaneli, {70, 6, 80, 22}, false);
    etiketYap(4, yüzdePaneli, QRect(6, 39, 60, 20), sağa);
    KarYüzdesiKutusu =
        kutuYap(QStringLiteral("KarYüzdesiKutusu"), yüzdePaneli, {70, 38, 80, 22}, false);
    etiketYap(5, yüzdePaneli, QRect(158, 7, 60, 20), sağa);
    DiğerMaliyetYüzdesiKutusu =
        kutuYap(QStringLiteral("DiğerMaliyetYüzdesiKutusu"), yüzdePaneli, {222, 6, 80, 22}, false);
    etiketYap(6, yüzdePaneli, QRect(158, 39, 60, 20), sağa);
    VadeFarkıYüzdesiKutusu =
        kutuYap(QStringLiteral("VadeFarkıYüzdesiKutusu"), yüzdePaneli, {222, 38, 80, 22}, false);
    const int toplamGenişliği = std::max(rakamGenişliği, 180);
    const int toplamX = figürSağı - toplamGenişliği;
    etiketYap(7, yüzdePaneli, QRect(toplamX - 4 - 100, 7, 100, 20), sağa);
    ToplamMaliyetKutusu = kutuYap(QStringLiteral("ToplamMaliyetKutusu"), yüzdePaneli,
                                  {toplamX, 6, toplamGenişliği, 22}, true);
    DeğişiklikleriKaydetButonu = düğmeYap(QStringLiteral("DeğişiklikleriKaydetButonu"),
                                          yüzdePaneli, {figürSağı - 284, 36, 140, 26});
    MiktarlarıGösterDüğmesi = düğmeYap(QStringLiteral("MiktarlarıGösterDüğmesi"), yüzdePaneli,
                                       {figürSağı - 140, 36, 140, 26});

    // Bottom row: "Ondalık Basamaklar" [n] "Hane Olsun", then the window buttons.
    etiketYap(10, zemin, QRect(4, 481, 112, 20), sağa);
    HaneSayısıKutusu = new QComboBox(zemin);
    HaneSayısıKutusu->setObjectName(QStringLiteral("HaneSayısıKutusu"));
    HaneSayısıKutusu->setGeometry(120, 480, 44, 24);
    HaneSayısıKutusu->setEditable(false);
    for (int hane = EnAzHane; hane <= EnÇokHane; ++hane)
        HaneSayısıKutusu->addItem(QString::number(hane));
    etiketYap(11, zemin, QRect(168, 481, 72, 20), sola);
    GünlükMalzemeHareketleriGösterButonu = düğmeYap(
        QStringLiteral("GünlükMalzemeHareketleriGösterButonu"), zemin, {244, 479, 200, 26});
    MalzemeListesiGösterButonu =
        düğmeYap(QStringLiteral("MalzemeListesiGösterButonu"), zemin, {448, 479, 124, 26});
    ÜrünListesiGösterButonu =
        düğmeYap(QStringLiteral("ÜrünListesiGösterButonu"), zemin, {576, 479, 104, 26});
    ÇıkışButonu = düğmeYap(QStringLiteral("ÇıkışButonu"), zemin, {684, 479, 104, 26});

    // Each caption label leads to the control it captions.
    const std::pair<int, QWidget*> başlıklar[] = {
        {0, ÜrünListesi},
        {1, KullanılanMalzemeListesi},
        {2, MalzemeMaliyetiToplamıKutusu},
        {3, İşçilikYüzdesiKutusu},
        {4, KarYüzdesiKutusu},
        {5, DiğerMaliyetYüzdesiKutusu},
        {6, VadeFarkıYüzdesiKutusu},
        {7, ToplamMaliyetKutusu},
        {8, ToplamMalzemeMiktarıKutusu},
        {9, ÜrünBirimMaliyetiKutusu},
        {10, HaneSayısıKutusu},
        {11, HaneSayısıKutusu},
        {12, FireOranıKutusu},
        {13, FireliMalzemeMiktarıKutusu},
        {14, FireliBirimMaliyetKutusu},
    };
    for (const auto& [sıra, denetim] : başlıklar)
        Etiket[sıra]->setBuddy(denetim);

    DurumÇubuğu = new QStatusBar(this);
    DurumÇubuğu->setObjectName(QStringLiteral("DurumÇubuğu"));
    DurumÇubuğu->setSizeGripEnabled(false);
    TarihPaneli = new QLabel(DurumÇubuğu);
    TarihPaneli->setObjectName(QStringLiteral("Panel(1)"));
    DurumÇubuğu->addWidget(TarihPaneli);
    setStatusBar(DurumÇubuğu);

    // Initial states: nothing chosen yet.
    for (QPushButton* düğme : {ListeyeMalzemeEkleButonu, ListedenMalzemeSilButonu, YazdırButonu,
                               DeğişiklikleriKaydetButonu, MiktarlarıGösterDüğmesi})
        düğme->setEnabled(false);
    MalzemeMiktarıveBirimMaliyetGösterSeçeneği->setEnabled(false);
    Çerçeve[3]->setEnabled(false);
    Çerçeve[4]->setEnabled(false);
}

void AnaForm::MenüleriOluştur() {
    auto eylemYap = [this](QMenu* menü, const QString& ad, void (AnaForm::*işleyici)()) {
        QAction* eylem = menü->addAction(QString());
        eylem->setObjectName(ad);
        connect(eylem, &QAction::triggered, this, işleyici);
        return eylem;
    };
    ProgramMenüsü = menuBar()->addMenu(QString());
    ProgramMenüsü->setObjectName(QStringLiteral("ProgramMenüsü"));
    ÜrünEkleSilMenüsü = eylemYap(ProgramMenüsü, QStringLiteral("ÜrünEkleSilMenüsü"),
                                 &AnaForm::ÜrünEkleSilMenüsü_Click);
    ÜrünEkleSilMenüsü->setShortcut(QKeySequence(Qt::Key_F2));
    MalzemeEkleSilMenüsü = eylemYap(ProgramMenüsü, QStringLiteral("MalzemeEkleSilMenüsü"),
                                    &AnaForm::MalzemeEkleSilMenüsü_Click);
    MalzemeEkleSilMenüsü->setShortcut(QKeySequence(Qt::Key_F3));
    MenüÇizgisi1 = ProgramMenüsü->addSeparator();
    MenüÇizgisi1->setObjectName(QStringLiteral("MenüÇizgisi1"));
    ÇıkışMenüsü =
        eylemYap(ProgramMenüsü, QStringLiteral("ÇıkışMenüsü"), &AnaForm::ÇıkışMenüsü_Click);

    YardımMenüsü = menuBar()->addMenu(QString());
    YardımMenüsü->setObjectName(QStringLiteral("YardımMenüsü"));
    HataBildirmeMenüsü = eylemYap(YardımMenüsü, QStringLiteral("HataBildirmeMenüsü"),
                                  &AnaForm::HataBildirmeMenüsü_Click);
    HakkındaMenüsü =
        eylemYap(YardımMenüsü, QStringLiteral("HakkındaMenüsü"), &AnaForm::HakkındaMenüsü_Click);
}

void AnaForm::SekmeSırasınıKur() {
    QWidget* const sıra[] = {
        ÜrünListesi,
        HaneSayısıKutusu,
        KullanılanMalzemeListesi,
        ListeyeMalzemeEkleButonu,
        ListedenMalzemeSilButonu,
        YazdırButonu,
        MalzemeMaliyetiToplamıKutusu,
        MalzemeMiktarıveBirimMaliyetGösterSeçeneği,
        ToplamMalzemeMiktarıKutusu,
        ÜrünBirimMaliyetiKutusu,
        FireOranıKutusu,
        FireliMalzemeMiktarıKutusu,
        FireliBirimMaliyetKutusu,
        İşçilikYüzdesiKutusu,
        KarYüzdesiKutusu,
        DiğerMaliyetYüzdesiKutusu,
        VadeFarkıYüzdesiKutusu,
        ToplamMaliyetKutusu,
        MiktarlarıGösterDüğmesi,
        DeğişiklikleriKaydetButonu,
        GünlükMalzemeHareketleriGösterButonu,
        MalzemeListesiGösterButonu,
        ÜrünListesiGösterButonu,
        ÇıkışButonu,
    };
    for (std::size_t i = 1; i < std::size(sıra); ++i)
        QWidget::setTabOrder(sıra[i - 1], sıra[i]);
}

void AnaForm::OlaylarıBağla() {
    // Product tree.
    ÜrünAğacı* ağaç = Ağaç(ÜrünListesi);
    ağaç->setHeaderHidden(true);
    ağaç->setSelectionMode(QAbstractItemView::SingleSelection);
    ağaç->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    ağaç->düğümTıklandı = [this] { ÜrünListesi_NodeClick(); };
    ağaç->tıklandı = [this] { ÜrünListesi_Click(); };
    connect(ağaç, &QTreeView::collapsed, this, &AnaForm::ÜrünListesi_Collapse);
    auto* düzenleyici = new AdDüzenleyici(ağaç);
    ağaç->setItemDelegate(düzenleyici);
    // After the view has closed the editor: a committed text goes to the rename.
    connect(düzenleyici, &QAbstractItemDelegate::closeEditor, this, [this, düzenleyici] {
        const QPersistentModelIndex sıra = düzenleyici->DüzenlenenDüğümüAl();
        const std::optional<QString> yeniAd = düzenleyici->YeniAdıAl();
        if (!yeniAd || !sıra.isValid())
            return;
        ÜrünListesi_AfterLabelEdit(sıra, *yeniAd);
    });
    GirişAlanı::EtiketRengiBağla(ÜrünListesi, Etiket[0]);
    GirişAlanı::EtiketRengiBağla(KullanılanMalzemeListesi, Etiket[1]);

    // Numeric entry boxes: the four percentages and the waste rate.
    const std::pair<QLineEdit*, int> yüzdeler[] = {
        {İşçilikYüzdesiKutusu, 3},
        {KarYüzdesiKutusu, 4},
        {DiğerMaliyetYüzdesiKutusu, 5},
        {VadeFarkıYüzdesiKutusu, 6},
    };
    for (const auto& [kutu, etiket] : yüzdeler) {
        GirişAlanıAyarları ayarlar;
        ayarlar.enÇokUzunluk = GirilebilenUzunluk;
        ayarlar.eksiİşaretiKabul = kutu == DiğerMaliyetYüzdesiKutusu;
        ayarlar.değişince = [this](bool kullanıcıDeğiştirdi) {
            if (kullanıcıDeğiştirdi)
                YüzdeDüzenlendi();
        };
        new GirişAlanı(kutu, Etiket[etiket], std::move(ayarlar));
    }
    GirişAlanıAyarları fire;
    fire.enÇokUzunluk = GirilebilenUzunluk;
    fire.değişince = [this](bool) { FireOranıKutusu_Change(); };
    new GirişAlanı(FireOranıKutusu, Etiket[12], std::move(fire));

    // Boxes that react to any change of their text.
    connect(MalzemeMaliyetiToplamıKutusu, &QLineEdit::textChanged, this,
            &AnaForm::MalzemeMaliyetiToplamıKutusu_Change);
    connect(ToplamMaliyetKutusu, &QLineEdit::textChanged, this,
            &AnaForm::ToplamMaliyetKutusu_Change);
    connect(ÜrünBirimMaliyetiKutusu, &QLineEdit::textChanged, this,
            &AnaForm::ÜrünBirimMaliyetiKutusu_Change);

    // The option reacts to every change of its state, also one made by the program.
    connect(MalzemeMiktarıveBirimMaliyetGösterSeçeneği, &QCheckBox::toggled, this,
            &AnaForm::MalzemeMiktarıveBirimMaliyetGösterSeçeneği_Click);
    connect(DeğişiklikleriKaydetButonu, &QPushButton::clicked, this,
            &AnaForm::DeğişiklikleriKaydetButonu_Click);
    connect(MiktarlarıGösterDüğmesi, &QPushButton::clicked, this,
            &AnaForm::MiktarlarıGösterDüğmesi_Click);
    connect(YazdırButonu, &QPushButton::clicked, this, &AnaForm::YazdırButonu_Click);
    connect(HaneSayısıKutusu, &QComboBox::currentIndexChanged, this,
            &AnaForm::HaneSayısıKutusu_Click);

    connect(GünlükMalzemeHareketleriGösterButonu, &QPushButton::clicked, this,
            &AnaForm::GünlükMalzemeHareketleriGösterButonu_Click);
    connect(MalzemeListesiGösterButonu, &QPushButton::clicked, this,
            &AnaForm::MalzemeListesiGösterButonu_Click);
    connect(ÜrünListesiGösterButonu, &QPushButton::clicked, this,
            &AnaForm::ÜrünListesiGösterButonu_Click);
    connect(ÇıkışButonu, &QPushButton::clicked, this, &AnaForm::ÇıkışButonu_Click);

    connect(ListeyeMalzemeEkleButonu, &QPushButton::clicked, this,
            &AnaForm::ListeyeMalzemeEkleButonu_Click);
    connect(ListedenMalzemeSilButonu, &QPushButton::clicked, this,
            &AnaForm::ListedenMalzemeSilButonu_Click);
    connect(KullanılanMalzemeListesi, &QAbstractItemView::doubleClicked, this,
            &AnaForm::ListedenMalzemeSilButonu_Click);
}

void AnaForm::BaşlıklarıYaz() {
    ProgramMenüsü->setTitle(Dizgi(200));
    ÜrünEkleSilMenüsü->setText(Dizgi(210));
    MalzemeEkleSilMenüsü->setText(Dizgi(220));
    ÇıkışMenüsü->setText(Dizgi(240));
    YardımMenüsü->setTitle(Dizgi(250));
    HataBildirmeMenüsü->setText(Dizgi(270));
    HakkındaMenüsü->setText(Dizgi(280));

    const std::pair<int, int> etiketler[] = {
        {0, 300},  {1, 310},  {2, 340},   {3, 350},   {4, 360},   {5, 370},   {6, 380},   {7, 390},
        {8, 1270}, {9, 1280}, {10, 1295}, {11, 1300}, {12, 1315}, {13, 1320}, {14, 1325},
    };
    for (const auto& [sıra, dizgi] : etiketler)
        Etiket[sıra]->setText(Dizgi(dizgi));

    ListeyeMalzemeEkleButonu->setText(Dizgi(320));
    ListedenMalzemeSilButonu->setText(Dizgi(330));
    YazdırButonu->setText(Dizgi(335));
    MalzemeMiktarıveBirimMaliyetGösterSeçeneği->setText(Dizgi(1265));
    DeğişiklikleriKaydetButonu->setText(Dizgi(400));
    MiktarlarıGösterDüğmesi->setText(Dizgi(2720));
    GünlükMalzemeHareketleriGösterButonu->setText(Dizgi(402));
    MalzemeListesiGösterButonu->setText(Dizgi(404));
    ÜrünListesiGösterButonu->setText(Dizgi(406));
    ÇıkışButonu->setText(Dizgi(410));
}

void AnaForm::SütunlarıOluştur() {
    KullanılanMalzemeGörünümü* liste = KullanılanMalzemeListesi;
    liste->BaşlıklarıKoy({Dizgi(412), Dizgi(414), Dizgi(416), Dizgi(418)});
    // Fractions of the list's own width.
    const double genişlik = liste->width();
    const double bölen[] = {5, 3, 5, 4.6};
    for (int sütun = 0; sütun < KullanılanMalzemeModeli::SütunSayısı; ++sütun)
        liste->setColumnWidth(sütun, static_cast<int>(std::lround(genişlik / bölen[sütun])));
}

// --- Load -----------------------------------------------------------------------------------

void AnaForm::Form_Load() {
    HataTuzağıyla([this] {
        for (QWidget* altlık : Altlık) {
            altlık->setBackgroundRole(QPalette::Window);
            altlık->setAutoFillBackground(true);
        }
        setWindowTitle(PencereBaşlığı);
        // Today in Turkish, "17 Aralık 2025 Çarşamba", set once.
        TarihPaneli->setText(QLocale(QLocale::Turkish, QLocale::Turkey)
                                 .toString(Ortam::Bugün(), QStringLiteral("dd MMMM yyyy dddd")) +
                             QStringLiteral("   "));
        BaşlıklarıYaz();
        SütunlarıOluştur();
        ÜrünAğacınıYenile();
        DışBoyutuAyarla();
        KonumuYükle();
        // A value outside the list (only a damaged setting can give one) is brought into it,
        // so that what is shown and what the list says agree.
        OndalıkBasamakSayısı = std::clamp<qint32>(OndalıkBasamakSayısı, EnAzHane, EnÇokHane);
        HaneSayısıKutusu->setCurrentIndex(OndalıkBasamakSayısı - EnAzHane);

        KarşılamaFormu::Kapat();
        QCoreApplication::processEvents();
        ÜrünListesi->setFocus();
        show();
        QCoreApplication::processEvents();
        ÜrünListesi_Click();
    });
}

void AnaForm::KonumuYükle() {
    // Centred on the screen unless the settings say otherwise.
    const QRect alan = Ekran(this)->geometry();
    const QSize dış(DışGenişlikTwip / PikselBaşınaTwip, DışYükseklikTwip / PikselBaşınaTwip);
    const int ortaSol = alan.x() + (alan.width() - dış.width()) / 2;
    const int ortaÜst = alan.y() + (alan.height() - dış.height()) / 2;
    move(KonumAyarı(SolAnahtarı).value_or(ortaSol), KonumAyarı(ÜstAnahtarı).value_or(ortaÜst));
}

// The outer size (frame included) is 800 by 600 pixels; the frame is known once the window
// is on the screen, and the client area gives up what the frame takes.
void AnaForm::DışBoyutuAyarla() {
    const QSize dış(DışGenişlikTwip / PikselBaşınaTwip, DışYükseklikTwip / PikselBaşınaTwip);
    const QSize çerçeve = frameGeometry().size() - geometry().size();
    const QSize iç = dış - çerçeve;
    if (size() != iç || minimumSize() != iç || maximumSize() != iç)
        setFixedSize(iç);
}

void AnaForm::ZemineYay() {
    // The layout's own bottom: the bottom row of buttons (479 + 26) and a margin under it.
    constexpr int DüzenYüksekliği = 479 + 26 + 6;
    const int uzatma = std::max(0, centralWidget()->height() - DüzenYüksekliği);
    const int fark = uzatma - uzatma_;
    if (fark == 0)
        return;
    uzatma_ = uzatma;
    const auto uzat = [fark](QWidget* w) { w->resize(w->width(), w->height() + fark); };
    const auto indir = [fark](QWidget* w) { w->move(w->x(), w->y() + fark); };
    for (QWidget* w : {static_cast<QWidget*>(Çerçeve[0]), Altlık[0],
                       static_cast<QWidget*>(ÜrünListesi), static_cast<QWidget*>(Çerçeve[1]),
                       Altlık[1], static_cast<QWidget*>(KullanılanMalzemeListesi)})
        uzat(w);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ListeyeMalzemeEkleButonu, ListedenMalzemeSilButonu, YazdırButonu, Etiket[2],
             MalzemeMaliyetiToplamıKutusu, Çerçeve[2], Çerçeve[4], Çerçeve[3], Etiket[10],
             HaneSayısıKutusu, Etiket[11], GünlükMalzemeHareketleriGösterButonu,
             MalzemeListesiGösterButonu, ÜrünListesiGösterButonu, ÇıkışButonu})
        indir(w);
}

void AnaForm::showEvent(QShowEvent* olay) {
    QMainWindow::showEvent(olay);
    DışBoyutuAyarla();
}

// --- Windows opened from here ---------------------------------------------------------------

// The catalogue and report windows open through PencereAçıcı under their codes.
void AnaForm::ÜrünEkleSilMenüsü_Click() {
    HataTuzağıyla([] { PencereAçıcı::YüklemeyleAç(1); });
}

void AnaForm::MalzemeEkleSilMenüsü_Click() {
    HataTuzağıyla([this] {
        DeğişkenModülü::SeçiliDüğümSırası = static_cast<qint16>(SeçiliDüğümSırası());
        PencereAçıcı::YüklemeyleAç(2);
    });
}

// The feedback, about and daily movements windows open without preparation.
void AnaForm::HataBildirmeMenüsü_Click() {
    HataBildirmeFormu pencere(this);
    PencereAçıcı::Aç(pencere);
}

void AnaForm::HakkındaMenüsü_Click() {
    HakkındaFormu pencere(this);
    PencereAçıcı::Aç(pencere);
}

void AnaForm::GünlükMalzemeHareketleriGösterButonu_Click() {
    HataTuzağıyla([this] {
        MalzemeHareketleriFormu hareketler(this);
        PencereAçıcı::Aç(hareketler);
    });
}

void AnaForm::MalzemeListesiGösterButonu_Click() {
    HataTuzağıyla([] { PencereAçıcı::YüklemeyleAç(4); });
}

void AnaForm::ÜrünListesiGösterButonu_Click() {
    HataTuzağıyla([] { PencereAçıcı::YüklemeyleAç(5); });
}

// --- Keys -----------------------------------------------------------------------------------

// Key preview: F4, F5 and F6 act when released, whichever control of this window has the
// focus. Other keys, and keys of other windows, pass untouched.
bool AnaForm::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::Resize && nesne == centralWidget())
        ZemineYay();
    if (olay->type() != QEvent::KeyRelease)
        return QMainWindow::eventFilter(nesne, olay);
    auto* denetim = qobject_cast<QWidget*>(nesne);
    const auto* tuş = static_cast<QKeyEvent*>(olay);
    if (!denetim || denetim->window() != this || tuş->isAutoRepeat() ||
        (tuş->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
        return QMainWindow::eventFilter(nesne, olay);
    QPushButton* düğme = nullptr;
    switch (tuş->key()) {
    case Qt::Key_F4:
        düğme = GünlükMalzemeHareketleriGösterButonu;
        break;
    case Qt::Key_F5:
        düğme = MalzemeListesiGösterButonu;
        break;
    case Qt::Key_F6:
        düğme = ÜrünListesiGösterButonu;
        break;
    default:
        return QMainWindow::eventFilter(nesne, olay);
    }
    düğme->click();
    return true;
}

// Esc presses the exit button, whose caption names the key.
void AnaForm::keyPressEvent(QKeyEvent* olay) {
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        ÇıkışButonu->click();
        return;
    }
    QMainWindow::keyPressEvent(olay);
}

// --- Keeping the window on the screen -------------------------------------------------------

void AnaForm::Sınırla_Timer() {
    HatayıYokSay([this] {
        if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        const QRect alan = Ekran(this)->geometry();
        const QRect dış = frameGeometry();
        // In twips, relative to the screen the window is on.
        const int ekranGenişliği = alan.width() * PikselBaşınaTwip;
        const int ekranYüksekliği = alan.height() * PikselBaşınaTwip;
        const int genişlik = dış.width() * PikselBaşınaTwip;
        const int yükseklik = dış.height() * PikselBaşınaTwip;
        int sol = (dış.x() - alan.x()) * PikselBaşınaTwip;
        int üst = (dış.y() - alan.y()) * PikselBaşınaTwip;
        if (sol < 0)
            sol = 0;
        if (sol > ekranGenişliği - genişlik + TaşmaPayıTwip)
            sol = ekranGenişliği - genişlik;
        if (üst > ekranYüksekliği - yükseklik + TaşmaPayıTwip)
            üst = ekranYüksekliği - yükseklik;
        if (üst < 0)
            üst = 0;
        const QPoint yeni(alan.x() + sol / PikselBaşınaTwip, alan.y() + üst / PikselBaşınaTwip);
        if (yeni != dış.topLeft())
            move(yeni);
    });
}

// --- Closing --------------------------------------------------------------------------------

void AnaForm::ÇıkışMenüsü_Click() {
    close();
}

void AnaForm::ÇıkışButonu_Click() {
    close();
}

// Every way of closing (menu, button, close box, Alt+F4) asks first.
void AnaForm::closeEvent(QCloseEvent* olay) {
    if (kapanıyor_) {
        olay->accept();
        return;
    }
    const bool simgeDurumunda = isMinimized();
    if (!simgeDurumunda)
        MesajKutusunuOrtala();
    if (MesajKutusu(Dizgi(60), MesajSimgesi::Soru, MesajDüğmeleri::EvetHayır, MesajYanıtı::Evet) !=
        MesajYanıtı::Evet) {
        olay->ignore();
        return;
    }
    kapanıyor_ = true;
    VeritabanıBağlantısınıKapat();
    if (!simgeDurumunda) {
        Ortam::AyarYaz(AyarBölümü, SolAnahtarı, TwipMetni(x()));
        Ortam::AyarYaz(AyarBölümü, ÜstAnahtarı, TwipMetni(y()));
    }
    Ortam::AyarYaz(AyarBölümü, OndalıkAnahtarı, QString::number(OndalıkBasamakSayısı));
    Sınırla->stop();
    // The other windows close with this one; the program ends when the last one has gone.
    for (QWidget* pencere : QApplication::topLevelWidgets()) {
        if (pencere != this)
            pencere->close();
    }
    olay->accept();
}
