/*
 * Fills a two-column list with the materials' names and unit prices and prints it. The constructor
 * leaves the list without columns or rows; whoever opens the window must call Form_Load, and once,
 * since it appends the columns. The base class's KataloğuYükle then runs the two queries and calls
 * the lambda for each row to turn it into texts.
 */
#include "malzeme_listesi_formu.h"

#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "liste_ciktilari.h"
#include "metin_yordamlari.h"
#include "odbc_modulu.h"
#include "rapor_listesi.h"
#include "sayi_bicimi.h"
#include "sorgular.h"
#include "yazdirma.h"

#include <QGroupBox>
#include <QPushButton>

MalzemeListesiFormu::MalzemeListesiFormu(QWidget* sahip)
    : RaporPenceresi(sahip, QStringLiteral("MalzemeListesiFormu"),
                     QStringLiteral("MalzemeListesi"), QSize(420, 360)) {
    MalzemeListesi = liste_;
    connect(YazdırButonu, &QPushButton::clicked, this, &MalzemeListesiFormu::YazdırButonu_Click);
}

MalzemeListesiFormu::~MalzemeListesiFormu() = default;

void MalzemeListesiFormu::Form_Load() {
    setWindowTitle(Dizgi(1010));
    Çerçeve->setTitle(Dizgi(610));
    MalzemeListesi->SütunEkle(Dizgi(414), 1.5, Qt::AlignLeft);
    // Widths from 420: 280 for the name and, rounded from 110.5, 111 for the price.
    MalzemeListesi->SütunEkle(Dizgi(416), 3.8, Qt::AlignRight);

    const int n = DeğişkenModülü::OndalıkBasamakSayısı;
    // The columns must exist by now: the rows are cut from one flat array by the column count.
    KataloğuYükle(Sorgular::MalzemeSayısı(), Sorgular::MalzemeFiyatListesi(),
                  [n](std::vector<QString>& hücreler) {
                      hücreler.push_back(SütunOku(1));
                      // The database may give the price back with a decimal point; a text that
                      // is no number is shown as it is.
                      QString fiyat = OndalıkAyracıDüzelt(SütunOku(2));
                      std::optional<QString> biçimli = OndalıkMetniBiçimle(fiyat, n);
                      hücreler.push_back(biçimli ? std::move(*biçimli) : std::move(fiyat));
                  });
}

void MalzemeListesiFormu::YazdırButonu_Click() {
    ÇıktıAl(YazdırButonu, [this](Yazıcı& yazıcı) {
        MalzemeListesiniYazdır(yazıcı, windowTitle(), MalzemeListesi->Satırlar());
    });
}
