// The link label: sizing, the properties and their saved form, the mouse-move event and the
// click that opens the address.
#include "web_etiketi.h"

#include "program_bilgisi.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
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

} // namespace

WebEtiketi::WebEtiketi(QWidget* üst)
    : QWidget(üst), aktifRenk_(VarsayılanAktifRenk()), pasifRenk_(VarsayılanPasifRenk()),
      url_(VarsayılanUrl()) {
    setObjectName(QStringLiteral("WebEtiketi"));
    // The margin around the label is the control's own surface, not its container's: a move
    // over it is nobody's event, as over the label it is only this control's.
    setAttribute(Qt::WA_NoMousePropagation);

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

void WebEtiketi::Aç() const {
    // Only a well-formed web or mail address reaches the desktop; what it does with it (or
    // whether it can) is not reported.
    if (AdresAçılabilir(url_))
        QDesktopServices::openUrl(QUrl(url_, QUrl::StrictMode));
}
