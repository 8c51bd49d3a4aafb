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
  const std::size_t bar = text.find('|');
  const std::string_view caption = bar == std::string_view::npos ? text.substr(2) : text.substr(bar + 1);
  return {text[0] == 'L' ? Answer::Kind::line : Answer::Kind::key, std::string(caption)};
}
std::string part_of(std::string_view text) {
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
      a.key = Key::character(static_cast<unsigned char>(g.answer[0]));
    } else {
      a.line = std::string(g.answer);
    }
    a.asked = a.question = q.caption;
    a.part = part_of(g.question);
    out.push_back(a);
  }
  return out;
}

// What the run does at each question, in a few characters: the answer fed
// ("=45000", "=n"), "P" for the person, with what stands typed for them
// ("P:45000"), and "!" when they keep the return from there on.
std::string shown(const CorrectionStep& step) {
  std::string keys;
  for (const Key& k : step.keys)
    if (k.ch != ascii::enter) append_utf8(keys, k.ch);
  if (step.kind == CorrectionStep::Kind::feed) return "=" + keys;
  return std::string("P") + (keys.empty() ? "" : ":" + keys) + (step.last ? "!" : "");
}

// Runs the plan over the questions the new run asks.
std::string run(CorrectionPlan& plan, const std::vector<std::string_view>& questions) {
  std::string out;
  for (std::string_view text : questions) {
    if (!out.empty()) out += ' ';
    out += shown(plan.at(asked(text), part_of(text)));
  }
  return out;
}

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
constexpr std::string_view kAnyChildren = "K:Do you have any dependent children ?   Y or N";
constexpr std::string_view kSchedule6 = "K:Complete Schedule 6 - Additional Personal Amounts ?   Y or N";
constexpr std::string_view kYoung = "L:claiming that were born in 1974 or later.";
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
constexpr std::string_view kEndMenu = "K:All selections will also return you to the Main Menu";

// The prompt turned with x: the run turns it with the same key.
const std::vector<Given> kNoSchedule5 = {{kMenu, "G"}, {k101, "45000"}, {k102, ""},  {kSched5, "n"},
                                         {k126, "100"}, {kAnyKey, "x"},   {k207, "1500"}};
const std::vector<Given> kSchedule5 = {{kMenu, "G"},        {k101, "45000"}, {kSched5, "y"},
                                       {kInterest, "300"},   {kAnyKey, " "},  {k126, "100"},
                                       {kAnyKey, " "},      {k207, "1500"}};
const std::vector<Given> kLastAPrompt = {{kMenu, "G"}, {k101, "45000"}, {k207, "1500"}, {kAnyKey, "x"}};
const std::vector<Given> kInsideSchedule5 = {{kMenu, "G"}, {k101, "45000"}, {kSched5, "y"}, {kInterest, "300"}};
const std::vector<Given> kChildrenAndSchedule6 = {{kMenu, "G"},   {kAnyChildren, "y"}, {kYoung, "1"},
                                                  {kName, "ANN"}, {kIncome, "10"},     {kSchedule6, "y"},
                                                  {kYoung, "0"},  {k308, "700"}};
const std::vector<Given> kThreeChildren = {{kMenu, "G"},  {kChildren, "3"}, {kName, "ANN"},  {kIncome, "10"},
                                           {kName, "BOB"}, {kIncome, "20"},  {kName, "CAT"}, {kIncome, "30"},
                                           {k308, "700"}};
const std::vector<Given> kTwoChildren = {{kMenu, "G"},  {kChildren, "2"}, {kName, "ANN"}, {kIncome, "10"},
                                         {kName, "BOB"}, {kIncome, "20"},  {k308, "700"}};
const std::vector<Given> kNoChildrenSchedule6 = {{kMenu, "G"},           {kAnyChildrenOn, "n"},
                                                 {kSchedule6On, "y"},     {kYoungSchedule6, "2"},
                                                 {k308, "700"}};
const std::vector<Given> kNoChildrenInfirm = {{kMenu, "G"},        {kAnyChildrenOn, "n"}, {kAnyInfirm, "y"},
                                              {kInfirmName, "DAN"}, {kInfirmIncome, "5"},  {k308, "700"}};

struct PlanCase {
  std::string_view name;
  const std::vector<Given>* kept;
  std::size_t corrected;
  std::string_view resume;  // empty: go on as far as the kept answers reach
  std::string_view typed;   // typed at the resume question when F2 was pressed
  std::vector<std::string_view> asks;
  std::string_view expected;
};

TEST(CorrectionPlan, GivesEachKeptAnswerOnlyToItsOwnQuestion) {
  const std::vector<PlanCase> cases = {
      {"the first answer, an amount: every later answer kept, back at the end menu",
       &kNoSchedule5, 1, kEndMenu, "",
       {kMenu, k101, k102, kSched5, k126, kAnyKey, k207, kEndMenu},
       "=G P:45000 = =n =100 =x =1500 P!"},
      {"the last answer: back where F2 was pressed, with what was typed there",
       &kNoSchedule5, 6, k308, "7",
       {kMenu, k101, k102, kSched5, k126, kAnyKey, k207, k308},
       "=G =45000 = =n =100 =x P:1500 P:7!"},
      {"Y turned to N closes Schedule 5: its answers dropped, the later ones kept",
       &kSchedule5, 2, kEndMenu, "",
       {kMenu, k101, kSched5, k126, kAnyKey, k207, kEndMenu},
       "=G =45000 P =100 =  =1500 P!"},
      {"N turned to Y opens Schedule 5: the person answers it and sees its total, then the run goes on",
       &kNoSchedule5, 3, kEndMenu, "",
       {kMenu, k101, k102, kSched5, kInterest, kDividends, kAnyKey, k126, kAnyKey, k207, kEndMenu},
       "=G =45000 = P P P P =100 =x =1500 P!"},
      {"three children lowered to two: the third child's answers dropped",
       &kThreeChildren, 1, kEndMenu, "",
       {kMenu, kChildren, kName, kIncome, kName, kIncome, k308, kEndMenu},
       "=G P:3 =ANN =10 =BOB =20 =700 P!"},
      {"two children raised to three: the third asked of the person, line 308 still kept",
       &kTwoChildren, 1, kEndMenu, "",
       {kMenu, kChildren, kName, kIncome, kName, kIncome, kName, kIncome, k308, kEndMenu},
       "=G P:2 =ANN =10 =BOB =20 P P =700 P!"},
      {"a repeated caption: the second child's income is the one corrected",
       &kThreeChildren, 5, kEndMenu, "",
       {kMenu, kChildren, kName, kIncome, kName, kIncome, kName, kIncome, k308, kEndMenu},
       "=G =3 =ANN =10 =BOB P:20 =CAT =30 =700 P!"},
      {"children closed: Schedule 6's count, asked with the same caption, takes Schedule 6's answer",
       &kChildrenAndSchedule6, 1, kEndMenu, "",
       {kMenu, kAnyChildren, kSchedule6, kYoung, k308, kEndMenu},
       "=G P =y =0 =700 P!"},
      {"children opened: their count is the person's, not Schedule 6's of the same caption on a later screen",
       &kNoChildrenSchedule6, 1, kEndMenu, "",
       {kMenu, kAnyChildrenOn, kYoungChildren, kChildName, kChildIncome, kSchedule6On, kYoungSchedule6, k308,
        kEndMenu},
       "=G P P P P =y =2 =700 P!"},
      {"children opened: the first child's name is the person's, not the infirm dependant's asked alike",
       &kNoChildrenInfirm, 1, kEndMenu, "",
       {kMenu, kAnyChildrenOn, kYoungChildren, kChildName, kChildIncome, kAnyInfirm, kInfirmName, kInfirmIncome,
        k308, kEndMenu},
       "=G P P P P =y =DAN =5 =700 P!"},
      {"the question F2 was pressed at closed: past the kept answers every question and prompt is the person's",
       &kInsideSchedule5, 2, kDividends, "12",
       {kMenu, k101, kSched5, k126, kAnyKey, k207, kEndMenu},
       "=G =45000 P P P P P"},
      {"what was typed where F2 was pressed is given back once: a later question of its caption is the person's",
       &kTwoChildren, 1, kName, "CA",
       {kMenu, kChildren, kName, kIncome, kName, kIncome, kName, kIncome, kName, kIncome, k308, kEndMenu},
       "=G P:2 =ANN =10 =BOB =20 P:CA P P P =700 P"},
      {"a prompt after the last answer is turned on the way back to where F2 was pressed",
       &kLastAPrompt, 1, kEndMenu, "",
       {kMenu, k101, k207, kAnyKey, kEndMenu},
       "=G P:45000 =1500 =x P!"},
      {"no resume question (a saved return): the run goes on until the kept answers end",
       &kNoSchedule5, 1, "", "",
       {kMenu, k101, k102, kSched5, k126, kAnyKey, k207, kAnyKey, kEndMenu},
       "=G P:45000 = =n =100 =x =1500 P P"},
  };
  for (const PlanCase& c : cases) {
    std::optional<AskedQuestion> resume;
    if (!c.resume.empty()) resume = asked(c.resume);
    CorrectionPlan plan(kept_answers(*c.kept), c.corrected, resume, std::string(c.typed));
    EXPECT_EQ(run(plan, c.asks), c.expected) << c.name;
  }
}

// --- later answers about the same thing --------------------------------------

constexpr std::string_view kAnyChildrenP3 = "K:Do you have any dependent children ?                Y or N";
constexpr std::string_view kCount = "L:young children|claiming that were born in 1974 or later.";
constexpr std::string_view kName1 = "L:young children|What is the name of child # 1  ?";
constexpr std::string_view kName2 = "L:young children|What is the name of child # 2  ?";
constexpr std::string_view kIncomeAnn = "L:young children|What is ANN's income  ?";
constexpr std::string_view kIncomeBob = "L:young children|What is BOB's income  ?";
constexpr std::string_view kSpouseIncome = "L:Enter spouse's NET income";
constexpr std::string_view kOntarioCount = "L:Number of dependent children born in 1974 or later";
constexpr std::string_view kSchedule7 = "K:Complete Schedule 7 - Child Tax Credit ?                 Y or N";
constexpr std::string_view k545 = "L:(line 545 on schedule 7)";
constexpr std::string_view kClaimChildren = "K:Are you claiming for dependent children ?          Y or N";
constexpr std::string_view k566 = "L:How many dependent children are you claiming ? (line 566)";
constexpr std::string_view kFamilySpouse = "L:Your Spouse's Net Income             (line 2)";

const std::vector<Given> kFamily = {
    {kMenu, "G"},          {kAnyChildrenP3, "y"}, {kCount, "2"},        {kName1, "ANN"},
    {kIncomeAnn, "0"},     {kName2, "BOB"},       {kIncomeBob, "10"},   {kSpouseIncome, "2000"},
    {k308, "700"},         {kOntarioCount, "2"},  {kSchedule7, "y"},    {k545, "2"},
    {kClaimChildren, "y"}, {k566, "2"},           {kFamilySpouse, "2000"}};
const std::vector<Given> kNoChildren = {
    {kMenu, "G"}, {kAnyChildrenP3, "n"}, {k308, "700"}, {kOntarioCount, "0"}, {kClaimChildren, "n"}};

// A question the run asks, with the person's answer where it hands them
// the question (none: Enter on what stands typed).
struct Asked {
  std::string_view question;
  std::string_view person = {};
};

// Runs the plan as the console does: each answer given, fed or the
// person's, is told to the plan before the next question is put.
std::string run_answering(CorrectionPlan& plan, const std::vector<Asked>& asks) {
  std::string out;
  for (const Asked& a : asks) {
    const CorrectionStep step = plan.at(asked(a.question), part_of(a.question));
    if (!out.empty()) out += ' ';
    out += shown(step);
    std::string given;
    for (const Key& k : step.keys)
      if (k.ch != ascii::enter) append_utf8(given, k.ch);
    if (step.kind == CorrectionStep::Kind::person && !a.person.empty()) given = a.person;
    if (!given.empty() || a.question[0] == 'L') plan.answered(kept_answers({{a.question, given}}).front());
  }
  return out;
}

TEST(CorrectionPlan, AChangedAnswerStopsTheRunAtEachLaterTypedAnswerOfItsSubject) {
  struct Case {
    std::string_view name;
    const std::vector<Given>* kept;
    std::size_t corrected;
    std::vector<Asked> asks;
    std::string_view expected;
  };
  const std::vector<Case> cases = {
      {"two children lowered to one: the name, the income and every later count stop, the kept answer typed; the "
       "subject's yes/no answers and other answers are given; a count refused stays the person's",
       &kFamily, 2,
       {{kMenu}, {kAnyChildrenP3}, {kCount, "1"}, {kName1}, {kIncomeAnn}, {kSpouseIncome}, {k308},
        {kOntarioCount, "2x"}, {kOntarioCount, "2"}, {kSchedule7}, {k545}, {kClaimChildren}, {k566}, {kFamilySpouse},
        {kEndMenu}},
       "=G =y P:2 P:ANN P:0 =2000 =700 P:2 P =y P:2 =y P:2 =2000 P!"},
      {"the count kept as it was: nothing changed, nothing stops",
       &kFamily, 2,
       {{kMenu}, {kAnyChildrenP3}, {kCount}, {kName1}, {kIncomeAnn}, {kName2}, {kIncomeBob}, {kSpouseIncome},
        {k308}, {kOntarioCount}, {kSchedule7}, {k545}, {kClaimChildren}, {k566}, {kFamilySpouse}, {kEndMenu}},
       "=G =y P:2 =ANN =0 =BOB =10 =2000 =700 =2 =y =2 =y =2 =2000 P!"},
      {"the spouse's income: the family income's stops, the children's counts do not",
       &kFamily, 7,
       {{kMenu}, {kAnyChildrenP3}, {kCount}, {kName1}, {kIncomeAnn}, {kName2}, {kIncomeBob},
        {kSpouseIncome, "3000"}, {k308}, {kOntarioCount}, {kSchedule7}, {k545}, {kClaimChildren}, {k566},
        {kFamilySpouse}, {kEndMenu}},
       "=G =y =2 =ANN =0 =BOB =10 P:2000 =700 =2 =y =2 =y =2 P:2000 P!"},
      {"an answer of no subject: nothing stops",
       &kFamily, 8,
       {{kMenu}, {kAnyChildrenP3}, {kCount}, {kName1}, {kIncomeAnn}, {kName2}, {kIncomeBob}, {kSpouseIncome},
        {k308, "800"}, {kOntarioCount}, {kSchedule7}, {k545}, {kClaimChildren}, {k566}, {kFamilySpouse},
        {kEndMenu}},
       "=G =y =2 =ANN =0 =BOB =10 =2000 P:700 =2 =y =2 =y =2 =2000 P!"},
      {"children turned from N to Y: the questions it opens are the person's, the Ontario count stops",
       &kNoChildren, 1,
       {{kMenu}, {kAnyChildrenP3, "y"}, {kCount, "1"}, {kName1, "ANN"}, {kIncomeAnn, "0"}, {k308},
        {kOntarioCount}, {kClaimChildren}, {kEndMenu}},
       "=G P P P P =700 P:0 =n P!"},
  };
  for (const Case& c : cases) {
    CorrectionPlan plan(kept_answers(*c.kept), c.corrected, asked(kEndMenu));
    EXPECT_EQ(run_answering(plan, c.asks), c.expected) << c.name;
  }
}

// A return taken up again from its answers corrects nothing, so no answer
// of a subject stops it: every kept answer is fed.
TEST(CorrectionPlan, AReturnTakenUpAgainStopsAtNoSubject) {
  CorrectionPlan plan(kept_answers(kFamily), kFamily.size());
  std::vector<Asked> asks;
  for (const Given& g : kFamily) asks.push_back({g.question});
  const std::string out = run_answering(plan, asks);
  EXPECT_EQ(out.find('P'), std::string::npos) << out;
}

TEST(CorrectionPlan, AQuestionIsTheSameOnlyInKindAndCaption) {
  CorrectionPlan plan(kept_answers(kThreeChildren), 8);
  EXPECT_EQ(shown(plan.at(asked(kMenu))), "=G");
  // A key question with the caption of a typed one is another question.
  EXPECT_EQ(shown(plan.at(asked("K:Number of children"))), "P");
  EXPECT_EQ(shown(plan.at(asked(kChildren))), "=3");
  EXPECT_EQ(shown(plan.at(asked(kName))), "=ANN");
  // ANN's income not asked (closed), the next name is BOB's.
  EXPECT_EQ(shown(plan.at(asked(kName))), "=BOB");
  EXPECT_EQ(shown(plan.at(asked(k308))), "P:700");
  // No answer of a caption is given twice, nor one the run has passed.
  EXPECT_EQ(shown(plan.at(asked(kName))), "P");
  EXPECT_EQ(shown(plan.at(asked(kIncome))), "P");
}

TEST(CorrectionPlan, TheOldAnswerStandsTypedTheFirstTimeOnly) {
  CorrectionPlan plan(kept_answers(kNoSchedule5), 1, asked(kEndMenu));
  EXPECT_EQ(shown(plan.at(asked(kMenu))), "=G");
  EXPECT_EQ(shown(plan.at(asked(k101))), "P:45000");
  // Refused and asked again, nothing was kept of it: the same question.
  EXPECT_EQ(shown(plan.at(asked(k101))), "P");
  EXPECT_EQ(shown(plan.at(asked(k102))), "=");
}

// A return taken up again from its answers: nothing corrected, every
// answer fed, the person at the question after the last one.
TEST(CorrectionPlan, ResumingFeedsEveryAnswerAndHandsOverAfterTheLast) {
  struct Case {
    std::string_view name;
    const std::vector<Given>* kept;
    std::vector<std::string_view> asks;
    std::string_view expected;
  };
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
    EXPECT_TRUE(plan.ahead().empty()) << c.name;
  }
  EXPECT_FALSE(CorrectionPlan(kept_answers(kNoSchedule5), 1).corrects_nothing());
}

}  // namespace
}  // namespace quill
