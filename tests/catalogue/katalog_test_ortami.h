// What the catalogue window tests share: a real encrypted database in a temporary folder
// reached through the driver manager and our driver, the real main window, typing as a
// keyboard does and looking at message boxes and at the file behind the driver's back.
#pragma once

#include "ana_form.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "mesaj.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "test_mesajlar.h"
#include "test_veritabani.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <QTimer>

namespace KatalogTestOrtamı {

inline const QString Parola = QStringLiteral("Dolunaylar");

inline QString Veritabanı() {
    return DeğişkenModülü::ProgramKlasörü + QStringLiteral("Orvenda.vtb");
}
inline void Sql(const QString& sql) {
    TestVeritabanı::DoğrudanÇalıştır(Veritabanı(), Parola, sql);
}
inline QString Değer(const QString& sql) {
    return TestVeritabanı::DoğrudanDeğer(Veritabanı(), Parola, sql);
}
inline QString Metin(QString m) {
    return u'\'' + m.replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Every row of the three tables, in a fixed order: equal texts mean equal contents.
inline QString Tablolar() {
    return Değer(QStringLiteral(
               "SELECT group_concat(MalzemeAdi || '=' || quote(MalzemeFiyati), ';') FROM "
               "(SELECT * FROM MalzemeTablosu ORDER BY MalzemeAdi)")) +
           u'|' +
           Değer(QStringLiteral(
               "SELECT group_concat(UrunGrubu || '/' || UrunAdi || '=' || quote(IscilikYuzdesi) "
               "|| quote(KarYuzdesi), ';') FROM (SELECT * FROM UrunTablosu ORDER BY UrunGrubu, "
               "UrunAdi)")) +
           u'|' +
           Değer(QStringLiteral(
               "SELECT group_concat(KullanimTarihi || '/' || UrunGrubu || '/' || UrunAdi || '/' "
               "|| KullanilanMalzemeAdi || '/' || KullanilanMalzemeMiktari || '=' || "
               "quote(KullanilanMalzemeFiyati), ';') FROM (SELECT * FROM UrunMalzemeTablosu "
               "ORDER BY UrunGrubu, UrunAdi, KullanilanMalzemeAdi, KullanimTarihi)"));
}

// The database file's bytes.
inline QByteArray Dosya() {
    QFile f(Veritabanı());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Once per test program: the driver manager pointed at the folder, a new database in it, the
// seams set for a test and the program's connection opened.
inline void Kur(const QTemporaryDir& klasör) {
    TestVeritabanı::OdbcOrtamınıKur(klasör.path());
    DeğişkenModülü::ProgramKlasörü = QDir(klasör.path()).absolutePath() + u'/';
    Ortam::ProgramınKlasörünüAyarla(DeğişkenModülü::ProgramKlasörü);
    TestVeritabanı::Oluştur(Veritabanı(), Parola);
    DeğişkenModülü::SürücüAdı = TestVeritabanı::SürücüAdı();
    Ortam::AyarlarKonumunuAyarla(klasör.filePath(QStringLiteral("ayarlar")));
    Ortam::SonlandırıcıAyarla([](int kod) { throw Ortam::ProgramSonlandı{kod}; });
    Ortam::BugünüAyarla([] { return QDate(2025, 12, 17); });
    DeğişkenModülü::PencereBaşlığı = QStringLiteral("Belsora - Orvenda 2.24");
    if (DeğişkenModülü::BağlantıTutamacı == SQL_NULL_HDBC)
        QVERIFY(VeritabanınaBağlan());
}

// The real main window, loaded and active. With an empty product table its load asks res
// 420; the caller queues the answer.
inline std::unique_ptr<AnaForm> AnaFormuAç() {
    auto ana = std::make_unique<AnaForm>();
    ana->Form_Load();
    ana->activateWindow();
    if (!QTest::qWaitForWindowActive(ana.get()))
        qWarning("the main window did not become active");
    return ana;
}

// Shows a loaded dialog and waits until it is the active window.
inline bool Göster(QWidget* pencere) {
    pencere->show();
    pencere->activateWindow();
    if (QTest::qWaitFor([pencere] { return QApplication::activeWindow() == pencere; }, 500))
        return true;
    // The offscreen platform does not always hand the activation over to a second window.
    QApplication::setActiveWindow(pencere);
    return QTest::qWaitFor([pencere] { return QApplication::activeWindow() == pencere; });
}

// Runs `iş` once on the first modal window of type T that comes up while the caller waits in
// that window's modal loop. A window that never comes up is given up after ten seconds, and a
// modal window still open then is closed, so that a failing test cannot hang.
template <typename T> void ModalGelince(QObject* bağlam, std::function<void(T*)> iş) {
    auto* zamanlayıcı = new QTimer(bağlam);
    auto süre = std::make_shared<QElapsedTimer>();
    süre->start();
    QObject::connect(zamanlayıcı, &QTimer::timeout, zamanlayıcı, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* pencere = dynamic_cast<T*>(modal)) {
            zamanlayıcı->stop();
            zamanlayıcı->deleteLater();
            iş(pencere);
        } else if (süre->elapsed() > 10000) {
            zamanlayıcı->stop();
            zamanlayıcı->deleteLater();
            if (modal)
                modal->close();
        }
    });
    zamanlayıcı->start(10);
}

// Types text as a keyboard with any letters does (QTest::keyClicks knows only Latin-1).
inline void Yaz(QWidget* denetim, const QString& metin) {
    for (const QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, denetim, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

template <typename T> T* Bul(const QWidget* üst, const QString& ad) {
    T* denetim = üst->findChild<T*>(ad);
    if (!denetim)
        qWarning("no control %s", qPrintable(ad));
    return denetim;
}

// The tree as shown: "Group[product,product] Group[...]" (a tree widget or the main window's
// tree view).
inline QString AğaçMetni(const QTreeView* ağaç) {
    const QAbstractItemModel* model = ağaç->model();
    QStringList gruplar;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex grup = model->index(i, 0);
        QStringList ürünler;
        for (int j = 0; j < model->rowCount(grup); ++j)
            ürünler << model->index(j, 0, grup).data().toString();
        gruplar << grup.data().toString() + u'[' + ürünler.join(u',') + u']';
    }
    return gruplar.join(u' ');
}

// A control of the main window, found by its name as other code cannot reach it otherwise.
template <typename T> T* AnaDenetim(const AnaForm* ana, const char* ad) {
    return Bul<T>(ana, QString::fromUtf8(ad));
}
inline QTreeView* AnaAğaç(const AnaForm* ana) {
    return AnaDenetim<QTreeView>(ana, "ÜrünListesi");
}
inline QString AnaKutu(const AnaForm* ana, const char* ad) {
    const QLineEdit* kutu = AnaDenetim<QLineEdit>(ana, ad);
    return kutu ? kutu->text() : QStringLiteral("<yok>");
}

// A message box as the user meets it: text, icon, buttons, preselected answer, title and
// whether it is centred over `sahip` (null: not centred at all).
inline bool MesajDoğru(const Mesaj& m, const QString& metin, MesajSimgesi simge,
                       MesajDüğmeleri düğmeler, MesajYanıtı varsayılan, const QWidget* sahip) {
    bool doğru = m.metin == metin && m.simge == simge && m.düğmeler == düğmeler &&
                 m.varsayılan == varsayılan && m.başlık == QStringLiteral("Orvenda") &&
                 m.ortalanacak == (sahip != nullptr) && (!sahip || m.sahip == sahip);
    if (!doğru)
        qWarning("box: \"%s\" simge %d düğmeler %d varsayılan %d ortalanacak %d", qPrintable(m.metin),
                 int(m.simge), int(m.düğmeler), int(m.varsayılan), int(m.ortalanacak));
    return doğru;
}

// The caption label is drawn in the focus colour (red 0, green 0, blue 192).
inline bool Vurgulu(const QLabel* etiket) {
    return etiket->palette().color(QPalette::WindowText) == QColor(0, 0, 192);
}

} // namespace KatalogTestOrtamı
