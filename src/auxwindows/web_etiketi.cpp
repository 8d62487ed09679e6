// The link label: sizing, the properties and their saved form, the mouse-move event and the
// click that opens the address.
#include "web_etiketi.h"

#include "program_bilgisi.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QUrl>

namespace {

// Sizes are kept in twips, 15 to the pixel; the label sits 30 twips inside every edge.
constexpr int PikselBaşınaTwip = 15;
constexpr int KenarPayıTwip = 30;
constexpr int KenarPayı = KenarPayıTwip / PikselBaşınaTwip;

const QString AdCaption = QStringLiteral("Caption");
const QString AdFontUnderline = QStringLiteral("FontUnderline");
const QString AdForeColor = QStringLiteral("ForeColor");
const QString AdFont = QStringLiteral("Font");
const QString AdAktifRenk = QStringLiteral("AktifRenk");
const QString AdPasifRenk = QStringLiteral("PasifRenk");
const QString AdRenkDeğiştir = QStringLiteral("RenkDeğiştir");
const QString AdUrl = QStringLiteral("Url");

// The saved value named `ad`, when it is there and of the right kind.
QVariant Değer(const WebEtiketi::KayıtlıBiçim& biçim, const QString& ad, QMetaType::Type tür) {
    for (const auto& [isim, değer] : biçim) {
        if (isim == ad)
            return değer.typeId() == tür ? değer : QVariant();
    }
    return {};
}

qint16 Düğmeler(Qt::MouseButtons düğmeler) {
    qint16 sonuç = 0;
    if (düğmeler & Qt::LeftButton)
        sonuç |= 1;
    if (düğmeler & Qt::RightButton)
        sonuç |= 2;
    if (düğmeler & Qt::MiddleButton)
        sonuç |= 4;
    return sonuç;
}

qint16 Tuşlar(Qt::KeyboardModifiers tuşlar) {
    qint16 sonuç = 0;
    if (tuşlar & Qt::ShiftModifier)
        sonuç |= 1;
    if (tuşlar & Qt::ControlModifier)
        sonuç |= 2;
    if (tuşlar & Qt::AltModifier)
        sonuç |= 4;
    return sonuç;
}

// What a screen reader sees of a link: a control of the link role named by its caption, whose
// default action (press) opens the address. Its label is part of it, not a child of its own.
class BağlantıArayüzü final : public QAccessibleWidget {
public:
    explicit BağlantıArayüzü(WebEtiketi* bağlantı)
        : QAccessibleWidget(bağlantı, QAccessible::Link) {}

    QString text(QAccessible::Text tür) const override {
        const QString metin = QAccessibleWidget::text(tür);
        if (!metin.isEmpty())
            return metin;
        if (tür == QAccessible::Name)
            return Bağlantı()->Caption();
        if (tür == QAccessible::Value)
            return Bağlantı()->Url();
        return {};
    }
    QAccessible::State state() const override {
        QAccessible::State durum = QAccessibleWidget::state();
        durum.linked = true;
        return durum;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& eylem) override {
        if (eylem == pressAction())
            Bağlantı()->Aç();
        else
            QAccessibleWidget::doAction(eylem);
    }
    QStringList keyBindingsForAction(const QString& eylem) const override {
        if (eylem == pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(eylem);
    }

private:
    WebEtiketi* Bağlantı() const { return static_cast<WebEtiketi*>(widget()); }
};

// The control has no meta-object of its own: it is known by its C++ type.
QAccessibleInterface* BağlantıFabrikası(const QString& sınıf, QObject* nesne) {
    if (sınıf != QLatin1String("QWidget"))
        return nullptr;
    auto* bağlantı = dynamic_cast<WebEtiketi*>(nesne);
    return bağlantı ? new BağlantıArayüzü(bağlantı) : nullptr;
}

} // namespace

WebEtiketi::WebEtiketi(QWidget* üst)
    : QWidget(üst), aktifRenk_(VarsayılanAktifRenk()), pasifRenk_(VarsayılanPasifRenk()),
      url_(VarsayılanUrl()) {
    setObjectName(QStringLiteral("WebEtiketi"));
    // The margin around the label is the control's own surface, not its container's: a move
    // over it is nobody's event, as over the label it is only this control's.
    setAttribute(Qt::WA_NoMousePropagation);
    // Reached by Tab (a click opens the link, it does not take the focus).
    setFocusPolicy(Qt::TabFocus);
    // Installed after the application's own, so asked first.
    static const bool arayüzKuruldu = [] {
        QAccessible::installFactory(&BağlantıFabrikası);
        return true;
    }();
    Q_UNUSED(arayüzKuruldu);

    Etiket = new QLabel(VarsayılanCaption(), this);
    Etiket->setObjectName(QStringLiteral("Etiket"));
    Etiket->setCursor(Qt::PointingHandCursor);
    Etiket->setMouseTracking(true);
    Etiket->setTextFormat(Qt::PlainText);
    Etiket->installEventFilter(this);
    QPalette renkler = Etiket->palette();
    renkler.setColor(QPalette::WindowText, VarsayılanForeColor());
    Etiket->setPalette(renkler);
    Boyutlandır();
}

WebEtiketi::~WebEtiketi() = default;

// --- Properties ---------------------------------------------------------------------------

QString WebEtiketi::Caption() const {
    return Etiket->text();
}

void WebEtiketi::CaptionAyarla(const QString& metin) {
    Etiket->setText(metin);
    Boyutlandır();
    Değişti(AdCaption);
}

bool WebEtiketi::FontUnderline() const {
    return Etiket->font().underline();
}

void WebEtiketi::FontUnderlineAyarla(bool altıÇizili) {
    QFont yazı = Etiket->font();
    yazı.setUnderline(altıÇizili);
    Etiket->setFont(yazı);
    Değişti(AdFontUnderline);
}

QColor WebEtiketi::ForeColor() const {
    return Etiket->palette().color(QPalette::WindowText);
}

void WebEtiketi::ForeColorAyarla(const QColor& renk) {
    QPalette renkler = Etiket->palette();
    renkler.setColor(QPalette::WindowText, renk);
    Etiket->setPalette(renkler);
    Değişti(AdForeColor);
}

QFont WebEtiketi::Font() const {
    return Etiket->font();
}

void WebEtiketi::FontAyarla(const QFont& yazı) {
    Etiket->setFont(yazı);
    // The control follows its text, so that a larger font never cuts the caption.
    Boyutlandır();
    Değişti(AdFont);
}

QColor WebEtiketi::AktifRenk() const {
    return aktifRenk_;
}

void WebEtiketi::AktifRenkAyarla(const QColor& renk) {
    aktifRenk_ = renk;
    QPalette renkler = Etiket->palette();
    renkler.setColor(QPalette::WindowText, renk);
    Etiket->setPalette(renkler);
    Değişti(AdAktifRenk);
}

QColor WebEtiketi::PasifRenk() const {
    return pasifRenk_;
}

void WebEtiketi::PasifRenkAyarla(const QColor& renk) {
    pasifRenk_ = renk;
    Değişti(AdPasifRenk);
}

bool WebEtiketi::RenkDeğiştir() const {
    return renkDeğiştir_;
}

void WebEtiketi::RenkDeğiştirAyarla(bool değiştir) {
    renkDeğiştir_ = değiştir;
    Değişti(AdRenkDeğiştir);
}

QString WebEtiketi::Url() const {
    return url_;
}

void WebEtiketi::UrlAyarla(const QString& adres) {
    url_ = adres;
    Değişti(AdUrl);
}

void WebEtiketi::Değişti(const QString& ad) {
    if (PropertyChanged)
        PropertyChanged(ad);
}

// --- Defaults and the saved form --------------------------------------------------------------

QString WebEtiketi::VarsayılanCaption() {
    return QStringLiteral("...");
}

QColor WebEtiketi::VarsayılanForeColor() const {
    return palette().color(QPalette::ButtonText);
}

QFont WebEtiketi::VarsayılanFont() const {
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

QColor WebEtiketi::VarsayılanAktifRenk() {
    return QColor(0, 0, 255);
}

QColor WebEtiketi::VarsayılanPasifRenk() {
    return QColor(128, 64, 64);
}

QString WebEtiketi::VarsayılanUrl() {
    return YapımcıWebAdresi();
}

QStringList WebEtiketi::ÖzellikAdları() {
    return {AdCaption,   AdFontUnderline, AdForeColor,    AdFont,
            AdAktifRenk, AdPasifRenk,     AdRenkDeğiştir, AdUrl};
}

WebEtiketi::KayıtlıBiçim WebEtiketi::ÖzellikleriYaz() const {
    KayıtlıBiçim biçim;
    auto yaz = [&biçim](const QString& ad, const QVariant& değer, bool varsayılanMı) {
        if (!varsayılanMı)
            biçim.append({ad, değer});
    };
    yaz(AdCaption, Caption(), Caption() == VarsayılanCaption());
    yaz(AdFontUnderline, FontUnderline(), !FontUnderline());
    yaz(AdForeColor, ForeColor(), ForeColor() == VarsayılanForeColor());
    yaz(AdFont, Font(), Font() == VarsayılanFont());
    yaz(AdAktifRenk, AktifRenk(), AktifRenk() == VarsayılanAktifRenk());
    yaz(AdPasifRenk, PasifRenk(), PasifRenk() == VarsayılanPasifRenk());
    yaz(AdRenkDeğiştir, RenkDeğiştir(), !RenkDeğiştir());
    yaz(AdUrl, Url(), Url() == VarsayılanUrl());
    return biçim;
}

void WebEtiketi::ÖzellikleriOku(const KayıtlıBiçim& biçim) {
    auto oku = [&biçim](const QString& ad, QMetaType::Type tür, const QVariant& varsayılan) {
        const QVariant değer = Değer(biçim, ad, tür);
        return değer.isValid() ? değer : varsayılan;
    };
    CaptionAyarla(oku(AdCaption, QMetaType::QString, VarsayılanCaption()).toString());
    FontUnderlineAyarla(oku(AdFontUnderline, QMetaType::Bool, false).toBool());
    ForeColorAyarla(oku(AdForeColor, QMetaType::QColor, VarsayılanForeColor()).value<QColor>());
    FontAyarla(oku(AdFont, QMetaType::QFont, VarsayılanFont()).value<QFont>());
    AktifRenkAyarla(oku(AdAktifRenk, QMetaType::QColor, VarsayılanAktifRenk()).value<QColor>());
    PasifRenkAyarla(oku(AdPasifRenk, QMetaType::QColor, VarsayılanPasifRenk()).value<QColor>());
    RenkDeğiştirAyarla(oku(AdRenkDeğiştir, QMetaType::Bool, false).toBool());
    UrlAyarla(oku(AdUrl, QMetaType::QString, VarsayılanUrl()).toString());
}

// --- Sizing, events, opening ------------------------------------------------------------------

void WebEtiketi::Boyutlandır() {
    if (boyutlanıyor_)
        return;
    boyutlanıyor_ = true;
    Etiket->adjustSize();
    Etiket->move(KenarPayı, KenarPayı);
    setFixedSize(Etiket->size() + QSize(2 * KenarPayı, 2 * KenarPayı));
    boyutlanıyor_ = false;
}

void WebEtiketi::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    Boyutlandır();
}

bool WebEtiketi::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne != Etiket)
        return QWidget::eventFilter(nesne, olay);
    switch (olay->type()) {
    case QEvent::MouseMove: {
        const auto* fare = static_cast<QMouseEvent*>(olay);
        qint16 düğme = Düğmeler(fare->buttons());
        qint16 tuş = Tuşlar(fare->modifiers());
        auto x = static_cast<float>(fare->position().x() * PikselBaşınaTwip);
        auto y = static_cast<float>(fare->position().y() * PikselBaşınaTwip);
        if (MouseMove)
            MouseMove(düğme, tuş, x, y);
        return true;
    }
    case QEvent::MouseButtonPress:
        basılı_ = static_cast<QMouseEvent*>(olay)->button() == Qt::LeftButton;
        return true;
    case QEvent::MouseButtonDblClick: // the second press of a double click opens nothing more
        basılı_ = false;
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* fare = static_cast<QMouseEvent*>(olay);
        const bool tıklandı = basılı_ && fare->button() == Qt::LeftButton &&
                              Etiket->rect().contains(fare->position().toPoint());
        basılı_ = false;
        if (tıklandı)
            Aç();
        return true;
    }
    default:
        return QWidget::eventFilter(nesne, olay);
    }
}

void WebEtiketi::keyPressEvent(QKeyEvent* olay) {
    const bool açar = olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter ||
                      olay->key() == Qt::Key_Space;
    if (!açar || (olay->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(olay);
        return;
    }
    // Taken here, so that Enter never reaches the dialog's default button as well.
    olay->accept();
    if (!olay->isAutoRepeat())
        Aç();
}

// The focus is shown by the style's focus frame in the margin around the text; the text keeps
// its colours and underline, which the hover feedback owns.
void WebEtiketi::paintEvent(QPaintEvent* olay) {
    QWidget::paintEvent(olay);
    if (!hasFocus())
        return;
    QStylePainter boya(this);
    QStyleOptionFocusRect seçenek;
    seçenek.initFrom(this);
    seçenek.rect = Etiket->geometry().adjusted(-KenarPayı, -KenarPayı, KenarPayı, KenarPayı) &
                   rect();
    seçenek.backgroundColor = palette().color(QPalette::Window);
    boya.drawPrimitive(QStyle::PE_FrameFocusRect, seçenek);
}

void WebEtiketi::focusInEvent(QFocusEvent* olay) {
    QWidget::focusInEvent(olay);
    update();
}

void WebEtiketi::focusOutEvent(QFocusEvent* olay) {
    QWidget::focusOutEvent(olay);
    update();
}

void WebEtiketi::Aç() const {
    // Only a well-formed web or mail address reaches the desktop; what it does with it (or
    // whether it can) is not reported.
    if (AdresAçılabilir(url_))
        QDesktopServices::openUrl(QUrl(url_, QUrl::StrictMode));
}
