#!/bin/sh
# The driver as unixODBC's own clients reach it: isql (ANSI) and iusql (wide), on a real
# encrypted file in a temporary folder that ODBCSYSINI/ODBCINI point at.
#   isql_testi.sh ODBCINST_TEMPLATE ORVENDA_VTB_TOOL
# Runs under the locale it is given (the tests run it under C and C.UTF-8).
set -u
SABLON=$1
ARAC=$2
KLASOR=$(mktemp -d "${TMPDIR:-/tmp}/orvenda-isql-XXXXXX")
trap 'rm -rf "$KLASOR"' EXIT
cp "$SABLON" "$KLASOR/odbcinst.ini"
printf 'Dolunaylar\n' >"$KLASOR/parola"
"$ARAC" create --password-file "$KLASOR/parola" "$KLASOR/d.vtb" >/dev/null || exit 1
printf '[OrvendaTest]\nDriver = Orvenda VTB Driver\nDBQ = %s\n' "$KLASOR/d.vtb" >"$KLASOR/odbc.ini"
export ODBCSYSINI="$KLASOR" ODBCINI="$KLASOR/odbc.ini"
# iusql itself copies overlapping strings; that is not the driver's to report.
IUSQL_ASAN="${ASAN_OPTIONS:-}:replace_str=0:intercept_strncpy=0:intercept_strlen=0:intercept_strchr=0:intercept_strndup=0"

hata=0
isql_calistir() { # statements on stdin
    isql -b -v OrvendaTest Admin Dolunaylar 2>&1
}
iusql_calistir() {
    ASAN_OPTIONS="$IUSQL_ASAN" iusql -b -v OrvendaTest Admin Dolunaylar 2>&1 | grep -a -v '^==.*WARNING'
}
bekle() { # name, expected text, output
    if printf '%s' "$3" | grep -a -F -q -- "$2"; then
        echo "PASS: $1"
    else
        echo "FAIL: $1: \"$2\" not in:"
        printf '%s\n' "$3" | head -40
        hata=1
    fi
}
yok() { # name, text that must not appear, output
    if printf '%s' "$3" | grep -a -F -q -- "$2"; then
        echo "FAIL: $1: \"$2\" found"
        hata=1
    else
        echo "PASS: $1"
    fi
}

# Statements and Unicode: Turkish text written through isql reads back unchanged.
cikti=$(printf "INSERT INTO MalzemeTablosu VALUES ('ğüşıöç ĞÜŞİÖÇ', '1.234,50')\nSELECT MalzemeAdi, MalzemeFiyati FROM MalzemeTablosu\nUPDATE MalzemeTablosu SET MalzemeFiyati = '2,5' WHERE MalzemeAdi = 'ğüşıöç ĞÜŞİÖÇ'\nSELECT MalzemeFiyati FROM MalzemeTablosu\n" | isql_calistir)
bekle "isql Türkçe metin" "ğüşıöç ĞÜŞİÖÇ" "$cikti"
bekle "isql bölgesel sayı" "1234.5" "$cikti"
bekle "isql güncelleme" "2.5" "$cikti"

# Catalogue: help TABLE lists the columns, help the tables.
cikti=$(printf "help UrunTablosu\nhelp\n" | isql_calistir)
bekle "isql help tablo" "VadeFarkiYuzdesi" "$cikti"
bekle "isql help" "UrunMalzemeTablosu" "$cikti"

# Errors: Turkish, the piece named, no crash on deep nesting or bad bytes.
cikti=$(printf "SELECT x FROM Yok\n" | isql_calistir)
bekle "isql eksik tablo" '"Yok" tablosu yok' "$cikti"
derin=$(awk 'BEGIN { s = ""; for (i = 0; i < 10000; i++) s = s "("; printf "%s", s }')
cikti=$(printf "SELECT MalzemeAdi FROM MalzemeTablosu WHERE %sMalzemeAdi = 'a'\nSELECT MalzemeAdi FROM MalzemeTablosu\n" "$derin" | isql_calistir)
bekle "isql derin iç içe" "en fazla 50" "$cikti"
bekle "isql sonra da çalışır" "1 rows fetched" "$cikti"
cikti=$(printf "INSERT INTO MalzemeTablosu VALUES ('a\377b', 1)\nSELECT Count(MalzemeAdi) FROM MalzemeTablosu\n" | isql_calistir)
bekle "isql geçersiz UTF-8" "UTF-8" "$cikti"
yok "isql geçersiz UTF-8 yazılmadı" "2 " "$(printf '%s' "$cikti" | grep '^| 2')"

# Messages reach isql (an ANSI client) as the driver's UTF-8 bytes in every locale: the
# driver manager never cuts their UTF-16 units to bytes (ı to "1", ğ to a control character).
cikti=$(printf "INSERT INTO MalzemeTablosu VALUES ('a', 'bir')\nSELECT x FROM Tablo😀ş\n" | isql_calistir)
bekle "isql Türkçe ileti" '"MalzemeFiyati" sütunu sayı tutar' "$cikti"
bekle "isql Türkçe ileti sonu" "değil (beklenen biçim" "$cikti"
yok "isql ileti birimleri kesilmedi" "say1" "$cikti"
bekle "isql dört baytlık harfli ileti" "Sözdizimi hatası: beklenmeyen karakter" "$cikti"

# iusql: the wide interface of the same driver.
cikti=$(printf "SELECT MalzemeAdi AS [Kayıt Adı], MalzemeFiyati FROM MalzemeTablosu\nSELECT x FROM Yok\n" | iusql_calistir)
bekle "iusql sorgu" "1 rows fetched" "$cikti"
bekle "iusql fiyat" "2.5" "$cikti"
bekle "iusql hata" "Yok" "$cikti"
# iusql widens each byte of its input to one UTF-16 unit and narrows each unit back on
# output, whatever the locale; so non-ASCII text only round-trips through iusql itself (the
# driver stores the units iusql sends, which are not the Turkish letters typed).
cikti=$(printf "INSERT INTO MalzemeTablosu VALUES ('şğü iusql', 1)\nSELECT MalzemeAdi FROM MalzemeTablosu WHERE MalzemeFiyati = 1\n" | iusql_calistir)
bekle "iusql kendi yazdığını okur" "şğü iusql" "$cikti"
exit $hata
