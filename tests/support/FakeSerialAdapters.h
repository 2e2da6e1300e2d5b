#pragma once

#include "platform/SerialAdapters.h"

#include <QMap>

// The computer's serial adapters as a test sets them: plugged in and out by changing
// `adapters`, refused or held by another program by the device's path.
class FakeSerialAdapters : public SerialAdapters {
 public:
  std::vector<SerialAdapter> list() override { return adapters; }
  std::optional<PortAccessDenied> accessDenied(const QString& device) override {
    return denied.contains(device) ? std::optional(denied.value(device)) : std::nullopt;
  }
  std::optional<PortBusy> holder(const QString& device) override {
    return held.contains(device) ? std::optional(held.value(device)) : std::nullopt;
  }

  std::vector<SerialAdapter> adapters;
  QMap<QString, PortAccessDenied> denied;
  QMap<QString, PortBusy> held;
};
