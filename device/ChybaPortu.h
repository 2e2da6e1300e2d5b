#pragma once

#include "platform/SerialPort.h"
#include "state/HlavniModul.h"

#include <QString>

#include <optional>

class MessageBoxes;

// Why a port would not open, where the system tells more than a failure: the line that
// follows the port message in the window and dvx09's one line alike.

// This user may not use the port's device: the group to join, or, where no group helps,
// that an administrator must change the device's permissions.
QString TextOdeprenehoPristupu(const PortAccessDenied& odepreno);
// Another program holds the port's device.
QString TextObsazenehoPortu(const PortBusy& obsazeno);
// The line for the last failed open of `port`, when its reason is one of the above.
std::optional<QString> VysvetleniChybyPortu(const SerialPort& port);

// The message for a port that cannot be opened, with the configured port number and the
// explaining line after it, when there is one.
void OznamitChybuPortu(MessageBoxes& zpravy, const Konfigurace& konfigurace,
                       const std::optional<QString>& vysvetleni = std::nullopt);
