#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The device simulator as its own process, the far end of a real port: it links a
// pseudo-terminal as COMn in a folder, logs every row it exchanges on its output and, when
// it ends, prints the program it held. Stopped when the object goes.
class SimulatorProcess {
 public:
  explicit SimulatorProcess(QString program) : m_program(std::move(program)) {}
  ~SimulatorProcess();
  SimulatorProcess(const SimulatorProcess&) = delete;
  SimulatorProcess& operator=(const SimulatorProcess&) = delete;

  // Starts it on COM`port` in `folder` with further `options`, and waits until it reports
  // itself ready; a failure of the test when it does not.
  void start(const QString& folder, const QString& port, const QStringList& options = {});
  // Reads its output until it holds `text`; a failure of the test when it stops coming.
  void readUntil(const QString& text);
  // Adds what it has written since to the log.
  void readAvailable();
  // Stops it and returns the program it held, one "NN:mm:ss:dd" line per item.
  QStringList stop();

  // Its output so far.
  const QString& log() const { return m_log; }
  QProcess& process() { return m_process; }

 private:
  QString m_program;
  QProcess m_process;
  QString m_log;
};
