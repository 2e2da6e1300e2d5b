#pragma once

#include "platform/Printers.h"

#include <functional>
#include <optional>
#include <vector>

// What recording printers were asked to draw; it outlives the printers, which the print
// dialog drops when it is done.
struct PrintRecording {
  struct Text {
    QPointF topLeft;
    QString text;
    QString font;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    QPointF centre() const;
  };
  struct Line {
    QPointF from;
    QPointF to;
  };
  std::vector<Text> texts;
  std::vector<Line> lines;
  int begun = 0;
  int finished = 0;
  // Runs when a document begins, so a test can look at the windows while printing.
  std::function<void()> onBegin;

  // The texts drawn with exactly this content.
  std::vector<Text> textsReading(const QString& text) const;
};

// A printer of a given size with a font whose text is 0.6 em wide per character and
// 1.2 em tall, at 600 device pixels per inch. It starts in its own font, italic and
// underlined, so a print-out that forgets to choose a font or plain style shows it.
class RecordingPrinter : public Printer {
 public:
  static constexpr double Dpi = 600;
  static inline const QString PocatecniPismo = QStringLiteral("Printer Default");

  RecordingPrinter(PrintRecording& recording, QSize size, QStringList fonts = {});

  // The size of `text` at `points`, whatever the font.
  static QSizeF extent(const QString& text, double points);

  std::optional<PrintError> beginFailure;
  std::optional<PrintError> finishFailure;

  QSize printableSize() const override { return m_size; }
  QStringList fonts() const override { return m_fonts; }
  void setFontName(const QString& name) override { m_font = name; }
  void setFontSize(double points) override { m_fontSize = points; }
  double fontSize() const override { return m_fontSize; }
  void setBold(bool bold) override { m_bold = bold; }
  void setPlain() override { m_bold = m_italic = m_underline = false; }
  QSizeF measure(const QString& text) const override;
  bool begin(PrintError& error) override;
  void text(QPointF topLeft, const QString& text) override;
  void line(QPointF from, QPointF to) override;
  bool finish(PrintError& error) override;

 private:
  PrintRecording& m_recording;
  QSize m_size;
  QStringList m_fonts;
  QString m_font = PocatecniPismo;
  double m_fontSize = 10;
  bool m_bold = false;
  bool m_italic = true;
  bool m_underline = true;
  bool m_open = false;
};

// Installed printers from a list; each printer made current records into `recording`.
// With `system` set, every call goes to the system's printers instead, for a test that
// prints through a real print system.
class FakePrinters : public Printers {
 public:
  Printers* system = nullptr;
  QStringList names;
  QString defaultName;
  QSize pageSize{4960, 7016};
  QStringList fonts;
  std::optional<PrintError> beginFailure;
  std::optional<PrintError> finishFailure;
  PrintRecording recording;
  QStringList madeCurrent;  // every name asked for, installed or not
  std::optional<PrintingUnavailable> notLoaded;

  std::optional<PrintingUnavailable> unavailable() const override { return notLoaded; }
  QStringList installed() const override { return system ? system->installed() : names; }
  QString defaultPrinter() const override {
    return system ? system->defaultPrinter() : defaultName;
  }
  std::unique_ptr<Printer> makeCurrent(const QString& name) override;
};
