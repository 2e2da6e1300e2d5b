#pragma once

#include <QString>

// Modal message boxes behind an interface, so a test can answer them from a script.
struct MessageBox {
  enum class Buttons { Ok, YesNo };
  enum class Icon { Information, Question, Exclamation };

  QString text;  // a line break inside the text is one carriage return (character 13)
  QString title;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::Information;
};

enum class Answer { Ok, Yes, No };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual Answer show(const MessageBox& box) = 0;

  Answer info(const QString& text, const QString& title) {
    return show({text, title, MessageBox::Buttons::Ok, MessageBox::Icon::Information});
  }
  Answer exclamation(const QString& text, const QString& title) {
    return show({text, title, MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation});
  }
  bool askYesNo(const QString& text, const QString& title) {
    return show({text, title, MessageBox::Buttons::YesNo, MessageBox::Icon::Question}) ==
           Answer::Yes;
  }
  bool offerRetry(const QString& text, const QString& title) {
    return show({text, title, MessageBox::Buttons::YesNo, MessageBox::Icon::Exclamation}) ==
           Answer::Yes;
  }
};
