/*
 * Lists products under their groups and prints that list. The constructor only connects the print
 * button; the columns and rows arrive with Form_Load, and printing works from the rows the list
 * then holds, without another query.
 */
#include "urun_listesi_formu.h"

#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "liste_ciktilari.h"
#include "odbc_modulu.h"
#include "rapor_listesi.h"
#include "sorgular.h"
#include "yazdirma.h"

#include <QGroupBox>
#include <QPushButton>

using namespace DeğişkenModülü;

ÜrünListesiFormu::ÜrünListesiFormu(QWidget* sahip)
    : RaporPenceresi(sahip, QStringLiteral("ÜrünListesiFormu"), QStringLiteral("ÜrünListesi"),
                     QSize(460, 360)) {
    ÜrünListesi = liste_;
    connect(YazdırButonu, &QPushButton::clicked, this, &ÜrünListesiFormu::YazdırButonu_Click);
}

ÜrünListesiFormu::~ÜrünListesiFormu() = default;

void ÜrünListesiFormu::Form_Load() {
    setWindowTitle(Dizgi(1020));
    Çerçeve->setTitle(Dizgi(300));
    ÜrünListesi->SütunEkle(Dizgi(1030), 2, Qt::AlignLeft);
    ÜrünListesi->SütunEkle(Dizgi(414), 2.3, Qt::AlignLeft);

    // ÖncekiGrup outlives the window, so a group left from an earlier load could blank the first
    // row's name.
    ÖncekiGrup.clear();
    KataloğuYükle(Sorgular::ÜrünSayısı(), Sorgular::ÜrünListesi(),
                  [](std::vector<QString>& hücreler) {
                      // Groups A, A, B give the cells A, empty, B. Only the preceding row is
                      // compared, so rows of one group must arrive together or its name appears
                      // again.
                      OkunanGrup = SütunOku(1);
                      // A group's name stands on its first row only (exact comparison).
                      if (OkunanGrup != ÖncekiGrup) {
                          hücreler.push_back(OkunanGrup);
                          ÖncekiGrup = OkunanGrup;
                      } else {
                          hücreler.emplace_back();
                      }
                      hücreler.push_back(SütunOku(2));
                  });
}

void ÜrünListesiFormu::YazdırButonu_Click() {
    ÇıktıAl(YazdırButonu, [this](Yazıcı& yazıcı) {
        ÜrünListesiniYazdır(yazıcı, windowTitle(), ÜrünListesi->Satırlar());
    });
}
