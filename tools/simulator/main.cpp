// A stand-in for the DVX09 firing device: a pseudo-terminal linked as "COMn" that answers
// the program's frames as the device would, so the program can be tried without one.
#include "Terminal.h"
#include "ZarizeniDVX09.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

// Set only by the signal handler. The main loop checks it at least every 100 ms poll timeout, and
// cekat stops resuming its sleep once it is set, so SIGINT or SIGTERM ends the loop and the
// program held by the device is printed.
volatile sig_atomic_t g_konec = 0;

void ukoncit(int) { g_konec = 1; }

// Splits the seconds into whole seconds and nanoseconds, e.g. 0.0015 s gives {0, 1500000}. When a
// signal interrupts nanosleep, the remaining time is written back into t and the rest is slept,
// unless the signal ended the program. Zero or negative returns at once.
void cekat(double sekund) {
  if (sekund <= 0) return;
  timespec t{static_cast<time_t>(sekund),
             static_cast<long>((sekund - static_cast<time_t>(sekund)) * 1e9)};
  while (nanosleep(&t, &t) != 0 && !g_konec) {
  }
}

// One stream on stdout shared by every log line, so buffered output stays in order; each line ends
// with Qt::endl, which flushes it.
QTextStream& vystup() {
  static QTextStream out(stdout);
  return out;
}

// Bytes of a frame that stop coming for this long are dropped as a broken frame.
constexpr int MezeraRamceMs = 200;

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("simulator_dvx09"));
  QCommandLineParser volby;
  volby.setApplicationDescription(QStringLiteral(
      "Simulátor odpalovacího zařízení DVX09 na pseudoterminálu. Poruchy se zadávají pořadím "
      "přijatého rámce (od 1)."));
  volby.addHelpOption();
  const QCommandLineOption adresar(
      QStringLiteral("adresar"),
      QStringLiteral("Adresář, kde vznikne odkaz COMn (adresář programu)."),
      QStringLiteral("adresář"), QStringLiteral("."));
  const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Číslo portu n (1 až 9)."),
                                QStringLiteral("n"), QStringLiteral("1"));
  const QCommandLineOption program(QStringLiteral("program"),
                                   QStringLiteral("Program zařízení ze souboru *.d09."),
                                   QStringLiteral("soubor"));
  const QCommandLineOption rychlost(QStringLiteral("rychlost"),
                                    QStringLiteral("Rychlost linky v Bd, kterou se odpovědi zdrží "
                                                   "(0 = bez zdržení)."),
                                    QStringLiteral("Bd"), QStringLiteral("9600"));
  const QCommandLineOption zpozdeni(QStringLiteral("zpozdeni"),
                                    QStringLiteral("Zdržení každé odpovědi v ms."),
                                    QStringLiteral("ms"), QStringLiteral("0"));
  const QCommandLineOption spatnySoucet(
      QStringLiteral("spatny-soucet"), QStringLiteral("N-tá odpověď s chybným kontrolním součtem."),
      QStringLiteral("N"));
  const QCommandLineOption jineCislo(QStringLiteral("jine-cislo"),
                                     QStringLiteral("N-tá odpověď s jiným číslem odpalu."),
                                     QStringLiteral("N"));
  const QCommandLineOption ticho(QStringLiteral("ticho"),
                                 QStringLiteral("Na N-tý rámec neodpovídat."), QStringLiteral("N"));
  const QCommandLineOption kratka(QStringLiteral("kratka"),
                                  QStringLiteral("N-tá odpověď jen pětibajtová."),
                                  QStringLiteral("N"));
  const QCommandLineOption navic(QStringLiteral("navic"),
                                 QStringLiteral("N-tá odpověď s jedním bajtem navíc."),
                                 QStringLiteral("N"));
  const QCommandLineOption spatnePotvrzeni(
      QStringLiteral("spatne-potvrzeni"),
      QStringLiteral("Od N-tého rámce K odpovědí s chybným časem (a správným součtem)."),
      QStringLiteral("N:K"));
  const QCommandLineOption opozdena(
      QStringLiteral("opozdena-odpoved"),
      QStringLiteral("Bajty (šestnáctkově), které čekají na lince dřív, než program port otevře: "
                     "opožděná odpověď z dřívějšího přenosu."),
      QStringLiteral("hex"));
  volby.addOptions({adresar, port, program, rychlost, zpozdeni, spatnySoucet, jineCislo, ticho,
                    kratka, navic, spatnePotvrzeni, opozdena});
  // QCommandLineParser::process prints help and exits for --help, and exits on unknown options,
  // before any option value below is read.
  volby.process(app);

  const auto chyba = [](const QString& text) {
    QTextStream(stderr) << "simulator_dvx09: " << text << Qt::endl;
    return 1;
  };

  ZarizeniDVX09 zarizeni;
  if (volby.isSet(program))
    if (const auto problem = zarizeni.nacistProgram(volby.value(program))) return chyba(*problem);

  ZarizeniDVX09::Poruchy poruchy;
  // Each fault is given by the ordinal of the received frame, counted from 1, as the description
  // says.
  poruchy.spatnySoucet = volby.value(spatnySoucet).toInt();
  poruchy.jineCislo = volby.value(jineCislo).toInt();
  poruchy.ticho = volby.value(ticho).toInt();
  poruchy.kratka = volby.value(kratka).toInt();
  poruchy.navic = volby.value(navic).toInt();
  if (volby.isSet(spatnePotvrzeni)) {
    // "--spatne-potvrzeni 3:2" means that from the third frame on, two replies carry a wrong time;
    // a value without exactly one colon stops the program.
    const QStringList nk = volby.value(spatnePotvrzeni).split(QLatin1Char(':'));
    if (nk.size() != 2) return chyba(QStringLiteral("--spatne-potvrzeni očekává N:K"));
    poruchy.spatnePotvrzeniOd = nk[0].toInt();
    poruchy.spatnePotvrzeniKrat = nk[1].toInt();
  }
  zarizeni.nastavitPoruchy(poruchy);

  const int cisloPortu = volby.value(port).toInt();
  if (cisloPortu < 1 || cisloPortu > 9) return chyba(QStringLiteral("port musí být 1 až 9"));
  // Time of one character on the line: ten bit times per baud, so 9600 Bd gives about 1.04 ms per
  // byte. A rate of 0 or below means no pacing.
  const double bajt = volby.value(rychlost).toInt() > 0 ? 10.0 / volby.value(rychlost).toInt() : 0;
  // The fixed extra delay in seconds, e.g. 250 ms gives 0.25.
  const double zdrzeni = volby.value(zpozdeni).toInt() / 1000.0;

  Terminal terminal;
  // Absolute path of the link, e.g. --port 3 with the default "." gives <current directory>/COM3.
  const QString odkaz =
      QDir(volby.value(adresar)).absoluteFilePath(QStringLiteral("COM%1").arg(cisloPortu));
  // otevrit reports success with an empty message; any text is printed and the program ends with
  // 1.
  if (const QString problem = terminal.otevrit(odkaz); !problem.isEmpty()) return chyba(problem);

  // Zero-initialised, so there are no flags and the mask is empty; the handler only raises
  // g_konec.
  struct sigaction akce {};
  akce.sa_handler = ukoncit;
  sigaction(SIGINT, &akce, nullptr);
  sigaction(SIGTERM, &akce, nullptr);

  // Held in the terminal's input, since the simulator keeps the program's end open, as
  // a reply that came after a transfer had given up stays in a port.
  if (volby.isSet(opozdena)) {
    // The hex text becomes raw bytes, e.g. "0A1B" gives two bytes, written before the ready line
    // so they wait in the input when the program opens the port.
    const QByteArray bajty = QByteArray::fromHex(volby.value(opozdena).toLatin1());
    if (::write(terminal.fd(), bajty.constData(), bajty.size()) != bajty.size())
      return chyba(QStringLiteral("opožděnou odpověď nelze zapsat"));
    vystup() << "-> " << Hex(bajty) << "  opožděná odpověď" << Qt::endl;
  }

  vystup() << "Připraven: " << odkaz << " -> " << terminal.zarizeni() << Qt::endl;

  QByteArray ramec;
  auto posledni = std::chrono::steady_clock::now();
  while (!g_konec) {
    // The 100 ms timeout lets the loop notice g_konec even when no byte arrives.
    pollfd p{terminal.fd(), POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char znak = 0;
    if (::read(terminal.fd(), &znak, 1) != 1) continue;
    const auto ted = std::chrono::steady_clock::now();
    // A gap of more than 200 ms since the previous byte drops the partial frame, and this byte
    // starts a new one; e.g. three bytes, a 300 ms pause, then the fourth byte becomes the first
    // of the next frame.
    if (!ramec.isEmpty() && ted - posledni > std::chrono::milliseconds(MezeraRamceMs)) {
      vystup() << "<- " << Hex(ramec) << "  neúplný rámec zahozen" << Qt::endl;
      ramec.clear();
    }
    posledni = ted;
    ramec.append(znak);
    // Requests are a fixed six bytes; the sixth one hands the frame over whatever its content.
    if (ramec.size() < 6) continue;

    // zpracovat gives a description for the log and the reply bytes; an empty reply sends nothing
    // and waits for the next frame.
    const ZarizeniDVX09::Vysledek vysledek = zarizeni.zpracovat(ramec);
    vystup() << "<- " << Hex(ramec) << "  " << vysledek.popis << Qt::endl;
    ramec.clear();
    if (vysledek.odpoved.isEmpty()) continue;
    // The request took six characters on the wire before the device could answer.
    cekat(zdrzeni + 6 * bajt);
    // Bytes go out one at a time with one byte time between them, as the line speed would pace
    // them; a failed write drops the rest of the reply.
    for (char b : vysledek.odpoved) {
      if (::write(terminal.fd(), &b, 1) != 1) break;
      cekat(bajt);
    }
    vystup() << "-> " << Hex(vysledek.odpoved) << Qt::endl;
  }
  // Reached only after a signal ended the loop.
  vystup() << "Program v zařízení:\n" << zarizeni.program() << Qt::endl;
  return 0;
}
