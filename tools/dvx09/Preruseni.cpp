/*
 * Turns SIGINT and SIGTERM into a call of the cancel function from the event loop: the handler
 * only writes the signal's number into a non-blocking pipe, whose read end a socket notifier
 * watches.
 */
#include "Preruseni.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

// A signal handler may do next to nothing: it writes the signal's number into a pipe, which
// the event loop then reads.
int g_zapis = -1;
struct sigaction g_predchoziInt {};
struct sigaction g_predchoziTerm {};

void naSignal(int cislo) {
  const char bajt = static_cast<char>(cislo);
  if (g_zapis >= 0) [[maybe_unused]]
    const auto zapsano = ::write(g_zapis, &bajt, 1);
}

}  // namespace

Preruseni::Preruseni(std::function<void()> zrusit) : m_zrusit(std::move(zrusit)) {
  // Without a pipe no handler is installed, and the destructor finds m_roura[0] still -1 and does
  // nothing.
  if (::pipe2(m_roura, O_CLOEXEC | O_NONBLOCK) != 0) return;
  g_zapis = m_roura[1];
  m_oznameni = std::make_unique<QSocketNotifier>(m_roura[0], QSocketNotifier::Read);
  QObject::connect(m_oznameni.get(), &QSocketNotifier::activated, [this] {
    // Drains the pipe, so signals arriving together give one cancel with the last number kept.
    char bajt = 0;
    while (::read(m_roura[0], &bajt, 1) == 1) m_signal = bajt;
    m_zrusit();
  });
  struct sigaction akce {};
  akce.sa_handler = naSignal;
  sigemptyset(&akce.sa_mask);
  sigaction(SIGINT, &akce, &g_predchoziInt);
  sigaction(SIGTERM, &akce, &g_predchoziTerm);
}

Preruseni::~Preruseni() {
  if (m_roura[0] < 0) return;
  sigaction(SIGINT, &g_predchoziInt, nullptr);
  sigaction(SIGTERM, &g_predchoziTerm, nullptr);
  g_zapis = -1;
  m_oznameni.reset();
  ::close(m_roura[0]);
  ::close(m_roura[1]);
}
