// Every statement the program sends. Values are written only through MetinDeğeri and
// TarihDeğeri, so a name can never end a literal early and change what a statement does.
#include "sorgular.h"

namespace Sorgular {

namespace {

// "<sütun> = '<değer>'" for a condition or an assignment.
QString Eşit(QLatin1StringView sütun, QStringView değer) {
    // The column name goes in bare, so it must be a fixed literal as in the calls below; only the
    // value is quoted. UrunAdi with Masa gives: UrunAdi = 'Masa'.
    return QString(sütun) + QLatin1StringView(" = ") + MetinDeğeri(değer);
}

// " WHERE UrunGrubu = 'g' AND UrunAdi = 'u'": the condition that names one product.
QString ÜrünKoşulu(QStringView grup, QStringView ürün) {
    // The leading space lets this follow a table name or the last assignment directly. Both
    // columns are tested, so a product of the same name in another group is not matched.
    return QLatin1StringView(" WHERE ") + Eşit(QLatin1StringView("UrunGrubu"), grup) +
           QLatin1StringView(" AND ") + Eşit(QLatin1StringView("UrunAdi"), ürün);
}

} // namespace

// Walks the text once and doubles each inner quote: Ali'nin becomes 'Ali''nin'. An empty or null
// view gives '', an empty text and not NULL.
QString MetinDeğeri(QStringView değer) {
    QString sonuç;
    // Room for the two outer quotes only; each doubled quote takes one more character and the
    // string grows by itself.
    sonuç.reserve(değer.size() + 2);
    sonuç += QLatin1Char('\'');
    for (const QChar c : değer) {
        // The extra quote goes in ahead of the character itself, so SQL reads the pair as one
        // quote inside the literal.
        if (c == QLatin1Char('\''))
            sonuç += QLatin1Char('\'');
        sonuç += c;
    }
    sonuç += QLatin1Char('\'');
    return sonuç;
}

QString TarihDeğeri(const QDate& gün) {
    // Checked only in builds with assertions on. Elsewhere an invalid date, whose parts are all 0,
    // would come out as #0/0/0000#, so callers must pass a valid day.
    Q_ASSERT(gün.isValid());
    // Month first and independent of the locale: 5 March 2004 gives #3/5/2004#. Month and day are
    // not padded, the year is filled to four digits.
    return QStringLiteral("#%1/%2/%3#")
        .arg(gün.month())
        .arg(gün.day())
        .arg(gün.year(), 4, 10, QLatin1Char('0'));
}

// Gives one row even for an empty table, with 0 in KayitSayisi; MalzemeSayısı uses the same alias,
// so both results can be read by one name.
QString ÜrünSayısı() {
    return QStringLiteral("SELECT Count(UrunAdi) AS KayitSayisi FROM UrunTablosu");
}

QString MalzemeSayısı() {
    return QStringLiteral("SELECT Count(MalzemeAdi) AS KayitSayisi FROM MalzemeTablosu");
}

// Sorting by group first keeps the rows of a group together, so a reader can start a new group
// whenever UrunGrubu changes.
QString ÜrünAğacı() {
    return QStringLiteral("SELECT UrunGrubu, UrunAdi FROM UrunTablosu ORDER BY UrunGrubu ASC, "
                          "UrunAdi");
}

// Same rows and order as ÜrünAğacı, since ascending is SQL's default direction.
QString ÜrünListesi() {
    return QStringLiteral("SELECT UrunGrubu, UrunAdi FROM UrunTablosu ORDER BY UrunGrubu ASC, "
                          "UrunAdi ASC");
}

QString MalzemeAdları() {
    return QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu ORDER BY MalzemeAdi ASC");
}

QString MalzemeFiyatListesi() {
    return QStringLiteral(
        "SELECT MalzemeAdi, MalzemeFiyati FROM MalzemeTablosu ORDER BY MalzemeAdi ASC");
}

// Groups are read from the product rows, so a group without a product does not appear; DISTINCT
// reduces its many rows to one.
QString ÜrünGrupları() {
    return QStringLiteral("SELECT DISTINCT UrunGrubu FROM UrunTablosu ORDER BY UrunGrubu ASC");
}

// The quantity comes first here, while GünlükHareketler starts with the material's name; code that
// reads columns by position must keep the two apart.
QString ÜrünMalzemeleri(QStringView grup, QStringView ürün) {
    return QStringLiteral("SELECT KullanilanMalzemeMiktari, KullanilanMalzemeAdi, "
                          "KullanilanMalzemeFiyati FROM UrunMalzemeTablosu") +
           ÜrünKoşulu(grup, ürün) + QLatin1StringView(" ORDER BY KullanilanMalzemeAdi ASC");
}

// The columns stand in the order in which YüzdeleriGüncelle takes its values.
QString ÜrünYüzdeleri(QStringView grup, QStringView ürün) {
    return QStringLiteral("SELECT IscilikYuzdesi, KarYuzdesi, DigerMaliyetYuzdesi, "
                          "VadeFarkiYuzdesi FROM UrunTablosu") +
           ÜrünKoşulu(grup, ürün);
}

// Compares the date by equality, which fits the date-only literals that KullanılanMalzemeEkle
// writes. The rows come from all groups, and UrunGrubu is not among the columns.
QString GünlükHareketler(const QDate& gün) {
    return QStringLiteral("SELECT KullanilanMalzemeAdi, KullanilanMalzemeMiktari, "
                          "KullanilanMalzemeFiyati, UrunAdi FROM UrunMalzemeTablosu WHERE "
                          "KullanimTarihi = ") +
           TarihDeğeri(gün) + QLatin1StringView(" ORDER BY UrunAdi ASC");
}

// A returned row means the name is already used in that group; no row means it is free there. The
// same name in another group does not count.
QString ÜrünAdıVarMı(QStringView grup, QStringView yeniAd) {
    return QStringLiteral("SELECT UrunAdi, UrunGrubu FROM UrunTablosu") + ÜrünKoşulu(grup, yeniAd);
}

// The same condition as ÜrünAdıVarMı, with only the group selected; the answer lies in whether a
// row comes back.
QString ÜrünVarMı(QStringView grup, QStringView ad) {
    return QStringLiteral("SELECT UrunGrubu FROM UrunTablosu") + ÜrünKoşulu(grup, ad);
}

// A material is found by its name alone, as it belongs to no group.
QString MalzemeVarMı(QStringView ad) {
    return QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu WHERE ") +
           Eşit(QLatin1StringView("MalzemeAdi"), ad);
}

QString MalzemeBilgisi(QStringView ad) {
    return QStringLiteral("SELECT MalzemeAdi, MalzemeFiyati FROM MalzemeTablosu WHERE ") +
           Eşit(QLatin1StringView("MalzemeAdi"), ad);
}

QString MalzemeFiyatı(QStringView ad) {
    return QStringLiteral("SELECT MalzemeFiyati FROM MalzemeTablosu WHERE ") +
           Eşit(QLatin1StringView("MalzemeAdi"), ad);
}

// Sets only the two names; the percentage columns keep the table's defaults until
// YüzdeleriGüncelle fills them.
QString ÜrünEkle(QStringView grup, QStringView ad) {
    return QStringLiteral("INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES (") +
           MetinDeğeri(grup) + QLatin1StringView(", ") + MetinDeğeri(ad) + QLatin1StringView(")");
}

// The price is written as quoted text exactly as given; nothing here parses or formats it, so its
// decimal sign is the caller's choice.
QString MalzemeEkle(QStringView ad, QStringView fiyat) {
    return QStringLiteral("INSERT INTO MalzemeTablosu (MalzemeAdi, MalzemeFiyati) VALUES (") +
           MetinDeğeri(ad) + QLatin1StringView(", ") + MetinDeğeri(fiyat) + QLatin1StringView(")");
}

QString KullanılanMalzemeEkle(const QDate& gün, QStringView grup, QStringView ürün,
                              QStringView malzeme, QStringView miktar, QStringView fiyat) {
    // The values below must follow the order of this column list, because SQL pairs them by
    // position. The date alone is written without text quotes.
    return QStringLiteral("INSERT INTO UrunMalzemeTablosu (KullanimTarihi, UrunGrubu, UrunAdi, "
                          "KullanilanMalzemeAdi, KullanilanMalzemeMiktari, "
                          "KullanilanMalzemeFiyati) VALUES (") +
           TarihDeğeri(gün) + QLatin1StringView(", ") + MetinDeğeri(grup) +
           QLatin1StringView(", ") + MetinDeğeri(ürün) + QLatin1StringView(", ") +
           MetinDeğeri(malzeme) + QLatin1StringView(", ") + MetinDeğeri(miktar) +
           QLatin1StringView(", ") + MetinDeğeri(fiyat) + QLatin1StringView(")");
}

QString KullanılanMalzemeGüncelle(const QDate& gün, QStringView grup, QStringView ürün,
                                  QStringView malzeme, QStringView miktar, QStringView fiyat) {
    // Group, product and material are set to the same values the condition looks for, so in effect
    // only the date, quantity and price change. This statement cannot rename anything, and it
    // changes every row that matches the three names.
    return QStringLiteral("UPDATE UrunMalzemeTablosu SET KullanimTarihi = ") + TarihDeğeri(gün) +
           QLatin1StringView(", ") + Eşit(QLatin1StringView("UrunGrubu"), grup) +
           QLatin1StringView(", ") + Eşit(QLatin1StringView("UrunAdi"), ürün) +
           QLatin1StringView(", ") + Eşit(QLatin1StringView("KullanilanMalzemeAdi"), malzeme) +
           QLatin1StringView(", ") + Eşit(QLatin1StringView("KullanilanMalzemeMiktari"), miktar) +
           QLatin1StringView(", ") + Eşit(QLatin1StringView("KullanilanMalzemeFiyati"), fiyat) +
           ÜrünKoşulu(grup, ürün) + QLatin1StringView(" AND ") +
           Eşit(QLatin1StringView("KullanilanMalzemeAdi"), malzeme);
}

QString YüzdeleriGüncelle(QStringView grup, QStringView ürün, QStringView işçilik, QStringView kar,
                          QStringView diğer, QStringView vade) {
    // No separator follows the last assignment, because ÜrünKoşulu brings its own space and WHERE.
    return QStringLiteral("UPDATE UrunTablosu SET ") +
           Eşit(QLatin1StringView("IscilikYuzdesi"), işçilik) + QLatin1StringView(", ") +
           Eşit(QLatin1StringView("KarYuzdesi"), kar) + QLatin1StringView(", ") +
           Eşit(QLatin1StringView("DigerMaliyetYuzdesi"), diğer) + QLatin1StringView(", ") +
           Eşit(QLatin1StringView("VadeFarkiYuzdesi"), vade) + ÜrünKoşulu(grup, ürün);
}

// The new name goes into SET and the old one into the condition. Only product rows change here;
// without KullanılanGrupAdıDeğiştir the material rows keep the old name and ÜrünMalzemeleri no
// longer finds them under the new one.
QString GrupAdıDeğiştir(QStringView eski, QStringView yeni) {
    return QStringLiteral("UPDATE UrunTablosu SET ") + Eşit(QLatin1StringView("UrunGrubu"), yeni) +
           QLatin1StringView(" WHERE ") + Eşit(QLatin1StringView("UrunGrubu"), eski);
}

// The material-row half of a group rename, to be given the same two names as GrupAdıDeğiştir.
QString KullanılanGrupAdıDeğiştir(QStringView eski, QStringView yeni) {
    return QStringLiteral("UPDATE UrunMalzemeTablosu SET ") +
           Eşit(QLatin1StringView("UrunGrubu"), yeni) + QLatin1StringView(" WHERE ") +
           Eşit(QLatin1StringView("UrunGrubu"), eski);
}

// The condition is spelled out with the old name; the group keeps products of that name in other
// groups unchanged. KullanılanÜrünAdıDeğiştir does the same for the material rows.
QString ÜrünAdıDeğiştir(QStringView grup, QStringView eski, QStringView yeni) {
    return QStringLiteral("UPDATE UrunTablosu SET ") + Eşit(QLatin1StringView("UrunAdi"), yeni) +
           QLatin1StringView(" WHERE ") + Eşit(QLatin1StringView("UrunAdi"), eski) +
           QLatin1StringView(" AND ") + Eşit(QLatin1StringView("UrunGrubu"), grup);
}

QString KullanılanÜrünAdıDeğiştir(QStringView grup, QStringView eski, QStringView yeni) {
    return QStringLiteral("UPDATE UrunMalzemeTablosu SET ") +
           Eşit(QLatin1StringView("UrunAdi"), yeni) + QLatin1StringView(" WHERE ") +
           Eşit(QLatin1StringView("UrunAdi"), eski) + QLatin1StringView(" AND ") +
           Eşit(QLatin1StringView("UrunGrubu"), grup);
}

// Changes the list price only. Material rows carry their own copy of the price, which stays as it
// was until KullanılanMalzemeFiyatıDeğiştir runs.
QString MalzemeFiyatıDeğiştir(QStringView ad, QStringView fiyat) {
    return QStringLiteral("UPDATE MalzemeTablosu SET ") +
           Eşit(QLatin1StringView("MalzemeFiyati"), fiyat) + QLatin1StringView(" WHERE ") +
           Eşit(QLatin1StringView("MalzemeAdi"), ad);
}

// Reaches the material's rows in every product and group and on every date, so past movements take
// the new price too.
QString KullanılanMalzemeFiyatıDeğiştir(QStringView ad, QStringView fiyat) {
    return QStringLiteral("UPDATE UrunMalzemeTablosu SET ") +
           Eşit(QLatin1StringView("KullanilanMalzemeFiyati"), fiyat) +
           QLatin1StringView(" WHERE ") + Eşit(QLatin1StringView("KullanilanMalzemeAdi"), ad);
}

// Deleting the products removes the group itself from ÜrünGrupları, as it exists only in their
// rows. Their material rows need KullanılanGrupSil.
QString GrupSil(QStringView grup) {
    return QStringLiteral("DELETE FROM UrunTablosu WHERE ") +
           Eşit(QLatin1StringView("UrunGrubu"), grup);
}

QString KullanılanGrupSil(QStringView grup) {
    return QStringLiteral("DELETE FROM UrunMalzemeTablosu WHERE ") +
           Eşit(QLatin1StringView("UrunGrubu"), grup);
}

// Leaves the product's material rows in place; KullanılanÜrünSil removes them with the same
// arguments.
QString ÜrünSil(QStringView grup, QStringView ürün) {
    return QStringLiteral("DELETE FROM UrunTablosu") + ÜrünKoşulu(grup, ürün);
}

QString KullanılanÜrünSil(QStringView grup, QStringView ürün) {
    return QStringLiteral("DELETE FROM UrunMalzemeTablosu") + ÜrünKoşulu(grup, ürün);
}

// Narrows the product's condition by the material, so its other materials stay. Without that last
// part it would equal KullanılanÜrünSil and empty the whole product.
QString KullanılanMalzemeSil(QStringView grup, QStringView ürün, QStringView malzeme) {
    return QStringLiteral("DELETE FROM UrunMalzemeTablosu") + ÜrünKoşulu(grup, ürün) +
           QLatin1StringView(" AND ") + Eşit(QLatin1StringView("KullanilanMalzemeAdi"), malzeme);
}

// Takes the material off the price list only; products that use it keep their rows until
// KullanılanMalzemeAdınıSil.
QString MalzemeSil(QStringView ad) {
    return QStringLiteral("DELETE FROM MalzemeTablosu WHERE ") +
           Eşit(QLatin1StringView("MalzemeAdi"), ad);
}

QString KullanılanMalzemeAdınıSil(QStringView ad) {
    return QStringLiteral("DELETE FROM UrunMalzemeTablosu WHERE ") +
           Eşit(QLatin1StringView("KullanilanMalzemeAdi"), ad);
}

// No condition and no ordering: the rows come in no promised order, so each carries its group,
// product and material to be identified by.
QString KullanılanMalzemeTutarları() {
    return QStringLiteral("SELECT UrunGrubu, UrunAdi, KullanilanMalzemeAdi, "
                          "KullanilanMalzemeMiktari, KullanilanMalzemeFiyati FROM "
                          "UrunMalzemeTablosu");
}

} // namespace Sorgular
