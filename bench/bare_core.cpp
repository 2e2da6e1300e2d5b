// The baseline for the start-to-exit time of dvx09: a bare console application that parses
// the same options and exits, without reading or printing anything.
#include <QCommandLineParser>
#include <QCoreApplication>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOptions(
      {{{QStringLiteral("p"), QStringLiteral("port")}, {}, QStringLiteral("PORT")},
       {{QStringLiteral("o"), QStringLiteral("vystup")}, {}, QStringLiteral("SOUBOR")},
       {QStringLiteral("cas-limit"), {}, QStringLiteral("S")},
       {QStringLiteral("verify"), {}}});
  parser.process(app);
  return parser.positionalArguments().isEmpty() ? 1 : 0;
}
