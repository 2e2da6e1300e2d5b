#pragma once

#include "platform/Printers.h"

#include <QLibrary>

// The system's printers, with the printing stack (Qt's print support and the print
// system's client libraries with their TLS and network dependencies) loaded from the
// module beside the executable only when a command first asks for a printer. Start-up
// stays as small and quick as a program that never prints.
class OnDemandPrinters : public Printers {
 public:
  // `moduleDirectory` holds the printing module; `documentName` names the print jobs.
  OnDemandPrinters(QString moduleDirectory, QString documentName);
  ~OnDemandPrinters() override;

  QStringList installed() const override;
  QString defaultPrinter() const override;
  std::unique_ptr<Printer> makeCurrent(const QString& name) override;

  // Whether the printing module could be loaded (loads it when it is not yet).
  bool available() const { return printers() != nullptr; }

  // The file name of the module, without the platform's prefix and suffix.
  static const char* moduleName() { return "dvx_tisk"; }
  // The factory the module exports.
  static const char* factoryName() { return "dvx_vytvoritTiskarny"; }

 private:
  // The loaded printers; null (and a warning logged) when the module is missing, so the
  // program reports that no printer is installed rather than failing.
  Printers* printers() const;

  QString m_moduleDirectory;
  QString m_documentName;
  mutable QLibrary m_module;
  mutable std::unique_ptr<Printers> m_printers;
  mutable bool m_tried = false;
};
