// What the driver tells about itself: SQLGetInfo and SQLGetFunctions.
#include "surucu.h"

// SQLCipher's header declares its key functions only under this macro, so the definition has to
// stand before the include; placed after it, those declarations would stay hidden.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstring>

namespace {

#define ORVENDA_DRV_STR2(x) #x
#define ORVENDA_DRV_STR(x) ORVENDA_DRV_STR2(x)
#ifndef ORVENDA_VERSION_MAJOR
// A build that passes no major number gets all three parts as 0 and reports "00.00.0000". Only the
// major number is tested, so a build that sets it has to set the other two as well.
#define ORVENDA_VERSION_MAJOR 0
#define ORVENDA_VERSION_MINOR 0
#define ORVENDA_VERSION_PATCH 0
#endif

// "02.02.0000" style, as ODBC wants the driver version.
std::string SürücüSürümü() {
    char t[32];
    // The padding gives ODBC's fixed shape: 1, 2 and 3 become "01.02.0003". snprintf cuts a longer
    // result to the buffer instead of writing past it.
    std::snprintf(t, sizeof t, "%02d.%02d.%04d", ORVENDA_VERSION_MAJOR, ORVENDA_VERSION_MINOR,
                  ORVENDA_VERSION_PATCH);
    return t;
}

// The functions this driver implements (SQLGetFunctions).
const SQLUSMALLINT kİşlevler[] = {
    SQL_API_SQLALLOCCONNECT, SQL_API_SQLALLOCENV,       SQL_API_SQLALLOCHANDLE,
    SQL_API_SQLALLOCSTMT,    SQL_API_SQLBINDCOL,        SQL_API_SQLCANCEL,
    SQL_API_SQLCLOSECURSOR,  SQL_API_SQLCOLATTRIBUTE,   SQL_API_SQLCONNECT,
    SQL_API_SQLDESCRIBECOL,  SQL_API_SQLDISCONNECT,     SQL_API_SQLDRIVERCONNECT,
    SQL_API_SQLENDTRAN,      SQL_API_SQLERROR,          SQL_API_SQLEXECDIRECT,
    SQL_API_SQLEXECUTE,      SQL_API_SQLFETCH,          SQL_API_SQLFETCHSCROLL,
    SQL_API_SQLFREECONNECT,  SQL_API_SQLFREEENV,        SQL_API_SQLFREEHANDLE,
    SQL_API_SQLFREESTMT,     SQL_API_SQLGETCONNECTATTR, SQL_API_SQLGETCONNECTOPTION,
    SQL_API_SQLGETDATA,      SQL_API_SQLGETDIAGFIELD,   SQL_API_SQLGETDIAGREC,
    SQL_API_SQLGETENVATTR,   SQL_API_SQLGETFUNCTIONS,   SQL_API_SQLGETINFO,
    SQL_API_SQLGETSTMTATTR,  SQL_API_SQLMORERESULTS,    SQL_API_SQLNATIVESQL,
    SQL_API_SQLNUMPARAMS,    SQL_API_SQLNUMRESULTCOLS,  SQL_API_SQLPREPARE,
    SQL_API_SQLROWCOUNT,     SQL_API_SQLSETCONNECTATTR, SQL_API_SQLSETCONNECTOPTION,
    SQL_API_SQLSETENVATTR,   SQL_API_SQLSETSTMTATTR,    SQL_API_SQLTABLES,
    SQL_API_SQLTRANSACT,     SQL_API_SQLCOLATTRIBUTES,  SQL_API_SQLBINDPARAMETER,
    SQL_API_SQLBINDPARAM,    SQL_API_SQLDESCRIBEPARAM,  SQL_API_SQLCOLUMNS,
    SQL_API_SQLGETTYPEINFO,  SQL_API_SQLPRIMARYKEYS,    SQL_API_SQLSTATISTICS,
    SQL_API_SQLSPECIALCOLUMNS, SQL_API_SQLFOREIGNKEYS,  SQL_API_SQLPROCEDURES,
    SQL_API_SQLPARAMDATA,    SQL_API_SQLPUTDATA,        SQL_API_SQLEXTENDEDFETCH,
};

// Searches the same table that fills the arrays in SQLGetFunctions, so the answer for one function
// and the answers for all of them cannot disagree.
bool Destekli(SQLUSMALLINT id) {
    return std::find(std::begin(kİşlevler), std::end(kİşlevler), id) != std::end(kİşlevler);
}

// One answer of Bilgi, held until BilgiVer writes it out. tür picks the C type the caller
// receives: a text, a 16-bit number or a 32-bit one. metin counts only for Metin, sayı only for
// the two numeric kinds.
struct Yanıt {
    enum class Tür { Metin, Kısa, Uzun } tür;
    std::string metin;
    SQLUINTEGER sayı = 0;
};

Yanıt Metin(std::string m) {
    return {Yanıt::Tür::Metin, std::move(m), 0};
}
// The 16-bit value is widened into sayı here and narrowed again in BilgiVer, so nothing is lost on
// the way.
Yanıt Kısa(SQLUSMALLINT v) {
    return {Yanıt::Tür::Kısa, {}, v};
}
// Also the kind for bitmasks. Answering one of them with Kısa would leave half of the caller's
// 32-bit number unwritten.
Yanıt Uzun(SQLUINTEGER v) {
    return {Yanıt::Tür::Uzun, {}, v};
}

// Maps an information type to its answer. ODBC fixes the C type of each one and the application
// reads its buffer accordingly, so a new case must choose between Metin, Kısa and Uzun by the
// standard, not by the size of its value. Only the data source name, the database name and the
// read-only flag depend on the connection.
Yanıt Bilgi(Bağlantı& b, SQLUSMALLINT tür) {
    switch (tür) {
    // The driver and the data store.
    case SQL_DRIVER_NAME:
        return Metin("libOrvendaOdbc.so");
    case SQL_DRIVER_VER:
        return Metin(SürücüSürümü());
    case SQL_DRIVER_ODBC_VER:
        return Metin("03.00");
    case SQL_ODBC_VER:
        return Metin("03.00.0000");
    case SQL_DBMS_NAME:
        return Metin("Orvenda VTB");
    case SQL_DBMS_VER: {
        char t[48];
        int a = 0, c = 0, d = 0;
        // The version comes from the library in use at run time, not from the header compiled
        // against. The parts start at 0, so one that cannot be read prints as zeros.
        std::sscanf(sqlite3_libversion(), "%d.%d.%d", &a, &c, &d);
        std::snprintf(t, sizeof t, "%02d.%02d.%04d", a, c, d);
        // ODBC's form, then the store's own words: "03.15.0002 SQLite 3.15.2".
        return Metin(std::string(t) + " SQLite " + sqlite3_libversion());
    }
    case SQL_DATA_SOURCE_NAME:
        return Metin(b.veriKaynağı);
    case SQL_DATABASE_NAME:
        return Metin(b.dosya);
    case SQL_SERVER_NAME:
        return Metin("");
    case SQL_USER_NAME:
        return Metin("Admin");
    case SQL_DATA_SOURCE_READ_ONLY:
        return Metin(b.erişimKipi == SQL_MODE_READ_ONLY ? "Y" : "N");
    case SQL_ACCESSIBLE_TABLES:
    case SQL_ACCESSIBLE_PROCEDURES:
        return Metin(tür == SQL_ACCESSIBLE_TABLES ? "Y" : "N");
    case SQL_ACTIVE_CONNECTIONS: // SQL_MAX_DRIVER_CONNECTIONS
    case SQL_ACTIVE_STATEMENTS:  // SQL_MAX_CONCURRENT_ACTIVITIES
        // For both limits ODBC reads 0 as "no fixed limit, or unknown", not as "none allowed".
        return Kısa(0);
    case SQL_ODBC_API_CONFORMANCE:
        return Kısa(SQL_OAC_LEVEL1);
    case SQL_ODBC_SQL_CONFORMANCE:
        return Kısa(SQL_OSC_MINIMUM);
    case SQL_ODBC_SAG_CLI_CONFORMANCE:
        return Kısa(SQL_OSCC_COMPLIANT);
    case SQL_ODBC_INTERFACE_CONFORMANCE:
        return Uzun(SQL_OIC_CORE);
    case SQL_SQL_CONFORMANCE:
        return Uzun(SQL_SC_SQL92_ENTRY);
    case SQL_STANDARD_CLI_CONFORMANCE:
        return Uzun(SQL_SCC_ISO92_CLI);
    // Transactions: autocommit by default, manual commit on request. The driver only runs
    // data statements, so a transaction holds nothing else. A commit keeps open cursors, a
    // rollback closes them (their statements stay prepared).
    case SQL_TXN_CAPABLE:
        return Kısa(SQL_TC_DML);
    case SQL_CURSOR_COMMIT_BEHAVIOR:
        return Kısa(SQL_CB_PRESERVE);
    case SQL_CURSOR_ROLLBACK_BEHAVIOR:
        return Kısa(SQL_CB_CLOSE);
    case SQL_DEFAULT_TXN_ISOLATION:
        return Uzun(SQL_TXN_READ_COMMITTED);
    case SQL_TXN_ISOLATION_OPTION:
        // A mask of the levels on offer, whereas the default above is a single level and has to be
        // one of these bits.
        return Uzun(SQL_TXN_READ_COMMITTED | SQL_TXN_SERIALIZABLE);
    case SQL_MULTIPLE_ACTIVE_TXN:
        return Metin("Y");
    case SQL_MULT_RESULT_SETS:
    case SQL_BATCH_SUPPORT:
        // The two types share a case but not a C type: the first is a "Y"/"N" text, the second a
        // 32-bit mask in which 0 means no batches.
        return tür == SQL_MULT_RESULT_SETS ? Metin("N") : Uzun(0);
    // Cursors: forward only, read only.
    case SQL_SCROLL_OPTIONS:
        // The cursor answers from here on must agree with ÖznitelikKoy in deyimler.cpp, which
        // accepts only forward-only cursors and read-only concurrency. Widening one side means
        // widening the other.
        return Uzun(SQL_SO_FORWARD_ONLY);
    case SQL_FETCH_DIRECTION:
        return Uzun(SQL_FD_FETCH_NEXT);
    case SQL_SCROLL_CONCURRENCY:
        return Uzun(SQL_SCCO_READ_ONLY);
    case SQL_CURSOR_SENSITIVITY:
        return Uzun(SQL_INSENSITIVE);
    case SQL_FORWARD_ONLY_CURSOR_ATTRIBUTES1:
        return Uzun(SQL_CA1_NEXT);
    case SQL_FORWARD_ONLY_CURSOR_ATTRIBUTES2:
        return Uzun(SQL_CA2_READ_ONLY_CONCURRENCY);
    case SQL_STATIC_CURSOR_ATTRIBUTES1:
    case SQL_STATIC_CURSOR_ATTRIBUTES2:
    case SQL_DYNAMIC_CURSOR_ATTRIBUTES1:
    case SQL_DYNAMIC_CURSOR_ATTRIBUTES2:
    case SQL_KEYSET_CURSOR_ATTRIBUTES1:
    case SQL_KEYSET_CURSOR_ATTRIBUTES2:
    case SQL_STATIC_SENSITIVITY:
    case SQL_POS_OPERATIONS:
    case SQL_POSITIONED_STATEMENTS:
    case SQL_LOCK_TYPES:
    case SQL_BOOKMARK_PERSISTENCE:
    case SQL_ASYNC_MODE:
    case SQL_MAX_ASYNC_CONCURRENT_STATEMENTS:
    case SQL_DATETIME_LITERALS:
    case SQL_TIMEDATE_FUNCTIONS:
    case SQL_STRING_FUNCTIONS:
    case SQL_NUMERIC_FUNCTIONS:
    case SQL_SYSTEM_FUNCTIONS:
    case SQL_CONVERT_FUNCTIONS:
    case SQL_SUBQUERIES:
    case SQL_UNION:
    case SQL_ALTER_TABLE:
    case SQL_DDL_INDEX:
    case SQL_DROP_TABLE:
    case SQL_CREATE_TABLE:
    case SQL_SCHEMA_USAGE:
    case SQL_CATALOG_USAGE:
    case SQL_OJ_CAPABILITIES:
    case SQL_TIMEDATE_ADD_INTERVALS:
    case SQL_TIMEDATE_DIFF_INTERVALS:
        // For the bitmasks among these, 0 claims no capability, so an application that builds its
        // SQL from the answers does not try unions, subqueries, scalar functions or table
        // definitions.
        return Uzun(0);
    // Arrays of parameters: one row count for the whole array; no result sets.
    case SQL_PARAM_ARRAY_ROW_COUNTS:
        return Uzun(SQL_PARC_NO_BATCH);
    case SQL_PARAM_ARRAY_SELECTS:
        return Uzun(SQL_PAS_NO_SELECT);
    case SQL_GETDATA_EXTENSIONS:
        // The two bits promise SQLGetData on unbound columns ahead of the last bound one, and in
        // any order. Reading columns that are already bound is not promised, as SQL_GD_BOUND is
        // left out.
        return Uzun(SQL_GD_ANY_COLUMN | SQL_GD_ANY_ORDER);
    case SQL_AGGREGATE_FUNCTIONS:
        return Uzun(SQL_AF_ALL | SQL_AF_AVG | SQL_AF_COUNT | SQL_AF_MAX | SQL_AF_MIN | SQL_AF_SUM);
    case SQL_SQL92_PREDICATES:
        return Uzun(SQL_SP_COMPARISON | SQL_SP_ISNULL | SQL_SP_ISNOTNULL);
    case SQL_SQL92_RELATIONAL_JOIN_OPERATORS:
        return Uzun(0);
    case SQL_INSERT_STATEMENT:
        return Uzun(SQL_IS_INSERT_LITERALS);
    // Names and identifiers.
    case SQL_IDENTIFIER_QUOTE_CHAR:
        return Metin("\"");
    case SQL_IDENTIFIER_CASE:
    case SQL_QUOTED_IDENTIFIER_CASE:
        return Kısa(SQL_IC_MIXED);
    case SQL_SEARCH_PATTERN_ESCAPE:
        return Metin("\\");
    case SQL_SPECIAL_CHARACTERS:
    case SQL_KEYWORDS:
    case SQL_CATALOG_NAME_SEPARATOR:
    case SQL_CATALOG_TERM:
    case SQL_SCHEMA_TERM:
    case SQL_PROCEDURE_TERM:
    case SQL_COLLATION_SEQ:
        return Metin("");
    case SQL_TABLE_TERM:
        return Metin("tablo");
    case SQL_CATALOG_NAME:
    case SQL_PROCEDURES:
    case SQL_ROW_UPDATES:
    case SQL_NEED_LONG_DATA_LEN:
    case SQL_LIKE_ESCAPE_CLAUSE:
    case SQL_ORDER_BY_COLUMNS_IN_SELECT:
    case SQL_EXPRESSIONS_IN_ORDERBY:
    case SQL_OUTER_JOINS:
    case SQL_INTEGRITY:
        // Some of these are tied to other answers: SQL_PROCEDURES to SQL_ACCESSIBLE_PROCEDURES,
        // and SQL_CATALOG_NAME to the catalogue usage mask and name length of 0. They have to
        // change together.
        return Metin("N");
    case SQL_DESCRIBE_PARAMETER:
    case SQL_COLUMN_ALIAS:
    case SQL_MAX_ROW_SIZE_INCLUDES_LONG:
        // SQL_DESCRIBE_PARAMETER has to match kİşlevler, which lists SQLDescribeParam.
        return Metin("Y");
    case SQL_CONCAT_NULL_BEHAVIOR:
        return Kısa(SQL_CB_NULL);
    case SQL_NULL_COLLATION:
        // NULL sorts below every other value, which is SQLite's own ordering.
        return Kısa(SQL_NC_LOW);
    case SQL_NON_NULLABLE_COLUMNS:
        return Kısa(SQL_NNC_NULL);
    case SQL_CORRELATION_NAME:
        return Kısa(SQL_CN_NONE);
    case SQL_GROUP_BY:
        return Kısa(SQL_GB_NOT_SUPPORTED);
    case SQL_FILE_USAGE:
        return Kısa(SQL_FILE_NOT_SUPPORTED);
    case SQL_MAX_COLUMN_NAME_LEN:
    case SQL_MAX_TABLE_NAME_LEN:
    case SQL_MAX_CURSOR_NAME_LEN:
    case SQL_MAX_SCHEMA_NAME_LEN:
    case SQL_MAX_CATALOG_NAME_LEN:
    case SQL_MAX_PROCEDURE_NAME_LEN:
    case SQL_MAX_IDENTIFIER_LEN:
        // Schemas, catalogues and procedures are not offered, so their names get length 0; the
        // other four types answer 128.
        return Kısa(tür == SQL_MAX_SCHEMA_NAME_LEN || tür == SQL_MAX_CATALOG_NAME_LEN ||
                            tür == SQL_MAX_PROCEDURE_NAME_LEN
                        ? 0
                        : 128);
    case SQL_MAX_COLUMNS_IN_SELECT:
    case SQL_MAX_COLUMNS_IN_TABLE:
    case SQL_MAX_COLUMNS_IN_ORDER_BY:
    case SQL_MAX_COLUMNS_IN_GROUP_BY:
    case SQL_MAX_COLUMNS_IN_INDEX:
    case SQL_MAX_TABLES_IN_SELECT:
    case SQL_MAX_USER_NAME_LEN:
        // The 1 is a real limit, one table in a SELECT, in line with the "N" for outer joins and
        // the absence of correlation names. The 0 of the others means no fixed limit, or unknown.
        return Kısa(tür == SQL_MAX_TABLES_IN_SELECT ? 1 : 0);
    case SQL_MAX_ROW_SIZE:
    case SQL_MAX_STATEMENT_LEN:
    case SQL_MAX_CHAR_LITERAL_LEN:
    case SQL_MAX_BINARY_LITERAL_LEN:
    case SQL_MAX_INDEX_SIZE:
        return Uzun(0);
    case SQL_CONVERT_BIGINT:
    case SQL_CONVERT_BINARY:
    case SQL_CONVERT_BIT:
    case SQL_CONVERT_CHAR:
    case SQL_CONVERT_DATE:
    case SQL_CONVERT_DECIMAL:
    case SQL_CONVERT_DOUBLE:
    case SQL_CONVERT_FLOAT:
    case SQL_CONVERT_INTEGER:
    case SQL_CONVERT_LONGVARCHAR:
    case SQL_CONVERT_NUMERIC:
    case SQL_CONVERT_REAL:
    case SQL_CONVERT_SMALLINT:
    case SQL_CONVERT_TIME:
    case SQL_CONVERT_TIMESTAMP:
    case SQL_CONVERT_TINYINT:
    case SQL_CONVERT_VARBINARY:
    case SQL_CONVERT_VARCHAR:
    case SQL_CONVERT_LONGVARBINARY:
        // No source type can be converted with the CONVERT function, which agrees with the 0 given
        // for SQL_CONVERT_FUNCTIONS.
        return Uzun(0);
    default:
        // A type without a case is refused, with its number in the message, rather than answered
        // with a guess whose C type the caller might misread.
        throw OdbcHatası(Durum::SHY096, "Bilinmeyen bilgi türü: " + std::to_string(tür) + ".");
    }
}

} // namespace

namespace {

// Shared body of the narrow and wide calls. Bilgi finishes before anything is written, so a
// refused type leaves değer and uzunluk untouched here. boyut and birim matter only for texts: for
// a number the caller must simply have room for 2 or 4 bytes.
SQLRETURN BilgiVer(SQLHDBC bağlantı, SQLUSMALLINT tür, SQLPOINTER değer, SQLSMALLINT boyut,
                   SQLSMALLINT* uzunluk, Birim birim) {
    return Gir<Bağlantı>(bağlantı, [&](Bağlantı& b) -> SQLRETURN {
        const Yanıt y = Bilgi(b, tür);
        switch (y.tür) {
        case Yanıt::Tür::Metin:
            return MetinDöndür(b, y.metin, değer, boyut, uzunluk, birim);
        case Yanıt::Tür::Kısa:
            // A null değer is allowed; the caller then learns only the size, 2 bytes here and 4
            // for Uzun.
            if (değer)
                *static_cast<SQLUSMALLINT*>(değer) = static_cast<SQLUSMALLINT>(y.sayı);
            if (uzunluk)
                *uzunluk = sizeof(SQLUSMALLINT);
            return SQL_SUCCESS;
        case Yanıt::Tür::Uzun:
            if (değer)
                *static_cast<SQLUINTEGER*>(değer) = y.sayı;
            if (uzunluk)
                *uzunluk = sizeof(SQLUINTEGER);
            return SQL_SUCCESS;
        }
        // No value of Tür leads here; the line gives the lambda a result on the path after the
        // switch.
        return SQL_ERROR;
    });
}

} // namespace

SQLRETURN SQL_API SQLGetInfo(SQLHDBC bağlantı, SQLUSMALLINT tür, SQLPOINTER değer,
                             SQLSMALLINT boyut, SQLSMALLINT* uzunluk) {
    return BilgiVer(bağlantı, tür, değer, boyut, uzunluk, Birim::Dar);
}

SQLRETURN SQL_API SQLGetInfoW(SQLHDBC bağlantı, SQLUSMALLINT tür, SQLPOINTER değer,
                              SQLSMALLINT boyut, SQLSMALLINT* uzunluk) {
    // ODBC counts the buffer of SQLGetInfoW in bytes although its text is made of wide characters,
    // hence a unit of its own. Numeric answers are the same as in SQLGetInfo.
    return BilgiVer(bağlantı, tür, değer, boyut, uzunluk, Birim::GenişBayt);
}

// işlev selects one of three result shapes, and the caller's memory must fit it:
// SQL_API_ODBC3_ALL_FUNCTIONS_SIZE elements for the ODBC 3 bitmap, 100 for the ODBC 2 array, one
// for a single function. No size is passed in, so none can be checked.
SQLRETURN SQL_API SQLGetFunctions(SQLHDBC bağlantı, SQLUSMALLINT işlev, SQLUSMALLINT* destek) {
    return Gir<Bağlantı>(bağlantı, [&](Bağlantı&) -> SQLRETURN {
        if (!destek)
            throw OdbcHatası(Durum::SHY009, {});
        if (işlev == SQL_API_ODBC3_ALL_FUNCTIONS) {
            // Cleared first, because the loop only ever sets bits.
            std::memset(destek, 0, sizeof(SQLUSMALLINT) * SQL_API_ODBC3_ALL_FUNCTIONS_SIZE);
            // Sixteen ids share an element: the id without its low four bits picks the element,
            // those four pick the bit. SQLGetInfo is 45, so 45 >> 4 = 2 and 45 & 15 = 13 set bit
            // 13 of element 2. An id listed twice does no harm, since its bit is or-ed in.
            for (SQLUSMALLINT id : kİşlevler)
                destek[id >> 4] = static_cast<SQLUSMALLINT>(destek[id >> 4] | (1 << (id & 0xF)));
        } else if (işlev == SQL_API_ALL_FUNCTIONS) {
            std::memset(destek, 0, sizeof(SQLUSMALLINT) * 100);
            // Ids from 100 up, such as 1001 for SQLAllocHandle, have no place in the ODBC 2 array;
            // without the test they would be written past its end.
            for (SQLUSMALLINT id : kİşlevler)
                if (id < 100)
                    destek[id] = SQL_TRUE;
        } else {
            *destek = Destekli(işlev) ? SQL_TRUE : SQL_FALSE;
        }
        return SQL_SUCCESS;
    });
}
