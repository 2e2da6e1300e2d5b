#include "Argumenty.h"

#include "config/FormatKonfigurace.h"
#include "state/Aplikace.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <array>

namespace {

struct PopisPrikazu {
  const char* nazev;
  Prikaz prikaz;
  int souboru;  // how many positional files it takes
  bool port;    // -p and --cas-limit
  bool vystup;  // -o, required where allowed
  bool overit;  // --verify
};

constexpr std::array<PopisPrikazu, 6> kPrikazy = {{
    {"show", Prikaz::Show, 1, false, false, false},
    {"convert", Prikaz::Convert, 2, false, false, false},
    {"download", Prikaz::Download, 0, true, true, false},
    {"upload", Prikaz::Upload, 1, true, false, true},
    {"verify", Prikaz::Verify, 1, true, false, false},
    {"print", Prikaz::Print, 1, false, true, false},
}};

// The parser's own complaints, which it words in English, in the program's language.
QString chybaParseru(const QCommandLineParser& parser) {
  if (!parser.unknownOptionNames().isEmpty()) {
    const QString volba = parser.unknownOptionNames().constFirst();
    return QStringLiteral("neznámá volba ") +
           (volba.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + volba;
  }
  const QRegularExpressionMatch volba =
      QRegularExpression(QStringLiteral("'([^']*)'")).match(parser.errorText());
  const QString nazev = volba.hasMatch() ? volba.captured(1) : QString();
  if (parser.errorText().startsWith(QLatin1String("Missing value")))
    return QStringLiteral("za volbou ") + nazev + QStringLiteral(" chybí hodnota");
  if (parser.errorText().startsWith(QLatin1String("Unexpected value")))
    return QStringLiteral("volba ") + nazev + QStringLiteral(" nepřijímá hodnotu");
  return QStringLiteral("chybná volba");
}

RozborArgumentu chyba(const QString& duvod) {
  RozborArgumentu rozbor;
  rozbor.druh = RozborArgumentu::Druh::Chyba;
  rozbor.chyba = duvod;
  return rozbor;
}

QString pocetSouboru(int pocet) {
  switch (pocet) {
    case 0: return QStringLiteral("žádný soubor");
    case 1: return QStringLiteral("jeden soubor");
    default: return QStringLiteral("dva soubory");
  }
}

}  // namespace

RozborArgumentu RozebratArgumenty(const QStringList& argumenty) {
  const QCommandLineOption napoveda(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption verze(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  const QCommandLineOption port({QStringLiteral("p"), QStringLiteral("port")}, {},
                                QStringLiteral("PORT"));
  const QCommandLineOption vystup({QStringLiteral("o"), QStringLiteral("vystup")}, {},
                                  QStringLiteral("SOUBOR"));
  const QCommandLineOption casLimit(QStringLiteral("cas-limit"), {}, QStringLiteral("S"));
  const QCommandLineOption overit(QStringLiteral("verify"));

  QCommandLineParser parser;
  parser.addOptions({napoveda, verze, port, vystup, casLimit, overit});
  // The parser wants the program's name first.
  if (!parser.parse(QStringList{QStringLiteral("dvx09")} + argumenty))
    return chyba(chybaParseru(parser));

  RozborArgumentu rozbor;
  if (parser.isSet(napoveda)) {
    rozbor.druh = RozborArgumentu::Druh::Napoveda;
    return rozbor;
  }
  if (parser.isSet(verze)) {
    rozbor.druh = RozborArgumentu::Druh::Verze;
    return rozbor;
  }

  QStringList pozicni = parser.positionalArguments();
  if (pozicni.isEmpty()) return chyba(QStringLiteral("chybí příkaz"));
  const QString nazev = pozicni.takeFirst();
  const auto popis = std::find_if(kPrikazy.begin(), kPrikazy.end(), [&](const PopisPrikazu& p) {
    return nazev == QLatin1String(p.nazev);
  });
  if (popis == kPrikazy.end()) return chyba(QStringLiteral("neznámý příkaz ") + nazev);
  const QString uPrikazu = QStringLiteral(" u příkazu ") + nazev;

  if (pozicni.size() != popis->souboru)
    return chyba(QStringLiteral("příkaz ") + nazev + QStringLiteral(" očekává ") +
                 pocetSouboru(popis->souboru) + QStringLiteral(", zadáno: ") +
                 QString::number(pozicni.size()));
  if (!popis->port && parser.isSet(port))
    return chyba(QStringLiteral("volba -p nemá smysl") + uPrikazu);
  if (!popis->port && parser.isSet(casLimit))
    return chyba(QStringLiteral("volba --cas-limit nemá smysl") + uPrikazu);
  if (!popis->overit && parser.isSet(overit))
    return chyba(QStringLiteral("volba --verify nemá smysl") + uPrikazu);
  if (!popis->vystup && parser.isSet(vystup))
    return chyba(QStringLiteral("volba -o nemá smysl") + uPrikazu);
  if (popis->vystup && !parser.isSet(vystup))
    return chyba(QStringLiteral("příkaz ") + nazev + QStringLiteral(" potřebuje volbu -o"));
  for (const QCommandLineOption* jedina : {&port, &vystup, &casLimit})
    if (parser.values(*jedina).size() > 1)
      return chyba(QStringLiteral("volba ") + jedina->names().constLast() +
                   QStringLiteral(" je zadána víckrát"));

  Argumenty& a = rozbor.argumenty;
  a.prikaz = popis->prikaz;
  a.soubory = pozicni;
  a.vystup = parser.value(vystup);
  a.port = parser.value(port);
  a.overit = parser.isSet(overit);
  if (parser.isSet(port) && a.port.isEmpty()) return chyba(QStringLiteral("prázdný název portu"));
  if (CisloPortu(a.port) == 0)
    return chyba(QStringLiteral("port ") + a.port + QStringLiteral(" neexistuje (COM1 až COM9)"));
  if (parser.isSet(vystup) && a.vystup.isEmpty())
    return chyba(QStringLiteral("prázdný název výstupního souboru"));
  for (const QString& soubor : a.soubory)
    if (soubor.isEmpty()) return chyba(QStringLiteral("prázdný název souboru"));
  if (parser.isSet(casLimit)) {
    // The same range the settings accept for the reply time-out.
    const QString sekundy = parser.value(casLimit);
    if (!PlatnaHodnotaKonfigurace(Polozka::Timeout, sekundy) || sekundy.isEmpty())
      return chyba(QStringLiteral("časový limit musí být 1 až 60 sekund, zadáno: ") + sekundy);
    a.casLimit = sekundy.toInt();
  }
  rozbor.druh = RozborArgumentu::Druh::Spustit;
  return rozbor;
}

int CisloPortu(const QString& port) {
  const QRegularExpressionMatch com =
      QRegularExpression(QStringLiteral("^COM(\\d+)$"), QRegularExpression::CaseInsensitiveOption)
          .match(port);
  if (!com.hasMatch()) return -1;
  const int cislo = com.captured(1).toInt();
  return cislo >= 1 && cislo <= 9 && com.captured(1).size() == 1 ? cislo : 0;
}

QString TextPouziti() {
  return QStringLiteral(
      "Použití: dvx09 PŘÍKAZ [VOLBY]\n"
      "Programátor odpalovacího zařízení DVX09 bez okna.\n"
      "\n"
      "Příkazy:\n"
      "  show SOUBOR                    vypíše program podle čísel odpalů a jeho kontrolní "
      "součet\n"
      "  convert VSTUP VYSTUP           převede program mezi *.d09 a CSV (podle přípon)\n"
      "  download [-p PORT] -o SOUBOR   načte program ze zařízení do souboru (*.d09 nebo CSV)\n"
      "  upload [-p PORT] SOUBOR [--verify]\n"
      "                                 uloží program ze souboru do zařízení; s --verify jej\n"
      "                                 poté načte zpět a porovná\n"
      "  verify [-p PORT] SOUBOR        porovná program v zařízení se souborem\n"
      "  print SOUBOR -o VYSTUP.pdf     uloží tiskovou sestavu programu jako PDF\n"
      "\n"
      "Volby:\n"
      "  -p, --port PORT     COM1 až COM9 (jako v konfiguraci programu) nebo cesta k zařízení,\n"
      "                      např. /dev/ttyUSB0; bez volby port z konfiguračního souboru\n"
      "  -o, --vystup SOUBOR výstupní soubor\n"
      "  --cas-limit S       časový limit odpovědi zařízení v sekundách (1 až 60)\n"
      "  --verify            po uložení do zařízení program ověří\n"
      "  -h, --help          vypíše tuto nápovědu\n"
      "  -v, --version       vypíše verzi\n"
      "\n"
      "Nastavení linky a časový limit se čtou z konfiguračního souboru programu\n"
      "\"Vovidaridid DVX09.cfg\"; bez něj platí výchozí hodnoty (9600 Bd, bez parity, 8 bitů,\n"
      "1 stop bit, 2 s).\n"
      "\n"
      "Návratové kódy:\n"
      "  0  úspěch\n"
      "  1  chybné použití\n"
      "  2  soubor nelze přečíst, ověřit nebo zapsat\n"
      "  3  port nelze otevřít, chyba komunikace nebo vypršel časový limit\n"
      "  4  program v zařízení se liší od souboru\n");
}

QString TextVerze() {
  return QStringLiteral("dvx09 (") + NazevProduktu + QStringLiteral(") verze ") +
         QString::number(VerzeHlavni) + QLatin1Char('.') + QString::number(VerzeVedlejsi) +
         QLatin1Char('.') + QString::number(VerzeRevize);
}
