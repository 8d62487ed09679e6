// The scoped transaction: automatic commit off, then SQLEndTran with commit or rollback, then
// automatic commit on again.
#include "islem.h"

#include "degisken_modulu.h"
#include "odbc_modulu.h"

#include <sqlext.h>

using namespace DeğişkenModülü;

namespace {

bool açıkİşlemVar = false;

bool Başarılı(SQLRETURN kod) {
    return kod == SQL_SUCCESS || kod == SQL_SUCCESS_WITH_INFO;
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
        BaşarısızlığıGöster();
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
        BaşarısızlığıGöster();
        // What could not be committed (or taken back at the first try) is taken back now:
        // automatic commit must not find it still open and store half of it.
        SQLEndTran(SQL_HANDLE_DBC, BağlantıTutamacı, SQL_ROLLBACK);
    }
    if (!Başarılı(OtomatikOnay(SQL_AUTOCOMMIT_ON)))
        BaşarısızlığıGöster();
}
