#include "rapor_penceresi.h"

#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "odbc_modulu.h"
#include "rapor_listesi.h"
#include "yukleme_goster_formu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

#include <sql.h>

using namespace DeğişkenModülü;

namespace {

// The bar follows the rows in steps of a hundredth of its range: redrawing it for every row
// would cost more than reading the row.
constexpr int ÇubukAdımları = 100;

QProgressBar* İlerlemeÇubuğu() {
    return YüklemeGösterFormu::Örnek()->İlerlemeÇubuğu;
}

} // namespace

RaporPenceresi::RaporPenceresi(QWidget* sahip, const QString& ad, const QString& listeAdı,
                               QSize listeBoyu)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(ad);

    Çerçeve = new QGroupBox(this);
    Çerçeve->setObjectName(QStringLiteral("Çerçeve"));
    liste_ = new RaporListesi(Çerçeve);
    liste_->setObjectName(listeAdı);
    liste_->setFixedSize(listeBoyu);
    auto* çerçeveDüzeni = new QVBoxLayout(Çerçeve);
    çerçeveDüzeni->addWidget(liste_);

    YazdırButonu = new QPushButton(this);
    YazdırButonu->setObjectName(QStringLiteral("YazdırButonu"));
    KapatButonu = new QPushButton(this);
    KapatButonu->setObjectName(QStringLiteral("KapatButonu"));
    YazdırButonu->setText(Dizgi(335));
    KapatButonu->setText(Dizgi(510));
    // The close button is the cancel button: Esc (QDialog's own) and the button both reject.
    connect(KapatButonu, &QPushButton::clicked, this, &QDialog::reject);

    düğmeler_ = new QHBoxLayout;
    düğmeler_->addStretch(1);
    düğmeler_->addWidget(YazdırButonu);
    düğmeler_->addWidget(KapatButonu);

    auto* düzen = new QVBoxLayout(this);
    düzen->addWidget(Çerçeve);
    düzen->addLayout(düğmeler_);
    düzen->setSizeConstraint(QLayout::SetFixedSize);
}

RaporPenceresi::~RaporPenceresi() = default;

QString RaporPenceresi::ÇerçeveBaşlığı() const {
    // "&&" stands for a literal "&"; a single "&" marks the mnemonic.
    QString başlık = Çerçeve->title();
    başlık.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    başlık.remove(u'&');
    başlık.replace(u'\x01', u'&');
    return başlık;
}

QPushButton* RaporPenceresi::DüğmeEkle(const QString& ad) {
    auto* düğme = new QPushButton(this);
    düğme->setObjectName(ad);
    düğmeler_->insertWidget(düğmeler_->indexOf(YazdırButonu), düğme);
    return düğme;
}

void RaporPenceresi::DurumuGüncelle() {
    const bool satırVar = liste_->SatırSayısı() > 0;
    Çerçeve->setEnabled(satırVar);
    YazdırButonu->setEnabled(satırVar);
}

void RaporPenceresi::KataloğuYükle(
    const QString& sayımSorgusu, const QString& listeSorgusu,
    const std::function<void(std::vector<QString>& hücreler)>& satırOku) {
    AdımıAtlayarak([&] {
        SorguMetni = sayımSorgusu;
        İlerlemeÇubuğu()->setMaximum(KayıtSayısıAl());
    });
    Sayaç = 0;

    std::vector<QString> hücreler;
    bool tamamı = false;
    AdımıAtlayarak([&] {
        Deyim deyim(listeSorgusu);
        if (!deyim.Çalıştı())
            return;
        QProgressBar* çubuk = İlerlemeÇubuğu();
        // The count gives the room the rows need (a few texts a row); a wrong count only costs
        // a reallocation.
        hücreler.reserve(static_cast<std::size_t>(çubuk->maximum()) *
                         static_cast<std::size_t>(liste_->SütunSayısı()));
        const int adım = std::max(1, çubuk->maximum() / ÇubukAdımları);
        int okunan = 0;
        while (deyim.SatırGetir()) {
            EklenenSatır = okunan;
            satırOku(hücreler);
            ++okunan;
            // Sayaç is 16 bits wide: a row past 32 767 is still read, only no longer counted.
            if (Sayaç < std::numeric_limits<qint16>::max())
                ++Sayaç;
            if (okunan % adım == 0)
                çubuk->setValue(Sayaç);
        }
        // Anything but the end of the rows is a fetch that failed (and has been reported).
        tamamı = SonuçKodu == SQL_NO_DATA;
        çubuk->setValue(Sayaç);
    });
    EklenenSatır = -1;
    if (tamamı)
        liste_->SatırlarıKoy(std::move(hücreler));

    YüklemeGösterFormu::Kapat();
    DurumuGüncelle();
}
