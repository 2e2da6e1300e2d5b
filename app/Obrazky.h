#pragma once

#include <QIcon>
#include <QPixmap>

// Artwork of the main window, drawn by the program itself.

// The decorative picture beside the sort frame, 262 x 46.
QPixmap DekorativniObrazek(qreal devicePixelRatio);

enum class IkonaTlacitka { NahratZDVX09, UlozitDoDVX09, NahratZDisku, UlozitNaDisk, Tisk, Konec };
QIcon IkonaPrikazu(IkonaTlacitka ikona);
