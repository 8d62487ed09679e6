// Orvenda in the application menu: the install component "masaustu" writes the desktop entry
// and the icons into a temporary installation folder (also one whose name needs quoting), and
// scripts/menu-entry.sh copies them into a temporary user's data folder; the entry passes
// desktop-file-validate, and its Exec and TryExec lead back to the program.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The keys of the [Desktop Entry] group, values as written.
QMap<QString, QString> Girdiler(const QString& dosyaAdı) {
    QMap<QString, QString> girdiler;
    QFile dosya(dosyaAdı);
    // An unreadable file gives an empty map, which the caller's comparisons then report as missing
    // values.
    if (!dosya.open(QIODevice::ReadOnly))
        return girdiler;
    bool grupta = false;
    for (const QString& satır : QString::fromUtf8(dosya.readAll()).split(u'\n')) {
        if (satır.startsWith(u'[')) {
            // Every group header switches the flag, so keys of a later group, such as an action
            // with its own Exec, cannot replace those of the main group.
            grupta = satır == u"[Desktop Entry]";
            continue;
        }
        const qsizetype eşittir = satır.indexOf(u'=');
        // Splits at the first equals sign only, so a value may contain others. Lines without one
        // (-1) or with an empty key (0) are skipped, and a repeated key keeps its last value.
        if (grupta && eşittir > 0)
            girdiler.insert(satır.left(eşittir), satır.mid(eşittir + 1));
    }
    return girdiler;
}

// The general escapes of a desktop-entry value: \s \n \t \r \\.
QString DeğeriÇöz(const QString& değer) {
    QString sonuç;
    for (qsizetype i = 0; i < değer.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (değer[i] != u'\\' || i + 1 == değer.size()) {
            sonuç += değer[i];
            continue;
        }
        const QChar c = değer[++i];
        // The final branch serves the doubled backslash and also any unknown escape, which loses
        // its backslash: `a\sb` becomes `a b`, `\\` becomes `\`.
        sonuç += c == u's' ? QChar(u' ') : c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t')
               : c == u'r' ? QChar(u'\r') : c;
    }
    return sonuç;
}

// The arguments of an Exec value, as a launcher splits them: blanks separate, "..." quotes,
// inside quotes a backslash escapes " ` $ and \, "%%" is a literal %.
QStringList Argümanlar(const QString& exec) {
    // Two layers are undone, in this order: the value's general escapes, then the quoting. A `$`
    // in a folder name is written `\\$` inside the quotes, becomes `\$` here and `$` in the loop
    // below.
    const QString komut = DeğeriÇöz(exec);
    QStringList argümanlar;
    QString geçerli;
    bool tırnakta = false;
    // Tells an argument that has begun from none at all, which the text in `geçerli` cannot do
    // when the argument is empty.
    bool var = false;
    for (qsizetype i = 0; i < komut.size(); ++i) {
        const QChar c = komut[i];
        if (tırnakta) {
            // Before any other character the backslash stays as ordinary text.
            if (c == u'\\' && i + 1 < komut.size() && QStringLiteral("\"`$\\").contains(komut[i + 1]))
                geçerli += komut[++i];
            else if (c == u'"')
                tırnakta = false;
            else
                geçerli += c;
        } else if (c == u'"') {
            // The opening quote alone begins an argument, so `""` yields an empty one.
            tırnakta = var = true;
        } else if (c == u' ') {
            // Several blanks in a row add no empty arguments.
            if (var)
                argümanlar << geçerli;
            geçerli.clear();
            var = false;
        } else {
            geçerli += c;
            var = true;
        }
        // The first % has been appended above, inside quotes or outside, so only the second is
        // skipped: `50%%` gives `50%`. A single % stays in the text, field codes included.
        if (c == u'%' && i + 1 < komut.size() && komut[i + 1] == u'%')
            ++i;
    }
    // The last argument has no blank after it to end it.
    if (var)
        argümanlar << geçerli;
    return argümanlar;
}

} // namespace

// One test follows the entry along its whole way, from the build folder to the user's menu, once
// for each folder name.
class MasaustuGirdisiTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kurulum_data();
    void kurulum();
};

void MasaustuGirdisiTesti::kurulum_data() {
    QTest::addColumn<QString>("klasörAdı");
    QTest::newRow("plain") << "Orvenda";
    // The blank would split the path, the quotes, $ and backticks need a backslash, % must be
    // doubled and ü tests the encoding. The name must not contain a marker such as %1, which the
    // second arg call on the icon path would replace.
    QTest::newRow("needs quoting") << "Or venda \"a\" $HOME `x` 50% ünlü";
}

void MasaustuGirdisiTesti::kurulum() {
    QFETCH(QString, klasörAdı);
    QTemporaryDir geçici;
    QVERIFY(geçici.isValid());
    const QString önek = geçici.filePath(klasörAdı);
    QVERIFY(QDir().mkpath(önek));

    QProcess kurulum;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    // CMake puts DESTDIR in front of the prefix, so a value inherited from a packaging build would
    // send the files outside the temporary folder.
    ortam.remove(QStringLiteral("DESTDIR"));
    kurulum.setProcessEnvironment(ortam);
    // Error output is merged in, so that the failure message below shows it.
    kurulum.setProcessChannelMode(QProcess::MergedChannels);
    kurulum.start(QStringLiteral(ORVENDA_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(ORVENDA_BUILD_DIR),
                   QStringLiteral("--prefix"), önek, QStringLiteral("--component"),
                   QStringLiteral("masaustu")});
    // Also false when the process could not be started, so the exit code is read only after a real
    // run.
    QVERIFY(kurulum.waitForFinished(60000));
    QVERIFY2(kurulum.exitCode() == 0, kurulum.readAll().constData());

    // The set-up's step for the user: XDG_DATA_HOME and HOME point into the temporary folder.
    const QString veri = geçici.filePath(QStringLiteral("kullanici/veri"));
    QProcess menü;
    QProcessEnvironment kullanıcı = ortam;
    kullanıcı.insert(QStringLiteral("XDG_DATA_HOME"), veri);
    kullanıcı.insert(QStringLiteral("HOME"), geçici.filePath(QStringLiteral("kullanici")));
    menü.setProcessEnvironment(kullanıcı);
    menü.setProcessChannelMode(QProcess::MergedChannels);
    menü.start(QStringLiteral(ORVENDA_SOURCE_DIR "/scripts/menu-entry.sh"), {önek});
    QVERIFY(menü.waitForFinished(60000));
    QVERIFY2(menü.exitCode() == 0, menü.readAll().constData());

    // The icons, in the hicolor theme layout, in the installation and the user's folder.
    for (const QString& kök : {önek + QStringLiteral("/share"), veri}) {
        for (int boyut : {16, 22, 24, 32, 48, 64, 128, 256}) {
            // %2 occurs twice and one arg call fills both, giving for example 16x16.
            const QImage simge(QStringLiteral("%1/icons/hicolor/%2x%2/apps/orvenda.png").arg(kök).arg(boyut));
            // A missing or unreadable picture loads as a null image of size 0x0, so this also
            // proves that the file exists.
            QCOMPARE(simge.size(), QSize(boyut, boyut));
        }
        QVERIFY(QFile::exists(kök + QStringLiteral("/icons/hicolor/scalable/apps/orvenda.svg")));
    }

    const QString girdi = veri + QStringLiteral("/applications/orvenda.desktop");
    QFile kurulan(önek + QStringLiteral("/orvenda.desktop"));
    QFile kopyası(girdi);
    QVERIFY(kurulan.open(QIODevice::ReadOnly) && kopyası.open(QIODevice::ReadOnly));
    // The copy is byte for byte the installed entry, so what is checked on it from here on holds
    // for both.
    QCOMPARE(kopyası.readAll(), kurulan.readAll());
    QProcess doğrulama;
    doğrulama.setProcessChannelMode(QProcess::MergedChannels);
    doğrulama.start(QStringLiteral("desktop-file-validate"), {girdi});
    // Waiting for the start separately tells a missing tool from an entry that fails validation.
    QVERIFY2(doğrulama.waitForStarted(), "desktop-file-validate (desktop-file-utils) is missing");
    QVERIFY(doğrulama.waitForFinished(60000));
    const QByteArray çıktı = doğrulama.readAll();
    // The output must be empty too, because the validator can print warnings or hints and still
    // exit with 0.
    QVERIFY2(doğrulama.exitCode() == 0 && çıktı.isEmpty(), çıktı.constData());

    const QMap<QString, QString> g = Girdiler(girdi);
    QCOMPARE(g.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(g.value(QStringLiteral("Name")), QStringLiteral("Orvenda"));
    QCOMPARE(g.value(QStringLiteral("Name[tr]")), QStringLiteral("Orvenda"));
    QCOMPARE(g.value(QStringLiteral("GenericName")), QStringLiteral("Product Cost Calculator"));
    QCOMPARE(g.value(QStringLiteral("GenericName[tr]")), QStringLiteral("Ürün Maliyeti Hesaplama"));
    QVERIFY(!g.value(QStringLiteral("Comment[tr]")).isEmpty());
    QCOMPARE(g.value(QStringLiteral("Icon")), QStringLiteral("orvenda"));
    QCOMPARE(g.value(QStringLiteral("Terminal")), QStringLiteral("false"));
    // The list ends with a semicolon, which would otherwise leave an empty last part.
    const QStringList kategoriler = g.value(QStringLiteral("Categories")).split(u';', Qt::SkipEmptyParts);
    QVERIFY(kategoriler.contains(QStringLiteral("Office")));
    QVERIFY(kategoriler.contains(QStringLiteral("Finance")));

    const QString program = önek + QStringLiteral("/orvenda");
    // Comparing the whole list demands exactly one argument: a path split at a blank or an added
    // field code such as %U would fail.
    QCOMPARE(Argümanlar(g.value(QStringLiteral("Exec"))), QStringList{program});
    // TryExec holds a plain path without Exec's quoting, so only the general escapes are undone.
    QCOMPARE(DeğeriÇöz(g.value(QStringLiteral("TryExec"))), program);
}

QTEST_MAIN(MasaustuGirdisiTesti)
#include "test_masaustu_girdisi.moc"
