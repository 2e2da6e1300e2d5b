/*
 * Checks each file dialog the code under test shows against the next scripted step and returns
 * that step's answer.
 */
#include "support/FakeFileDialogs.h"

#include <gtest/gtest.h>

FakeFileDialogs::~FakeFileDialogs() {
  EXPECT_TRUE(m_script.empty()) << m_script.size() << " expected file dialog(s) never shown";
}

std::optional<QString> FakeFileDialogs::answer(Kind kind, const QString& title,
                                               const QString& filter) {
  // Recorded before any check, so shown() also lists dialogs that failed the test.
  m_shown.push_back({kind, title, filter});
  const char* name = kind == Kind::Open ? "open" : "save";
  if (m_script.empty()) {
    ADD_FAILURE() << "unexpected " << name << " dialog \"" << title.toStdString() << "\"";
    return std::nullopt;
  }
  const Step step = m_script.front();
  // A step is used up even when its kind does not match, so later steps keep their order.
  m_script.pop_front();
  if (step.kind != kind) {
    ADD_FAILURE() << "a " << name << " dialog was shown where the other kind was expected";
    return std::nullopt;
  }
  return step.answer;
}
