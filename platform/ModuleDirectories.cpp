/*
 * Builds the folders a module is searched in and loads a module from the first folder whose file
 * both exists and gives the wanted symbol. When none does, the failure names either the first file
 * that exists but would not load, with the loader's reason, or every path tried, with the system's
 * text for a missing file.
 */
#include "platform/ModuleDirectories.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

QStringList ModuleDirectories(const QString& executableDirectory) {
  return {
      QDir::cleanPath(executableDirectory),
      QDir::cleanPath(QDir(executableDirectory).filePath(QStringLiteral(DVX_MODULY_OD_PROGRAMU))),
      QDir::cleanPath(QStringLiteral(DVX_MODULY_INSTALOVANE))};
}

QFunctionPointer LoadModule(QLibrary& library, const QStringList& directories,
                            const QString& fileName, const char* symbol, ModuleNotLoaded& failure) {
  QStringList tried;
  QString brokenModule;  // one that is there but will not load
  QString brokenReason;
  for (const QString& directory : directories) {
    const QString path = QDir(directory).filePath(fileName);
    // Two directories that end up at the same path are tried only once and listed only once in the
    // failure.
    if (tried.contains(path)) continue;
    tried << path;
    // The loader would try further names for a missing file and report the last of them.
    if (!QFileInfo::exists(path)) continue;
    library.setFileName(path);
    if (const QFunctionPointer found = library.resolve(symbol)) return found;
    // Only the first broken module is reported. A later one that fails too does not replace it,
    // though the search still goes on to the next directory.
    if (brokenModule.isEmpty()) {
      brokenModule = path;
      brokenReason = library.errorString();
    }
  }
  // When no file was found anywhere, the reason is the system's message for ENOENT (no such file)
  // and every tried path is listed.
  failure = brokenModule.isEmpty() ? ModuleNotLoaded{tried, qt_error_string(ENOENT)}
                                   : ModuleNotLoaded{{brokenModule}, brokenReason};
  return nullptr;
}
