// Several writers killed at once: three processes write to one file, each in transactions of
// two rows, and are killed together at a random moment; the file is whole, holds every
// transaction a writer was told was committed, and no transaction in part. One writer speaks
// ODBC 2 as the program does (SQLAllocEnv, SQLError), the others ODBC 3.
// ORVENDA_COKLU_YAZAR_TURU sets the number of rounds (default 4).
#include "odbc_oturumu.h"
#include "test_veritabani.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kParola = QStringLiteral("Çoklu-Yazar");

// ODBC connection string quoting: the value goes in braces and a closing brace inside is doubled,
// so `a}b` becomes `{a}}b}`. Without it a `;` in the path or password would end the value early.
QString Süslü(QString değer) {
    return u'{' + değer.replace(u'}', QStringLiteral("}}")) + u'}';
}

// Writes until killed; after each commit the transaction's number goes down `boru`.
[[noreturn]] void Yaz(const QString& dize, int yazar, int boru) {
    // The connection is made after the fork, in the child itself, since an SQLite connection must
    // not be carried across one.
    OdbcOturumu o(yazar == 0);
    // _exit skips the exit handlers and static destructors inherited from the test process. The
    // code, 3 here and 4 for a failed pipe write, reaches the parent through waitpid.
    if (o.Bağlan(dize) != SQL_SUCCESS)
        ::_exit(3);
    SQLSetConnectAttr(o.bağlantı, SQL_ATTR_AUTOCOMMIT,
                      reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    // A number is not used again after a rollback. Such a gap, followed by a later commit, makes
    // the parent's distinct count fall below its maximum and fails the round.
    for (int sıra = 1;; ++sıra) {
        bool tamam = true;
        for (int parça = 0; parça < 2 && tamam; ++parça) {
            // Writer 1's transaction 5 is the rows ('Y1', '5', 'Parça 0') and ('Y1', '5', 'Parça
            // 1'). The parent finds half transactions by grouping on UrunAdi and looking for a
            // count other than 2.
            tamam = o.Çalıştır(QStringLiteral("INSERT INTO UrunMalzemeTablosu (UrunGrubu, "
                                              "UrunAdi, KullanilanMalzemeAdi) VALUES ('Y%1', "
                                              "'%2', 'Parça %3')")
                                   .arg(yazar)
                                   .arg(sıra)
                                   .arg(parça)) == SQL_SUCCESS;
            o.Bırak();
        }
        // The number is sent after the commit has returned, never before. A kill between the two
        // leaves a transaction that is stored but not reported, which is why the parent accepts
        // one more than it was told.
        if (tamam && SQLEndTran(SQL_HANDLE_DBC, o.bağlantı, SQL_COMMIT) == SQL_SUCCESS) {
            if (::write(boru, &sıra, sizeof sıra) != sizeof sıra)
                ::_exit(4);
        } else {
            SQLEndTran(SQL_HANDLE_DBC, o.bağlantı, SQL_ROLLBACK);
        }
    }
}

} // namespace

class CokluYazarTesti : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void birlikteOldurulur();

private:
    // Holds the ODBC setup and the database, and is deleted with the test object.
    QTemporaryDir klasör_;
};

void CokluYazarTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
}

void CokluYazarTesti::birlikteOldurulur() {
    // An unset or non-numeric variable reads as 0 and so falls to the default.
    int tur = qEnvironmentVariableIntValue("ORVENDA_COKLU_YAZAR_TURU");
    if (tur <= 0)
        tur = 4;
    const QString dosya = klasör_.filePath(QStringLiteral("Orvenda.vtb"));
    TestVeritabanı::Oluştur(dosya, kParola, true);
    const QString dize = QStringLiteral("DRIVER={") + TestVeritabanı::SürücüAdı() +
                         "};DBQ=" + Süslü(dosya) + ";PWD=" + Süslü(kParola);
    int toplamOnay = 0;
    for (int t = 0; t < tur; ++t) {
        int borular[3][2];
        pid_t yazarlar[3];
        for (int y = 0; y < 3; ++y) {
            // The pipe must exist before the fork for both sides to share it. The parent closes
            // its write end before forking the next writer, so no other process holds it and the
            // reads below meet end of file once the writer is dead.
            QVERIFY(::pipe(borular[y]) == 0);
            yazarlar[y] = ::fork();
            QVERIFY(yazarlar[y] >= 0);
            if (yazarlar[y] == 0) {
                ::close(borular[y][0]);
                // Does not return, so the child never reaches the parent's part of the loop.
                Yaz(dize, y, borular[y][1]);
            }
            ::close(borular[y][1]);
        }
        ::usleep(useconds_t(300000 + QRandomGenerator::global()->bounded(1200000)));
        // All three are signalled before any is waited for, so none gets time to finish its work
        // alone. SIGKILL cannot be caught: no rollback or disconnect runs.
        for (pid_t p : yazarlar)
            ::kill(p, SIGKILL);
        int onaylanan[3] = {0, 0, 0};
        for (int y = 0; y < 3; ++y) {
            int durum = 0;
            QCOMPARE(::waitpid(yazarlar[y], &durum, 0), yazarlar[y]);
            // A writer that left through _exit was not killed by a signal, and its code is shown
            // in the message.
            QVERIFY2(WIFSIGNALED(durum), qPrintable(QStringLiteral("writer %1 ended by itself "
                                                                   "(%2)")
                                                        .arg(y)
                                                        .arg(WEXITSTATUS(durum))));
            int sıra = 0;
            // The pipe keeps what was written before the death. Numbers only rise, so the last one
            // read is the highest acknowledged: 1, 2, 3 gives 3, and an empty pipe leaves 0.
            while (::read(borular[y][0], &sıra, sizeof sıra) == sizeof sıra)
                onaylanan[y] = sıra;
            ::close(borular[y][0]);
        }
        QCOMPARE(TestVeritabanı::DoğrudanDeğer(dosya, kParola, "PRAGMA integrity_check"),
                 QStringLiteral("ok"));
        for (int y = 0; y < 3; ++y) {
            const QString grup = QStringLiteral("'Y%1'").arg(y);
            // Every transaction whole or absent; every acknowledged one there; at most the one
            // under way beyond them.
            QCOMPARE(TestVeritabanı::DoğrudanDeğer(
                         dosya, kParola,
                         "SELECT COUNT(*) FROM (SELECT UrunAdi FROM UrunMalzemeTablosu WHERE "
                         "UrunGrubu = " +
                             grup + " GROUP BY UrunAdi HAVING COUNT(*) <> 2)"),
                     QStringLiteral("0"));
            // UrunAdi is compared as a number, since as text '9' would sort above '10'. A writer
            // killed before its first commit has no rows and gives 0.
            const int en = TestVeritabanı::DoğrudanDeğer(
                               dosya, kParola,
                               "SELECT COALESCE(MAX(CAST(UrunAdi AS INTEGER)), 0) FROM "
                               "UrunMalzemeTablosu WHERE UrunGrubu = " +
                                   grup)
                               .toInt();
            // DISTINCT because each transaction stores two rows under one name.
            const int sayı = TestVeritabanı::DoğrudanDeğer(
                                 dosya, kParola,
                                 "SELECT COUNT(DISTINCT UrunAdi) FROM UrunMalzemeTablosu WHERE "
                                 "UrunGrubu = " +
                                     grup)
                                 .toInt();
            // With 41 acknowledged, the last may be 41 or 42. A count equal to the last number
            // means that none from 1 up to it is absent.
            QVERIFY2(en >= onaylanan[y] && en <= onaylanan[y] + 1 && sayı == en,
                     qPrintable(QStringLiteral("writer %1: %2 acknowledged, %3 there, last %4")
                                    .arg(y)
                                    .arg(onaylanan[y])
                                    .arg(sayı)
                                    .arg(en)));
            toplamOnay += onaylanan[y];
        }
        // The next round starts afresh.
        TestVeritabanı::DoğrudanÇalıştır(dosya, kParola,
                                         "DELETE FROM UrunMalzemeTablosu WHERE UrunGrubu LIKE "
                                         "'Y_'");
    }
    qInfo("%d rounds, %d transactions acknowledged", tur, toplamOnay);
    // If no writer had ever committed, every check above would pass on zeros.
    QVERIFY(toplamOnay > 0);
}

QTEST_GUILESS_MAIN(CokluYazarTesti)
#include "tst_coklu_yazar.moc"
