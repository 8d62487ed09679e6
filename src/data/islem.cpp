// The scoped transaction: automatic commit off, then SQLEndTran with commit or rollback, then
// automatic commit on again.
#include "islem.h"

#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "mesaj.h"
#include "apiler_modulu.h"
#include "odbc_modulu.h"

#include <sqlext.h>

using namespace DeğişkenModülü;

namespace {

bool açıkİşlemVar = false;

bool Başarılı(SQLRETURN kod) {
    return kod == SQL_SUCCESS || kod == SQL_SUCCESS_WITH_INFO;
}

// The connection's pending errors, or res 190 when the driver left none: a failure is never
// silent.
void BağlantıHatasınıGöster() {
    SQLCHAR durum[6] = {};
    SQLINTEGER yerel = 0;
    SQLSMALLINT uzunluk = 0;
    const SQLRETURN kayıt = SQLGetDiagRec(SQL_HANDLE_DBC, BağlantıTutamacı, 1, durum, &yerel,
                                          nullptr, 0, &uzunluk);
    if (Başarılı(kayıt)) {
        ODBCHatasınıGöster();
        return;
    }
    MesajKutusunuOrtala();
    MesajKutusu(Dizgi(190), MesajSimgesi::Kritik, MesajDüğmeleri::Tamam, MesajYanıtı::Tamam,
                Dizgi(180));
}

SQLRETURN OtomatikOnay(SQLULEN değer) {
    return SQLSetConnectAttr(BağlantıTutamacı, SQL_ATTR_AUTOCOMMIT,
                             reinterpret_cast<SQLPOINTER>(değer), SQL_IS_UINTEGER);
}

} // namespace

İşlem::İşlem() {
    Q_ASSERT_X(!açıkİşlemVar, "İşlem", "one transaction at a time");
    // The statements of the transaction start from a released handle.
    DeyimiBırak();
    SonuçKodu = OtomatikOnay(SQL_AUTOCOMMIT_OFF);
    if (!Başarılı(SonuçKodu)) {
        BağlantıHatasınıGöster();
        // A driver that refused may have half-switched: make sure statements commit as before.
        OtomatikOnay(SQL_AUTOCOMMIT_ON);
        bitti_ = true;
        return;
    }
    başladı_ = true;
    açıkİşlemVar = true;
}

İşlem::~İşlem() {
    if (başladı_ && !bitti_)
        Bitir(false);
}

bool İşlem::Onayla() {
    if (!başladı_ || bitti_)
        return false;
    Bitir(true);
    return onaylandı_;
}

void İşlem::Bitir(bool onay) {
    bitti_ = true;
    açıkİşlemVar = false;
    // An open cursor belongs to the transaction; it ends with it.
    DeyimiBırak();
    SonuçKodu = SQLEndTran(SQL_HANDLE_DBC, BağlantıTutamacı, onay ? SQL_COMMIT : SQL_ROLLBACK);
    onaylandı_ = onay && Başarılı(SonuçKodu);
    if (!Başarılı(SonuçKodu)) {
        BağlantıHatasınıGöster();
        // What could not be committed (or taken back at the first try) is taken back now:
        // automatic commit must not find it still open and store half of it.
        SQLEndTran(SQL_HANDLE_DBC, BağlantıTutamacı, SQL_ROLLBACK);
    }
    if (!Başarılı(OtomatikOnay(SQL_AUTOCOMMIT_ON)))
        BağlantıHatasınıGöster();
}
