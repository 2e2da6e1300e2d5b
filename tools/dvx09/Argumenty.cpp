/*
 * Parses the command line of the windowless dvx09 tool into a RozborArgumentu: an error, a version
 * request, a help request, or a command ready to run with its Argumenty. One table of commands and
 * one table of options, linked by Volba bits, drive both the checks and the help. The bits decide
 * which options each command accepts and whether -o is required. The positional count decides how
 * many files it takes. The help texts are built by wrapping these descriptions into two columns
 * within 79 characters. CisloPortu tells a COMn name apart from a device path, and both parsing
 * and the settings use it.
 */
#include "Argumenty.h"

#include "config/FormatKonfigurace.h"
#include "state/Aplikace.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>

#include <sys/stat.h>

namespace {

// Which commands an option belongs to.
enum Volba : unsigned {
  Port = 1u << 0,     // -p and --timeout
  Vystup = 1u << 1,   // -o, required where allowed
  Overit = 1u << 2,   // --verify
  Ostatni = 1u << 3,  // --format, --quiet and --help: every command
  Modul = 1u << 4,    // --modul
  Tabulky = 1u << 5,  // --csv
  Porty = 1u << 6,    // --bind and --unbind
};

// One row per command. souboru is the exact number of positional arguments; -1 means any count
// passes the generic check and the command checks its own. volby gives the option bits, and
// pouziti and popis feed the command's own help.
struct PopisPrikazu {
  const char* nazev;
  Prikaz prikaz;
  int souboru;          // how many positional files it takes
  unsigned volby;       // the options it takes
  const char* pouziti;  // after "dvx09 "
  const char* popis;
};

// popisPrikazu dereferences the result of its search without checking, so any Prikaz passed to it
// must have a row here.
constexpr std::array<PopisPrikazu, 8> kPrikazy = {{
    {"show", Prikaz::Show, 1, Modul | Ostatni, "show [--modul M] [--format F] SOUBOR",
     "Vypíše program podle čísel odpalů a jeho kontrolní součet."},
    {"convert", Prikaz::Convert, 2, Modul | Ostatni,
     "convert [--modul M] [--format F] VSTUP VYSTUP",
     "Převede program mezi *.d09 a CSV (podle přípon). Výstup nesmí být vstupním souborem."},
    {"download", Prikaz::Download, 0, Port | Vystup | Ostatni,
     "download [-p PORT] [--timeout S] [--format F] [-q] -o SOUBOR",
     "Načte program ze zařízení do souboru (*.d09 nebo CSV). Před přenosem ověří, že soubor "
     "lze zapsat; po neúspěšném přenosu zůstane soubor, jak byl."},
    {"upload", Prikaz::Upload, 1, Port | Overit | Modul | Ostatni,
     "upload [-p PORT] [--timeout S] [--modul M] [--format F] [--verify]\n"
     "               [-q] SOUBOR",
     "Uloží program ze souboru do zařízení; s --verify jej poté načte zpět a porovná."},
    {"verify", Prikaz::Verify, 1, Port | Modul | Ostatni,
     "verify [-p PORT] [--timeout S] [--modul M] [--format F] SOUBOR",
     "Porovná program v zařízení se souborem a vypíše každou položku, která se liší. Odpal s "
     "časem 00:00:00 zařízení uchová jako odpal bez času, který neodpálí: takový odpal se proto "
     "vždy ukáže jako rozdíl."},
    {"print", Prikaz::Print, 1, Vystup | Modul | Ostatni,
     "print [--modul M] [--format F] SOUBOR -o VYSTUP.pdf",
     "Uloží tiskovou sestavu programu jako PDF (A4). Výstup nesmí být vstupním souborem."},
    {"split", Prikaz::Split, 1, Vystup | Tabulky | Ostatni,
     "split [--csv] [-q] SKRIPT.csv -o SLOZKA",
     "Zapíše program každého modulu skriptu pro více zařízení do složky SLOZKA jako "
     "modul-M.d09 (s --csv modul-M.csv; znaky, které nemohou stát ve jménu souboru, nahradí _) "
     "a vypíše pro každý modul řádek s počtem odpalů, prvním a posledním časem a souborem. Když "
     "program kteréhokoli modulu není platný, nezapíše nic."},
    // Its one file, the device of --bind, is checked with that option.
    {"ports", Prikaz::Ports, -1, Porty, "ports [--bind COMn ZAŘÍZENÍ | --unbind COMn] [-q]",
     "Vypíše sériové adaptéry počítače, jeden na řádek, s poli oddělenými tabulátorem: "
     "zařízení, stav (připraven, bez oprávnění, obsazen, odpojen), stálá cesta pod "
     "/dev/serial/by-id, popis, výrobce, sériové číslo, USB výrobce:produkt, porty COMn, které "
     "jej otevírají, a u nepoužitelného adaptéru proč; - za údaj, který systém nedává. Potom "
     "vypíše porty COM1 až COM9, každý se zařízením, které otevírá. S --bind udělá z COMn ve "
     "složce konfiguračního souboru odkaz na zařízení (na jeho stálou cestu, když ji systém "
     "dává), s --unbind odkaz odstraní; položku COMn, která není odkazem, nikdy nenahradí."},
}};

struct PopisVolby {
  const char* jmena;  // as the help shows them
  unsigned prikazy;   // the commands it belongs to
  const char* popis;
};

// prikazy decides in which command's help an option is listed. --version, with 0, appears only in
// the full help, which lists every row. The bits of -q, -h and --format are used only for help:
// the parser checks no restriction on them.
constexpr std::array<PopisVolby, 12> kVolby = {{
    {"-p, --port PORT", Port,
     "COM1 až COM9 (viz Porty) nebo cesta k zařízení, relativní k aktuální složce, např. "
     "/dev/ttyUSB0; bez volby port z konfiguračního souboru"},
    {"-o, --output, --vystup SOUBOR", Vystup, "výstupní soubor; - je standardní výstup"},
    {"--timeout, --cas-limit S", Port,
     "časový limit odpovědi zařízení v sekundách (1 až 60); bez volby z konfiguračního souboru"},
    {"--verify", Overit, "po uložení do zařízení program načte zpět a porovná"},
    {"--modul M", Modul,
     "modul skriptu CSV pro více zařízení (sloupec Module, Unit, Rail ...), jehož program se "
     "použije; nutná, když skript má více modulů"},
    {"--csv", Tabulky, "zapíše programy modulů jako tabulky CSV místo *.d09"},
    {"--bind COMn ZAŘÍZENÍ", Porty,
     "přiřadí port COMn (1 až 9) zařízení, např. /dev/ttyACM0 (cesta relativní k aktuální "
     "složce)"},
    {"--unbind COMn", Porty, "zruší přiřazení portu COMn"},
    {"--format d09|csv", Ostatni,
     "formát programu na standardním vstupu nebo výstupu (soubor -); výchozí d09"},
    {"-q, --quiet", Ostatni | Porty, "nevypíše hlášení o úspěchu ani průběh přenosu"},
    {"-h, --help", Ostatni | Porty, "vypíše nápovědu; za příkazem nápovědu k němu"},
    {"--version", 0, "vypíše verzi (zadává se samotná)"},
}};

// kSirka is the full width of the help text. kSloupecPopisu is the column where descriptions start
// in the two-column lists.
constexpr int kSirka = 79;
constexpr int kSloupecPopisu = 34;

// `text` broken between words into lines of at most `sirka` characters, every line after
// the first indented by `odsazeni` (the first is where the caller has put it).
QString zalomit(const QString& text, int sirka, int odsazeni) {
  // delka counts only the characters after the indent, so callers pass the width that is left. For
  // example, "a bb ccc" with width 4 gives "a bb", then a break, then "ccc". A word longer than
  // the width still gets a line to itself and runs past the width.
  QString vysledek;
  int delka = 0;
  for (const QString& slovo : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    // delka > 0 prevents a break before the first word on a line, so an oversized word never
    // produces an empty line.
    if (delka > 0 && delka + 1 + slovo.size() > sirka) {
      vysledek += QLatin1Char('\n') + QString(odsazeni, QLatin1Char(' '));
      delka = 0;
    } else if (delka > 0) {
      vysledek += QLatin1Char(' ');
      ++delka;
    }
    vysledek += slovo;
    delka += slovo.size();
  }
  return vysledek;
}

// A heading and its paragraph, indented by two.
QString oddil(const QString& nadpis, const QString& text) {
  // The paragraph starts two spaces in, so it wraps at 77 characters and its later lines are
  // indented by two to match.
  return nadpis + QStringLiteral(":\n  ") + zalomit(text, kSirka - 2, 2) + QLatin1Char('\n');
}

// A name in the left column and its description beside it.
QString polozka(const QString& nazev, const QString& popis) {
  // A name shorter than the column is padded out to column 34. For example, "  upload [-p PORT]
  // SOUBOR [--verify]" is 36 characters long, so its description starts on the next line, indented
  // to column 34.
  QString radek = QStringLiteral("  ") + nazev;
  radek = radek.size() < kSloupecPopisu
              ? radek.leftJustified(kSloupecPopisu)
              : radek + QLatin1Char('\n') + QString(kSloupecPopisu, QLatin1Char(' '));
  return radek + zalomit(popis, kSirka - kSloupecPopisu, kSloupecPopisu) + QLatin1Char('\n');
}

// The option lines of the help: those of the commands in `prikazy`, or all.
QString radkyVoleb(unsigned prikazy, bool vsechny) {
  // An option is listed when any of its bits matches any bit in prikazy. With vsechny set, every
  // row is listed, including --version.
  QString text;
  for (const PopisVolby& volba : kVolby)
    if (vsechny || (volba.prikazy & prikazy))
      text += polozka(QString::fromUtf8(volba.jmena), QString::fromUtf8(volba.popis));
  return text;
}

const QString kSoubory = oddil(
    QStringLiteral("Soubory"),
    QStringLiteral("Jméno končící .csv (v jakékoli velikosti písmen) je tabulka CSV, jiné jméno "
                   "soubor *.d09. Soubor - je standardní vstup (show, convert, upload, verify, "
                   "print) nebo standardní výstup (convert, download, print -o -); jeho formát "
                   "udává --format."));

// How UmisteniPortu finds the device of a port number.
const QString kPorty =
    oddil(QStringLiteral("Porty"),
          QStringLiteral("COMn (n = 1 až 9) je odkaz COMn ve složce konfiguračního souboru, když "
                         "existuje (obvykle symbolický odkaz na zařízení, např. /dev/ttyUSB0), "
                         "jinak /dev/ttyUSB(n-1), když existuje, jinak /dev/ttyACM(n-1), když "
                         "existuje, jinak /dev/ttyS(n-1). Jiná hodnota než COMn je cesta k "
                         "zařízení. Adaptéry počítače a porty, které je otevírají, vypíše dvx09 "
                         "ports, odkaz COMn udělá dvx09 ports --bind COMn ZAŘÍZENÍ."));

// The meanings of the exit codes are fixed text here; nothing in this file returns them.
const QString kKody = QStringLiteral(
    "Návratové kódy:\n"
    "  0    úspěch\n"
    "  1    chybné použití\n"
    "  2    soubor nelze přečíst, ověřit nebo zapsat (i standardní výstup)\n"
    "  3    port nelze otevřít, chyba komunikace nebo vypršel časový limit\n"
    "  4    program v zařízení se liší od souboru\n"
    "  130  přenos přerušen klávesami Ctrl+C\n"
    "  143  přenos přerušen signálem SIGTERM\n");

// The parser's own complaints, which it words in English, in the program's language.
QString chybaParseru(const QCommandLineParser& parser) {
  // The parser reports unknown options without their dashes. A one-letter name gets "-" and a
  // longer one gets "--", so "x" becomes "-x".
  if (!parser.unknownOptionNames().isEmpty()) {
    const QString volba = parser.unknownOptionNames().constFirst();
    return QStringLiteral("neznámá volba ") +
           (volba.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + volba;
  }
  // Otherwise the option name is taken from the first quoted part of the parser's English message,
  // and the two message kinds are recognised by their opening words. Any other message becomes a
  // generic one.
  const QRegularExpressionMatch volba =
      QRegularExpression(QStringLiteral("'([^']*)'")).match(parser.errorText());
  const QString nazev = volba.hasMatch() ? volba.captured(1) : QString();
  if (parser.errorText().startsWith(QLatin1String("Missing value")))
    return QStringLiteral("za volbou ") + nazev + QStringLiteral(" chybí hodnota");
  if (parser.errorText().startsWith(QLatin1String("Unexpected value")))
    return QStringLiteral("volba ") + nazev + QStringLiteral(" nepřijímá hodnotu");
  return QStringLiteral("chybná volba");
}

// The option as the command line spelled it, with its dashes: "-o", "--output".
QString zapsanaVolba(const QCommandLineParser& parser, const QCommandLineOption& volba) {
  // optionNames lists the options in the order they were typed, so the first name belonging to
  // this option is the spelling the user typed. For example, "--vystup x" is reported as
  // "--vystup". Without a match, the option's last name is used.
  for (const QString& jmeno : parser.optionNames())
    if (volba.names().contains(jmeno))
      return (jmeno.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + jmeno;
  return QStringLiteral("--") + volba.names().constLast();
}

// The reason and, when known, the command go together into the error result.
RozborArgumentu chyba(const QString& duvod, std::optional<Prikaz> prikaz = std::nullopt) {
  RozborArgumentu rozbor;
  rozbor.druh = RozborArgumentu::Druh::Chyba;
  rozbor.chyba = duvod;
  rozbor.prikaz = prikaz;
  return rozbor;
}

// Any count other than 0 or 1 is worded as two, the largest exact count in kPrikazy.
QString pocetSouboru(int pocet) {
  switch (pocet) {
    case 0: return QStringLiteral("žádný soubor");
    case 1: return QStringLiteral("jeden soubor");
    default: return QStringLiteral("dva soubory");
  }
}

// Whether two names lead to one file, through links of either kind.
bool tentyzSoubor(const QString& prvni, const QString& druhy) {
  // "-" is never the same file as anything. If either stat fails, for example because the output
  // does not exist yet, the names do not count as the same file. stat follows symbolic links, and
  // hard links share the device and inode, so both kinds of link are caught.
  if (prvni == StandardStreamName || druhy == StandardStreamName) return false;
  struct stat a {};
  struct stat b {};
  return ::stat(QFile::encodeName(prvni).constData(), &a) == 0 &&
         ::stat(QFile::encodeName(druhy).constData(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

const PopisPrikazu& popisPrikazu(Prikaz prikaz) {
  return *std::find_if(kPrikazy.begin(), kPrikazy.end(),
                       [&](const PopisPrikazu& p) { return p.prikaz == prikaz; });
}

}  // namespace

// The checks run in a fixed order: parse errors, --version, help, the command name, the file
// count, the options allowed for the command, repeated options, and then the values of each
// option. The first failure wins, and every failure after the name is known carries the command.
RozborArgumentu RozebratArgumenty(const QStringList& argumenty) {
  const QCommandLineOption napoveda(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption verze(QStringLiteral("version"));
  const QCommandLineOption port({QStringLiteral("p"), QStringLiteral("port")}, {},
                                QStringLiteral("PORT"));
  const QCommandLineOption vystup(
      {QStringLiteral("o"), QStringLiteral("vystup"), QStringLiteral("output")}, {},
      QStringLiteral("SOUBOR"));
  const QCommandLineOption casLimit({QStringLiteral("cas-limit"), QStringLiteral("timeout")}, {},
                                    QStringLiteral("S"));
  const QCommandLineOption overit(QStringLiteral("verify"));
  const QCommandLineOption format(QStringLiteral("format"), {}, QStringLiteral("F"));
  const QCommandLineOption ticho(QStringList{QStringLiteral("q"), QStringLiteral("quiet")});
  const QCommandLineOption modul(QStringLiteral("modul"), {}, QStringLiteral("M"));
  const QCommandLineOption tabulky(QStringLiteral("csv"));
  const QCommandLineOption priradit(QStringLiteral("bind"), {}, QStringLiteral("COMn"));
  const QCommandLineOption zrusit(QStringLiteral("unbind"), {}, QStringLiteral("COMn"));

  QCommandLineParser parser;
  parser.addOptions({napoveda, verze, port, vystup, casLimit, overit, format, ticho, modul, tabulky,
                     priradit, zrusit});
  // The parser wants the program's name first.
  // Before the parser has made sense of the rest, the command is the first word.
  const auto prvni = std::find_if(kPrikazy.begin(), kPrikazy.end(), [&](const PopisPrikazu& p) {
    return !argumenty.isEmpty() && argumenty[0] == QLatin1String(p.nazev);
  });
  const std::optional<Prikaz> prvniPrikaz =
      prvni == kPrikazy.end() ? std::nullopt : std::optional<Prikaz>(prvni->prikaz);
  // The parser's first argument is a program name, so "dvx09" is put in front of the user's
  // arguments.
  if (!parser.parse(QStringList{QStringLiteral("dvx09")} + argumenty))
    return chyba(chybaParseru(parser), prvniPrikaz);

  RozborArgumentu rozbor;
  // The version is asked for on its own: beside a command it would run nothing and still
  // end as a success.
  if (parser.isSet(verze)) {
    // "dvx09 --version -q" is rejected; only the single word "--version" is accepted.
    if (argumenty.size() != 1)
      return chyba(QStringLiteral("volba --version se zadává samotná"), prvniPrikaz);
    rozbor.druh = RozborArgumentu::Druh::Verze;
    return rozbor;
  }

  // QCommandLineParser collects positional arguments from anywhere on the line. The first one is
  // the command, and the rest are its files.
  QStringList pozicni = parser.positionalArguments();
  const QString nazev = pozicni.isEmpty() ? QString() : pozicni.takeFirst();
  const auto popis = std::find_if(kPrikazy.begin(), kPrikazy.end(), [&](const PopisPrikazu& p) {
    return nazev == QLatin1String(p.nazev);
  });
  // Help comes before every check on the command. An unknown or missing command name gives help
  // with no command set.
  if (parser.isSet(napoveda)) {
    rozbor.druh = RozborArgumentu::Druh::Napoveda;
    if (popis != kPrikazy.end()) rozbor.prikaz = popis->prikaz;
    return rozbor;
  }
  if (nazev.isEmpty()) return chyba(QStringLiteral("chybí příkaz"));
  if (popis == kPrikazy.end()) return chyba(QStringLiteral("neznámý příkaz ") + nazev);
  const auto selhani = [&](const QString& duvod) { return chyba(duvod, popis->prikaz); };
  const QString uPrikazu = QStringLiteral(" u příkazu ") + nazev;

  // ports takes the device of --bind, and nothing else.
  if (popis->prikaz == Prikaz::Ports && parser.isSet(priradit) && pozicni.size() != 1)
    return selhani(
        QStringLiteral("volba --bind očekává port a jedno zařízení: --bind COMn "
                       "ZAŘÍZENÍ"));
  // Without --bind, ports takes no positional argument. With --bind, it takes exactly one, the
  // device.
  if (popis->prikaz == Prikaz::Ports && !parser.isSet(priradit) && !pozicni.isEmpty())
    return selhani(QStringLiteral("příkaz ports nebere žádný soubor ani zařízení, zadáno: ") +
                   pozicni.constFirst());
  // For ports, the -1 becomes the count actually given, so the generic check below always passes
  // there; the two checks above cover it.
  const int souboru = popis->souboru >= 0 ? popis->souboru : static_cast<int>(pozicni.size());
  if (pozicni.size() != souboru)
    return selhani(QStringLiteral("příkaz ") + nazev + QStringLiteral(" očekává ") +
                   pocetSouboru(souboru) + QStringLiteral(", zadáno: ") +
                   QString::number(pozicni.size()));
  // These are the options only some commands accept. -h and --version are handled above. -q and
  // --format are not in this list, so any command takes them here.
  const struct {
    const QCommandLineOption& volba;
    unsigned druh;
  } omezene[] = {{port, Port},   {casLimit, Port},   {overit, Overit},  {vystup, Vystup},
                 {modul, Modul}, {tabulky, Tabulky}, {priradit, Porty}, {zrusit, Porty}};
  for (const auto& o : omezene)
    if (!(popis->volby & o.druh) && parser.isSet(o.volba))
      return selhani(QStringLiteral("volba ") + zapsanaVolba(parser, o.volba) +
                     QStringLiteral(" nemá smysl") + uPrikazu);
  if ((popis->volby & Vystup) && !parser.isSet(vystup))
    return selhani(QStringLiteral("příkaz ") + nazev + QStringLiteral(" potřebuje volbu -o"));
  // Value options may appear only once. Flags such as -q or --verify may be repeated.
  for (const QCommandLineOption* jedina :
       {&port, &vystup, &casLimit, &format, &modul, &priradit, &zrusit})
    if (parser.values(*jedina).size() > 1)
      return selhani(QStringLiteral("volba ") + zapsanaVolba(parser, *jedina) +
                     QStringLiteral(" je zadána víckrát"));

  Argumenty& a = rozbor.argumenty;
  a.prikaz = popis->prikaz;
  a.soubory = pozicni;
  // A value option that was not given reads as empty. An empty port then means the port from the
  // configuration file.
  a.vystup = parser.value(vystup);
  a.port = parser.value(port);
  a.overit = parser.isSet(overit);
  a.ticho = parser.isSet(ticho);
  a.csv = parser.isSet(tabulky);
  // The name is trimmed, so a module name of only spaces counts as empty and is rejected.
  if (parser.isSet(modul)) {
    a.modul = parser.value(modul).trimmed();
    if (a.modul->isEmpty()) return selhani(QStringLiteral("prázdný název modulu"));
  }
  if (parser.isSet(port) && a.port.isEmpty()) return selhani(QStringLiteral("prázdný název portu"));
  // CisloPortu returns 0 only for a COM name outside 1 to 9, such as COM10, and that is rejected
  // here. A device path returns -1 and is accepted as it is.
  if (CisloPortu(a.port) == 0)
    return selhani(QStringLiteral("port ") + a.port + QStringLiteral(" neexistuje (COM1 až COM9)"));
  if (parser.isSet(vystup) && a.vystup.isEmpty())
    return selhani(QStringLiteral("prázdný název výstupního souboru"));
  for (const QString& soubor : a.soubory)
    if (soubor.isEmpty()) return selhani(QStringLiteral("prázdný název souboru"));
  if (parser.isSet(casLimit)) {
    // The same range the settings accept for the reply time-out.
    const QString sekundy = parser.value(casLimit);
    // An empty value is also rejected here, whatever the settings check returns for it.
    if (!PlatnaHodnotaKonfigurace(Polozka::Timeout, sekundy) || sekundy.isEmpty())
      return selhani(QStringLiteral("časový limit musí být 1 až 60 sekund, zadáno: ") + sekundy);
    a.casLimit = sekundy.toInt();
  }
  if (parser.isSet(priradit) && parser.isSet(zrusit))
    return selhani(QStringLiteral("volby --bind a --unbind nelze zadat spolu"));
  // Values below 1 cover both a non-COM value (-1) and an out-of-range COM (0).
  for (const auto& [volba, cislo] : {std::pair{&priradit, &a.priradit}, {&zrusit, &a.zrusit}}) {
    if (!parser.isSet(*volba)) continue;
    *cislo = CisloPortu(parser.value(*volba));
    if (*cislo < 1)
      return selhani(QStringLiteral("volba --") + volba->names().constFirst() +
                     QStringLiteral(" očekává port COM1 až COM9, zadáno: ") + parser.value(*volba));
  }
  // Only an adapter that is there can be bound, as in the port window.
  if (a.priradit && !QFileInfo::exists(a.soubory[0]))
    return selhani(QStringLiteral("zařízení ") + VUvozovkach(a.soubory[0]) +
                   QStringLiteral(" neexistuje"));
#ifdef Q_OS_WIN
  // On Windows, COM1 to COM9 are the system's own ports, so both binding options are refused.
  if (a.priradit || a.zrusit)
    return selhani(QStringLiteral("porty COM1 až COM9 jsou zde porty systému a nepřiřazují se"));
#endif
  if (parser.isSet(format)) {
    // The format name is matched in any case. d09 leaves a.format as it was, and only csv sets it.
    const QString nazevFormatu = parser.value(format).toLower();
    if (nazevFormatu == QLatin1String("csv"))
      a.format = FormatSouboru::Csv;
    else if (nazevFormatu != QLatin1String("d09"))
      return selhani(QStringLiteral("neznámý formát ") + parser.value(format) +
                     QStringLiteral(" (d09 nebo csv)"));
    // A PDF has no program format; a named program file goes by its name.
    const bool proud =
        a.soubory.contains(StandardStreamName) ||
        (a.prikaz != Prikaz::Print && a.prikaz != Prikaz::Split && a.vystup == StandardStreamName);
    // --format is allowed only when some positional file is "-", or when -o is "-" for a command
    // other than print or split. A print writes a PDF, and split writes a folder, so neither
    // writes a program to standard output.
    if (!proud)
      return selhani(QStringLiteral(
          "volba --format platí jen pro program na standardním vstupu nebo výstupu (-)"));
  }
  if (a.prikaz == Prikaz::Split && a.vystup == StandardStreamName)
    return selhani(QStringLiteral("příkaz split zapisuje do složky, ne na standardní výstup"));
  // A print-out or a conversion over its own input would replace the program it is made of.
  if (a.prikaz == Prikaz::Print || a.prikaz == Prikaz::Convert) {
    // Convert's output is its second file; the file count checked above guarantees index 1 exists.
    // For print, the output is the -o value.
    const QString& cil = a.prikaz == Prikaz::Print ? a.vystup : a.soubory[1];
    if (tentyzSoubor(a.soubory[0], cil))
      return selhani(QStringLiteral("výstup ") + VUvozovkach(cil) +
                     QStringLiteral(" je týž soubor jako vstup ") + VUvozovkach(a.soubory[0]));
  }
  rozbor.druh = RozborArgumentu::Druh::Spustit;
  return rozbor;
}

// Returns -1 for anything not shaped like COM followed by digits, so that value is a device path.
// Otherwise it returns the number when it is a single digit from 1 to 9, and 0 in every other
// case. For example, "com3" gives 3 because the match ignores case, and "COM05" or "COM0" gives 0.
int CisloPortu(const QString& port) {
  const QRegularExpressionMatch com =
      QRegularExpression(QStringLiteral("^COM(\\d+)$"), QRegularExpression::CaseInsensitiveOption)
          .match(port);
  if (!com.hasMatch()) return -1;
  const int cislo = com.captured(1).toInt();
  return cislo >= 1 && cislo <= 9 && com.captured(1).size() == 1 ? cislo : 0;
}

// The command lines here are written out on their own and do not come from kPrikazy's pouziti.
// konfigurace is the path printed as the place this copy looks for its configuration.
QString TextPouziti(const QString& konfigurace) {
  QString text = QStringLiteral(
      "Použití: dvx09 PŘÍKAZ [VOLBY] SOUBOR...\n"
      "         dvx09 PŘÍKAZ --help\n"
      "         dvx09 --version\n"
      "Programátor odpalovacího zařízení DVX09 bez okna.\n"
      "\n"
      "Příkazy:\n");
  text += polozka(QStringLiteral("show SOUBOR"),
                  QStringLiteral("vypíše program podle čísel odpalů a jeho kontrolní součet"));
  text += polozka(QStringLiteral("convert VSTUP VYSTUP"),
                  QStringLiteral("převede program mezi *.d09 a CSV (podle přípon)"));
  text += polozka(QStringLiteral("download [-p PORT] -o SOUBOR"),
                  QStringLiteral("načte program ze zařízení do souboru"));
  text += polozka(QStringLiteral("upload [-p PORT] SOUBOR [--verify]"),
                  QStringLiteral("uloží program ze souboru do zařízení; s --verify jej poté "
                                 "načte zpět a porovná"));
  text += polozka(QStringLiteral("verify [-p PORT] SOUBOR"),
                  QStringLiteral("porovná program v zařízení se souborem; odpal s časem "
                                 "00:00:00 se vždy ukáže jako rozdíl (zařízení jej uchová jako "
                                 "odpal bez času, který neodpálí)"));
  text += polozka(QStringLiteral("print SOUBOR -o VYSTUP.pdf"),
                  QStringLiteral("uloží tiskovou sestavu programu jako PDF"));
  text += polozka(QStringLiteral("split SKRIPT.csv -o SLOZKA"),
                  QStringLiteral("zapíše program každého modulu skriptu pro více zařízení do "
                                 "složky (modul-M.d09)"));
  text += polozka(QStringLiteral("ports"),
                  QStringLiteral("vypíše sériové adaptéry počítače a porty COM1 až COM9"));
  text += polozka(QStringLiteral("ports --bind COMn ZAŘÍZENÍ"),
                  QStringLiteral("přiřadí port COMn zařízení (odkaz COMn ve složce "
                                 "konfiguračního souboru)"));
  text +=
      polozka(QStringLiteral("ports --unbind COMn"), QStringLiteral("zruší přiřazení portu COMn"));
  // Passing 0 with vsechny set lists every option, including --version, which belongs to no
  // command.
  text += QStringLiteral("\nVolby:\n") + radkyVoleb(0, true);
  text += QLatin1Char('\n') + kSoubory + QLatin1Char('\n');
  text += oddil(
      QStringLiteral("Konfigurační soubor"),
      QStringLiteral("Port, nastavení linky a časový limit se čtou z konfiguračního souboru "
                     "programu \"Vovidaridid DVX09.cfg\"; dvx09 jej nikdy nemění. Hledá se ve "
                     "složce, kde je dvx09, když v ní je nebo do ní lze zapisovat (přenosná "
                     "kopie), ale ne ve složce instalace; jinak ve složce "
                     "$XDG_CONFIG_HOME/vovidaridid-dvx09 (obvykle ~/.config/vovidaridid-dvx09). "
                     "Bez použitelného souboru platí výchozí hodnoty (COM1, 9600 Bd, bez "
                     "parity, 8 bitů, 1 stop bit, 2 s). Tato kopie jej hledá zde:"));
  text += QStringLiteral("  ") + konfigurace + QStringLiteral("\n\n");
  text += kPorty + QLatin1Char('\n') + kKody;
  return text;
}

QString TextKratkehoPouziti() {
  return QStringLiteral(
      "Použití: dvx09 PŘÍKAZ [VOLBY] SOUBOR...\n"
      "Příkazy: show, convert, download, upload, verify, print, split, ports\n"
      "Vše o dvx09: dvx09 --help\n");
}

// The description is wrapped at the full width with no indent, and only options whose bits meet
// the command's are listed. For example, print lists -o, --modul, --format, -q and -h. The Soubory
// section is left out only for ports. The Porty section is added for commands that talk to the
// device and for ports itself.
QString TextPouzitiPrikazu(Prikaz prikaz) {
  const PopisPrikazu& popis = popisPrikazu(prikaz);
  QString text = QStringLiteral("Použití: dvx09 ") + QString::fromUtf8(popis.pouziti) +
                 QLatin1Char('\n') + zalomit(QString::fromUtf8(popis.popis), kSirka, 0) +
                 QStringLiteral("\n\nVolby:\n") + radkyVoleb(popis.volby, false);
  if (prikaz != Prikaz::Ports) text += QLatin1Char('\n') + kSoubory;
  if (popis.volby & (Port | Porty)) text += QLatin1Char('\n') + kPorty;
  text += QStringLiteral("\nVše o dvx09: dvx09 --help\n");
  return text;
}

// Joins the product name and the three version parts, separated by dots.
QString TextVerze() {
  return QStringLiteral("dvx09 (") + NazevProduktu + QStringLiteral(") verze ") +
         QString::number(VerzeHlavni) + QLatin1Char('.') + QString::number(VerzeVedlejsi) +
         QLatin1Char('.') + QString::number(VerzeRevize);
}
