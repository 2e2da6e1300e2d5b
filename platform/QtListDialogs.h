#pragma once

#include "platform/ListDialogs.h"

class QWidget;

// The list as a QDialog modal over `owner`: the list holds the keyboard focus (Up and Down
// move the choice); OK, Enter or a double click chooses, "Storno" or Esc cancels.
class QtListDialogs : public ListDialogs {
 public:
  explicit QtListDialogs(QWidget* owner = nullptr) : m_owner(owner) {}
  void setOwner(QWidget* owner) { m_owner = owner; }
  std::optional<int> choose(const QString& title, const QString& label,
                            const QStringList& items) override;

 private:
  QWidget* m_owner;
};
