#pragma once

#include "platform/Printers.h"

#include <QLibrary>

// The system's printers, with the printing stack (Qt's print support and the print
// system's client libraries with their TLS and network dependencies) loaded from the
// printing module only when a command first asks for a printer. Start-up stays as small
// and quick as a program that never prints.
class OnDemandPrinters : public Printers {
 public:
  // The module is looked for in `moduleDirectories`, in this order; `documentName` names
  // the print jobs.
  OnDemandPrinters(QStringList moduleDirectories, QString documentName);
  ~OnDemandPrinters() override;

  // Where the program looks for its module: beside the executable (a program built or
  // copied with its module), then where an installation puts it, found from the
  // executable (a package unpacked into any folder) and at its absolute place.
  static QStringList moduleDirectories(const QString& executableDirectory);

  std::optional<PrintingUnavailable> unavailable() const override;
  QStringList installed() const override;
  QString defaultPrinter() const override;
  std::unique_ptr<Printer> makeCurrent(const QString& name) override;

  // Whether the printing module could be loaded (loads it when it is not yet).
  bool available() const { return printers() != nullptr; }

  // The module's file name, as the build makes it.
  static QString moduleFileName();
  // The factory the module exports.
  static const char* factoryName() { return "dvx_vytvoritTiskarny"; }

 private:
  // The loaded printers; null when no module could be loaded, with the reason kept for
  // unavailable() and logged.
  Printers* printers() const;
  void load() const;

  QStringList m_moduleDirectories;
  QString m_documentName;
  mutable QLibrary m_module;
  mutable std::unique_ptr<Printers> m_printers;
  mutable std::optional<PrintingUnavailable> m_unavailable;
  mutable bool m_tried = false;
};
