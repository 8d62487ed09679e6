// A transaction on the one connection: the statements run between its start and Onayla are
// kept together, all of them or none.
#pragma once

#include <QtGlobal>

// Turns the connection's automatic commit off for its lifetime. Statements run as usual with
// SorguÇalıştır in between; Onayla makes them permanent; leaving the scope without Onayla
// (a failed statement, an early return, an exception) takes them all back. Every failure of
// the transaction itself is shown through ODBCHatasınıGöster (a failure without a record
// shows string 190), so callers only decide what to skip. One transaction at a time.
class İşlem {
public:
    İşlem();
    ~İşlem();
    İşlem(const İşlem&) = delete;
    İşlem& operator=(const İşlem&) = delete;

    // False when the transaction could not be started (already reported): the caller must not
    // run its statements, since they would each commit on their own.
    bool Başladı() const { return başladı_; }
    // Commits. True when everything is stored; false when it could not be committed (reported,
    // and everything taken back). After Onayla the transaction is over either way.
    bool Onayla();

private:
    void Bitir(bool onay);
    bool başladı_ = false;
    bool bitti_ = false;
    bool onaylandı_ = false;
};
