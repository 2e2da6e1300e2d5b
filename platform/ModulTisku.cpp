// The printing module: the only part of the program that links Qt's print support and
// the print system's client library. OnDemandPrinters loads it when a printer is needed.
#include "platform/QtPrinters.h"

extern "C" Q_DECL_EXPORT Printers* dvx_vytvoritTiskarny(const QString& documentName) {
  return new QtPrinters(documentName);
}
