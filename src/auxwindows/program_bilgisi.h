// What the help windows show about the program and where they send the user: the program's
// icon, its version information, the maker's web-site and support mail addresses (settings of
// the installation) and the check every address passes before the desktop is asked to open it.
#pragma once

#include <QIcon>
#include <QString>

// The program's icon in every size it ships (16 to 256 pixels): the window icon of every
// window and the logo of the help windows.
QIcon ProgramSimgesi();

// The version information of the running program, from the application object: its title
// (the display name), the major, minor and revision numbers of its version text
// ("major.minor.build.revision"; a missing or unreadable part counts as 0) and the legal rights
// notice. When the application object carries no version, the built-in one is used.
struct ProgramSürümBilgisi {
    QString Başlık;
    int Ana = 0;
    int Ara = 0;
    int Düzeltme = 0;
    QString YasalHaklar;
};
ProgramSürümBilgisi SürümBilgisi();
// "Sürüm " + major + "." + minor + revision, no separator between the last two and no
// leading zeros: 2, 2, 4 gives "Sürüm 2.24"; 1, 10, 3 gives "Sürüm 1.103".
QString SürümSatırı(int ana, int ara, int düzeltme);

// Installation settings (kurulum.ini), section [Yapimci]:
//   WebSitesi      the maker's web-site address, default https://www.belsora.example
//   DestekPostasi  the support mail address,     default destek@belsora.example
// A missing or empty value gives the default; a value is taken as written (blanks around it
// removed) and is only opened when it passes AdresAçılabilir.
QString YapımcıWebAdresi();
QString DestekPostaAdresi();
// The message page: the web-site address (trailing slashes removed), "/asp/mesaj/mesaj.asp",
// "?ProgramAdi=" and the product name. Empty when the web-site address is not a well-formed
// site address (http or https, a host, no user name, query or fragment), so that nothing else
// is ever opened in its place.
QString MesajSayfasıAdresi();
// "mailto:" followed by the support mail address.
QString DestekPostasıUrl();

// True for a well-formed web address (http or https with a host and no user name or password)
// and for a well-formed mail address ("mailto:" with one address, optionally a subject or body).
// Anything else (other schemes, blanks or control characters, a broken address) is never opened.
bool AdresAçılabilir(const QString& adres);
