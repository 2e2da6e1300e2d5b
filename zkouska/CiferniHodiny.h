#pragma once

#include "display/ZnakovaSada.h"

#include <QWidget>

// The show clock in the display's own digit images, drawn at twice their size: six
// characters with colons, "mm:ss:dd".
class CiferniHodiny : public QWidget {
 public:
  static constexpr int Meritko = 2;

  CiferniHodiny(Styl styl, QWidget* parent = nullptr);
  // "mmssdd"; redraws only when the text changed.
  void nastavitCas(const QString& text);
  const QString& cas() const { return m_text; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ZnakovaSada m_sada;
  QString m_text = QStringLiteral("000000");
};
