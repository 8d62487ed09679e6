// The one exception type inside the driver: a SQLSTATE and a Turkish message. Every entry
// point catches it and turns it into a diagnostic record; nothing crosses the C boundary.
#pragma once

#include "tani_durumlari.h"

#include <exception>
#include <string>

struct OdbcHatası : std::exception {
    OdbcHatası(Durum durum_, std::string ileti_, int yerelKod_ = 0)
        : durum(durum_), ileti(std::move(ileti_)), yerelKod(yerelKod_) {}
    const char* what() const noexcept override { return ileti.c_str(); }

    Durum durum;
    std::string ileti; // Turkish text; empty: the standard text of `durum`
    int yerelKod;      // native error (the SQLite result code where SQLite failed)
};
