// Every SQLSTATE the driver reports, with its standard Turkish text. States are always those
// of ODBC 3; the driver manager gives an ODBC 2 application the ODBC 2 names.
#pragma once

struct SqlDurumu {
    const char* kod;   // ODBC 3 SQLSTATE
    const char* metin; // standard text, used when a record brings no text of its own
};

// The entry of `kod`; the HY000 entry for a code not in the table.
const SqlDurumu& SqlDurumuBul(const char* kod);
