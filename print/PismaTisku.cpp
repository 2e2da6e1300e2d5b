#include "print/PismaTisku.h"

#include "platform/Printers.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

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

QString ZkratitNaSirku(const Printer& tiskarna, const QString& text, double sirka) {
  if (tiskarna.measure(text).width() <= sirka) return text;
  std::vector<qsizetype> hranice;  // where a cut may fall, after the first character
  QTextBoundaryFinder znaky(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype k = znaky.toNextBoundary(); k > 0 && k < text.size(); k = znaky.toNextBoundary())
    hranice.push_back(k);
  const auto zkraceny = [&](size_t i) {
    QString zacatek = text.left(hranice[i]);
    while (!zacatek.isEmpty() && zacatek.back().isSpace()) zacatek.chop(1);
    return zacatek + Vypustka;
  };
  // The widths grow with the length: the longest fitting beginning by halving.
  size_t dolni = 0, horni = hranice.size();  // still to try: hranice[dolni .. horni - 1]
  QString nejdelsi = Vypustka;
  while (dolni < horni) {
    const size_t stred = dolni + (horni - dolni) / 2;
    const QString zkusebni = zkraceny(stred);
    if (tiskarna.measure(zkusebni).width() <= sirka) {
      nejdelsi = zkusebni;
      dolni = stred + 1;
    } else {
      horni = stred;
    }
  }
  return nejdelsi;
}
