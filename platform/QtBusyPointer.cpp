/*
 * Sets and removes the application-wide wait cursor.
 */
#include "platform/QtBusyPointer.h"

#include <QCursor>
#include <QGuiApplication>

void QtBusyPointer::show() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

void QtBusyPointer::restore() { QGuiApplication::restoreOverrideCursor(); }
