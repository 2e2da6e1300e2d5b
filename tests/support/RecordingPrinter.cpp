/*
 * Records every drawing into a PrintRecording that outlives the printer, and checks the order of
 * begin, drawing and finish with non-fatal test failures. FakePrinters hands out RecordingPrinters
 * that carry its injected failures, or passes each call on to system.
 */
#include "support/RecordingPrinter.h"

#include <gtest/gtest.h>

std::vector<PrintRecording::Text> PrintRecording::textsReading(const QString& text) const {
  std::vector<Text> found;
  for (const Text& t : texts)
    if (t.text == text) found.push_back(t);
  return found;
}

QPointF PrintRecording::Text::centre() const {
  // Uses the size recorded with the text, so the centre stays right after later font changes.
  const QSizeF rozmer = RecordingPrinter::extent(text, size);
  return topLeft + QPointF(rozmer.width() / 2, rozmer.height() / 2);
}

RecordingPrinter::RecordingPrinter(PrintRecording& recording, QSize size, QStringList fonts)
    : m_recording(recording), m_size(size), m_fonts(std::move(fonts)) {}

QSizeF RecordingPrinter::extent(const QString& text, double points) {
  // At 600 dpi a 10 pt font has an em of 83.33 pixels, so "AB" measures 100 by 100.
  const double em = points * Dpi / 72;
  return QSizeF(text.size() * 0.6 * em, 1.2 * em);
}

QSizeF RecordingPrinter::measure(const QString& text) const { return extent(text, m_fontSize); }

bool RecordingPrinter::begin(PrintError& error) {
  EXPECT_FALSE(m_open) << "a document begun twice";
  // A failed begin leaves the document closed and nothing counted, so a retry is not taken for a
  // second begin.
  if (beginFailure) {
    error = *beginFailure;
    return false;
  }
  m_open = true;
  ++m_recording.begun;
  if (m_recording.onBegin) m_recording.onBegin();
  return true;
}

void RecordingPrinter::text(QPointF topLeft, const QString& text) {
  EXPECT_TRUE(m_open) << "text drawn outside a document: " << text.toStdString();
  m_recording.texts.push_back({topLeft, text, m_font, m_fontSize, m_bold, m_italic, m_underline});
}

void RecordingPrinter::line(QPointF from, QPointF to) {
  EXPECT_TRUE(m_open) << "line drawn outside a document";
  m_recording.lines.push_back({from, to});
}

bool RecordingPrinter::finish(PrintError& error) {
  EXPECT_TRUE(m_open) << "a document finished that was never begun";
  // Closed even when finish fails, so the next document may begin.
  m_open = false;
  if (finishFailure) {
    error = *finishFailure;
    return false;
  }
  ++m_recording.finished;
  return true;
}

std::unique_ptr<Printer> FakePrinters::makeCurrent(const QString& name) {
  madeCurrent << name;
  if (system) return system->makeCurrent(name);
  if (!names.contains(name)) return nullptr;
  auto printer = std::make_unique<RecordingPrinter>(recording, pageSize, fonts);
  printer->beginFailure = beginFailure;
  printer->finishFailure = finishFailure;
  return printer;
}
