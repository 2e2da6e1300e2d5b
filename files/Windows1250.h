#pragma once

#include <QByteArrayView>
#include <QString>

// Text in Windows-1250, the code page Czech spreadsheet programs write when they save a
// table as plain text. Qt has no converter of its own for it without ICU, and the 128
// characters above ASCII fit in a table. Bytes the code page leaves undefined become
// U+FFFD.
QString ZWindows1250(QByteArrayView bajty);
