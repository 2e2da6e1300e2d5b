#pragma once

#include "state/HlavniModul.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// The program checksum lets the operator compare the screen, the program file and the
// printed sheet at a glance: one number for the whole program, independent of the display
// order, because it is taken over the bytes of the program file, which lists the items by
// firing number.

// CRC-16/CCITT-FALSE: polynomial 0x1021, initial value 0xFFFF, no reflection, no final XOR.
quint16 Crc16CcittFalse(QByteArrayView bajty);

// The checksum of the *.d09 file this program writes for the live values of `odpaly`.
// Nothing when that file could not be read back as a program (a number missing, a time
// that is not valid, a sequence interval without a time): such a program has no checksum.
std::optional<quint16> KontrolniSoucetProgramu(const Odpaly& odpaly);

// Four upper-case hexadecimal digits: 0x29B1 gives "29B1".
QString TextKontrolnihoSouctu(quint16 soucet);

inline const QString PopisekKontrolnihoSouctu = QStringLiteral("Kontrolní součet programu: ");

// "Kontrolní součet programu: " and the checksum of the live program; nothing when the
// program has none.
std::optional<QString> RadekKontrolnihoSouctu(const Odpaly& odpaly);
