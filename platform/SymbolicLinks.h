#pragma once

#include "platform/FileSystem.h"

#include <QString>

// The COMn port links of the settings folder, made and removed with the system's reasons.

// Makes `path` a symbolic link to `target`. A link already there is replaced in one step, so
// the old binding holds until the new one does; anything else there is left alone (false,
// with EEXIST).
bool ReplaceLink(const QString& path, const QString& target, FileError& error);

// Removes the symbolic link `path`; anything else there is left alone (false, with EEXIST).
bool RemoveLink(const QString& path, FileError& error);
