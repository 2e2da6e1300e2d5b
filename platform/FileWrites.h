#pragma once

#include "platform/FileSystem.h"

#include <QFileDevice>

// The failure a Qt file reports, as our file interface carries it.
FileError errorOf(const QFileDevice& file);

// A write the system cut short (the disk filled up, the file reached its size limit) is
// continued, so the failure that stopped it is the one reported.
bool writeAll(QFileDevice& file, const QByteArray& bytes, FileError& error);
