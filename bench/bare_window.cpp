// A bare Qt main window of the main window's size: the baseline that the program's own
// start-up time and memory are compared with. With "--text" it also shows a menu and a
// line of text, so the font system is loaded as in any window that shows words.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* client = new QWidget(&window);
  client->setFixedSize(659, 489);
  window.setCentralWidget(client);
  window.setWindowTitle(QStringLiteral("Bare window"));
  if (app.arguments().contains(QStringLiteral("--text"))) {
    window.menuBar()->addMenu(QStringLiteral("Soubor"))->addAction(QStringLiteral("Konec"));
    (new QLabel(QStringLiteral("Vyberte požadovanou pozici odpalu."), client))->move(8, 464);
  }
  window.show();
  return app.exec();
}
