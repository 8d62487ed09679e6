#!/usr/bin/perl
# The driver as a Perl user reaches it: DBI with Debian's DBD::ODBC through unixODBC, on a real
# encrypted file in a temporary folder that ODBCSYSINI/ODBCINI point at.
#   perl_testi.pl ODBCINST_TEMPLATE ORVENDA_VTB_TOOL
# DBD::ODBC sends every placeholder as text and writes dates as ODBC escape clauses. Run under
# any locale: the answers (messages included, as UTF-8 bytes) are the same in C and in UTF-8.
use strict;
use warnings;
use DBI;
use File::Copy qw(copy);
use File::Temp qw(tempdir);
use Test::More;

my ($sablon, $arac) = @ARGV;
my $klasor = tempdir("orvenda-perl-XXXXXX", TMPDIR => 1, CLEANUP => 1);
copy($sablon, "$klasor/odbcinst.ini") or die "odbcinst.ini: $!";
open(my $bos, '>', "$klasor/odbc.ini") or die;
close $bos;
$ENV{ODBCSYSINI} = $klasor;
$ENV{ODBCINI} = "$klasor/odbc.ini";
open(my $p, '>', "$klasor/parola") or die;
print $p "Dolunaylar\n";
close $p;
system("\"$arac\" create --password-file \"$klasor/parola\" \"$klasor/d.vtb\" >/dev/null") == 0
    or die "orvenda-vtb create failed";

my $dbh = DBI->connect("dbi:ODBC:DRIVER={Orvenda VTB Driver};DBQ=$klasor/d.vtb;PWD=Dolunaylar",
                       "", "", {RaiseError => 0, PrintError => 0, AutoCommit => 1})
    or die "connect: $DBI::errstr";

sub deger { my ($sql, @b) = @_; my $r = $dbh->selectrow_arrayref($sql, undef, @b); $r ? $r->[0] : undef }
sub hata {  # statement, SQLSTATE, texts the message must hold
    my ($ad, $sql, $durum, @parcalar) = @_;
    my $r = $dbh->do($sql);
    ok(!defined $r, "$ad: refused");
    my $e = $DBI::errstr // '';
    like($e, qr/\Q$durum\E/, "$ad: $durum");
    like($e, qr/\Q$_\E/, "$ad: names '$_'") for @parcalar;
}

# Placeholders carry numbers as text, in ODBC's own form: 12.5 is twelve and a half, "2.500"
# two and a half; a regional text is refused, never read as another number.
$dbh->do("DELETE FROM MalzemeTablosu");
ok($dbh->do("INSERT INTO MalzemeTablosu VALUES (?, ?)", undef, "Vida", 12.5), "12.5 as a placeholder")
    or diag($DBI::errstr);
ok($dbh->do("INSERT INTO MalzemeTablosu VALUES (?, ?)", undef, "Somun", "2.500"), "'2.500'");
ok($dbh->do("INSERT INTO MalzemeTablosu VALUES (?, ?)", undef, "Pul", 1e3), "1e3");
ok($dbh->do("INSERT INTO MalzemeTablosu VALUES (?, ?)", undef, "Civata", "1e-2"), "'1e-2'");
is(deger("SELECT MalzemeFiyati FROM MalzemeTablosu WHERE MalzemeAdi = ?", "Vida"), 12.5, "12.5 stored");
is(deger("SELECT MalzemeFiyati FROM MalzemeTablosu WHERE MalzemeAdi = ?", "Somun"), 2.5, "2.500 is 2.5");
is(deger("SELECT MalzemeFiyati FROM MalzemeTablosu WHERE MalzemeAdi = ?", "Pul"), 1000, "1e3 is 1000");
is(deger("SELECT MalzemeFiyati FROM MalzemeTablosu WHERE MalzemeAdi = ?", "Civata"), 0.01, "1e-2");
is(deger("SELECT MalzemeAdi FROM MalzemeTablosu WHERE MalzemeFiyati = ?", 2.5), "Somun", "compared as a number");
for my $m ("1.234,50", "12,5") {
    ok(!$dbh->do("INSERT INTO MalzemeTablosu VALUES (?, ?)", undef, "Kötü", $m), "'$m' refused");
    like($DBI::errstr, qr/22018/, "'$m': 22018");
    like($DBI::errstr, qr/MalzemeFiyati/, "'$m': the column named");
}
is(deger("SELECT Count(MalzemeAdi) FROM MalzemeTablosu"), 4, "nothing refused was written");
# The literals of the statement text keep the regional form.
ok($dbh->do("INSERT INTO MalzemeTablosu VALUES ('Ray', '1.234,50')"), "regional literal");
is(deger("SELECT MalzemeFiyati FROM MalzemeTablosu WHERE MalzemeAdi = 'Ray'"), 1234.5, "read regionally");

# ODBC escape clauses: dates and timestamps at midnight are read; the rest are refused for
# what they are.
ok($dbh->do("INSERT INTO UrunMalzemeTablosu (KullanimTarihi, UrunGrubu, UrunAdi) VALUES "
            . "({d '2004-03-05'}, 'Masalar', 'Masa')"), "{d} in INSERT") or diag($DBI::errstr);
is(deger("SELECT UrunAdi FROM UrunMalzemeTablosu WHERE KullanimTarihi = {d '2004-03-05'}"), "Masa",
   "{d} in WHERE");
is(deger("SELECT UrunAdi FROM UrunMalzemeTablosu WHERE KullanimTarihi = {ts '2004-03-05 00:00:00'}"),
   "Masa", "{ts} at midnight");
is(deger("SELECT UrunAdi FROM UrunMalzemeTablosu WHERE KullanimTarihi = #3/5/2004#"), "Masa",
   "the same day as the dialect writes it");
is(deger("SELECT KullanimTarihi FROM UrunMalzemeTablosu WHERE { D '2004-03-05' } = KullanimTarihi"),
   "2004-03-05", "blanks and capitals inside the braces");
my $n = $dbh->prepare("SELECT UrunAdi FROM UrunMalzemeTablosu WHERE KullanimTarihi = {d '2004-03-05'}");
ok($n && $n->execute, "prepared with an escape");
is(($n->fetchrow_array)[0], "Masa", "read through the prepared statement");
$n->finish;
hata("{ts} with a time", "SELECT UrunAdi FROM UrunMalzemeTablosu WHERE KullanimTarihi = {ts '2004-03-05 10:30:00'}",
     "22018", "saat");
hata("{t}", "SELECT UrunAdi FROM UrunMalzemeTablosu WHERE KullanimTarihi = {t '10:30:00'}", "22018", "saat");
hata("no such day", "SELECT UrunAdi FROM UrunMalzemeTablosu WHERE KullanimTarihi = {d '2004-02-30'}",
     "22007", "2004-02-30");
hata("{fn}", "SELECT {fn UCASE(UrunAdi)} FROM UrunMalzemeTablosu", "42000", "{fn", "skaler");
hata("{oj}", "SELECT UrunAdi FROM {oj UrunTablosu LEFT OUTER JOIN MalzemeTablosu ON 1 = 1}", "42000", "{oj");
hata("{call}", "{call Yordam}", "42000", "{call", "yordam");
hata("unknown escape", "SELECT UrunAdi FROM UrunTablosu WHERE UrunAdi = {x 'a'}", "42000", "{x", "{d");
hata("escape unclosed", "SELECT UrunAdi FROM UrunTablosu WHERE UrunAdi = {d '2004-03-05'", "42000", "}");

# What the dialect deliberately lacks is named in the refusal.
hata("DDL", "CREATE TABLE Yeni (a INTEGER)", "42000", "CREATE", "SELECT, INSERT, UPDATE, DELETE");
hata("DROP", "DROP TABLE UrunTablosu", "42000", "DROP");
hata("SELECT 1", "SELECT 1", "42000", "FROM", "\"1\"");
hata("JOIN", "SELECT a.UrunAdi FROM UrunTablosu a JOIN MalzemeTablosu b ON a.UrunAdi = b.MalzemeAdi",
     "42000", "JOIN");
hata("schema", "SELECT UrunAdi FROM main.UrunTablosu", "42S02", "şema", "UrunTablosu");
ok(defined deger("SELECT Count(UrunAdi) FROM UrunTablosu"), "the connection goes on after the refusals");

# Messages reach this ANSI client as the driver's UTF-8 bytes in every locale, never cut to
# one byte per UTF-16 unit.
ok(!$dbh->do("INSERT INTO MalzemeTablosu VALUES ('a', 'bir')"), "a bad number");
like($DBI::errstr, qr/"MalzemeFiyati" s\x{c3}\x{bc}tunu say\x{c4}\x{b1} tutar/, "message as UTF-8 bytes");
unlike($DBI::errstr, qr/say1|\x1f/, "no unit cut to a byte");

$dbh->disconnect;
done_testing();
