// The frame, panel, logo, button and hover feedback of the about and feedback windows.
#include "yardim_penceresi.h"

#include "dizgi_tablosu.h"
#include "program_bilgisi.h"
#include "web_etiketi.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

// Builds a fixed-size dialog whose column of labels and links is filled through two factory
// methods, and turns mouse moves into hover feedback. A move over a link arrives through its
// MouseMove callback and lights that link; a move over the panel, caught by the event filter, or
// over the window's own surface returns every link in bağlantılar_ to its passive look. The
// constructor creates İçerik before the factories can use it, while OrtakYükleme later supplies
// the panel colour and the button text.
YardımPenceresi::YardımPenceresi(QWidget* sahip, const QString& ad)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(ad);
    setFont(BağlantıYazısı());
    // Without tracking, Qt reports moves only while a button is held, so leaving a link would not
    // clear its hover look.
    setMouseTracking(true);

    Çerçeve = new QGroupBox(this);
    Çerçeve->setObjectName(QStringLiteral("Çerçeve"));
    Altlık = new QWidget(Çerçeve);
    Altlık->setObjectName(QStringLiteral("Altlık"));
    Altlık->setFocusPolicy(Qt::StrongFocus);
    Altlık->setMouseTracking(true);
    Altlık->installEventFilter(this);

    SimgeKutusu = new QLabel(Altlık);
    SimgeKutusu->setObjectName(QStringLiteral("SimgeKutusu"));
    SimgeKutusu->setFixedSize(32, 32);
    SimgeKutusu->setPixmap(ProgramSimgesi().pixmap(QSize(32, 32)));

    İçerik = new QVBoxLayout;
    İçerik->setSpacing(4);
    auto* altlıkDüzeni = new QHBoxLayout(Altlık);
    altlıkDüzeni->setContentsMargins(8, 8, 12, 8);
    altlıkDüzeni->setSpacing(12);
    altlıkDüzeni->addWidget(SimgeKutusu, 0, Qt::AlignTop);
    altlıkDüzeni->addLayout(İçerik);
    auto* çerçeveDüzeni = new QVBoxLayout(Çerçeve);
    çerçeveDüzeni->setContentsMargins(3, 3, 3, 3);
    çerçeveDüzeni->addWidget(Altlık);

    TamamButonu = new QPushButton(this);
    TamamButonu->setObjectName(QStringLiteral("TamamButonu"));
    connect(TamamButonu, &QPushButton::clicked, this, &YardımPenceresi::TamamButonu_Click);
    // The Tamam button is the window's cancel button: Esc presses it.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc goes through click(), so it takes the same path as the mouse: clicked,
    // TamamButonu_Click, close().
    connect(esc, &QShortcut::activated, TamamButonu, &QPushButton::click);

    auto* düğmeler = new QHBoxLayout;
    düğmeler->addStretch();
    düğmeler->addWidget(TamamButonu);
    auto* düzen = new QVBoxLayout(this);
    düzen->addWidget(Çerçeve);
    düzen->addLayout(düğmeler);
    // Ties the dialog to its layout's size hint, so it follows labels and links added after this
    // constructor.
    düzen->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(Altlık, TamamButonu);
}

YardımPenceresi::~YardımPenceresi() = default;

QFont YardımPenceresi::BağlantıYazısı() {
    QFont yazı(QStringLiteral("Sans Serif"));
    // The hint guides the choice of a substitute where no family of that name is installed.
    yazı.setStyleHint(QFont::SansSerif);
    yazı.setPointSizeF(8.25);
    yazı.setWeight(QFont::Normal);
    return yazı;
}

QLabel* YardımPenceresi::EtiketYap(int sıra) {
    auto* etiket = new QLabel(Altlık);
    etiket->setObjectName(QStringLiteral("Etiket(%1)").arg(sıra));
    // Stops QLabel from guessing the format and reading angle brackets in a text as markup.
    etiket->setTextFormat(Qt::PlainText);
    İçerik->addWidget(etiket);
    return etiket;
}

WebEtiketi* YardımPenceresi::BağlantıYap(const QString& ad) {
    auto* bağlantı = new WebEtiketi(Altlık);
    bağlantı->setObjectName(ad);
    bağlantı->MouseMove = [this, bağlantı](qint16&, qint16&, float&, float&) {
        WebEtiketi_MouseMove(bağlantı);
    };
    // Left alignment keeps the link from stretching across the column, so a move beside it reaches
    // the panel and clears the hover look.
    İçerik->addWidget(bağlantı, 0, Qt::AlignLeft);
    bağlantılar_.append(bağlantı);
    return bağlantı;
}

void YardımPenceresi::OrtakYükleme() {
    QPalette renkler = Altlık->palette();
    renkler.setColor(QPalette::Window, palette().color(QPalette::Window));
    Altlık->setPalette(renkler);
    // The palette colour is painted only with auto-fill on; otherwise the frame's background would
    // show through.
    Altlık->setAutoFillBackground(true);
    TamamButonu->setText(Dizgi(505));
}

bool YardımPenceresi::event(QEvent* olay) {
    // The base class goes first, so the focus set by Form_Activate is not overridden by its own
    // activation handling.
    const bool sonuç = QDialog::event(olay);
    if (olay->type() == QEvent::WindowActivate)
        Form_Activate();
    return sonuç;
}

bool YardımPenceresi::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == Altlık && olay->type() == QEvent::MouseMove)
        Altlık_MouseMove();
    return QDialog::eventFilter(nesne, olay);
}

void YardımPenceresi::mouseMoveEvent(QMouseEvent* olay) {
    Form_MouseMove();
    QDialog::mouseMoveEvent(olay);
}

void YardımPenceresi::Form_Activate() {
    Altlık->setFocus(Qt::ActiveWindowFocusReason);
}

void YardımPenceresi::Form_MouseMove() {
    BağlantılarıPasifYap();
}

void YardımPenceresi::Altlık_MouseMove() {
    BağlantılarıPasifYap();
}

void YardımPenceresi::WebEtiketi_MouseMove(WebEtiketi* bağlantı) {
    if (bağlantı->RenkDeğiştir())
        bağlantı->ForeColorAyarla(bağlantı->AktifRenk());
    else
        bağlantı->FontUnderlineAyarla(true);
}

// Resets both looks whatever RenkDeğiştir says, so a link whose flag changed while it was lit is
// still cleared completely.
void YardımPenceresi::BağlantılarıPasifYap() {
    for (WebEtiketi* bağlantı : std::as_const(bağlantılar_)) {
        bağlantı->FontUnderlineAyarla(false);
        bağlantı->ForeColorAyarla(bağlantı->PasifRenk());
    }
}

void YardımPenceresi::TamamButonu_Click() {
    close();
}
