#pragma once

#include <QString>

// A program is kept either in the device's own file (*.d09) or as a table that
// spreadsheets and show-design software read and write (*.csv). The name decides which:
// a name ending in ".csv", in any case, is a table; every other name is a *.d09 file.
enum class FormatSouboru { D09, Csv };

inline FormatSouboru FormatSouboruProgramu(const QString& cesta) {
  return cesta.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? FormatSouboru::Csv
                                                                    : FormatSouboru::D09;
}
