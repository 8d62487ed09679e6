// The about and feedback windows, driven as a person does: what they show, the hover look of
// their links after every move of the mouse, what a click opens, the focus on activation, and
// Tamam and Esc.
#include "adres_kaydedici.h"
#include "dizgi_tablosu.h"
#include "hakkinda_formu.h"
#include "hata_bildirme_formu.h"
#include "ortam.h"
#include "web_etiketi.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// The blue every link has when its window opens, and again under the pointer when its RenkDeğiştir
// is on.
const QColor KoyuMavi(0, 0, 192);
// The link colour at rest in the about window, also used there for the title and the maker's name.
const QColor KoyuKırmızı(128, 64, 64);
// The link colour at rest in the feedback window, also used for its heading.
const QColor TuruncuKırmızı(192, 64, 0);

// These three addresses hold only while kurulum.ini is absent, which init() sees to before each
// test; kurulumAyarlari writes the file and brings its own expected addresses.
const QString Site = QStringLiteral("https://www.belsora.example");
const QString MesajSayfası =
    QStringLiteral("https://www.belsora.example/asp/mesaj/mesaj.asp?ProgramAdi=Orvenda");
const QString Posta = QStringLiteral("mailto:destek@belsora.example");

// Picks the window a data row is about, so that one test body serves both.
enum class Pencere { Hakkında, HataBildirme };

// The caller owns the window through the returned pointer. When an owner is passed as well, the
// pointer has to be destroyed before that owner, or the Qt parent would delete the same window a
// second time.
std::unique_ptr<YardımPenceresi> Yap(Pencere tür, QWidget* sahip = nullptr) {
    if (tür == Pencere::Hakkında)
        return std::make_unique<HakkındaFormu>(sahip);
    return std::make_unique<HataBildirmeFormu>(sahip);
}

// Looks a link up by its object name, "WebEtiketi" in the about window and "WebEtiketi(0)" or
// "WebEtiketi(1)" in the feedback window. The result is null for an unknown name.
WebEtiketi* Bağlantı(const YardımPenceresi& pencere, const QString& ad) {
    for (WebEtiketi* bağlantı : pencere.Bağlantılar())
        if (bağlantı->objectName() == ad)
            return bağlantı;
    return nullptr;
}

// Where the mouse goes: a link's text, the panel, a label of the panel or the window's
// background (beside the Tamam button, outside the frame).
QPoint Nokta(YardımPenceresi& pencere, const QString& hedef) {
    // Just inside the panel's bottom right corner, away from the logo at its top left: in a panel
    // 200 pixels wide x is 197, and the last pixel is 199.
    if (hedef == u"panel")
        return pencere.Altlık->mapTo(&pencere, QPoint(pencere.Altlık->width() - 3,
                                                      pencere.Altlık->height() - 3));
    // The bottom left corner lies below the frame, and Tamam is at the right, so only the window
    // itself is under this point.
    if (hedef == u"background")
        return QPoint(4, pencere.height() - 4);
    // Only the panel's own labels match here, such as "Etiket(2)"; a link's name begins with "Web"
    // and goes on to the lookup below.
    if (hedef.startsWith(u"Etiket"))
        return pencere.findChild<QLabel*>(hedef)->mapTo(&pencere, QPoint(2, 2));
    // The name must be that of an existing link, because the pointer is used at once; the names in
    // the data tables have to follow the windows' object names.
    const WebEtiketi* bağlantı = Bağlantı(pencere, hedef);
    // The inner label is aimed at rather than the whole control, whose 2 pixel margin raises no
    // mouse-move event.
    return bağlantı->Etiket->mapTo(&pencere, bağlantı->Etiket->rect().center());
}

void Git(YardımPenceresi& pencere, const QString& hedef) {
    QTest::mouseMove(&pencere, Nokta(pencere, hedef));
}

// The click enters through the native window, so Qt itself finds the widget under the point. The
// window must have been shown first, because windowHandle() is null until the native window
// exists.
void Tıkla(YardımPenceresi& pencere, const QString& hedef) {
    QTest::mouseClick(pencere.windowHandle(), Qt::LeftButton, {}, Nokta(pencere, hedef));
}

// Each link's look as "colour/underline", e.g. "0,0,192/-" or "128,64,64/_".
QString Görünüş(const YardımPenceresi& pencere) {
    // One entry for each link, in the order of Bağlantılar(), joined by single spaces. A feedback
    // window with its second link hovered gives "192,64,0/- 0,0,192/-".
    QStringList görünüş;
    for (const WebEtiketi* b : pencere.Bağlantılar()) {
        // The label's own colour and font: what is drawn.
        const QColor r = b->Etiket->palette().color(QPalette::WindowText);
        görünüş << QStringLiteral("%1,%2,%3/%4")
                       .arg(r.red())
                       .arg(r.green())
                       .arg(r.blue())
                       .arg(b->Etiket->font().underline() ? QStringLiteral("_") : QStringLiteral("-"));
    }
    return görünüş.join(u' ');
}

// WindowText is the palette role in which a QLabel normally draws its text.
QColor Renk(const QLabel* etiket) {
    return etiket->palette().color(QPalette::WindowText);
}

// Replaces the whole file on each call. The QFile destructor flushes and closes it, so the
// settings are on disk by the time a form is built after this call.
void KurulumAyarıYaz(const QString& klasör, const QByteArray& içerik) {
    QFile dosya(klasör + QStringLiteral("/kurulum.ini"));
    // QVERIFY returns from this helper only: a failed open marks the test as failed, but the
    // calling test runs on.
    QVERIFY(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dosya.write(içerik);
}

} // namespace

// Lets Pencere be a column type for addColumn and QFETCH. The macro has to stand at global scope,
// after the enum is complete.
Q_DECLARE_METATYPE(Pencere)

class YardimPencereleriTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, before all the tests, and then runs the other slots in the order
    // declared here. A slot ending in _data fills the table for the test of the same name.
    void initTestCase();
    // Qt Test calls this before each test and again before each of its data rows.
    void init();
    void hakkindaGorunumu();
    void surumSatiri_data();
    void surumSatiri();
    void hataBildirmeGorunumu();
    void pencereKurallari_data();
    void pencereKurallari();
    void fareGezintisi_data();
    void fareGezintisi();
    void tiklamalar_data();
    void tiklamalar();
    void kurulumAyarlari_data();
    void kurulumAyarlari();
    void etkinlesinceOdakPanele_data();
    void etkinlesinceOdakPanele();
    void tamamVeEsc_data();
    void tamamVeEsc();
    void klavyeyleBaglantilar_data();
    void klavyeyleBaglantilar();
    void ekranOkuyucuBaglantiyiTanir_data();
    void ekranOkuyucuBaglantiyiTanir();

private:
    // Stands in as the program's folder, where kurulum.ini is looked for; it is deleted together
    // with the test object.
    QTemporaryDir klasör_;
};

// Folder and application name are set before any window is built, and they stay the same for the
// whole run.
void YardimPencereleriTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    Ortam::ProgramınKlasörünüAyarla(klasör_.path());
    QCoreApplication::setApplicationName(QStringLiteral("Orvenda"));
}

// Undoes what earlier rows leave behind: kurulumAyarlari leaves a kurulum.ini and surumSatiri
// another version, and both would change the texts the later tests expect. Removing a file that is
// not there merely returns false.
void YardimPencereleriTesti::init() {
    QFile::remove(klasör_.filePath(QStringLiteral("kurulum.ini")));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.2.0.4"));
}

void YardimPencereleriTesti::hakkindaGorunumu() {
    HakkındaFormu f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.windowTitle(), QStringLiteral("Hakkında..."));
    QCOMPARE(f.Etiket[0]->text(), QStringLiteral("Orvenda"));
    QCOMPARE(f.Etiket[1]->text(), QStringLiteral("Sürüm 2.24"));
    QVERIFY(f.Etiket[2]->text().contains(QStringLiteral("Belsora")));
    QVERIFY(f.Etiket[2]->text().contains(QStringLiteral("©")));
    QCOMPARE(f.Etiket[3]->text(), QStringLiteral("Belsora"));
    QCOMPARE(Renk(f.Etiket[0]), KoyuKırmızı);
    // Version and notice are compared with the window's own text colour, so the test holds under
    // any desktop palette.
    QCOMPARE(Renk(f.Etiket[1]), f.palette().color(QPalette::WindowText));
    QCOMPARE(Renk(f.Etiket[2]), f.palette().color(QPalette::WindowText));
    QCOMPARE(Renk(f.Etiket[3]), KoyuKırmızı);
    // From top to bottom: title, version, notice, maker, link.
    for (int sıra = 1; sıra < 4; ++sıra)
        QVERIFY(f.Etiket[sıra]->y() > f.Etiket[sıra - 1]->y());
    QVERIFY(f.Bağlantı->y() > f.Etiket[3]->y());

    WebEtiketi* b = f.Bağlantı;
    QCOMPARE(b->objectName(), QStringLiteral("WebEtiketi"));
    QCOMPARE(b->Caption(), Site);
    QCOMPARE(b->Url(), Site);
    // The colour at rest is already stored in PasifRenk, but the link keeps its active colour
    // until the mouse first moves over the panel or the background.
    QCOMPARE(b->ForeColor(), KoyuMavi);
    QCOMPARE(b->AktifRenk(), KoyuMavi);
    QCOMPARE(b->PasifRenk(), KoyuKırmızı);
    // With this off, fareGezintisi expects an underline under the pointer and no change of colour;
    // the feedback links have it on and behave the other way round.
    QVERIFY(!b->RenkDeğiştir());
    QVERIFY(!b->FontUnderline());
    QCOMPARE(b->Font().pointSizeF(), 8.25);
    QCOMPARE(b->Font().weight(), QFont::Normal);
    QCOMPARE(b->Font().styleHint(), QFont::SansSerif);
    // The control is its label plus a margin of 2 pixels on each side, hence 4 in both directions.
    QCOMPARE(b->size(), b->Etiket->size() + QSize(4, 4));
}

// The rows show how a dotted version becomes the line on the about window; surumSatiri runs once
// for each of them.
void YardimPencereleriTesti::surumSatiri_data() {
    QTest::addColumn<QString>("sürüm");
    QTest::addColumn<QString>("satır");
    QTest::newRow("2.2.0.4") << "2.2.0.4" << "Sürüm 2.24";
    // The second number may have more than one digit: 10 and 3 are run together as "103".
    QTest::newRow("1.10.0.3") << "1.10.0.3" << "Sürüm 1.103";
    // The third number, 7, does not appear; the fourth is 0 and is still written.
    QTest::newRow("build ignored") << "3.1.7.0" << "Sürüm 3.10";
    // Each part is read as a number, so "02" gives 2 and "0004" gives 4.
    QTest::newRow("no leading zeros") << "2.02.0.0004" << "Sürüm 2.24";
    // A missing fourth number counts as 0, which turns 4.5 into "4.50".
    QTest::newRow("no revision") << "4.5" << "Sürüm 4.50";
    // A part that is not a number counts as 0 and the rest is kept: "5." + "0" + "9".
    QTest::newRow("unreadable part") << "5.x.0.9" << "Sürüm 5.09";
    QTest::newRow("no version: built in") << "" << "Sürüm 2.24";
}

// The version line comes from the application object's version.
void YardimPencereleriTesti::surumSatiri() {
    QFETCH(QString, sürüm);
    QFETCH(QString, satır);
    // The version has to be set before the form is built: the label is read without showing the
    // window, so its text must be there after construction.
    QCoreApplication::setApplicationVersion(sürüm);
    HakkındaFormu f;
    QCOMPARE(f.Etiket[1]->text(), satır);
}

void YardimPencereleriTesti::hataBildirmeGorunumu() {
    HataBildirmeFormu f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.windowTitle(), QStringLiteral("Hata Bildirme"));
    QCOMPARE(f.Etiket[0]->text(), QStringLiteral("Hataları Bildirin!"));
    QVERIFY(f.Etiket[0]->font().underline());
    QCOMPARE(Renk(f.Etiket[0]), TuruncuKırmızı);
    // The text holds a line break of its own, with a space before it, and wraps further to the
    // label's width.
    QCOMPARE(f.Etiket[1]->text(),
             QStringLiteral("Lütfen, programda gördüğünüz hataları aşağıdaki yollardan biri ile "
                            "bize iletiniz. \nİlginiz için şimdiden teşekkürler..."));
    QVERIFY(f.Etiket[1]->wordWrap());
    // The width is given in twips at 15 to the pixel: 2985 / 15 = 199 pixels.
    QCOMPARE(f.Etiket[1]->width(), 2985 / 15);
    QVERIFY(f.Etiket[1]->y() > f.Etiket[0]->y());
    QVERIFY(f.Bağlantı[0]->y() > f.Etiket[1]->y());
    QVERIFY(f.Bağlantı[1]->y() > f.Bağlantı[0]->y());

    const QString başlıklar[] = {QStringLiteral("Mesaj Gönder"), QStringLiteral("E-Posta Gönder")};
    const QString adresler[] = {MesajSayfası, Posta};
    for (int sıra = 0; sıra < 2; ++sıra) {
        WebEtiketi* b = f.Bağlantı[static_cast<std::size_t>(sıra)];
        // The index in brackets is part of the object name, which Bağlantı() and the data tables
        // use to find the link.
        QCOMPARE(b->objectName(), QStringLiteral("WebEtiketi(%1)").arg(sıra));
        QCOMPARE(b->Caption(), başlıklar[sıra]);
        QCOMPARE(b->Url(), adresler[sıra]);
        QCOMPARE(b->ForeColor(), KoyuMavi);
        QCOMPARE(b->AktifRenk(), KoyuMavi);
        QCOMPARE(b->PasifRenk(), TuruncuKırmızı);
        QVERIFY(b->RenkDeğiştir());
        QVERIFY(!b->FontUnderline());
        QCOMPARE(b->Font().pointSizeF(), 8.25);
        QCOMPARE(b->Font().styleHint(), QFont::SansSerif);
    }
}

// Also used by etkinlesinceOdakPanele_data, so a row added here runs in both tests.
void YardimPencereleriTesti::pencereKurallari_data() {
    QTest::addColumn<Pencere>("tür");
    QTest::newRow("about") << Pencere::Hakkında;
    QTest::newRow("feedback") << Pencere::HataBildirme;
}

// Fixed size without minimise or maximise, frame, panel in the window's colour, the logo at
// the panel's top left, Tamam under the frame at the right.
void YardimPencereleriTesti::pencereKurallari() {
    QFETCH(Pencere, tür);
    auto f = Yap(tür);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    // The mask is non-zero if either button hint is set, so one check covers both.
    QVERIFY(!(f->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(f->minimumSize(), f->maximumSize());
    QCOMPARE(f->Çerçeve->objectName(), QStringLiteral("Çerçeve"));
    QCOMPARE(f->Altlık->parentWidget(), f->Çerçeve);
    QVERIFY(f->Altlık->autoFillBackground());
    QCOMPARE(f->Altlık->palette().color(QPalette::Window), f->palette().color(QPalette::Window));

    QCOMPARE(f->SimgeKutusu->parentWidget(), f->Altlık);
    QCOMPARE(f->SimgeKutusu->size(), QSize(32, 32));
    QVERIFY(!f->SimgeKutusu->pixmap().isNull());
    // Only direct children are taken. Each link holds a QLabel too, placed at (2, 2) inside its
    // own control; that position is not in panel coordinates and would fail the comparison with
    // the logo.
    for (QLabel* etiket : f->Altlık->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (etiket != f->SimgeKutusu)
            QVERIFY2(etiket->x() > f->SimgeKutusu->geometry().right(), qPrintable(etiket->objectName()));
        QVERIFY(etiket->y() >= f->SimgeKutusu->y());
    }

    QCOMPARE(f->TamamButonu->text(), QStringLiteral("Tamam"));
    // QRect::bottom() is the last row inside the rectangle: a frame at y 10 with height 100 ends
    // at 109, so a button starting at 110 passes.
    QVERIFY(f->TamamButonu->y() > f->Çerçeve->geometry().bottom());
    QVERIFY(f->TamamButonu->geometry().right() > f->width() / 2);
}

void YardimPencereleriTesti::fareGezintisi_data() {
    QTest::addColumn<Pencere>("tür");
    // This list and the next must have the same length, since the test reads both with the same
    // index.
    QTest::addColumn<QStringList>("yol");       // where the mouse goes, one move after another
    QTest::addColumn<QStringList>("görünüşler"); // the links' look after each move

    const QString mavi = QStringLiteral("0,0,192/-");
    const QString kırmızı = QStringLiteral("128,64,64/-");
    const QString kırmızıÇizili = QStringLiteral("128,64,64/_");
    const QString turuncu = QStringLiteral("192,64,0/-");
    // Joins two looks in the way Görünüş() does, first link first.
    auto iki = [](const QString& a, const QString& b) { return a + u' ' + b; };

    // The first move comes while the link still has its opening blue, so only the underline is
    // added. The move to the panel brings the resting red, and from then on hovering underlines
    // the red text.
    QTest::newRow("about: link hovered before the panel") << Pencere::Hakkında
        << QStringList{"WebEtiketi", "panel", "WebEtiketi", "background"}
        << QStringList{QStringLiteral("0,0,192/_"), kırmızı, kırmızıÇizili, kırmızı};
    // The labels of the panel are surfaces of their own: a move over one changes nothing.
    QTest::newRow("about: panel, link, label, link, background") << Pencere::Hakkında
        << QStringList{"panel", "WebEtiketi", "Etiket(2)", "panel", "WebEtiketi", "background"}
        << QStringList{kırmızı, kırmızıÇizili, kırmızıÇizili, kırmızı, kırmızıÇizili, kırmızı};
    // A hovered link turns blue, and the next move over the panel turns it back before the other
    // link is reached.
    QTest::newRow("feedback: links change colour, never underlined") << Pencere::HataBildirme
        << QStringList{"panel", "WebEtiketi(0)", "panel", "WebEtiketi(1)", "background"}
        << QStringList{iki(turuncu, turuncu), iki(mavi, turuncu), iki(turuncu, turuncu),
                       iki(turuncu, mavi), iki(turuncu, turuncu)};
    // Moving straight to the other link does not reset the first one, so both end up blue; only
    // the panel or the background puts them back to orange.
    QTest::newRow("feedback: from one link straight to the other") << Pencere::HataBildirme
        << QStringList{"background", "WebEtiketi(0)", "WebEtiketi(1)", "WebEtiketi(0)", "panel"}
        << QStringList{iki(turuncu, turuncu), iki(mavi, turuncu), iki(mavi, mavi),
                       iki(mavi, mavi), iki(turuncu, turuncu)};
    // Both links are still blue from opening, so hovering shows no change, and the two labels
    // passed over do not reset them. The background does.
    QTest::newRow("feedback: hovered at once after opening") << Pencere::HataBildirme
        << QStringList{"WebEtiketi(1)", "Etiket(0)", "Etiket(1)", "background"}
        << QStringList{iki(mavi, mavi), iki(mavi, mavi), iki(mavi, mavi), iki(turuncu, turuncu)};
}

void YardimPencereleriTesti::fareGezintisi() {
    QFETCH(Pencere, tür);
    QFETCH(QStringList, yol);
    QFETCH(QStringList, görünüşler);
    // Otherwise the window could open under the pointer and a link might already look hovered
    // before the first step.
    QCursor::setPos(-100, -100); // the pointer starts outside the window
    auto f = Yap(tür);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    // Right after opening every link is dark blue and not underlined.
    QCOMPARE(Görünüş(*f), tür == Pencere::Hakkında ? QStringLiteral("0,0,192/-")
                                                   : QStringLiteral("0,0,192/- 0,0,192/-"));
    for (qsizetype adım = 0; adım < yol.size(); ++adım) {
        Git(*f, yol[adım]);
        // The message names the step, counted from 1, and the look that was found, which a plain
        // comparison of the row would not tell.
        QVERIFY2(Görünüş(*f) == görünüşler[adım],
                 qPrintable(QStringLiteral("after move %1 to %2: %3").arg(adım + 1).arg(yol[adım], Görünüş(*f))));
    }
}

void YardimPencereleriTesti::tiklamalar_data() {
    QTest::addColumn<Pencere>("tür");
    QTest::addColumn<QString>("bağlantı");
    QTest::addColumn<QString>("adres");
    QTest::newRow("about: web site") << Pencere::Hakkında << "WebEtiketi" << Site;
    QTest::newRow("feedback: message page") << Pencere::HataBildirme << "WebEtiketi(0)"
                                            << MesajSayfası;
    QTest::newRow("feedback: mail") << Pencere::HataBildirme << "WebEtiketi(1)" << Posta;
}

void YardimPencereleriTesti::tiklamalar() {
    QFETCH(Pencere, tür);
    QFETCH(QString, bağlantı);
    QFETCH(QString, adres);
    // Must exist before the click: the opened addresses are read from its açılanlar list.
    AdresKaydedici kaydedici;
    auto f = Yap(tür);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    Git(*f, QStringLiteral("panel"));
    Git(*f, bağlantı);
    Tıkla(*f, bağlantı);
    QCOMPARE(kaydedici.açılanlar, QStringList{adres});
    QVERIFY(f->isVisible()); // the window stays open
    Tıkla(*f, QStringLiteral("panel"));
    // The count is still 1, so a click on the panel opened nothing.
    QCOMPARE(kaydedici.açılanlar.size(), 1);
}

void YardimPencereleriTesti::kurulumAyarlari_data() {
    QTest::addColumn<QByteArray>("ayarlar");
    QTest::addColumn<QString>("site");        // the about link's caption and address
    // Lists only what really opened, in click order; a refused address leaves no gap or empty
    // entry.
    QTest::addColumn<QStringList>("açılanlar"); // after clicking about, message, mail links
    // The message page is built on the configured site, and the slash that ends the site is not
    // doubled.
    QTest::newRow("own addresses")
        << QByteArray("[Yapimci]\nWebSitesi=https://orvenda.example/\nDestekPostasi=yardim@orvenda.example\n")
        << "https://orvenda.example/"
        << QStringList{"https://orvenda.example/",
                       "https://orvenda.example/asp/mesaj/mesaj.asp?ProgramAdi=Orvenda",
                       "mailto:yardim@orvenda.example"};
    // Blanks around the key and the value are dropped, a site without a closing slash gets one
    // before the path, and a mail setting left empty falls back to the default address.
    QTest::newRow("http and blanks around")
        << QByteArray("[Yapimci]\nWebSitesi =  http://belsora.example/tr  \nDestekPostasi=\n")
        << "http://belsora.example/tr"
        << QStringList{"http://belsora.example/tr",
                       "http://belsora.example/tr/asp/mesaj/mesaj.asp?ProgramAdi=Orvenda",
                       "mailto:destek@belsora.example"};
    // The caption still shows the file address, but none of the three clicks opens anything; the
    // mail address is refused because of its attach parameter.
    QTest::newRow("not web or mail addresses: nothing opens")
        << QByteArray("[Yapimci]\nWebSitesi=file:///etc/passwd\nDestekPostasi=destek@belsora.example?attach=/etc/passwd\n")
        << "file:///etc/passwd" << QStringList{};
    // The site itself may carry a query and opens, but no message page is made from it. "kim@" has
    // no domain, so the mail link does not open either.
    QTest::newRow("site with a query: no message page")
        << QByteArray("[Yapimci]\nWebSitesi=https://belsora.example/?dil=tr\nDestekPostasi=kim@\n")
        << "https://belsora.example/?dil=tr" << QStringList{"https://belsora.example/?dil=tr"};
}

// The maker's addresses are installation settings; what is not a well-formed web or mail
// address is shown but never opened.
void YardimPencereleriTesti::kurulumAyarlari() {
    QFETCH(QByteArray, ayarlar);
    QFETCH(QString, site);
    QFETCH(QStringList, açılanlar);
    // Written after init() has removed the previous row's file and before either form is built.
    KurulumAyarıYaz(klasör_.path(), ayarlar);
    // One recorder serves both windows, so its list grows across all three clicks.
    AdresKaydedici kaydedici;
    HakkındaFormu hakkında;
    hakkında.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hakkında));
    QCOMPARE(hakkında.Bağlantı->Caption(), site);
    Tıkla(hakkında, QStringLiteral("WebEtiketi"));
    hakkında.close();
    HataBildirmeFormu bildirme;
    bildirme.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bildirme));
    Tıkla(bildirme, QStringLiteral("WebEtiketi(0)"));
    Tıkla(bildirme, QStringLiteral("WebEtiketi(1)"));
    QCOMPARE(kaydedici.açılanlar, açılanlar);
}

void YardimPencereleriTesti::etkinlesinceOdakPanele_data() {
    pencereKurallari_data();
}

void YardimPencereleriTesti::etkinlesinceOdakPanele() {
    QFETCH(Pencere, tür);
    auto f = Yap(tür);
    f->show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    // The focus may reach the panel a little after the window becomes active, so the check is
    // repeated until it holds or times out.
    QTRY_COMPARE(QApplication::focusWidget(), f->Altlık);
    QTest::keyClick(f.get(), Qt::Key_Tab);
    // The cast gives both sides of QCOMPARE the same pointer type.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->TamamButonu));

    // Another window takes the activation; coming back gives the focus to the panel again.
    QWidget başka;
    başka.show();
    başka.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&başka));
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QTRY_COMPARE(QApplication::focusWidget(), f->Altlık);
}

void YardimPencereleriTesti::tamamVeEsc_data() {
    QTest::addColumn<Pencere>("tür");
    QTest::addColumn<bool>("esc");
    QTest::newRow("about, Tamam") << Pencere::Hakkında << false;
    QTest::newRow("about, Esc") << Pencere::Hakkında << true;
    QTest::newRow("feedback, Tamam") << Pencere::HataBildirme << false;
    QTest::newRow("feedback, Esc") << Pencere::HataBildirme << true;
}

// Shown modally over its owner, centred on it; Tamam or Esc closes it.
void YardimPencereleriTesti::tamamVeEsc() {
    QFETCH(Pencere, tür);
    QFETCH(bool, esc);
    QWidget sahip;
    sahip.setGeometry(100, 100, 800, 600);
    sahip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sahip));
    // Declared after its owner and therefore destroyed before it, as Yap() requires.
    auto f = Yap(tür, &sahip);
    // Filled in while the window is open, because the position is wanted as the user saw it and
    // exec() returns only after closing.
    QPoint orta;
    bool kapandı = false;
    // exec() blocks until the window closes, so these steps are queued beforehand and run once its
    // event loop starts. The captured locals outlive the call, since exec() returns before they go
    // out of scope.
    QTimer::singleShot(0, f.get(), [&] {
        f->activateWindow(); // what the window manager does for a new modal window
        // A failure here leaves only the lambda, with the window still open; the timer below then
        // ends exec().
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == f.get(); }));
        orta = f->frameGeometry().center();
        if (esc)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::mouseClick(f->TamamButonu, Qt::LeftButton);
    });
    // Keeps the test from hanging: after 5 seconds the window is ended with 99, a result that
    // differs from the dialog codes Accepted (1) and Rejected (0).
    QTimer güvenlik;
    güvenlik.setSingleShot(true);
    QObject::connect(&güvenlik, &QTimer::timeout, f.get(), [&] { f->done(99); });
    güvenlik.start(5000);
    const int sonuç = f->exec();
    kapandı = sonuç != 99;
    QVERIFY2(kapandı, "the window did not close");
    QVERIFY(!f->isVisible());
    // The horizontal and vertical distances are added, which leaves some room for window frames:
    // 15 and 20 give 35 and pass, 25 and 20 give 45 and fail.
    QVERIFY2((orta - sahip.frameGeometry().center()).manhattanLength() <= 40,
             qPrintable(QStringLiteral("%1,%2").arg(orta.x()).arg(orta.y())));
}

void YardimPencereleriTesti::klavyeyleBaglantilar_data() {
    QTest::addColumn<Pencere>("tür");
    QTest::addColumn<QStringList>("bağlantılar");
    QTest::addColumn<QStringList>("adresler");
    QTest::newRow("about") << Pencere::Hakkında << QStringList{"WebEtiketi"} << QStringList{Site};
    QTest::newRow("feedback") << Pencere::HataBildirme
                              << QStringList{"WebEtiketi(0)", "WebEtiketi(1)"}
                              << QStringList{MesajSayfası, Posta};
}

// Tab reaches every link; Enter, the keypad's Enter and Space open it, and the window stays
// open (Enter never presses Tamam as well). The focus is seen around the link, whose colours
// and underline stay those of the hover feedback.
void YardimPencereleriTesti::klavyeyleBaglantilar() {
    QFETCH(Pencere, tür);
    QFETCH(QStringList, bağlantılar);
    QFETCH(QStringList, adresler);
    AdresKaydedici kaydedici;
    auto f = Yap(tür);
    f->show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QTRY_COMPARE(QApplication::focusWidget(), f->Altlık);

    QStringList ulaşılan;
    // Tab is pressed until the focus is back on the panel, a full round; the limit of 8 ends the
    // loop if it never returns there.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* odak = QApplication::focusWidget();
        if (odak == f->Altlık)
            break;
        // Other stops on the way, such as Tamam, are not links and are passed over. The names are
        // kept in the order reached, so the tab order is checked as well.
        if (auto* bağlantı = dynamic_cast<WebEtiketi*>(odak))
            ulaşılan << bağlantı->objectName();
    }
    QCOMPARE(ulaşılan, bağlantılar);

    for (qsizetype i = 0; i < bağlantılar.size(); ++i) {
        WebEtiketi* bağlantı = Bağlantı(*f, bağlantılar[i]);
        QVERIFY(bağlantı);
        const QString görünüş = Görünüş(*f);
        // Taken before the link gets the focus, to compare the drawing with and without it.
        const QImage odaksız = bağlantı->grab().toImage();
        bağlantı->setFocus(Qt::TabFocusReason);
        QVERIFY(bağlantı->hasFocus());
        QCOMPARE(Görünüş(*f), görünüş);
        QVERIFY2(bağlantı->grab().toImage() != odaksız, "the focus is not seen");
        // The recorder is shared by all links of the window, so each round starts from an empty
        // list.
        kaydedici.açılanlar.clear();
        QTest::keyClick(bağlantı, Qt::Key_Return);
        // Key_Return is the main Enter key and Key_Enter the one on the keypad, which also carries
        // the keypad modifier.
        QTest::keyClick(bağlantı, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(bağlantı, Qt::Key_Space);
        // A list of three equal entries, one for each key pressed.
        QCOMPARE(kaydedici.açılanlar, QStringList(3, adresler[i]));
        QVERIFY(f->isVisible());
        // A held key opens it once.
        QTest::keyPress(bağlantı, Qt::Key_Space);
        // The last argument marks the event as an auto-repeat, as sent while a key is held down.
        // Three openings from before plus one for this press make 4; a counted repeat would make
        // 5.
        QKeyEvent tekrar(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         true);
        QApplication::sendEvent(bağlantı, &tekrar);
        QTest::keyRelease(bağlantı, Qt::Key_Space);
        QCOMPARE(kaydedici.açılanlar.size(), 4);
    }
    // A click on a link opens it without moving the focus.
    f->Altlık->setFocus(Qt::OtherFocusReason);
    Tıkla(*f, bağlantılar.constFirst());
    QCOMPARE(QApplication::focusWidget(), f->Altlık);
}

void YardimPencereleriTesti::ekranOkuyucuBaglantiyiTanir_data() {
    klavyeyleBaglantilar_data();
}

// A screen reader finds each link as a link named by its caption, focusable, and its press
// action opens the address.
void YardimPencereleriTesti::ekranOkuyucuBaglantiyiTanir() {
    QFETCH(Pencere, tür);
    QFETCH(QStringList, bağlantılar);
    QFETCH(QStringList, adresler);
    AdresKaydedici kaydedici;
    auto f = Yap(tür);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    for (qsizetype i = 0; i < bağlantılar.size(); ++i) {
        WebEtiketi* bağlantı = Bağlantı(*f, bağlantılar[i]);
        // Qt owns the returned interface, so it is not deleted here.
        QAccessibleInterface* arayüz = QAccessible::queryAccessibleInterface(bağlantı);
        QVERIFY(arayüz);
        QCOMPARE(arayüz->role(), QAccessible::Link);
        QCOMPARE(arayüz->text(QAccessible::Name), bağlantı->Caption());
        QVERIFY(arayüz->state().focusable);
        // The inner label is not reported as a child, so a reader does not meet the caption a
        // second time.
        QCOMPARE(arayüz->childCount(), 0);
        QAccessibleActionInterface* eylemler = arayüz->actionInterface();
        QVERIFY(eylemler);
        QVERIFY(eylemler->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Emptied for each link, so the comparison after the action sees only this link's address.
        kaydedici.açılanlar.clear();
        eylemler->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(kaydedici.açılanlar, QStringList{adresler[i]});
        // Its panel holds it as a child a screen reader can walk to.
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(f->Altlık);
        // indexOfChild() gives -1 for an interface that is not among the children.
        QVERIFY(panel->indexOfChild(arayüz) >= 0);
    }
}

// Creates the application object, runs the slots and returns the number of failures as the exit
// code. The moc file follows because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(YardimPencereleriTesti)
#include "test_yardim_pencereleri.moc"
