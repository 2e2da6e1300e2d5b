#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Opens a modal window with `otevrit` (a menu command, say) and runs `obsluha` on it from
// inside the window's own event loop, as an operator would act on it. Returns whether a
// modal window of type T showed. A window still open after `obsluha` is closed, so a
// failing test cannot hang; when no window opens, nothing stays pending.
template <typename T>
bool ObslouzitModalniOkno(const std::function<void()>& otevrit,
                          const std::function<void(T&)>& obsluha) {
  bool otevreno = false;
  QTimer casovac;
  casovac.setSingleShot(true);
  QObject::connect(&casovac, &QTimer::timeout, [&] {
    T* okno = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!okno) {
      ADD_FAILURE() << "the expected window is not the modal window";
      return;
    }
    otevreno = true;
    obsluha(*okno);
    if (okno->isVisible()) okno->done(QDialog::Rejected);
  });
  casovac.start(0);
  otevrit();
  return otevreno;
}
