/*
 * Joins the port's name, the place that number opens and, for a symbolic link, the link's target,
 * with an arrow before each; a missing device is marked.
 */
#include "config/PopisPortu.h"

#include "device/NazevPortu.h"

#include <QDir>
#include <QFileInfo>

QString PopisPortu(int cislo, const ProgramDirectory& adresar, const QString& adresarZarizeni) {
  const QString nazev = NazevPortu(cislo);
  const QString umisteni = UmisteniPortu(cislo, adresar, adresarZarizeni);
  // Where ports are known by their own names there is nothing more to tell.
  if (umisteni == nazev) return nazev;

  const QFileInfo info(umisteni);
  const QString sipka = QStringLiteral(" → ");
  QString popis = nazev + sipka + QDir::toNativeSeparators(umisteni);
  if (info.isSymLink()) {
    // A dangling link has no canonical path, so the raw link text is shown instead.
    const QString cil = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
    popis += sipka + QDir::toNativeSeparators(cil);
  }
  if (!info.exists()) popis += QStringLiteral(" (zařízení nenalezeno)");
  return popis;
}
