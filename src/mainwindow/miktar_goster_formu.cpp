// The cost amounts window: filled once from the main window's texts before it is shown,
// never updated while open.
#include "miktar_goster_formu.h"

#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "maliyet_kurallari.h"
#include "sayi_bicimi.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// The amount of one percentage as the window shows it; empty when it cannot be computed.
QString Tutar(const QString& malzemeToplamı, const QString& yüzde) {
    const std::optional<double> tutar = MaliyetKuralları::MiktarGösterTutarı(malzemeToplamı, yüzde);
    return tutar ? SayıBiçimle(*tutar, DeğişkenModülü::OndalıkBasamakSayısı) : QString();
}

} // namespace

// Builds the widgets with empty boxes; Doldur supplies the texts afterwards. The order counts: the
// panel comes before the boxes that are its children, and the boxes before the row table that
// stores their pointers. Parent widgets own their children, so the destructor deletes nothing by
// hand.
MiktarGösterFormu::MiktarGösterFormu(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("MiktarGösterFormu"));
    setWindowTitle(Dizgi(2730));

    Çerçeve = new QGroupBox(Dizgi(2740), this);
    Çerçeve->setObjectName(QStringLiteral("Çerçeve"));

    // The panel is disabled so that the boxes can be neither focused nor edited; it keeps
    // the window's background and its texts stay as legible as in an enabled window.
    Altlik = new QWidget(Çerçeve);
    Altlik->setObjectName(QStringLiteral("Altlik"));
    Altlik->setAutoFillBackground(true);
    QPalette palet = Altlik->palette();
    // The disabled colour group gets the active brushes for these four roles. The boxes and labels
    // inherit the panel's palette, so being disabled does not grey them.
    for (QPalette::ColorRole rol :
         {QPalette::WindowText, QPalette::Text, QPalette::Base, QPalette::Window})
        palet.setBrush(QPalette::Disabled, rol, palet.brush(QPalette::Active, rol));
    Altlik->setPalette(palet);
    // Boxes and labels created later as children of the panel start out disabled too, so this
    // single call covers them.
    Altlik->setEnabled(false);

    auto kutu = [this](const char16_t* ad) {
        auto* k = new QLineEdit(Altlik);
        k->setObjectName(QString::fromUtf16(ad));
        k->setReadOnly(true);
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        k->setMinimumWidth(130);
        return k;
    };
    MalzemeMaliyetiKutusu = kutu(u"MalzemeMaliyetiKutusu");
    İşçilikMaliyetiKutusu = kutu(u"İşçilikMaliyetiKutusu");
    KarMaliyetiKutusu = kutu(u"KarMaliyetiKutusu");
    VadeMaliyetiKutusu = kutu(u"VadeMaliyetiKutusu");
    DiğerMaliyetKutusu = kutu(u"DiğerMaliyetKutusu");
    ToplamMaliyetKutusu = kutu(u"ToplamMaliyetKutusu");
    QFont kalın = ToplamMaliyetKutusu->font();
    kalın.setBold(true);
    ToplamMaliyetKutusu->setFont(kalın);

    // Rows from top to bottom: label number, caption, box.
    struct Satır {
        int etiket;
        const char16_t* başlık;
        QLineEdit* kutu;
    };
    // The array order is the order on screen, while the number is the place in Etiket, and the two
    // differ in the middle: the profit label stands in grid row 2 but is Etiket[3], the deferred
    // one in grid row 3 but is Etiket[2].
    const Satır satırlar[] = {
        {0, u"Malzeme Maliyeti:", MalzemeMaliyetiKutusu},
        {1, u"Işçilik Miktarı:", İşçilikMaliyetiKutusu},
        {3, u"Kâr Miktarı:", KarMaliyetiKutusu},
        {2, u"Vade Miktarı:", VadeMaliyetiKutusu},
        {4, u"Diğer Miktarı:", DiğerMaliyetKutusu},
        {5, u"Toplam Maliyet:", ToplamMaliyetKutusu},
    };
    auto* ızgara = new QGridLayout(Altlik);
    int sıra = 0;
    for (const Satır& s : satırlar) {
        auto* etiket = new QLabel(QString::fromUtf16(s.başlık), Altlik);
        etiket->setObjectName(QStringLiteral("Etiket(%1)").arg(s.etiket));
        etiket->setBuddy(s.kutu);
        // The numbers must stay distinct and within 0 to 5, because Etiket has six places and
        // operator[] does not check its index.
        Etiket[static_cast<std::size_t>(s.etiket)] = etiket;
        ızgara->addWidget(etiket, sıra, 0);
        ızgara->addWidget(s.kutu, sıra, 1);
        ++sıra;
    }
    auto* çerçeveDüzeni = new QVBoxLayout(Çerçeve);
    çerçeveDüzeni->addWidget(Altlik);

    KapatDüğmesi = new QPushButton(Dizgi(510), this);
    KapatDüğmesi->setObjectName(QStringLiteral("KapatDüğmesi"));
    connect(KapatDüğmesi, &QPushButton::clicked, this, &MiktarGösterFormu::KapatDüğmesi_Click);
    // Esc presses the close button.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Going through click() gives the key the same path as the mouse: clicked, then
    // KapatDüğmesi_Click, then close().
    connect(esc, &QShortcut::activated, KapatDüğmesi, &QPushButton::click);

    auto* düğmeler = new QHBoxLayout;
    düğmeler->addStretch();
    düğmeler->addWidget(KapatDüğmesi);
    auto* düzen = new QVBoxLayout(this);
    düzen->addWidget(Çerçeve);
    düzen->addLayout(düğmeler);
    düzen->setSizeConstraint(QLayout::SetFixedSize);
}

MiktarGösterFormu::~MiktarGösterFormu() = default;

void MiktarGösterFormu::Göster(QWidget* sahip, const QString& malzemeToplamı,
                               const std::array<QString, 4>& yüzdeler,
                               const QString& toplamMaliyet) {
    auto* form = new MiktarGösterFormu(sahip);
    // Because of this attribute exec() deletes the form on its way out, so the pointer must not be
    // used after that call.
    form->setAttribute(Qt::WA_DeleteOnClose);
    // Filling has to come before exec(), which does not return until the window is closed.
    form->Doldur(malzemeToplamı, yüzdeler, toplamMaliyet);
    form->exec(); // a dialog with an owner opens centred over it
}

void MiktarGösterFormu::Doldur(const QString& malzemeToplamı,
                               const std::array<QString, 4>& yüzdeler,
                               const QString& toplamMaliyet) {
    // The material cost and the total are shown exactly as received; the four boxes between them
    // are worked out from the material cost text and a percentage.
    MalzemeMaliyetiKutusu->setText(malzemeToplamı);
    İşçilikMaliyetiKutusu->setText(Tutar(malzemeToplamı, yüzdeler[0]));
    KarMaliyetiKutusu->setText(Tutar(malzemeToplamı, yüzdeler[1]));
    // The array runs labour, profit, other, deferred, but on screen deferred stands above other.
    // So index 3 belongs here and index 2 to the next box; indexes in running order would swap the
    // two amounts.
    VadeMaliyetiKutusu->setText(Tutar(malzemeToplamı, yüzdeler[3]));
    DiğerMaliyetKutusu->setText(Tutar(malzemeToplamı, yüzdeler[2]));
    ToplamMaliyetKutusu->setText(toplamMaliyet);
}

void MiktarGösterFormu::KapatDüğmesi_Click() {
    close();
}
