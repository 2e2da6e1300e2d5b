#pragma once

#include "display/Canvas.h"
#include "display/ZnakovaSada.h"
#include "platform/SystemColors.h"
#include "state/HlavniModul.h"

#include <QFont>

#include <optional>

// The digit display: the two canvases, the three stored digit styles and the working
// images the readouts are drawn with. It keeps no data of its own besides the images;
// every drawing is asked for by start-up, the sort, the editor or the settings.
class Displej {
 public:
  // Sizes of the drawing areas inside the canvases' sunken borders.
  static constexpr QSize VelikostHlavni{525, 341};
  static constexpr QSize VelikostSekvence{173, 47};

  explicit Displej(const SystemColors& colors, qreal devicePixelRatio = 1.0);

  Canvas& PlatnoHlavni() { return m_hlavni; }
  Canvas& PlatnoSekvence() { return m_sekvence; }
  const Canvas& PlatnoHlavni() const { return m_hlavni; }
  const Canvas& PlatnoSekvence() const { return m_sekvence; }
  Canvas& platno(int pozice) { return pozice == 0 ? m_sekvence : m_hlavni; }

  const QColor& barvaPozadi() const { return m_colors.buttonFace; }
  const QColor& barvaPopredi() const { return m_colors.buttonText; }
  // Arial 12 pt bold (or the metric-compatible face the system offers for Arial).
  const QFont& pismo() const { return m_pismo; }

  // The stored style sets, read by the settings preview; nothing changes them.
  const ZnakovaSada& sada(Styl styl) const;
  // The working images, empty until NastavitZnakovouSadu fills them.
  const ZnakovaSada& PracovniIkonky() const { return m_pracovni; }

  void VykreslitMrizku();
  void VykreslitCas(const QString& text, int pozice);
  void VykreslitRamecek(int pozice, const QColor& barva);
  void VykreslitCislaOdpalu(const Odpaly& odpaly);
  // Applies the style of Konfigurace entry 6 and redraws every readout and label.
  void NastavitZnakovouSadu(const HlavniModul& modul);

  // One character of a readout, for the cursor blink: character k (1..6) of `pozice`
  // drawn as `znak` by the character rule.
  void VykreslitZnak(int pozice, int k, QChar znak);
  // The blank image at character k of `pozice`.
  void VykreslitMezeru(int pozice, int k);

 private:
  SystemColors m_colors;
  QFont m_pismo;
  Canvas m_hlavni;
  Canvas m_sekvence;
  qreal m_ratio;
  // Drawn on first use: start-up needs only the style it shows.
  mutable std::array<std::optional<ZnakovaSada>, 3> m_sady;
  ZnakovaSada m_pracovni;
};
