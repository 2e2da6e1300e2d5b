#include "platform/OnDemandPrinters.h"

#include <QDir>
#include <QtDebug>

namespace {
using Factory = Printers* (*)(const QString&);
}

OnDemandPrinters::OnDemandPrinters(QString moduleDirectory, QString documentName)
    : m_moduleDirectory(std::move(moduleDirectory)), m_documentName(std::move(documentName)) {}

// The module stays loaded: printers it made may still be alive while this object goes.
OnDemandPrinters::~OnDemandPrinters() = default;

Printers* OnDemandPrinters::printers() const {
  if (!m_tried) {
    m_tried = true;
    m_module.setFileName(QDir(m_moduleDirectory).filePath(QString::fromLatin1(moduleName())));
    auto factory = reinterpret_cast<Factory>(m_module.resolve(factoryName()));
    if (factory)
      m_printers.reset(factory(m_documentName));
    else
      qWarning("The printing module could not be loaded: %s", qPrintable(m_module.errorString()));
  }
  return m_printers.get();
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
