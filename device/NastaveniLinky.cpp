/*
 * Translates the line settings from the configuration's numeric codes into text such as
 * "9600,N,8,1", and from that text into LineSettings; PrenosDat chains both. The parse rejects any
 * empty or unknown part, so a parity or stop-bit code outside its table makes the whole set-up
 * fail rather than open with a guess.
 */
#include "device/NastaveniLinky.h"

#include <QStringList>

namespace {

// Parity codes 1 and 4 are read as even and odd, as the line set-up has always read them;
// the settings dialog offers only "no parity", so these come only from a configuration file.
QString paritaZKodu(int kod) {
  switch (kod) {
    case 1: return QStringLiteral("E");
    case 2: return QStringLiteral("M");
    case 3: return QStringLiteral("N");
    case 4: return QStringLiteral("O");
    case 5: return QStringLiteral("S");
    // An unknown code gives an empty part, which paritaZPismene then refuses.
    default: return {};
  }
}

QString stopBityZKodu(int kod) {
  switch (kod) {
    case 1: return QStringLiteral("1");
    case 2: return QStringLiteral("1.5");
    case 3: return QStringLiteral("2");
    default: return {};
  }
}

// Only the upper-case letters produced by paritaZKodu are accepted.
std::optional<QSerialPort::Parity> paritaZPismene(const QString& pismeno) {
  if (pismeno == QLatin1String("E")) return QSerialPort::EvenParity;
  if (pismeno == QLatin1String("O")) return QSerialPort::OddParity;
  if (pismeno == QLatin1String("N")) return QSerialPort::NoParity;
  if (pismeno == QLatin1String("M")) return QSerialPort::MarkParity;
  if (pismeno == QLatin1String("S")) return QSerialPort::SpaceParity;
  return std::nullopt;
}

std::optional<QSerialPort::StopBits> stopBityZTextu(const QString& text) {
  if (text == QLatin1String("1")) return QSerialPort::OneStop;
  if (text == QLatin1String("1.5")) return QSerialPort::OneAndHalfStop;
  if (text == QLatin1String("2")) return QSerialPort::TwoStop;
  return std::nullopt;
}

}  // namespace

QString NastaveniLinky(const Konfigurace& konfigurace) {
  // Baud rate and data bits are copied as stored; only parity and stop bits go through their
  // tables. The entries 9600, 3, 8, 1 give "9600,N,8,1".
  return QStringList{konfigurace[Polozka::Rychlost].current,
                     paritaZKodu(konfigurace[Polozka::Parita].current.toInt()),
                     konfigurace[Polozka::DatoveBity].current,
                     stopBityZKodu(konfigurace[Polozka::StopBity].current.toInt())}
      .join(QLatin1Char(','));
}

std::optional<LineSettings> PrevestNastaveniLinky(const QString& nastaveni) {
  // Empty parts are kept, so "9600,,8,1" still has four parts and fails on its parity.
  const QStringList casti = nastaveni.split(QLatin1Char(','));
  if (casti.size() != 4) return std::nullopt;

  bool ok = false;
  const qint32 rychlost = casti[0].toInt(&ok);
  if (!ok || rychlost <= 0) return std::nullopt;
  const int datoveBity = casti[2].toInt(&ok);
  if (!ok || datoveBity < 4 || datoveBity > 8) return std::nullopt;
  const auto parita = paritaZPismene(casti[1]);
  const auto stopBity = stopBityZTextu(casti[3]);
  if (!parita || !stopBity) return std::nullopt;

  return LineSettings{rychlost, *parita, static_cast<QSerialPort::DataBits>(datoveBity), *stopBity};
}
