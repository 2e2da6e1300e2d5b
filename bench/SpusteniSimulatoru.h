#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Starts the device simulator (the program at `cesta`) on a pseudo-terminal linked as COM1
// in `adresar`, at 9600 baud, and waits until it reports itself ready. False when it did
// not; `simulator` runs until it goes.
inline bool SpustitSimulator(QProcess& simulator, const QString& cesta, const QString& adresar) {
  simulator.start(
      cesta, {QStringLiteral("--adresar"), adresar, QStringLiteral("--port"), QStringLiteral("1"),
              QStringLiteral("--rychlost"), QStringLiteral("9600")});
  QByteArray vystup;
  while (!vystup.contains("Připraven")) {
    if (!simulator.waitForReadyRead(10000)) return false;
    vystup += simulator.readAllStandardOutput();
  }
  return true;
}
