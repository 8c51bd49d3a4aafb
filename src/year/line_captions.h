#pragma once
// The captions of the T1 lines, printed exactly with their inner blanks:
// the runs of blanks align the line numbers in a column. Each caption is
// named after its line; the step headings and a few rows without a line
// number of their own have names of their own.

#include <string_view>

namespace quill {

struct LineCaptions {
  // Steps 1 and 2: identification and the GST credit application.
  std::string_view caption_step1;
  std::string_view caption_step2;

  // Step 3, page 1: total income.
  std::string_view caption_step3;
  std::string_view caption_employment_heading;  // the heading above line 101
  std::string_view caption_line101;
  std::string_view caption_line102;  // memo amount, already part of line 101
  std::string_view caption_line104;
  std::string_view caption_line113;
  std::string_view caption_line114;
  std::string_view caption_line115;
  std::string_view caption_line118;
  std::string_view caption_line119;
  std::string_view caption_line120;
  std::string_view caption_line121;
  std::string_view caption_line122;
  std::string_view caption_line126;
  std::string_view caption_line127;
  std::string_view caption_line128;
  std::string_view caption_line129;
  std::string_view caption_line130;
  std::string_view caption_line135;
  std::string_view caption_line137;
  std::string_view caption_line139;
  std::string_view caption_line141;
  std::string_view caption_line143;
  std::string_view caption_line144;
  std::string_view caption_line145;
  std::string_view caption_line146;
  std::string_view caption_line147;
  std::string_view caption_line150;
  std::string_view caption_line152;  // memo amount, part of line 114

  // Step 4, page 2: deductions, net income and taxable income.
  std::string_view caption_step4;
  std::string_view caption_line200;
  std::string_view caption_line206;  // memo amount, not deducted
  std::string_view caption_line207;
  std::string_view caption_line208;
  std::string_view caption_line212;
  std::string_view caption_line214;
  std::string_view caption_line215;
  std::string_view caption_line217;
  std::string_view caption_line219;
  std::string_view caption_line220;
  std::string_view caption_line221;
  std::string_view caption_line224;
  std::string_view caption_line229;
  std::string_view caption_line232;
  std::string_view caption_line233;
  std::string_view caption_line234;
  std::string_view caption_line235;
  std::string_view caption_line236;
  std::string_view caption_line237;
  std::string_view caption_line239;
  std::string_view caption_line248;
  std::string_view caption_line249;
  std::string_view caption_line250;
  std::string_view caption_line251;
  std::string_view caption_line252;
  std::string_view caption_line253;
  std::string_view caption_line254;
  std::string_view caption_line255;
  std::string_view caption_line256;
  std::string_view caption_line257;
  std::string_view caption_line260;

  // Step 5, page 3: non-refundable tax credits.
  std::string_view caption_step5;
  std::string_view caption_line300;
  std::string_view caption_line301;
  std::string_view caption_line303;
  std::string_view caption_line304;
  std::string_view caption_line305;
  std::string_view caption_line305_equivalent;  // line 305 on the T1 SPECIAL
  std::string_view caption_line308;
  std::string_view caption_line310;
  std::string_view caption_line312;
  std::string_view caption_line314;
  std::string_view caption_line316;
  std::string_view caption_line318;
  std::string_view caption_line320;
  std::string_view caption_line322;
  std::string_view caption_line324;
  std::string_view caption_line326;
  std::string_view caption_line330;
  std::string_view caption_medical_threshold;  // between lines 330 and 332
  std::string_view caption_line332;
  std::string_view caption_line335;
  std::string_view caption_line338;
  std::string_view caption_line340;
  std::string_view caption_line342;
  std::string_view caption_line344;
  std::string_view caption_line350;

  // Step 6, page 4: summary of tax, credits, refund or balance due.
  std::string_view caption_step6;
  std::string_view caption_line400;
  std::string_view caption_line401;
  std::string_view caption_line402;
  std::string_view caption_line406;
  std::string_view caption_line409;
  std::string_view caption_line410;
  std::string_view caption_line412;
  std::string_view caption_line414;
  std::string_view caption_line416;
  std::string_view caption_line417;
  std::string_view caption_line419;
  std::string_view caption_line420;
  std::string_view caption_line421;
  std::string_view caption_line422;
  std::string_view caption_line426;
  std::string_view caption_line428;
  std::string_view caption_line435;
  std::string_view caption_line437;
  std::string_view caption_line444;
  std::string_view caption_line448;
  std::string_view caption_line450;
  std::string_view caption_line454;
  std::string_view caption_line456;
  std::string_view caption_line457;
  std::string_view caption_line476;
  std::string_view caption_line478;
  std::string_view caption_line479;
  std::string_view caption_line482;
  std::string_view caption_line484;
  std::string_view caption_line485;
};

// Set every caption; part of LoadYearParameters.
void LoadLineCaptions(LineCaptions& c);

}  // namespace quill
