#pragma once

#include <QByteArray>

// The scrambling of the configuration file: every byte moved up or down by the shift
// amount Posun (0..99). Bytes wrap around within 0..255, so a damaged file never makes a
// byte out of range; a wrapped byte can never become a digit or "-" again, so a line that
// needed wrapping always fails the reader's checks.
QByteArray PosunZnakyNahoru(const QByteArray& text, int Posun);
QByteArray PosunZnakyDolu(const QByteArray& text, int Posun);
