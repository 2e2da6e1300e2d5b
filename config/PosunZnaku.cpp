/*
 * Both directions share one helper that adds a signed shift to each byte taken as unsigned, so the
 * char cast wraps the result modulo 256.
 */
#include "config/PosunZnaku.h"

namespace {
QByteArray posunout(const QByteArray& text, int posun) {
  QByteArray vysledek(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i)
    vysledek[i] = static_cast<char>(static_cast<unsigned char>(text[i]) + posun);
  return vysledek;
}
}  // namespace

QByteArray PosunZnakyNahoru(const QByteArray& text, int Posun) { return posunout(text, Posun); }

QByteArray PosunZnakyDolu(const QByteArray& text, int Posun) { return posunout(text, -Posun); }
