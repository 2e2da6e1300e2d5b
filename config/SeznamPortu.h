#pragma once

#include "platform/SerialAdapters.h"

#include <QString>
#include <QStringList>

#include <vector>

class ProgramDirectory;

// What the port window and `dvx09 ports` show of the computer's serial adapters.

enum class StavPortu { Pripraven, BezOpravneni, Obsazen, Odpojen };

// "připraven", "bez oprávnění", "obsazen", "odpojen"
QString TextStavuPortu(StavPortu stav);

// One adapter: one the system reports, or one a COMn link is bound to that is not there.
struct RadekPortu {
  SerialAdapter adapter;
  StavPortu stav = StavPortu::Pripraven;
  // Why it cannot be used, as the transfer's port message says it ("bez oprávnění",
  // "obsazen"); empty otherwise.
  QString vysvetleni;
  QStringList porty;  // the numbers that open it now, "COM1", "COM4"
  std::optional<PortAccessDenied> odepreno;
  std::optional<PortBusy> obsazeno;
};

// The state with what the operator must know at a glance: "bez oprávnění (skupina
// "dialout")", "bez oprávnění (jen správce)", "obsazen (minicom, PID 1234)".
QString StavSDuvodem(const RadekPortu& radek);

// "0403:6001", the USB vendor and product in hexadecimal; empty unless both are known.
QString UsbIdentifikace(const SerialAdapter& adapter);

// What the system tells of an adapter beyond its device, "-" where it tells nothing: the
// stable path, the description, the manufacturer, the serial number, the USB identity.
QStringList PopisAdapteru(const SerialAdapter& adapter);

// The adapters the system reports, with their state, followed by those bound but missing.
// `adresar` holds the COMn links; `adresarZarizeni` is the device directory ("/dev").
std::vector<RadekPortu> SeznamPortu(SerialAdapters& adaptery, const ProgramDirectory& adresar,
                                    const QString& adresarZarizeni = QStringLiteral("/dev"));

// One of the numbers COM1 to COM9 as it stands.
struct PrirazeniCom {
  int cislo = 0;
  QString popis;         // as the settings dialog's tooltip: "COM3 → /dev/ttyACM2"
  bool odkaz = false;    // the COMn entry of the settings folder is a link, which may be removed
  bool vybrany = false;  // the port the configuration chooses
};

// Its line in the window and in `dvx09 ports`: the tooltip's text, the configured port marked.
QString TextPrirazeni(const PrirazeniCom& com);

std::vector<PrirazeniCom> PrirazeniPortu(const ProgramDirectory& adresar, int vybranyPort,
                                         const QString& adresarZarizeni = QStringLiteral("/dev"));
