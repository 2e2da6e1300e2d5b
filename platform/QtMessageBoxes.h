#pragma once

#include "platform/MessageBoxes.h"

class QWidget;

// Message boxes shown with QMessageBox, modal over `owner`, with Czech button captions.
class QtMessageBoxes : public MessageBoxes {
 public:
  explicit QtMessageBoxes(QWidget* owner = nullptr) : m_owner(owner) {}
  void setOwner(QWidget* owner) { m_owner = owner; }
  Answer show(const MessageBox& box) override;

 private:
  QWidget* m_owner;
};
