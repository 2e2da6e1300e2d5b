// Arbitrary bytes as a read reply from the device: the check never crashes, and whatever
// it accepts is a valid time for the row that was asked for.
#include "config/PlatnyCas.h"
#include "device/Protokol.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int radek = data[0] % 25;
  const QByteArray odpoved(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
  const OdpovedCteni vysledek = ZkontrolovatOdpovedCteni(odpoved, radek);
  if (!vysledek.prijata) {
    if (vysledek.duvod.isEmpty()) std::abort();
    return 0;
  }
  if (PlatnyCas(vysledek.cas) != 1) std::abort();
  if (vysledek.cislo != QStringLiteral("%1").arg(radek, 2, 10, QLatin1Char('0'))) std::abort();
  return 0;
}
