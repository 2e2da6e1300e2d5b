/*
 * Builds the port window's rows. There is one row per adapter the system lists, and the access and
 * occupancy checks set its state. COM1 to COM9 are then attached to the row whose device they
 * resolve to. Devices are compared by canonical path, so a link and the device it names meet in
 * one row. A COMn link whose target is gone adds an Odpojen row, or reuses one, keyed by the raw
 * link target. PrirazeniPortu describes each number separately for the list beside the table.
 */
#include "config/SeznamPortu.h"

#include "config/PopisPortu.h"
#include "device/ChybaPortu.h"
#include "device/NazevPortu.h"
#include "platform/ProgramDirectory.h"
#include "state/Aplikace.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int PocetPortu = 9;

// The same device, whatever link or name leads to it.
QString klic(const QString& cesta) {
  const QString kanonicka = QFileInfo(cesta).canonicalFilePath();
  // A path that does not resolve, such as a missing device, is compared as written.
  return kanonicka.isEmpty() ? cesta : kanonicka;
}

}  // namespace

QString TextStavuPortu(StavPortu stav) {
  switch (stav) {
    case StavPortu::Pripraven: return QStringLiteral("připraven");
    case StavPortu::BezOpravneni: return QStringLiteral("bez oprávnění");
    case StavPortu::Obsazen: return QStringLiteral("obsazen");
    case StavPortu::Odpojen: return QStringLiteral("odpojen");
  }
  return {};
}

QString StavSDuvodem(const RadekPortu& radek) {
  const QString stav = TextStavuPortu(radek.stav);
  // A denial takes precedence over occupancy; groupMayUse decides whether the named group is shown
  // or only the administrator can open the port.
  if (radek.odepreno)
    return stav + (radek.odepreno->groupMayUse
                       ? QStringLiteral(" (skupina ") + VUvozovkach(radek.odepreno->group) +
                             QLatin1Char(')')
                       : QStringLiteral(" (jen správce)"));
  if (radek.obsazeno && !radek.obsazeno->holder.isEmpty())
    return stav + QStringLiteral(" (") + radek.obsazeno->holder + QLatin1Char(')');
  return stav;
}

QString UsbIdentifikace(const SerialAdapter& adapter) {
  if (!adapter.vendorId || !adapter.productId) return {};
  // Four zero-padded lowercase hex digits; for example, vendor 1027 gives "0403".
  auto hex = [](quint16 cislo) { return QStringLiteral("%1").arg(cislo, 4, 16, QLatin1Char('0')); };
  return hex(*adapter.vendorId) + QLatin1Char(':') + hex(*adapter.productId);
}

QStringList PopisAdapteru(const SerialAdapter& adapter) {
  QStringList pole{adapter.stablePath, adapter.description, adapter.manufacturer,
                   adapter.serialNumber, UsbIdentifikace(adapter)};
  for (QString& text : pole)
    if (text.isEmpty()) text = QStringLiteral("-");
  return pole;
}

std::vector<RadekPortu> SeznamPortu(SerialAdapters& adaptery, const ProgramDirectory& adresar,
                                    const QString& adresarZarizeni) {
  std::vector<RadekPortu> radky;
  for (const SerialAdapter& adapter : adaptery.list()) {
    RadekPortu radek{adapter};
    radek.odepreno = adaptery.accessDenied(adapter.device);
    // Occupancy is asked only for an adapter the program may open.
    if (!radek.odepreno) radek.obsazeno = adaptery.holder(adapter.device);
    if (radek.odepreno) {
      radek.stav = StavPortu::BezOpravneni;
      radek.vysvetleni = TextOdeprenehoPristupu(*radek.odepreno);
    } else if (radek.obsazeno) {
      radek.stav = StavPortu::Obsazen;
      radek.vysvetleni = TextObsazenehoPortu(*radek.obsazeno);
    }
    radky.push_back(radek);
  }

  for (int cislo = 1; cislo <= PocetPortu; ++cislo) {
    const QString nazev = NazevPortu(cislo);
    // Made canonical the same way as each adapter's device, so a link and its device compare
    // equal.
    const QString umisteni = klic(UmisteniPortu(cislo, adresar, adresarZarizeni));
    auto radek = std::find_if(radky.begin(), radky.end(), [&](const RadekPortu& r) {
      return klic(r.adapter.device) == umisteni;
    });
    if (radek != radky.end()) {
      radek->porty.append(nazev);
      continue;
    }
    // A link of the operator's whose adapter is unplugged: shown, so that the binding is
    // not forgotten. A default device that is missing is no binding.
    const QFileInfo odkaz(adresar.filePath(nazev));
    // Skipped: an entry that is not a link, or a link whose target exists but matched no listed
    // adapter.
    if (!odkaz.isSymLink() || odkaz.exists()) continue;
    const QString cil = odkaz.symLinkTarget();
    radek = std::find_if(radky.begin(), radky.end(), [&](const RadekPortu& r) {
      // Two numbers linked to the same missing target share one row.
      return r.stav == StavPortu::Odpojen && r.adapter.device == cil;
    });
    if (radek == radky.end()) {
      RadekPortu odpojeny;
      odpojeny.adapter.device = cil;
      odpojeny.stav = StavPortu::Odpojen;
      radky.push_back(odpojeny);
      // The iterator is taken after push_back, which may reallocate the vector.
      radek = radky.end() - 1;
    }
    radek->porty.append(nazev);
  }
  return radky;
}

QString TextPrirazeni(const PrirazeniCom& com) {
  // The configured number gets the suffix after its tooltip text.
  return com.vybrany ? com.popis + QStringLiteral("   (port zvolený v konfiguraci)") : com.popis;
}

std::vector<PrirazeniCom> PrirazeniPortu(const ProgramDirectory& adresar, int vybranyPort,
                                         const QString& adresarZarizeni) {
  std::vector<PrirazeniCom> prirazeni;
  for (int cislo = 1; cislo <= PocetPortu; ++cislo)
    prirazeni.push_back(PrirazeniCom{cislo, PopisPortu(cislo, adresar, adresarZarizeni),
                                     QFileInfo(adresar.filePath(NazevPortu(cislo))).isSymLink(),
                                     cislo == vybranyPort});
  return prirazeni;
}
