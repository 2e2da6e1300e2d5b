#pragma once

#include "platform/MessageBoxes.h"

// A benchmark's message boxes: any box means the measured run failed, so each is counted,
// its text kept for the report, and answered at once with `answer`.
class CountingMessageBoxes : public MessageBoxes {
 public:
  explicit CountingMessageBoxes(Answer answer = Answer::Ok) : m_answer(answer) {}
  Answer show(const MessageBox& box) override {
    ++count;
    last = box.text;
    return m_answer;
  }
  int count = 0;
  QString last;

 private:
  Answer m_answer;
};
