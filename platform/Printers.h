#pragma once

#include "platform/ModuleDirectories.h"

#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Printers as the print-out needs them: the installed printers by name, and one printer
// made current to draw a single page in its device pixels.

// A failure of the printer: its code and description as the platform gives them.
struct PrintError {
  int code = 0;
  QString description;
};

// Codes for failures the printing system reports without a code of its own.
namespace PrintErrorCode {
inline constexpr int PrinterError = 482;
}

// The current printer. Coordinates and sizes are device pixels of the printable area,
// whose top left corner is (0, 0); font sizes are points.
class Printer {
 public:
  virtual ~Printer() = default;

  virtual QSize printableSize() const = 0;
  // The names of the fonts the printer offers, as it spells them.
  virtual QStringList fonts() const = 0;

  // Until a font is chosen, text comes out in the printer's current font.
  virtual void setFontName(const QString& name) = 0;
  virtual void setFontSize(double points) = 0;
  virtual double fontSize() const = 0;
  virtual void setBold(bool bold) = 0;
  // Bold, italic and underline off: plain upright text.
  virtual void setPlain() = 0;
  // Width and height of `text` in the current font.
  virtual QSizeF measure(const QString& text) const = 0;

  // Opens the document; nothing reaches the printer before this.
  virtual bool begin(PrintError& error) = 0;
  virtual void text(QPointF topLeft, const QString& text) = 0;
  // A straight black line one device pixel wide.
  virtual void line(QPointF from, QPointF to) = 0;
  // Ends the document and sends it to the printer.
  virtual bool finish(PrintError& error) = 0;
};

// The printing part of the program could not be loaded.
using PrintingUnavailable = ModuleNotLoaded;

class Printers {
 public:
  virtual ~Printers() = default;
  // Why nothing at all can be printed; nothing when printing works.
  virtual std::optional<PrintingUnavailable> unavailable() const { return std::nullopt; }
  // Device names of the installed printers, in the order the system lists them.
  virtual QStringList installed() const = 0;
  // The default printer's name; empty when there is none.
  virtual QString defaultPrinter() const = 0;
  // The installed printer of that name, set up for one copy; nothing when there is none.
  virtual std::unique_ptr<Printer> makeCurrent(const QString& name) = 0;
};
