// Handles: allocation and release of environments, connections and statements, and the
// environment attributes.
#include "surucu.h"

#include <algorithm>

namespace {

// There is no parent handle to carry a record, so a failure here is a bare SQL_ERROR. The nothrow
// form turns a failed allocation into a null that can be tested.
SQLRETURN OrtamAyır(SQLHANDLE* çıktı) {
    if (!çıktı)
        return SQL_ERROR;
    auto* o = new (std::nothrow) Ortam();
    *çıktı = o ? Dışa(o) : SQL_NULL_HENV;
    return o ? SQL_SUCCESS : SQL_ERROR;
}

// The new connection is entered in the environment's list, which is what later keeps OrtamıBırak
// from freeing an environment still in use. The output is set to null before the allocation, so a
// failure leaves no stale handle with the caller.
SQLRETURN BağlantıAyır(SQLHANDLE ortam, SQLHANDLE* çıktı) {
    return Gir<Ortam>(ortam, [&](Ortam& o) -> SQLRETURN {
        if (!çıktı)
            throw OdbcHatası(Durum::SHY009, {});
        *çıktı = SQL_NULL_HDBC;
        auto* b = new Bağlantı(&o);
        o.bağlantılar.push_back(b);
        *çıktı = Dışa(b);
        return SQL_SUCCESS;
    });
}

// A statement needs an open connection; otherwise 08003 is thrown, with the output already null.
// The connection's list gains the statement, and BağlantıyıBırak deletes whatever is still in it.
SQLRETURN DeyimAyır(SQLHANDLE bağlantı, SQLHANDLE* çıktı) {
    return Gir<Bağlantı>(bağlantı, [&](Bağlantı& b) -> SQLRETURN {
        if (!çıktı)
            throw OdbcHatası(Durum::SHY009, {});
        *çıktı = SQL_NULL_HSTMT;
        if (!b.Açık())
            throw OdbcHatası(Durum::S08003, {});
        auto* d = new Deyim(&b);
        b.deyimler.push_back(d);
        *çıktı = Dışa(d);
        return SQL_SUCCESS;
    });
}

// Refuses with HY010 while a connection is still listed, since each connection keeps a pointer to
// its environment. Old records are cleared first, so after a refusal the application finds just
// this one.
SQLRETURN OrtamıBırak(SQLHANDLE h) {
    Ortam* o = Çöz<Ortam>(h);
    if (!o)
        return SQL_INVALID_HANDLE;
    {
        auto kilit = o->Kilitle();
        o->tanılar.Temizle();
        if (!o->bağlantılar.empty()) {
            o->tanılar.Ekle(Durum::SHY010, "Ortamın bağlantıları henüz bırakılmadı.");
            return SQL_ERROR;
        }
    }
    // The block above has ended and released the lock, which belongs to the object deleted here.
    delete o;
    return SQL_SUCCESS;
}

// Works in three steps: statements under the connection's own lock, removal from the list under
// the environment's lock, then the delete. The first lock is released before the second is taken,
// so the two are never held together here.
SQLRETURN BağlantıyıBırak(SQLHANDLE h) {
    Bağlantı* b = Çöz<Bağlantı>(h);
    if (!b)
        return SQL_INVALID_HANDLE;
    Ortam* o = b->ortam;
    {
        auto kilit = b->Kilitle();
        b->tanılar.Temizle();
        if (b->Açık()) {
            b->tanılar.Ekle(Durum::SHY010, "Bağlantı açıkken bırakılamaz; önce SQLDisconnect.");
            return SQL_ERROR;
        }
        // Statements the application has not freed go with their connection, and their handles are
        // dead afterwards.
        for (Deyim* d : b->deyimler)
            delete d;
        b->deyimler.clear();
    }
    {
        // The list is shared with other threads that allocate or free connections in this
        // environment. The entry must go before the delete, or the list would hold a dangling
        // pointer.
        auto kilit = o->Kilitle();
        auto& v = o->bağlantılar;
        v.erase(std::remove(v.begin(), v.end(), b), v.end());
    }
    delete b;
    return SQL_SUCCESS;
}

SQLRETURN DeyimiBırak(SQLHANDLE h) {
    Deyim* d = Çöz<Deyim>(h);
    if (!d)
        return SQL_INVALID_HANDLE;
    Bağlantı* b = d->bağlantı;
    // This lock belongs to the connection, which outlives the statement, so it can stay held
    // across the delete. `b` is read beforehand because `d` is gone by the end.
    auto kilit = b->Kilitle();
    d->Bırak();
    auto& v = b->deyimler;
    v.erase(std::remove(v.begin(), v.end(), d), v.end());
    delete d;
    return SQL_SUCCESS;
}

} // namespace

SQLRETURN SQL_API SQLAllocHandle(SQLSMALLINT tür, SQLHANDLE girdi, SQLHANDLE* çıktı) {
    switch (tür) {
    case SQL_HANDLE_ENV:
        return OrtamAyır(çıktı);
    case SQL_HANDLE_DBC:
        return BağlantıAyır(girdi, çıktı);
    case SQL_HANDLE_STMT:
        return DeyimAyır(girdi, çıktı);
    case SQL_HANDLE_DESC:
        // Run on the connection so that the refusal has a handle to be reported on. An unknown
        // type below names no parent and gets a bare SQL_ERROR.
        return Gir<Bağlantı>(girdi, [](Bağlantı&) -> SQLRETURN {
            throw OdbcHatası(Durum::SHYC00, "Açık tanımlayıcılar desteklenmiyor.");
        });
    default:
        return SQL_ERROR;
    }
}

SQLRETURN SQL_API SQLAllocEnv(SQLHENV* ortam) {
    return OrtamAyır(ortam);
}

SQLRETURN SQL_API SQLAllocConnect(SQLHENV ortam, SQLHDBC* bağlantı) {
    return BağlantıAyır(ortam, bağlantı);
}

SQLRETURN SQL_API SQLAllocStmt(SQLHDBC bağlantı, SQLHSTMT* deyim) {
    return DeyimAyır(bağlantı, deyim);
}

// SQLFreeEnv, SQLFreeConnect and SQLFreeStmt with SQL_DROP all end up here. `çağrı` lives for the
// whole call, and when it tests false nothing is touched.
SQLRETURN SQL_API SQLFreeHandle(SQLSMALLINT tür, SQLHANDLE h) {
    const EtkinÇağrı çağrı;
    if (!çağrı)
        return SQL_ERROR;
    try {
        switch (tür) {
        case SQL_HANDLE_ENV:
            return OrtamıBırak(h);
        case SQL_HANDLE_DBC:
            return BağlantıyıBırak(h);
        case SQL_HANDLE_STMT:
            return DeyimiBırak(h);
        default:
            return SQL_ERROR;
        }
    } catch (...) {
        return SQL_ERROR;
    }
}

SQLRETURN SQL_API SQLFreeEnv(SQLHENV ortam) {
    return SQLFreeHandle(SQL_HANDLE_ENV, ortam);
}

SQLRETURN SQL_API SQLFreeConnect(SQLHDBC bağlantı) {
    return SQLFreeHandle(SQL_HANDLE_DBC, bağlantı);
}

SQLRETURN SQL_API SQLFreeStmt(SQLHSTMT deyim, SQLUSMALLINT seçenek) {
    // Handled before Gir, because the lambda below works on a live Deyim and this option destroys
    // it. The other options leave the statement allocated and ready for reuse.
    if (seçenek == SQL_DROP)
        return SQLFreeHandle(SQL_HANDLE_STMT, deyim);
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        switch (seçenek) {
        case SQL_CLOSE:
            d.İmleciKapat();
            return SQL_SUCCESS;
        case SQL_UNBIND:
            // Drops the column bindings and keeps the parameters; SQL_RESET_PARAMS does the
            // opposite.
            d.bağlar.clear();
            return SQL_SUCCESS;
        case SQL_RESET_PARAMS:
            d.parametreler.clear();
            return SQL_SUCCESS;
        default:
            throw OdbcHatası(Durum::SHY092, {});
        }
    });
}

SQLRETURN SQL_API SQLSetEnvAttr(SQLHENV ortam, SQLINTEGER öznitelik, SQLPOINTER değer, SQLINTEGER) {
    return Gir<Ortam>(ortam, [&](Ortam& o) -> SQLRETURN {
        // For these integer attributes the pointer argument is the value itself and is not
        // dereferenced. It is cast through the pointer-wide SQLLEN before being narrowed.
        const auto v = static_cast<SQLINTEGER>(reinterpret_cast<SQLLEN>(değer));
        switch (öznitelik) {
        case SQL_ATTR_ODBC_VERSION:
            if (v != SQL_OV_ODBC2 && v != SQL_OV_ODBC3 && v != 380 /* SQL_OV_ODBC3_80 */)
                throw OdbcHatası(Durum::SHY024, {});
            // 380 is accepted but stored as SQL_OV_ODBC3, so SQLGetEnvAttr then answers 3 and the
            // rest of the driver has two versions to tell apart.
            o.odbcSürümü = v == SQL_OV_ODBC2 ? SQL_OV_ODBC2 : SQL_OV_ODBC3;
            return SQL_SUCCESS;
        case SQL_ATTR_OUTPUT_NTS:
            if (v != SQL_TRUE)
                throw OdbcHatası(Durum::SHYC00, "Metinler her zaman NUL ile biter.");
            return SQL_SUCCESS;
        case SQL_ATTR_CONNECTION_POOLING:
        case SQL_ATTR_CP_MATCH:
            return SQL_SUCCESS; // the driver manager's business
        default:
            throw OdbcHatası(Durum::SHY092, {});
        }
    });
}

// The value is chosen first and written at the end, so an unknown attribute throws with the
// outputs untouched. The pooling attributes give fixed answers, because SQLSetEnvAttr accepts them
// without storing anything.
SQLRETURN SQL_API SQLGetEnvAttr(SQLHENV ortam, SQLINTEGER öznitelik, SQLPOINTER değer, SQLINTEGER,
                                SQLINTEGER* uzunluk) {
    return Gir<Ortam>(ortam, [&](Ortam& o) -> SQLRETURN {
        SQLINTEGER v = 0;
        switch (öznitelik) {
        case SQL_ATTR_ODBC_VERSION:
            v = o.odbcSürümü;
            break;
        case SQL_ATTR_OUTPUT_NTS:
            v = SQL_TRUE;
            break;
        case SQL_ATTR_CONNECTION_POOLING:
            v = SQL_CP_OFF;
            break;
        case SQL_ATTR_CP_MATCH:
            v = SQL_CP_STRICT_MATCH;
            break;
        default:
            throw OdbcHatası(Durum::SHY092, {});
        }
        if (değer)
            *static_cast<SQLINTEGER*>(değer) = v;
        if (uzunluk)
            *uzunluk = sizeof(SQLINTEGER);
        return SQL_SUCCESS;
    });
}
