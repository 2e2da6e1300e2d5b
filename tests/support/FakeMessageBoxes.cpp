/*
 * Answers message boxes from the script in order. Each step's optional check runs on the box
 * before its answer is returned.
 */
#include "support/FakeMessageBoxes.h"

#include <gtest/gtest.h>

FakeMessageBoxes::~FakeMessageBoxes() {
  // Scripted boxes that were never shown fail the test when the fake is destroyed.
  EXPECT_TRUE(m_script.empty()) << m_script.size() << " expected message box(es) never shown";
}

void FakeMessageBoxes::expect(Answer answer, std::function<void(const MessageBox&)> check) {
  m_script.push_back({answer, std::move(check)});
}

void FakeMessageBoxes::expectBox(const QString& text, const QString& title, Answer answer) {
  expect(answer, [text, title](const MessageBox& box) {
    // The texts are compared as std::string, so gtest prints them readably on a mismatch.
    EXPECT_EQ(box.text.toStdString(), text.toStdString());
    EXPECT_EQ(box.title.toStdString(), title.toStdString());
  });
}

Answer FakeMessageBoxes::show(const MessageBox& box) {
  m_shown.push_back(box);
  if (m_script.empty()) {
    ADD_FAILURE() << "unexpected message box \"" << box.title.toStdString()
                  << "\": " << box.text.toStdString();
    // The fallback answer is OK when that is the only button, and No otherwise.
    return box.buttons == MessageBox::Buttons::Ok ? Answer::Ok : Answer::No;
  }
  Step step = std::move(m_script.front());
  m_script.pop_front();
  // The check runs before the answer is returned, so its failures are reported against this box.
  if (step.check) step.check(box);
  return step.answer;
}
