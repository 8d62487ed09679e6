// The material list builder. Entries live only in the list view until they are transferred;
// the transfer writes every entry or none.
#include "malzeme_listesi_olustur_formu.h"

#include "ad_listesi_modeli.h"
#include "ana_form_arayuzu.h"
#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "giris_alani.h"
#include "islem.h"
#include "katalog_ortak.h"
#include "katalog_yukleyicileri.h"
#include "maliyet_kurallari.h"
#include "mesaj.h"
#include "metin_yordamlari.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "sayi_bicimi.h"
#include "sorgular.h"
#include "yukleme_goster_formu.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QTreeWidget>

#include <algorithm>

using namespace DeğişkenModülü;

namespace {

const QString Bölüm = QStringLiteral("Miktarlar");
// The longest quantity money can hold as the box writes it: 15 whole digits with their
// grouping points, the comma and 8 decimals ("922.337.203.685.477,58070000").
constexpr int EnUzunMiktar = 28;
// A type leaves room for such a quantity and the space before it: the stored quantity text is
// read back whole.
constexpr int EnUzunTür = EnUzunOkunanDeğer - 1 - EnUzunMiktar;
constexpr int EnÇokTür = 10;       // types the program keeps
constexpr int EnBüyükAnahtar = 10; // Miktar-0 .. Miktar-10 are read

QString TürAnahtarı(int numara) {
    return QStringLiteral("Miktar-") + QString::number(numara);
}

// Letters compared without regard to case, by the Turkish rules (I/ı and İ/i are pairs).
QString Küçült(const QString& metin) {
    static const QLocale türkçe(QLocale::Turkish, QLocale::Turkey);
    return türkçe.toLower(metin);
}

// Column order of the list view.
enum Sütun { MiktarSütunu = 0, AdSütunu = 1, FiyatSütunu = 2, TutarSütunu = 3 };

// Runs one step of a sequence whose run-time errors are ignored; ending the program passes.
template <typename F> void YokSay(F&& adım) {
    try {
        adım();
    } catch (const std::exception&) {
    }
}

// An information message, centred over the window.
void Bilgi(int dizgi) {
    MesajKutusunuOrtala();
    MesajKutusu(Dizgi(dizgi), MesajSimgesi::Bilgi);
}

} // namespace

MalzemeListesiOluşturFormu::MalzemeListesiOluşturFormu(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("MalzemeListesiOluşturFormu"));
    setModal(true);
    DenetimleriOluştur();
    OlaylarıBağla();
}

MalzemeListesiOluşturFormu::~MalzemeListesiOluşturFormu() = default;

std::unique_ptr<QDialog> MalzemeListesiOluşturFormu::Yükle() {
    AnaFormArayüzü* ana = AnaFormArayüzü::Örnek();
    auto form = std::make_unique<MalzemeListesiOluşturFormu>(ana ? ana->Pencere() : nullptr);
    form->Form_Load();
    if (form->malzemeler_->Sayı() == 0)
        return nullptr;
    return form;
}

void MalzemeListesiOluşturFormu::DenetimleriOluştur() {
    // Fixed layout: the left column holds the quantity and its type, the material list, the
    // find box and the add button; the list view fills the right side with its buttons below.
    auto etiket = [this](int sıra, const QRect& yer) {
        auto* e = new QLabel(this);
        e->setObjectName(QStringLiteral("Etiket(%1)").arg(sıra));
        e->setGeometry(yer);
        Etiket[static_cast<std::size_t>(sıra)] = e;
        return e;
    };
    auto düğme = [this](const char16_t* ad, const QRect& yer) {
        auto* d = new QPushButton(this);
        d->setObjectName(QString::fromUtf16(ad));
        d->setGeometry(yer);
        return d;
    };

    etiket(0, {8, 8, 90, 18});
    MalzemeMiktarıKutusu = new QLineEdit(this);
    MalzemeMiktarıKutusu->setObjectName(QStringLiteral("MalzemeMiktarıKutusu"));
    MalzemeMiktarıKutusu->setGeometry(8, 26, 90, 24);
    MalzemeMiktarıKutusu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    etiket(1, {106, 8, 120, 18});
    MiktarTürüListesi = new QComboBox(this);
    MiktarTürüListesi->setObjectName(QStringLiteral("MiktarTürüListesi"));
    MiktarTürüListesi->setGeometry(106, 26, 122, 24);
    MiktarTürüListesi->setEditable(true);
    // The box offers the remembered types; what is typed stays exactly as typed, and only the
    // add operation remembers a type.
    MiktarTürüListesi->setCompleter(nullptr);
    MiktarTürüListesi->setInsertPolicy(QComboBox::NoInsert);
    MiktarTürüListesi->setMaxVisibleItems(11);
    MiktarTürüListesi->lineEdit()->setMaxLength(EnUzunTür);

    etiket(2, {8, 58, 220, 18});
    MalzemeListesi = new QListView(this);
    MalzemeListesi->setObjectName(QStringLiteral("MalzemeListesi"));
    malzemeler_ = new AdListesiModeli(MalzemeListesi);
    MalzemeListesi->setModel(malzemeler_);
    MalzemeListesi->setGeometry(8, 76, 220, 222);
    MalzemeListesi->setSelectionMode(QAbstractItemView::SingleSelection);
    MalzemeListesi->setUniformItemSizes(true);

    etiket(3, {8, 306, 220, 18});
    MalzemeBulKutusu = new QLineEdit(this);
    MalzemeBulKutusu->setObjectName(QStringLiteral("MalzemeBulKutusu"));
    MalzemeBulKutusu->setGeometry(8, 324, 220, 24);
    MalzemeBulKutusu->setMaxLength(50);

    ListeyeEkleButonu = düğme(u"ListeyeEkleButonu", {8, 356, 220, 28});

    etiket(4, {236, 8, 300, 18});
    EklenecekMalzemeListesi = new QTreeWidget(this);
    EklenecekMalzemeListesi->setObjectName(QStringLiteral("EklenecekMalzemeListesi"));
    EklenecekMalzemeListesi->setGeometry(236, 26, 452, 322);
    EklenecekMalzemeListesi->setRootIsDecorated(false);
    EklenecekMalzemeListesi->setItemsExpandable(false);
    EklenecekMalzemeListesi->setUniformRowHeights(true);
    EklenecekMalzemeListesi->setAllColumnsShowFocus(true);
    EklenecekMalzemeListesi->setSelectionMode(QAbstractItemView::SingleSelection);
    EklenecekMalzemeListesi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    EklenecekMalzemeListesi->header()->setSectionsMovable(false);
    EklenecekMalzemeListesi->header()->setStretchLastSection(false);

    ListedenÇıkarButonu = düğme(u"ListedenÇıkarButonu", {236, 356, 110, 28});
    ListeyiTemizleButonu = düğme(u"ListeyiTemizleButonu", {350, 356, 110, 28});
    ListeyiAktarButonu = düğme(u"ListeyiAktarButonu", {464, 356, 110, 28});
    İptalButonu = düğme(u"İptalButonu", {578, 356, 110, 28});

    setFixedSize(696, 392);

    // Tab order: the order of the controls above; a label's access key reaches the control
    // that follows it.
    QWidget* const sıra[] = {MalzemeMiktarıKutusu, MiktarTürüListesi,    MalzemeListesi,
                             MalzemeBulKutusu,     ListeyeEkleButonu,    EklenecekMalzemeListesi,
                             ListedenÇıkarButonu,  ListeyiTemizleButonu, ListeyiAktarButonu,
                             İptalButonu};
    for (std::size_t i = 0; i + 1 < std::size(sıra); ++i)
        setTabOrder(sıra[i], sıra[i + 1]);
    Etiket[0]->setBuddy(MalzemeMiktarıKutusu);
    Etiket[1]->setBuddy(MiktarTürüListesi);
    Etiket[2]->setBuddy(MalzemeListesi);
    Etiket[3]->setBuddy(MalzemeBulKutusu);
    Etiket[4]->setBuddy(EklenecekMalzemeListesi);
}

void MalzemeListesiOluşturFormu::OlaylarıBağla() {
    // The quantity: digits, "," and Backspace; an empty box stays empty on leaving, any other
    // text takes the display format.
    GirişAlanıAyarları miktar;
    miktar.boşsaSıfır = false;
    miktar.enÇokUzunluk = EnUzunMiktar;
    new GirişAlanı(MalzemeMiktarıKutusu, Etiket[0], std::move(miktar));

    // The find box: every key passes, every change searches.
    GirişAlanıAyarları bul;
    bul.sayısal = false;
    bul.boşsaSıfır = false;
    bul.ayrılınçaBiçimle = false;
    bul.değişince = [this](bool) { MalzemeBulKutusu_Change(); };
    new GirişAlanı(MalzemeBulKutusu, Etiket[3], std::move(bul));

    GirişAlanı::EtiketRengiBağla(MiktarTürüListesi, Etiket[1]);
    GirişAlanı::EtiketRengiBağla(MalzemeListesi, Etiket[2]);
    GirişAlanı::EtiketRengiBağla(EklenecekMalzemeListesi, Etiket[4]);
    // Keys of the type box (a digit is discarded, Enter moves on) and of the material list
    // (Enter moves on).
    MiktarTürüListesi->installEventFilter(this);
    if (QLineEdit* kutu = MiktarTürüListesi->lineEdit())
        kutu->installEventFilter(this);
    MalzemeListesi->installEventFilter(this);

    // A double click on a material adds it (the view reports double clicks on rows only).
    connect(MalzemeListesi, &QAbstractItemView::doubleClicked, this,
            &MalzemeListesiOluşturFormu::ListeyeEkleButonu_Click);
    // A double click removes the entry clicked.
    connect(EklenecekMalzemeListesi, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* satır) {
                EklenecekMalzemeListesi->setCurrentItem(satır);
                ListedenÇıkarButonu_Click();
            });
    connect(ListeyeEkleButonu, &QPushButton::clicked, this,
            &MalzemeListesiOluşturFormu::ListeyeEkleButonu_Click);
    connect(ListedenÇıkarButonu, &QPushButton::clicked, this,
            &MalzemeListesiOluşturFormu::ListedenÇıkarButonu_Click);
    connect(ListeyiTemizleButonu, &QPushButton::clicked, this,
            &MalzemeListesiOluşturFormu::ListeyiTemizleButonu_Click);
    connect(ListeyiAktarButonu, &QPushButton::clicked, this,
            &MalzemeListesiOluşturFormu::ListeyiAktarButonu_Click);
    connect(İptalButonu, &QPushButton::clicked, this,
            &MalzemeListesiOluşturFormu::İptalButonu_Click);
    // Esc presses the cancel button.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, İptalButonu, &QPushButton::click);
}

bool MalzemeListesiOluşturFormu::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() != QEvent::KeyPress)
        return QDialog::eventFilter(nesne, olay);
    const auto* tuş = static_cast<const QKeyEvent*>(olay);
    const bool enter = tuş->key() == Qt::Key_Return || tuş->key() == Qt::Key_Enter;
    const bool türKutusu = nesne == MiktarTürüListesi || nesne == MiktarTürüListesi->lineEdit();
    if (enter && (türKutusu || nesne == MalzemeListesi)) {
        // Not while the type box shows its choices: there Enter picks one.
        if (!(türKutusu && MiktarTürüListesi->view()->isVisible())) {
            focusNextChild();
            return true;
        }
    }
    if (türKutusu && !(tuş->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QString yazı = tuş->text();
        if (!yazı.isEmpty() &&
            std::all_of(yazı.begin(), yazı.end(), [](QChar c) { return c.isDigit(); }))
            return true; // a typed digit is discarded
    }
    return QDialog::eventFilter(nesne, olay);
}

QStringList MalzemeListesiOluşturFormu::MiktarTürleriniOku() {
    bool herhangiBiri = false;
    for (int k = 0; k <= EnBüyükAnahtar && !herhangiBiri; ++k)
        herhangiBiri = Ortam::AyarVarMı(Bölüm, TürAnahtarı(k));
    if (!herhangiBiri) {
        // A store that never held a type starts with the seven unit names; from then on the
        // ordinary rules apply (a new type goes to Miktar-8, the eleventh rotates).
        for (int i = 0; i < 7; ++i)
            Ortam::AyarYaz(Bölüm, TürAnahtarı(i + 1), Dizgi(1200 + 10 * i));
    }
    QStringList türler;
    for (int k = 0; k <= EnBüyükAnahtar; ++k) {
        const QString tür = Ortam::AyarOku(Bölüm, TürAnahtarı(k));
        if (!tür.isEmpty())
            türler.append(tür);
    }
    return türler;
}

void MalzemeListesiOluşturFormu::Form_Load() {
    YokSay([this] {
        setWindowTitle(Dizgi(750));
        Etiket[0]->setText(Dizgi(760));
        Etiket[1]->setText(Dizgi(765));
        Etiket[2]->setText(Dizgi(610));
        Etiket[3]->setText(Dizgi(620));
        Etiket[4]->setText(Dizgi(770));
        ListeyeEkleButonu->setText(Dizgi(780));
        ListedenÇıkarButonu->setText(Dizgi(790));
        ListeyiTemizleButonu->setText(Dizgi(800));
        ListeyiAktarButonu->setText(Dizgi(810));
        İptalButonu->setText(Dizgi(530));
        AltDüğmeleriYerleştir();
    });
    YokSay([this] {
        QTreeWidget* liste = EklenecekMalzemeListesi;
        liste->setColumnCount(4);
        auto* başlık = new QTreeWidgetItem;
        const int başlıklar[] = {412, 414, 416, 418};
        for (int s = 0; s < 4; ++s) {
            başlık->setText(s, Dizgi(başlıklar[s]));
            başlık->setTextAlignment(s,
                                     (s < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        }
        liste->setHeaderItem(başlık);
        const double genişlik = liste->width();
        const double bölen[] = {5.2, 3, 5, 4.6};
        for (int s = 0; s < 4; ++s)
            liste->setColumnWidth(s, static_cast<int>(genişlik / bölen[s]));
    });
    YokSay([this] { MiktarTürüListesi->addItems(MiktarTürleriniOku()); });
    YokSay([this] { MalzemeListesiYükle(malzemeler_); });
    YokSay([] { YüklemeGösterFormu::Kapat(); });
    YokSay([this] {
        if (MiktarTürüListesi->count() > 0)
            MiktarTürüListesi->setCurrentIndex(0);
    });
    MalzemeListesi->clearSelection();
    KatalogOrtak::SatırıSeç(MalzemeListesi, -1);
    DüğmeleriAyarla();
}

Para MalzemeListesiOluşturFormu::MalzemeFiyatıGetir() {
    const QModelIndexList seçili = MalzemeListesi->selectionModel()->selectedIndexes();
    if (seçili.isEmpty())
        return Para::HamDeğerden(Para::Ölçek);
    SorguMetni = Sorgular::MalzemeFiyatı(malzemeler_->Ad(seçili.first()));
    if (!SorguÇalıştır())
        return Para();
    struct Bırak {
        ~Bırak() { DeyimiBırak(); }
    } bırak;
    if (!SatırGetir())
        return Para::HamDeğerden(Para::Ölçek);
    const QString düzeltilmiş = OndalıkAyracıDüzelt(SütunOku(1));
    // Rounded as the price is shown (half away from zero), then kept to four decimals.
    const std::optional<QString> sade = SayıMetniniSadeleştir(düzeltilmiş);
    const std::optional<QString> yuvarlanmış =
        sade ? OndalıkMetniBiçimle(*sade, OndalıkBasamakSayısı) : std::nullopt;
    const std::optional<Para> fiyat =
        yuvarlanmış ? Para::Metinden(*yuvarlanmış) : std::optional<Para>();
    if (!fiyat)
        throw ÇalışmaHatası::TürUyuşmazlığı();
    return *fiyat;
}

void MalzemeListesiOluşturFormu::MiktarTürünüHatırla() {
    QComboBox* kutu = MiktarTürüListesi;
    const QString tür = kutu->currentText().trimmed();
    const int n = kutu->count();
    const QString küçük = Küçült(tür);
    for (int i = 0; i < n; ++i)
        if (Küçült(kutu->itemText(i)) == küçük)
            return; // known already, whatever its letter case
    if (n > EnÇokTür)
        return;
    kutu->insertItem(0, tür);
    if (n < EnÇokTür) {
        Ortam::AyarYaz(Bölüm, TürAnahtarı(n + 1), tür);
    } else {
        // The eleventh type pushes out the one shown last; the ten are written again in the
        // order the box shows them.
        kutu->removeItem(kutu->count() - 1);
        for (int k = 0; k < kutu->count(); ++k)
            Ortam::AyarYaz(Bölüm, TürAnahtarı(k + 1), kutu->itemText(k));
    }
    kutu->setCurrentIndex(0);
}

void MalzemeListesiOluşturFormu::DüğmeleriAyarla() {
    const bool dolu = EklenecekMalzemeListesi->topLevelItemCount() > 0;
    ListedenÇıkarButonu->setEnabled(dolu);
    ListeyiTemizleButonu->setEnabled(dolu);
    ListeyiAktarButonu->setEnabled(dolu);
}

void MalzemeListesiOluşturFormu::AltDüğmeleriYerleştir() {
    QPushButton* const düğmeler[] = {ListedenÇıkarButonu, ListeyiTemizleButonu, ListeyiAktarButonu,
                                     İptalButonu};
    constexpr int Aralık = 4;
    const QRect liste = EklenecekMalzemeListesi->geometry();
    int gereken = -Aralık;
    for (const QPushButton* d : düğmeler)
        gereken += d->sizeHint().width() + Aralık;
    // A caption wider than the list makes the window (and the list) wider.
    if (gereken > liste.width()) {
        EklenecekMalzemeListesi->resize(gereken, liste.height());
        setFixedSize(width() + gereken - liste.width(), height());
    }
    const int genişlik = EklenecekMalzemeListesi->width();
    // The room left over is shared out, so that the row ends where the list ends.
    const int artan = genişlik - gereken;
    int x = liste.left();
    for (std::size_t i = 0; i < std::size(düğmeler); ++i) {
        QPushButton* d = düğmeler[i];
        const int pay = artan / 4 + (int(i) < artan % 4 ? 1 : 0);
        const int w = d->sizeHint().width() + pay;
        d->setGeometry(x, d->y(), w, d->height());
        x += w + Aralık;
    }
}

bool MalzemeListesiOluşturFormu::AktarımSığar(const QTreeWidgetItem* ek) {
    AnaFormArayüzü* ana = AnaFormArayüzü::Örnek();
    const std::optional<SeçiliÜrün> ürün = ana ? ana->GösterilenÜrün() : std::nullopt;
    if (!ürün)
        return true;
    if (!saklıSatırlar_)
        saklıSatırlar_ = TutarDenetimi::ÜrününSatırları(ürün->Grup, ürün->Ad);
    if (!saklıSatırlar_)
        return true; // reported; the transfer itself will meet the same fault
    QVector<QString> kullanılan;
    for (const KullanılanMalzemeSatırı& s : ana->KullanılanMalzemeler())
        kullanılan.append(s.Ad);
    QVector<TutarDenetimi::Giriş> girişler;
    const auto girişEkle = [&girişler](const QTreeWidgetItem* s) {
        girişler.append({s->text(AdSütunu), s->text(MiktarSütunu), s->text(FiyatSütunu)});
    };
    for (int i = 0; i < EklenecekMalzemeListesi->topLevelItemCount(); ++i)
        girişEkle(EklenecekMalzemeListesi->topLevelItem(i));
    if (ek)
        girişEkle(ek);
    return TutarDenetimi::AktarımSığar(*saklıSatırlar_, kullanılan, girişler);
}

void MalzemeListesiOluşturFormu::MalzemeBulKutusu_Change() {
    const QString aranan = Küçült(MalzemeBulKutusu->text());
    if (!aranan.isEmpty()) {
        for (int i = 0; i < malzemeler_->Sayı(); ++i) {
            if (Küçült(malzemeler_->Ad(i)).startsWith(aranan)) {
                KatalogOrtak::SatırıSeç(MalzemeListesi, i);
                MalzemeListesi->scrollTo(malzemeler_->index(i));
                return;
            }
        }
    }
    MalzemeListesi->clearSelection();
    KatalogOrtak::SatırıSeç(MalzemeListesi, -1);
}

void MalzemeListesiOluşturFormu::ListeyeEkleButonu_Click() {
    HataTuzağıyla([this] {
        const QModelIndexList seçili = MalzemeListesi->selectionModel()->selectedIndexes();
        if (seçili.isEmpty()) {
            Bilgi(710);
            MalzemeListesi->setFocus();
            return;
        }
        const QString malzeme = malzemeler_->Ad(seçili.first());
        const QString miktar = MalzemeMiktarıKutusu->text();
        if (miktar.isEmpty()) {
            Bilgi(820);
            MalzemeMiktarıKutusu->setFocus();
            return;
        }
        const QString tür = MiktarTürüListesi->currentText().trimmed();
        if (tür.isEmpty()) {
            Bilgi(830);
            MiktarTürüListesi->setFocus();
            return;
        }
        // The stored quantity text must come back whole when the product is loaded.
        if (miktar.size() + 1 + tür.size() > EnUzunOkunanDeğer) {
            MesajKutusunuOrtala();
            MesajKutusu(Dizgi(3160).arg(EnUzunOkunanDeğer), MesajSimgesi::Bilgi);
            MiktarTürüListesi->setFocus();
            return;
        }
        MiktarTürünüHatırla();

        const std::optional<double> sayı = SayıOku(miktar);
        if (!sayı || *sayı == 0) {
            Bilgi(840);
            MalzemeMiktarıKutusu->setFocus();
            return;
        }
        for (int i = 0; i < EklenecekMalzemeListesi->topLevelItemCount(); ++i) {
            if (EklenecekMalzemeListesi->topLevelItem(i)->text(AdSütunu) != malzeme)
                continue;
            if (MesajKutusu(Dizgi(850), MesajSimgesi::Soru, MesajDüğmeleri::EvetHayır,
                            MesajYanıtı::Evet) != MesajYanıtı::Evet)
                return;
            break;
        }

        const int n = OndalıkBasamakSayısı;
        // A stored price money cannot hold can be used in no product.
        std::optional<Para> fiyatDeğeri;
        try {
            fiyatDeğeri = MalzemeFiyatıGetir();
        } catch (const ÇalışmaHatası& hata) {
            if (hata.numara() != ÇalışmaHatası::Taşma().numara())
                throw;
        }
        if (!fiyatDeğeri) {
            Bilgi(3150);
            MalzemeListesi->setFocus();
            return;
        }
        const Para fiyat = *fiyatDeğeri;
        // An amount beyond what money can hold is refused like any other bad quantity: the
        // entry's own, and the one the main window works out from the texts written.
        std::optional<Para> tutar;
        try {
            if (const std::optional<Para> miktarDeğeri = Para::Metinden(miktar))
                tutar = *miktarDeğeri * fiyat;
        } catch (const ÇalışmaHatası&) {
        }
        auto satır = std::make_unique<QTreeWidgetItem>();
        satır->setText(MiktarSütunu, miktar + u' ' + tür);
        satır->setText(AdSütunu, malzeme);
        satır->setText(FiyatSütunu, SayıBiçimle(fiyat, n));
        const std::optional<QString> saklananFiyat =
            MaliyetKuralları::SaklananFiyatMetni(satır->text(FiyatSütunu));
        if (!tutar || !saklananFiyat ||
            !MaliyetKuralları::SatırTutarı(satır->text(MiktarSütunu), *saklananFiyat)) {
            Bilgi(845);
            MalzemeMiktarıKutusu->setFocus();
            return;
        }
        // Nor may the product's material total once the list is transferred.
        if (!AktarımSığar(satır.get())) {
            Bilgi(3130);
            MalzemeMiktarıKutusu->setFocus();
            return;
        }
        satır->setText(TutarSütunu, SayıBiçimle(*tutar, n));
        for (int s = 0; s < 4; ++s)
            satır->setTextAlignment(s, (s < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        EklenecekMalzemeListesi->addTopLevelItem(satır.release());
        // The list always has a selected entry while it holds entries.
        if (!EklenecekMalzemeListesi->currentItem())
            EklenecekMalzemeListesi->setCurrentItem(EklenecekMalzemeListesi->topLevelItem(0));
        if (!ListedenÇıkarButonu->isEnabled())
            DüğmeleriAyarla();
    });
}

void MalzemeListesiOluşturFormu::ListedenÇıkarButonu_Click() {
    YokSay([this] {
        QTreeWidget* liste = EklenecekMalzemeListesi;
        QTreeWidgetItem* satır = liste->currentItem();
        if (liste->topLevelItemCount() == 0 || !satır)
            return;
        MesajKutusunuOrtala();
        const QString soru =
            Dizgi(440) + u' ' + satır->text(MiktarSütunu) + u' ' + satır->text(AdSütunu);
        if (MesajKutusu(soru, MesajSimgesi::Soru, MesajDüğmeleri::EvetHayır, MesajYanıtı::Evet) ==
            MesajYanıtı::Evet)
            delete satır;
        if (liste->topLevelItemCount() > 0 && !liste->currentItem())
            liste->setCurrentItem(liste->topLevelItem(0));
    });
    DüğmeleriAyarla();
}

void MalzemeListesiOluşturFormu::ListeyiTemizleButonu_Click() {
    if (EklenecekMalzemeListesi->topLevelItemCount() == 0)
        return;
    EklenecekMalzemeListesi->clear();
    DüğmeleriAyarla();
}

void MalzemeListesiOluşturFormu::ListeyiAktarButonu_Click() {
    HataTuzağıyla([this] {
        QTreeWidget* liste = EklenecekMalzemeListesi;
        if (liste->topLevelItemCount() == 0)
            return;
        // The product's material total after the transfer must stay within the range of money
        // (an entry removed may have left an earlier, larger one to overwrite a row): nothing
        // is written and the window stays open with its entries.
        if (!AktarımSığar()) {
            Bilgi(3140);
            return;
        }
        const QDate gün = Ortam::Bugün();
        MesajKutusunuOrtala();
        if (MesajKutusu(Dizgi(860), MesajSimgesi::Soru, MesajDüğmeleri::EvetHayır,
                        MesajYanıtı::Evet) != MesajYanıtı::Evet) {
            reject();
            return;
        }
        AnaFormArayüzü* ana = AnaFormArayüzü::Örnek();
        const std::optional<SeçiliÜrün> ürün = ana ? ana->GösterilenÜrün() : std::nullopt;
        if (!ürün)
            return;
        // The materials the product uses, as the main window shows them.
        QSet<QString> kullanılan;
        for (const KullanılanMalzemeSatırı& s : ana->KullanılanMalzemeler())
            kullanılan.insert(s.Ad);

        {
            // Every entry or none: a statement that fails rolls the whole list back and leaves
            // the window open with its entries, so that nothing the user composed is lost.
            İşlem işlem;
            if (!işlem.Başladı())
                return;
            for (int i = 0; i < liste->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* satır = liste->topLevelItem(i);
                const QString malzeme = satır->text(AdSütunu);
                const QString miktar = satır->text(MiktarSütunu);
                const QString fiyat = satır->text(FiyatSütunu);
                SorguMetni = kullanılan.contains(malzeme)
                                 ? Sorgular::KullanılanMalzemeGüncelle(gün, ürün->Grup, ürün->Ad,
                                                                       malzeme, miktar, fiyat)
                                 : Sorgular::KullanılanMalzemeEkle(gün, ürün->Grup, ürün->Ad,
                                                                   malzeme, miktar, fiyat);
                if (!SorguÇalıştır())
                    return;
                DeyimiBırak();
            }
            if (!işlem.Onayla())
                return;
        }
        ana->MalzemeTablosuYükle();
        accept();
    });
}

void MalzemeListesiOluşturFormu::İptalButonu_Click() {
    reject();
}
