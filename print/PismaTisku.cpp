#include "print/PismaTisku.h"

#include "platform/Printers.h"

#include <algorithm>

namespace {

QString najitPresne(const QStringList& pisma, const QString& nazev) {
  for (const QString& pismo : pisma)
    if (pismo.trimmed().compare(nazev, Qt::CaseInsensitive) == 0) return pismo;
  return {};
}

}  // namespace

QString NajitPismo(const QStringList& pisma, const QString& nazevCE) {
  const QString nazev = nazevCE.trimmed();
  QString nalezene = najitPresne(pisma, nazev);
  const QString priponaCE = QStringLiteral(" ce");
  if (nalezene.isEmpty() && nazev.endsWith(priponaCE, Qt::CaseInsensitive))
    nalezene = najitPresne(pisma, nazev.chopped(priponaCE.size()).trimmed());
  return nalezene;
}

int NajitVelikostPisma(Printer& tiskarna, const QString& text, QSizeF meze, int od) {
  int velikost = NejvetsiVelikostPisma;
  for (int zkouska = od; zkouska <= NejvetsiVelikostPisma; ++zkouska) {
    tiskarna.setFontSize(zkouska);
    const QSizeF rozmer = tiskarna.measure(text);
    if (rozmer.width() > meze.width() || rozmer.height() > meze.height()) {
      velikost = zkouska - 1;
      break;
    }
  }
  // Where even the first size tried is too big, the smallest size is used rather than a
  // size of 0, which a printer cannot take.
  velikost = std::max(velikost, NejmensiVelikostPisma);
  tiskarna.setFontSize(velikost);
  return velikost;
}
