// Which kept answer the run of a corrected return gives to each question it
// asks, and where the person takes over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/correction_plan.h"

namespace quill {
namespace {

// A question written "L:caption" (a typed line) or "K:caption" (one key),
// with "L:part|caption" for one asked for that part of the return.
AskedQuestion asked(std::string_view text) {
  // Both forms start with a letter and a colon, so the caption begins at index 2, or just after
  // the bar when a part is named: "L:INFIRM|Net income" gives a typed line with the caption "Net
  // income".
  const std::size_t bar = text.find('|');
  const std::string_view caption = bar == std::string_view::npos ? text.substr(2) : text.substr(bar + 1);
  return {text[0] == 'L' ? Answer::Kind::line : Answer::Kind::key, std::string(caption)};
}
std::string part_of(std::string_view text) {
  // The part lies between the colon and the bar. In "L:INFIRM|Net income" the bar is at index 8,
  // so six characters from index 2 give "INFIRM"; without a bar the part is empty.
  const std::size_t bar = text.find('|');
  return bar == std::string_view::npos ? std::string() : std::string(text.substr(2, bar - 2));
}

struct Given {
  std::string_view question;
  std::string_view answer;  // the typed line, or the one key
};

std::vector<Answer> kept_answers(const std::vector<Given>& given) {
  std::vector<Answer> out;
  for (const Given& g : given) {
    const AskedQuestion q = asked(g.question);
    Answer a;
    a.kind = q.kind;
    if (a.kind == Answer::Kind::key) {
      // A key answer must have at least one character, and only its first is used. The cast to
      // unsigned char keeps a byte above 127 from becoming a negative number on its way to a
      // character code.
      a.key = Key::character(static_cast<unsigned char>(g.answer[0]));
    } else {
      a.line = std::string(g.answer);
    }
    // A menu choice can be recorded with one text for the line taken and another for the menu's
    // question. These tests need no such difference, so both fields get the caption.
    a.asked = a.question = q.caption;
    a.part = part_of(g.question);
    out.push_back(a);
  }
  return out;
}

// What the run does at each question, in a few characters: the answer fed
// ("=45000", "=n"); "P" for the person, with what stands typed for them
// ("P:45000") and the key answered before shown under a key question
// ("P[Y]"), and "!" when they keep the return from there on; "B" when the
// run is back, the person's for good.
std::string shown(const CorrectionStep& step) {
  // Enter is left out, so a fed blank line shows as a bare "=". A fed space is kept and shows as
  // "= ", which is why some expected strings have two blanks in a row.
  std::string keys;
  for (const Key& k : step.keys)
    if (k.ch != ascii::enter) append_utf8(keys, k.ch);
  if (step.kind == CorrectionStep::Kind::feed) return "=" + keys;
  std::string out = step.back ? "B" : "P";
  if (!keys.empty()) out += ":" + keys;
  // The earlier key is shown through last_key_text, so a kept "n" appears as "P[N]", while a fed
  // one keeps its own case and appears as "=n".
  if (step.answered_before) out += "[" + last_key_text(step.answered_before->key) + "]";
  // A step that is back shows only its "B", even if it is also the last one; the "!" is for a
  // takeover without a return to a place.
  return out + (step.last && !step.back ? "!" : "");
}

// A question the run asks, with the person's answer where it hands them
// the question: none is Enter on what stands typed (or, at a key question,
// the key answered before, else x); "!" an answer the step refuses, which
// the run does not keep.
struct Asked {
  // Left implicit so that a bare caption can stand in a list of questions, with braces needed only
  // where the person gives an answer of their own.
  Asked(std::string_view q, std::string_view p = {}) : question(q), person(p) {}
  std::string_view question;
  std::string_view person;
};

constexpr std::string_view kEndMenu = "K:All selections will also return you to the Main Menu";

// Runs the plan as the console does: each question put with the answers
// given so far, fed or the person's; the end-of-calculation menu told
// before it is asked.
struct PlanRun {
  // Grows with each answer and is handed to the plan at the next question, so the plan can compare
  // what was answered in this run with what was kept. It must start empty for each run.
  std::vector<Answer> given;
  std::string out;

  void ask(CorrectionPlan& plan, const Asked& a) {
    // The plan has to hear of the end before it is asked about the end menu, since that is where
    // most of the corrections below are due back.
    if (a.question == kEndMenu) plan.interview_ends();
    const CorrectionStep step = plan.at(asked(a.question), part_of(a.question), given);
    if (!out.empty()) out += ' ';
    out += shown(step);
    // The answer starts as whatever the step typed. For a fed step that is the kept answer; for
    // the person it is the text standing there, which Enter would accept unchanged.
    std::string answer;
    for (const Key& k : step.keys)
      if (k.ch != ascii::enter) append_utf8(answer, k.ch);
    if (step.kind == CorrectionStep::Kind::person) {
      if (!a.person.empty()) {
        answer = a.person;
      } else if (a.question[0] == 'K') {
        // Pressing the key answered before stands for the person agreeing with it. Without one, x
        // gives the record a character to hold, which kept_answers needs for a key.
        answer = step.answered_before ? last_key_text(step.answered_before->key) : "x";
      }
    }
    // A refused answer stays out of the record, so the next step sees the same answers as before
    // with the same question asked again. The plan must then hand it over with nothing typed:
    // "P:45000" is followed by a plain "P".
    if (answer != "!") given.push_back(kept_answers({{a.question, answer}}).front());
  }
  std::string run(CorrectionPlan& plan, const std::vector<Asked>& asks) {
    for (const Asked& a : asks) ask(plan, a);
    return out;
  }
};

// Each call starts with a new record and a new output string, as a run from the first question
// does; only the plan carries state from one question to the next.
std::string run(CorrectionPlan& plan, const std::vector<Asked>& asks) { return PlanRun{}.run(plan, asks); }

// The correction of answer `corrected` of `kept`, asked at `resume` with
// `typed` there; none: a correction that goes on as far as the answers.
CorrectionPlan correcting(const std::vector<Given>& kept, std::size_t corrected, std::string_view resume = {},
                          std::string_view typed = {}) {
  const std::vector<Answer> answers = kept_answers(kept);
  if (resume.empty()) {
    // Without a place to come back to, the correction is filled in by hand with just the kept
    // answers and the one corrected. The plan then has to find for itself where the kept answers
    // end.
    Correction c;
    c.kept = answers;
    c.corrected = {corrected};
    return CorrectionPlan(std::move(c));
  }
  // The place is worked out from the answers kept so far, the question and its part, because a
  // caption alone can occur more than once.
  return CorrectionPlan(
      correction_of(answers, corrected, place_after(answers, asked(resume), part_of(resume), std::string(typed))));
}

// The captions are literals, so the views held by the answer lists and cases stay valid for the
// whole test program. Several are repeated on purpose, under another kind or another part, to
// check that a match needs more than equal words.
constexpr std::string_view kMenu = "K:Please enter selection";
constexpr std::string_view k101 = "L:Employment income  (line 101)";
constexpr std::string_view k102 = "L:Commissions  (line 102)";
constexpr std::string_view kSched5 = "K:Complete Schedule 5 ?   Y or N";
constexpr std::string_view kInterest = "L:Interest from Canadian sources";
constexpr std::string_view kDividends = "L:Dividends from taxable Canadian corporations";
constexpr std::string_view k126 = "L:Net rental income  (line 126)";
constexpr std::string_view kAnyKey = "K:[ Press any key to continue ]";
constexpr std::string_view k207 = "L:Registered pension plan  (line 207)";
constexpr std::string_view kChildren = "L:Number of children";
constexpr std::string_view kChildrenKey = "K:Number of children";  // a typed line's caption asked as a key
constexpr std::string_view kName = "L:Name";
constexpr std::string_view kIncome = "L:Net income";
constexpr std::string_view k308 = "L:CPP contributions  (line 308)";
// The same captions asked on the screens of the children, of the infirm
// dependants and of Schedule 6.
constexpr std::string_view kAnyChildrenOn = "K:CHILDREN|Do you have any dependent children ?   Y or N";
constexpr std::string_view kYoungChildren = "L:CHILDREN|claiming that were born in 1974 or later.";
constexpr std::string_view kChildName = "L:CHILDREN|What is the name of child # 1  ?";
constexpr std::string_view kChildIncome = "L:CHILDREN|Net income";
constexpr std::string_view kAnyInfirm = "K:INFIRM|Do you have any infirm dependants ?   Y or N";
constexpr std::string_view kInfirmName = "L:INFIRM|What is the name of child # 1  ?";
constexpr std::string_view kInfirmIncome = "L:INFIRM|Net income";
constexpr std::string_view kSchedule6On = "K:SCHEDULE 6|Complete Schedule 6 - Additional Personal Amounts ?   Y or N";
constexpr std::string_view kYoungSchedule6 = "L:SCHEDULE 6|claiming that were born in 1974 or later.";
// Page 4: the short calculation asks the political credit before the
// Ontario tax, Schedule 1 the Ontario tax first.
constexpr std::string_view kSchedule1 = "K:Complete Schedule 1 ?   Y or N";
constexpr std::string_view k500 = "L:Tax on taxable income  (line 500)";
constexpr std::string_view kPolitical = "K:Calculate Federal Political Contribution credit ?   Y or N";
constexpr std::string_view k409 = "L:Federal political contributions  (line 409)";
constexpr std::string_view k412 = "L:Investment tax credit  (line 412)";
constexpr std::string_view kOntarioForeign = "L:Subtract: Provincial Foreign Tax Credit";
constexpr std::string_view kOntarioDisabled = "L:Number of disabled dependants";
constexpr std::string_view k437 = "L:Total Tax deducted  (line 437)";

// The prompt turned with x: the run turns it with the same key.
const std::vector<Given> kNoSchedule5 = {{kMenu, "G"}, {k101, "45000"}, {k102, ""},  {kSched5, "n"},
                                         {k126, "100"}, {kAnyKey, "x"},   {k207, "1500"}};
// Both prompts here are turned with a space, unlike the x above, so the expected string shows
// whether the kept key itself is fed.
const std::vector<Given> kSchedule5 = {{kMenu, "G"},        {k101, "45000"}, {kSched5, "y"},
                                       {kInterest, "300"},   {kAnyKey, " "},  {k126, "100"},
                                       {kAnyKey, " "},      {k207, "1500"}};
// Ends with a prompt already turned, so the run has to turn it too before it hands over.
const std::vector<Given> kLastAPrompt = {{kMenu, "G"}, {k101, "45000"}, {k207, "1500"}, {kAnyKey, "x"}};
const std::vector<Given> kInsideSchedule5 = {{kMenu, "G"}, {k101, "45000"}, {kSched5, "y"}, {kInterest, "300"}};
const std::vector<Given> kChildrenAndSchedule6 = {
    {kMenu, "G"},          {kAnyChildrenOn, "y"}, {kYoungChildren, "1"},  {kChildName, "ANN"},
    {kChildIncome, "10"},  {kSchedule6On, "y"},   {kYoungSchedule6, "0"}, {k308, "700"}};
// The same two captions come three times over, so only their order tells the children apart. Index
// 5 is BOB's 20, the second "Net income".
const std::vector<Given> kThreeChildren = {{kMenu, "G"},  {kChildren, "3"}, {kName, "ANN"},  {kIncome, "10"},
                                           {kName, "BOB"}, {kIncome, "20"},  {kName, "CAT"}, {kIncome, "30"},
                                           {k308, "700"}};
const std::vector<Given> kTwoChildren = {{kMenu, "G"},  {kChildren, "2"}, {kName, "ANN"}, {kIncome, "10"},
                                         {kName, "BOB"}, {kIncome, "20"},  {k308, "700"}};
// F2 at the third child's name.
const std::vector<Given> kAtThirdName = {{kMenu, "G"},  {kChildren, "3"}, {kName, "ANN"}, {kIncome, "10"},
                                         {kName, "BOB"}, {kIncome, "20"}};
const std::vector<Given> kNoChildrenSchedule6 = {{kMenu, "G"},           {kAnyChildrenOn, "n"},
                                                 {kSchedule6On, "y"},     {kYoungSchedule6, "2"},
                                                 {k308, "700"}};
const std::vector<Given> kNoChildrenInfirm = {{kMenu, "G"},        {kAnyChildrenOn, "n"}, {kAnyInfirm, "y"},
                                              {kInfirmName, "DAN"}, {kInfirmIncome, "5"},  {k308, "700"}};
// This list and the next hold the same political and Ontario answers in opposite orders. A plan
// that only moved forward through the kept answers would lose some of them when Schedule 1 is
// turned on or off.
const std::vector<Given> kShortCalculation = {{kMenu, "G"},        {kSchedule1, "n"},    {kAnyKey, "x"},
                                              {kPolitical, "y"},   {k409, "100"},        {k412, "50"},
                                              {kOntarioForeign, "30"}, {kOntarioDisabled, "1"}, {k437, "9000"}};
const std::vector<Given> kWithSchedule1 = {{kMenu, "G"},        {kSchedule1, "y"},         {k500, "1"},
                                           {kOntarioForeign, "30"}, {kOntarioDisabled, "1"}, {kPolitical, "y"},
                                           {k409, "100"},       {k412, "50"},              {k437, "9000"}};

struct PlanCase {
  std::string_view name;
  const std::vector<Given>* kept;
  std::size_t corrected;
  std::string_view resume;  // empty: go on as far as the kept answers reach
  std::string_view typed;   // typed at the resume question when F2 was pressed
  std::vector<Asked> asks;
  std::string_view expected;
};

TEST(CorrectionPlan, GivesEachKeptAnswerToItsOwnQuestionWhateverTheOrder) {
  const std::vector<PlanCase> cases = {
      {"the first answer, an amount: every later answer kept, back at the end menu",
       &kNoSchedule5, 1, kEndMenu, "",
       {kMenu, k101, k102, kSched5, k126, kAnyKey, k207, kEndMenu},
       "=G P:45000 = =n =100 =x =1500 B"},
      {"the last answer: back where F2 was pressed, with what was typed there",
       &kNoSchedule5, 6, k308, "7",
       {kMenu, k101, k102, kSched5, k126, kAnyKey, k207, k308},
       "=G =45000 = =n =100 =x P:1500 B:7"},
      {"Y turned to N closes Schedule 5: its answers unused, the later ones kept",
       &kSchedule5, 2, kEndMenu, "",
       {kMenu, k101, {kSched5, "n"}, k126, kAnyKey, k207, kEndMenu},
       "=G =45000 P[Y] =100 =  =1500 B"},
      {"N turned to Y opens Schedule 5: the person answers it and sees its total, then the run goes on",
       &kNoSchedule5, 3, kEndMenu, "",
       {kMenu, k101, k102, {kSched5, "y"}, {kInterest, "300"}, {kDividends, "5"}, kAnyKey, k126, kAnyKey, k207,
        kEndMenu},
       "=G =45000 = P[N] P P P =100 =x =1500 B"},
      {"three children lowered to two: the third child's answers unused",
       &kThreeChildren, 1, kEndMenu, "",
       {kMenu, {kChildren, "2"}, kName, kIncome, kName, kIncome, k308, kEndMenu},
       "=G P:3 =ANN =10 =BOB =20 =700 B"},
      {"two children raised to three: the third asked of the person, line 308 still kept",
       &kTwoChildren, 1, kEndMenu, "",
       {kMenu, {kChildren, "3"}, kName, kIncome, kName, kIncome, {kName, "CAT"}, {kIncome, "30"}, k308, kEndMenu},
       "=G P:2 =ANN =10 =BOB =20 P P =700 B"},
      {"a repeated caption: the second child's income is the one corrected",
       &kThreeChildren, 5, kEndMenu, "",
       {kMenu, kChildren, kName, kIncome, kName, {kIncome, "25"}, kName, kIncome, k308, kEndMenu},
       "=G =3 =ANN =10 =BOB P:20 =CAT =30 =700 B"},
      {"a key question with a typed one's caption is another question; each asking takes its own turn",
       &kThreeChildren, 8, kEndMenu, "",
       {kMenu, kChildrenKey, kChildren, kName, kName, k308, kEndMenu},
       "=G P =3 =ANN =BOB P:700 B"},
      {"refused and asked again, the corrected amount is the person's, typed no more",
       &kNoSchedule5, 1, kEndMenu, "",
       {kMenu, {k101, "!"}, {k101, "46000"}, k102, kSched5, k126, kAnyKey, k207, kEndMenu},
       "=G P:45000 P = =n =100 =x =1500 B"},
      {"children closed: Schedule 6's count, asked with the same caption, takes Schedule 6's answer",
       &kChildrenAndSchedule6, 1, kEndMenu, "",
       {kMenu, {kAnyChildrenOn, "n"}, kSchedule6On, kYoungSchedule6, k308, kEndMenu},
       "=G P[Y] =y =0 =700 B"},
      {"children opened: their count is the person's, not Schedule 6's of the same caption on a later screen",
       &kNoChildrenSchedule6, 1, kEndMenu, "",
       {kMenu, {kAnyChildrenOn, "y"}, {kYoungChildren, "1"}, {kChildName, "ANN"}, {kChildIncome, "0"},
        kSchedule6On, kYoungSchedule6, k308, kEndMenu},
       "=G P[N] P P P =y =2 =700 B"},
      {"children opened: the first child's name is the person's, not the infirm dependant's asked alike",
       &kNoChildrenInfirm, 1, kEndMenu, "",
       {kMenu, {kAnyChildrenOn, "y"}, {kYoungChildren, "1"}, {kChildName, "ANN"}, {kChildIncome, "0"},
        kAnyInfirm, kInfirmName, kInfirmIncome, k308, kEndMenu},
       "=G P[N] P P P =y =DAN =5 =700 B"},
      {"Schedule 1 chosen: the Ontario tax asked before the political credit, both take their answers",
       &kShortCalculation, 1, kEndMenu, "",
       {kMenu, {kSchedule1, "y"}, {k500, "1"}, kOntarioForeign, kOntarioDisabled, kPolitical, k409, k412, k437,
        kEndMenu},
       "=G P[N] P =30 =1 =y =100 =50 =9000 B"},
      {"Schedule 1 left: the political credit asked before the Ontario tax, both take their answers",
       &kWithSchedule1, 1, kEndMenu, "",
       {kMenu, {kSchedule1, "n"}, kAnyKey, kPolitical, k409, k412, kOntarioForeign, kOntarioDisabled, k437,
        kEndMenu},
       "=G P[Y] P =y =100 =50 =30 =1 =9000 B"},
      {"a kept answer whose question is never asked again: back at the end menu all the same",
       &kShortCalculation, 3, kEndMenu, "",
       {kMenu, kSchedule1, kAnyKey, {kPolitical, "n"}, k412, kOntarioForeign, kOntarioDisabled, k437, kEndMenu},
       "=G =n =x P[Y] =50 =30 =1 =9000 B"},
      {"the question F2 was pressed at closed inside the schedule: every question the person's up to the end "
       "menu, which the kept answer inside it cannot follow",
       &kInsideSchedule5, 2, kDividends, "12",
       {kMenu, k101, {kSched5, "n"}, k126, kAnyKey, k207, kEndMenu},
       "=G =45000 P[Y] P P P B"},
      {"the question F2 was pressed at closed by a count lowered: back at the first question beyond the "
       "kept answers",
       &kAtThirdName, 1, kName, "CA",
       {kMenu, {kChildren, "2"}, kName, kIncome, kName, kIncome, k308, kEndMenu},
       "=G P:3 =ANN =10 =BOB =20 B P!"},
      {"a prompt after the last answer is turned on the way back to where F2 was pressed",
       &kLastAPrompt, 1, kEndMenu, "",
       {kMenu, k101, k207, kAnyKey, kEndMenu},
       "=G P:45000 =1500 =x B"},
      {"no resume question: the prompt after the kept answers shown, back at the end menu",
       &kNoSchedule5, 1, "", "",
       {kMenu, k101, k102, kSched5, k126, kAnyKey, k207, kAnyKey, kEndMenu},
       "=G P:45000 = =n =100 =x =1500 P B"},
  };
  for (const PlanCase& c : cases) {
    CorrectionPlan plan = correcting(*c.kept, c.corrected, c.resume, c.typed);
    EXPECT_EQ(run(plan, c.asks), c.expected) << c.name;
    // These must hold even where some kept answers found no question, as when a schedule was
    // closed; otherwise unused answers would keep the plan waiting after the person has taken
    // over.
    EXPECT_TRUE(plan.finished()) << c.name;
    EXPECT_FALSE(plan.holds_answers()) << c.name;
  }
}

// --- later answers about the same thing --------------------------------------

constexpr std::string_view kAnyChildrenP3 = "K:Do you have any dependent children ?                Y or N";
constexpr std::string_view kCount = "L:young children|claiming that were born in 1974 or later.";
constexpr std::string_view kName1 = "L:young children|What is the name of child # 1  ?";
constexpr std::string_view kName2 = "L:young children|What is the name of child # 2  ?";
// The child's name is part of the caption, so each child's income is a question of its own here,
// unlike the plain "Net income" repeated above.
constexpr std::string_view kIncomeAnn = "L:young children|What is ANN's income  ?";
constexpr std::string_view kIncomeBob = "L:young children|What is BOB's income  ?";
constexpr std::string_view kSpouseIncome = "L:Enter spouse's NET income";
constexpr std::string_view kOntarioCount = "L:Number of dependent children born in 1974 or later";
constexpr std::string_view kSchedule7 = "K:Complete Schedule 7 - Child Tax Credit ?                 Y or N";
constexpr std::string_view k545 = "L:(line 545 on schedule 7)";
constexpr std::string_view kClaimChildren = "K:Are you claiming for dependent children ?          Y or N";
constexpr std::string_view k566 = "L:How many dependent children are you claiming ? (line 566)";
// Worded differently from the spouse's income asked earlier, yet it counts as the same subject:
// changing that 2000 to 3000 makes the run stop here with the old 2000 typed.
constexpr std::string_view kFamilySpouse = "L:Your Spouse's Net Income             (line 2)";

const std::vector<Given> kFamily = {
    {kMenu, "G"},          {k101, "45000"},       {kAnyChildrenP3, "y"}, {kCount, "2"},
    {kName1, "ANN"},       {kIncomeAnn, "0"},     {kName2, "BOB"},       {kIncomeBob, "10"},
    {kSpouseIncome, "2000"}, {k308, "700"},       {kOntarioCount, "2"},  {kSchedule7, "y"},
    {k545, "2"},           {kClaimChildren, "y"}, {k566, "2"},           {kFamilySpouse, "2000"}};
const std::vector<Given> kNoChildren = {
    {kMenu, "G"}, {kAnyChildrenP3, "n"}, {k308, "700"}, {kOntarioCount, "0"}, {kClaimChildren, "n"}};

TEST(CorrectionPlan, AChangedAnswerStopsTheRunAtEachLaterAnswerOfItsSubject) {
  const std::vector<PlanCase> cases = {
      {"two children lowered to one: the name, the income and every later count stop, the kept answer typed, a "
       "yes/no about them with its kept key shown; other answers are given; a count refused stays the person's",
       &kFamily, 3, kEndMenu, "",
       {kMenu, k101, kAnyChildrenP3, {kCount, "1"}, kName1, kIncomeAnn, kSpouseIncome, k308, {kOntarioCount, "!"},
        {kOntarioCount, "1"}, kSchedule7, k545, kClaimChildren, k566, kFamilySpouse, kEndMenu},
       "=G =45000 =y P:2 P:ANN P:0 =2000 =700 P:2 P =y P:2 P[Y] P:2 =2000 B"},
      {"the count kept as it was: nothing changed, nothing stops",
       &kFamily, 3, kEndMenu, "",
       {kMenu, k101, kAnyChildrenP3, kCount, kName1, kIncomeAnn, kName2, kIncomeBob, kSpouseIncome, k308,
        kOntarioCount, kSchedule7, k545, kClaimChildren, k566, kFamilySpouse, kEndMenu},
       "=G =45000 =y P:2 =ANN =0 =BOB =10 =2000 =700 =2 =y =2 =y =2 =2000 B"},
      {"the spouse's income: the family income's stops, the children's counts do not",
       &kFamily, 8, kEndMenu, "",
       {kMenu, k101, kAnyChildrenP3, kCount, kName1, kIncomeAnn, kName2, kIncomeBob, {kSpouseIncome, "3000"}, k308,
        kOntarioCount, kSchedule7, k545, kClaimChildren, k566, kFamilySpouse, kEndMenu},
       "=G =45000 =y =2 =ANN =0 =BOB =10 P:2000 =700 =2 =y =2 =y =2 P:2000 B"},
      {"an answer of no subject: nothing stops",
       &kFamily, 9, kEndMenu, "",
       {kMenu, k101, kAnyChildrenP3, kCount, kName1, kIncomeAnn, kName2, kIncomeBob, kSpouseIncome, {k308, "800"},
        kOntarioCount, kSchedule7, k545, kClaimChildren, k566, kFamilySpouse, kEndMenu},
       "=G =45000 =y =2 =ANN =0 =BOB =10 =2000 P:700 =2 =y =2 =y =2 =2000 B"},
      {"children turned from N to Y: the questions it opens are the person's, the Ontario count and the "
       "claim for children stop",
       &kNoChildren, 1, kEndMenu, "",
       {kMenu, {kAnyChildrenP3, "y"}, {kCount, "1"}, {kName1, "ANN"}, {kIncomeAnn, "0"}, k308, kOntarioCount,
        {kClaimChildren, "y"}, kEndMenu},
       "=G P[N] P P P =700 P:0 P[N] B"},
      {"N answered x: the same no as the question reads it, so nothing stops",
       &kNoChildren, 1, kEndMenu, "",
       {kMenu, {kAnyChildrenP3, "x"}, k308, kOntarioCount, kClaimChildren, kEndMenu},
       "=G P[N] =700 =0 =n B"},
  };
  for (const PlanCase& c : cases) {
    CorrectionPlan plan = correcting(*c.kept, c.corrected, c.resume, c.typed);
    EXPECT_EQ(run(plan, c.asks), c.expected) << c.name;
  }
}

// A return taken up again from its answers corrects nothing, so no answer
// of a subject stops it: every kept answer is fed.
TEST(CorrectionPlan, AReturnTakenUpAgainStopsAtNoSubject) {
  CorrectionPlan plan = CorrectionPlan::resuming(kept_answers(kFamily));
  std::vector<Asked> asks;
  for (const Given& g : kFamily) asks.push_back({g.question});
  const std::string out = run(plan, asks);
  // None of the kept answers contains a capital P, so one in the output can only be a step handed
  // to the person.
  EXPECT_EQ(out.find('P'), std::string::npos) << out;
}

// F2 at a stop of a correction: the second correction keeps the first's
// later stops and its place to come back to, and what was typed at the
// stop is typed there again; the stops the person has been through are
// answered by the run.
TEST(CorrectionPlan, ACorrectionAskedAtAStopKeepsTheFirstOnesStops) {
  struct Case {
    std::string_view name;
    std::vector<Asked> first;  // up to the question F2 is pressed at
    std::string_view typed;    // typed there
    std::size_t corrected;     // the answer corrected then
    std::vector<Asked> second;
    std::string_view expected;
  };
  const std::vector<Case> cases = {
      {"at the Ontario count, the second stop: line 101 corrected, the first child's name given, the later "
       "counts still stop",
       {kMenu, k101, kAnyChildrenP3, {kCount, "1"}, kName1, kIncomeAnn, kSpouseIncome, k308, kOntarioCount}, "1", 1,
       {kMenu, {k101, "46000"}, kAnyChildrenP3, kCount, kName1, kIncomeAnn, kSpouseIncome, k308, kOntarioCount,
        kSchedule7, k545, kClaimChildren, k566, kFamilySpouse, kEndMenu},
       "=G P:45000 =y =1 =ANN =0 =2000 =700 P:1 =y P:2 P[Y] P:2 =2000 B"},
      {"at the corrected count itself, not yet answered: it is still the person's, with what was typed",
       {kMenu, k101, kAnyChildrenP3, kCount}, "1", 1,
       {kMenu, {k101, "46000"}, kAnyChildrenP3, {kCount, "1"}, kName1, kIncomeAnn, kSpouseIncome, k308,
        kOntarioCount, kSchedule7, k545, kClaimChildren, k566, kFamilySpouse, kEndMenu},
       "=G P:45000 =y P:1 P:ANN P:0 =2000 =700 P:2 =y P:2 P[Y] P:2 =2000 B"},
  };
  for (const Case& c : cases) {
    CorrectionPlan first = correcting(kFamily, 3, kEndMenu);
    PlanRun run1;
    // Stops one short of the end: the last question is the one F2 is pressed at, so it is put to
    // the plan below but gets no answer in the record.
    for (std::size_t i = 0; i + 1 < c.first.size(); ++i) run1.ask(first, c.first[i]);
    const std::string_view at = c.first.back().question;
    const CorrectionStep stop = first.at(asked(at), part_of(at), run1.given);
    // Makes sure the first correction really waits for the person here; F2 at a question the run
    // answers itself would test something else.
    ASSERT_EQ(stop.kind, CorrectionStep::Kind::person) << c.name;
    // The index and the place refer to the answers given in the first run, not to the family's
    // original list. The first plan is still needed at this point, as it supplies the answers and
    // stops that lie ahead.
    CorrectionPlan second(first.asked_again(
        run1.given, c.corrected, place_after(run1.given, asked(at), part_of(at), std::string(c.typed))));
    EXPECT_EQ(run(second, c.second), c.expected) << c.name;
  }
}

// A return taken up again from its answers: nothing corrected, every
// answer fed, the person at the question after the last one.
TEST(CorrectionPlan, ResumingFeedsEveryAnswerAndHandsOverAfterTheLast) {
  struct Case {
    std::string_view name;
    const std::vector<Given>* kept;
    std::vector<Asked> asks;
    std::string_view expected;
  };
  // After 1500 the first case meets a prompt that has no kept key: it is shown as "P" without
  // ending the run, and the end menu after it is "P!". Where the prompt was already turned, its x
  // is fed and the next question is "P!" at once. No "B" appears, because there is no place to
  // come back to.
  const std::vector<Case> cases = {
      {"a typed amount last: the next question is the person's for good",
       &kNoSchedule5, {kMenu, k101, k102, kSched5, k126, kAnyKey, k207, kAnyKey, kEndMenu},
       "=G =45000 = =n =100 =x =1500 P P!"},
      {"a prompt the person turned last: turned again, the question after it the person's",
       &kLastAPrompt, {kMenu, k101, k207, kAnyKey, kEndMenu}, "=G =45000 =1500 =x P!"},
      {"a prompt not yet turned after the last answer: shown, as a straight run shows it",
       &kInsideSchedule5, {kMenu, k101, kSched5, kInterest, kAnyKey, k126}, "=G =45000 =y =300 P P!"},
      {"a repeated caption: each answer in its turn",
       &kThreeChildren, {kMenu, kChildren, kName, kIncome, kName, kIncome, kName, kIncome, k308, kEndMenu},
       "=G =3 =ANN =10 =BOB =20 =CAT =30 =700 P!"},
  };
  for (const Case& c : cases) {
    CorrectionPlan plan = CorrectionPlan::resuming(kept_answers(*c.kept));
    EXPECT_TRUE(plan.corrects_nothing()) << c.name;
    EXPECT_EQ(run(plan, c.asks), c.expected) << c.name;
    EXPECT_TRUE(plan.finished()) << c.name;
    // Every kept answer has been used by now, so none may be left waiting for a later question.
    EXPECT_TRUE(plan.ahead().empty()) << c.name;
  }
  // The opposite case, so that a plan which always claimed to correct nothing would not pass; one
  // corrected index is enough, even with no place to come back to.
  EXPECT_FALSE(correcting(kNoSchedule5, 1).corrects_nothing());
}

}  // namespace
}  // namespace quill
