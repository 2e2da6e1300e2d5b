#pragma once

#include <QTranslator>

// Installs Qt's own Czech texts into the running application, so that Qt's dialogs and the
// system's reasons in file and port messages ("Na zařízení není žádný volný úložný
// prostor") read in Czech like the rest, in the windows and in dvx09 alike. Without the
// translations installed, Qt's English texts stay. The translator must outlive the
// application's use of it.
void InstallCzechQtTexts(QTranslator& translator);
