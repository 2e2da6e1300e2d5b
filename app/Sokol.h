#pragma once

#include <QPixmap>
#include <QSize>

// The falcon of the About window, a perched peregrine drawn by the program itself: it
// fills `velikost` (logical pixels) on a transparent background.
QPixmap NakreslitSokola(QSize velikost, qreal devicePixelRatio = 1.0);
