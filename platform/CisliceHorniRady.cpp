#include "platform/CisliceHorniRady.h"

#include <QGuiApplication>
#include <QKeyEvent>

std::optional<int> cisliceHorniRady(const QKeyEvent& udalost) {
  if (udalost.modifiers().testFlag(Qt::KeypadModifier)) return std::nullopt;
  const QString platforma = QGuiApplication::platformName();
  if (platforma == QLatin1String("windows")) {
    // Virtual key codes of the top row are '0'..'9' on every layout.
    const quint32 vk = udalost.nativeVirtualKey();
    if (vk >= '0' && vk <= '9') return static_cast<int>(vk - '0');
  } else if (platforma == QLatin1String("xcb") || platforma.startsWith(QLatin1String("wayland"))) {
    // XKB key codes 10..19 are the physical keys "1".."9", "0".
    const quint32 kod = udalost.nativeScanCode();
    if (kod >= 10 && kod <= 19) return static_cast<int>((kod - 9) % 10);
  }
  return std::nullopt;
}
