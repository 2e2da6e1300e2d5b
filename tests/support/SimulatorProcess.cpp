/*
 * Runs the simulator through QProcess and gathers its standard output into one log that start,
 * readUntil and stop all extend.
 */
#include "support/SimulatorProcess.h"

#include <gtest/gtest.h>

SimulatorProcess::~SimulatorProcess() {
  if (m_process.state() != QProcess::NotRunning) stop();
}

void SimulatorProcess::start(const QString& folder, const QString& port,
                             const QStringList& options) {
  // Each start begins a fresh log, so a search never matches an earlier run's text.
  m_log.clear();
  m_process.setProgram(m_program);
  m_process.setArguments(
      QStringList{QStringLiteral("--adresar"), folder, QStringLiteral("--port"), port} + options);
  m_process.start();
  ASSERT_TRUE(m_process.waitForStarted()) << m_program.toStdString();
  readUntil(QStringLiteral("Připraven"));
}

void SimulatorProcess::readUntil(const QString& text) {
  while (!m_log.contains(text)) {
    // Ten seconds without new output fail the test and end the wait.
    ASSERT_TRUE(m_process.waitForReadyRead(10000)) << m_log.toStdString();
    readAvailable();
  }
}

void SimulatorProcess::readAvailable() {
  m_log += QString::fromUtf8(m_process.readAllStandardOutput());
}

QStringList SimulatorProcess::stop() {
  m_process.terminate();
  m_process.waitForFinished(10000);
  readAvailable();
  // The program is what follows the marker line, one item per line; without the marker the list
  // holds one empty string.
  return m_log.section(QStringLiteral("Program v zařízení:\n"), 1)
      .trimmed()
      .split(QLatin1Char('\n'));
}
