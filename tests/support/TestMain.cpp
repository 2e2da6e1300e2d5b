#include <QApplication>

#include <gtest/gtest.h>

// Leaks that LeakSanitizer finds in the system's sound libraries, not in ours: Qt's
// multimedia keeps a PulseAudio context (and GLib's buffers under it) for the life of the
// process and never frees it when no sound server answers, as on a machine without a sound
// card. A leak of our own has no frame inside those libraries, so it still fails.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libpulse.so\n"
         "leak:libglib-2.0.so\n";
}

// Every test program runs with a QApplication on the offscreen platform, so windows are
// real widgets and drawings can be checked on their pixels without a screen.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
