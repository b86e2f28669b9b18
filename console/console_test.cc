#include "console/console.h"

#include <gtest/gtest.h>

#include "console/service_error.h"
#include "testing/scripted_frontend.h"

namespace furlex {
namespace {

TEST(AskLine, QuestionFormAddsQuestionMarkAndEchoesWhereTheAnswerStands) {
  ScriptedFrontend frontend;
  frontend.Type("ABC");
  Console console(frontend);
  EXPECT_EQ(console.AskAt(8, 74, "", AskForm::kQuestion), "ABC");
  EXPECT_EQ(console.screen().Row(8).substr(73), "? ABC  ");
  // While the answer was read the cursor stood where typing goes on.
  EXPECT_EQ(frontend.shown().front().cursor_column(), 76);
  EXPECT_TRUE(frontend.shown().front().cursor_visible());
}

TEST(AskLine, PlainFormShowsThePromptAlone) {
  ScriptedFrontend frontend;
  frontend.Type("5/12/26");
  Console console(frontend);
  EXPECT_EQ(console.AskAt(3, 10, "DATE: ", AskForm::kPlain), "5/12/26");
  EXPECT_EQ(console.screen().Row(3).substr(9, 13), "DATE: 5/12/26");
}

TEST(AskLine, BackspaceEditsAndOtherKeysNeverEnterTheAnswer) {
  ScriptedFrontend frontend;
  frontend.Press({Key::kCharacter, 'A'})
      .Press({Key::kOther, 0})
      .Press({Key::kCharacter, 'B'})
      .Press({Key::kBackspace, 0})
      .Press({Key::kBackspace, 0})
      .Press({Key::kBackspace, 0})  // nothing left to take back
      .Press({Key::kCharacter, 'C'})
      .Press({Key::kEnter, 0});
  Console console(frontend);
  EXPECT_EQ(console.AskAt(1, 1, "", AskForm::kPlain), "C");
  EXPECT_EQ(console.screen().Row(1).substr(0, 3), "C  ");
}

TEST(AskLine, TakesAtMost255Characters) {
  ScriptedFrontend frontend;
  frontend.Type(std::string(300, 'X'));
  Console console(frontend);
  EXPECT_EQ(console.AskAt(23, 1, "", AskForm::kPlain), std::string(255, 'X'));
}

TEST(AskLine, EndOfInputIsAServiceError) {
  ScriptedFrontend frontend;
  frontend.Press({Key::kCharacter, 'A'});
  Console console(frontend);
  EXPECT_THROW(console.AskLine("", AskForm::kQuestion), ServiceError);
}

TEST(WaitForKey, TakesOneKeyAndEchoesNothing) {
  // Any key ends the wait, one that is not printable too.
  const Key keys[] = {
      {Key::kCharacter, 'Z'}, {Key::kOther, 0}, {Key::kEnter, 0}, {Key::kBackspace, 0}};
  for (const Key& key : keys) {
    ScriptedFrontend frontend;
    frontend.Press(key).Type("NEXT");
    Console console(frontend);
    console.WaitForKey();
    EXPECT_EQ(console.screen().ToString(), std::string(25, '\n'));
    EXPECT_EQ(console.AskLine("", AskForm::kPlain), "NEXT");
  }
}

}  // namespace
}  // namespace furlex
