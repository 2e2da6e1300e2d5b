#pragma once

#include "config/FormatKonfigurace.h"
#include "platform/FileSystem.h"

#include <QString>

// The failure messages of the configuration reader and writer: the step's own text, the
// "Kód chyby: " line and the retry question, under the step's title.
struct TextZpravy {
  QString text;
  QString titulek;
};

// The reader's message for a failure at step 0..8. `cesta` is the file's full path.
TextZpravy ZpravaChybyCteni(const ChybaKonfigurace& chyba, const QString& cesta);

// The writer's message for a failure at step 0 (creating the file) or 1 (writing it),
// worded for the default content (`rezim` 0) or the current state (`rezim` 1).
TextZpravy ZpravaChybyZapisu(int Krok, int rezim, const FileError& chyba, const QString& cesta);

// The full path in quotation marks, as every message names the file.
QString CestaVeZprave(const QString& cesta);
