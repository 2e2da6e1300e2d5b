/*
 * Converts show times between milliseconds and two texts: the device's six-digit firing time
 * "mmssdd" and the clock text "mm:ss:dd", where dd is hundredths. Firing times written back to the
 * device are rounded to the 50 ms step and must lie within 0 to 99:59:95; the clock text only
 * truncates, and reading it back accepts a leading minus.
 */
#include "zkouska/CasZkousky.h"

#include "config/PlatnyCas.h"

#include <QRegularExpression>

namespace {

QString dve(qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

std::optional<qint64> CasOdpaluMs(const QString& cas) {
  // A first character that is not a digit rejects a blank time before PlatnyCas is asked; e.g.
  // "012345" gives 1*60000 + 23*1000 + 45*10 = 83450 ms.
  if (cas.size() != 6 || !cas.at(0).isDigit() || PlatnyCas(cas) == 0) return std::nullopt;
  return cas.mid(0, 2).toLongLong() * 60000 + cas.mid(2, 2).toLongLong() * 1000 +
         cas.mid(4, 2).toLongLong() * 10;
}

qint64 ZaokrouhlitNaKrok(qint64 ms) {
  // Rounds the magnitude, so -75 gives (75 + 25) / 50 = 2 steps, which is -100 ms.
  const qint64 kroky = (std::abs(ms) + KrokCasuMs / 2) / KrokCasuMs;
  return (ms < 0 ? -kroky : kroky) * KrokCasuMs;
}

std::optional<QString> CasOdpaluZMs(qint64 ms) {
  const qint64 cas = ZaokrouhlitNaKrok(ms);
  if (cas < 0 || cas > NejvetsiCasMs) return std::nullopt;
  return dve(cas / 60000) + dve(cas / 1000 % 60) + dve(cas / 10 % 100);
}

QString TextCasu(qint64 ms) {
  const qint64 a = std::abs(ms);
  return (ms < 0 ? QStringLiteral("-") : QString()) + dve(a / 60000) + QLatin1Char(':') +
         dve(a / 1000 % 60) + QLatin1Char(':') + dve(a / 10 % 100);
}

std::optional<qint64> CasZTextu(const QString& text) {
  static const QRegularExpression vzor(QStringLiteral("^(-?)(\\d\\d):([0-5]\\d):(\\d\\d)$"));
  const QRegularExpressionMatch shoda = vzor.match(text.trimmed());
  if (!shoda.hasMatch()) return std::nullopt;
  const qint64 ms = shoda.captured(2).toLongLong() * 60000 + shoda.captured(3).toLongLong() * 1000 +
                    shoda.captured(4).toLongLong() * 10;
  return shoda.captured(1).isEmpty() ? ms : -ms;
}
