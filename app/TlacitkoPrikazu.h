#pragma once

#include <QPushButton>

// A command button with its icon above its caption, as the tall buttons of the main
// window's button bar show them.
class TlacitkoPrikazu : public QPushButton {
  Q_OBJECT
 public:
  TlacitkoPrikazu(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
