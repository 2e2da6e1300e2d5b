#include "platform/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

Answer QtMessageBoxes::show(const MessageBox& box) {
  // A box raised from inside a modal window (the settings, the transfer) belongs over that
  // window, not over the main window behind it.
  QWidget* parent = QApplication::activeModalWidget();
  if (!parent) parent = m_owner ? m_owner : QApplication::activeWindow();
  QMessageBox dialog(parent);
  dialog.setWindowTitle(box.title);
  // Texts break lines with a lone carriage return; the label breaks only at line feeds.
  QString text = box.text;
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  dialog.setText(text);
  dialog.setTextFormat(Qt::PlainText);
  switch (box.icon) {
    case MessageBox::Icon::Information: dialog.setIcon(QMessageBox::Information); break;
    case MessageBox::Icon::Question: dialog.setIcon(QMessageBox::Question); break;
    case MessageBox::Icon::Exclamation: dialog.setIcon(QMessageBox::Warning); break;
  }
  if (box.buttons == MessageBox::Buttons::Ok) {
    QPushButton* ok = dialog.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    dialog.setDefaultButton(ok);
    dialog.setEscapeButton(ok);
    dialog.exec();
    return Answer::Ok;
  }
  QPushButton* yes = dialog.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
  QPushButton* no = dialog.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
  dialog.setDefaultButton(yes);
  dialog.setEscapeButton(no);
  dialog.exec();
  return dialog.clickedButton() == yes ? Answer::Yes : Answer::No;
}
