// A bare Qt main window of the main window's size: the baseline that the program's own
// start-up time and memory are compared with.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* client = new QWidget(&window);
  client->setFixedSize(659, 489);
  window.setCentralWidget(client);
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.show();
  return app.exec();
}
