// The feedback window: its texts from the string table, its links' addresses from the maker's
// settings.
#include "hata_bildirme_formu.h"

#include "dizgi_tablosu.h"
#include "program_bilgisi.h"
#include "web_etiketi.h"

#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

namespace {

constexpr int PikselBaşınaTwip = 15;
constexpr int MetinGenişliğiTwip = 2985;

const QColor KoyuMavi(0, 0, 192);
const QColor TuruncuKırmızı(192, 64, 0);

// A link as the window defines it: only what differs from the link's defaults. The addresses
// come from the maker's settings and are set when the window loads.
WebEtiketi::KayıtlıBiçim BağlantınınTanımı(int başlık) {
    return {
        {QStringLiteral("Caption"), Dizgi(başlık)},
        {QStringLiteral("ForeColor"), KoyuMavi},
        {QStringLiteral("Font"), YardımPenceresi::BağlantıYazısı()},
        {QStringLiteral("AktifRenk"), KoyuMavi},
        {QStringLiteral("PasifRenk"), TuruncuKırmızı},
        {QStringLiteral("RenkDeğiştir"), true},
    };
}

} // namespace

HataBildirmeFormu::HataBildirmeFormu(QWidget* sahip)
    : YardımPenceresi(sahip, QStringLiteral("HataBildirmeFormu")) {
    Etiket[0] = EtiketYap(0);
    QFont başlık = Etiket[0]->font();
    başlık.setUnderline(true);
    başlık.setBold(true);
    Etiket[0]->setFont(başlık);
    QPalette renkler = Etiket[0]->palette();
    renkler.setColor(QPalette::WindowText, TuruncuKırmızı);
    Etiket[0]->setPalette(renkler);

    Etiket[1] = EtiketYap(1);
    Etiket[1]->setWordWrap(true);
    Etiket[1]->setFixedWidth(MetinGenişliğiTwip / PikselBaşınaTwip);

    // The two links touch, so that the mouse can pass from one straight to the other.
    İçerik->setSpacing(0);
    İçerik->addSpacing(6);
    for (int sıra = 0; sıra < 2; ++sıra) {
        WebEtiketi* bağlantı = BağlantıYap(QStringLiteral("WebEtiketi(%1)").arg(sıra));
        bağlantı->ÖzellikleriOku(BağlantınınTanımı(sıra == 0 ? 2030 : 2040));
        Bağlantı[static_cast<std::size_t>(sıra)] = bağlantı;
    }
    İçerik->insertSpacing(1, 6); // between the heading and the request
    İçerik->addStretch();

    Form_Load();
}

HataBildirmeFormu::~HataBildirmeFormu() = default;

void HataBildirmeFormu::Form_Load() {
    OrtakYükleme();
    setWindowTitle(Dizgi(955));
    Etiket[0]->setText(Dizgi(960));
    Etiket[1]->setText(Dizgi(970));
    Bağlantı[0]->UrlAyarla(MesajSayfasıAdresi());
    Bağlantı[1]->UrlAyarla(DestekPostasıUrl());
}
