#pragma once

#include <QByteArray>
#include <QString>

// The 6-byte frames spoken with the DVX09 firing device, as pure conversions between a row
// of Odpaly and the bytes on the line. Every frame is code, device number, minutes,
// seconds, hundredths (packed BCD) and a checksum; the length alone delimits it.

namespace Ramec {
inline constexpr int Delka = 6;
inline constexpr char KodCteni = 0x02;
inline constexpr char KodZapisu = 0x01;
inline constexpr char KodPotvrzeni = static_cast<char>(0xC1);
// The device number under which the sequence interval (row number 0) travels.
inline constexpr int CisloSekvence = 25;
// Minutes of 0xFF in a read reply mark a firing without a time.
inline constexpr unsigned char BezCasu = 0xFF;
}  // namespace Ramec

// What a reception that ran past six characters is turned into before it is checked.
inline const QByteArray PrijemChyba = QByteArrayLiteral("[CHYBA]");

// The reasons a read reply is rejected for, in the order of the checks.
namespace DuvodOdmitnuti {
inline const QString Delka = QStringLiteral("byl vrácen řetězec neplatné délky");
inline const QString Prikaz = QStringLiteral("byl vrácen řetězec, nezačínající správným příkazem");
inline const QString KontrolniSoucet =
    QStringLiteral("byl vrácen řetězec s neplatným kontrolním součtem");
inline const QString CisloOdpalu =
    QStringLiteral("byl vrácen odpal jiného čísla, než byl požadován");
inline const QString Minuty =
    QStringLiteral("ve vrácených parametrech odpalu není platný minutový údaj");
inline const QString Sekundy =
    QStringLiteral("ve vrácených parametrech odpalu není platný údaj sekund");
inline const QString Setiny =
    QStringLiteral("ve vrácených parametrech odpalu není platný údaj setin sekundy");
}  // namespace DuvodOdmitnuti

// 0..99 as packed BCD: 45 becomes 0x45.
int PrevodNaBCD(int hodnota);

// The five bytes of `ramec` followed by the low 8 bits of their sum.
QByteArray PridejKontrolniSoucet(const QByteArray& ramec);

// A table number (0 the sequence interval, 1..24 the firings) as the device numbers it,
// and back: 0 travels as 25, 25 is received as 0, every other value is unchanged.
int CisloNaZarizeni(int cisloTabulky);
int CisloZeZarizeni(int cisloZarizeni);

// The read request for row index `radek` (0..24).
QByteArray PozadavekCteni(int radek);

// The outcome of checking a read reply: the row's number and time when accepted,
// otherwise the reason.
struct OdpovedCteni {
  bool prijata = false;
  QString duvod;  // one of DuvodOdmitnuti when rejected
  QString cislo;  // "00" .. "24"
  QString cas;    // mmssdd, or "------"
};

// Checks a read reply against the row index asked for and converts it. Every field must
// hold two decimal digits: a reply whose byte is in range but has a nibble above 9 would
// put a letter or a five-character time into the table, so it is rejected with the
// reason of that field. The sequence interval always carries a time, so a reply marking it
// as having none is rejected with the minutes reason.
OdpovedCteni ZkontrolovatOdpovedCteni(const QByteArray& odpoved, int radek);

// The write request for a row and the acknowledgement the device is expected to echo.
struct ZapisOdpalu {
  QByteArray pozadavek;
  QByteArray ocekavanaOdpoved;
};

// From a row's number ("00" .. "24") and time (mmssdd or "------").
ZapisOdpalu SestavitZapis(const QString& cislo, const QString& cas);
