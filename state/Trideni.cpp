#include "state/Trideni.h"

namespace {
constexpr int kPrazdnyCas = 1000000;
constexpr int kUzVybrany = 1000001;
const QString kZnackaVybrano = QStringLiteral("XXXXXX");
}  // namespace

int HodnotaCasuProTrideni(const QString& cas) {
  if (cas == kZnackaVybrano) return kUzVybrany;
  if (cas == QLatin1String("------")) return kPrazdnyCas;
  bool ok = false;
  const int hodnota = cas.toInt(&ok);
  // Only valid times reach the table; anything else sorts with the empty firings rather
  // than among real times.
  return ok && hodnota >= 0 ? hodnota : kPrazdnyCas;
}

void PripravitTrideniDleCisla(Odpaly& odpaly) {
  for (int i = 1; i < PocetRadku; ++i) {
    for (int j = 1; j < PocetRadku; ++j) {
      if (odpaly[j].number.live.toInt() == i) {
        odpaly[i].number.staging = odpaly[j].number.live;
        odpaly[i].time.staging = odpaly[j].time.live;
      }
    }
  }
}

void PripravitTrideniDleCasu(Odpaly& odpaly) {
  for (int i = 1; i < PocetRadku; ++i) {
    int nejlepsiHodnota = kUzVybrany;
    int nejlepsiRadek = 0;
    // Scanning upwards and accepting equal values lets the higher row win ties, which
    // keeps equal times (and the empty firings) in their previous display order.
    for (int j = PocetRadku - 1; j >= 1; --j) {
      const int hodnota = HodnotaCasuProTrideni(odpaly[j].time.live);
      if (hodnota <= nejlepsiHodnota) {
        nejlepsiHodnota = hodnota;
        nejlepsiRadek = j;
      }
    }
    odpaly[i].number.staging = odpaly[nejlepsiRadek].number.live;
    odpaly[i].time.staging = odpaly[nejlepsiRadek].time.live;
    odpaly[nejlepsiRadek].number.live = QStringLiteral("00");
    odpaly[nejlepsiRadek].time.live = kZnackaVybrano;
  }
}

void SetriditOdpaly(Odpaly& odpaly, const QString& rezimTrideni) {
  if (rezimTrideni == QLatin1String("1"))
    PripravitTrideniDleCisla(odpaly);
  else
    PripravitTrideniDleCasu(odpaly);
  PotvrditPripraveneRadky(odpaly, 1);
}
