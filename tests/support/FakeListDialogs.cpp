/*
 * Answers each list dialog with the next scripted choice, failing the test for lists that were not
 * expected.
 */
#include "support/FakeListDialogs.h"

#include <gtest/gtest.h>

FakeListDialogs::~FakeListDialogs() {
  EXPECT_TRUE(m_script.empty()) << m_script.size() << " expected list(s) never shown";
}

std::optional<int> FakeListDialogs::choose(const QString& title, const QString& label,
                                           const QStringList& items) {
  m_shown.push_back({title, label, items});
  if (m_script.empty()) {
    ADD_FAILURE() << "unexpected list \"" << title.toStdString() << "\"";
    return std::nullopt;
  }
  // The scripted index is returned as it is, without checking it against the number of items.
  const std::optional<int> answer = m_script.front();
  m_script.pop_front();
  return answer;
}
