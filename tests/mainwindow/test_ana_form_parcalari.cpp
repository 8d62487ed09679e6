// The main window's small shared pieces: which errors HatayıYokSay ignores.
// moc cannot read the pieces' Turkish namespace name and needs nothing from it.
#ifndef Q_MOC_RUN
#include "ana_form_parcalari.h"
#endif
#include "calisma_hatasi.h"
#include "ortam.h"

#include <QTest>

#include <new>
#include <stdexcept>

using namespace AnaFormParçaları;

// A table-driven test: each row names an error, the slot throws it inside a lambda given to
// HatayıYokSay, and two locals record the outcome. An error that is swallowed lets the code after
// the call run; one that gets through lands in the catch block for its type. The two must agree,
// so a row passes by exactly one route.
class AnaFormParcalariTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hatayiYokSay_data();
    void hatayiYokSay();
};

void AnaFormParcalariTesti::hatayiYokSay_data() {
    QTest::addColumn<QString>("hata");
    QTest::addColumn<bool>("yokSayılır");
    // The empty text matches no branch of the lambda, so nothing is thrown and the call has to
    // return normally.
    QTest::newRow("none") << "" << true;
    QTest::newRow("overflow (6)") << "taşma" << true;
    QTest::newRow("type mismatch (13)") << "tür" << true;
    QTest::newRow("out of memory") << "bellek" << false;
    QTest::newRow("another fault") << "başka" << false;
    QTest::newRow("the program ending") << "son" << false;
}

void AnaFormParcalariTesti::hatayiYokSay() {
    QFETCH(QString, hata);
    QFETCH(bool, yokSayılır);
    bool devamEtti = false;
    QString geçen;
    try {
        HatayıYokSay([&] {
            if (hata == u"taşma")
                throw ÇalışmaHatası::Taşma();
            if (hata == u"tür")
                throw ÇalışmaHatası::TürUyuşmazlığı();
            if (hata == u"bellek")
                throw std::bad_alloc();
            if (hata == u"başka")
                throw std::runtime_error("başka");
            if (hata == u"son")
                throw Ortam::ProgramSonlandı{1};
        });
        // Reached only when HatayıYokSay returns; an error that gets through jumps over it.
        devamEtti = true;
    } catch (const std::bad_alloc&) {
        geçen = QStringLiteral("bellek");
    } catch (const std::runtime_error&) {
        geçen = QStringLiteral("başka");
    } catch (const Ortam::ProgramSonlandı&) {
        geçen = QStringLiteral("son");
    }
    QCOMPARE(devamEtti, yokSayılır);
    // For an ignored error geçen must still be empty; otherwise it must hold the row's own word,
    // so "bellek" passes only through the std::bad_alloc handler.
    QCOMPARE(geçen, yokSayılır ? QString() : hata);
}

QTEST_MAIN(AnaFormParcalariTesti)
#include "test_ana_form_parcalari.moc"
