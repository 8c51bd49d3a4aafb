// What the recorder tells a copy of the answers kept outside the program
// (the journal) about what changed since it last looked.

#include "console/answer_recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quill {
namespace {

// The rows run in order on one recorder, so each expectation rests on the answers the rows before
// it left; adding, removing or moving a row shifts the counts that follow.
struct Step {
  std::string_view what;
  std::function<void(AnswerRecorder&)> act;
  bool any;
  // Compared only when `any` is true, so the 3 in the row of the forgotten key is never checked.
  std::size_t unchanged;  // the answers standing as they were last taken
};

void line(AnswerRecorder& r, std::string text) { r.record_line(std::move(text), true, "Caption"); }

TEST(AnswerRecorder, TellsWhatChangedSinceItWasLastAsked) {
  const Screen screen;
  const std::vector<Step> steps = {
      {"a new pass changes everything", [](AnswerRecorder& r) { r.begin_pass(); }, true, 0},
      {"nothing since", [](AnswerRecorder&) {}, false, 0},
      {"the menu key and the return begun",
       [&](AnswerRecorder& r) {
         r.record_key(Key::character(U'G'), screen);
         r.begin_return();
       },
       true, 0},
      {"two answers added",
       [](AnswerRecorder& r) {
         // G was already taken as the first answer, so one stands and these two follow it.
         line(r, "100");
         line(r, "200");
       },
       true, 1},
      {"a key given and forgotten again: no change",
       [&](AnswerRecorder& r) {
         r.record_key(Key::character(U'x'), screen);
         r.forget_last_key();
       },
       false, 3},
      {"the last line restated", [](AnswerRecorder& r) { r.restate_last_line("D:"); }, true, 2},
      {"a refused count forgotten, another line added",
       [](AnswerRecorder& r) {
         // The restated line goes and "5" takes its place: there are three answers again, but only
         // G and "100" stand.
         r.forget_last_line();
         line(r, "5");
       },
       true, 2},
      {"a save begun and failed: its answers forgotten",
       [&](AnswerRecorder& r) {
         r.record_key(Key::character(U'S'), screen);
         line(r, "C:");
         r.stop();
         // Of G, "100" and "5", as last taken, the first two are expected to stand.
         r.resume_from(2);
       },
       true, 2},
      {"the return saved", [](AnswerRecorder& r) { r.end_return(); }, true, 2},
      {"start-up again", [](AnswerRecorder& r) { r.begin_start_up(); }, true, 0},
  };
  AnswerRecorder recorder;
  for (const Step& step : steps) {
    step.act(recorder);
    // Taking the changes also sets the point the next step is measured from, so it is done once
    // for each step, even where no change is expected.
    const AnswerRecorder::Changes changes = recorder.take_changes();
    EXPECT_EQ(changes.any, step.any) << step.what;
    if (changes.any) {
      EXPECT_EQ(changes.unchanged, step.unchanged) << step.what;
    }
  }
}

TEST(AnswerRecorder, AReturnsAnswersBeginAtItsInterview) {
  const Screen screen;
  AnswerRecorder recorder;
  recorder.begin_pass();
  EXPECT_FALSE(recorder.return_from());
  recorder.record_key(Key::character(U'G'), screen);
  recorder.begin_return();
  // The menu's G is answer 0, so the return's own answers start at 1.
  EXPECT_EQ(recorder.return_from(), 1u);
  recorder.end_return();
  EXPECT_FALSE(recorder.return_from());
  recorder.begin_return();
  recorder.begin_pass();  // abandoned, or a correction's new run
  EXPECT_FALSE(recorder.return_from());
}

}  // namespace
}  // namespace quill
