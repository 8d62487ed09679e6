// The about window: its texts come from the program's version information and the maker's
// web-site address setting.
#include "hakkinda_formu.h"

#include "dizgi_tablosu.h"
#include "program_bilgisi.h"
#include "web_etiketi.h"

#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

namespace {

const QColor KoyuKırmızı(128, 64, 64);
const QColor KoyuMavi(0, 0, 192);

void RenkVer(QLabel* etiket, const QColor& renk) {
    QPalette renkler = etiket->palette();
    renkler.setColor(QPalette::WindowText, renk);
    etiket->setPalette(renkler);
}

// The link as the window defines it: only what differs from the link's defaults. Its caption
// and address, the maker's web-site address, are a setting and are set when the window loads.
WebEtiketi::KayıtlıBiçim BağlantınınTanımı() {
    return {
        {QStringLiteral("ForeColor"), KoyuMavi},
        {QStringLiteral("Font"), YardımPenceresi::BağlantıYazısı()},
        {QStringLiteral("AktifRenk"), KoyuMavi},
    };
}

} // namespace

HakkındaFormu::HakkındaFormu(QWidget* sahip)
    : YardımPenceresi(sahip, QStringLiteral("HakkındaFormu")) {
    for (int sıra = 0; sıra < 4; ++sıra)
        Etiket[static_cast<std::size_t>(sıra)] = EtiketYap(sıra);
    QFont başlık = Etiket[0]->font();
    başlık.setBold(true);
    başlık.setPointSizeF(başlık.pointSizeF() + 2);
    Etiket[0]->setFont(başlık);
    RenkVer(Etiket[0], KoyuKırmızı);
    RenkVer(Etiket[3], KoyuKırmızı);

    Bağlantı = BağlantıYap(QStringLiteral("WebEtiketi"));
    Bağlantı->ÖzellikleriOku(BağlantınınTanımı());
    İçerik->addStretch();

    Form_Load();
}

HakkındaFormu::~HakkındaFormu() = default;

void HakkındaFormu::Form_Load() {
    OrtakYükleme();
    setWindowTitle(Dizgi(1000));
    const ProgramSürümBilgisi bilgi = SürümBilgisi();
    Etiket[0]->setText(bilgi.Başlık);
    Etiket[1]->setText(SürümSatırı(bilgi.Ana, bilgi.Ara, bilgi.Düzeltme));
    Etiket[2]->setText(bilgi.YasalHaklar);
    Etiket[3]->setText(QStringLiteral(ORVENDA_MAKER));
    const QString site = YapımcıWebAdresi();
    Bağlantı->CaptionAyarla(site);
    Bağlantı->UrlAyarla(site);
}
