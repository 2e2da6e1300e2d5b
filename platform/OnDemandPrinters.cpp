/*
 * Loads the printing module once, when first needed. printers() runs load() on its first call
 * only, and each public query forwards to the Printers the module's factory made. When loading
 * failed, the queries answer empty or null instead, and the kept failure explains why.
 */
#include "platform/OnDemandPrinters.h"

#include <QtDebug>

namespace {
using Factory = Printers* (*)(const QString&);
}

OnDemandPrinters::OnDemandPrinters(QStringList moduleDirectories, QString documentName)
    : m_moduleDirectories(std::move(moduleDirectories)), m_documentName(std::move(documentName)) {}

// The module stays loaded: printers it made may still be alive while this object goes.
OnDemandPrinters::~OnDemandPrinters() = default;

QString OnDemandPrinters::moduleFileName() { return QStringLiteral(DVX_MODUL_TISKU_SOUBOR); }

void OnDemandPrinters::load() const {
  PrintingUnavailable failure;
  if (auto factory = reinterpret_cast<Factory>(
          LoadModule(m_module, m_moduleDirectories, moduleFileName(), factoryName(), failure))) {
    m_printers.reset(factory(m_documentName));
    return;
  }
  // The whole failure is kept, not just the reason, so unavailable() can also name the module
  // files involved.
  m_unavailable = failure;
  qWarning("The printing module could not be loaded from %s: %s",
           qPrintable(failure.modules.join(QStringLiteral(", "))), qPrintable(failure.reason));
}

Printers* OnDemandPrinters::printers() const {
  // m_tried is set before loading, so a failed load is not retried and is logged once.
  if (!m_tried) {
    m_tried = true;
    load();
  }
  return m_printers.get();
}

std::optional<PrintingUnavailable> OnDemandPrinters::unavailable() const {
  printers();
  return m_unavailable;
}

QStringList OnDemandPrinters::installed() const {
  Printers* p = printers();
  // Without the module there are no installed printers, the default name is empty and
  // makeCurrent() gives null.
  return p ? p->installed() : QStringList();
}

QString OnDemandPrinters::defaultPrinter() const {
  Printers* p = printers();
  return p ? p->defaultPrinter() : QString();
}

std::unique_ptr<Printer> OnDemandPrinters::makeCurrent(const QString& name) {
  Printers* p = printers();
  return p ? p->makeCurrent(name) : nullptr;
}
