/*
 * Computes the program checksum from the lines of the *.d09 file for the live values. The lines
 * are first read back through the file's own item check, and only when every line passes is CRC-16
 * taken over them joined, CR LF included. The result is then shown as four hex digits behind a
 * label.
 */
#include "files/KontrolniSoucet.h"

#include "files/FormatProgramu.h"

quint16 Crc16CcittFalse(QByteArrayView bajty) {
  quint16 crc = 0xFFFF;
  for (const char znak : bajty) {
    // Each byte enters the top of the register, because this variant takes the most significant
    // bit first.
    crc ^= static_cast<quint16>(static_cast<unsigned char>(znak) << 8);
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc & 0x8000) ? static_cast<quint16>((crc << 1) ^ 0x1021)
                           : static_cast<quint16>(crc << 1);
  }
  return crc;
}

std::optional<quint16> KontrolniSoucetProgramu(const Odpaly& odpaly) {
  const QByteArrayList radky = RadkySouboruProgramu(odpaly);
  // A firing number that no row carries leaves its line out, so a short list gets no checksum.
  if (radky.size() != PocetRadku) return std::nullopt;
  // The file's own reader decides whether the bytes are a program: the checksum then
  // always belongs to a file that opens.
  RadekOdpalu zahozeny;
  for (int k = 0; k < PocetRadku; ++k) {
    // The item check reads a line without its CR LF, so the last two bytes are cut off here; the
    // CRC below still covers them.
    const QByteArray bezKonce = radky[k].chopped(2);
    if (ZkontrolovatPolozku(Line{bezKonce, bezKonce.size()}, k, zahozeny)) return std::nullopt;
  }
  return Crc16CcittFalse(radky.join());
}

QString TextKontrolnihoSouctu(quint16 soucet) {
  // The value is padded with zeros to four digits: 0xA3 gives "00A3".
  return QStringLiteral("%1").arg(soucet, 4, 16, QLatin1Char('0')).toUpper();
}

std::optional<QString> RadekKontrolnihoSouctu(const Odpaly& odpaly) {
  const std::optional<quint16> soucet = KontrolniSoucetProgramu(odpaly);
  if (!soucet) return std::nullopt;
  return PopisekKontrolnihoSouctu + TextKontrolnihoSouctu(*soucet);
}
