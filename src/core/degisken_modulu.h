// The program-wide values. One thread, one connection, one statement: these are the
// program's shared state by design. Each line says who writes the value.
#pragma once

#include "para.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <sql.h>

class QTreeWidgetItem;
class QWidget;

// moc cannot read the namespace's Turkish name; it needs nothing from here, so it skips it.
#ifndef Q_MOC_RUN
namespace DeğişkenModülü {

// --- Start-up -------------------------------------------------------------------------------
inline QString PencereBaşlığı;          // Main: "Belsora - Orvenda 2.24", main-window title
inline QString ProgramKlasörü;          // Main: folder of the program, ending in '/'
inline QString AyarAnahtarı;            // Main: "Belsora\Orvenda"
inline qint32 OndalıkBasamakSayısı = 2; // Main (setting "Ondalik"), HaneSayısıKutusu
inline quint32 VurguRengi = 0xC00000;   // Main: focus colour, blue-green-red order
inline qint16 YazıcıVar = 0;            // Main: -1 when a printer is installed
inline qint16 NTSürümü = -1;            // WindowsSürümünüDenetle

// --- System services ------------------------------------------------------------------------
inline bool KancaTutamacı = false;      // MesajKutusunuOrtala: centre the next box
inline QWidget* SahipPencere = nullptr; // MesajKutusunuOrtala: window to centre over

// --- Data source ----------------------------------------------------------------------------
inline SQLHENV OrtamTutamacı = SQL_NULL_HENV;    // VeritabanınıHazırla, closed at exit
inline SQLHDBC BağlantıTutamacı = SQL_NULL_HDBC; // VeritabanınıHazırla, closed at exit
inline SQLHSTMT DeyimTutamacı = SQL_NULL_HSTMT;  // SorguÇalıştır; released by its caller
inline QString SorguMetni;                       // every caller, before SorguÇalıştır
inline qint16 SonuçKodu = 0;                     // the last ODBC call
inline QString VeriTamponu;       // SütunOku: the value just read (<= 254 characters)
inline qint32 VeriUzunluğu = 0;   // SütunOku: its length in characters, -1 for NULL
inline QString SürücüAdı;         // VeritabanınıHazırla: our ODBC driver's name
inline QString VeriKaynağıTanımı; // VeritabanınıHazırla: "DSN=Orvenda"

// --- Catalogue loaders ----------------------------------------------------------------------
inline qint16 Sayaç = 0;                    // ÜrünListesiYükle, MalzemeListesiYükle
inline QTreeWidgetItem* SonDüğüm = nullptr; // ÜrünListesiYükle
inline QString ÖncekiGrup;                  // ÜrünListesiYükle
inline QString OkunanGrup;                  // ÜrünListesiYükle

// --- Report windows -----------------------------------------------------------------------
inline QDate SeçilenTarih;      // MalzemeHareketleriFormu (today), TarihDeğiştirFormu (Tamam)
inline QString TarihSorgusu;    // the same two: "#m/d/yyyy#" of the next reload, empty for none
inline qint32 EklenenSatır = -1; // report lists: the row being filled, -1 when none is
inline double OkunanMiktar = 0;  // MalzemeHareketleriFormu: the row's quantity
inline Para OkunanFiyat;         // MalzemeHareketleriFormu: the row's unit price
inline Para SatırTutarı;         // MalzemeHareketleriFormu: price x quantity

// --- Windows --------------------------------------------------------------------------------
inline quint8 YüklenecekPencere = 0;  // the opener of a catalogue window
inline qint16 SeçiliDüğümSırası = -1; // AnaForm before the material window opens

} // namespace DeğişkenModülü
#endif // Q_MOC_RUN
