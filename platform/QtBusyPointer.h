#pragma once

#include "platform/BusyPointer.h"

// The application-wide override cursor; nested calls stack as QGuiApplication does.
class QtBusyPointer : public BusyPointer {
 public:
  void show() override;
  void restore() override;
};
