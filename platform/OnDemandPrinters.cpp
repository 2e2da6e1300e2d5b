#include "platform/OnDemandPrinters.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

#include <cerrno>

namespace {
using Factory = Printers* (*)(const QString&);
}

OnDemandPrinters::OnDemandPrinters(QStringList moduleDirectories, QString documentName)
    : m_moduleDirectories(std::move(moduleDirectories)), m_documentName(std::move(documentName)) {}

// The module stays loaded: printers it made may still be alive while this object goes.
OnDemandPrinters::~OnDemandPrinters() = default;

QStringList OnDemandPrinters::moduleDirectories(const QString& executableDirectory) {
  return {QDir::cleanPath(executableDirectory),
          QDir::cleanPath(
              QDir(executableDirectory).filePath(QStringLiteral(DVX_MODUL_TISKU_OD_PROGRAMU))),
          QDir::cleanPath(QStringLiteral(DVX_MODUL_TISKU_INSTALOVANY))};
}

QString OnDemandPrinters::moduleFileName() { return QStringLiteral(DVX_MODUL_TISKU_SOUBOR); }

void OnDemandPrinters::load() const {
  QStringList tried;
  std::optional<PrintingUnavailable> broken;  // a module that is there but will not load
  for (const QString& directory : m_moduleDirectories) {
    const QString path = QDir(directory).filePath(moduleFileName());
    if (tried.contains(path)) continue;
    tried << path;
    // The loader would try further names for a missing file and report the last of them.
    if (!QFileInfo::exists(path)) continue;
    m_module.setFileName(path);
    if (auto factory = reinterpret_cast<Factory>(m_module.resolve(factoryName()))) {
      m_printers.reset(factory(m_documentName));
      return;
    }
    if (!broken) broken = PrintingUnavailable{{path}, m_module.errorString()};
  }
  m_unavailable = broken ? *broken : PrintingUnavailable{tried, qt_error_string(ENOENT)};
  qWarning("The printing module could not be loaded from %s: %s",
           qPrintable(m_unavailable->modules.join(QStringLiteral(", "))),
           qPrintable(m_unavailable->reason));
}

Printers* OnDemandPrinters::printers() const {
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
