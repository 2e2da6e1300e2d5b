#pragma once

#include "platform/SerialPort.h"

#include <QString>

#include <optional>

// What the system tells about a serial device without opening it, so that nothing on the
// line (such as the DTR signal, which resets some adapters) changes by merely looking.
// `device` may be a link; it is followed to the device itself.

// Set when this user (the effective ids and groups, as an open would use them) may not
// read and write the device.
std::optional<PortAccessDenied> AccessDeniedTo(const QString& device);

// Set when another program holds the device: by a lock file in one of the lock folders
// that serial programs share (a live process named in it), or by an open descriptor among
// the processes whose descriptors this user may see.
std::optional<PortBusy> HolderOf(const QString& device);
