#pragma once

#include "platform/FileDialogs.h"

#include <deque>
#include <vector>

// Answers the file dialogs from a script. Every dialog must be expected, and of the
// expected kind; one that was not fails the test and is cancelled.
class FakeFileDialogs : public FileDialogs {
 public:
  enum class Kind { Open, Save };
  struct Shown {
    Kind kind;
    QString title;
    QString filter;
  };

  ~FakeFileDialogs() override;

  // Expects one dialog and answers it with a path, or with std::nullopt for a cancel.
  void expectOpen(std::optional<QString> answer) { m_script.push_back({Kind::Open, answer}); }
  void expectSave(std::optional<QString> answer) { m_script.push_back({Kind::Save, answer}); }

  std::optional<QString> open(const QString& title, const QString& filter) override {
    return answer(Kind::Open, title, filter);
  }
  std::optional<QString> save(const QString& title, const QString& filter) override {
    return answer(Kind::Save, title, filter);
  }

  const std::vector<Shown>& shown() const { return m_shown; }

 private:
  struct Step {
    Kind kind;
    std::optional<QString> answer;
  };
  std::optional<QString> answer(Kind kind, const QString& title, const QString& filter);

  std::deque<Step> m_script;
  std::vector<Shown> m_shown;
};
