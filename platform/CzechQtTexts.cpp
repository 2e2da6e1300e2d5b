/*
 * Loads Qt's Czech qtbase translations from Qt's own translations folder, installing the
 * translator only when loading succeeds.
 */
#include "platform/CzechQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

void InstallCzechQtTexts(QTranslator& translator) {
  // QTranslator builds the file name as "qtbase", "_" and the locale's name, finding qtbase_cs
  // there.
  if (translator.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&translator);
}
