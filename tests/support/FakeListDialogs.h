#pragma once

#include "platform/ListDialogs.h"

#include <deque>
#include <vector>

// Answers the list dialogs from a script. Every list must be expected; one that was not
// fails the test and is cancelled.
class FakeListDialogs : public ListDialogs {
 public:
  struct Shown {
    QString title;
    QString label;
    QStringList items;
  };

  ~FakeListDialogs() override;

  // Expects one list and answers it with a line, or with std::nullopt for a cancel.
  void expectChoice(std::optional<int> answer) { m_script.push_back(answer); }

  std::optional<int> choose(const QString& title, const QString& label,
                            const QStringList& items) override;

  const std::vector<Shown>& shown() const { return m_shown; }

 private:
  std::deque<std::optional<int>> m_script;
  std::vector<Shown> m_shown;
};
