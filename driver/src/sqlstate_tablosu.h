// Every SQLSTATE the driver reports, with its ODBC 2 code and its standard Turkish text.
#pragma once

struct SqlDurumu {
    const char* kod;   // ODBC 3 SQLSTATE
    const char* kod2;  // the same condition in ODBC 2 terms
    const char* metin; // standard text, used when a record brings no text of its own
};

// The entry of `kod`; the HY000 entry for a code not in the table.
const SqlDurumu& SqlDurumuBul(const char* kod);
