#pragma once

#include "platform/MessageBoxes.h"

#include <deque>
#include <functional>
#include <vector>

// Answers message boxes from a script. Every box must be expected: one that was not
// fails the test (and is answered No, or OK where that is the only button).
class FakeMessageBoxes : public MessageBoxes {
 public:
  ~FakeMessageBoxes() override;

  // Expects one box and answers it; `check` may inspect it.
  void expect(Answer answer, std::function<void(const MessageBox&)> check = {});
  // Expects one box with exactly this text and title.
  void expectBox(const QString& text, const QString& title, Answer answer);

  Answer show(const MessageBox& box) override;

  const std::vector<MessageBox>& shown() const { return m_shown; }
  bool allAnswered() const { return m_script.empty(); }

 private:
  struct Step {
    Answer answer;
    std::function<void(const MessageBox&)> check;
  };
  std::deque<Step> m_script;
  std::vector<MessageBox> m_shown;
};
