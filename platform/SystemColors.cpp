/*
 * Reads the button face and button text colours from the application's current palette.
 */
#include "platform/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

SystemColors SystemColors::fromPalette() {
  const QPalette palette = QGuiApplication::palette();
  return {palette.color(QPalette::Button), palette.color(QPalette::ButtonText)};
}
