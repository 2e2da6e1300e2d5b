#pragma once

// The busy (hourglass) mouse pointer over the program's windows.
class BusyPointer {
 public:
  virtual ~BusyPointer() = default;
  virtual void show() = 0;
  virtual void restore() = 0;
};

// Shows the busy pointer for the lifetime of the guard.
class BusyPointerGuard {
 public:
  explicit BusyPointerGuard(BusyPointer& pointer) : m_pointer(pointer) { m_pointer.show(); }
  ~BusyPointerGuard() { m_pointer.restore(); }
  BusyPointerGuard(const BusyPointerGuard&) = delete;
  BusyPointerGuard& operator=(const BusyPointerGuard&) = delete;

 private:
  BusyPointer& m_pointer;
};

class NoBusyPointer : public BusyPointer {
 public:
  void show() override {}
  void restore() override {}
};
