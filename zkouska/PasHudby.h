#pragma once

#include "zkouska/ObalkaZvuku.h"

#include <QWidget>

#include <functional>
#include <vector>

// The waveform strip of the whole track: the envelope, a mark for each firing inside the
// track and the play head. A click asks to move the show clock to the clicked time.
class PasHudby : public QWidget {
 public:
  explicit PasHudby(QWidget* parent = nullptr);

  // The track and where it starts in show time; an empty envelope draws no waveform.
  void nastavitHudbu(const ObalkaZvuku* obalka, qint64 delkaMs, qint64 zacatekMs);
  // The envelope grew or is complete.
  void obalkaZmenena();
  void nastavitZnacky(std::vector<qint64> casyOdpalu);
  // The play head at the show time `cas`; redraws only when it moves by a pixel.
  void nastavitCas(qint64 cas);

  // The show time of the column `x`.
  qint64 casNaX(int x) const;
  // The column of the show time `cas`, or -1 outside the track.
  int xProCas(qint64 cas) const;

  std::function<void(qint64 cas)> kliknuti;

  static QColor barvaPozadi() { return QColor(24, 24, 24); }
  static QColor barvaObalky() { return QColor(80, 170, 255); }
  static QColor barvaZnacky() { return QColor(255, 200, 0); }
  static QColor barvaHlavy() { return QColor(255, 0, 0); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const ObalkaZvuku* m_obalka = nullptr;
  qint64 m_delka = 0;
  qint64 m_zacatek = 0;
  qint64 m_cas = 0;
  int m_xHlavy = -1;
  std::vector<qint64> m_znacky;
  QImage m_obraz;  // the envelope at the widget's size
};
